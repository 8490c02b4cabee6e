// The cyclic frequencies window driven as the user drives it: the preset and personal
// formations it offers, a calculation over the last draws in cycles, the refusals, and
// the printout and text report of what it found.
#include "ScenarioAmbetti.h"

#include "PaginaStampabile.h"
#include "archive/RigheStampate.h"
#include "common/FormazioniPersonali.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/figures/StampaFrequenzeCicliche.h"
#include "stats/figures/frmAmbataCicli.h"
#include "support/ColonneLista.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstdio>

using prova::Estrazione;

namespace {

// Forty draws on Bari from 01/03/2021: 2 to 5 always, 1 too but in the thirtieth, which
// has 17 in its place; 17 also in the third.
std::vector<common::RecordEstrazione> QuarantaEstrazioni() {
    std::vector<common::RecordEstrazione> arch;
    for (int d = 1; d <= 40; ++d) {
        char data[11];
        // Days run from 1 to 28 and then the month moves on: draw 28 falls on 28/03, draw 29 on
        // 01/04 and draw 40 on 12/04, the last date the tests expect.
        std::snprintf(data, sizeof data, "%02d/%02d/2021", (d - 1) % 28 + 1, 3 + (d - 1) / 28);
        // The first position holds 17 in draws 3 and 30. The last 36 draws begin at the fifth, so
        // a count over them meets 17 once, in the thirtieth.
        arch.push_back(Estrazione(data, {{d == 3 || d == 30 ? 17 : 1, 2, 3, 4, 5}}));
    }
    return arch;
}

class FrequenzeCicliFinestra : public prova::ScenarioAmbetti {
protected:
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri(QuarantaEstrazioni());
    }
    stats::frmAmbataCicli& f() { return ui::form<stats::frmAmbataCicli>(); }
    // Writes the whole personal formations file, creating its folder first. The window reads the
    // file as it opens, so a test has to call this before opening it.
    void Formazioni(const std::string& record) {
        std::filesystem::create_directories(common::FileFormazioniPersonali().parent_path());
        testsupport::WriteFile(common::FileFormazioniPersonali(), record);
    }
    // Bari alone, the last 36 draws in cycles of 18.
    void CalcolaSuBari() {
        // Clearing box 11 leaves Bari alone, as the wheel text "BA " confirms; the boxes ticked by
        // default would otherwise join the count. The 18 draws a cycle are not set here: they are
        // what the window offers on opening.
        Esegui("open frmAmbataCicli\nset frmAmbataCicli.chkRuota(1) 1\nset frmAmbataCicli.chkRuota(11) 0\n"
               "set frmAmbataCicli.txtNumeroEstrazioni 36\nclick frmAmbataCicli.cmdCalcola\n");
    }
};

