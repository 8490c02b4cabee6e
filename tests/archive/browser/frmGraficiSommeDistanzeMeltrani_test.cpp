// The sums and distances of thirty draws, filled as the browser fills it.
#include "ScenarioArchivio.h"

#include "archive/browser/frmConsultaEstrazioni.h"
#include "archive/browser/frmGrafico30Somme.h"
#include "archive/browser/frmGraficiSommeDistanzeMeltrani.h"
#include "archive/browser/frmGraficoSomme.h"
#include "ui/Constants.h"

using prova::Estrazione;
using testsupport::ReadFile;

namespace {

// Twenty-five draws from 05/01/2021, every other day; Bari holds numbers in draws 1, 2,
// 3, 17 and 25 only (a wheel without numbers shows "-").
std::vector<common::RecordEstrazione> ArchivioGrafici() {
    std::vector<common::RecordEstrazione> a;
    for (int d = 1; d <= 25; ++d) {
        char data[11];
        std::snprintf(data, sizeof data, "%02d/%02d/2021", (d * 2 + 3) % 28 + 1, 1 + (d * 2 + 3) / 28);
        prova::Ruota bari{};
        if (d == 1) bari = {20, 25, 30, 15, 2}; // sums 45 at pairs 1 - 2 and 3 - 4; distances 5 and 10 twice
        if (d == 2) bari = {10, 3, 35, 42, 60}; // sums 45 at pairs 1 - 3 and 2 - 4
        if (d == 3) bari = {1, 2, 3, 40, 5};    // pair 2 - 4: 42
        if (d == 17) bari = {6, 20, 7, 22, 8};  // pair 2 - 4: 42 again
        if (d == 25) bari = {1, 89, 45, 90, 10};
        a.push_back(Estrazione(data, {bari}));
    }
    return a;
}

class Somme30 : public prova::Scenario {
protected:
    void SetUp() override {
        prova::Scenario::SetUp();
        Apri(ArchivioGrafici());
        archive::SommeDistanze30Attivo = false;
    }
    archive::frmGraficiSommeDistanzeMeltrani& f() { return ui::form<archive::frmGraficiSommeDistanzeMeltrani>(); }
};

TEST_F(Somme30, FollowsTheBrowsedDrawAndShowsDashesPastAShortArchive) {
    archive::AggiornaSommeDistanze30(nullptr, 20, 0); // all wheels: Bari
    EXPECT_EQ(f().lblInizio.Caption(), "1");
    EXPECT_EQ(f().RuotaScelta, 1);
    EXPECT_EQ(f().lblDescrizioneRuota.Caption(), "Bari      ");
    EXPECT_TRUE(f().optOrdinamento[0].Value());
    // Draw 25: 1 89 45 90 10.
    const int r25 = 10 * 24;
    EXPECT_EQ(f().lblSomma[r25 + 1].Caption(), "90"); // 1 + 89
    EXPECT_EQ(f().Label1[r25 + 1].Caption(), "2");    // the short way round
    EXPECT_EQ(f().lblSomma[r25 + 8].Caption(), "45"); // 45 + 90 less 90
    EXPECT_EQ(f().Label1[r25 + 8].Caption(), "45");
    EXPECT_EQ(f().Label1[r25 + 4].Caption(), "9");
    EXPECT_EQ(f().lblSomma[r25 + 1].ToolTipText(), " 1 - 89");
    // Rows past the archive's last draw: no date, "-" everywhere, never marked.
    EXPECT_EQ(f().lblRuota[26].Caption(), "");
    EXPECT_EQ(f().lblSomma[10 * 25 + 1].Caption(), "-");
    EXPECT_EQ(f().Label1[10 * 29 + 10].Caption(), "-");
    EXPECT_EQ(f().lblSomma[10 * 25 + 1].Tag(), "");
    // Draws 3 and 17 share the sum 42 of pair 2 - 4 in the same column.
    EXPECT_FALSE(f().lblSomma[10 * 2 + 6].Tag().empty());
    EXPECT_EQ(f().lblSomma[10 * 2 + 6].Tag(), f().lblSomma[10 * 16 + 6].Tag());
    EXPECT_TRUE(f().lblSomma[10 * 16 + 6].Font().Bold);

    // Browsed draw 31 of a longer view would start at 2; 29 and 30 start at 1.
    archive::AggiornaSommeDistanze30(nullptr, 31, 3);
    EXPECT_EQ(f().lblInizio.Caption(), "2");
    EXPECT_EQ(f().lblDescrizioneRuota.Caption(), "Firenze   ");
    EXPECT_EQ(f().chkRuota[1].Value(), ui::vbUnchecked);
    EXPECT_EQ(f().lblSomma[1].Caption(), "-");
}

TEST_F(Somme30, EqualValuesAlongTheRowsTakeColourPairsInTurn) {
    archive::AggiornaSommeDistanze30(nullptr, 1, 1);
    f().optOrdinamento[1].SetValue(true);
    EXPECT_EQ(f().lblSomma[1].Tag(), "0"); // draw 1, pairs 1 - 2 and 3 - 4
    EXPECT_EQ(f().lblSomma[8].Tag(), "0");
    EXPECT_EQ(f().lblSomma[1].BackColor(), 0u);
    EXPECT_EQ(f().lblSomma[1].ForeColor(), 65535u);
    EXPECT_EQ(f().lblSomma[12].Tag(), "1"); // draw 2, pairs 1 - 3 and 2 - 4
    EXPECT_EQ(f().lblSomma[16].Tag(), "1");
    EXPECT_EQ(f().lblSomma[16].BackColor(), 255u);
    EXPECT_EQ(f().Label1[1].Tag(), "13"); // the distances start at 13: 5 at pairs 1 - 2, 1 - 4, 2 - 3
    EXPECT_EQ(f().Label1[3].Tag(), "13");
    EXPECT_EQ(f().Label1[5].Tag(), "13");
    EXPECT_EQ(f().Label1[2].Tag(), "14"); // 10 at pairs 1 - 3 and 2 - 4
    EXPECT_EQ(f().Label1[2].BackColor(), 65535u);
    EXPECT_EQ(f().Label1[2].ForeColor(), 255u);
    // A click on the checked wheel keeps it and fills the grid again.
    f().chkRuota[1].UserClick();
    EXPECT_EQ(f().chkRuota[1].Value(), ui::vbChecked);
    EXPECT_EQ(f().lblSomma[1].Caption(), "45");
}

TEST_F(Somme30, ChartsReportAndPrintout) {
    archive::AggiornaSommeDistanze30(nullptr, 25, 1);
    f().lblEtichetta[13].Click(); // "1 - 5" of the right panel: pair 4 over the thirty rows
    auto& g = ui::form<archive::frmGrafico30Somme>();
    EXPECT_EQ(g.lblDescrizione.Caption(), "Bari - Ambo 1 - 5");
    ASSERT_EQ(g.MSChart1.RowCount(), 30);
    EXPECT_EQ(g.MSChart1.RowLabels[0], f().lblRuota[1].Caption().substr(0, 6) + "21");
    EXPECT_EQ(g.MSChart1.Value(1, 1), 22); // 20 + 2
    EXPECT_EQ(g.MSChart1.Value(1, 2), 18);
    g.cmdTipoGrafico.Click();
    EXPECT_EQ(g.cmdTipoGrafico.Caption(), "Grafico a linee");

    f().lblRuota[26].Click(); // no draw: nothing
    EXPECT_FALSE(ui::isLoaded<archive::frmGraficoSomme>());
    f().lblRuota[25].Click();
    auto& riga = ui::form<archive::frmGraficoSomme>();
    EXPECT_EQ(riga.lblDescrizione.Caption(), "Bari - " + f().lblRuota[25].Caption());
    ASSERT_EQ(riga.MSChart1.RowCount(), 10);
    EXPECT_EQ(riga.MSChart1.Value(1, 1), 90);

    const auto file = dir / "somme.txt";
    const std::string out = Esegui("answer save " + file.string() + "\n"
                                   "click frmGraficiSommeDistanzeMeltrani.cmdPrintToFile\n"
                                   "dump messages\n"
                                   "answer printer cancel\n"
                                   "click frmGraficiSommeDistanzeMeltrani.cmdStampa\n"
                                   "answer printer 2\n"
                                   "click frmGraficiSommeDistanzeMeltrani.cmdStampa\n"
                                   "dump printed\n");
    // The proposed name loses the blanks that pad the wheel's name.
    EXPECT_NE(out.find("\"SommeDistanze_Bari\""), std::string::npos) << out;
    EXPECT_EQ(platform.Documents().size(), 2u); // one document a copy; the cancel printed nothing
    const std::string testo = ReadFile(file);
    EXPECT_NE(testo.find("\r\n" + std::string(35, ' ') + "Bari      \r\n"), std::string::npos) << testo;
    std::string riga1 = f().lblRuota[1].Caption();
    const auto inizio = testo.find("     " + riga1 + "|");
    ASSERT_NE(inizio, std::string::npos);
    EXPECT_EQ(testo.substr(inizio, 80).find("\r\n"), 78u);
    EXPECT_NE(testo.find("|45  5|"), std::string::npos);
    EXPECT_NE(testo.find("| -  -| -  -|"), std::string::npos);
}

// The printout, the report, the charts and a refill come from the draws and the cells the
// window computed, not from its labels.
TEST_F(Somme30, OutputsFollowTheGridNotTheLabels) {
    archive::AggiornaSommeDistanze30(nullptr, 25, 1);
    int volta = 0;
    auto uscite = [&] {
        const auto file = dir / ("somme" + std::to_string(++volta) + ".txt");
        std::string tutto = Esegui("answer save " + file.string() + "\n"
                                   "click frmGraficiSommeDistanzeMeltrani.cmdPrintToFile\n"
                                   "answer printer 1\n"
                                   "click frmGraficiSommeDistanzeMeltrani.cmdStampa\n"
                                   "click frmGraficiSommeDistanzeMeltrani.lblEtichetta(13)\n"
                                   "dump frmGrafico30Somme.lblDescrizione caption\n"
                                   "dump frmGrafico30Somme.MSChart1\n"
                                   "click frmGraficiSommeDistanzeMeltrani.lblRuota(2)\n"
                                   "dump frmGraficoSomme.lblDescrizione caption\n"
                                   "dump frmGraficoSomme.MSChart1\n");
        return tutto + ReadFile(file) + ui::Dump(platform.Documents().back());
    };
    const std::string prima = uscite();
    EXPECT_NE(prima.find("|45  5|"), std::string::npos) << prima;
    for (int n = 1; n <= 300; ++n) {
        f().lblSomma[n].SetCaption("77");
        f().Label1[n].SetCaption("33");
    }
    for (int r = 1; r <= 30; ++r) f().lblRuota[r].SetCaption("x");
    f().lblDescrizioneRuota.SetCaption("y");
    f().lblInizio.SetCaption("7");
    const std::string dopo = uscite();
    // The report's time stamp is the same: the runner's clock stands still.
    EXPECT_EQ(dopo, prima);
    f().optOrdinamento[1].SetValue(true); // a refill starts at the kept draw 1
    EXPECT_EQ(f().lblSomma[1].Caption(), "45");
}

TEST_F(Somme30, TheBrowserOpensItAndEveryRedrawRefillsIt) {
    auto& b = dynamic_cast<archive::frmConsultaEstrazioni&>(ui::app().OpenForm("frmConsultaEstrazioni"));
    b.Show();
    b.cmdGraficiSommeDistanzeMeltrani.Click(); // at the last draw, 25: the first thirty draws
    EXPECT_TRUE(archive::SommeDistanze30Attivo);
    EXPECT_TRUE(f().Visible());
    EXPECT_EQ(f().Owner(), &b);
    EXPECT_EQ(f().lblInizio.Caption(), "1");
    EXPECT_EQ(f().RuotaScelta, 1); // the browser shows all wheels
    b.cmdRuota[3].Click();
    EXPECT_EQ(f().RuotaScelta, 3);
    f().Unload();
    EXPECT_FALSE(archive::SommeDistanze30Attivo);
}

TEST_F(Somme30, BothChartsReportAFailedPrintAndKeepTheirWidth) {
    struct Guasta : ui::HeadlessPlatform {
        void Print(const ui::PrintDocument&) override { throw ui::PrinterError(ui::ErrPrinter, "Errore della stampante"); }
    } guasta;
    archive::AggiornaSommeDistanze30(nullptr, 25, 1);
    f().lblEtichetta[13].Click();
    f().lblRuota[25].Click();
    ui::Form* grafici[] = {&ui::form<archive::frmGrafico30Somme>(), &ui::form<archive::frmGraficoSomme>()};
    for (ui::Form* g : grafici) {
        const int larghezza = g->Width();
        ui::app().SetPlatform(&guasta);
        dynamic_cast<ui::CommandButton*>(g->FindControl("cmdStampa"))->Click();
        ui::app().SetPlatform(&platform);
        const auto box = guasta.EventsOf("MsgBox");
        ASSERT_FALSE(box.empty()) << g->Name();
        EXPECT_EQ(box.back().args[2], "Errore") << g->Name();
        EXPECT_EQ(g->Width(), larghezza) << g->Name();
    }
    EXPECT_EQ(guasta.CountOf("MsgBox"), 2u);
}

} // namespace
