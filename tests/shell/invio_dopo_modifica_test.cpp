// Return pressed right after editing a box or a picker gives what a click on the button gives:
// the box's check and what it does when it is left run first, over the demo folder, in every
// window where that work feeds the result or a refusal stops it.
#include "Programma.h"

#include "quintara-demo/demo_folder.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <set>
#include <string>

using namespace prova;

namespace {

class InvioDopoModifica : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip\ndump messages");
    }
    // What the window shows, every control's state, caption and items, with the messages
    // shown meanwhile; the controls named are left out.
    std::string Stato(const std::string& finestra, const std::set<std::string>& fuori) {
        const ui::Form* f = ui::app().FindLoaded(finestra);
        if (!f) return "(closed)";
        std::string s;
        for (const ui::Control* c : f->Controls()) {
            if (fuori.count(c->Name())) continue;
            s += c->Name() + "(" + std::to_string(c->Index()) + ")" + (c->Enabled() ? " on" : " off") +
                 (c->Visible() ? "" : " hidden") + " [" + c->Caption() + "]\n";
            for (const std::string& riga : c->Dump()) s += "  " + riga + "\n";
        }
        for (const std::string& m : Messaggi()) s += "MsgBox " + m + "\n";
        return s;
    }
};

TEST_F(InvioDopoModifica, ReturnAfterAnEditGivesWhatLeavingTheBoxAndClickingTheButtonGives) {
    struct Caso {
        const char* gioco;
        const char* finestra;
        const char* prima;           // lines that set the window up, the edit last
        const char* pulsante;        // the default button, which a user clicks instead of Return
        const char* segno;           // what the box's own work puts on the window
        std::set<std::string> fuori; // what the first run leaves behind for the second (files)
    };
    const Caso casi[] = {
        // The forecast date moves to its draw's and bounds every end picker.
        {"Lotto",
         "frmKestrel",
         "set frmKestrel.DTPPrevisione 28/10/2026\n",
         "cmdCalcola",
         "successiva al 27/10/2026",
         {"Check1"}},
        // A criterion's end date moves back to the draw before.
        {"Lotto", "frmKestrel", "set frmKestrel.DTPickerA(1) 29/11/2026\n", "cmdCalcola", "28/11/2026", {"Check1"}},
        {"Lotto",
         "frmCapogiocoAbbinamenti",
         "set frmCapogiocoAbbinamenti.optNumero 1\nset frmCapogiocoAbbinamenti.txtNumero 7\n"
         "set frmCapogiocoAbbinamenti.optDalAl(0) 1\nset frmCapogiocoAbbinamenti.DTPickerA(0) 31/12/2022\n"
         "set frmCapogiocoAbbinamenti.DTPickerDa(0) 01/01/2020\n",
         "cmdCalcola",
         "Totale sortite",
         {}},
        {"Lotto",
         "frmAmbataTabellone",
         "set frmAmbataTabellone.DTPickerA 01/06/2020\n",
         "cmdCalcola",
         "30/05/2020",
         {}},
        {"SuperEnalotto",
         "frmAmbataTabelloneSuper",
         "set frmAmbataTabelloneSuper.DTPickerA 01/06/2020\n",
         "cmdCalcola",
         "30/05/2020",
         {}},
        {"Lotto",
         "frmRicercaNumeriLaterali",
         "set frmRicercaNumeriLaterali.txtNumero(1) 10\n",
         "cmdCalcola",
         "  11\n",
         {}},
        {"Lotto",
         "frmRicercaNumeriLaterali",
         "set frmRicercaNumeriLaterali.txtNumero(1) 95\n",
         "cmdCalcola",
         "Numero non permesso",
         {}},
        {"Lotto", "frmSommeSpia", "set frmSommeSpia.txtSommaTot(1) 45\n", "cmdCalcola", "cboQuanti", {}},
        {"Lotto", "frmSommeSpia", "set frmSommeSpia.txtSommaTot(1) 200\n", "cmdCalcola", "tra 3 e 179", {}},
        {"Lotto", "frmMetodoBrenvoli", "set frmMetodoBrenvoli.DTPickerDataAlgo 01/06/2020\n", "cmdCalcola", "", {}},
        {"Lotto", "frmMetodoBrenvoli", "set frmMetodoBrenvoli.DTPickerA 01/06/2020\n", "cmdCalcola", "", {}},
        {"Lotto",
         "frmLunghette",
         "click frmLunghette.cmdOpzioni\nset frmLunghette.DTPickerA 01/06/2020\n",
         "cmdOk",
         "",
         {}},
        {"Lotto",
         "frmConsultaEstrazioni",
         "menu frmConsultaEstrazioni.mnuTrovaNumeri\nset frmConsultaEstrazioni.txtRitardo 5\n",
         "cmdOk",
         "Ultimo ritardo => a 5",
         {}},
        {"Lotto",
         "frmConsultaEstrazioni",
         "menu frmConsultaEstrazioni.mnuTrovaNumeri\nset frmConsultaEstrazioni.txtSomma 500\n",
         "cmdOk",
         "tra 2 e 180",
         {}},
        {"Lotto",
         "frmRitardi",
         "click frmRitardi.cmdCalcola\nclick frmRitardi.cmdTrova\nset frmRitardi.txtEstratto(1) 95\n",
         "cmdOk",
         "tra 1 e 90 !",
         {}},
        {"10eLotto",
         "frmRitardi10eLotto",
         "click frmRitardi10eLotto.cmdCalcola\nclick frmRitardi10eLotto.cmdTrova\nset "
         "frmRitardi10eLotto.txtEstratto(1) 95\n",
         "cmdOk",
         "tra 1 e 90 !",
         {}},
        {"SuperEnalotto",
         "frmRitardiSuperEnalotto",
         "click frmRitardiSuperEnalotto.cmdCalcola\nclick frmRitardiSuperEnalotto.cmdTrova\nset "
         "frmRitardiSuperEnalotto.txtEstratto(1) 95\n",
         "cmdOk",
         "tra 1 e 90 !",
         {}},
        {"Lotto",
         "frmFrequenze",
         "click frmFrequenze.cmdCalcola\nclick frmFrequenze.cmdTrova\nset frmFrequenze.txtEstratto(1) 95\n",
         "cmdOk",
         "tra 1 e 90 !",
         {}},
        {"10eLotto",
         "frmFrequenze10eLotto",
         "click frmFrequenze10eLotto.cmdCalcola\nclick frmFrequenze10eLotto.cmdTrova\nset "
         "frmFrequenze10eLotto.txtEstratto(1) 95\n",
         "cmdOk",
         "tra 1 e 90 !",
         {}},
        {"SuperEnalotto",
         "frmFrequenzeSuperEnalotto",
         "click frmFrequenzeSuperEnalotto.cmdCalcola\nclick frmFrequenzeSuperEnalotto.cmdTrova\nset "
         "frmFrequenzeSuperEnalotto.txtEstratto(1) 95\n",
         "cmdOk",
         "tra 1 e 90 !",
         {}},
        {"Lotto",
         "frmLibroCompleto",
         "set frmLibroCompleto.chkInputNumeri 1\nset frmLibroCompleto.txtEtic(0) 95\n",
         "cmdCalcola",
         "numero errato!",
         {}},
        {"SuperEnalotto",
         "frmLibroCompletoSuper",
         "set frmLibroCompletoSuper.chkInputNumeri 1\nset frmLibroCompletoSuper.txtEtic(0) 95\n",
         "cmdCalcola",
         "numero errato!",
         {}},
        {"Lotto",
         "frmRicercaNumeriPravello",
         "set frmRicercaNumeriPravello.txtEstratto(1) 95\n",
         "cmdCalcola",
         "tra 1 e 90",
         {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + ": " + c.prima);
        const std::string w = c.finestra;
        auto esegui = [&](const std::string& azione) {
            Esegui(std::string("game ") + c.gioco + "\nopen " + w + "\n" + c.prima + azione);
            std::string s = Stato(w, c.fuori);
            Esegui("close " + w + "\n");
            return s;
        };
        const std::string cliccato = esegui("click " + w + "." + c.pulsante + "\n");
        const std::string invio = esegui("key " + w + " Enter\n");
        EXPECT_EQ(invio, cliccato);
        EXPECT_NE(invio.find(c.segno), std::string::npos) << invio;
    }
}

} // namespace
