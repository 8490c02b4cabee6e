// "Morvela" driven as the user drives it: the search on a hand-made archive, the lists, the
// wheel and seat handlers, the navigation, the viewer with its export, the reports, and two
// instances with their own recent-draw choices.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/clsIni.h"
#include "forecast/pairingsearch/frmMorvela.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelte.h"
#include "support/ColonneLista.h"
#include "vb/vb.h"

using testsupport::ReadFile;
namespace fp = forecast::pairingsearch;

namespace {

// Bari: the reference 1 2 3 4 5 at draw 4; draws 2 and 1 share 1-2-4 and 1-2-3 with it (pairs
// 20 40 and 20 30), and draw 1 shares 1-2-20 with draw 2 (pair 3 30).
std::vector<common::RecordEstrazione> ArchivioMorvela() {
    return {prova::Estrazione("02/01/2020", {{1, 2, 3, 20, 30}}, 1), prova::Estrazione("04/01/2020", {{1, 2, 4, 20, 40}}, 2),
            prova::Estrazione("07/01/2020", {{60, 61, 62, 63, 64}}, 3), prova::Estrazione("09/01/2020", {{1, 2, 3, 4, 5}}, 4)};
}

class MorvelaFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto(ArchivioMorvela());
        finestreprova::RegistraFinestre();
        common::ScriviImpostazioni("Settings", {{"RuoteConNz", "YNNNNNNNNNN"}});
    }
    void Calcola() {
        Esegui("open frmMorvela\nset frmMorvela.DTPickerDa 02/01/2020\nset frmMorvela.DTPickerA 09/01/2020\n"
               "click frmMorvela.cmdCalcola\n");
    }
    static std::vector<fp::frmMorvela*> Istanze() {
        std::vector<fp::frmMorvela*> r;
        for (ui::Form* f : ui::app().Forms())
            if (auto* m = dynamic_cast<fp::frmMorvela*>(f)) r.push_back(m);
        return r;
    }
    static std::vector<fp::frmVisualizzaEstrazScelte*> Visualizzatori() {
        std::vector<fp::frmVisualizzaEstrazScelte*> r;
        for (ui::Form* f : ui::app().Forms())
            if (auto* m = dynamic_cast<fp::frmVisualizzaEstrazScelte*>(f)) r.push_back(m);
        return r;
    }
    fp::frmMorvela& f() { return *Istanze().front(); }
    // The row of number n in the lists, as "number\tpairs\tcount\tsignals".
    std::string Riga(fp::frmMorvela& m, int n) {
        auto& lv = m.ListView1[n <= 45 ? 0 : 1];
        for (int r = 1; r <= lv.Count(); ++r)
            if (lv.Item(r).Text() == std::to_string(n))
                return lv.Item(r).Text() + "\t" + testsupport::Cella(lv, r, "Abbinamenti") + "\t" +
                       testsupport::Cella(lv, r, n <= 45 ? "Tot." : "Tot") + "\t" +
                       testsupport::Cella(lv, r, "Segnal.");
        return "missing";
    }
};

// The wheel boxes show the wheels' pictures, as the other forecasting windows' do: a box with no
// word of its own is the one the screen draws its wheel's picture on.
TEST_F(MorvelaFinestra, WheelBoxesShowTheWheelsPictures) {
    Esegui("open frmMorvela\n");
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(f().chkRuota[i].Caption(), "") << "wheel box " << i;
}

