// The three decade follow-up windows driven through the scenario runner: wheels and seats, the
// grid in both layouts, the sums panel, the date steps and refusals, the printout and report of
// the Lotto and SuperEnalotto windows, and the comparison recalculating on every change.
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/probtables/frmRicerca9_18_27.h"
#include "rational/probtables/frmRicerca9_18_27Super.h"
#include "rational/probtables/frmRicerca9_18_27_Comparativa.h"
#include "support/ColonneLista.h"
#include "ui/Constants.h"
#include "ui/DataDigitata.h"
#include "vb/vb.h"

#include <map>

namespace {

using namespace rational::probtables;

std::string Giorno(int i) { return vb::FormatData(vb::DateSerial(2021, 1, 1) + i - 1); }

// 40 draws a day from 01/01/2021. Bari: 1 2 11 21 22 in draws 1-20, then 3 4 5 6 7; Napoli in
// draws 1-10 holds 1 with 81 82 83 84. Number 1: 20 outings on Bari, 10 more on Napoli.
std::vector<common::RecordEstrazione> Archivio() {
    std::vector<common::RecordEstrazione> a;
    for (int i = 1; i <= 40; ++i) {
        std::vector<prova::Ruota> ruote(11, prova::Ruota{});
        ruote[0] = i <= 20 ? prova::Ruota{1, 2, 11, 21, 22} : prova::Ruota{3, 4, 5, 6, 7};
        if (i <= 10) ruote[5] = {1, 81, 82, 83, 84};
        a.push_back(prova::Estrazione(Giorno(i), ruote));
    }
    return a;
}

// SuperEnalotto from 02/01/2020: 1 2 11 21 22 31 in the first 12 draws, then 3..8 with jolly 1.
std::vector<common::RecordSuperEnalotto> ArchivioSuper() {
    std::vector<common::RecordSuperEnalotto> d(common::EstrazioneInizio1947 - 1,
                                               prova::Super("01/01/1900", {0, 0, 0, 0, 0, 0}));
    for (int i = 1; i <= 25; ++i) {
        const std::string data = vb::FormatData(vb::DateSerial(2020, 1, 1) + i);
        d.push_back(i <= 12 ? prova::Super(data, {1, 2, 11, 21, 22, 31}) : prova::Super(data, {3, 4, 5, 6, 7, 8}, 1));
    }
    return d;
}

// The printed rows: each character at 140 + 90 k twips, lines by their height.
std::map<double, std::string> ImmaginiStampate(const ui::PrintPage& pagina) {
    std::map<double, std::string> righe;
    for (const ui::DrawOp& op : pagina.Ops) {
        const auto* t = std::get_if<ui::TextOp>(&op);
        if (!t || t->Text.size() != 1) continue;
        std::string& r = righe[t->Y];
        const auto k = static_cast<std::size_t>(std::lround((t->X - 140) / 90));
        if (r.size() <= k) r.resize(k + 1, '?');
        r[k] = t->Text[0];
    }
    return righe;
}

class Finestre9_18_27 : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(Archivio());
        SuperEnalotto(ArchivioSuper());
        common::CaricaNomiRuote();
        common::RegisterCommonWindows();
        rational::RegisterRationalWindows();
    }
    frmRicerca9_18_27& f() { return ui::form<frmRicerca9_18_27>(); }
    std::string Cella(int riga, int colonna) {
        const ui::ListItem& it = f().ListView1.Item(riga);
        return colonna == 0 ? it.Text() : it.SubItem(colonna);
    }
};

