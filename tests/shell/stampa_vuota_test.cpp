// Every print and text-file button of every registered window, pressed with nothing to print
// or write: before any calculation, after a calculation refused, and on a result with no row.
// It is refused before the printer or save dialog with one message and no sheet or file: the
// user would choose a printer for a sheet of headings alone, or a file for a title and a rule,
// or press a button that does nothing and says nothing.
#include "Programma.h"

#include "common/StampaProtetta.h"
#include "quintara-demo/demo_folder.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "vb/vb.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace prova;

namespace {

// What a press of a print button did.
struct Esito {
    size_t dialoghi = 0, fogli = 0;
    std::vector<std::string> messaggi;
};

// The windows whose print buttons print what they show without a calculation, and why: the
// draws of the archive, a table read from the files, the window itself as a picture.
const std::map<std::string, std::string>& SenzaCalcolo() {
    static const std::map<std::string, std::string> finestre = {
        {"frm10Estrazioni10eLotto.cmdStampa", "the last ten draws"},
        {"frm10EstrazioniSuperEnaLotto.cmdStampa", "the last ten draws"},
        {"frmConsultaEstrazioni.cmdStampa", "the draw shown"},
        {"frmElenco.cmdStampa", "the draws of the period, listed as it opens"},
        {"frmStampaEstrazioni.cmdStampa", "the draws of the period"},
        {"frmStampaEstrazioni10eLotto.cmdStampa", "the draws of the period"},
        {"frmStampaEstrazioniSuperEnalotto.cmdStampa", "the draws of the period"},
        {"frmDecineComplete.cmdStampaEstrazioni", "the book's draws"},
        {"frmLibroCompleto.cmdStampaEstrazioni", "the book's draws"},
        {"frmLibroCompletoSuper.cmdStampaEstrazioni", "the book's draws"},
        {"frmQuindicineComplete.cmdStampaEstrazioni", "the book's draws"},
        {"frmSestineLumiraComplete.cmdStampaEstrazioni", "the book's draws"},
        {"frmSestineLumiraCompleteSuper.cmdStampaEstrazioni", "the book's draws"},
        {"frmExcelPrevisione.cmdStampa", "the grids of the draws shown (decine, quindicine)"},
        {"frmGruppiFormazioneNew.cmdStampa", "the groups, found as it opens"},
        {"frmCapoAbbinamentiStrivon.cmdStampa", "the window as a picture"},
        {"frmGrafico30Somme.cmdStampa", "the chart, drawn as it opens"},
        {"frmGrafico3Per1.cmdStampa", "the chart, drawn as it opens"},
        {"frmGraficoSomme.cmdStampa", "the chart, drawn as it opens"},
        {"frmSommeDistanzeMeltrani.cmdStampa", "the window as a picture"},
        {"frmTabellaPR.cmdStampa", "the window as a picture"},
        {"frmTabella90.cmdStampa", "the 90 numbers as a form to mark, presences or none"},
        {"frmTabelline.cmdStampa", "the window as a picture"},
        {"frmTessardi.cmdStampa", "the window as a picture"},
        {"frmElenco.cmdPrintToFile", "the draws of the period, listed as it opens"},
        {"frmElenco10eLotto.cmdPrintToFile", "the draws of the period, listed as it opens"},
        {"frmElencoSuper.cmdPrintToFile", "the draws of the period, listed as it opens"},
        {"frmStampaEstrazioni.cmdPrintToFile", "the draws of the period"},
        {"frmStampaEstrazioni10eLotto.cmdPrintToFile", "the draws of the period"},
        {"frmStampaEstrazioniSuperEnalotto.cmdPrintToFile", "the draws of the period"},
        {"frmGruppiFormazioneNew.cmdPrintToFile", "the groups, found as it opens"},
        {"frmTabella90.cmdPrintToFile", "the 90 numbers as a form to mark, presences or none"},
        {"frmConversioni.cmdCsv", "the archive, written to its own file with no dialog"},
        {"frmTendenza.cmdPrintToFile", "the tendency's block, written for an empty list too"},
    };
    return finestre;
}

// The buttons that show the choice of printouts, whose own buttons print (and refuse).
const std::set<std::string>& SceltaStampe() {
    static const std::set<std::string> pulsanti = {"frmMorvela.cmdStampa"};
    return pulsanti;
}

// The bet windows print the slip of the numbers typed, and say in their own words that a slip
// needs them.
const std::set<std::string>& ParoleProprie() {
    static const std::set<std::string> finestre = {"frmGiocate", "frmGiocate10eLotto", "frmGiocateSuper"};
    return finestre;
}

class StampaVuota : public Programma {
protected:
    // The command buttons that print, and those that write a text file (a report or an export),
    // each with the dialog a press shows before it prints or writes.
    struct Pulsante {
        ui::Control* controllo;
        const char* dialogo;
    };
    static std::vector<Pulsante> PulsantiUscita(const ui::Form& f) {
        std::vector<Pulsante> out;
        for (ui::Control* c : f.Controls()) {
            if (!dynamic_cast<ui::CommandButton*>(c)) continue;
            const std::string nome = vb::MinuscoleAscii(c->Name());
            if (nome.rfind("cmdstampa", 0) == 0) out.push_back({c, "ShowPrinter"});
            else if (nome.find("printtofile") != std::string::npos || nome.rfind("cmdexcel", 0) == 0 ||
                     nome.rfind("cmdtxt", 0) == 0 || nome.rfind("cmdtxa", 0) == 0 || nome.rfind("cmdcsv", 0) == 0)
                out.push_back({c, "ShowSave"});
        }
        return out;
    }
    static std::string Nome(const ui::Control& c) {
        return c.Parent().Name() + "." + c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
    }
    // The dialog is left unanswered: a print or a file that shows it prints or writes nothing,
    // and is seen.
    Esito Premi(const Pulsante& b) {
        Messaggi();
        const size_t dialoghi = platform.CountOf(b.dialogo), fogli = platform.Documents().size();
        {
            ui::HandlerFrame frame;
            b.controllo->UserClick();
        }
        return {platform.CountOf(b.dialogo) - dialoghi, platform.Documents().size() - fogli, Messaggi()};
    }
    // Each print button of the window a user can press refuses: no dialog, one message, no
    // sheet. A choice of printouts, shown by a press, is pressed in its turn.
    void OgniPulsanteRifiuta(ui::Form& f, const std::string& quando, int& premuti) {
        for (const Pulsante& b : PulsantiUscita(f)) {
            ui::Control* c = b.controllo;
            if (!c->AcceptsInput() || SenzaCalcolo().count(f.Name() + "." + c->Name())) continue;
            const std::string nome = Nome(*c);
            const Esito e = Premi(b);
            ++premuti;
            if (SceltaStampe().count(f.Name() + "." + c->Name())) {
                EXPECT_EQ(e.dialoghi + e.fogli + e.messaggi.size(), 0u) << nome << " " << quando << ": the choice shown";
                continue;
            }
            EXPECT_EQ(e.dialoghi, 0u) << nome << " " << quando << ": the dialog";
            EXPECT_EQ(e.fogli, 0u) << nome << " " << quando << ": a sheet";
            ASSERT_EQ(e.messaggi.size(), 1u) << nome << " " << quando;
            if (!ParoleProprie().count(f.Name()))
                EXPECT_EQ(e.messaggi[0], common::NullaDaStampare) << nome << " " << quando;
        }
    }
};

TEST_F(StampaVuota, EveryPrintAndFileButtonBeforeACalculationSaysThereIsNothingToPrint) {
    ASSERT_EQ(Avvia(), 0);
    int premuti = 0;
    OgniFinestra([&](ui::Form& f) { OgniPulsanteRifiuta(f, "before a calculation", premuti); });
    EXPECT_GT(premuti, 0);
}

// The windows that refuse the settings they open with (no number chosen, no wheel ticked, an
// empty box): their calculation refused, every print and text-file button.
TEST_F(StampaVuota, EveryPrintAndFileButtonAfterARefusedCalculationSaysThereIsNothingToPrint) {
    ASSERT_EQ(Avvia(), 0);
    int premuti = 0;
    OgniFinestra([&](ui::Form& f) {
        if (testsupport::ScenarioDi(f.Name()).prima.empty()) return;
        ui::Control* calcola = testsupport::PulsanteCalcolo(f);
        if (!calcola) return;
        {
            ui::HandlerFrame frame;
            calcola->UserClick();
        }
        if (Messaggi().empty() || !ui::app().FindLoaded(f.Name())) return; // not refused after all
        OgniPulsanteRifiuta(f, "after a refused calculation", premuti);
    });
    EXPECT_GT(premuti, 0);
}

// On the demo archive, results with no row and periods refused, as the user reaches them: the
// print or text file that follows refuses as before any calculation.
class StampaVuotaDemo : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip\n");
        Messaggi();
    }
};