TEST_F(MorvelaFinestra, SearchFillsTheListsTheCinquinaAndTheGroupTotals) {
    Calcola();
    EXPECT_EQ(f().DescrizioneRuote, "Bari");
    EXPECT_TRUE(f().cmdOpzioni.Enabled());
    EXPECT_EQ(f().cboRuota.Text(), "BARI      ");
    EXPECT_EQ(Riga(f(), 20), "20\t30-40\t2\t[2] ");
    EXPECT_EQ(Riga(f(), 30), "30\t3-20\t2\t[2] X");  // paired with the reference number 3
    EXPECT_EQ(Riga(f(), 3), "3\t30\t1\t[1] ");
    EXPECT_EQ(Riga(f(), 7), "7\t\t\t[0] ");
    EXPECT_EQ(f().ListView1[0].Item(3).cells[0].ForeColor, fp::ColoreRiferimento);
    EXPECT_EQ(f().ListView1[0].Count(), 47);
    std::string cinquina, totali;
    for (int i = 1; i <= 5; ++i) cinquina += f().lblNumero[i].Caption() + " ";
    for (int g = 0; g <= 8; ++g) totali += f().lblRisultatoDecina[g].Caption() + " ";
    EXPECT_EQ(cinquina, "1 2 3 4 5 ");
    EXPECT_EQ(totali, "1 4 1 0 0 0 0 0 0 ");
    EXPECT_FALSE(f().lblDecina[6].Visible());
    Esegui("set frmMorvela.cboDecQui Decine\n");
    EXPECT_EQ(f().ListView1[0].Count(), 49);
    EXPECT_EQ(f().lblDecina[8].Caption(), "81 - 90");
    EXPECT_EQ(f().lblRisultatoDecina[1].Caption(), "2");
    // "Totale" unticks and disables the second wheel.
    Esegui("set frmMorvela.chkSeconda 1\nset frmMorvela.CboSceltaVisualizzazione Totale\n");
    EXPECT_EQ(f().chkSeconda.Value(), 0);
    EXPECT_FALSE(f().chkSeconda.Enabled());
    Esegui("set frmMorvela.CboSceltaVisualizzazione \"Singola ruota\"\n");
    EXPECT_TRUE(f().chkSeconda.Enabled());
    EXPECT_EQ(f().chkSeconda.Value(), 0);

    // An end before the start is refused; the results of the reference before went with its date.
    Esegui("set frmMorvela.DTPickerDa 09/01/2020\nset frmMorvela.DTPickerA 02/01/2020\nclick frmMorvela.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Data fine minore della data inizio"});
    EXPECT_EQ(f().ListView1[0].Count(), 0);
}

// Esc stops the search: the lists and the wheel choices stay empty, the inputs come back, and
// the next search shows what a search never stopped shows.
TEST_F(MorvelaFinestra, EscStopsTheSearchAndShowsNothing) {
    Calcola();
    const auto righe = f().ListView1[0].Dump();
    const std::string durante =
        Esegui("during-yield dump frmMorvela.cmdCalcola enabled\nduring-yield esc\nclick frmMorvela.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_EQ(f().ListView1[0].Count(), 0);
    EXPECT_EQ(f().cboRuota.ListCount(), 0);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui("click frmMorvela.cmdCalcola\n");
    EXPECT_EQ(f().ListView1[0].Dump(), righe);
    EXPECT_EQ(Riga(f(), 20), "20\t30-40\t2\t[2] ");
}

TEST_F(MorvelaFinestra, OptionsChooseTheReferenceDrawsOfASingleWheel) {
    Esegui("open frmMorvela\nclick frmMorvela.cmdOpzioni\n");
    EXPECT_TRUE(f().fraOpzioni.Visible());
    // Only the draw two before the reference: 1 2 4 20 40 against 1 2 3 20 30 leaves 3 30.
    Esegui("set frmMorvela.chkEstraMeno(0) 0\nset frmMorvela.chkEstraMeno(1) 0\nset frmMorvela.chkEstraMeno(3) 0\n"
           "click frmMorvela.cmdOk\n");
    EXPECT_FALSE(f().fraOpzioni.Visible());
    Calcola();
    EXPECT_EQ(Riga(f(), 3), "3\t30\t1\t[1] ");
    EXPECT_EQ(Riga(f(), 20), "20\t\t\t[0] ");
    EXPECT_EQ(f().lblNumero[1].Caption(), "0");  // the reference draw itself was not analysed
    // No offset at all: every count 0, every number listed.
    Esegui("click frmMorvela.cmdOpzioni\nset frmMorvela.chkEstraMeno(2) 0\nclick frmMorvela.cmdCalcola\n");
    EXPECT_EQ(f().ListView1[0].Count(), 47);
    EXPECT_EQ(Riga(f(), 30), "30\t\t\t[0] ");
}

TEST_F(MorvelaFinestra, WheelAndSeatChoicesNameTheChoiceAndClearOnlyWhenItIsNoSeat) {
    Calcola();
    Esegui("click frmMorvela.cmdSede(0)\n");
    EXPECT_EQ(f().DescrizioneRuote, "Sede di Roma");
    EXPECT_FALSE(f().cmdOpzioni.Enabled());
    EXPECT_EQ(f().ListView1[0].Count(), 0);
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RuoteConNz", ""), "NYYNNNNYNNY");
    Esegui("set frmMorvela.chkRuota(11) 0\n");
    EXPECT_EQ(f().DescrizioneRuote, "CA FI RO ");
    Esegui("set frmMorvela.chkRuota(11) 1\n");
    EXPECT_EQ(f().DescrizioneRuote, "Sede di Roma");
    Esegui("click frmMorvela.cmdSede(2)\n");
    EXPECT_EQ(f().DescrizioneRuote, "Sede di Napoli");
    Esegui("set frmMorvela.chkRuota(0) 1\nset frmMorvela.chkRuota(11) 1\n");
    EXPECT_EQ(f().DescrizioneRuote, "Tutte + NZ");
    EXPECT_FALSE(f().cmdOpzioni.Enabled());
    EXPECT_EQ(f().NumeroRuote, 11);
    // One wheel with results, then a second wheel: the lists are cleared.
    common::ScriviImpostazioni("Settings", {{"RuoteConNz", "YNNNNNNNNNN"}});
    Esegui("close frmMorvela\n");
    Calcola();
    Esegui("set frmMorvela.chkRuota(2) 1\n");
    EXPECT_EQ(f().DescrizioneRuote, "BA CA ");
    EXPECT_EQ(f().ListView1[0].Count(), 0);
    Esegui("set frmMorvela.chkRuota(2) 0\n");
    EXPECT_TRUE(f().cmdOpzioni.Enabled());
    EXPECT_EQ(f().ListView1[0].Count(), 0);
}

TEST_F(MorvelaFinestra, NavigationStopsAtTheArchiveEnds) {
    Calcola();
    Esegui("click frmMorvela.cmdDataSucc\nclick frmMorvela.cmdUltima\n");
    EXPECT_EQ(f().ListView1[0].Count(), 47);  // already on the last draw: nothing changes
    Esegui("click frmMorvela.cmdDataPrec\n");
    EXPECT_EQ(f().txtDataFine.Text(), "07/01/2020");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "07/01/2020");
    EXPECT_EQ(f().ListView1[0].Count(), 0);
    Esegui("click frmMorvela.cmdDataPrec\nclick frmMorvela.cmdDataPrec\nclick frmMorvela.cmdDataPrec\n");
    EXPECT_EQ(f().txtDataFine.Text(), "02/01/2020");
    Esegui("click frmMorvela.cmdUltima\n");
    EXPECT_EQ(f().txtDataFine.Text(), "09/01/2020");
}