TEST_F(Finestre9_18_27, SearchesTheSeatFillsTheGridAndAddsUpTheMarkedNumbers) {
    Esegui("open frmRicerca9_18_27\n");
    EXPECT_EQ(f().Caption(), "Quintara - Ricerca decine alla +1 per 9 - 18 - 27 volte");
    EXPECT_EQ(f().cboMinimo.Text(), "9");
    EXPECT_EQ(f().cboMinimo.ListCount(), 36);
    EXPECT_EQ(f().cboDecineCadenze.Text(), "Decine");
    EXPECT_FALSE(f().fraSomme.Visible());

    // Napoli's seat: Bari, Napoli, Palermo. Number 1: 30 outings, the 27 newest counted.
    Esegui("click frmRicerca9_18_27.cmdSede(2)\nset frmRicerca9_18_27.txtDataFine 09/02/2021\n"
           "click frmRicerca9_18_27.cmdCalcola\n");
    EXPECT_EQ(f().NumeroRuote, 3);
    ASSERT_EQ(f().ListView1.Count(), 52);
    EXPECT_EQ(f().ListView1.ColumnHeaders().size(), 18u);
    EXPECT_EQ(Cella(1, 1), "012345678");
    EXPECT_EQ(Cella(3, 0), "01");
    // Outings from draw 20 back: Bari 20..12 fill block 2; then Bari 11, and Bari and Napoli in each
    // of draws 10..2, Bari first: block 1 ends at Napoli's draw 7, block 0 at Bari's draw 2.
    // Bari's next draw has decine 1 2 3 (draw 20's: 1 only); Napoli's decine 1 and 9 (draw 10's: none).
    EXPECT_EQ(Cella(5, 1), "988000000");
    EXPECT_EQ(Cella(4, 1), "855000003");
    EXPECT_EQ(Cella(3, 1), "955000004");
    EXPECT_EQ(Cella(6, 1), "QII......");
    EXPECT_EQ(Cella(3, 2), "11");
    EXPECT_EQ(Cella(4, 2), "");
    EXPECT_EQ(Cella(8, 0), "02");
    // Number 3: 20 outings on Bari (draws 40..21), the newest in the end draw, each other followed
    // by decina 1. Blocks 2 and 1 hold 8 and 9; the two outings of the block never completed
    // count neither in block 0 nor in the total.
    EXPECT_EQ(Cella(13, 0), "03");
    EXPECT_EQ(Cella(13, 1), "000000000");
    EXPECT_EQ(Cella(14, 1), "900000000");
    EXPECT_EQ(Cella(15, 1), "800000000");
    EXPECT_EQ(Cella(16, 1), "H........");

    // The sums panel: number 1 marked, then 3 (17 outings counted, each followed by decina 1).
    Esegui("click frmRicerca9_18_27.cmdSomma\nclick frmRicerca9_18_27.lblTabella(0)\n");
    EXPECT_TRUE(f().fraSomme.Visible());
    EXPECT_EQ(f().lblTabella[0].BackColor(), ui::RGB(255, 255, 0));
    EXPECT_EQ(f().Label[0].Caption(), "D 0");
    EXPECT_FALSE(f().Label[9].Visible());
    EXPECT_EQ(f().lblSomma[0].Caption(), "26");
    Esegui("click frmRicerca9_18_27.lblTabella(2)\n");
    EXPECT_EQ(f().lblSomma[0].Caption(), "43");
    Esegui("click frmRicerca9_18_27.cmdSinistra\n");
    EXPECT_EQ(f().fraSomme.Left(), 120);
    // The layout changed without a new search: the panel's labels follow the list, the sums
    // still come from the counts of the last search (there by decina, none in class 0).
    Esegui("set frmRicerca9_18_27.cboDecineCadenze Cadenze\nclick frmRicerca9_18_27.lblTabella(89)\n");
    EXPECT_EQ(f().Label[0].Caption(), "C 1");
    EXPECT_EQ(f().lblSomma[0].Caption(), "43");
    EXPECT_EQ(f().lblSomma[9].Caption(), "0");
    EXPECT_EQ(f().ListView1.Count(), 52);
    // Cadenze searched: the marks stay, the labels follow the layout, the sums the new counts.
    Esegui("set frmRicerca9_18_27.cboMinimo 0\nclick frmRicerca9_18_27.cmdCalcola\n");
    ASSERT_EQ(f().ListView1.Count(), 47);
    EXPECT_EQ(f().ListView1.ColumnHeaders().size(), 20u);
    EXPECT_EQ(f().ListView1.ColumnHeaders().at(19).Text, "Cadenza 0");
    EXPECT_EQ(Cella(3, 0), " 1");
    EXPECT_EQ(f().Label[9].Caption(), "C 0");
    EXPECT_TRUE(f().Label[9].Visible());
    EXPECT_EQ(f().lblTabella[0].BackColor(), ui::RGB(255, 255, 0));
    Esegui("click frmRicerca9_18_27.cmdCancella\n");
    EXPECT_EQ(f().lblSomma[0].Caption(), "0");
    EXPECT_EQ(f().lblTabella[0].BackColor(), ui::RGB(192, 255, 255));
}

