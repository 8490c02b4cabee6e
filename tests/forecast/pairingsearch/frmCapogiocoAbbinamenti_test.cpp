// "Ricerca Capogioco e accoppiamenti a ruota" driven as the user drives it: the search by a
// typed number and by the reference draw, the refusals, the stepping, the report and print.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/clsIni.h"
#include "forecast/pairingsearch/frmCapogiocoAbbinamenti.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

using testsupport::ReadFile;
namespace fp = forecast::pairingsearch;

namespace {

class CapogiocoAbbinamentiFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        // Bari: the 7 at position 1 in draws 2 and 5.
        Lotto({prova::Estrazione("02/01/2020", {{1, 2, 3, 4, 5}}), prova::Estrazione("04/01/2020", {{7, 11, 12, 13, 14}}),
               prova::Estrazione("07/01/2020", {{11, 7, 21, 22, 23}}), prova::Estrazione("09/01/2020", {{31, 32, 33, 34, 35}}),
               prova::Estrazione("11/01/2020", {{7, 81, 82, 83, 11}}), prova::Estrazione("14/01/2020", {{11, 12, 41, 42, 43}})});
        finestreprova::RegistraFinestre();
        common::ScriviImpostazioni("Settings", {{"Ruota", "YNNNNNNNNNN"}});
        Esegui("open frmCapogiocoAbbinamenti\n");
    }
    fp::frmCapogiocoAbbinamenti& f() { return ui::form<fp::frmCapogiocoAbbinamenti>(); }
};

// The wheel boxes show the wheels' pictures (a box with no word of its own), as the other
// forecasting windows' do.
TEST_F(CapogiocoAbbinamentiFinestra, WheelBoxesShowTheWheelsPictures) {
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(f().chkRuota[i].Caption(), "") << "wheel box " << i;
}

TEST_F(CapogiocoAbbinamentiFinestra, NumberSearchListsThePairingsMostFrequentFirst) {
    EXPECT_EQ(f().lblNumeroUltimaEstrazione.Caption(), "6");
    EXPECT_EQ(f().lblDalla.Caption(), "1");  // five years back reach before the archive
    EXPECT_EQ(f().Label2[0].Caption(), "Numeri abbinati dalla - -1 alla + +1");
    Esegui("set frmCapogiocoAbbinamenti.optNumero 1\nset frmCapogiocoAbbinamenti.txtNumero 7\n"
           "click frmCapogiocoAbbinamenti.cmdCalcola\n");
    EXPECT_EQ(Esegui("dump frmCapogiocoAbbinamenti.ListView2\n"),
              "\nSortite del 7 in 1° posizione : 2\nSortite del 7 in 2° posizione : 1\nSortite del 7 in 3° posizione : 0\n"
              "Sortite del 7 in 4° posizione : 0\nSortite del 7 in 5° posizione : 0\n \nTotale sortite : 3\n");
    ASSERT_GE(f().ListView1.Count(), 2);
    EXPECT_EQ(f().ListView1.CellText(1, 0), "11");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Sortite"), "   2");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "% di sortita"), " 66,67 %");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Range attuale"),
              ""); // the current window, the draw after the last, is not drawn yet

    const auto file = dir / "capo.txt";
    Esegui("answer save " + file.string() + "\nclick frmCapogiocoAbbinamenti.cmdPrintToFile\n");
    const auto righe = prova::RigheCrLf(ReadFile(file));
    ASSERT_EQ(righe.size(), 6u + 7 + 1 + 3 + 1 + 45);
    EXPECT_EQ(righe[3], "         Numero 7 in 1' 2' 3' 4' 5' posizione  sulla ruota di Bari       ");
    EXPECT_EQ(righe[18].substr(0, 38), std::string(12, ' ') + "11" + std::string(10, ' ') + "2" + std::string(6, ' ') + "66,67  ");
    platform.AnswerPrinter(2);
    Esegui("click frmCapogiocoAbbinamenti.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 2u);  // one job per copy

    // Closing keeps the window of draws.
    Esegui("set frmCapogiocoAbbinamenti.txtAlla 3\nclose frmCapogiocoAbbinamenti\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "AbbinamentiAlla", ""), "3");
}

// Esc stops the search: the inputs are off while it runs, both lists stay empty, the inputs
// come back, and the next search lists the same rows.
TEST_F(CapogiocoAbbinamentiFinestra, EscStopsTheSearchAndItListsNothing) {
    const std::string calcola = "click frmCapogiocoAbbinamenti.cmdCalcola\n";
    Esegui("set frmCapogiocoAbbinamenti.optNumero 1\nset frmCapogiocoAbbinamenti.txtNumero 7\n" + calcola);
    const auto righe = f().ListView1.Dump(), statistica = f().ListView2.Dump();
    const std::string durante = Esegui("during-yield dump frmCapogiocoAbbinamenti.cmdCalcola enabled\n"
                                       "during-yield dump frmCapogiocoAbbinamenti.txtNumero enabled\n"
                                       "during-yield esc\n" + calcola);
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().ListView2.Count(), 0);
    EXPECT_TRUE(f().txtNumero.Enabled());
    Esegui(calcola);
    EXPECT_EQ(f().ListView1.Dump(), righe);
    EXPECT_EQ(f().ListView2.Dump(), statistica);
}

