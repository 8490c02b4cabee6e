// The chosen distances window driven as the user drives it: the triangles of the draw
// shown, a pick with its ambata, pairings and vertibile, the outcome check, the checks of
// the distances at a step and of the previous draws, the settings at closing.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/Windows.h"
#include "cyclometry/distances/DistanzeScelte.h"
#include "cyclometry/distances/ReportDistanzeScelte.h"
#include "cyclometry/distances/frmDistanzeScelte.h"
#include "cyclometry/distances/frmReportDistanzeScelte.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

// Drives the two chosen distances windows, with and without the free section, and their report
// windows over a random archive in which draws 249 to 251 are partly overwritten to give a known
// triangle, an earlier exit of its ambata and a later hit. Where the random draws decide the
// result, the expected values come from the library functions in cyclometry::distances; elsewhere
// they are fixed. Apri must run first in each test, since it writes the archive and the starting
// draw. Later scripts in a test rely on the boxes, distances and draw that earlier ones left.
class DistanzeScelteFinestra : public prova::Cartella {
protected:
    void Apri() {
        auto a = prova::ArchivioCasuale(260, "02/01/2020", 5);
        const prova::Ruota doppi{60, 61, 62, 63, 64};
        // Draw 250: Bari 10 and 28, Milano 55, every other number drawn twice.
        std::vector<prova::Ruota> ruote(11, doppi);
        // With distances 18, 27 and 45, which add up to 90, the triangle closes: 10 to 28 is 18,
        // 28 to 55 is 27, and 55 back round to 10 is 45. These three are the only numbers in the
        // draw that appear on a single wheel.
        ruote[0] = {10, 28, 1, 2, 60};
        ruote[4] = {55, 1, 2, 61, 62};
        const auto speciale = prova::Estrazione("01/01/2000", ruote);
        // Copies just the 55 numbers, 11 wheels by 5, as one flat block. Draw 250 keeps its own
        // date in the archive, and the 01/01/2000 used to build the source is dropped.
        std::copy(&speciale.Ruote[0][0], &speciale.Ruote[0][0] + 55, &a[249].Ruote[0][0]);
        // Draw 249: the ambata 3 on Bari, one draw before the triangle.
        a[248].Ruote[0][0] = 3;
        // The random wheel may already hold a 3 in another position; it is replaced so that the
        // ambata appears there once.
        for (int p = 1; p < 5; ++p)
            if (a[248].Ruote[0][p] == 3) a[248].Ruote[0][p] = 89;
        // Draw 251: the ambata 3 with 30 on Bari.
        a[250].Ruote[0][0] = 3;
        // 30 is the vertibile of 3, so one colpo after the triangle Bari yields two numbers linked
        // to the pick. The loop below starts at position 2 to spare both planted numbers.
        a[250].Ruote[0][1] = 30;
        for (int p = 2; p < 5; ++p)
            if (a[250].Ruote[0][p] == 3 || a[250].Ruote[0][p] == 30) a[250].Ruote[0][p] = 89;
        Lotto(a);
        // Makes the windows open on draw 250, the one with the planted triangle, and leaves ten
        // later draws for the outcome check.
        common::ScriviImpostazioni("Settings", {{"FineRicerca", "250"}});
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        cyclometry::RegisterCyclometryWindows();
    }
    cyclometry::frmDistanzeScelte& f() { return ui::form<cyclometry::frmDistanzeScelte>(); }
    cyclometry::frmDistanzeScelte1& l() { return ui::form<cyclometry::frmDistanzeScelte1>(); }
    cyclometry::frmReportDistanzeScelte& r() { return ui::form<cyclometry::frmReportDistanzeScelte>(); }
    cyclometry::frmReportDistanzeScelte1& rl() { return ui::form<cyclometry::frmReportDistanzeScelte1>(); }
    // Takes the common base class so that both windows can be read the same way. An empty box
    // reads as 0, which is how a pick that was refused shows up in the comparisons.
    std::array<int, 6> Caselle(const cyclometry::FinestraDistanzeScelte& w) {
        std::array<int, 6> n{};
        for (int i = 0; i <= 5; ++i) n[static_cast<std::size_t>(i)] = vb::ValTroncato(w.txtAmbata[i].Text(), 1e6);
        return n;
    }
};

