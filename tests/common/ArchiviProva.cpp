/*
 * Builds Lotto and SuperEnalotto records from short arguments, writes them as raw bytes into a
 * temporary program folder and has the program open them. Estrazione and Super make single
 * records, ArchivioCasuale a long list, and IndiceAnni the year index that belongs to a list.
 * Cartella resets the shared context and the ui app around a test; its archive methods write their
 * files first and then call ApriArchivi, which loads them into that context. Scripts run in a new
 * runner on the platform passed in, where the message boxes are recorded.
 */
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "script/Runner.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <sstream>

namespace prova {

namespace {

// Stores dd/mm/yyyy as the eight characters ddmmyyyy without a terminator, so data must have its
// full ten characters. The weekday is a digit character counted from Sunday as 1: a Saturday gives
// '7'. A date that does not parse leaves giorno as it was.
void ScriviData(char (&campo)[8], std::string_view data, char* giorno = nullptr) {
    std::string d = std::string(data.substr(0, 2)) + std::string(data.substr(3, 2)) + std::string(data.substr(6, 4));
    std::memcpy(campo, d.data(), 8);
    std::int32_t serial;
    if (giorno && vb::ParseData(data, serial)) *giorno = static_cast<char>('0' + vb::Weekday(serial));
}

} // namespace

common::RecordEstrazione Estrazione(std::string_view data, std::vector<Ruota> ruote, int numeroAnno) {
    common::RecordEstrazione r{};
    ScriviData(r.Data, data, &r.GiornoData);
    r.GiornoSettimana = r.GiornoData;
    r.NumeroAnno = static_cast<std::uint8_t>(numeroAnno);
    // Wheels past the eleventh are ignored, and those not given keep the zeros of r{}.
    for (std::size_t w = 0; w < ruote.size() && w < 11; ++w)
        for (int p = 0; p < 5; ++p) r.Ruote[w][p] = static_cast<std::uint8_t>(ruote[w][static_cast<std::size_t>(p)]);
    return r;
}

common::RecordEstrazione EstrazioneUguale(std::string_view data, Ruota numeri, int numeroAnno) {
    return Estrazione(data, std::vector<Ruota>(11, numeri), numeroAnno);
}

common::RecordSuperEnalotto Super(std::string_view data, std::array<int, 6> numeri, int jolly, int superstar,
                                  int concorso) {
    common::RecordSuperEnalotto r{};
    r.Concorso = static_cast<std::uint8_t>(concorso);
    ScriviData(r.Data, data, &r.GiornoData);
    r.GiornoSettimana = r.GiornoData;
    for (int i = 0; i < 6; ++i) r.Numeri[i] = static_cast<std::uint8_t>(numeri[static_cast<std::size_t>(i)]);
    r.Jolly = static_cast<std::uint8_t>(jolly);
    r.SuperStar = static_cast<std::uint8_t>(superstar);
    return r;
}

std::vector<common::RecordEstrazione> ArchivioCasuale(int count, std::string_view primaData, unsigned seed) {
    // The generator depends on the seed alone, so a test gets the same numbers at each run.
    std::mt19937 rng(seed);
    std::int32_t giorno;
    vb::ParseData(primaData, giorno);
    std::vector<common::RecordEstrazione> out;
    int anno = 0, numero = 0;
    std::array<int, 90> tutti;
    std::iota(tutti.begin(), tutti.end(), 1);
    while (static_cast<int>(out.size()) < count) {
        int wd = vb::Weekday(giorno);
        if (wd == 3 || wd == 5 || wd == 7) {
            int y, m, d;
            vb::SplitDate(giorno, y, m, d);
            // anno starts at 0, so the first draw is number 1 even when primaData falls late in a
            // year.
            numero = (y == anno) ? numero + 1 : 1;
            anno = y;
            std::vector<Ruota> ruote;
            for (int w = 0; w < 11; ++w) {
                // Taking the first five of the shuffled 1 to 90 gives distinct numbers without any
                // retry.
                std::shuffle(tutti.begin(), tutti.end(), rng);
                ruote.push_back({tutti[0], tutti[1], tutti[2], tutti[3], tutti[4]});
            }
            out.push_back(Estrazione(vb::FormatData(giorno), ruote, numero));
        }
        ++giorno;
    }
    return out;
}

// Needs the draws in date order, because an entry is added whenever the year differs from that of
// the draw before. Positions count from 1: five draws of 2001 followed by one of 2002 give first
// draws 1 and 6.
std::vector<common::RecordAnno> IndiceAnni(const std::vector<common::RecordEstrazione>& draws) {
    std::vector<common::RecordAnno> out;
    std::string ultimo;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        std::string anno(draws[i].Data + 4, 4);
        if (anno != ultimo) out.push_back(common::NuovoRecordAnno(std::stoi(anno), static_cast<std::int32_t>(i + 1)));
        ultimo = anno;
    }
    return out;
}

std::int32_t Data(const common::RecordEstrazione& r) {
    std::int32_t serial = 0;
    common::DataRecord(r, serial);
    return serial;
}

void Cartella::SetUp() {
    common::ResetContext();
    ui::app().Reset();
    ui::app().SetPlatform(&platform);
    common::ctx().PercorsoApp = dir.path();
    std::filesystem::create_directories(dir / "Archivi");
    std::filesystem::create_directories(dir / "IniFile");
    common::ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
}

void Cartella::TearDown() {
    // The app was given a pointer to the platform member, so it is reset here, while that member
    // still exists.
    ui::app().Reset();
    common::ResetContext();
}

void Cartella::Lotto(const std::vector<common::RecordEstrazione>& draws, bool conAnni) {
    testsupport::WriteFile(dir / "Archivi/Estrazioni.ind", Bytes(draws));
    // Without the years the index is written empty rather than left out.
    testsupport::WriteFile(dir / "Archivi/anni.ind", conAnni ? Bytes(IndiceAnni(draws)) : std::string());
    common::ApriArchivi();
}

void Cartella::SuperEnalotto(const std::vector<common::RecordSuperEnalotto>& draws) {
    testsupport::WriteFile(dir / "Archivi/SuperEnalotto.ind", Bytes(draws));
    common::ApriArchivi();
}

std::vector<std::string> Cartella::Messaggi() const {
    std::vector<std::string> out;
    for (const auto& e : platform.EventsOf("MsgBox")) out.push_back(e.args[0]);
    return out;
}

std::string Cartella::Esegui(const std::string& testo) { return EseguiScript(platform, dir.path(), testo); }

std::string EseguiScript(ui::HeadlessPlatform& platform, const std::filesystem::path& home, const std::string& testo) {
    script::Runner runner(platform, home);
    std::istringstream in(testo);
    std::ostringstream out;
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(runner.Run(in, out), 0) << out.str();
    return out.str();
}

} // namespace prova
