// The cyclic frequency window driven as the user drives it, on fifteen draws of Bari: 70 to
// 73 in every draw, 5 in draws 1, 5, 9 and 13, 7 in draws 2 and 3, 60 in the others;
// cycles of 3 draws over the first twelve, so draws 13 to 15 are the next cycle.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "PagineCicliProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"
#include "bets/wagers/frmGiocate.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "forecast/cyclic/StampaFrequenzeCicliche.h"
#include "forecast/cyclic/frmAmbataSortiECicli.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

#include <algorithm>

namespace {

std::vector<common::RecordEstrazione> Quindici() {
    const char* date[] = {"03/01/2006", "05/01/2006", "07/01/2006", "10/01/2006", "12/01/2006",
                          "14/01/2006", "17/01/2006", "19/01/2006", "21/01/2006", "24/01/2006",
                          "26/01/2006", "28/01/2006", "31/01/2006", "02/02/2006", "04/02/2006"};
    std::vector<common::RecordEstrazione> a;
    for (int k = 1; k <= 15; ++k) {
        const int x = k % 4 == 1 ? 5 : (k == 2 || k == 3) ? 7 : 60;
        a.push_back(prova::Estrazione(date[k - 1], {{x, 70, 71, 72, 73}}));
    }
    return a;
}

class CicliFinestra : public prova::Cartella {
protected:
    void Apri(const std::string& formazioni = {}) {
        Lotto(Quindici());
        if (!formazioni.empty()) {
            std::filesystem::create_directories(dir / "Datiutente");
            testsupport::WriteFile(dir / "Datiutente/FormazioniPersonali.ind", formazioni);
        }
        finestreprova::RegistraFinestre();
        Esegui("open frmAmbataSortiECicli\n");
    }
    void Periodo() {
        Esegui("set frmAmbataSortiECicli.chkRuota(0) 0\n"
               "set frmAmbataSortiECicli.chkRuota(1) 1\n"
               "set frmAmbataSortiECicli.chkRuota(11) 0\n"
               "set frmAmbataSortiECicli.optPeriodo(2) 1\n"
               "set frmAmbataSortiECicli.DTPickerDa 03/01/2006\n"
               "set frmAmbataSortiECicli.DTPickerA 28/01/2006\n"
               "set frmAmbataSortiECicli.txtEstrazioniPerCiclo 3\n"
               "set frmAmbataSortiECicli.cboQuantiRisultati 10\n");
    }
    forecast::frmAmbataSortiECicli& f() { return ui::form<forecast::frmAmbataSortiECicli>(); }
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
};

TEST_F(CicliFinestra, NumbersInCyclesOfThreeDraws) {
    Apri();
    EXPECT_EQ(f().cboSorteRicerca.ListIndex(), 0);
    EXPECT_EQ(f().cboQuantiRisultati.Text(), "100");
    Periodo();
    Esegui("click frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 03/01/2006 al 28/01/2006 in 4 cicli da 3 estrazioni");
    const auto info = Info();
    ASSERT_GE(info.size(), 5u);
    EXPECT_EQ(info[0], "12 estrazioni - 4 cicli");
    EXPECT_EQ(info[1], "Media teorica per ciclo : 0,2");
    EXPECT_EQ(info[2], "Sortite teoriche totali : 0,7");
    // Every number never drawn is absent for the four cycles; 70 to 73 and 60 came out three
    // times in one cycle.
    EXPECT_EQ(info[3], "Assente per    4 cicli consecutivi: n. 90");
    EXPECT_EQ(info.back(), "Max   3 presenze: n. 60 nel     4° ciclo");
    ASSERT_EQ(f().ListView.ColumnHeaders().size(), 10u);
    EXPECT_EQ(f().ListView.ColumnHeaders()[6].Text, "1° C");
    EXPECT_EQ(f().ListView.Count(), 10);
    EXPECT_EQ(f().ListView.CellText(5, 0), "  60");
    EXPECT_EQ(Riga("  60"), (std::vector<std::string>{"   0", "   7", "1,75", "   3", "   2", "   0", "   2", "   2", "   3"}));
    EXPECT_EQ(Riga("  05"), (std::vector<std::string>{"   3", "   3", "0,75", "   3", "   1", "   1", "   1", "   1", "   0"}));
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max());