TEST_F(FrequenzeCicliFinestra, OffersThePresetTypesAndThePersonalFormations) {
    // Two records share the name Beta and stand on either side of Alfa, so the file is neither
    // grouped nor in alphabetical order.
    Formazioni(prova::RecordFormazione("Beta", "3", {7, 8}) + prova::RecordFormazione("Alfa", "1", {1, 2}) +
               prova::RecordFormazione("Beta", "1", {9}));
    Esegui("open frmAmbataCicli\n");
    // Ten preset types and two personal names: the two Beta records make one entry.
    ASSERT_EQ(f().cboTipoNumeri.ListCount(), 12);
    EXPECT_EQ(f().cboTipoNumeri.List(0), "Tutti i 90 numeri");
    // Names are listed alphabetically whatever their order in the file. They come padded with
    // blanks, hence the Trim.
    EXPECT_EQ(vb::Trim(f().cboTipoNumeri.List(10)), "Alfa");
    EXPECT_EQ(vb::Trim(f().cboTipoNumeri.List(11)), "Beta");
    for (int g = 0; g <= 10; ++g) EXPECT_FALSE(f().lblDescrizioneFormazione[g].Enabled()) << g;

    Esegui("set frmAmbataCicli.cboTipoNumeri Controfigura\n");
    // The group climbs by 11 from 3 to 80, and 11 completes the nine numbers. The caption pads the
    // first number to two places.
    EXPECT_EQ(f().lblDescrizioneFormazione[3].Caption(), " 3.14.25.36.47.58.69.80.11");
    EXPECT_EQ(f().lblDescrizioneFormazione[10].ToolTipText(), "10.21.32.43.54.65.76.87.88");
    Esegui("set frmAmbataCicli.cboTipoNumeri Radicali\n");
    EXPECT_EQ(f().lblDescrizioneFormazione[1].Caption(), " 1.10.11.19");
    // This type has fewer groups than the one picked before it, so label 9 must be switched off
    // and label 10 lose the text of the earlier type.
    EXPECT_FALSE(f().lblDescrizioneFormazione[9].Enabled());
    EXPECT_EQ(f().lblDescrizioneFormazione[10].Caption(), "");
    Esegui("set frmAmbataCicli.cboTipoNumeri Gemelli\n");
    EXPECT_EQ(f().lblDescrizioneFormazione[8].Caption(), "88 ");
    EXPECT_FALSE(f().lblDescrizioneFormazione[0].Enabled());

    // A personal formation leaves the group labels as they were.
    f().cboTipoNumeri.SetListIndex(11);
    EXPECT_EQ(f().lblDescrizioneFormazione[8].Caption(), "88 ");
    ASSERT_EQ(f().ListViewElementi.Count(), 2);
    // Within a name the formations keep the order of the file: the record numbered 3 was written
    // before the one numbered 1 and comes first.
    EXPECT_EQ(testsupport::Cella(f().ListViewElementi, 1, "Componenti"), " 7. 8");
    EXPECT_EQ(testsupport::Cella(f().ListViewElementi, 2, "Componenti"), " 9");

    // The months start all ticked, so the first click on the button clears them and the second
    // ticks them again. Its caption names what the next click will do.
    Esegui("set frmAmbataCicli.optSuddivisione(1) 1\nclick frmAmbataCicli.cmdSelezionaTutti\n");
    EXPECT_EQ(f().cmdSelezionaTutti.Caption(), "seleziona tutti");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(f().chkMese[m].Value(), ui::vbUnchecked) << m;
    Esegui("click frmAmbataCicli.cmdSelezionaTutti\n");
    EXPECT_EQ(f().cmdSelezionaTutti.Caption(), "cancella tutti");
    EXPECT_EQ(f().chkMese[7].Value(), ui::vbChecked);
    // With the division by months the month is the cycle, so a number of draws per cycle has no
    // use.
    EXPECT_FALSE(f().txtEstrazioniPerCiclo.Enabled());
}

TEST_F(FrequenzeCicliFinestra, AMissingFormationsFileIsLeftEmptyAndABrokenOneKeepsTheWindowShut) {
    // Only the folder is made, not the file. Opening the window must then create the file empty
    // and offer the ten preset types.
    std::filesystem::create_directories(common::FileFormazioniPersonali().parent_path());
    Esegui("open frmAmbataCicli\n");
    EXPECT_EQ(f().cboTipoNumeri.ListCount(), 10);
    EXPECT_TRUE(std::filesystem::exists(common::FileFormazioniPersonali()));
    EXPECT_EQ(std::filesystem::file_size(common::FileFormazioniPersonali()), 0u);
    Esegui("close frmAmbataCicli\n");
    // One stray character after a good record is enough for the file to be refused as a whole.
    Formazioni(prova::RecordFormazione("Alfa", "1", {1}) + "x");
    Esegui("open frmAmbataCicli\n");
    EXPECT_EQ(Messaggi().back(), "Archivio Formazioni non valido!");
    // The message alone is not enough: a window that cannot read its formations must not stay
    // loaded either.
    EXPECT_FALSE(ui::app().FindLoaded("frmAmbataCicli"));
}