TEST_F(DistanzeScelteFinestra, TrianglePickPairingsAndOutcomes) {
    Apri();
    Esegui("open frmDistanzeScelte\n");
    EXPECT_EQ(f().IndiceEstrazione, 250);
    EXPECT_EQ(f().lblNumFine.Caption(), "250");
    ASSERT_EQ(f().ListView1.Count(), 1);
    EXPECT_EQ(f().ListView1.Item(1).Text(), "10 - 28 - 55");
    // Wheels 01 and 05, Bari and Milano; the three numbers themselves are in the row's text.
    EXPECT_EQ(f().ListView1.Item(1).Tag, "0105");
    EXPECT_TRUE(f().cmdReport.Enabled());

    Esegui("click frmDistanzeScelte.ListView1 1\n");
    const auto archivio = cyclometry::ArchivioLotto();
    // Counts from draw 1 because the 1800 previous draws go back further than the 250 available.
    // The wheels are 1 and 5 and the ambata is 3.
    const auto conteggi = cyclometry::distances::Abbinamenti(archivio, cyclometry::distances::UsciteRuote(archivio), 1,
                                                             250, 1, 5, 3);
    const auto ordine = cyclometry::distances::OrdineAbbinamenti(conteggi, 3);
    EXPECT_EQ(f().txtAmbata[0].Text(), "3");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(vb::ValTroncato(f().txtAmbata[i].Text(), 1e6), ordine[static_cast<std::size_t>(i - 1)]) << i;
    // Whether 30 is already among the four companions depends on the random draws, so the test
    // works it out. If it is, the vertibile's box stays empty and the number is not played twice.
    const bool trenta = std::find(ordine.begin(), ordine.begin() + 4, 30) != ordine.begin() + 4;
    EXPECT_EQ(f().txtAmbata[5].Text(), trenta ? "" : "30");
    // One row for each number from 1 to 90 except the ambata.
    EXPECT_EQ(f().ListView[1].Count(), 89);
    EXPECT_EQ(f().lblR1.Caption(), "1");
    EXPECT_EQ(f().lblR2.Caption(), "5");
    // With five boxes to a wheel, Milano's first is (5 - 1) * 5 + 1 = 21.
    for (int e : {1, 2, 21}) EXPECT_EQ(f().txtEstratto[e].BackColor(), ui::Rosso) << e;
    EXPECT_EQ(f().lblCheckAmbata.Caption(), "il  3 è uscito 1 estrazione addietro");

    // The six numbers on the triangle's two wheels, one outcome per wheel and draw.
    Esegui("set frmDistanzeScelte.UpDown1 1\nclick frmDistanzeScelte.cmdControlla\n");
    // One colpo means only draw 251 is checked. Its planted 3 guarantees a Bari row, while
    // Milano's numbers are random and may add another, hence the lower bound.
    ASSERT_GE(f().lstRisultati.ListCount(), 1);
    EXPECT_EQ(f().lstRisultati.List(0).rfind(" 3 in 1° pos ", 0), 0u) << f().lstRisultati.List(0);
    EXPECT_EQ(f().txtAmbata[0].ForeColor(), ui::Rosso);
    EXPECT_EQ(f().lblCheckAmbata.Caption(), "il  3 è uscito 1 estrazione addietro") << "the check keeps the last exit";
    // A repeated check leaves the red of the numbers found as it was.
    f().txtAmbata[0].SetText("");
    Esegui("click frmDistanzeScelte.cmdControlla\n");
    EXPECT_EQ(f().txtAmbata[0].ForeColor(), ui::Rosso);

    // Too few previous draws.
    Esegui("set frmDistanzeScelte.txtEstrazioniPrec 199\nclick frmDistanzeScelte.ListView1 1\n");
    EXPECT_EQ(Messaggi().back(), "Il numero minimo delle estrazioni precedenti è 200!");
    EXPECT_EQ(f().txtAmbata[0].Text(), "");

    // One draw a click; a sum under 90 asks first, and No keeps the draw.
    Esegui("set frmDistanzeScelte.txtEstrazioniPrec 300\nclick frmDistanzeScelte.cmdPrecedente\n");
    EXPECT_EQ(f().IndiceEstrazione, 249);
    EXPECT_EQ(f().lblNumFine.Caption(), "249");
    // 18 + 27 + 44 is 89, which only asks; the answer No has to be queued before the click. With
    // 46 the sum is 91 and the step is refused outright. With 0 the sum is also under 90, but the
    // message about the zero box is the one shown.
    Esegui("set frmDistanzeScelte.txtDistanza(3) 44\nanswer msgbox no\nclick frmDistanzeScelte.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Il totale delle distanze è inferiore a 90. Prosegui?");
    EXPECT_EQ(f().IndiceEstrazione, 249);
    Esegui("set frmDistanzeScelte.txtDistanza(3) 46\nclick frmDistanzeScelte.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Il totale delle distanze supera il 90 - Ricerca impossibile!");
    Esegui("set frmDistanzeScelte.txtDistanza(3) 0\nclick frmDistanzeScelte.cmdSuccessiva\n");
    EXPECT_EQ(Messaggi().back(), "Una delle caselle delle distanze ha valore zero!");
    EXPECT_EQ(f().IndiceEstrazione, 249);

    Esegui("set frmDistanzeScelte.txtDistanza(1) 5\nset frmDistanzeScelte.txtEstrazioniPrec \"\"\n"
           "close frmDistanzeScelte\n");
    // At closing the third distance box still holds 0 and the previous draws box is empty, yet the
    // settings read 45 and 300: unusable entries do not replace good values.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "PrimaDistanza", ""), "5");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "TerzaDistanza", ""), "45");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "EstrazioniPrecedenti", ""), "300");
}

