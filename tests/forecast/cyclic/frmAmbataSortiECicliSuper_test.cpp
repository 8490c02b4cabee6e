// The SuperEnalotto cyclic frequency window driven as the user drives it, on fifteen draws:
// 70 to 74 in every draw, 5 in draws 1, 5, 9 and 13, 7 in draws 2 and 3, 60 in the others;
// cycles of 3 draws over the first twelve, so draws 13 to 15 are the next cycle.
#include "ArchiviProva.h"
#include "PagineCicliProva.h"
#include "ambata/FinestreProva.h"
#include "common/Selezione.h"
#include "common/clsIni.h"
#include "forecast/cyclic/frmAmbataSortiECicli.h"
#include "forecast/cyclic/frmAmbataSortiECicliSuper.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <algorithm>

namespace {

constexpr const char* W = "frmAmbataSortiECicliSuper";

std::vector<common::RecordSuperEnalotto> QuindiciSuper() {
    const char* date[] = {"03/01/2006", "05/01/2006", "07/01/2006", "10/01/2006", "12/01/2006",
                          "14/01/2006", "17/01/2006", "19/01/2006", "21/01/2006", "24/01/2006",
                          "26/01/2006", "28/01/2006", "31/01/2006", "02/02/2006", "04/02/2006"};
    // The records before 04/01/1947 are never read: incomplete fillers.
    std::vector<common::RecordSuperEnalotto> a(common::EstrazioneInizio1947 - 1, prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    for (int k = 1; k <= 15; ++k) {
        const int x = k % 4 == 1 ? 5 : (k == 2 || k == 3) ? 7 : 60;
        a.push_back(prova::Super(date[k - 1], {x, 70, 71, 72, 73, 74}));
    }
    return a;
}

class CicliSuperFinestra : public prova::Cartella {
protected:
    void Apri(const std::string& formazioni = {}) {
        SuperEnalotto(QuindiciSuper());
        if (!formazioni.empty()) {
            std::filesystem::create_directories(dir / "Datiutente");
            testsupport::WriteFile(dir / "Datiutente/FormazioniPersonali.ind", formazioni);
        }
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
        finestreprova::RegistraFinestre();
        Esegui(std::string("open ") + W + "\n");
    }
    std::string S(const std::string& righe) {
        // Each line names the window as "W": the lines below read shorter.
        std::string out;
        std::size_t da = 0;
        while (da < righe.size()) {
            auto a = righe.find('\n', da);
            if (a == std::string::npos) a = righe.size();
            std::string l = righe.substr(da, a - da);
            const auto p = l.find(" W.");
            if (p != std::string::npos) l.replace(p + 1, 1, W);
            if (l.size() > 2 && l.compare(l.size() - 2, 2, " W") == 0) l.replace(l.size() - 1, 1, W);
            out += l + "\n";
            da = a + 1;
        }
        return Esegui(out);
    }
    void Periodo() {
        S("set W.optPeriodo(2) 1\n"
          "set W.DTPickerDa 03/01/2006\n"
          "set W.DTPickerA 28/01/2006\n"
          "set W.txtEstrazioniPerCiclo 3\n"
          "set W.cboQuantiRisultati 10\n");
    }
    forecast::frmAmbataSortiECicliSuper& f() { return ui::form<forecast::frmAmbataSortiECicliSuper>(); }
    std::vector<std::string> Info() {
        std::vector<std::string> v;
        for (int i = 0; i < f().lstInfo.ListCount(); ++i) v.push_back(f().lstInfo.List(i));
        return v;
    }
    std::vector<std::string> Riga(const std::string& testo) {
        for (int r = 1; r <= f().ListView.Count(); ++r) {
            if (f().ListView.CellText(r, 0) != testo) continue;
            std::vector<std::string> v;
            for (int c = 1; c < static_cast<int>(f().ListView.ColumnHeaders().size()); ++c) v.push_back(f().ListView.CellText(r, c));
            return v;
        }
        return {};
    }
    std::vector<std::string> Testi() {
        std::vector<std::string> v;
        for (int r = 1; r <= f().ListView.Count(); ++r) v.push_back(f().ListView.CellText(r, 0));
        return v;
    }
};

TEST_F(CicliSuperFinestra, NumbersInCyclesOfThreeDraws) {
    Apri();
    EXPECT_EQ(f().Caption(), "Quintara - Frequenze cicliche SuperEnalotto");
    EXPECT_FALSE(f().chkRuota[1].Visible());
    EXPECT_EQ(f().cboQuantiRisultati.Text(), "100");
    Periodo();
    S("click W.cmdCalcola\n");
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 03/01/2006 al 28/01/2006 in 4 cicli da 3 estrazioni");
    const auto info = Info();
    ASSERT_GE(info.size(), 5u);
    EXPECT_EQ(info[0], "12 estrazioni - 4 cicli");
    // One number of six from 90 in 15 draws: 3 / 15 and 12 / 15.
    EXPECT_EQ(info[1], "Media teorica per ciclo : 0,2");
    EXPECT_EQ(info[2], "Sortite teoriche totali : 0,8");
    EXPECT_EQ(info[3], "Assente per    4 cicli consecutivi: n. 90");
    EXPECT_EQ(info.back(), "Max   3 presenze: n. 60 nel     4° ciclo");
    ASSERT_EQ(f().ListView.ColumnHeaders().size(), 10u);
    EXPECT_EQ(f().ListView.ColumnHeaders()[0].Text, "n.");
    EXPECT_EQ(f().ListView.Count(), 10);
    EXPECT_EQ(Riga("  60"), (std::vector<std::string>{"   0", "   7", "1,75", "   3", "   2", "   0", "   2", "   2", "   3"}));
    EXPECT_EQ(Riga("  05"), (std::vector<std::string>{"   3", "   3", "0,75", "   3", "   1", "   1", "   1", "   1", "   0"}));
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());

    // The list's own column click sorts by the text of the cells, the other way first.
    S("column W.ListView 3\n");
    EXPECT_EQ(f().ListView.SortKey(), 2);
    EXPECT_EQ(f().ListView.SortOrder(), 0);
}

TEST_F(CicliSuperFinestra, EveryKindAndTheAutomaticCycle) {
    Apri();
    Periodo();
    S("set W.ChkCalcoloAutomatico 1\n");
    struct Caso {
        int sorte;
        const char* perCiclo;
        const char* colonna;
        const char* primo;
    };
    // Ordered by the formation: the first rows in lexicographic order.
    const Caso casi[] = {{0, "15", "n.", "  01"},           {1, "8", "Coppia", "  01-02"},
                         {2, "5", "Terzina", "  01-02-03"}, {3, "4", "Quartina", "  01-02-03-04"},
                         {4, "267", "Ambo", "  01-02"},     {5, "89", "Terzina", "01-02-03"},
                         {6, "44", "Quartina", "01-02-03-04"}};
    S("set W.optOrdinamento(3) 1\n");
    for (const auto& c : casi) {
        S("set W.cboSorteRicerca #" + std::to_string(c.sorte) + "\n");
        EXPECT_EQ(f().txtEstrazioniPerCiclo.Text(), c.perCiclo) << c.sorte;
        S("set W.DTPickerA 28/01/2006\nset W.txtEstrazioniPerCiclo 3\nclick W.cmdCalcola\n");
        ASSERT_EQ(f().ListView.Count(), 10) << c.sorte;
        EXPECT_EQ(f().ListView.ColumnHeaders()[0].Text, c.colonna) << c.sorte;
        EXPECT_EQ(f().ListView.CellText(1, 0), c.primo) << c.sorte;
        EXPECT_EQ(f().cboTipoNumeri.Enabled(), c.sorte == 0) << c.sorte;
    }
    // Quartine per ambo in every cycle: only those holding two of 70 to 74, ambi in all twelve draws.
    S("set W.chkOnniPresenti 1\nset W.optOrdinamento(1) 1\nclick W.cmdCalcola\n");
    EXPECT_EQ(f().ListView.CellText(1, 0), "70-71-72-73");
    EXPECT_EQ(testsupport::Cella(f().ListView, 1, "Sortite tot."), "  72");
    // "Ambi" with 10 asked keeps 10 rows; no choice at all reads as 100.
    S("set W.chkOnniPresenti 0\nset W.cboSorteRicerca #4\nclick W.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 10);
    f().cboQuantiRisultati.SetListIndex(-1);
    S("click W.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 100);
}

TEST_F(CicliSuperFinestra, MonthsPilotAndStop) {
    Apri();
    Periodo();
    // Months not grouped: January and February 2006.
    S("set W.optSuddivisione(1) 1\nset W.chkMese(1) 1\nset W.chkMese(2) 1\nset W.DTPickerA 04/02/2006\n"
      "click W.cmdCalcola\n");
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 03/01/2006 al 04/02/2006 con suddivisione in mesi ");
    ASSERT_EQ(f().ListView.ColumnHeaders().size(), 8u);
    EXPECT_EQ(f().ListView.ColumnHeaders()[6].Text, "gen 06");
    EXPECT_EQ(f().ListView.ColumnHeaders()[7].Text, "feb 06");
    EXPECT_EQ(Info().at(0), "15 estrazioni");
    // Grouped: twelve months, ordered by the outings of January.
    S("set W.optOrdinamento(2) 1\nset W.cboMese #0\nclick W.cmdCalcola\n");
    EXPECT_TRUE(f().chkRaggruppa.Value() == ui::vbChecked);
    EXPECT_EQ(f().ListView.ColumnHeaders().size(), 18u);
    EXPECT_EQ(f().ListView.SortKey(), 6);
    EXPECT_EQ(testsupport::Cella(f().ListView, 1, "gen"), "  13"); // 70 to 74 in the thirteen January draws

    // Spy pilot 5 (draws 1, 5 and 9 in the period): three cycles of 3 draws after it.
    S("set W.optSuddivisione(0) 1\nset W.optOrdinamento(1) 1\nset W.DTPickerA 28/01/2006\n"
      "set W.chkPilota 1\nset W.txtPilota 5\nclick W.cmdCalcola\n");
    EXPECT_FALSE(f().optSuddivisione[1].Enabled());
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 03/01/2006 al 28/01/2006");
    EXPECT_EQ(Info().at(0), "12 estrazioni - 3 cicli dopo la sortita della spia pilota");
    EXPECT_EQ(f().ListView.ColumnHeaders().size(), 9u);
    EXPECT_EQ(Riga("  60").at(4), "-");
    S("set W.txtPilota 95\nclick W.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserire correttamente la spia pilota!");
    S("set W.chkPilota 0\n");

    // Esc cuts the run short, and the window says the list is incomplete.
    S("set W.cboSorteRicerca #6\nduring-yield esc\nclick W.cmdCalcola\n");
    EXPECT_EQ(Info().back(), "Elaborazione interrotta: elenco incompleto");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
}

TEST_F(CicliSuperFinestra, FiltersCoverageAndItsWayBack) {
    Apri();
    Periodo();
    S("set W.cboSorteRicerca #1\nclick W.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 10);
    // Keep the pairs holding 74: the ones listed with it.
    S("set W.txtCapo 74\nset W.optCapo(0) 1\nclick W.cmdCapo\n");
    for (const auto& t : Testi()) EXPECT_NE(t.find("74"), std::string::npos) << t;
    EXPECT_EQ(Messaggi().back(), "Sono state eliminate " + std::to_string(10 - f().ListView.Count()) + " formazioni");
    S("set W.txtCapo 0\nclick W.cmdCapo\n");
    EXPECT_EQ(Messaggi().back(), "Inserire correttamente il numero!");

    S("click W.cmdCalcola\nset W.txtFormazioni2 3\nclick W.cmdDuePresenzeCiclo\n");
    EXPECT_EQ(f().ListView.Count(), 3);
    // Every pair here comes out in every cycle: one row covers them all.
    S("click W.cmdCalcola\nclick W.cmdCoperturaTotale\n");
    EXPECT_EQ(f().ListView.Count(), 1);
    EXPECT_EQ(f().lblCopertura.Caption(), "Mostra tutti gli elementi");
    S("click W.cmdCoperturaTotale\n");
    EXPECT_EQ(f().ListView.Count(), 10);
    EXPECT_EQ(f().lblCopertura.Caption(), "Mostra solo copertura totale dei cicli");

    // Numbers 1 to 10 but 5 and 7 never came out: no coverage, and every row stays.
    S("set W.cboSorteRicerca #0\nset W.optOrdinamento(3) 1\nset W.cboQuantiRisultati 10\nclick W.cmdCalcola\n"
      "set W.txtCapo 5\nset W.optCapo(1) 1\nclick W.cmdCapo\nset W.txtCapo 7\nclick W.cmdCapo\n"
      "click W.cmdCoperturaTotale\n");
    EXPECT_EQ(Messaggi().back(), "Copertura totale impossibile (Coperti 0 su 4)");
    EXPECT_EQ(f().ListView.Count(), 8);
    // With 7 back (cycle 1 only) the coverage stops at the rows that added a cycle.
    S("click W.cmdCalcola\nset W.txtCapo 5\nclick W.cmdCapo\nclick W.cmdCoperturaTotale\n");
    EXPECT_EQ(Messaggi().back(), "Copertura totale impossibile (Coperti 1 su 4)");
    EXPECT_EQ(f().ListView.Count(), 5);
}

TEST_F(CicliSuperFinestra, PrintReportPlayAndGroups) {
    Apri(prova::RecordFormazione("Mia", "1", {5, 7}) + prova::RecordFormazione("Mia", "2", {60, 70, 71}));
    Periodo();
    S("click W.cmdCalcola\n");
    Esegui("answer printer 1\nclick frmAmbataSortiECicliSuper.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Orientation, ui::vbPRORPortrait); // ten columns
    // Fifteen draws in cycles of two make eight cycles, fourteen columns: the printout lies
    // across the page.
    S("set W.DTPickerA 04/02/2006\nset W.txtEstrazioniPerCiclo 2\nclick W.cmdCalcola\n");
    Esegui("answer printer 1\nclick frmAmbataSortiECicliSuper.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    EXPECT_EQ(platform.Documents()[1].Orientation, ui::vbPRORLandscape);
    S("set W.DTPickerA 28/01/2006\nset W.txtEstrazioniPerCiclo 3\nclick W.cmdCalcola\n");
    const auto file = dir / "cicli.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataSortiECicliSuper.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Quintara Frequenze cicliche Superenalotto ");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find("Quintara - Frequenze cicliche Superenalotto "), std::string::npos);
    EXPECT_NE(testo.find("Dal 03/01/2006 al 28/01/2006 in 4 cicli da 3 estrazioni"), std::string::npos);

    S("click W.cmdGioca\n");
    EXPECT_NE(ui::app().FindLoaded("frmGiocateSuper"), nullptr);

    // The twins: eight labels of one number each; one number of six from 90 in 15 draws.
    S("set W.cboTipoNumeri #9\nset W.optOrdinamento(3) 1\nclick W.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 8);
    EXPECT_EQ(f().ListView.CellText(1, 0), " 11 ");
    EXPECT_EQ(Info().at(1), "Media teorica per ciclo : 0,2");
    S("set W.optOrdinamento(1) 1\nset W.cboTipoNumeri Mia\nclick W.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Attenzione! Le formazioni selezionate non sono omogenee!");
    ASSERT_EQ(f().ListView.Count(), 2);
    EXPECT_EQ(Riga(" 60.70.71"), (std::vector<std::string>{"   0", "  31", "7,75", "   4", "-", "   6", "   8", "   8", "   9"}));
}

// One cycle: a count of 1 takes the singular on screen; the text file keeps the description's words.
TEST_F(CicliSuperFinestra, OneCycleReadsInTheSingularOnScreen) {
    Apri();
    Periodo();
    S("set W.DTPickerA 07/01/2006\nclick W.cmdCalcola\n");
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 03/01/2006 al 07/01/2006 in 1 ciclo da 3 estrazioni");
    EXPECT_EQ(Info().at(0), "3 estrazioni - 1 ciclo");
    EXPECT_EQ(Info().back(), "Max   3 presenze: n. 70 nel     1° ciclo");
    const auto file = dir / "cicli.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataSortiECicliSuper.cmdPrintToFile\n");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find("Dal 03/01/2006 al 07/01/2006 in 1 cicli da 3 estrazioni"), std::string::npos) << testo;
}

TEST_F(CicliSuperFinestra, ChoicesAreSharedWithTheLottoWindowAndKeptOverARestart) {
    Apri();
    S("set W.cboSorteRicerca #2\n"
      "set W.chkPilota 1\n"
      "set W.txtPilota 7\n"
      "set W.optPeriodo(0) 1\n"
      "set W.txtNumeroEstrazioni 0\n"
      "set W.optOrdinamento(4) 1\n"
      "set W.cboQuantiRisultati 20\n");
    // Closing stores the choices; the next opening reads them back.
    S("close W\n");
    EXPECT_EQ(common::LeggiIni("", "Options", "CicliSorteRicerca", ""), "2");
    EXPECT_EQ(common::LeggiIni("", "Options", "CicliChkPilota", ""), "1");
    EXPECT_EQ(common::LeggiIni("", "Options", "CicliNPilota", ""), "7");
    EXPECT_EQ(common::LeggiIni("", "Options", "CicliNEstrazioni", ""), "150");
    EXPECT_EQ(common::LeggiIni("", "Options", "CiclioptOrdinamento4", ""), "1");
    S("open W\n");
    EXPECT_EQ(f().cboSorteRicerca.ListIndex(), 2);
    EXPECT_EQ(f().chkPilota.Value(), ui::vbChecked);
    EXPECT_EQ(f().txtPilota.Text(), "7");
    EXPECT_TRUE(f().optOrdinamento[4].Value());
    EXPECT_EQ(f().cboQuantiRisultati.Text(), "20");
    EXPECT_FALSE(f().cboTipoNumeri.Enabled());
    // The Lotto window opens on the same kind.
    Esegui("open frmAmbataSortiECicli\n");
    EXPECT_EQ(ui::form<forecast::frmAmbataSortiECicli>().cboSorteRicerca.ListIndex(), 2);
}

} // namespace

namespace {

// The period and cycle check on the fifteen draws (the period ending at draw 12, 28/01/2006):
// the description, the first draw, the cycles and the draws of the running cycle.
TEST_F(CicliSuperFinestra, PeriodAndCycleCheck) {
    Apri();
    struct Caso {
        std::string righe;
        std::string descrizione;
        std::int32_t inizio, cicli, inCorso;
        std::string ultime; // what the box of the last N draws shows after the check
    };
    const std::int32_t primo = common::EstrazioneInizio1947; // 03/01/2006
    const Caso casi[] = {
        // Twelve draws in cycles of 5: two whole cycles and two draws of a third.
        {"set W.optPeriodo(2) 1\nset W.txtEstrazioniPerCiclo 5\n",
         "Dal 03/01/2006 al 28/01/2006 in 3 cicli da 5 estrazioni", primo, 3, 2, "150"},
        // Trimmed to whole cycles: the two oldest draws leave and the start moves on.
        {"set W.optPeriodo(2) 1\nset W.txtEstrazioniPerCiclo 5\nset W.chkAdegua 1\n",
         "Dal 07/01/2006 al 28/01/2006 in 2 cicli da 5 estrazioni", primo + 2, 2, 0, "150"},
        {"set W.optPeriodo(0) 1\nset W.txtNumeroEstrazioni 11\nset W.txtEstrazioniPerCiclo 5\nset W.chkAdegua 1\n",
         "Ultime  10 estrazioni fino al 28/01/2006 in 2 cicli da 5 estrazioni", primo + 2, 2, 0, "10"},
        // No more draws than a cycle: no trim even when asked.
        {"set W.optPeriodo(0) 1\nset W.txtNumeroEstrazioni 4\nset W.txtEstrazioniPerCiclo 5\nset W.chkAdegua 1\n",
         "Ultime  4 estrazioni fino al 28/01/2006 in 1 cicli da 5 estrazioni", primo + 8, 1, 4, "4"},
        {"set W.optPeriodo(0) 1\nset W.txtNumeroEstrazioni 12\nset W.txtEstrazioniPerCiclo 6\n",
         "Ultime  12 estrazioni fino al 28/01/2006 in 2 cicli da 6 estrazioni", primo, 2, 0, "12"},
        // The spy pilot makes its own cycles: the description is the period alone.
        {"set W.optPeriodo(2) 1\nset W.txtEstrazioniPerCiclo 5\nset W.chkPilota 1\nset W.txtPilota 5\n",
         "Dal 03/01/2006 al 28/01/2006", primo, 3, 2, "150"},
        // Months: twelve when grouped; ungrouped the calculation counts them.
        {"set W.optPeriodo(2) 1\nset W.optSuddivisione(1) 1\nset W.chkMese(1) 1\nset W.chkRaggruppa 1\n",
         "Dal 03/01/2006 al 28/01/2006 con suddivisione in mesi ", primo, 12, 0, "150"},
    };
    for (const auto& c : casi) {
        S("close W\nopen W\nset W.DTPickerDa 03/01/2006\nset W.DTPickerA 28/01/2006\nset W.txtNumeroEstrazioni 150\n" +
          c.righe);
        f().EstrazioneInizio = primo;
        f().EstrazioneFine = primo + 11;
        f().NumeroCicli = 0;
        EXPECT_EQ(f().ControllaPeriodoECicli(), c.descrizione) << c.righe;
        EXPECT_EQ(f().EstrazioneInizio, c.inizio) << c.righe;
        EXPECT_EQ(f().NumeroCicli, c.cicli) << c.righe;
        EXPECT_EQ(f().EstrazioniCicloInCorso, c.inCorso) << c.righe;
        EXPECT_EQ(f().txtNumeroEstrazioni.Text(), c.ultime) << c.righe;
        S("set W.chkPilota 0\nset W.chkAdegua 0\nset W.optSuddivisione(0) 1\n");
    }

    // Refusals: their message, and nothing to compute.
    const std::pair<std::string, std::string> rifiuti[] = {
        {"set W.optPeriodo(0) 1\nset W.txtNumeroEstrazioni 0\n", "Inserire un numero valido!"},
        {"set W.optPeriodo(0) 1\nset W.txtNumeroEstrazioni 3979\n", "Valore non permesso!"},
        {"set W.txtEstrazioniPerCiclo 1\n", "Inserire un numero valido di estrazioni !"},
        {"set W.optSuddivisione(1) 1\nset W.chkMese(1) 0\nset W.chkMese(2) 0\n", "Selezionare almeno un mese da considerare !"},
    };
    for (const auto& [righe, messaggio] : rifiuti) {
        S("close W\nopen W\nset W.optPeriodo(2) 1\nset W.txtEstrazioniPerCiclo 5\n" + righe);
        f().EstrazioneFine = primo + 11;
        EXPECT_EQ(f().ControllaPeriodoECicli(), "") << messaggio;
        EXPECT_EQ(Messaggi().back(), messaggio);
    }
}

// The cycle after the period: counted when the archive holds it whole, "-" when it does not.
TEST_F(CicliSuperFinestra, TheNextCycleOnlyWhenTheArchiveHoldsIt) {
    Apri();
    Periodo();
    S("click W.cmdCalcola\n");
    EXPECT_EQ(Riga("  05").at(4), "   1");
    S("set W.DTPickerA 31/01/2006\nclick W.cmdCalcola\n"); // draws 14 and 15 are not a cycle of 3
    EXPECT_EQ(Riga("  05").at(4), "-");
}

// The SuperEnalotto printout's "Pag. n" too: at column 128 across a landscape page, inside
// the width of a portrait one.
TEST_F(CicliSuperFinestra, ThePageNumberIsPrintedInsideThePageInEitherOrientation) {
    Apri();
    Periodo();
    for (const cicliprova::CasoPagina& c : cicliprova::CasiPagina) {
        S(std::string("set W.DTPickerA ") + c.Fine + "\nset W.txtEstrazioniPerCiclo " + c.PerCiclo +
          "\nclick W.cmdCalcola\n");
        Esegui("answer printer 1\nclick frmAmbataSortiECicliSuper.cmdStampa\n");
        ASSERT_FALSE(platform.Documents().empty());
        EXPECT_EQ(cicliprova::ErroriNumeriPagina(platform.Documents().back(), c), std::vector<std::string>{}) << c.Fine;
    }
}

} // namespace