TEST_F(CapogiocoAbbinamentiFinestra, RefusalsAndSteppingLeaveTheWindowConsistent) {
    Esegui("set frmCapogiocoAbbinamenti.optNumero 1\nset frmCapogiocoAbbinamenti.txtNumero 95\n"
           "click frmCapogiocoAbbinamenti.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Inserire un numero corretto!"});
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("set frmCapogiocoAbbinamenti.chkPosDet 1\nclick frmCapogiocoAbbinamenti.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");
    Esegui("set frmCapogiocoAbbinamenti.optEstrazione 1\nclick frmCapogiocoAbbinamenti.cmdPrecedenteFast\n");
    EXPECT_EQ(f().lblNumeroUltimaEstrazione.Caption(), "1");
    EXPECT_EQ(f().txtEstratto[1].Text(), "1");
    Esegui("click frmCapogiocoAbbinamenti.cmdSuccessiva\n");
    EXPECT_EQ(f().lblNumeroUltimaEstrazione.Caption(), "2");
    EXPECT_EQ(f().lblAlla.Caption(), "2");
    Esegui("click frmCapogiocoAbbinamenti.cmdSuccessivaFast\n");
    EXPECT_EQ(f().lblNumeroUltimaEstrazione.Caption(), "6");
    Esegui("click frmCapogiocoAbbinamenti.cmdSuccessivaFast\nclick frmCapogiocoAbbinamenti.cmdUltima\n");
    EXPECT_EQ(f().lblNumeroUltimaEstrazione.Caption(), "6");
    // The reference draw's 7 at position 1 only, same draw, draws 1 to 5.
    Esegui("click frmCapogiocoAbbinamenti.cmdPrecedente\nset frmCapogiocoAbbinamenti.chkPosizione(1) 1\n"
           "set frmCapogiocoAbbinamenti.cboTipo \"Ricerca Abbinamento\"\nclick frmCapogiocoAbbinamenti.cmdCalcola\n");
    EXPECT_FALSE(f().fraEstrazioni.Visible());
    EXPECT_EQ(f().Label2[0].Caption(), "Numeri abbinati (stessa estrazione)");
    EXPECT_EQ(f().ListView2.CellText(1, 0), "Sortite del 7 in 1° posizione : 2");
    EXPECT_EQ(f().ListView1.Count(), 7);
    EXPECT_EQ(f().ListView1.CellText(1, 0), "11");
    // A search without outings.
    Esegui("set frmCapogiocoAbbinamenti.optNumero 1\nset frmCapogiocoAbbinamenti.txtNumero 90\n"
           "click frmCapogiocoAbbinamenti.cmdCalcola\n");
    EXPECT_EQ(Esegui("dump frmCapogiocoAbbinamenti.ListView2\n"), "\nNessun caso presente\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max()) << "the search ran to its end";
    // A refused search shows no bar of the search before.
    Esegui("set frmCapogiocoAbbinamenti.txtNumero 95\nclick frmCapogiocoAbbinamenti.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserire un numero corretto!");
    EXPECT_EQ(f().ProgressBar1.Value(), 0);
    Esegui("set frmCapogiocoAbbinamenti.txtNumero 90\n");
    Esegui("click frmCapogiocoAbbinamenti.cmdPrintToFile\nclick frmCapogiocoAbbinamenti.cmdHelp\n");
    EXPECT_EQ(platform.CountOf("ShowSave"), 0u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "2095");
    // Another wheel shows its own numbers of the reference draw (Cagliari has none here: the
    // boxes stay empty).
    Esegui("set frmCapogiocoAbbinamenti.chkRuota(2) 1\n");
    EXPECT_EQ(f().chkRuota[1].Value(), 0);
    EXPECT_EQ(f().txtEstratto[1].Text(), "");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "Ruota", ""), "NYNNNNNNNNN");
}

