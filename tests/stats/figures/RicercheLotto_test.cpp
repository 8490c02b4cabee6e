// The three Lotto number search windows share their grid, choices, list, statistics panel
// and output buttons: each answers the shared controls alike.
#include "ScenarioAmbetti.h"
#include "searches/RicercaNumeriProva.h"

#include "archive/RigheStampate.h"
#include "common/StampaProtetta.h"
#include "common/Windows.h"
#include "stats/figures/frmRicercaFigure.h"
#include "stats/figures/frmRicercaNumeri.h"
#include "stats/searches/frmRicercaNumeriAmpia.h"
#include "stats/searches/frmRicNumeriRuoteDistinte.h"
#include "stats/searches/frmRicercaNumeriPravello.h"
#include "ui/App.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace {

class RicercheLotto : public prova::ScenarioAmbetti {
protected:
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri(ricercaprova::ArchivioCinqueDodici());
        common::RegisterCommonWindows();
    }
};

TEST_F(RicercheLotto, TheSharedControlsAnswerAlikeInEachWindow) {
    struct Caso {
        const char* finestra;
        const char* scelta; // W is the window
        const char* calcola;
        const char* righe; // the rows of the search of the chosen numbers as estratti
    };
    const char* cinqueDodici = "05/01/2021  \t 5\t12\t30\t40\t50\t    0\tBari      \t     1\n"
                               "12/01/2021  \t12\t 8\t 9\t10\t11\t    2\tCagliari  \t     2\n"
                               "14/01/2021  \t 1\t 2\t 5\t 4\t 6\t    0\tBari      \t     3\n"
                               "14/01/2021  \t 7\t 8\t 9\t10\t12\t    -\tCagliari  \t     4\n";
    const Caso casi[] = {
        {"frmRicercaNumeri", "click W.lblTabella(4)\nclick W.lblTabella(11)\n", "W.cmdCalcola", cinqueDodici},
        {"frmRicercaNumeriAmpia", "click W.lblTabella(4)\nclick W.lblTabella(11)\n", "W.cmdCalcola(0)", cinqueDodici},
        // The lunghetta window offers ambi again once it has sorted two numbers: one, as estratti.
        {"frmRicercaNumeriPravello", "set W.txtEstratto(1) 5\nleave W.txtEstratto(1)\nset W.chkMese(1) 1\n",
         "W.cmdCalcola",
         "05/01/2021  \t 5\t12\t30\t40\t50\t    0\tBari      \t     1\n"
         "14/01/2021  \t 1\t 2\t 5\t 4\t 6\t    3\tBari      \t     2\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        std::string righe = std::string("open W\n") + caso.scelta +
                            "set W.chkRuota(0) 1\n"
                            // Determined positions: the positions open and only estratti are offered.
                            "set W.chkPosDet 1\ndump W.chkPosizione(3) enabled\ndump W.cboSorte\n"
                            "set W.chkPosDet 0\ndump W.chkPosizione(3) enabled\n"
                            "set W.cboSorte #0\nclick " +
                            caso.calcola +
                            "\ndump W.ListView1\ndump W.lblNUmeroEstrazioni caption\ndump W.cmdStampa enabled\n"
                            // The print choice opens and closes.
                            "click W.cmdStampa\ndump W.frameSceltaStampa visible\nclick W.cmdAnnulla\n"
                            "dump W.frameSceltaStampa visible\n"
                            // Another wheel clicked: the list of the last search goes.
                            "click W.chkRuota(1)\ndump W.ListView1\n";
        for (std::size_t p; (p = righe.find('W')) != std::string::npos;) righe.replace(p, 1, caso.finestra);
        const std::string intestazione = "Data\t1°\t2°\t3°\t4°\t5°\tRit.\tRuota\tProg.\n";
        EXPECT_EQ(Esegui(righe),
                  "True\nEstratti\nFalse\n" + intestazione + caso.righe + "6\nTrue\nTrue\nFalse\n" + intestazione);
    }
}

// Each search of the chosen wheels together stops at Esc or the close box: the inputs are off
// while it runs, a stopped search shows only the cleared list and has nothing to print, and the
// next one lists as before.
TEST_F(RicercheLotto, EscOrTheCloseBoxStopsTheSearchAndItShowsNothingNew) {
    struct Caso {
        const char* finestra;
        const char* scelta; // W is the window
        const char* calcola;
    };
    const Caso casi[] = {
        {"frmRicercaNumeri", "click W.lblTabella(4)\nclick W.lblTabella(11)\n", "W.cmdCalcola"},
        {"frmRicercaNumeriAmpia", "click W.lblTabella(4)\nclick W.lblTabella(11)\n", "W.cmdCalcola(0)"},
        {"frmRicercaNumeriPravello", "set W.txtEstratto(1) 5\nleave W.txtEstratto(1)\nset W.chkMese(1) 1\n",
         "W.cmdCalcola"},
        {"frmRicercaFigure", "click W.lblTabella(4)\n", "W.cmdCalcola"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        const auto conFinestra = [&caso](std::string righe) {
            for (std::size_t p; (p = righe.find('W')) != std::string::npos;) righe.replace(p, 1, caso.finestra);
            return righe;
        };
        const std::string calcola = conFinestra("click " + std::string(caso.calcola) + "\n");
        Esegui(conFinestra("open W\n" + std::string(caso.scelta) + "set W.chkRuota(0) 1\nset W.cboSorte #0\n") +
               calcola);
        const std::string lista = conFinestra("dump W.ListView1\n");
        const std::string righe = Esegui(lista);
        ASSERT_GT(std::count(righe.begin(), righe.end(), '\n'), 1);
        const std::string durante =
            Esegui(conFinestra("during-yield dump " + std::string(caso.calcola) +
                               " enabled\nduring-yield dump W.cboSorte enabled\nduring-yield esc\n") +
                   calcola);
        EXPECT_EQ(durante, "False\nFalse\n");
        EXPECT_EQ(Esegui(lista), "Data\t1°\t2°\t3°\t4°\t5°\tRit.\tRuota\tProg.\n");
        // Nothing shown, nothing to print: no choice of printouts, no sheet of headings, no file.
        const std::size_t messaggi = Messaggi().size(), fogli = platform.Documents().size();
        platform.AnswerPrinter(1);
        platform.AnswerSave((dir / "fermata.txt").string());
        Esegui(conFinestra("click W.cmdStampa\nclick W.cmdPrintToFile\ndump W.frameSceltaStampa visible\n"));
        const std::vector<std::string> detti = Messaggi();
        EXPECT_EQ(std::vector<std::string>(detti.begin() + static_cast<std::ptrdiff_t>(messaggi), detti.end()),
                  (std::vector<std::string>{common::NullaDaStampare, common::NullaDaStampare}));
        EXPECT_EQ(platform.Documents().size(), fogli);
        EXPECT_FALSE(std::filesystem::exists(dir / "fermata.txt"));
        platform.ClearAnswers();
        EXPECT_EQ(Esegui(conFinestra("dump " + std::string(caso.calcola) + " enabled\ndump W.cboSorte enabled\n")),
                  "True\nTrue\n");
        Esegui(calcola);
        EXPECT_EQ(Esegui(lista), righe);
        Esegui(conFinestra("during-yield close W\n") + calcola);
        EXPECT_EQ(ui::app().FindLoaded(caso.finestra), nullptr);
    }
}

// The count of chosen numbers is kept as the window counted it: a "Selezionati:" label written
// over changes neither the sorti offered nor the search.
TEST_F(RicercheLotto, TheSortiAndTheSearchTakeTheCountKeptNotItsLabel) {
    struct Caso {
        const char* finestra;
        const char* scelta; // W is the window
        const char* calcola;
        std::function<stats::FinestraRicercaLotto&()> f;
    };
    const Caso casi[] = {
        {"frmRicercaNumeri", "click W.lblTabella(4)\nclick W.lblTabella(11)\n", "W.cmdCalcola",
         []() -> stats::FinestraRicercaLotto& { return ui::form<stats::frmRicercaNumeri>(); }},
        {"frmRicercaNumeriAmpia", "click W.lblTabella(4)\nclick W.lblTabella(11)\n", "W.cmdCalcola(0)",
         []() -> stats::FinestraRicercaLotto& { return ui::form<stats::frmRicercaNumeriAmpia>(); }},
        {"frmRicercaNumeriPravello",
         "set W.txtEstratto(1) 5\nleave W.txtEstratto(1)\nset W.txtEstratto(2) 12\nleave W.txtEstratto(2)\n"
         "set W.chkMese(1) 1\n",
         "W.cmdCalcola", []() -> stats::FinestraRicercaLotto& { return ui::form<stats::frmRicercaNumeriPravello>(); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        const auto conFinestra = [&caso](std::string righe) {
            for (std::size_t p; (p = righe.find('W')) != std::string::npos;) righe.replace(p, 1, caso.finestra);
            return righe;
        };
        // Determined positions and back: the sorti are offered again for the count.
        const std::string rileggi = conFinestra("set W.chkPosDet 1\nset W.chkPosDet 0\n");
        Esegui(conFinestra("open W\n" + std::string(caso.scelta) + "set W.chkRuota(0) 1\n") + rileggi);
        const auto sorti = [&] {
            std::vector<std::string> v;
            for (int i = 0; i < caso.f().cboSorte.ListCount(); ++i) v.push_back(caso.f().cboSorte.List(i));
            return v;
        };
        const std::vector<std::string> prima = sorti();
        ASSERT_GE(prima.size(), 2u) << "two numbers make ambi";
        caso.f().lblSelezionati.SetCaption("0");
        Esegui(rileggi);
        EXPECT_EQ(sorti(), prima);
        Esegui("dump messages\n");
        Esegui(conFinestra("set W.cboSorte #0\nclick " + std::string(caso.calcola) + "\n"));
        EXPECT_EQ(Esegui("dump messages\n"), "") << "no refusal for want of numbers";
        EXPECT_GE(caso.f().ListView1.Count(), 1);
        Esegui(conFinestra("close W\n"));
    }
}

// The statistics panel is printed as the search wrote it: its titles, the draws analysed and
// every value written over afterwards change neither the report nor the statistics printout;
// nor do a date, a number or a figure the user chooses after the search, which leave its rows
// shown: the heading is the search's own.
TEST_F(RicercheLotto, TheOutputsKeepThePanelTheSearchWrote) {
    struct Caso {
        const char* finestra;
        const char* righe; // W is the window
        const char* titoloAmbi;
        const char* valore; // a value of the panel that the outputs print
        std::function<stats::PannelloStatistiche&()> pannello;
        const char* dopo; // what the user chooses after the search, which leaves its rows shown
    };
    const Caso casi[] = {
        {"frmRicercaNumeri",
         "open W\nclick W.lblTabella(4)\nclick W.lblTabella(11)\nclick W.lblTabella(3)\nclick W.lblTabella(10)\n"
         "set W.cboSorte \"Ambetti \"\nclick W.cmdCalcola\n",
         "Ambetti:", "attuale ",
         []() -> stats::PannelloStatistiche& { return ui::form<stats::frmRicercaNumeri>().Pannello; },
         "set W.DTPickerDa 07/01/2021\nset W.DTPickerA 12/01/2021\n"},
        {"frmRicercaNumeriAmpia",
         "open W\nclick W.lblTabella(4)\nclick W.lblTabella(11)\nset W.cboSorte #0\nclick W.cmdCalcola(0)\n",
         "Ambi:", "(Previsti : ",
         []() -> stats::PannelloStatistiche& { return ui::form<stats::frmRicercaNumeriAmpia>().Pannello; },
         "set W.DTPickerDa 07/01/2021\nset W.DTPickerA 12/01/2021\n"},
        {"frmRicercaNumeriPravello",
         "open W\nset W.txtEstratto(1) 5\nleave W.txtEstratto(1)\nset W.chkMese(1) 1\nset W.chkRuota(0) 1\n"
         "set W.cboSorte #0\nclick W.cmdCalcola\n",
         "Ambi:", "Ritardo max ",
         []() -> stats::PannelloStatistiche& { return ui::form<stats::frmRicercaNumeriPravello>().Pannello; },
         "set W.chkMese(2) 1\nset W.DTPickerDa 07/01/2021\nset W.DTPickerA 12/01/2021\n"},
        {"frmRicercaFigure",
         "open frmDati\nset frmDati.txtNumEstrazioneInizio 1\nset frmDati.txtNumEstrazioneFine 6\n"
         "open W\nclick W.lblTabella(2)\nclick W.lblTabella(4)\nclick W.cmdCalcola\n",
         "Ambi :  ", "Ritardo max ",
         []() -> stats::PannelloStatistiche& { return ui::form<stats::frmRicercaFigure>().Pannello; },
         // Its figures are chosen on the table, which the search leaves as it is.
         "click W.lblTabella(6)\nclick W.lblTabella(2)\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        const auto conFinestra = [&caso](std::string righe) {
            for (std::size_t p; (p = righe.find('W')) != std::string::npos;) righe.replace(p, 1, caso.finestra);
            return righe;
        };
        Esegui(conFinestra(caso.righe));
        ASSERT_EQ(Esegui(conFinestra("dump W.cmdStampa enabled\n")), "True\n") << "the search listed its hits";
        const auto uscite = [&](const std::string& nome) {
            const std::size_t stampati = platform.Documents().size();
            const std::string file = (dir / (std::string(caso.finestra) + nome)).string();
            platform.AnswerSave(file);
            platform.AnswerPrinter(1);
            Esegui(conFinestra("click W.cmdPrintToFile\nclick W.cmdStampa\nclick W.cmdStampaSintetica\n"));
            return std::make_pair(testsupport::ReadFile(file),
                                  prova::RigheStampate(platform.Documents().at(stampati).Pages.at(0)));
        };
        const auto prima = uscite("prima.txt");
        for (const char* atteso : {"Estrazioni analizzate : ", caso.titoloAmbi, caso.valore})
            EXPECT_NE(prima.first.find(atteso), std::string::npos) << atteso << "\n" << prima.first;
        stats::PannelloStatistiche& pannello = caso.pannello();
        for (int i = 0; i <= 5; ++i) pannello.Label8[i].SetCaption("scritta sopra");
        pannello.lblNUmeroEstrazioni.SetCaption("99");
        for (int j = 1; j <= 5; ++j)
            for (int i = 0; i <= 3; ++i) pannello.Riga(j)[i].SetCaption("scritta sopra");
        const auto dopo = uscite("dopo.txt");
        EXPECT_EQ(dopo.first, prima.first);
        EXPECT_EQ(dopo.second, prima.second);
        const std::string lista = Esegui(conFinestra("dump W.ListView1\n"));
        Esegui(conFinestra(caso.dopo));
        ASSERT_EQ(Esegui(conFinestra("dump W.ListView1\n")), lista) << "the rows stay";
        const auto scelti = uscite("scelti.txt");
        EXPECT_EQ(scelti.first, prima.first);
        EXPECT_EQ(scelti.second, prima.second);
        Esegui(conFinestra("close W\n"));
    }
}

// The wheel-by-wheel report as a user sees and prints it: its caption, whether it shows, every
// control, and what its outputs take.
std::string ReportRuoteDistinte() {
    ui::Form* f = ui::app().FindLoaded(stats::frmRicNumeriRuoteDistinte::FormName);
    if (f == nullptr) return "(chiusa)\n";
    auto& report = static_cast<stats::frmRicNumeriRuoteDistinte&>(*f);
    std::string s = report.Caption() + (report.Visible() ? " visibile\n" : " nascosta\n");
    for (ui::Control* c : report.Controls()) {
        s += c->Name() + "(" + std::to_string(c->Index()) + ") " + c->Caption();
        for (const std::string& riga : c->Dump()) s += " " + riga;
        if (auto* barra = dynamic_cast<ui::ProgressBar*>(c)) s += " /" + std::to_string(barra->Max());
        s += "\n";
    }
    const stats::DatiRuoteDistinte d = report.DatiStampa();
    s += d.Descrizione + "\n" + d.Numeri + "\n";
    for (const auto& riga : d.Righe)
        for (const std::string& v : riga) s += v + "|";
    return s + "\n";
}

// A search run wheel by wheel stops at Esc or the close box between or within its passes, and
// the report then shows what it showed before the run: another search's finished rows, or
// nothing at all when it was closed. The next run fills it whole.
TEST_F(RicercheLotto, AStoppedWheelByWheelSearchLeavesTheReportAsItWas) {
    struct Caso {
        const char* finestra;
        const char* scelta; // W is the window
        const char* altra;  // another choice, which the report would show
        const char* calcola;
    };
    const Caso casi[] = {
        {"frmRicercaNumeri", "click W.lblTabella(4)\nclick W.lblTabella(11)\n", "click W.lblTabella(0)\n",
         "W.cmdCalcola"},
        {"frmRicercaNumeriAmpia", "click W.lblTabella(4)\nclick W.lblTabella(11)\n", "click W.lblTabella(0)\n",
         "W.cmdCalcola(0)"},
        {"frmRicercaNumeriPravello", "set W.txtEstratto(1) 5\nleave W.txtEstratto(1)\nset W.chkMese(1) 1\n",
         "set W.txtEstratto(2) 12\nleave W.txtEstratto(2)\n", "W.cmdCalcola"},
        {"frmRicercaFigure", "click W.lblTabella(4)\n", "click W.lblTabella(2)\n", "W.cmdCalcola"},
    };
    // The stop at the first yield, and after some passes have written their rows.
    const auto aLungo = [](int yield, const std::string& riga) {
        std::string s;
        for (int i = 0; i < yield; ++i) s += "during-yield ";
        return s + riga + "\n";
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        const auto conFinestra = [&caso](std::string righe) {
            for (std::size_t p; (p = righe.find('W')) != std::string::npos;) righe.replace(p, 1, caso.finestra);
            return righe;
        };
        const std::string apri = conFinestra("open W\n" + std::string(caso.scelta) +
                                             "set W.chkRuota(0) 1\nset W.cboSceltaElaboraz #1\nset W.cboSorte #0\n");
        const std::string calcola = conFinestra("click " + std::string(caso.calcola) + "\n");
        Esegui(apri + calcola);
        const std::string prima = ReportRuoteDistinte();
        ASSERT_NE(prima.find("lblNEstrazioni(9) 0"), std::string::npos) << prima;
        Esegui(conFinestra(std::string(caso.altra) + "set W.cboSorte #0\n"));
        for (int yield : {1, 6, 12}) {
            SCOPED_TRACE(yield);
            Esegui(aLungo(yield, "esc") + calcola);
            EXPECT_EQ(ReportRuoteDistinte(), prima);
            EXPECT_EQ(Esegui(conFinestra("dump " + std::string(caso.calcola) + " enabled\n")), "True\n");
        }
        // A report another window filled stays when the stopped one closes, as before the run.
        ui::app().FindLoaded(stats::frmRicNumeriRuoteDistinte::FormName)->SetOwner(nullptr);
        Esegui(aLungo(6, conFinestra("close W")) + calcola);
        EXPECT_EQ(ui::app().FindLoaded(caso.finestra), nullptr);
        EXPECT_EQ(ReportRuoteDistinte(), prima);
        // Closed before the run, the report is not left open by a stopped one.
        Esegui("close frmRicNumeriRuoteDistinte\n" + apri + conFinestra(std::string(caso.altra) + "set W.cboSorte #0\n") +
               aLungo(6, "esc") + calcola);
        EXPECT_EQ(ReportRuoteDistinte(), "(chiusa)\n");
        Esegui(calcola);
        const std::string dopo = ReportRuoteDistinte();
        EXPECT_NE(dopo, prima);
        EXPECT_NE(dopo.find("lblNEstrazioni(9) 0"), std::string::npos) << dopo;
        Esegui(conFinestra("close W\n")); // the report it filled goes with it
    }
}

} // namespace