TEST_F(DistanzeScelteFinestra, FreeSectionPickOffsetsAndSettings) {
    Apri();
    Esegui("open frmDistanzeScelte1\n");
    EXPECT_EQ(l().Caption(), " Ricerca distanze a scelta (con sezione libera)");
    ASSERT_EQ(l().ListView1.Count(), 1);
    EXPECT_EQ(l().lblNumInGioco[3].Caption(), "+10");
    EXPECT_TRUE(l().cmdReport.Enabled());
    Esegui("click frmDistanzeScelte1.ListView1 1\n");
    // Ambata 3 moved by +1, -1, +10, -10, then 73 across from 28.
    EXPECT_EQ(Caselle(l()), (std::array<int, 6>{3, 4, 2, 13, 83, 73}));
    EXPECT_EQ(l().lblR2.Caption(), "5");
    Esegui("set frmDistanzeScelte1.UpDown1 1\nclick frmDistanzeScelte1.cmdControlla\n");
    ASSERT_GE(l().lstRisultati.ListCount(), 1);
    const int righe = l().lstRisultati.ListCount();
    // A new pick keeps the last check in view.
    Esegui("click frmDistanzeScelte1.ListView1 1\n");
    EXPECT_EQ(l().lstRisultati.ListCount(), righe);

    // Makes the second offset equal to the first, +1, so both would play the number 4. The pick is
    // refused with only the ambata filled in.
    Esegui("set frmDistanzeScelte1.UpDown(2) 1\nclick frmDistanzeScelte1.ListView1 1\n");
    EXPECT_EQ(l().lblNumInGioco[2].Caption(), "+1");
    EXPECT_EQ(Messaggi().back(), "Verificare le caselle +/- : non sono permessi numeri uguali!");
    EXPECT_EQ(Caselle(l()), (std::array<int, 6>{3, 0, 0, 0, 0, 0}));
    Esegui("set frmDistanzeScelte1.UpDown(2) -89\nclose frmDistanzeScelte1\n");
    // Offsets are stored with their sign, plus included.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "2Numero", ""), "-89");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "3Numero", ""), "+10");
}

// The companions and the free section the window proposes for every triangle of a run of
// draws are those its report plays for the same case.
TEST_F(DistanzeScelteFinestra, WindowAndReportAgreeOnEveryCase) {
    Apri();
    const auto archivio = cyclometry::ArchivioLotto();
    const cyclometry::distances::UsciteRuote uscite(archivio);
    for (const bool libera : {false, true}) {
        const std::string nome = libera ? "frmDistanzeScelte1" : "frmDistanzeScelte";
        // The cast gives both branches a common base type, so the reference can bind to either
        // window.
        cyclometry::FinestraDistanzeScelte& w =
            libera ? static_cast<cyclometry::FinestraDistanzeScelte&>(l()) : f();
        // Distances and offsets keep their default values here, so the comparison holds only while
        // these match what the windows start with.
        cyclometry::distances::ParametriReportScelte p;
        p.Libera = libera;
        p.Precedenti = 1800;
        int casi = 0;
        // One click moves one draw, so the passes cover draws 250 down to 239.
        for (int passo = 0; passo < 12; ++passo) {
            for (int i = 1; i <= w.ListView1.Count(); ++i) {
                Esegui("click " + nome + ".ListView1 " + std::to_string(i) + "\n");
                cyclometry::distances::Triangolo t;
                // Rebuilds the triangle from the row's text and tag. A row that cannot be read
                // stops the test before the triangle is used.
                ASSERT_TRUE(cyclometry::distances::LeggiTriangolo(w.ListView1.Item(i).Text(), w.ListView1.Item(i).Tag, t));
                EXPECT_EQ(Caselle(w), cyclometry::distances::GiocataCaso(archivio, uscite, w.IndiceEstrazione, t, p).Numeri)
                    << nome << " draw " << w.IndiceEstrazione << " row " << i;
                ++casi;
            }
            Esegui("click " + nome + ".cmdPrecedente\n");
        }
        // Keeps the test from passing on empty lists: draw 250 supplies one triangle, so the
        // others must come from the random draws.
        EXPECT_GT(casi, 3) << nome;
    }
}