// A reference date typed into the picker empties the results once the picker is left, as the
// arrows do, and the arrows then step from it.
TEST_F(MorvelaFinestra, ATypedReferenceDateEmptiesTheResultsAndTheArrowsStepFromIt) {
    Calcola();
    const struct {
        const char* data;
        const char* via; // how the user leaves the picker
        const char* prima; // the draw "<" then goes to
    } casi[] = {
        {"07012020", "leave frmMorvela.DTPickerA", "04/01/2020"},
        {"05/01/2020", "click frmMorvela.cmdOpzioni", "02/01/2020"}, // between two draws: from the one before
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        Esegui("set frmMorvela.DTPickerA 09/01/2020\nclick frmMorvela.cmdCalcola\n");
        ASSERT_EQ(f().ListView1[0].Count(), 47);
        Esegui(std::string("type frmMorvela.DTPickerA ") + c.data + "\n" + c.via + "\n");
        EXPECT_EQ(f().ListView1[0].Count(), 0);
        EXPECT_EQ(f().cboRuota.ListCount(), 0);
        EXPECT_EQ(f().lblNumero[1].Caption(), "");
        Esegui("click frmMorvela.cmdOk\nclick frmMorvela.cmdDataPrec\n");
        EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), c.prima);
    }
}

TEST_F(MorvelaFinestra, ViewerMarksThePartnersAndExportsTheTickedRows) {
    Calcola();
    Esegui("click frmMorvela.ListView1(0) 16\n");  // the blank row after 15
    EXPECT_TRUE(Visualizzatori().empty());
    Esegui("click frmMorvela.ListView1(0) 21\n");  // number 20: partners 30 and 40
    ASSERT_EQ(Visualizzatori().size(), 1u);
    auto& v = *Visualizzatori()[0];
    EXPECT_EQ(v.lblNumero.Caption(), "20");
    EXPECT_EQ(v.lblDataEst[0].Caption(), "09/01/2020");
    EXPECT_EQ(v.lblDataEst[4].Caption(), "");  // before the first draw
    EXPECT_EQ(v.chkQuale[6].Value(), 0);
    std::vector<std::string> marcati;
    for (int i = 1; i <= 50; ++i)
        if (v.lblEstratto[i].ForeColor() == 0xC0) marcati.push_back(std::to_string(i) + ":" + v.lblEstratto[i].Caption());
    EXPECT_EQ(marcati, (std::vector<std::string>{"15:40", "20:30"}));

    const auto file = dir / "Morvela_Bari.csv";
    Esegui("answer save " + file.string() + "\nclick frmVisualizzaEstrazScelte.cmdExcel\n");
    EXPECT_EQ(ReadFile(file), ";20;    Bari;;;;;;;\r\n;;;;;;;;;;\r\n- 5;;;;;;;;\r\n- 4;;;;;;;;\r\n"
                              "- 3;1;02/01/20;1;2;3;20;30;\r\n- 2;2;04/01/20;1;2;4;20;40;\r\n"
                              "- 1;3;07/01/20;60;61;62;63;64;\r\n- 0;4;09/01/20;1;2;3;4;5;\r\n");
    const auto dialogo = platform.EventsOf("ShowSave").back();
    EXPECT_EQ(dialogo.args.at(1), "File di excel (*.Csv)|*.Csv");

    // Unticking a row and reloading empties it and repaints the numbers black.
    Esegui("set frmVisualizzaEstrazScelte.chkQuale(1) 0\nclick frmVisualizzaEstrazScelte.cmdRefresh\n");
    EXPECT_EQ(v.lblDataEst[1].Caption(), "");
    EXPECT_EQ(v.lblEstratto[1].ForeColor(), 0u);
    EXPECT_EQ(v.lblEstratto[15].ForeColor(), 0xC0u);
    EXPECT_FALSE((*f().EstrazioniScelte)[1]);
    Esegui("click frmVisualizzaEstrazScelte.cmdChudi\n");
    EXPECT_TRUE(Visualizzatori().empty());
}

