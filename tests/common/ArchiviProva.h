#pragma once
// Small archives built in a few lines, in a fresh program folder with the headless platform.
#include "common/Context.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace prova {

// The bytes of a list of fixed-length records, as the archive and update files hold them.
template <class R>
std::string Bytes(const std::vector<R>& records) {
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(R));
}
// Lotto draws written as a braced list.
inline std::string Bytes(const std::vector<common::RecordEstrazione>& records) {
    return Bytes<common::RecordEstrazione>(records);
}

using Ruota = std::array<int, 5>;

// A Lotto draw of date "dd/mm/yyyy"; the wheels given fill Bari onwards, the rest stay 0.
common::RecordEstrazione Estrazione(std::string_view data, std::vector<Ruota> ruote = {}, int numeroAnno = 1);
// Every wheel of the draw the same five numbers.
common::RecordEstrazione EstrazioneUguale(std::string_view data, Ruota numeri, int numeroAnno = 1);
common::RecordSuperEnalotto Super(std::string_view data, std::array<int, 6> numeri, int jolly = 0,
                                  int superstar = 0, int concorso = 1);

// count draws on Tuesdays, Thursdays and Saturdays from the first date on, each wheel
// five distinct random numbers; numbered within their year.
std::vector<common::RecordEstrazione> ArchivioCasuale(int count, std::string_view primaData, unsigned seed);
// The year index of an archive: one record per year at its first draw.
std::vector<common::RecordAnno> IndiceAnni(const std::vector<common::RecordEstrazione>& draws);

// Date of a record as a serial.
std::int32_t Data(const common::RecordEstrazione& r);

// Runs the lines through the scenario runner on the program folder home; a failed line fails
// the test. Answers what the script printed.
std::string EseguiScript(ui::HeadlessPlatform& platform, const std::filesystem::path& home, const std::string& testo);

// A fresh context and ui app on a temporary program folder with the headless platform.
class Cartella : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the archive files and opens them.
    void Lotto(const std::vector<common::RecordEstrazione>& draws, bool conAnni = true);
    void SuperEnalotto(const std::vector<common::RecordSuperEnalotto>& draws);
    // Prompts of the message boxes shown so far.
    std::vector<std::string> Messaggi() const;
    // Runs the lines through the scenario runner; a failed line fails the test. Answers what
    // the script printed.
    std::string Esegui(const std::string& testo);

    testsupport::TempDir dir;
    ui::HeadlessPlatform platform;
};

// One 33-byte record of the personal formations file, as the file holds it.
inline std::string RecordFormazione(const std::string& nome, const std::string& id, std::vector<int> numeri) {
    std::string r = nome + std::string(20 - nome.size(), ' ') + std::string(3 - id.size(), ' ') + id;
    for (std::size_t i = 0; i < 10; ++i) r += static_cast<char>(i < numeri.size() ? numeri[i] : 0);
    return r;
}

} // namespace prova