TEST_F(FrequenzeCicliFinestra, CountsTheLastDrawsCycleByCycle) {
    CalcolaSuBari();
    // The count of draws is padded to three places, hence the two blanks before 36. 36 draws in
    // cycles of 18 make 2 cycles.
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Ultime  36 estrazioni fino al 12/04/2021 in 2 cicli da 18 estrazioni");
    const std::string lista = Esegui("dump frmAmbataCicli.ListView\n");
    EXPECT_EQ(lista.substr(0, lista.find('\n')), "n.\tRitardo att.\tSortite tot.\t1° C\t2° C");
    // The count covers draws 5 to 40: the first cycle is 5 to 22, the second 23 to 40. Number 1
    // misses draw 30 alone, which leaves 18 and 17, 35 in all.
    EXPECT_NE(lista.find("\n   1\t   0\t  35\t  18\t  17\n"), std::string::npos) << lista;
    // 17 came out in draw 30, and the 10 draws from 31 to 40 are its delay. Its other outing, in
    // draw 3, lies before the period.
    EXPECT_NE(lista.find("\n  17\t  10\t   1\t   0\t   1\n"), std::string::npos) << lista;
    const ui::ListBox& info = f().lstInfo;
    // The first line, two theoretical lines, 84 numbers never out, 9 cycles of 18 outings.
    ASSERT_EQ(info.ListCount(), 96);
    EXPECT_EQ(info.List(0), "36 estrazioni - 2 cicli");
    // A number is expected 18 x 5 / 90 = 1 time in a cycle on one wheel, so 2 times in two cycles.
    EXPECT_EQ(info.List(1), "Media teorica per ciclo : 1,0");
    EXPECT_EQ(info.List(2), "Sortite teoriche totali : 2,0");
    EXPECT_EQ(info.List(3), "Assente per    2 cicli consecutivi: n. 90");
    // The 84 absences fill places 3 to 86. Both kinds of line start from the highest number, and
    // the maximum from the latest cycle.
    EXPECT_EQ(info.List(87), "Max  18 presenze: n.  5 nel     2° ciclo");
    EXPECT_EQ(f().TestoRuote, "BA ");

    // With the adjustment 30 draws in cycles of 18 keep one complete cycle.
    Esegui("set frmAmbataCicli.txtNumeroEstrazioni 30\nset frmAmbataCicli.chkAdegua 1\n"
           "click frmAmbataCicli.cmdCalcola\n");
    // 30 draws hold one whole cycle of 18. The 12 left over are dropped, and the box is rewritten
    // with the number really counted.
    EXPECT_EQ(f().txtNumeroEstrazioni.Text(), "18");
    // A count of 1 takes the singular on screen; the text file keeps the description's words.
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Ultime  18 estrazioni fino al 12/04/2021 in 1 ciclo da 18 estrazioni");
    EXPECT_EQ(f().lstInfo.List(0), "18 estrazioni - 1 ciclo");
    const std::string file = (dir / "un_ciclo.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmAmbataCicli.cmdPrintToFile\n");
    EXPECT_NE(testsupport::ReadFile(file).find("Ultime  18 estrazioni fino al 12/04/2021 in 1 cicli da 18 estrazioni"),
              std::string::npos);

    // From a date to a date: the adjustment moves the start picker to the draw kept first.
    Esegui("set frmAmbataCicli.optPeriodo(2) 1\nset frmAmbataCicli.DTPickerDa 02/03/2021\n"
           "click frmAmbataCicli.cmdCalcola\n");
    // From 02/03 to the end there are 39 draws, two cycles of 18 and 3 over. The oldest 3 are
    // dropped, so the period starts at the fifth draw, 05/03.
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "05/03/2021");
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 05/03/2021 al 12/04/2021 in 2 cicli da 18 estrazioni");

    // April alone, the months of all years together.
    Esegui("set frmAmbataCicli.optSuddivisione(1) 1\nclick frmAmbataCicli.cmdSelezionaTutti\n"
           "set frmAmbataCicli.chkMese(4) 1\nclick frmAmbataCicli.cmdCalcola\n");
    // The period is still the one moved by the previous run, because the start picker kept the
    // adjusted date.
    EXPECT_EQ(f().lblDescrizioneJob.Caption(), "Dal 05/03/2021 al 12/04/2021 con suddivisione in mesi ");
    const std::string mesi = Esegui("dump frmAmbataCicli.ListView\n");
    // All twelve months keep a column, even those not ticked, which show 0.
    EXPECT_EQ(mesi.substr(0, mesi.find('\n')),
              "n.\tRitardo att.\tSortite tot.\tGen\tFeb\tMar\tApr\tMag\tGiu\tLug\tAgo\tSet\tOtt\tNov\tDic");
    // Draws 29 to 40 fall in April: 12 in all.
    EXPECT_EQ(f().lstInfo.List(0), "12 estrazioni");
    EXPECT_NE(mesi.find("\n   2\t   0\t  12\t   0\t   0\t   0\t  12\t   0\t"), std::string::npos) << mesi;
}

