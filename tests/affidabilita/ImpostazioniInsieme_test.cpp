// The keys of one setting (the print font's name and size, the pairing range, a window's place) land
// in the settings file together: the file, read between any two of the program's writes, holds the
// whole setting as it was or the whole setting as chosen, never half of each, so a program killed
// between two writes starts again on a setting somebody chose.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "common/FileAtomico.h"
#include "common/clsIni.h"
#include "script/Runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace impostazioni_insieme {

namespace fs = std::filesystem;

// The settings file as each write of the program found it, and as the last one left it.
std::vector<std::string> statiVisti;
fs::path fileImpostazioni;

bool Fotografa(common::OperazioneDisco operazione, const fs::path& file) {
    if (operazione == common::OperazioneDisco::Rinomina && file == fileImpostazioni)
        statiVisti.push_back(testsupport::ReadFile(fileImpostazioni));
    return false;
}

// A program folder of a short Lotto history and one SuperEnalotto draw, its settings file holding ini.
void PreparaCartella(const fs::path& dir, const std::string& ini) {
    const auto lotto = prova::ArchivioCasuale(40, "03/01/2023", 7);
    testsupport::WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(lotto));
    testsupport::WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(lotto)));
    testsupport::WriteFile(dir / "Archivi/SuperEnalotto.ind",
                           prova::Bytes(std::vector{prova::Super("01/02/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 1)}));
    fileImpostazioni = dir / "IniFile/Quintara11.ini";
    testsupport::WriteFile(fileImpostazioni, ini);
}

// The value of key in section of an INI text ("" when it is not there).
std::string Valore(const std::string& testo, const std::string& sezione, const std::string& chiave) {
    std::istringstream in(testo);
    std::string riga, corrente;
    while (std::getline(in, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.size() > 1 && riga.front() == '[') {
            corrente = riga.substr(1, riga.find(']') - 1);
        } else if (corrente == sezione && riga.rfind(chiave + "=", 0) == 0) {
            return riga.substr(chiave.size() + 1);
        }
    }
    return "";
}

TEST(ImpostazioniInsieme, EveryStateOfTheFileHoldsAWholeSetting) {
    struct Caso {
        const char* nome;
        std::string sezione;
        std::vector<std::string> chiavi, prima, dopo;
        std::string righe; // the user's change, the keys before it set in the file
    } casi[] = {
        {"the print font", "Options", {"NomeFontStampa", "SizeFontStampa"}, {"Times New Roman", "11"}, {"Verdana", "22"},
         "open frmStampaEstrazioni\nset frmStampaEstrazioni.chkDettagliata 1\nanswer font Verdana 22\n"
         "click frmStampaEstrazioni.cmdFont\n"},
        {"the pairing range", "Settings", {"AbbinamentiDalla", "AbbinamentiAlla"}, {"1", "4"}, {"3", "7"},
         "open frmCapogiocoAbbinamenti\nset frmCapogiocoAbbinamenti.txtDalla 3\n"
         "set frmCapogiocoAbbinamenti.txtAlla 7\nclose frmCapogiocoAbbinamenti\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testsupport::TempDir dir;
        std::string ini = "[" + c.sezione + "]\r\n";
        for (std::size_t k = 0; k < c.chiavi.size(); ++k) ini += c.chiavi[k] + "=" + c.prima[k] + "\r\n";
        PreparaCartella(dir.path(), ini);

        ui::HeadlessPlatform platform;
        std::unique_ptr<script::Runner> runner;
        ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
        statiVisti.clear();
        common::ImpostaGuastoDisco(&Fotografa);
        std::istringstream in(c.righe);
        std::ostringstream out;
        runner->Run(in, out);
        common::ImpostaGuastoDisco(nullptr);
        statiVisti.push_back(testsupport::ReadFile(fileImpostazioni));
        prova::Termina();

        EXPECT_GT(statiVisti.size(), 1u) << "the change is written: " << out.str();
        for (const std::string& stato : statiVisti) {
            std::vector<std::string> visto;
            for (const std::string& chiave : c.chiavi) visto.push_back(Valore(stato, c.sezione, chiave));
            EXPECT_TRUE(visto == c.prima || visto == c.dopo)
                << visto[0] << " / " << visto[1] << " stood in the file:\n" << stato;
        }
        std::vector<std::string> fine;
        for (const std::string& chiave : c.chiavi) fine.push_back(Valore(statiVisti.back(), c.sezione, chiave));
        EXPECT_EQ(fine, c.dopo) << out.str();
    }
}

// A window's place is its left and top edges together, and the main window's its size as well.
TEST(ImpostazioniInsieme, AWindowsPlaceLandsWhole) {
    testsupport::TempDir dir;
    PreparaCartella(dir.path(), "[Forms]\r\nMainLeft=100\r\nMainTop=200\r\nMainWidth=9000\r\nMainHeight=7000\r\n");
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0);
    ui::Form* principale = ui::app().FindLoaded("frmMain");
    ASSERT_NE(principale, nullptr);
    principale->Move(300, 400, 9300, 7400);
    statiVisti.clear();
    common::ImpostaGuastoDisco(&Fotografa);
    prova::Termina();
    common::ImpostaGuastoDisco(nullptr);
    statiVisti.push_back(testsupport::ReadFile(fileImpostazioni));

    const std::vector<std::string> chiavi{"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    const std::vector<std::string> prima{"100", "200", "9000", "7000"}, dopo{"300", "400", "9300", "7400"};
    for (const std::string& stato : statiVisti) {
        std::vector<std::string> visto;
        for (const std::string& chiave : chiavi) visto.push_back(Valore(stato, "Forms", chiave));
        EXPECT_TRUE(visto == prima || visto == dopo) << "stood in the file:\n" << stato;
    }
    std::vector<std::string> fine;
    for (const std::string& chiave : chiavi) fine.push_back(Valore(statiVisti.back(), "Forms", chiave));
    EXPECT_EQ(fine, dopo);
}

// The rule is the store's own: a key of a setting of several keys written by itself is refused, so
// no caller can write such a setting a key at a time.
TEST(ImpostazioniInsieme, AKeyOfASettingOfSeveralKeysIsNotWrittenAlone) {
    EXPECT_THROW(common::ScriviIni("Quintara11", "Options", "NomeFontStampa", "Verdana"), std::logic_error);
    EXPECT_THROW(common::ScriviIni("Quintara11", "Forms", "frmRitardiLeft", "10"), std::logic_error);
    EXPECT_THROW(common::ScriviIni("Quintara11", "Settings", "AbbinamentiAlla", "7"), std::logic_error);
}

} // namespace impostazioni_insieme