TEST_F(CapogiocoAbbinamentiFinestra, TheSearchAndTheOutputsTakeWhatTheWindowWroteNotTheScreen) {
    // The numbers of the reference draw, the last (11 12 41 42 43), over the period the
    // window wrote in its labels.
    Esegui("set frmCapogiocoAbbinamenti.optEstrazione 1\nclick frmCapogiocoAbbinamenti.cmdCalcola\n");
    const auto rapporto = [&](const std::string& nome) {
        const auto file = dir / nome;
        Esegui("answer save " + file.string() + "\nclick frmCapogiocoAbbinamenti.cmdPrintToFile\n");
        return prova::RigheCrLf(ReadFile(file));
    };
    const auto statistica = Esegui("dump frmCapogiocoAbbinamenti.ListView2\n");
    const auto prima = rapporto("prima.txt");
    auto& lista = f().ListView1;
    ASSERT_GE(lista.Count(), 2);

    // Sorted by number downwards, then every cell, label and box the window wrote on screen
    // written over.
    Esegui("column frmCapogiocoAbbinamenti.ListView1 1\ncolumn frmCapogiocoAbbinamenti.ListView1 1\n");
    std::vector<std::string> numeri;
    for (int i = 1; i <= lista.Count(); ++i) numeri.push_back(lista.Item(i).Text());
    for (auto* l : {&lista, &f().ListView2})
        for (int i = 1; i <= l->Count(); ++i)
            for (auto& cella : l->Item(i).cells) cella.Text = "77";
    for (int p = 1; p <= 5; ++p) f().txtEstratto[p].SetText("77");
    for (auto* l : {&f().lblDalla, &f().lblAlla, &f().lblNumeroUltimaEstrazione}) l->SetCaption("77");
    lista.ColumnHeaders()[0].Text = "Dec.";
    const auto dopo = rapporto("dopo.txt");
    ASSERT_EQ(dopo.size(), prima.size());
    const std::size_t tabella = prima.size() - 45;
    EXPECT_EQ(std::vector<std::string>(dopo.begin(), dopo.begin() + static_cast<long>(tabella)),
              std::vector<std::string>(prima.begin(), prima.begin() + static_cast<long>(tabella)));
    // The table's first column follows the list's new order.
    for (std::size_t i = 0; i < std::min<std::size_t>(numeri.size(), 45); ++i)
        EXPECT_EQ(dopo[tabella + i].substr(12, 2), numeri[i]) << i;
    EXPECT_NE(dopo, prima);

    // A new search reads the period and the reference draw the window wrote.
    Esegui("click frmCapogiocoAbbinamenti.cmdCalcola\n");
    EXPECT_EQ(Esegui("dump frmCapogiocoAbbinamenti.ListView2\n"), statistica);
}