    // Ordered by delay: the never drawn numbers first, 12 draws each.
    Esegui("set frmAmbataSortiECicli.optOrdinamento(0) 1\nclick frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_EQ(testsupport::Cella(f().ListView, 1, "Ritardo att."), "  12");
    EXPECT_EQ(f().ListView.SortKey(), 1);
}

// One cycle of twelve draws: 70 to 73 average 12 outings a cycle, 60 seven and 5 three, so
// the means of one and two figures meet in one column.
TEST_F(CicliFinestra, MeansPastNineSortByTheirValue) {
    Apri();
    Periodo();
    Esegui("set frmAmbataSortiECicli.txtEstrazioniPerCiclo 12\n"
           "click frmAmbataSortiECicli.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 10);
    const int colonna = testsupport::Colonna(f().ListView, "Media ciclo");
    ASSERT_GT(colonna, 0);
    const auto medie = [&] {
        std::vector<double> v;
        for (int r = 1; r <= f().ListView.Count(); ++r) {
            std::string t = f().ListView.CellText(r, colonna);
            std::replace(t.begin(), t.end(), ',', '.');
            v.push_back(vb::Val(t));
        }
        return v;
    };
    for (const char* verso : {"ascending", "descending"}) {
        Esegui("column frmAmbataSortiECicli.ListView " + std::to_string(colonna + 1) + "\n");
        const auto v = medie();
        SCOPED_TRACE(verso);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()) || std::is_sorted(v.rbegin(), v.rend()));
        EXPECT_NE(v.front(), v.back());
    }
}