TEST_F(FrequenzeCicliFinestra, RefusalsSayWhyAndLeaveThePreviousResults) {
    CalcolaSuBari();
    const std::string descrizione = f().lblDescrizioneJob.Caption();
    const std::pair<const char*, const char*> casi[] = {
        {"set frmAmbataCicli.txtNumeroEstrazioni 0\n", "Inserire un numero valido!"},
        {"set frmAmbataCicli.txtNumeroEstrazioni 41\n", "Valore non permesso!"},
        {"set frmAmbataCicli.txtEstrazioniPerCiclo 1\n", "Inserire un numero valido di estrazioni !"},
        {"set frmAmbataCicli.optSuddivisione(1) 1\nclick frmAmbataCicli.cmdSelezionaTutti\n",
         "Selezionare almeno un mese da considerare !"},
        {"set frmAmbataCicli.optPeriodo(2) 1\nset frmAmbataCicli.DTPickerDa 10/04/2021\n"
         "set frmAmbataCicli.DTPickerA 02/04/2021\n",
         "Datafine minore della data inizio!"},
    };
    // Each case starts from a freshly opened window with a good result, so an entry refused in one
    // case cannot cause the message of the next.
    for (const auto& [azione, messaggio] : casi) {
        Esegui("close frmAmbataCicli\n");
        CalcolaSuBari();
        Esegui(std::string(azione) + "click frmAmbataCicli.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), messaggio);
        // A refusal has to come before anything is cleared: the description and the 90 rows must
        // still be those of the last good run.
        EXPECT_EQ(f().lblDescrizioneJob.Caption(), descrizione) << messaggio;
        EXPECT_EQ(f().ListView.Count(), 90) << messaggio;
    }
    // Forty draws back from the last reach the first: accepted.
    Esegui("close frmAmbataCicli\n");
    CalcolaSuBari();
    Esegui("set frmAmbataCicli.txtNumeroEstrazioni 40\nclick frmAmbataCicli.cmdCalcola\n");
    // The archive holds 40 draws, so 40 is the largest count accepted and 41 is refused above.
    // Without the adjustment the 4 draws beyond two whole cycles open a third, which is counted
    // and marked as in progress.
    EXPECT_EQ(f().lstInfo.List(0), "40 estrazioni - 3 cicli  (3° in corso da 4 estrazioni)");
}

TEST_F(FrequenzeCicliFinestra, PersonalFormationsOfDifferentSizesGiveNoTheoreticalLines) {
    // The file is written before the window opens. Beta has formations of two and three numbers;
    // the record with no numbers goes under another name.
    Formazioni(prova::RecordFormazione("Beta", "1", {1, 17}) + prova::RecordFormazione("Beta", "2", {2, 3, 4}) +
               prova::RecordFormazione("Vuota", "1", {}));
    CalcolaSuBari();
    f().cboTipoNumeri.SetListIndex(10);
    Esegui("click frmAmbataCicli.cmdCalcola\n");
    // This message is a warning and not a refusal, since the rows are counted all the same.
    EXPECT_EQ(Messaggi().back(), "Attenzione! Le formazioni selezionate non sono omogenee!");
    // Totals add up the numbers out, not the draws. Each draw holds either 1 or 17, giving 36; it
    // holds 2, 3 and 4 together, giving 3 x 36 = 108.
    EXPECT_EQ(Esegui("dump frmAmbataCicli.ListView\n"), "Beta        \tRitardo att.\tSortite tot.\t1° C\t2° C\n"
                                                        "  1.17\t   0\t  36\t  18\t  18\n"
                                                        "  2. 3. 4\t   0\t 108\t  54\t  54\n");
    // Both formations came out in each cycle, so there are no lines of absence either and the
    // maximum follows the first line at once.
    EXPECT_EQ(f().lstInfo.List(1).substr(0, 11), "Max  54 pre") << "no theoretical lines";
}

// The count takes the groups the window listed, whatever their labels show afterwards.
TEST_F(FrequenzeCicliFinestra, TheCountTakesTheGroupsTheWindowKeptNotTheirLabels) {
    Formazioni(prova::RecordFormazione("Beta", "1", {1, 17}) + prova::RecordFormazione("Beta", "2", {2, 3, 4}));
    CalcolaSuBari();
    Esegui("set frmAmbataCicli.cboTipoNumeri Gemelli\nclick frmAmbataCicli.cmdCalcola\n");
    const std::string gemelli = Esegui("dump frmAmbataCicli.ListView\n");
    // If the count read the labels, group 1 would now be 1, 2 and 3 and group 2 would be missing
    // from the list.
    f().lblDescrizioneFormazione[1].SetToolTipText("1.2.3");
    f().lblDescrizioneFormazione[2].SetEnabled(false);
    Esegui("click frmAmbataCicli.cmdCalcola\n");
    EXPECT_EQ(Esegui("dump frmAmbataCicli.ListView\n"), gemelli);

    // The same holds for personal formations: the list of elements only shows them, and writing 5
    // over the first must not change its row.
    f().cboTipoNumeri.SetListIndex(10);
    f().ListViewElementi.Item(1).SetSubItem(testsupport::Colonna(f().ListViewElementi, "Componenti"), " 5");
    Esegui("click frmAmbataCicli.cmdCalcola\n");
    EXPECT_EQ(Esegui("dump frmAmbataCicli.ListView\n"), "Beta        \tRitardo att.\tSortite tot.\t1° C\t2° C\n"
                                                        "  1.17\t   0\t  36\t  18\t  18\n"
                                                        "  2. 3. 4\t   0\t 108\t  54\t  54\n");
}

TEST_F(FrequenzeCicliFinestra, TheReportAndThePrintoutShowTheLatestPeriods) {
    CalcolaSuBari();
    // The outputs take the calculated rows, headings and description, not what the list
    // and the label show afterwards.
    f().ListView.Item(17).SetSubItem(testsupport::Colonna(f().ListView, "Ritardo att."), "99");
    // The list is spoiled on purpose in a cell, a heading and the description. The report and the
    // printout must show none of it.
    f().ListView.ColumnHeaders()[testsupport::Colonna(f().ListView, "1° C")].Text = "X";
    f().lblDescrizioneJob.SetCaption("");
    const std::string file = (dir / "cicli.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmAmbataCicli.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Quintara Frequenze cicliche su BA ");
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    // Eight lines of heading and 90 rows. The row of number n is at index 8 + n - 1, so 17 is at 8
    // + 16.
    ASSERT_EQ(righe.size(), 98u);
    EXPECT_EQ(righe[1], "Quintara - Frequenze cicliche su BA ");
    EXPECT_EQ(righe[3], "") << "positions not restricted";
    // A line of the report is 150 characters wide with fields at fixed columns. The cycle columns
    // stand 8 apart, and the degree sign of the screen is written as an apostrophe.
    std::string testata(150, ' ');
    testata.replace(2, 2, "n.");
    testata.replace(5, 6, " Rit. ");
    testata.replace(11, 6, " Sort.");
    testata.replace(19, 5, "1' C ");
    testata.replace(27, 5, "2' C ");
    EXPECT_EQ(righe[6], testata);
    std::string diciassette(150, ' ');
    // The pairs give columns counted from 1, while replace counts from 0.
    for (const auto& [colonna, testo] : {std::pair{1, "  17"}, {6, "  10"}, {12, "   1"}, {20, "   0"}, {28, "   1"}})
        diciassette.replace(static_cast<std::size_t>(colonna - 1), 4, testo);
    EXPECT_EQ(righe[8 + 16], diciassette);
    EXPECT_NE(testsupport::ReadFile(file).find("Ultime  36 estrazioni"), std::string::npos);

    platform.AnswerPrinter(1);
    Esegui("click frmAmbataCicli.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const ui::PrintDocument& doc = platform.Documents()[0];
    EXPECT_EQ(doc.Orientation, ui::vbPRORPortrait);
    // 90 rows fill one page of 60 and half of the next.
    ASSERT_EQ(doc.Pages.size(), 2u) << "60 rows a page";
    const auto prima = prova::RigheStampate(doc.Pages[0]);
    EXPECT_EQ(vb::Trim(prima[1]), "Quintara - Frequenze cicliche su BA");
    EXPECT_NE(prima[5].find("Pag. 1"), std::string::npos);
    EXPECT_EQ(vb::RTrim(prima[7]), "  n.  Rit.  Sort.  1' C    2' C");
    // On the page the rows start at index 9, after the headings, so number 17 is at 9 + 16.
    EXPECT_EQ(vb::RTrim(prima[9 + 16]), "  17   10     1       0       1");
    EXPECT_NE(prova::RigheStampate(doc.Pages[1])[5].find("Pag. 2"), std::string::npos);
}

// A type picked, or the positions changed, after the run: the printout and the report head
// the rows shown as the run made them. With ten cycles (13 columns) a page of numbers is
// portrait and one of formations landscape, and the formations' columns stand ten further right.
TEST_F(FrequenzeCicliFinestra, ATypeOrPositionsPickedAfterTheRunLeaveTheOutputsOfTheRunShown) {
    struct Caso {
        const char* contato; // the type of the run
        const char* poi;     // the type picked after it
        int orientamento;
        std::size_t ritardo; // the column of " Rit. "
    };
    // Each case picks after the run the type that the other one counted, so an output that read
    // the box instead of the run would get both the orientation and the columns wrong.
    const Caso casi[] = {{"Tutti i 90 numeri", "Decina Naturale", ui::vbPRORPortrait, 6},
                         {"Decina Naturale", "Tutti i 90 numeri", ui::vbPRORLandscape, 16}};
    const std::string file = (dir / "cicli.txt").string();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.contato);
        // 30 draws in cycles of 3 make 10 cycles, and the three leading columns bring them to 13.
        // The first click on chkPosDet restricts the run to position 1; the second, after the run,
        // lifts the restriction.
        Esegui(std::string("open frmAmbataCicli\nset frmAmbataCicli.chkRuota(1) 1\nset frmAmbataCicli.chkRuota(11) 0\n"
                           "set frmAmbataCicli.txtNumeroEstrazioni 30\nset frmAmbataCicli.txtEstrazioniPerCiclo 3\n"
                           "set frmAmbataCicli.cboTipoNumeri ") +
               c.contato +
               "\nclick frmAmbataCicli.chkPosDet\nset frmAmbataCicli.chkPosizione(1) 1\nset frmAmbataCicli.chkPosizione(2) 0\n"
               "set frmAmbataCicli.chkPosizione(3) 0\nset frmAmbataCicli.chkPosizione(4) 0\n"
               "set frmAmbataCicli.chkPosizione(5) 0\nclick frmAmbataCicli.cmdCalcola\n"
               "set frmAmbataCicli.cboTipoNumeri " +
               c.poi + "\nclick frmAmbataCicli.chkPosDet\n");
        ASSERT_EQ(f().ListView.ColumnHeaders().size(), 13u);
        platform.AnswerSave(file);
        platform.AnswerMsgBox(ui::vbYes);
        Esegui("click frmAmbataCicli.cmdPrintToFile\n");
        const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
        ASSERT_GT(righe.size(), 6u);
        EXPECT_EQ(righe[3], "Posizione determinata  1 ");
        // The columns of the cases count from 1 and substr counts from 0.
        EXPECT_EQ(righe[6].substr(c.ritardo - 1, 6), " Rit. ") << righe[6];

        platform.AnswerPrinter(1);
        Esegui("click frmAmbataCicli.cmdStampa\n");
        ASSERT_FALSE(platform.Documents().empty());
        const ui::PrintDocument& doc = platform.Documents().back();
        EXPECT_EQ(doc.Orientation, c.orientamento);
        const auto stampate = prova::RigheStampate(doc.Pages.at(0));
        EXPECT_TRUE(std::any_of(stampate.begin(), stampate.end(), [](const std::string& r) {
            return vb::Trim(r) == "Posizione determinata  1";
        }));
        // Documents and answers are cleared so that the next case reads its own printout and meets
        // no answer left over.
        platform.ClearDocuments();
        platform.ClearAnswers();
        Esegui("close frmAmbataCicli\n");
    }
}