// A reference date typed or picked from the calendar shows its draw once the picker is left, as
// the arrows show it: the five numbers, the draw number and the period, with the lists emptied;
// the search then counts that draw's numbers, also the one Calcola or Return runs as it is left.
TEST_F(CapogiocoAbbinamentiFinestra, AReferenceDateTypedOrPickedShowsItsDrawAsTheArrowsDo) {
    const auto stato = [&] {
        std::string s;
        for (int p = 1; p <= 5; ++p) s += f().txtEstratto[p].Text() + " ";
        return s + "| " + f().lblNumeroUltimaEstrazione.Caption() + " | " + f().lblDalla.Caption() + "-" +
               f().lblAlla.Caption() + " " + f().txtNumeroEstrazioni.Text() + " " + vb::FormatData(f().DTPickerA.Value());
    };
    const std::string liste = "dump frmCapogiocoAbbinamenti.ListView2\ndump frmCapogiocoAbbinamenti.ListView1\n";
    const std::string calcola = "click frmCapogiocoAbbinamenti.cmdCalcola\n";
    Esegui("set frmCapogiocoAbbinamenti.cboPeriodo \"Ultimo anno\"\n");
    // Draw n as the arrows reach it from the last, and the search there.
    std::vector<std::pair<std::string, std::string>> frecce(7);
    for (int n = 1; n <= 6; ++n) {
        std::string righe = "click frmCapogiocoAbbinamenti.cmdUltima\n";
        for (int k = n; k < 6; ++k) righe += "click frmCapogiocoAbbinamenti.cmdPrecedente\n";
        Esegui(righe);
        frecce[static_cast<std::size_t>(n)] = {stato(), Esegui(calcola + liste)};
    }
    ASSERT_NE(frecce[3].first, frecce[6].first);

    const std::string w = "frmCapogiocoAbbinamenti.";
    const std::string ultima = "click " + w + "cmdUltima\n", prima = "click " + w + "cmdPrecedenteFast\n";
    struct Caso {
        const char* via;
        const std::string& da; // the draw shown before: the last or the first
        std::string righe;
        int estrazione;
        bool calcolata; // the way the picker was left ran the search
    } casi[] = {
        {"typed, then Calcola", ultima, "type " + w + "DTPickerEstrazione 07012020\nclick " + w + "cmdCalcola\n", 3, true},
        {"typed with separators, then Return", ultima,
         "type " + w + "DTPickerEstrazione 4/1/2020\nkey frmCapogiocoAbbinamenti Enter\n", 2, true},
        {"a day between two draws, then left", ultima,
         "type " + w + "DTPickerEstrazione 08012020\nleave " + w + "DTPickerEstrazione\n", 3, false},
        {"the first draw picked from the calendar", ultima,
         "set " + w + "DTPickerEstrazione 02/01/2020\nclick " + w + "txtDalla\n", 1, false},
        {"the last draw typed over the first", prima, "type " + w + "DTPickerEstrazione 14012020\nclick " + w + "cmdCalcola\n", 6,
         true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.via);
        const auto& atteso = frecce[static_cast<std::size_t>(c.estrazione)];
        const std::string dopo = Esegui(c.da + calcola + c.righe + liste);
        EXPECT_EQ(stato(), atteso.first);
        if (c.calcolata) EXPECT_EQ(dopo, atteso.second);
        else EXPECT_EQ(dopo, "\nN.\tSortite\t% di sortita\tRange attuale\n");
        EXPECT_EQ(Esegui(calcola + liste), atteso.second);
    }
    EXPECT_TRUE(Messaggi().empty());
}

} // namespace