TEST_F(DistanzeScelteFinestra, ReportsFromTheirWindows) {
    Apri();
    // 27 and 18 swap the usual order but still make 90 with 45, so the report accepts them, and
    // the swapped formula shows that they came from the opener.
    Esegui("open frmDistanzeScelte\nset frmDistanzeScelte.txtDistanza(1) 27\nset frmDistanzeScelte.txtDistanza(2) 18\n"
           "click frmDistanzeScelte.Command1\n");
    EXPECT_EQ(r().txtDistanza[1].Text(), "27") << "the opener's distances, copied at load";
    EXPECT_EQ(r().txtEstrazioniPrec.Text(), "1800");
    Esegui("set frmReportDistanzeScelte.txtEstrazioniPrec 150\nclick frmReportDistanzeScelte.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Il numero minimo delle estrazioni precedenti è 200!");
    EXPECT_EQ(r().lstReport.Count(), 0);
    EXPECT_FALSE(r().cmdStampa.Enabled());
    Esegui("set frmReportDistanzeScelte.txtEstrazioniPrec 200\nset frmReportDistanzeScelte.DTPickerDa 02/01/2020\n"
           "click frmReportDistanzeScelte.cmdCalcola\n");
    const auto righe = r().Righe();
    // Nine rows are what a report without any month holds: four heading rows, a blank and the
    // four-row total. The check guards the indexing below.
    ASSERT_GE(righe.size(), 9u) << Messaggi().back();
    EXPECT_EQ(vb::RTrim(righe[0]), " Report per la formula: 27-18-45");
    EXPECT_EQ(vb::RTrim(righe[1]), " Ricerca degli abbinamenti nelle 200 estrazioni precedenti");
    EXPECT_EQ(righe.back(), std::string(85, '='));
    EXPECT_TRUE(r().cmdStampa.Enabled());
    EXPECT_TRUE(r().txtDistanza[1].Enabled()) << "the inputs come back after the run";
    const auto file = dir / "scelte.txt";
    Esegui("answer save " + file.string() + "\nclick frmReportDistanzeScelte.cmdPrintToFile\n");
    std::string atteso;
    for (const auto& s : righe) atteso += s + "\r\n";
    EXPECT_EQ(testsupport::ReadFile(file), atteso);
    Esegui("answer printer 1\nclick frmReportDistanzeScelte.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
    // A run refused after a made one empties the report and takes the bar back to its start.
    EXPECT_EQ(r().ProgressBar1.Value(), r().ProgressBar1.Max());
    // 27 + 18 + 50 is 95, over 90.
    Esegui("set frmReportDistanzeScelte.txtDistanza(3) 50\nclick frmReportDistanzeScelte.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Il totale delle distanze supera il 90 - Ricerca impossibile!");
    EXPECT_EQ(r().lstReport.Count(), 0);
    EXPECT_EQ(r().ProgressBar1.Value(), r().ProgressBar1.Min());
    Esegui("set frmReportDistanzeScelte.txtDistanza(3) 45\n");
    // A stop leaves no report, and the inputs come back.
    Esegui("during-yield click frmStoppaElaborazioni.cmdStop\nclick frmReportDistanzeScelte.cmdCalcola\n");
    EXPECT_EQ(r().lstReport.Count(), 0);
    EXPECT_FALSE(r().cmdStampa.Enabled());
    EXPECT_TRUE(r().txtDistanza[1].Enabled());

    Esegui("open frmDistanzeScelte1\nclick frmDistanzeScelte1.cmdReport\n");
    EXPECT_EQ(rl().Caption(), "Report statistiche Distanze a scelta (con sezione libera)");
    // An offset of 0 would give the ambata itself again.
    Esegui("set frmReportDistanzeScelte1.UpDown(3) 0\nclick frmReportDistanzeScelte1.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Verificare le caselle +/- : lo zero non è permesso!");
    EXPECT_EQ(rl().lstReport.Count(), 0);
    // The valid offset is restored first, so that the sum of 89 is the only thing left to object
    // to.
    Esegui("set frmReportDistanzeScelte1.UpDown(3) 10\nanswer msgbox no\nset frmReportDistanzeScelte1.txtDistanza(3) 44\n"
           "click frmReportDistanzeScelte1.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Il totale delle distanze è inferiore a 90. Prosegui?");
    EXPECT_EQ(rl().lstReport.Count(), 0);
    Esegui("set frmReportDistanzeScelte1.txtDistanza(3) 45\nclick frmReportDistanzeScelte1.cmdCalcola\n");
    EXPECT_EQ(vb::RTrim(rl().Righe()[1]), " Ricerca dei 4 numeri da giocare:1,-1,10,-10 rispetto all'ambata principale");
}

} // namespace