// The restrictions changed after the run (a day of the week left out, or that taken off): the text file and the
// printout head the rows with the restrictions they were counted under.
TEST_F(FrequenzeCicliFinestra, RestrictionsChangedAfterTheRunLeaveTheOnesItCountedUnder) {
    const std::string nessuna = "Non sono state applicate restrizioni", giorni = "Solo estrazioni avvenute nei giorni";
    struct Caso {
        std::vector<common::clsIni::Valore> corsa, poi; // the restriction keys of the run, and after it
        const char* attesa;
        const char* vietata;
    };
    // The two cases are mirror images: each one runs under the setting that the other changes to,
    // and the sentence expected in one is forbidden in the other. The pointers stay valid because
    // both strings outlive the array.
    const Caso casi[] = {{{{"Giorno", "N"}}, {{"Giorno", "Y"}, {"Giorni", "YYYNYYY"}}, nessuna.c_str(), giorni.c_str()},
                         {{{"Giorno", "Y"}, {"Giorni", "YYYNYYY"}}, {{"Giorno", "N"}}, giorni.c_str(), nessuna.c_str()}};
    const std::string file = (dir / "cicli.txt").string();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.attesa);
        common::ScriviImpostazioni("Restrizioni", c.corsa);
        // Writing the settings does not put them into force; this call does. It must come before
        // the calculation here and after it for the second setting.
        common::SettaRestrizioni();
        CalcolaSuBari();
        // With no rows listed, the outputs would have no run to describe.
        ASSERT_GT(f().ListView.Count(), 0);
        common::ScriviImpostazioni("Restrizioni", c.poi);
        common::SettaRestrizioni();
        platform.AnswerSave(file);
        platform.AnswerMsgBox(ui::vbYes);
        Esegui("click frmAmbataCicli.cmdPrintToFile\n");
        const std::string testo = testsupport::ReadFile(file);
        EXPECT_NE(testo.find(c.attesa), std::string::npos) << testo.substr(0, 600);
        EXPECT_EQ(testo.find(c.vietata), std::string::npos) << testo.substr(0, 600);
        platform.AnswerPrinter(1);
        Esegui("click frmAmbataCicli.cmdStampa\n");
        ASSERT_FALSE(platform.Documents().empty());
        std::string stampato;
        for (const std::string& r : prova::RigheStampate(platform.Documents().back().Pages.at(0))) stampato += r + "\n";
        EXPECT_NE(stampato.find(c.attesa), std::string::npos) << stampato.substr(0, 600);
        EXPECT_EQ(stampato.find(c.vietata), std::string::npos) << stampato.substr(0, 600);
        platform.ClearDocuments();
        platform.ClearAnswers();
        Esegui("close frmAmbataCicli\n");
    }
}