namespace {

// The window of draws takes one figure typed in each box, over the "-1" and "+1" the settings
// give, and a value the settings file holds past nine draws either way is refused before the
// search with a message, the lists left empty.
TEST_F(CapogiocoAbbinamentiFinestra, TheWindowOfDrawsTakesOneFigureEachAndNothingPastNine) {
    const std::string w = "frmCapogiocoAbbinamenti.";
    EXPECT_EQ(f().txtDalla.Text(), "-1");
    EXPECT_EQ(f().txtAlla.Text(), "+1");
    // Entered, a box has its value selected: the figure typed takes its place, the next is refused.
    Esegui("type " + w + "txtDalla 3\n");
    EXPECT_EQ(f().txtDalla.Text(), "3");
    Esegui("set " + w + "txtAlla 5\ntype " + w + "txtAlla 2\n");
    EXPECT_EQ(f().txtAlla.Text(), "5");
    Esegui("type " + w + "txtDalla -4\n");
    EXPECT_EQ(f().txtDalla.Text(), "4") << "no minus typed";

    const std::string calcola = "set " + w + "optNumero 1\nset " + w + "txtNumero 7\nclick " + w + "cmdCalcola\n";
    struct Caso {
        const char* dalla;
        const char* alla;
        const char* rifiutata;  // the box refused, or null
    };
    const Caso casi[] = {
        {"-1", "52", "txtAlla"}, {"-12", "+1", "txtDalla"}, {"10", "1", "txtDalla"},
        {"-9", "+9", nullptr},   {"+9", "-9", nullptr},     {"0", "2", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.dalla) + " " + c.alla);
        Esegui("close frmCapogiocoAbbinamenti\n");
        common::ScriviImpostazioni("Settings", {{"AbbinamentiDalla", c.dalla}});
        common::ScriviImpostazioni("Settings", {{"AbbinamentiAlla", c.alla}});
        Esegui("open frmCapogiocoAbbinamenti\n");
        ASSERT_EQ(f().txtAlla.Text(), c.alla);
        platform.ClearEvents();
        Esegui(calcola);
        if (c.rifiutata) {
            EXPECT_EQ(Messaggi(), std::vector<std::string>{"Inserire un valore compreso tra -9 e +9!"});
            EXPECT_EQ(f().ListView1.Count(), 0);
            EXPECT_EQ(f().ListView2.Count(), 0);
            ASSERT_NE(f().ActiveControl(), nullptr);
            EXPECT_EQ(f().ActiveControl()->Name(), c.rifiutata);
        } else {
            EXPECT_TRUE(Messaggi().empty());
            EXPECT_GT(f().ListView2.Count(), 0);
        }
    }
    // A figure typed over the refused value puts the window right.
    Esegui("close frmCapogiocoAbbinamenti\n");
    common::ScriviImpostazioni("Settings", {{"AbbinamentiAlla", "52"}});
    Esegui("open frmCapogiocoAbbinamenti\n");
    platform.ClearEvents();
    Esegui("set " + w + "txtAlla 3\n" + calcola);
    EXPECT_EQ(f().txtAlla.Text(), "3");
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_GT(f().ListView2.Count(), 0);
}

class CapogiocoBisestile : public prova::Cartella {};

