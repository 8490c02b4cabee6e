// The extended precursor windows driven as the user drives them: the pass and each set size,
// the cached search over the same inputs, the precursors present now, the stop, the
// printout, the text report, the bet windows and help.
#include "ArchiviProva.h"
#include "PrecursoriEstesiProva.h"
#include "FinestreProva.h"
#include "RigheStampate.h"

#include "common/StampaProtetta.h"
#include "common/frmElaborazioni.h"
#include "forecast/ambata/frmPrecursoriExt.h"
#include "script/Runner.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

using precursoriprova::Sei;

class PrecursoriExtFinestra : public prova::Cartella {
protected:
    void Apri() {
        Lotto(Sei());
        finestreprova::RegistraFinestre();
        Esegui("open frmPrecursoriExt\n"
               "set frmPrecursoriExt.chkRuota(1) 1\n"
               "set frmPrecursoriExt.DTPickerDa 05/01/2021\n"
               "set frmPrecursoriExt.DTPickerA 16/01/2021\n"
               "set frmPrecursoriExt.cboNumero 9\n"
               "set frmPrecursoriExt.cboNumeroEstrazioni 2\n");
    }
    forecast::frmPrecursoriExt& f() { return ui::form<forecast::frmPrecursoriExt>(); }
    std::string Insieme(const std::string& voce) {
        return Esegui("set frmPrecursoriExt.cboInsieme \"" + voce + "\"\nclick frmPrecursoriExt.cmdCalcola\n");
    }
};

TEST_F(PrecursoriExtFinestra, DefaultsAfterOpening) {
    Apri();
    Esegui("open frmPrecursoriExtSuper\n");
    auto& s = ui::form<forecast::frmPrecursoriExtSuper>();
    EXPECT_EQ(s.Caption(), "Precursori SuperEnalotto (Extended)");
    EXPECT_EQ(s.cboNumero.Text(), "1");
    EXPECT_EQ(s.cboNumeroEstrazioni.Text(), "9");
    EXPECT_EQ(s.cboUscite.Text(), "1");
    EXPECT_FALSE(s.cboUscite.Enabled());
    EXPECT_EQ(s.cboInsieme.Text(), "Visualizza precursori singoli");
    EXPECT_FALSE(s.cmdStampa.Enabled());
    EXPECT_FALSE(s.chkRuota);
}