// The page number stands at column 128 where the page is that wide, and ends inside the
// page where it is not: a portrait page holds about 97 columns.
TEST_F(FrequenzeCicliFinestra, ThePageNumberIsPrintedInsideThePageInEitherOrientation) {
    struct Caso {
        const char* perCiclo; // 18: 2 cycles, a portrait page; 3: 12 cycles, a landscape one
        int orientamento;
    };
    // 36 draws in cycles of 3 give 12 cycles and 15 columns, too many for a portrait page; 2
    // cycles give 5 columns, which fit.
    for (const Caso& c : {Caso{"18", ui::vbPRORPortrait}, Caso{"3", ui::vbPRORLandscape}}) {
        Esegui(std::string("open frmAmbataCicli\nset frmAmbataCicli.chkRuota(1) 1\nset frmAmbataCicli.chkRuota(11) 0\n"
                           "set frmAmbataCicli.txtNumeroEstrazioni 36\nset frmAmbataCicli.txtEstrazioniPerCiclo ") +
               c.perCiclo + "\nclick frmAmbataCicli.cmdCalcola\nanswer printer 1\nclick frmAmbataCicli.cmdStampa\n");
        ASSERT_FALSE(platform.Documents().empty());
        const ui::PrintDocument& doc = platform.Documents().back();
        EXPECT_EQ(doc.Orientation, c.orientamento) << c.perCiclo;
        EXPECT_EQ(prova::NumeriPaginaFuoriPosto(doc), std::vector<std::string>{}) << c.perCiclo;
        // The check above also passes when no page number is found, so this one makes sure that
        // there were some to look at.
        EXPECT_GE(prova::NumeriPagina(doc).size(), 2u) << "90 numbers: two pages or more, " << c.perCiclo;
    }
}