TEST_F(CapogiocoBisestile, AStartDateThatDoesNotExistStartsThePeriodAtTheReferenceDraw) {
    Lotto({prova::Estrazione("26/02/2019", {{1, 2, 3, 4, 5}}), prova::Estrazione("27/02/2020", {{6, 7, 8, 9, 10}}),
           prova::Estrazione("29/02/2020", {{11, 12, 13, 14, 15}}), prova::Estrazione("03/03/2020", {{16, 17, 18, 19, 20}})});
    finestreprova::RegistraFinestre();
    common::ScriviImpostazioni("Settings", {{"Ruota", "YNNNNNNNNNN"}});
    Esegui("open frmCapogiocoAbbinamenti\nset frmCapogiocoAbbinamenti.cboPeriodo \"Ultimo anno\"\n"
           "click frmCapogiocoAbbinamenti.cmdPrecedente\n");
    auto& f = ui::form<fp::frmCapogiocoAbbinamenti>();
    // Draw 3 is 29/02/2020: a year back is no date, refused with the date search's message;
    // the window moves to draw 3 and the period is that draw alone.
    EXPECT_EQ(Messaggi().size(), 1u);
    EXPECT_EQ(f.lblNumeroUltimaEstrazione.Caption(), "3");
    EXPECT_EQ(f.txtEstratto[1].Text(), "11");
    EXPECT_EQ(vb::FormatData(f.DTPickerEstrazione.Value()), "29/02/2020");
    EXPECT_EQ(f.lblAlla.Caption(), "3");
    EXPECT_EQ(f.lblDalla.Caption(), "3");
    EXPECT_EQ(f.txtNumeroEstrazioni.Text(), "1");
    // The next step back is not held at the leap day.
    Esegui("click frmCapogiocoAbbinamenti.cmdPrecedente\n");
    EXPECT_EQ(f.lblNumeroUltimaEstrazione.Caption(), "2");
    // Ten draws back: draw 1, its year reaching before the archive starts at draw 1.
    Esegui("click frmCapogiocoAbbinamenti.cmdPrecedenteFast\n");
    EXPECT_EQ(f.lblNumeroUltimaEstrazione.Caption(), "1");
    EXPECT_EQ(f.lblDalla.Caption(), "1");
    EXPECT_EQ(f.txtEstratto[1].Text(), "1");
}

} // namespace

// A period longer than the four figures the count box takes from the user: the count the
// window writes stands whole, and the search reads it so; a count the user sets is held to the
// length of the one the window wrote.
class CapogiocoArchivioLungo : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(prova::ArchivioCasuale(10210, "07/01/1871", 5));
        finestreprova::RegistraFinestre();
        Esegui("open frmCapogiocoAbbinamenti\n");
    }
};

TEST_F(CapogiocoArchivioLungo, ACountOfFiveFiguresTheWindowWritesStandsWhole) {
    const std::string w = "frmCapogiocoAbbinamenti.";
    EXPECT_EQ(Esegui("set " + w + "optDalAl(0) 1\ntype " + w + "DTPickerDa(0) 01011800\nleave " + w + "DTPickerDa(0)\ndump " + w +
                     "lblDalla(0) caption\ndump " + w + "txtNumeroEstrazioni(0)\nset " + w + "optNumero 1\nset " + w +
                     "txtNumero 7\nclick " + w + "cmdCalcola\ndump " + w + "txtNumeroEstrazioni(0)\ndump " + w + "lblDalla(0) caption\n"),
              "1\n10210\n10210\n1\n");
    EXPECT_EQ(Esegui("set " + w + "optNumeroEstrazioni(0) 1\nset " + w + "txtNumeroEstrazioni(0) 102101\ndump " + w +
                     "txtNumeroEstrazioni(0)\ndump " + w + "lblDalla(0) caption\n"),
              "ignored: set frmCapogiocoAbbinamenti.txtNumeroEstrazioni(0) 102101\n10210\n1\n");
}

// One figure of the count the window wrote, changed by the user (the screen sends the whole
// text edited), keeps the count whole: the period starts that many draws back. Growing it is
// what the limit stops.
TEST_F(CapogiocoArchivioLungo, AFigureChangedInACountOfFiveFiguresKeepsItWhole) {
    const std::string w = "frmCapogiocoAbbinamenti.";
    Esegui("set " + w + "optDalAl(0) 1\ntype " + w + "DTPickerDa(0) 07011871\nleave " + w + "DTPickerDa(0)\n");
    auto& f = ui::form<fp::frmCapogiocoAbbinamenti>();
    ASSERT_EQ(f.txtNumeroEstrazioni.Text(), "10210");
    Esegui("set " + w + "optNumeroEstrazioni(0) 1\nset " + w + "txtNumeroEstrazioni(0) 10110\n");
    EXPECT_EQ(f.txtNumeroEstrazioni.Text(), "10110");
    EXPECT_EQ(f.lblDalla.Caption(), "101");
    Esegui("type " + w + "txtNumeroEstrazioni(0) 7\n");
    EXPECT_EQ(f.txtNumeroEstrazioni.Text(), "10110");
    Esegui("set " + w + "txtNumeroEstrazioni(0) 25\n");
    EXPECT_EQ(f.lblDalla.Caption(), "10186");
}