TEST_F(PrecursoriExtFinestra, SizesAppendOverTheSamePassAndAChangeRunsItAgain) {
    Apri();
    Insieme("Visualizza precursori singoli");
    EXPECT_EQ(f().lblSortite.Caption(), "  Sortite del 9 nel periodo considerato : 3");
    auto righe = f().ListView[0].Dump();
    ASSERT_GE(righe.size(), 3u);
    EXPECT_EQ(righe[1], "1\t 100 %\t 3");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_EQ(ui::app().FindLoaded(common::frmElaborazioni::FormName), nullptr);

    Insieme("Visualizza insiemi di 4 numeri");
    righe = f().ListView[0].Dump();
    ASSERT_GE(righe.size(), 2u);
    // 2 as the single, 1 from the pair 1-2, then the triple 14-15-16: all weigh 6 but 2.
    EXPECT_EQ(righe[1], "01.14.15.16.\t 200 %\t--");
    const int insiemi = f().ListView[0].Count();
    // Same inputs: the pairs come below the sets, from the pass already made.
    Insieme("Visualizza insiemi di 2 numeri");
    EXPECT_EQ(f().ListView[0].Count(), insiemi + 20);
    EXPECT_EQ(f().ListView[0].Dump()[static_cast<std::size_t>(insiemi) + 1], " 1. 2\t 100 %\t 3");

    // A row's precursors present in the two latest draws: 9 closes the list in the last one.
    Esegui("set frmPrecursoriExt.ListView(0) #" + std::to_string(insiemi + 1) + "\n");
    EXPECT_EQ(f().ListView[1].Dump(),
              (std::vector<std::string>{"   Numero", " 1", " ", "E' presente il 9", "(numero cercato)", "nell'ultima estraz."}));

    // Another number picked from the list keeps the lists; the next calculation reads the
    // archive again and starts them anew.
    Esegui("set frmPrecursoriExt.cboNumero 90\n");
    EXPECT_EQ(f().ListView[1].Count(), 5);
    Insieme("Visualizza insiemi di 2 numeri");
    EXPECT_EQ(f().lblSortite.Caption(), "  Sortite del 90 nel periodo considerato : 0");
    EXPECT_EQ(f().ListView[0].Dump(), (std::vector<std::string>{"Numeri\tal\tPresenze", "Nessun dato da visualizzare\t\t"}));
    // Another number of draws empties both lists at once.
    Esegui("set frmPrecursoriExt.cboNumeroEstrazioni 3\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
}

TEST_F(PrecursoriExtFinestra, TheStopWindowAndTheCloseBoxStopThePass) {
    Apri();
    Esegui("during-yield click frmElaborazioni.cmdStop\nclick frmPrecursoriExt.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_EQ(ui::app().FindLoaded(common::frmElaborazioni::FormName), nullptr);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    // A calculation after the stop runs in full.
    Insieme("Visualizza precursori singoli");
    EXPECT_GT(f().ListView[0].Count(), 0);
    // While the pass yields the inputs are locked: no second search starts inside it.
    Esegui("set frmPrecursoriExt.cboNumeroEstrazioni 3\n");
    bool provato = false;
    platform.DuringYield([&] {
        provato = true;
        EXPECT_FALSE(f().cmdCalcola.UserClick());
        EXPECT_FALSE(f().cboInsieme.Enabled());
    });
    Esegui("click frmPrecursoriExt.cmdCalcola\n");
    EXPECT_TRUE(provato);
    EXPECT_TRUE(f().cboInsieme.Enabled());
    Esegui("during-yield close frmPrecursoriExt\nclick frmPrecursoriExt.cmdCalcola\n");
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

TEST_F(PrecursoriExtFinestra, PrintoutReportAndBet) {
    Apri();
    Insieme("Visualizza precursori singoli");
    platform.AnswerPrinter(1);
    Esegui("click frmPrecursoriExt.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    bool riga = false;
    for (const auto& r : pagina) riga = riga || r == "       1" + std::string(48, ' ') + "100 %   3";
    EXPECT_TRUE(riga);

    const auto file = dir / "ext.txt";
    Esegui("answer save " + file.string() + "\nclick frmPrecursoriExt.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_GT(testo.size(), 10u);
    const std::string parametri = "Numero estrazioni precedenti 2 sulla ruota di Bari      ";
    EXPECT_EQ(testo[2], std::string(static_cast<std::size_t>((76 - parametri.size()) / 2), ' ') + parametri);
    EXPECT_EQ(testo[3], "      Ricerca del numero 9 (Sortite : 3) dal 05/01/2021 al 16/01/2021");
    EXPECT_EQ(testo[6], "     | Insiemi numerici                               |  %  | Presenze |");
    EXPECT_EQ(testo[9], "      1" + std::string(48, ' ') + "100 %" + std::string(7, ' ') + "3  ");
    // Every cell written over: the report and the click on a set keep the sets the search listed.
    Esegui("click frmPrecursoriExt.ListView(0) 1\n");
    const auto presenti = f().ListView[1].Dump();
    ASSERT_GT(presenti.size(), 1u);
    for (int i = 1; i <= f().ListView[0].Count(); ++i)
        for (auto& cella : f().ListView[0].Item(i).cells) cella.Text = "77";
    const auto file2 = dir / "ext2.txt";
    Esegui("answer save " + file2.string() + "\nclick frmPrecursoriExt.cmdPrintToFile\n");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(file2)), testo);
    Esegui("click frmPrecursoriExt.ListView(0) 1\n");
    EXPECT_EQ(f().ListView[1].Dump(), presenti);

    Esegui("click frmPrecursoriExt.cmdGioca\nclick frmPrecursoriExt.cmdHelp\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    ASSERT_EQ(platform.CountOf("Help"), 1u);
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "6120");
}

// A number picked from its list keeps the rows, as do a wheel and a period changed: the
// printout and the report head them with the inputs of the pass that found them. Emptied, or
// stopped before its rows, the window has nothing to print.
TEST_F(PrecursoriExtFinestra, APrintoutHeadsItsRowsWithTheInputsOfTheirPass) {
    Apri();
    Insieme("Visualizza precursori singoli");
    const int righe = f().ListView[0].Count();
    ASSERT_GT(righe, 0);
    Esegui("set frmPrecursoriExt.cboNumero 12\nset frmPrecursoriExt.chkRuota(2) 1\n"
           "set frmPrecursoriExt.DTPickerDa 07/01/2021\nset frmPrecursoriExt.DTPickerA 14/01/2021\n");
    ASSERT_EQ(f().ListView[0].Count(), righe);
    const std::string parametri = "Numero estrazioni precedenti 2 sulla ruota di Bari      ";
    const std::string ricerca = "Ricerca del numero 9 (Sortite : 3) dal 05/01/2021 al 16/01/2021";
    platform.AnswerPrinter(1);
    Esegui("click frmPrecursoriExt.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    ASSERT_GT(pagina.size(), 5u);
    EXPECT_EQ(vb::Trim(pagina[3]), vb::Trim(parametri));
    EXPECT_EQ(vb::Trim(pagina[4]), ricerca);
    const auto file = dir / "ext.txt";
    Esegui("answer save " + file.string() + "\nclick frmPrecursoriExt.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_GT(testo.size(), 4u);
    EXPECT_EQ(vb::Trim(testo[2]), vb::Trim(parametri));
    EXPECT_EQ(vb::Trim(testo[3]), ricerca);

    const auto dopo = [this](std::size_t da) {
        const auto m = Messaggi();
        return std::vector<std::string>(m.begin() + static_cast<std::ptrdiff_t>(da), m.end());
    };
    std::size_t letti = Messaggi().size();
    Esegui("click frmPrecursoriExt.cmdCancella\nclick frmPrecursoriExt.cmdStampa\n"
           "answer save " + (dir / "vuoto.txt").string() + "\nclick frmPrecursoriExt.cmdPrintToFile\n");
    EXPECT_EQ(dopo(letti), (std::vector<std::string>{common::NullaDaStampare, common::NullaDaStampare}));
    EXPECT_FALSE(std::filesystem::exists(dir / "vuoto.txt"));
    // A pass stopped leaves the list empty, and nothing of the run before to print.
    Esegui("set frmPrecursoriExt.cboNumero 9\nclick frmPrecursoriExt.cmdCalcola\n");
    ASSERT_GT(f().ListView[0].Count(), 0);
    letti = Messaggi().size();
    Esegui("set frmPrecursoriExt.cboNumeroEstrazioni 3\n"
           "during-yield click frmElaborazioni.cmdStop\nclick frmPrecursoriExt.cmdCalcola\n"
           "click frmPrecursoriExt.cmdStampa\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(dopo(letti), std::vector<std::string>{common::NullaDaStampare});
    EXPECT_EQ(platform.Documents().size(), 1u);
}

TEST_F(PrecursoriExtFinestra, SuperEnalottoWindowReadsTheSixNumbers) {
    Apri();
    // The SuperEnalotto analyses start at draw 3966 (04/01/1947): the records before it hold no draw.
    std::vector<common::RecordSuperEnalotto> super(3965, prova::Super("01/01/1946", {0, 0, 0, 0, 0, 0}));
    for (const auto& r : {prova::Super("05/01/2021", {1, 2, 9, 3, 4, 5}), prova::Super("07/01/2021", {6, 7, 8, 10, 11, 12}),
                          prova::Super("09/01/2021", {9, 13, 14, 15, 16, 17})})
        super.push_back(r);
    SuperEnalotto(super);
    common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    Esegui("open frmPrecursoriExtSuper\n"
           "set frmPrecursoriExtSuper.DTPickerDa 05/01/2021\n"
           "set frmPrecursoriExtSuper.DTPickerA 09/01/2021\n"
           "set frmPrecursoriExtSuper.cboNumero 9\n"
           "set frmPrecursoriExtSuper.cboNumeroEstrazioni 2\n"
           "click frmPrecursoriExtSuper.cmdCalcola\n");
    auto& s = ui::form<forecast::frmPrecursoriExtSuper>();
    EXPECT_EQ(s.lblSortite.Caption(), "  Sortite del 9 nel periodo considerato : 2");
    // 1 and 2 stand before 9 in draw 1; 3, 4 and 5 after it are not precursors.
    const auto righe = s.ListView[0].Dump();
    for (const auto& r : righe) EXPECT_NE(r.substr(0, 2), "3\t");
    const auto file = dir / "super.txt";
    // A number picked after the search heads nothing: the rows are those of 9.
    Esegui("set frmPrecursoriExtSuper.cboNumero 8\n");
    Esegui("answer save " + file.string() + "\nclick frmPrecursoriExtSuper.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    ASSERT_GT(testo.size(), 4u);
    EXPECT_EQ(vb::Trim(testo[1]), "Quintara - Precursori Extended Superenalotto");
    EXPECT_EQ(vb::Trim(testo[2]), "Numero estrazioni precedenti 2");
    EXPECT_EQ(vb::Trim(testo[3]), "Ricerca del numero 9 (Sortite : 2) dal 05/01/2021 al 09/01/2021");
    Esegui("click frmPrecursoriExtSuper.cmdGioca\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocateSuper"));
}

} // namespace