TEST_F(CicliFinestra, QuartinePerAmboWithTheAllCyclesFilterAndEsc) {
    Apri();
    Periodo();
    Esegui("set frmAmbataSortiECicli.cboSorteRicerca #6\n"
           "set frmAmbataSortiECicli.optOrdinamento(3) 1\n"
           "click frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_FALSE(f().chkPosDet.Enabled());
    ASSERT_EQ(f().ListView.Count(), 10);
    EXPECT_EQ(f().ListView.CellText(1, 0), "01-02-03-04");
    EXPECT_EQ(f().ListView.ColumnHeaders()[0].Text, "Quartina");
    // Only quartine with an ambo in every cycle: two of 70 to 73.
    Esegui("set frmAmbataSortiECicli.chkOnniPresenti 1\nclick frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_EQ(f().ListView.CellText(1, 0), "01-02-70-71");
    EXPECT_EQ(testsupport::Cella(f().ListView, 1, "Sortite tot."), "  12");

    // Esc cuts the run short, and the window says the list is incomplete.
    Esegui("during-yield esc\nclick frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_EQ(Info().back(), "Elaborazione interrotta: elenco incompleto");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
}

std::string NessunMese() {
    std::string s = "set frmAmbataSortiECicli.optSuddivisione(1) 1\n";
    for (int m = 1; m <= 12; ++m) s += "set frmAmbataSortiECicli.chkMese(" + std::to_string(m) + ") 0\n";
    return s;
}

TEST_F(CicliFinestra, RefusalsLeaveTheLastList) {
    Apri();
    Periodo();
    Esegui("click frmAmbataSortiECicli.cmdCalcola\n");
    const int righe = f().ListView.Count();
    struct Caso {
        std::string righe, messaggio;
    };
    const Caso casi[] = {
        {"set frmAmbataSortiECicli.DTPickerDa 28/01/2006\nset frmAmbataSortiECicli.DTPickerA 10/01/2006\n",
         "Datafine minore della data inizio!"},
        {"set frmAmbataSortiECicli.DTPickerDa 28/01/2006\nset frmAmbataSortiECicli.cboSorteRicerca #4\n",
         "La data fine ricerca non può essere inferiore alla data inizio "},
        {"set frmAmbataSortiECicli.chkPilota 1\nset frmAmbataSortiECicli.txtPilota 95\n", "Inserire correttamente la spia pilota!"},
        {"set frmAmbataSortiECicli.txtEstrazioniPerCiclo 1\n", "Inserire un numero valido di estrazioni !"},
        {NessunMese(), "Selezionare almeno un mese da considerare !"},
    };
    for (const auto& c : casi) {
        Esegui("close frmAmbataSortiECicli\nopen frmAmbataSortiECicli\n");
        Periodo();
        Esegui("click frmAmbataSortiECicli.cmdCalcola\n");
        const auto prima = Messaggi().size();
        Esegui(c.righe + "click frmAmbataSortiECicli.cmdCalcola\n");
        ASSERT_EQ(Messaggi().size(), prima + 1) << c.messaggio;
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_EQ(f().ListView.Count(), righe) << c.messaggio;
    }
}

// What the rows are counted on, and how, changed after a run keeps the rows: the printout and
// the text file give them under the heading and in the columns of their run (its wheels, its
// positions, its kind), whatever was chosen since, a run refused by the pilot spy included.
TEST_F(CicliFinestra, APrintoutHeadsItsRowsWithTheInputsOfTheirRun) {
    Apri();
    Periodo();
    Esegui("set frmAmbataSortiECicli.chkPosDet 1\nset frmAmbataSortiECicli.chkPosizione(1) 1\n"
           "set frmAmbataSortiECicli.chkPosizione(2) 1\nclick frmAmbataSortiECicli.cmdCalcola\n");
    const int righe = f().ListView.Count();
    ASSERT_GT(righe, 0);
    const auto file = dir / "cicli.txt";
    const auto uscite = [&] {
        std::filesystem::remove(file);
        platform.AnswerPrinter(1);
        Esegui("click frmAmbataSortiECicli.cmdStampa\nanswer save " + file.string() +
               "\nclick frmAmbataSortiECicli.cmdPrintToFile\n");
        std::vector<std::string> v;
        for (const auto& pagina : platform.Documents().back().Pages)
            for (auto& r : prova::RigheStampate(pagina)) v.push_back(vb::RTrim(r));
        v.push_back(testsupport::ReadFile(file));
        return v;
    };
    const auto attese = uscite();
    ASSERT_GE(attese.size(), 4u);
    EXPECT_EQ(vb::Trim(attese[1]), "Quintara - Frequenze cicliche su Bari");
    EXPECT_EQ(vb::Trim(attese[3]), vb::Trim(common::ctx().TestoPosizioniDeterminate));
    const char* cambi[] = {
        "set frmAmbataSortiECicli.cboTipoNumeri #1\n",
        "set frmAmbataSortiECicli.cboSorteRicerca #6\n",
        "set frmAmbataSortiECicli.cboSorteRicerca #0\nset frmAmbataSortiECicli.chkRuota(2) 1\n",
        ("set frmAmbataSortiECicli.chkPosDet 1\nset frmAmbataSortiECicli.chkPosizione(2) 0\n"
         "set frmAmbataSortiECicli.chkPilota 1\nclick frmAmbataSortiECicli.cmdCalcola\n"),
    };
    for (const char* cambio : cambi) {
        SCOPED_TRACE(cambio);
        Esegui(cambio);
        ASSERT_EQ(f().ListView.Count(), righe);
        EXPECT_EQ(uscite(), attese);
    }
    EXPECT_EQ(Messaggi().back(), "Inserire correttamente la spia pilota!");
}

TEST_F(CicliFinestra, ChoicesAreKeptUnderOptions) {
    Apri();
    Esegui("set frmAmbataSortiECicli.cboSorteRicerca #2\n"
           "set frmAmbataSortiECicli.optSuddivisione(1) 1\n"
           "set frmAmbataSortiECicli.chkMese(1) 1\n"
           "set frmAmbataSortiECicli.chkMese(3) 1\n"
           "set frmAmbataSortiECicli.optOrdinamento(2) 1\n"
           "set frmAmbataSortiECicli.cboMese #2\n"
           "set frmAmbataSortiECicli.optPeriodo(0) 1\n"
           "set frmAmbataSortiECicli.txtNumeroEstrazioni 0\n"
           "close frmAmbataSortiECicli\n");
    EXPECT_EQ(common::LeggiIni("", "Options", "CicliSorteRicerca", ""), "2");
    EXPECT_EQ(common::LeggiIni("", "Options", "CicliOptSuddivisioneMesi", ""), "101000000000");
    EXPECT_EQ(common::LeggiIni("", "Options", "CicliNEstrazioni", ""), "180");
    EXPECT_EQ(common::LeggiIni("", "Options", "CicliOptSuddivisioneRaggrupopamento", ""), "1");
    Esegui("open frmAmbataSortiECicli\n");
    EXPECT_EQ(f().cboSorteRicerca.ListIndex(), 2);
    EXPECT_TRUE(f().optSuddivisione[1].Value());
    EXPECT_TRUE(f().optOrdinamento[2].Value());
    EXPECT_EQ(f().cboMese.ListIndex(), 2);
    EXPECT_EQ(f().chkMese[2].Value(), 0);
    EXPECT_FALSE(f().cboTipoNumeri.Enabled());
}

TEST_F(CicliFinestra, PresetGroupsAndPersonalFormations) {
    Apri(prova::RecordFormazione("Mia", "1", {5, 7}) + prova::RecordFormazione("Mia", "2", {60, 70, 71}));
    ASSERT_EQ(f().cboTipoNumeri.ListCount(), 11);
    Periodo();
    Esegui("set frmAmbataSortiECicli.cboTipoNumeri #1\nclick frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 9);
    EXPECT_EQ(f().ListView.ColumnHeaders()[0].Text, "Decina Natur");
    // 71 to 73 make the group of label 7 (71-80) the most frequent.
    EXPECT_EQ(f().ListView.CellText(1, 0), "   7");
    // The twins: eight labels of one number each, "11 " to "88 ".
    Esegui("set frmAmbataSortiECicli.cboTipoNumeri #9\nset frmAmbataSortiECicli.optOrdinamento(3) 1\n"
           "click frmAmbataSortiECicli.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 8);
    EXPECT_EQ(f().ListView.CellText(1, 0), " 11 ");
    EXPECT_EQ(f().ListView.CellText(8, 0), " 88 ");
    EXPECT_EQ(Info().at(1), "Media teorica per ciclo : 0,2");
    Esegui("set frmAmbataSortiECicli.optOrdinamento(1) 1\n");
    Esegui("set frmAmbataSortiECicli.cboTipoNumeri Mia\nclick frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Attenzione! Le formazioni selezionate non sono omogenee!"}));
    ASSERT_EQ(f().ListView.Count(), 2);
    EXPECT_EQ(Riga(" 60.70.71"), (std::vector<std::string>{"   0", "  31", "7,75", "   4", "-", "   6", "   8", "   8", "   9"}));
    EXPECT_EQ(Info().size(), 1u); // no theoretical lines for elements of different sizes
}

TEST_F(CicliFinestra, TheoreticalLinesRoundTheExactQuotient) {
    Apri();
    Periodo();
    // One wheel, ambi in cycles of 140 draws: 140 / 400 = 0.35 is expected per cycle and
    // shows as 0,4. Divided in single precision it fell just under and showed 0,3.
    Esegui("set frmAmbataSortiECicli.cboSorteRicerca #4\n"
           "set frmAmbataSortiECicli.txtEstrazioniPerCiclo 140\n"
           "click frmAmbataSortiECicli.cmdCalcola\n");
    const auto info = Info();
    ASSERT_GE(info.size(), 3u);
    EXPECT_EQ(info[0], "12 estrazioni - 1 ciclo  (1° in corso da 12 estrazioni)");
    EXPECT_EQ(info[1], "Media teorica per ciclo : 0,4");
    EXPECT_EQ(info[2], "Sortite teoriche totali : 0,0");
}

TEST_F(CicliFinestra, AnElementTooLongToShowIsListedByItsPlaceInTheFormation) {
    Apri(prova::RecordFormazione("Mia", "1", {5, 7}) + prova::RecordFormazione("Mia", "2", {5, 7, 60, 70, 71, 72}));
    Periodo();
    Esegui("set frmAmbataSortiECicli.cboTipoNumeri Mia\nset frmAmbataSortiECicli.optOrdinamento(3) 1\n"
           "click frmAmbataSortiECicli.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 2);
    EXPECT_EQ(f().ListView.CellText(1, 0), "   2");
    EXPECT_EQ(f().ListView.CellText(2, 0), "  5. 7");
}

TEST_F(CicliFinestra, AnInvalidFormationsFileKeepsTheWindowClosed) {
    Apri(std::string(34, 'x'));
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Archivio Formazioni non valido!"}));
    EXPECT_FALSE(ui::isLoaded<forecast::frmAmbataSortiECicli>());
}

TEST_F(CicliFinestra, TheRunTheFiltersAndTheReportTakeWhatTheWindowWroteNotTheScreen) {
    Apri(prova::RecordFormazione("Mia", "1", {5, 7}) + prova::RecordFormazione("Mia", "2", {60, 70, 71}));
    Periodo();
    // The hidden holders of the groups and of the formation's elements written over: the runs
    // read the groups and elements the window chose.
    Esegui("set frmAmbataSortiECicli.cboTipoNumeri #1\n");
    for (int g = 0; g <= 10; ++g) {
        f().lblDescrizioneFormazione[g].SetCaption("77");
        f().lblDescrizioneFormazione[g].SetToolTipText("77");
        f().lblDescrizioneFormazione[g].SetEnabled(true);
    }
    Esegui("click frmAmbataSortiECicli.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 9);
    EXPECT_EQ(f().ListView.CellText(1, 0), "   7");
    Esegui("set frmAmbataSortiECicli.cboTipoNumeri Mia\n");
    for (int r = 1; r <= f().ListViewElementi.Count(); ++r)
        for (auto& cella : f().ListViewElementi.Item(r).cells) cella.Text = "77";
    Esegui("click frmAmbataSortiECicli.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 2);
    EXPECT_EQ(Riga(" 60.70.71"),
              (std::vector<std::string>{"   0", "  31", "7,75", "   4", "-", "   6", "   8", "   8", "   9"}));

    // The headings, the description and the coverage caption written over: the report keeps
    // what the run wrote, and the coverage button still filters first.
    const auto rapporto = [&](const std::string& nome) {
        const auto file = dir / nome;
        Esegui("answer save " + file.string() + "\nclick frmAmbataSortiECicli.cmdPrintToFile\n");
        return testsupport::ReadFile(file);
    };
    const auto prima = rapporto("prima.txt");
    for (auto& h : f().ListView.ColumnHeaders()) h.Text = "77";
    f().lblDescrizioneJob.SetCaption("77");
    f().lblCopertura.SetCaption("Mostra tutti gli elementi");
    EXPECT_EQ(rapporto("dopo.txt"), prima);
    Esegui("click frmAmbataSortiECicli.cmdCoperturaTotale\n");
    EXPECT_EQ(f().lblCopertura.Caption(), "Mostra tutti gli elementi");
}

} // namespace

namespace {

TEST_F(CicliFinestra, FiltersCoverageReportAndPlay) {
    Apri();
    Periodo();
    Esegui("set frmAmbataSortiECicli.cboSorteRicerca #1\nclick frmAmbataSortiECicli.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 10);
    // Pairs holding 70: the others go, and the message counts them.
    Esegui("set frmAmbataSortiECicli.txtCapo 70\nclick frmAmbataSortiECicli.cmdCapo\n");
    EXPECT_EQ(Messaggi().back(), "Sono state eliminate 6 formazioni");
    ASSERT_EQ(f().ListView.Count(), 4);
    for (int r = 1; r <= 4; ++r) EXPECT_NE(f().ListView.CellText(r, 0).find("70"), std::string::npos);
    Esegui("set frmAmbataSortiECicli.txtCapo 91\nclick frmAmbataSortiECicli.cmdCapo\n");
    EXPECT_EQ(Messaggi().back(), "Inserire correttamente il numero!");

    // Every pair left comes out in every cycle: the first one covers them all; then back.
    Esegui("click frmAmbataSortiECicli.cmdCoperturaTotale\n");
    EXPECT_EQ(f().ListView.Count(), 1);
    EXPECT_EQ(f().lblCopertura.Caption(), "Mostra tutti gli elementi");
    Esegui("click frmAmbataSortiECicli.cmdCoperturaTotale\n");
    EXPECT_EQ(f().ListView.Count(), 4);
    EXPECT_EQ(f().lblCopertura.Caption(), "Mostra solo copertura totale dei cicli");

    const auto file = dir / "cicli.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataSortiECicli.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_GE(testo.size(), 9u);
    EXPECT_EQ(testo[1], "Quintara - Frequenze cicliche su " + f().ElencoRuote);
    EXPECT_EQ(testo[2], "Dal 03/01/2006 al 28/01/2006 in 4 cicli da 3 estrazioni");
    EXPECT_EQ(testo.back().size(), 150u);
    EXPECT_EQ(testo.back().substr(0, 7), f().ListView.CellText(4, 0));

    Esegui("click frmAmbataSortiECicli.cmdGioca\nclick frmAmbataSortiECicli.cmdHelp\n");
    EXPECT_TRUE(ui::isLoaded<bets::frmGiocate>());
    EXPECT_EQ(platform.EventsOf("Help").back().args.at(1), "2085");
}

TEST_F(CicliFinestra, PrintoutCopiesStartTheirOwnSheetsAndLongTextsPushTheirFields) {
    Apri();
    Periodo();
    Esegui("set frmAmbataSortiECicli.cboQuantiRisultati 100\nclick frmAmbataSortiECicli.cmdCalcola\n");
    ASSERT_EQ(f().ListView.Count(), 90);
    // Two copies of 90 rows at 60 a page at most. A page of Courier New 10 is full under its
    // heading before the 60th row: the next page opens with the heading and counts again. Each
    // copy starts a sheet of its own, numbered from 1, so no sheet holds the end of one copy and
    // the start of the next under two numbers.
    platform.AnswerPrinter(2);
    Esegui("click frmAmbataSortiECicli.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& doc = platform.Documents()[0];
    EXPECT_EQ(doc.Orientation, ui::vbPRORPortrait);
    ASSERT_EQ(doc.Pages.size(), 4u);
    auto righe = [&](int pagina) {
        std::vector<std::string> v;
        for (auto& r : prova::RigheStampate(doc.Pages[static_cast<std::size_t>(pagina)]))
            if (!vb::Trim(r).empty()) v.push_back(vb::RTrim(r));
        return v;
    };
    for (int pagina = 0; pagina < 4; ++pagina) {
        const auto testo = righe(pagina);
        ASSERT_GE(testo.size(), 5u);
        EXPECT_NE(testo[0].find("Frequenze cicliche su"), std::string::npos) << "sheet " << pagina + 1;
        EXPECT_NE(testo[3].find("Pag. " + std::to_string(pagina % 2 + 1)), std::string::npos) << "sheet " << pagina + 1;
        if (pagina % 2) EXPECT_EQ(testo.back().substr(0, 4), "  90") << "each copy ends with the list's last row";
    }
    EXPECT_EQ(prova::TestiFuoriPagina(doc), std::vector<std::string>{});
    // The header line places the item's header at 3 and the delay and total at 6 and 12;
    // "Media ciclo" runs past the next header's column, which goes on the next line.
    const auto pagina1 = righe(0);
    ASSERT_GE(pagina1.size(), 8u);
    EXPECT_EQ(pagina1[4], "  n.  Rit.  Sort.  Media ciclo");
    EXPECT_EQ(pagina1[5], std::string(27, ' ') + "Cicli pres.");

    // A row text running past the delay's column pushes the delay and what follows onto
    // the next line instead of printing over it.
    f().Mostra({{"  01-02-03-04-05", "  12", "   7", "1,75", "   3", "   2", "   0", "   2", "   2", "   3"}});
    platform.AnswerPrinter(1);
    Esegui("click frmAmbataSortiECicli.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto stampate = prova::RigheStampate(platform.Documents()[1].Pages[0]);
    const auto riga = std::find_if(stampate.begin(), stampate.end(), [](const std::string& r) { return r.rfind("  01-02", 0) == 0; });
    ASSERT_NE(riga, stampate.end());
    EXPECT_EQ(vb::RTrim(*riga), "  01-02-03-04-05");
    ASSERT_NE(riga + 1, stampate.end());
    EXPECT_EQ((riga + 1)->substr(0, 15), std::string(5, ' ') + "  12  " + "   7");
}

TEST(CicliStampa, ARowTakesALineMoreForEachFieldItPushesOn) {
    // The row's lines, kept together on a sheet: a row text running past the delay's column
    // pushes the delay, and what follows, onto a second line.
    EXPECT_EQ(LineeCampi(CampiACColonna({"  01", "  12", "   7", "   3"}, 6, 4)), 1);
    EXPECT_EQ(LineeCampi(CampiACColonna({"  01-02-03-04-05", "  12", "   7", "   3"}, 6, 4)), 2);
    EXPECT_EQ(LineeCampi({}), 1);
}

TEST_F(CicliFinestra, MonthButtonClearsThenTicksEveryMonth) {
    Apri();
    Esegui("set frmAmbataSortiECicli.optSuddivisione(1) 1\nclick frmAmbataSortiECicli.cmdSelezionaTutti\n");
    EXPECT_EQ(f().cmdSelezionaTutti.Caption(), "seleziona tutti");
    EXPECT_EQ(f().chkMese[5].Value(), 0);
    Esegui("click frmAmbataSortiECicli.cmdSelezionaTutti\n");
    EXPECT_EQ(f().cmdSelezionaTutti.Caption(), "cancella tutti");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(f().chkMese[m].Value(), 1);
}

} // namespace

namespace {

TEST_F(CicliFinestra, PilotCyclesAndMonths) {
    Apri();
    Periodo();
    // 5 comes out in draws 1, 5 and 9: three cycles of the three draws after each.
    Esegui("set frmAmbataSortiECicli.chkPilota 1\nset frmAmbataSortiECicli.txtPilota 5\n"
           "click frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_FALSE(f().optSuddivisione[1].Enabled());
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 03/01/2006 al 28/01/2006");
    ASSERT_GE(f().lstInfo.ListCount(), 2);
    EXPECT_EQ(f().lstInfo.List(0), "12 estrazioni - 3 cicli dopo la sortita della spia pilota");
    EXPECT_EQ(f().lstInfo.List(1).rfind("Assente", 0), 0u); // no theoretical lines with a pilot
    EXPECT_EQ(Riga("  60")[4], "-");                         // no next cycle after pilot cycles

    // Months: every draw of the period falls in January 2006.
    Esegui("set frmAmbataSortiECicli.chkPilota 0\nset frmAmbataSortiECicli.optSuddivisione(1) 1\n"
           "click frmAmbataSortiECicli.cmdSelezionaTutti\nclick frmAmbataSortiECicli.cmdSelezionaTutti\n"
           "click frmAmbataSortiECicli.cmdCalcola\n");
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 03/01/2006 al 28/01/2006 con suddivisione in mesi ");
    EXPECT_EQ(f().lstInfo.List(0), "12 estrazioni");
    ASSERT_EQ(f().ListView.ColumnHeaders().size(), 7u);
    EXPECT_EQ(f().ListView.ColumnHeaders()[6].Text, "gen 06");

    // Grouped months: twelve columns named January to December, whatever months hold draws.
    Esegui("set frmAmbataSortiECicli.chkRaggruppa 1\nclick frmAmbataSortiECicli.cmdCalcola\n");
    const auto& intestazioni = f().ListView.ColumnHeaders();
    ASSERT_EQ(intestazioni.size(), 18u);
    const char* mesi[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    for (std::size_t m = 0; m < 12; ++m) EXPECT_EQ(intestazioni[6 + m].Text, mesi[m]) << "month " << m + 1;
}

// "Pag. n" reaches the paper in either orientation: at column 128 across a landscape page,
// inside the width of a portrait one, which has no column 128.
TEST_F(CicliFinestra, ThePageNumberIsPrintedInsideThePageInEitherOrientation) {
    Apri();
    Periodo();
    for (const cicliprova::CasoPagina& c : cicliprova::CasiPagina) {
        Esegui(std::string("set frmAmbataSortiECicli.DTPickerA ") + c.Fine +
               "\nset frmAmbataSortiECicli.txtEstrazioniPerCiclo " + c.PerCiclo +
               "\nclick frmAmbataSortiECicli.cmdCalcola\nanswer printer 1\nclick frmAmbataSortiECicli.cmdStampa\n");
        ASSERT_FALSE(platform.Documents().empty());
        EXPECT_EQ(cicliprova::ErroriNumeriPagina(platform.Documents().back(), c), std::vector<std::string>{}) << c.Fine;
    }
}

// Report columns are characters: after a row text holding "à" the delay and the periods stand
// at their columns and the line is 150 characters long.
TEST(CicliStampa, ReportColumnsCountCharactersNotBytes) {
    forecast::cicliche::ElencoStampaCicli e;
    e.Formazioni = true; // the delay at 16, the total at 22, the periods from 30
    e.Intestazioni = {"Formazione", "Rit.", "Sort.", "1' C", "2' C"};
    e.Righe = {{"  Citt\xC3\xA0", "  10", "   7", "   0", "   3"}};
    const std::string riga = forecast::cicliche::RigheRapportoCicli(e).back();
    EXPECT_EQ(prova::TestiFuoriColonna({
                  {"delay", riga, "  10", 16},
                  {"total", riga, "   7", 22},
                  {"last period", riga, "   3", 38},
              }),
              std::vector<std::string>{});
    EXPECT_EQ(vb::Len(riga), 150u) << riga;
}

} // namespace