// A reference draw the chosen wheel did not draw is said so at Calcola, its boxes empty: Bari
// misses draw 3, Nazionale begins at draw 3, Cagliari draws them all.
class CapogiocoRuotaFerma : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        const prova::Ruota vuota{0, 0, 0, 0, 0};
        std::vector<common::RecordEstrazione> a;
        const char* date[]{"02/01/2020", "04/01/2020", "07/01/2020", "09/01/2020"};
        for (int i = 1; i <= 4; ++i) {
            std::vector<prova::Ruota> r(11, prova::Ruota{7, 10 + i, 20 + i, 30 + i, 40 + i});
            if (i == 3) r[0] = vuota;
            if (i < 3) r[10] = vuota;
            a.push_back(prova::Estrazione(date[i - 1], r));
        }
        Lotto(a);
        finestreprova::RegistraFinestre();
        common::ScriviImpostazioni("Settings", {{"Ruota", "NYNNNNNNNNN"}});
        Esegui("open frmCapogiocoAbbinamenti\nset frmCapogiocoAbbinamenti.cboTipo \"Ricerca Abbinamento\"\n");
    }
};

TEST_F(CapogiocoRuotaFerma, AReferenceDrawTheWheelDidNotDrawIsSaidSo) {
    const std::string w = "frmCapogiocoAbbinamenti.";
    struct Caso {
        int ruota;
        const char* data;
        std::string messaggio; // empty: the search counts the draw's numbers
        int sortite = 0;       // then the 7's outings, one in each draw of the wheel
    };
    const Caso casi[]{
        {1, "07/01/2020", "La ruota di Bari non è stata estratta il 07/01/2020: scegliere un'altra estrazione!"},
        {1, "04/01/2020", "", 2},
        {1, "09/01/2020", "", 3}, // the last draw, just past the hole
        {2, "07/01/2020", "", 3},
        {11, "04/01/2020", "La ruota di Nazionale non è stata estratta il 04/01/2020: scegliere un'altra estrazione!"},
        {11, "07/01/2020", "", 1}, // its first draw
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.ruota) + " " + c.data);
        const std::size_t prima = Messaggi().size();
        // From the saved Cagliari to the wheel asked, then the date typed and Calcola.
        const std::string estratti = Esegui("set " + w + "chkRuota(" + std::to_string(c.ruota) + ") 1\ntype " + w +
                                            "DTPickerEstrazione " + c.data + "\nleave " + w +
                                            "DTPickerEstrazione\ndump " + w + "txtEstratto(1)\ndump " + w + "txtEstratto(5)\n");
        Esegui("click " + w + "cmdCalcola\n");
        const auto& f = ui::form<fp::frmCapogiocoAbbinamenti>();
        if (c.messaggio.empty()) {
            EXPECT_EQ(Messaggi().size(), prima);
            EXPECT_EQ(estratti, "7\n" + std::to_string(40 + std::stoi(f.lblNumeroUltimaEstrazione.Caption())) + "\n");
            EXPECT_EQ(f.ListView2.CellText(1, 0), "Sortite del 7 in 1° posizione : " + std::to_string(c.sortite));
        } else {
            ASSERT_EQ(Messaggi().size(), prima + 1);
            EXPECT_EQ(Messaggi().back(), c.messaggio);
            EXPECT_EQ(estratti, "\n\n");
            EXPECT_EQ(f.ListView1.Count(), 0);
            EXPECT_EQ(f.ListView2.Count(), 0);
        }
        Esegui("set " + w + "chkRuota(2) 1\n");
    }
}