TEST_F(Finestre9_18_27, RefusalsDateStepsAndInputsOffWhileRunning) {
    Esegui("open frmRicerca9_18_27\nclick frmRicerca9_18_27.cmdSede(2)\n");
    // The inputs are off while the search runs, the wheels and seats among them; the sums of
    // the marked numbers stay at hand.
    const std::string visto = Esegui("during-yield dump frmRicerca9_18_27.cboMinimo enabled\n"
                                      "during-yield dump frmRicerca9_18_27.chkRuota(1) enabled\n"
                                      "during-yield dump frmRicerca9_18_27.cmdSede(0) enabled\n"
                                      "during-yield dump frmRicerca9_18_27.cmdSomma enabled\n"
                                      "click frmRicerca9_18_27.cmdCalcola\n");
    EXPECT_EQ(visto, "False\nFalse\nFalse\nTrue\n");
    EXPECT_TRUE(f().cboMinimo.Enabled());
    EXPECT_EQ(f().txtDataFine.Text(), Giorno(40));
    Esegui("click frmRicerca9_18_27.cmdDataSucc\n");
    EXPECT_EQ(f().txtDataFine.Text(), Giorno(40));
    Esegui("set frmRicerca9_18_27.txtDataFine " + Giorno(20) + "\nclick frmRicerca9_18_27.cmdDataPrec\n");
    EXPECT_EQ(f().txtDataFine.Text(), Giorno(19));
    Esegui("click frmRicerca9_18_27.cmdDataPrec\n");
    EXPECT_EQ(f().txtDataFine.Text(), Giorno(19));

    const int righe = f().ListView1.Count();
    Esegui("set frmRicerca9_18_27.txtDataFine 31/12/2030\nclick frmRicerca9_18_27.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Count(), righe);
    EXPECT_FALSE(Messaggi().empty());
    // No wheel: told by the click, then the search stops silently.
    Esegui("set frmRicerca9_18_27.txtDataFine " + Giorno(40) + "\n");
    for (int i : {1, 6}) Esegui("set frmRicerca9_18_27.chkRuota(" + std::to_string(i) + ") 0\n");
    const auto prima = Messaggi().size();
    Esegui("set frmRicerca9_18_27.chkRuota(7) 0\n");
    EXPECT_EQ(f().NumeroRuote, 0);
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota!");
    Esegui("click frmRicerca9_18_27.cmdCalcola\n");
    EXPECT_EQ(Messaggi().size(), prima + 1);
    EXPECT_EQ(f().ListView1.Count(), righe);
}

TEST_F(Finestre9_18_27, PrintsAndWritesTheGrid) {
    // Before a search there is nothing to print.
    Esegui("open frmRicerca9_18_27\nanswer printer 1\nclick frmRicerca9_18_27.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty());
    Esegui("click frmRicerca9_18_27.cmdSede(2)\nclick frmRicerca9_18_27.cmdCalcola\n"
           "click frmRicerca9_18_27.cmdStampa\n");
    const std::string h = "Ricerca decine alla +1 per 9/18/27 volte - Sede estraz. di Napoli  al " + Giorno(40);
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagina = platform.Documents()[0].Pages.at(0);
    const auto* testa = std::get_if<ui::TextOp>(&pagina.Ops.at(0));
    ASSERT_NE(testa, nullptr);
    EXPECT_EQ(testa->Text, h);
    EXPECT_EQ(testa->X, 140);
    // The rows stand a character at a time, 90 twips apart, in the settings' print font.
    EXPECT_EQ(prova::FontStampati(pagina), std::vector<std::string>{"Arial Narrow 9"});
    const auto immagini = ImmaginiStampate(pagina);
    ASSERT_EQ(immagini.size(), 52u);
    EXPECT_EQ(std::next(immagini.begin(), 2)->second.substr(0, 25), "01 955000004 11 000000000");
    EXPECT_EQ(std::next(immagini.begin(), 2)->second.size(), 117u);

    // The report: proposed name, header, a line of ten blanks, the 52 images.
    const auto file = dir / "r.txt";
    Esegui("answer save " + file.string() + "\nclick frmRicerca9_18_27.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ricerca_9_18_27_090221");
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_EQ(righe.size(), 54u);
    EXPECT_EQ(righe[0], h);
    EXPECT_EQ(righe[1], std::string(10, ' '));
    EXPECT_EQ(righe[4], std::next(immagini.begin(), 2)->second);
    // A cancelled dialog writes nothing and says nothing; a file that can't be written is told.
    const auto messaggi = Messaggi().size();
    Esegui("answer save cancel\nclick frmRicerca9_18_27.cmdPrintToFile\nanswer printer cancel\n"
           "click frmRicerca9_18_27.cmdStampa\n");
    EXPECT_EQ(Messaggi().size(), messaggi);
    EXPECT_EQ(platform.Documents().size(), 1u);
    Esegui("answer save " + (dir / "manca" / "r.txt").string() + "\nclick frmRicerca9_18_27.cmdPrintToFile\n");
    ASSERT_EQ(Messaggi().size(), messaggi + 1);
    EXPECT_NE(Messaggi().back().find("Impossibile scrivere il file"), std::string::npos) << Messaggi().back();
}

TEST_F(Finestre9_18_27, SuperEnalottoCountsTheSixNumbersOnly) {
    common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    auto& s = ui::form<frmRicerca9_18_27Super>();
    const std::string ultima = vb::FormatData(vb::DateSerial(2020, 1, 1) + 25);
    Esegui("open frmRicerca9_18_27Super\nset frmRicerca9_18_27Super.txtDataFine " + ultima +
           "\nclick frmRicerca9_18_27Super.cmdCalcola\n");
    ASSERT_EQ(s.ListView1.Count(), 52);
    // 12 outings of 1 (the jolly is none): the newest followed by 3..8, the others by decine 1 to 4.
    // The nine newest make block 2; the three left over, in a block never completed, count nowhere.
    EXPECT_EQ(testsupport::Cella(s.ListView1, 5, "Decina 0"), "988800000");
    EXPECT_EQ(testsupport::Cella(s.ListView1, 4, "Decina 0"), "000000000");
    EXPECT_EQ(testsupport::Cella(s.ListView1, 3, "Decina 0"), "000000000");
    EXPECT_EQ(testsupport::Cella(s.ListView1, 6, "Decina 0"), "9........");
    Esegui("click frmRicerca9_18_27Super.cmdDataSucc\n");
    EXPECT_EQ(s.txtDataFine.Text(), ultima);
    const auto file = dir / "s.txt";
    Esegui("answer save " + file.string() + "\nclick frmRicerca9_18_27Super.cmdPrintToFile\n"
           "answer printer 1\nclick frmRicerca9_18_27Super.cmdStampa\n");
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_EQ(righe.size(), 54u);
    EXPECT_EQ(righe[0], "Ricerca decine alla +1 per 9/18/27 volte - SuperEnalotto al " + ultima);
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(ImmaginiStampate(platform.Documents()[0].Pages.at(0)).size(), 52u);
}

// An end date typed after the search, refused or not, names nothing: the report's proposed name
// and its header come from the end draw of the rows shown, in both windows.
TEST_F(Finestre9_18_27, TheProposedNameComesFromTheSearchedDateNotFromTheBox) {
    const std::string ultima = vb::FormatData(vb::DateSerial(2020, 1, 1) + 25);
    struct Caso {
        const char* finestra;
        bool super;
        std::string ruote, data, nome;
    };
    for (const Caso& caso :
         {Caso{"frmRicerca9_18_27", false, "click frmRicerca9_18_27.cmdSede(2)\n", Giorno(40), "Ricerca_9_18_27_090221"},
          Caso{"frmRicerca9_18_27Super", true, "", ultima, "Ricerca_9_18_27_260120"}}) {
        SCOPED_TRACE(caso.finestra);
        common::ctx().GiocoCorrente = caso.super ? common::GiocoSuperEnalotto : common::GiocoLotto;
        const std::string w = caso.finestra;
        Esegui("open " + w + "\n" + caso.ruote + "set " + w + ".txtDataFine " + caso.data + "\nclick " + w +
               ".cmdCalcola\n");
        ASSERT_EQ(static_cast<FinestraRicerca9_18_27&>(*ui::app().FindLoaded(w)).ListView1.Count(), 52);
        const std::size_t prima = platform.CountOf("ShowSave");
        for (const char* digitata : {"../../../../outside/evil", "31/12/2099"}) {
            SCOPED_TRACE(digitata);
            const auto file = dir / (w + std::to_string(platform.CountOf("ShowSave")) + ".txt");
            Esegui("set " + w + ".txtDataFine " + digitata + "\nclick " + w + ".cmdCalcola\nanswer save " +
                   file.string() + "\nclick " + w + ".cmdPrintToFile\n");
            const auto salva = platform.EventsOf("ShowSave");
            ASSERT_GT(salva.size(), prima);
            EXPECT_EQ(salva.back().args.at(2), caso.nome);
            const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
            ASSERT_FALSE(righe.empty());
            EXPECT_EQ(righe[0].substr(righe[0].size() - 14), " al " + caso.data);
        }
        ui::app().FindLoaded(w)->Unload();
    }
}

TEST_F(Finestre9_18_27, ComparisonRecalculatesOnEveryChange) {
    Esegui("open frmRicerca9_18_27\nclick frmRicerca9_18_27.cmdSede(2)\nclick frmRicerca9_18_27.cmdComparativa\n");
    auto& c = ui::form<frmRicerca9_18_27_Comparativa>();
    EXPECT_EQ(c.Owner(), &f());
    EXPECT_EQ(c.Caption(), "Quintara - Visualizza comparativa alla +1 per 9 - 18 - 27 volte");
    EXPECT_EQ(c.NumeroRuote, 3);
    const auto box = [&](int k) { return c.txtRisult[k].Text(); };
    // Number 1 now and one outing back: the newest outing (Bari 20, decina 1 after it) leaves,
    // Napoli's draw 2 outing (decine 1 and 9) comes in; the blocks move by one outing.
    EXPECT_EQ(box(31), "-");
    EXPECT_EQ(box(32), "-");
    EXPECT_EQ(box(39), "-1");
    EXPECT_EQ(c.txtRisult[39].ForeColor(), ui::RGB(255, 0, 0));
    EXPECT_EQ(box(22), "-1");
    EXPECT_EQ(box(2), "+1");
    EXPECT_EQ(c.txtRisult[2].ForeColor(), ui::RGB(0, 128, 0));
    EXPECT_EQ(box(12), "-");
    EXPECT_FALSE(c.txtRisult[10].Visible());
    // The current state alone, then a difference of 10 outings, then the Cadenze layout.
    Esegui("set frmRicerca9_18_27_Comparativa.CboQuale #1\n");
    EXPECT_EQ(c.CboQuale.Text(), "Situazione attuale");
    EXPECT_EQ(box(31), "Q");
    EXPECT_EQ(c.txtRisult[31].ForeColor(), ui::RGB(0, 0, 0));
    Esegui("set frmRicerca9_18_27_Comparativa.CboQuale #0\nset frmRicerca9_18_27_Comparativa.cboDifferenza 10\n");
    // The previous state holds the 20 outings left, the last two dropped with their block: decina 9
    // totals 7 and 8.
    EXPECT_EQ(box(39), "-1");
    Esegui("set frmRicerca9_18_27_Comparativa.cboDecineCadenze Cadenze\n");
    EXPECT_TRUE(c.txtRisult[10].Visible());
    EXPECT_EQ(c.lblEtichetta[9].Caption(), "0");
    // Number 3 on Bari's draws 21..40, each followed by cadenze 3 to 7: now 0/9/8 by block, 17 in
    // all (the two oldest dropped); 10 outings further back 0/0/9, 9 in all (the oldest dropped).
    Esegui("set frmRicerca9_18_27_Comparativa.cboNumero 3\n");
    EXPECT_EQ(box(3), "-");
    EXPECT_EQ(box(13), "+9");
    EXPECT_EQ(box(23), "-1");
    EXPECT_EQ(box(33), "+8");
    EXPECT_EQ(c.txtRisult[33].ForeColor(), ui::RGB(0, 128, 0));
    // Bari alone (wheel click): the comparison follows.
    Esegui("set frmRicerca9_18_27_Comparativa.chkRuota(6) 0\nset frmRicerca9_18_27_Comparativa.chkRuota(7) 0\n");
    EXPECT_EQ(c.NumeroRuote, 1);
    // Number 1 on Bari: 20 outings now (17 counted), 10 further back (9 counted).
    Esegui("set frmRicerca9_18_27_Comparativa.cboNumero 1\n");
    EXPECT_EQ(box(31), "+8");
    EXPECT_EQ(box(40), "-");
    Esegui("close frmRicerca9_18_27_Comparativa\n");
}

// A date typed key by key into the end box counts once it is whole, as the arrows count it, and
// no key of it is refused or lost on the way; the grid of the date before goes at the first key.
// A date left half typed is refused with the date format's message, keeps the focus, leaves the
// grid empty, and counts once it is typed to its end.
TEST_F(Finestre9_18_27, ComparisonCountsADateTypedKeyByKeyOnceItIsWhole) {
    const std::string w = "frmRicerca9_18_27_Comparativa.";
    Esegui("open frmRicerca9_18_27\nclick frmRicerca9_18_27.cmdSede(2)\nclick frmRicerca9_18_27.cmdComparativa\n"
           "set " + w + "cboNumero 3\nset " + w + "CboQuale #1\n");
    auto& c = ui::form<frmRicerca9_18_27_Comparativa>();
    const auto griglia = [&] {
        std::string s;
        for (int k = 1; k <= 40; ++k) s += c.txtRisult[k].Text() + " ";
        return s;
    };
    const std::string ultima = griglia();
    for (int i = 0; i < 10; ++i) Esegui("click " + w + "cmdDataPrec\n");
    ASSERT_EQ(c.txtDataFine.Text(), Giorno(30));
    const std::string frecce = griglia();
    ASSERT_NE(frecce, ultima);
    Esegui("click " + w + "cmdDataSucc\n");
    ASSERT_EQ(c.txtDataFine.Text(), Giorno(31));
    std::string vuota;
    for (int k = 1; k <= 40; ++k) vuota += "- ";

    // The grid stays empty while the date is typed.
    Esegui("set " + w + "txtDataFine \"\"\n");
    EXPECT_EQ(griglia(), vuota);
    for (char tasto : Giorno(30)) {
        Esegui("type " + w + "txtDataFine " + std::string(1, tasto) + "\n");
        if (c.txtDataFine.Text().size() < 10) EXPECT_EQ(griglia(), vuota) << c.txtDataFine.Text();
    }
    EXPECT_EQ(c.txtDataFine.Text(), Giorno(30));
    EXPECT_EQ(griglia(), frecce);
    EXPECT_TRUE(Messaggi().empty());

    // Half the last draw's date, then a click on Calcola.
    const std::string data = Giorno(40);
    Esegui("set " + w + "txtDataFine \"\"\ntype " + w + "txtDataFine " + data.substr(0, 5) + "\nclick " + w + "cmdCalcola\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{ui::MessaggioFormatoData});
    EXPECT_EQ(c.ActiveControl(), &c.txtDataFine);
    EXPECT_EQ(c.txtDataFine.Text(), data.substr(0, 5));
    EXPECT_EQ(griglia(), vuota);
    Esegui("type " + w + "txtDataFine " + data.substr(5) + "\n");
    EXPECT_EQ(griglia(), ultima);
    EXPECT_EQ(Messaggi().size(), 1u);
}

} // namespace