TEST_F(FrequenzeCicliFinestra, AWheelNotYetDrawnIsWarnedOfOnceAndTheCountGoesOn) {
    // "Tutte" and Nazionale, as the settings tick them by default; Nazionale never drew here.
    Esegui("open frmAmbataCicli\nset frmAmbataCicli.txtNumeroEstrazioni 36\nclick frmAmbataCicli.cmdCalcola\n");
    const auto messaggi = Messaggi();
    // The warning is counted over all messages, because it could come once for each draw or number
    // and still read correctly.
    EXPECT_EQ(
        std::count_if(messaggi.begin(), messaggi.end(),
                      [](const std::string& m) { return m.find("non ha effettuato estrazioni") != std::string::npos; }),
        1);
    EXPECT_EQ(f().TestoRuote, "BA CA FI GE MI NA PA RO TO VE NZ ");
    EXPECT_EQ(f().ListView.Count(), 90);
    // One expected outing per cycle, times 2 cycles, times 11 wheels makes 22: the wheel without
    // draws still enters the theoretical figure.
    EXPECT_EQ(f().lstInfo.List(2), "Sortite teoriche totali : 22,0") << "36 / 18 on 11 wheels";
}

TEST(FrequenzeCicliStampa, TheLatestPeriodsThatFitTheLine) {
    struct Caso {
        bool formazioni;
        std::size_t colonne;
        bool orizzontale;
        std::size_t primaStampa, primaRapporto;
    };
    // Columns count from 1 and the first three lead the row, so 4 means that all cycles fit.
    // Numbers alone turn the page at 14 columns, formations at 13.
    const Caso casi[] = {
        {false, 13, false, 4, 4}, {false, 14, true, 4, 4},   {true, 12, false, 5, 4},
        {true, 13, true, 4, 4},   {false, 43, true, 29, 28},
    };
    for (const Caso& c : casi) {
        stats::DatiStampaCicli d;
        d.Formazioni = c.formazioni;
        d.Intestazioni.resize(c.colonne);
        EXPECT_EQ(stats::OrizzontaleCicli(d), c.orizzontale) << c.colonne;
        // Landscape holds 140 characters and portrait 100; the cycles begin after 20, or after 30
        // with formations, and take 8 each. With 12 columns of formations, (100 - 30) / 8 gives 8
        // places for 9 cycles, so printing starts at column 12 - 8 + 1 = 5.
        const std::size_t larghezza = c.orizzontale ? 140 : 100, p4 = c.formazioni ? 30 : 20;
        EXPECT_EQ(stats::PrimaColonnaCicli(c.colonne, (larghezza - p4) / 8), c.primaStampa) << c.colonne;
        // The report has room for 16 cycles whatever the page: of 43 columns it keeps those from
        // 43 - 16 + 1 = 28.
        EXPECT_EQ(stats::PrimaColonnaCicli(c.colonne, 16), c.primaRapporto) << c.colonne;
    }
    // Pages of one copy: a full last page is followed by one that holds only the heading.
    const std::pair<std::size_t, std::size_t> pagine[] = {{0, 1}, {59, 1}, {60, 2}, {90, 2}, {41940, 700}, {41999, 700}, {42000, 701}};
    for (const auto& [righe, attese] : pagine) {
        stats::DatiStampaCicli d;
        d.Intestazioni.resize(5);
        d.Righe.resize(righe);
        EXPECT_EQ(stats::PagineCicli(d), attese) << righe;
    }
}