TEST_F(MorvelaFinestra, TwoInstancesKeepTheirOwnRecentDraws) {
    Calcola();
    Calcola();
    auto istanze = Istanze();
    ASSERT_EQ(istanze.size(), 2u);
    auto& a = *istanze[0];
    auto& b = *istanze[1];
    b.DTPickerDa.UserSet("02/01/2020");
    b.DTPickerA.UserSet("09/01/2020");
    b.cmdCalcola.UserClick();
    b.ListView1[0].UserClickItem(21);
    a.ListView1[0].UserClickItem(21);
    auto viewer = Visualizzatori();
    ASSERT_EQ(viewer.size(), 2u);
    // b's viewer drops draws R - 2 and R - 3, where 30 and 40 came out.
    viewer[0]->chkQuale[2].UserClick();
    viewer[0]->chkQuale[3].UserClick();
    EXPECT_FALSE((*b.EstrazioniScelte)[2]);
    EXPECT_TRUE((*a.EstrazioniScelte)[2]);
    b.cboDecQui.UserSet("Decine");
    a.cboDecQui.UserSet("Decine");
    EXPECT_EQ(Riga(b, 20), "20\t30-40\t2\t[0] ");
    EXPECT_EQ(Riga(a, 20), "20\t30-40\t2\t[2] ");
    // Each viewer reloads with its own window's flags.
    viewer[0]->cmdRefresh.UserClick();
    viewer[1]->cmdRefresh.UserClick();
    EXPECT_EQ(viewer[0]->lblDataEst[2].Caption(), "");
    EXPECT_EQ(viewer[1]->lblDataEst[2].Caption(), "04/01/2020");
    // And the reports of each: S of number 20.
    const auto fa = dir / "a.txt", fb = dir / "b.txt";
    platform.AnswerSave(fa.string());
    a.cmdPrintToFile.UserClick();
    platform.AnswerSave(fb.string());
    b.cmdPrintToFile.UserClick();
    const auto ra = prova::RigheCrLf(ReadFile(fa)), rb = prova::RigheCrLf(ReadFile(fb));
    ASSERT_EQ(ra.size(), 1u + 2 + 6 + 49 + 2);
    EXPECT_EQ(ra[1], "Ricerca dal 02/01/2020 - Ruota: Bari - Cinquina del 09/01/2020: 1-2-3-4-5");
    const std::size_t riga20 = 8 + 21;  // 20 is on the 21st body line with Decine
    EXPECT_EQ(ra[riga20].substr(0, 48), " 20) 30-40" + std::string(33, ' ') + " 2 2 ");
    EXPECT_EQ(rb[riga20].substr(0, 48), " 20) 30-40" + std::string(33, ' ') + " 2 0 ");
}

