// Another program holds one folder of the program folder all the wait, each folder in turn, and every
// button and menu entry of every registered window is pressed, its question answered yes, once what a
// calculation needs is filled in and the calculation run. A write refused there is told, each in the
// one message of a held folder that names it (a setting, kept to be written later, in the settings'
// own words): nothing of the user's is lost unsaid, and the same refusal reads the same from every
// window. Nothing is written in that folder.
#include "Programma.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "support/AltroProgramma.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Menu.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace prova;

namespace {

namespace fs = std::filesystem;

// The files right inside the folder, with their bytes.
std::map<std::string, std::string> FileDi(const fs::path& cartella) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& voce : fs::directory_iterator(cartella, ec))
        if (voce.is_regular_file()) out[voce.path().filename().string()] = testsupport::ReadFile(voce.path());
    return out;
}

// A message telling that something was not written, whatever its reason.
bool NonScritto(const std::string& m) {
    for (const char* verbo : {"scrivere", "salvare", "cancellare", "creare", "aggiornare", "svuotare", "azzerare",
                              "memorizzare", "eliminare", "esportare", "rinominare"})
        if (m.rfind("Impossibile " + std::string(verbo), 0) == 0) return true;
    return m.find("Un altro programma") != std::string::npos || m.find("Errore di accesso") != std::string::npos;
}

class CartellaOccupata : public Programma, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(CartellaOccupata, EveryWriteRefusedThereIsToldInTheOneMessage) {
    ASSERT_EQ(Avvia(), 0);
    Messaggi();
    const fs::path cartella = GetParam().empty() ? dir.path() : dir / std::string(GetParam());
    fs::create_directories(cartella);
    const auto prima = FileDi(cartella);
    const std::string detto = common::MessaggioCartellaOccupata(cartella);
    const std::string impostazioni = "Un altro programma sta scrivendo nella cartella " + cartella.string() +
                                     ": le impostazioni cambiate";
    int rifiuti = 0;
    {
        const testsupport::Trattiene altro(cartella);
        ASSERT_TRUE(altro.Presa());
        // The walk waits for the other program once, as a start does, rather than at each write.
        const common::AttesaUnica unaSolaAttesa;
        OgniFinestraPronta([&](ui::Form& f) {
            const std::string finestra = f.Name();
            EXPECT_EQ(common::GiornaleRifiutato(cartella / common::NomeGiornale), "")
                << finestra << " opened: a refusal not told";
            for (ui::Control* c : testsupport::PulsantiPremibili(f)) {
                if (ui::app().FindLoaded(finestra) != &f) break; // closed by a button
                if (!c->AcceptsInput()) continue;
                const std::string pulsante = testsupport::NomeNelCopione(finestra, *c);
                // Its question answered yes, as a user going on with a deletion or a reset would.
                platform.AnswerMsgBox(ui::vbYes);
                {
                    ui::HandlerFrame frame;
                    c->UserClick();
                }
                for (const std::string& m : Messaggi()) {
                    if (!NonScritto(m)) continue;
                    ++rifiuti;
                    EXPECT_TRUE(m.find(detto) != std::string::npos || m.find(impostazioni) != std::string::npos)
                        << pulsante << ": " << m;
                }
                EXPECT_EQ(common::GiornaleRifiutato(cartella / common::NomeGiornale), "")
                    << pulsante << ": a refusal not told";
            }
        });
    }
    EXPECT_TRUE(FileDi(cartella) == prima) << "nothing written in the held folder";
    RecordProperty("rifiuti", rifiuti);
}

std::string NomeCaso(const ::testing::TestParamInfo<std::string_view>& info) {
    std::string nome = info.param.empty() ? "Programma" : std::string(info.param);
    nome.erase(std::remove(nome.begin(), nome.end(), ' '), nome.end());
    return nome;
}

// The program folder itself, then each of its folders.
std::vector<std::string_view> Cartelle() {
    std::vector<std::string_view> out{""};
    out.insert(out.end(), common::CartelleProgramma.begin(), common::CartelleProgramma.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(OgniCartella, CartellaOccupata, ::testing::ValuesIn(Cartelle()), NomeCaso);

} // namespace
