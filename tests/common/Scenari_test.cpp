// The common windows driven as the scenario runner drives them, opened by name as the
// main window's menu opens them.
#include "ArchiviProva.h"

#include "common/Windows.h"
#include "script/Runner.h"

#include <sstream>

using namespace common;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Scripts run against a folder of their own with the common windows registered, because "open"
// finds a window by its registered name.
class Scenari : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        std::filesystem::create_directories(dir / "Datiutente");
        RegisterCommonWindows();
    }
};

// Creates a formation, gives it one element and closes. Nothing follows the element in the
// expected output, so the last dump finds no form open.
TEST_F(Scenari, FormationsEditorFromItsMenuEntry) {
    EXPECT_EQ(Esegui(R"(open frmFormazioniParticolari
click frmFormazioniParticolari.cmdNuovaFormazione
set frmFormazioniParticolari.txtNuovaFormazione Ambi
click frmFormazioniParticolari.cmdOk
click frmFormazioniParticolari.ListViewFormazioni 1
click frmFormazioniParticolari.cmdNuovoElemento
type frmFormazioniParticolari.txtNumero(0) 12
type frmFormazioniParticolari.txtNumero(1) 34
click frmFormazioniParticolari.cmdOkElemento
dump frmFormazioniParticolari.ListViewElementi
close frmFormazioniParticolari
dump forms
)"),
              "Id\tComponenti\n  1\t12.34\n");
    // A record is 33 bytes: the name padded to 20, the number of the element in 3, then ten bytes
    // of numbers, here 12 and 34 followed by zeros.
    EXPECT_EQ(ReadFile(dir / "Datiutente/FormazioniPersonali.ind"),
              "Ambi" + std::string(16, ' ') + "  1" + std::string("\x0C\x22", 2) + std::string(8, '\0'));

    // A damaged file: the message, and no window.
    WriteFile(dir / "Datiutente/FormazioniPersonali.ind", std::string(34, 'x'));
    EXPECT_EQ(Esegui("open frmFormazioniParticolari\ndump messages\ndump forms\n"),
              "MsgBox \"Archivio Formazioni non valido!\" \"0\" \"Quintara11\" -> 1\n");
}

TEST_F(Scenari, PeriodPanelFromTheScript) {
    Lotto(prova::ArchivioCasuale(50, "02/01/1990", 3));
    // With 50 draws the two clicks leave draws 11 to 40, both ends counted: 40 - 11 + 1 = 30.
    EXPECT_EQ(Esegui(R"(open frmDati
click frmDati.cmdCambioData(3)
click frmDati.cmdCambioData(6)
dump frmDati.lblQuanteEstrazioni caption
dump frmDati.txtNumEstrazioneInizio
dump frmDati.txtNumEstrazioneFine
)"),
              "(30)\n11\n40\n");
}

} // namespace