TEST_F(MorvelaFinestra, PrintsAndReportsNeedAShownSearch) {
    Esegui("open frmMorvela\nclick frmMorvela.cmdStampa\nclick frmMorvela.cmdStampaAnalitica\nclick frmMorvela.cmdPrintToFile\n");
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(f().frameSceltaStampa.Visible());
    Esegui("close frmMorvela\n");
    common::ScriviImpostazioni("Settings", {{"RuoteConNz", "YYNNNNNNNNN"}});
    Calcola();
    platform.AnswerPrinter(2);
    Esegui("click frmMorvela.cmdStampa\nclick frmMorvela.cmdStampaAnalitica\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 4u);  // two copies of two wheels
    EXPECT_FALSE(f().frameSceltaStampa.Visible());
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    EXPECT_EQ(vb::Trim(righe.at(2)), "Ricerca dal 02/01/2020 - Ruota: Bari - Cinquina del 09/01/2020: 1-2-3-4-5");
    platform.AnswerPrinter(3);
    Esegui("click frmMorvela.cmdStampa\nclick frmMorvela.cmdStampaSintetica\n");
    ASSERT_EQ(platform.Documents().size(), 2u);  // the copies follow one another in one document
    int titoli = 0;
    for (const auto& pagina : platform.Documents()[1].Pages)
        for (const auto& riga : prova::RigheStampate(pagina)) titoli += riga.find("Ricerca dal 02/01/2020 - Ruota: BARI") != std::string::npos;
    EXPECT_EQ(titoli, 3);
    // Closing writes the height.
    Esegui("close frmMorvela\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "MorvelaHeight", ""), std::to_string(12000));
}

TEST_F(MorvelaFinestra, TheSyntheticPrintAndTheViewerTakeTheRowsAsWrittenNotTheScreen) {
    Calcola();
    const auto sintetica = [&] {
        platform.AnswerPrinter(1);
        Esegui("click frmMorvela.cmdStampa\nclick frmMorvela.cmdStampaSintetica\n");
        return prova::RigheStampate(platform.Documents().back().Pages.at(0));
    };
    const auto prima = sintetica();
    // Every cell, number and total on screen written over.
    for (int l = 0; l <= 1; ++l)
        for (int r = 1; r <= f().ListView1[l].Count(); ++r)
            for (auto& cella : f().ListView1[l].Item(r).cells) cella.Text = "77";
    for (int i = 1; i <= 5; ++i) f().lblNumero[i].SetCaption("77");
    for (int g = 0; g <= 8; ++g) f().lblRisultatoDecina[g].SetCaption("77");
    EXPECT_EQ(sintetica(), prima);

    // The click on number 20's row opens the viewer on 20 and its partners 30 and 40.
    Esegui("click frmMorvela.ListView1(0) 21\n");
    ASSERT_EQ(Visualizzatori().size(), 1u);
    auto& v = *Visualizzatori()[0];
    EXPECT_EQ(v.lblNumero.Caption(), "20");
    EXPECT_EQ(v.lblEstratto[15].ForeColor(), 0xC0u);
    EXPECT_EQ(v.lblEstratto[20].ForeColor(), 0xC0u);
    // The viewer's own labels written over: its reload and export keep the draws it wrote.
    for (int k = 0; k <= 9; ++k) {
        v.lblNumeroEst[k].SetCaption("77");
        v.lblDataEst[k].SetCaption("77");
    }
    for (int i = 1; i <= 50; ++i) v.lblEstratto[i].SetCaption("77");
    for (auto* l : {&v.lblNumero, &v.lblNumeroRuota, &v.lblNumeroEstrazione}) l->SetCaption("77");
    const auto file = dir / "Morvela_Bari.csv";
    Esegui("answer save " + file.string() + "\nclick frmVisualizzaEstrazScelte.cmdExcel\n");
    EXPECT_EQ(ReadFile(file), ";20;    Bari;;;;;;;\r\n;;;;;;;;;;\r\n- 5;;;;;;;;\r\n- 4;;;;;;;;\r\n"
                              "- 3;1;02/01/20;1;2;3;20;30;\r\n- 2;2;04/01/20;1;2;4;20;40;\r\n"
                              "- 1;3;07/01/20;60;61;62;63;64;\r\n- 0;4;09/01/20;1;2;3;4;5;\r\n");
    Esegui("click frmVisualizzaEstrazScelte.cmdRefresh\n");
    EXPECT_EQ(v.lblDataEst[0].Caption(), "09/01/2020");
    EXPECT_EQ(v.lblEstratto[15].Caption(), "40");
    EXPECT_EQ(v.lblEstratto[15].ForeColor(), 0xC0u);
}

} // namespace