TEST_F(StampaVuotaDemo, APrintAfterAnEmptyOrRefusedResultSaysThereIsNothingToPrint) {
    struct Caso {
        const char* nome;
        std::string righe;  // up to the result
        std::string stampa; // the print or text-file button
        const char* dialogo = "ShowPrinter";
    };
    const std::string laterale = "open frmRicercaNumeriLaterali\nset frmRicercaNumeriLaterali.txtNumero(1) 90\n";
    const std::string tabellone = "open frmAmbataTabellone\nset frmAmbataTabellone.chkRuota(1) 1\n"
                                  "set frmAmbataTabellone.chkRuota(11) 1\nset frmAmbataTabellone.DTPickerA 30/12/1880\n"
                                  "click frmAmbataTabellone.cmdCalcola\n";
    const std::vector<Caso> casi = {
        {"repetitions over a day whose draw repeats nothing",
         "open frmTrevanza\nset frmTrevanza.DTPickerDa 17/07/1937\nset frmTrevanza.DTPickerA 17/07/1937\n"
         "click frmTrevanza.cmdCalcola\n",
         "frmTrevanza.cmdStampa"},
        {"repetitions over a day with no draw, refused",
         "open frmTrevanza\nset frmTrevanza.DTPickerDa 14/07/1937\nset frmTrevanza.DTPickerA 14/07/1937\n"
         "click frmTrevanza.cmdCalcola\n",
         "frmTrevanza.cmdStampa"},
        {"the situation on Nazionale, ticked after Bari, before its first draw",
         "open frmRitardoSincrono\nset frmRitardoSincrono.chkRuota(1) 1\nset frmRitardoSincrono.chkRuota(11) 1\n"
         "set frmRitardoSincrono.DTPickerA 14/01/1950\nclick frmRitardoSincrono.cmdRileva\n",
         "frmRitardoSincrono.cmdStampa(0)"},
        {"winning sestine of March in a February",
         "game SuperEnalotto\nopen frmSestineSuperEnalotto\nset frmSestineSuperEnalotto.DTPickerDa 01/02/1950\n"
         "set frmSestineSuperEnalotto.DTPickerA 28/02/1950\nset frmSestineSuperEnalotto.Check1 1\n"
         "set frmSestineSuperEnalotto.cboMesi Marzo\nclick frmSestineSuperEnalotto.cmdCalcola\n",
         "frmSestineSuperEnalotto.cmdStampa"},
        {"10eLotto formations of the numbers chosen, none as late as asked",
         "game 10eLotto\nopen frmFormazioniClassiche10eLotto\nclick frmFormazioniClassiche10eLotto.chkDecina(0)\n"
         "click frmFormazioniClassiche10eLotto.chkDecina(1)\nset frmFormazioniClassiche10eLotto.txtRitMin 9999\n"
         "click frmFormazioniClassiche10eLotto.cmdCalcola\n",
         "frmFormazioniClassiche10eLotto.cmdStampa"},
        {"winning sestine over a period that ends before it starts, refused",
         "game SuperEnalotto\nopen frmSestineSuperEnalotto\nset frmSestineSuperEnalotto.DTPickerDa 15/02/1950\n"
         "set frmSestineSuperEnalotto.DTPickerA 10/02/1950\nclick frmSestineSuperEnalotto.cmdCalcola\n",
         "frmSestineSuperEnalotto.cmdStampa"},
        {"repetitions over a day whose draw repeats nothing, to a file",
         "open frmTrevanza\nset frmTrevanza.DTPickerDa 17/07/1937\nset frmTrevanza.DTPickerA 17/07/1937\n"
         "click frmTrevanza.cmdCalcola\n",
         "frmTrevanza.cmdPrintToFile", "ShowSave"},
        {"laterals of 90 over a day with none",
         laterale +
             "set frmRicercaNumeriLaterali.DTPickerDa 15/12/1999\nset frmRicercaNumeriLaterali.DTPickerA 15/12/1999\n"
             "click frmRicercaNumeriLaterali.cmdCalcola\n",
         "frmRicercaNumeriLaterali.cmdStampa"},
        {"laterals of 90 over Nazionale before its first draw, to a file",
         laterale + "set frmRicercaNumeriLaterali.chkRuota(11) 1\nset frmRicercaNumeriLaterali.DTPickerDa 01/02/1871\n"
                    "set frmRicercaNumeriLaterali.DTPickerA 31/12/1880\nclick frmRicercaNumeriLaterali.cmdCalcola\n",
         "frmRicercaNumeriLaterali.cmdPrintToFile", "ShowSave"},
        {"the analytic board of Nazionale, ticked after Bari, before its first draw", tabellone,
         "frmAmbataTabellone.cmdStampa"},
        {"the same board to a file", tabellone, "frmAmbataTabellone.cmdPrintToFile", "ShowSave"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string uscita = Esegui(c.righe);
        EXPECT_EQ(uscita.find("ignored"), std::string::npos) << uscita;
        Messaggi();
        platform.AnswerPrinter(1);
        platform.AnswerSave((dir.path() / "vuoto.txt").string());
        const size_t dialoghi = platform.CountOf(c.dialogo), fogli = platform.Documents().size();
        EXPECT_EQ(Esegui("click " + c.stampa + "\n"), "");
        EXPECT_EQ(platform.CountOf(c.dialogo), dialoghi) << "the dialog";
        EXPECT_EQ(platform.Documents().size(), fogli) << "a sheet";
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "vuoto.txt")) << "a file";
        EXPECT_EQ(Messaggi(), std::vector<std::string>{common::NullaDaStampare});
        testsupport::ChiudiAltreFinestre();
        Esegui("game Lotto\n");
        Messaggi();
    }
}

} // namespace
