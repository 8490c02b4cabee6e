// The spy-number windows of 10eLotto and SuperEnalotto: the same window with their draws, caps
// and wording.
#include "RigheStampate.h"
#include "SpieProva.h"
#include "ambata/FinestreProva.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "forecast/spies/FinestraSimpatici.h"

namespace {

using namespace forecast::spie;

class SimpaticiGemelli : public prova::Cartella {
protected:
    // SuperEnalotto: the analyses start at draw 3966; three draws after the empty records.
    void ApriSuper() {
        Lotto(spieprova::Sei());
        std::vector<common::RecordSuperEnalotto> super(3965, prova::Super("01/01/1946", {0, 0, 0, 0, 0, 0}));
        for (const auto& r : {prova::Super("05/01/2021", {5, 12, 30, 40, 50, 60}, 7, 8),
                              prova::Super("07/01/2021", {1, 2, 3, 4, 5, 6}, 12),
                              prova::Super("09/01/2021", {12, 7, 8, 9, 10, 11})})
            super.push_back(r);
        SuperEnalotto(super);
        finestreprova::RegistraFinestre();
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
        Esegui("open frmNumeriSimpaticiSuperEnalotto\n"
               "set frmNumeriSimpaticiSuperEnalotto.DTPickerDa 05/01/2021\n"
               "set frmNumeriSimpaticiSuperEnalotto.DTPickerA 09/01/2021\n"
               "click frmNumeriSimpaticiSuperEnalotto.lblTabella(4)\nclick frmNumeriSimpaticiSuperEnalotto.lblTabella(11)\n");
    }
    // 10eLotto: the six draws with the first nine wheels drawn, so that 10eLotto draws derive;
    // the first ten numbers chosen.
    void Apri10eLotto() {
        Lotto(spieprova::Sei());
        finestreprova::RegistraFinestre();
        common::ctx().GiocoCorrente = common::Gioco10eLotto;
        auto tutte = spieprova::Sei();
        for (auto& e : tutte)
            for (int w = 1; w < 10; ++w)
                for (int p = 0; p < 5; ++p)
                    e.Ruote[w][p] = static_cast<std::uint8_t>(w * 5 + p + 20 > 90 ? p + 1 : w * 5 + p + 20);
        Lotto(tutte);
        Esegui("open frmNumeriSimpatici10eLotto\n"
               "set frmNumeriSimpatici10eLotto.DTPickerDa 05/01/2021\nset frmNumeriSimpatici10eLotto.DTPickerA 16/01/2021\n");
        for (int k = 0; k < 10; ++k) Esegui("click frmNumeriSimpatici10eLotto.lblTabella(" + std::to_string(k) + ")\n");
    }
    FinestraSimpatici& s() { return ui::form<frmNumeriSimpaticiSuperEnalotto>(); }
};

TEST_F(SimpaticiGemelli, SuperEnalottoSearchesTheSixNumbers) {
    ApriSuper();
    EXPECT_EQ(s().Caption(), "Quintara - Numeri Simpatici o numeri Spia SuperEnalotto");
    EXPECT_TRUE(s().optStessaEstrazione.Value());
    EXPECT_FALSE(s().txtNumeroEstrazioni.Enabled());
    EXPECT_EQ(s().ListView1.ColumnHeaders()[0].Text, "Numeri");
    Esegui("click frmNumeriSimpaticiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(s().lblEstrazioniConsiderate.Caption(), "3");
    // Jolly and superstar never count; the spies are never counted in their own draw.
    const auto righe = s().ListView1.Dump();
    ASSERT_EQ(righe.size(), 1u + 14);
    EXPECT_EQ(righe[1], "         1\t   1");
    EXPECT_EQ(s().ListView2.Dump(), (std::vector<std::string>{"Formazione\tSortite", "12\t1", " 5-12\t1", " 5\t1"}))
        << "equal counts in descending text order";

    // Ambi select the following draws with N = 5; a period of three draws is then too short.
    Esegui("set frmNumeriSimpaticiSuperEnalotto.cboSorte Ambi\n");
    EXPECT_TRUE(s().optEstrazioniSuccessive.Value());
    EXPECT_EQ(s().txtNumeroEstrazioni.Text(), "5");
    Esegui("click frmNumeriSimpaticiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Data finale minore della data iniziale !");
    Esegui("set frmNumeriSimpaticiSuperEnalotto.txtNumeroEstrazioni 1\nclick frmNumeriSimpaticiSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(s().ListView1.Count(), 30) << "15 ambi of d2 after d1, 15 of d3 after d2";
    EXPECT_EQ(s().ListView1.Dump()[1], "     1- 2\t   1");

    // The draw loader, under the words that say what it does (not its name "Check1"): 3965 is
    // before the first SuperEnalotto draw; 3967 loads its six numbers.
    EXPECT_EQ(Esegui("dump frmNumeriSimpaticiSuperEnalotto.Check1 caption\n"), "Usciti nell'estrazione n.\n");
    Esegui("set frmNumeriSimpaticiSuperEnalotto.Check1 1\n");
    EXPECT_EQ(s().txtNumeroEstrazione.Text(), "3968");
    Esegui("set frmNumeriSimpaticiSuperEnalotto.txtNumeroEstrazione 3965\n");
    EXPECT_EQ(s().lblDataEstrazione.Caption(), "");
    Esegui("set frmNumeriSimpaticiSuperEnalotto.txtNumeroEstrazione 3967\nclick frmNumeriSimpaticiSuperEnalotto.cmdOk\n");
    EXPECT_EQ(s().lblDataEstrazione.Caption(), "del 07/01/2021");
    EXPECT_EQ(s().Selezionati(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s().cboQuanti.ListCount(), 6);
    // A record before 1947 is loaded like the others, without a message: the board is cleared
    // and its six numbers, all missing here, select nothing.
    const auto messaggi = Messaggi().size();
    Esegui("set frmNumeriSimpaticiSuperEnalotto.txtNumeroEstrazione 3965\nclick frmNumeriSimpaticiSuperEnalotto.cmdOk\n");
    EXPECT_EQ(Messaggi().size(), messaggi);
    EXPECT_TRUE(s().Selezionati().empty());
    Esegui("set frmNumeriSimpaticiSuperEnalotto.txtNumeroEstrazione 3967\nclick frmNumeriSimpaticiSuperEnalotto.cmdOk\n");

    const auto file = dir.path() / "super.txt";
    Esegui("click frmNumeriSimpaticiSuperEnalotto.cmdCalcola\nanswer save " + file.string() +
           "\nclick frmNumeriSimpaticiSuperEnalotto.cmdPrintToFile\n");
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    EXPECT_NE(byte.find("\r\n" + std::string(24, ' ') + "Quintara - Numeri simpatici Superenalotto\r\n"), std::string::npos);
    EXPECT_NE(byte.find("Nelle 1 estrazioni successive\r\n"), std::string::npos);
    EXPECT_EQ(std::filesystem::exists(dir.path() / "Datiutente" / "Simpatici.dat"), false) << "only Lotto hands numbers over";
    Esegui("click frmNumeriSimpaticiSuperEnalotto.cmdGioca\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocateSuper"));
}

TEST_F(SimpaticiGemelli, TenELottoCountsTheTwentyNumbers) {
    Apri10eLotto();
    auto& d = ui::form<frmNumeriSimpatici10eLotto>();
    EXPECT_EQ(d.cboQuanti.ListCount(), 10) << "up to \"10 dei selezionati\"";
    EXPECT_FALSE(d.Check1.Visible());
    Esegui("click frmNumeriSimpatici10eLotto.cmdCalcola\n");
    EXPECT_EQ(d.lblEstrazioniConsiderate.Caption(), "6");
    ASSERT_GT(d.ListView1.Count(), 0);
    EXPECT_EQ(d.ListView1.ColumnHeaders().size(), 2u);
}

// Both twins search through the runner: the inputs and the board are off while it runs; Esc or
// the close box stops it, and a stopped search lists nothing and counts nothing (the count is
// emptied as every search starts).
TEST_F(SimpaticiGemelli, EscOrTheCloseBoxStopsTheSearchAndItShowsNothingNew) {
    struct Caso {
        const char* finestra;
        std::function<void()> apri;
    };
    for (const Caso& caso : {Caso{"frmNumeriSimpaticiSuperEnalotto", [this] { ApriSuper(); }},
                             Caso{"frmNumeriSimpatici10eLotto", [this] { Apri10eLotto(); }}}) {
        SCOPED_TRACE(caso.finestra);
        caso.apri();
        const std::string f = caso.finestra;
        auto& w = static_cast<FinestraSimpatici&>(*ui::app().FindLoaded(f));
        Esegui("click " + f + ".cmdCalcola\n");
        const auto spiati = w.ListView1.Dump(), ricercati = w.ListView2.Dump();
        ASSERT_GT(w.ListView1.Count(), 0);
        const std::string durante = Esegui("during-yield dump " + f + ".cmdCalcola enabled\n" +
                                           "during-yield dump " + f + ".lblTabella(20) enabled\n" +
                                           "during-yield dump " + f + ".cboSorte enabled\n" +
                                           "during-yield esc\nclick " + f + ".cmdCalcola\n");
        EXPECT_EQ(durante, "False\nFalse\nFalse\n");
        EXPECT_EQ(w.ListView1.Count(), 0);
        EXPECT_EQ(w.ListView2.Count(), 0);
        EXPECT_EQ(w.lblEstrazioniConsiderate.Caption(), "");
        EXPECT_TRUE(w.cmdCalcola.Enabled());
        EXPECT_TRUE(w.lblTabella[20].Enabled());
        EXPECT_TRUE(w.cboSorte.Enabled());
        Esegui("click " + f + ".cmdCalcola\n");
        EXPECT_EQ(w.ListView1.Dump(), spiati);
        EXPECT_EQ(w.ListView2.Dump(), ricercati);

        Esegui("during-yield close " + f + "\nclick " + f + ".cmdCalcola\n");
        EXPECT_EQ(ui::app().FindLoaded(f), nullptr);
    }
}

} // namespace