// Columns are characters: a description holding "giovedì" is centred as an ASCII one of as
// many characters, and a report line holding a "°" is still 150 characters long, its
// fields at their columns.
TEST_F(FrequenzeCicliFinestra, ColumnsCountCharactersNotBytes) {
    stats::DatiStampaCicli d;
    d.TestoRuote = "BA ";
    // The accented letter takes two bytes in UTF-8. Centred on 100 columns by characters, the text
    // starts at (100 - 46) / 2 = 27; a count of bytes would take it as 47 long.
    d.Descrizione = "Ultime 36 estrazioni fino a gioved\xC3\xAC 11/03/2021"; // 46 characters: column 27
    d.Intestazioni = {"n.", "Ritardo att.", "Sortite", "1' C", "2' C"};
    d.Righe = {{"  17\xC2\xB0", "  10", "   1", "   0", "   1"}};
    ASSERT_TRUE(
        common::StampaConDialogo([&](ui::Printer& p, int copie) { stats::StampaFrequenzeCicliche(p, d, copie); }));
    const auto stampate = prova::RigheStampate(platform.Documents().back().Pages.at(0));
    const auto descrizione = std::find_if(stampate.begin(), stampate.end(), [&](const std::string& r) {
        return r.find(d.Descrizione) != std::string::npos;
    });
    // The iterator is dereferenced below, so a description that was not printed must stop the test
    // here.
    ASSERT_NE(descrizione, stampate.end());
    // There is one row of data, so the last line of the report is that row.
    const std::string riga = stats::RapportoFrequenzeCicliche(d).back();
    // The helper returns the texts that are not at their column, so an empty list means that both
    // are in place and a failure names the one that moved.
    EXPECT_EQ(prova::TestiFuoriColonna({
                  {"printed description", *descrizione, d.Descrizione, 27},
                  {"report row's delay", riga, "  10", 6},
              }),
              std::vector<std::string>{});
    // vb::Len counts characters. The degree sign is one character in two bytes, so the size of the
    // string in bytes would be larger than 150.
    EXPECT_EQ(vb::Len(riga), 150u) << riga;
}

} // namespace
