// " Barrette numeriche" driven as the user drives it: the bars of the chosen wheel, the
// navigation over the end draw, the colours kept in the settings, the layout and the print.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/charts/frmTessardi.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// 60 draws from 04/01/2005; Roma draws 7 in the draws listed, 80..84 otherwise.
std::vector<common::RecordEstrazione> ArchivioBarrette(const std::vector<int>& conSette) {
    auto a = prova::ArchivioCasuale(60, "04/01/2005", 11);
    for (std::size_t d = 0; d < a.size(); ++d)
        for (std::size_t p = 0; p < 5; ++p) a[d].Ruote[7][p] = static_cast<std::uint8_t>(80 + p);
    for (int d : conSette) a[static_cast<std::size_t>(d - 1)].Ruote[7][0] = 7;
    return a;
}

class TessardiFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = ArchivioBarrette({60, 55, 50, 43, 42, 30, 10});
        Lotto(archivio);
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
    stats::frmTessardi& f() { return ui::form<stats::frmTessardi>(); }
    std::string DataDi(int n) const { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(n - 1)])); }
    // The colour of each cell of number n's bar, bottom first.
    std::vector<ui::Color> Barra(int n) {
        std::vector<ui::Color> v;
        for (int r = 0; r < stats::RigheBarrette; ++r) v.push_back(f().lblPixel.Cell(stats::frmTessardi::Cella(r, n)).BackColor);
        return v;
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(TessardiFinestra, BarsOfTheChosenWheelAndTheNavigation) {
    Esegui("open frmTessardi\nset frmTessardi.chkRuota(8) 1\n");
    EXPECT_EQ(f().Caption(), " Barrette numeriche");
    EXPECT_EQ(f().RuotaScelta, 8);
    EXPECT_EQ(f().txtDataFine.Text(), DataDi(60));
    // Four red, two green, one yellow on white: draws 60, 55, 50, 43 recent, 42 and 30 in the
    // middle, 10 the oldest block.
    const ui::Color rosso = 255, verde = 65280, giallo = 65535, bianco = 16777215;
    auto attesa = std::vector<ui::Color>(stats::RigheBarrette, bianco);
    attesa[0] = attesa[1] = attesa[2] = attesa[3] = rosso;
    attesa[4] = attesa[5] = verde;
    attesa[6] = giallo;
    EXPECT_EQ(Barra(7), attesa);
    // 80 is in every draw: a full bar.
    EXPECT_EQ(Barra(80).back(), verde);
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "Ruota", ""), "NNNNNNNYNNN");

    // One draw back: draw 60 leaves the span, 42 joins the recent block, 30 stays in the middle.
    Esegui("set frmTessardi.DTPickerA " + DataDi(60) + "\nclick frmTessardi.cmdDataPrec\n");
    EXPECT_EQ(f().txtDataFine.Text(), DataDi(59));
    EXPECT_EQ(Barra(7)[3], rosso);
    EXPECT_EQ(Barra(7)[4], verde);
    EXPECT_EQ(Barra(7)[5], giallo);
    EXPECT_EQ(Barra(7)[6], bianco);
    Esegui("click frmTessardi.cmdUltima\n");
    EXPECT_EQ(f().txtDataFine.Text(), DataDi(60));
    // At the last draw ">" does nothing; at the first "<" does nothing.
    Esegui("click frmTessardi.cmdDataSucc\n");
    EXPECT_EQ(f().txtDataFine.Text(), DataDi(60));
    Esegui("set frmTessardi.DTPickerA " + DataDi(1) + "\nclick frmTessardi.cmdDataPrec\n");
    EXPECT_EQ(f().txtDataFine.Text(), DataDi(1)) << "the date set charts its draw";
    EXPECT_TRUE(Messaggi().empty());
}

// A date typed into the picker charts its draw once the picker is left, as the arrows do: the
// bars beside the date, and the window's print, are those of that draw.
TEST_F(TessardiFinestra, ATypedDateChartsItsDrawOnceThePickerIsLeft) {
    Esegui("open frmTessardi\nset frmTessardi.chkRuota(8) 1\n");
    // What "<" shows for draw 59.
    Esegui("click frmTessardi.cmdDataPrec\n");
    ASSERT_EQ(f().txtDataFine.Text(), DataDi(59));
    const auto barra59 = Barra(7);
    const ui::Color bianco = 16777215;
    const struct {
        std::string data;
        const char* via; // how the user leaves the picker
        std::string fine; // the end draw charted
    } casi[] = {
        {DataDi(59), "leave frmTessardi.DTPickerA", DataDi(59)},
        {vb::FormatData(prova::Data(archivio[0]) - 3), "click frmTessardi.cmdColore(0)", ""}, // before the archive: no bars
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data);
        Esegui("click frmTessardi.cmdUltima\n");
        ASSERT_EQ(f().txtDataFine.Text(), DataDi(60));
        Esegui("answer color cancel\ntype frmTessardi.DTPickerA " + c.data + "\n" + c.via + "\n");
        if (c.fine.empty()) {
            EXPECT_EQ(Barra(7), std::vector<ui::Color>(stats::RigheBarrette, bianco));
        } else {
            EXPECT_EQ(f().txtDataFine.Text(), c.fine);
            EXPECT_EQ(Barra(7), barra59);
        }
    }
}

// The bars read through the runner as a chart's points: the number, then its cells of the
// recent, middle and oldest blocks. 80 is missing where 7 stands, 81 is in every draw: their
// bars stop at the 20th cell.
TEST_F(TessardiFinestra, TheBarsDumpOneNumberALine) {
    Esegui("open frmTessardi\nset frmTessardi.chkRuota(8) 1\n");
    const auto righe = [&] {
        std::vector<std::string> v;
        std::istringstream in(Esegui("dump frmTessardi.lblPixel\n"));
        for (std::string r; std::getline(in, r);) v.push_back(r);
        return v;
    };
    auto barre = righe();
    ASSERT_EQ(barre.size(), 90u);
    EXPECT_EQ(barre[0], "1\t0\t0\t0");
    EXPECT_EQ(barre[6], "7\t4\t2\t1");
    EXPECT_EQ(barre[79], "80\t14\t6\t0");
    EXPECT_EQ(barre[80], "81\t18\t2\t0");
    Esegui("set frmTessardi.DTPickerA " + DataDi(60) + "\nclick frmTessardi.cmdDataPrec\n");
    barre = righe();
    EXPECT_EQ(barre[6], "7\t4\t1\t1");
    // The first draw as the end: one draw in the recent block, the others empty.
    Esegui("set frmTessardi.DTPickerA " + DataDi(2) + "\nclick frmTessardi.cmdDataPrec\n");
    barre = righe();
    EXPECT_EQ(barre[80], "81\t1\t0\t0");
    EXPECT_EQ(barre[6], "7\t0\t0\t0");
}

TEST_F(TessardiFinestra, ColoursLayoutAndPrint) {
    Esegui("open frmTessardi\nset frmTessardi.chkRuota(8) 1\n");
    // A new background is kept in the settings and paints every empty cell.
    Esegui("answer color 12632256\nclick frmTessardi.cmdColore(4)\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "ColoreGrafico4", ""), "12632256");
    EXPECT_EQ(Barra(7).back(), 12632256u);
    // The text colour reaches the number labels and the legend.
    Esegui("answer color 128\nclick frmTessardi.cmdColore(3)\n");
    EXPECT_EQ(f().lblEtichetta.Cell(45).ForeColor, 128u);
    EXPECT_EQ(f().Label[0].ForeColor(), 128u);
    // A cancelled colour dialog changes nothing.
    Esegui("answer color cancel\nclick frmTessardi.cmdColore(0)\n");
    EXPECT_EQ(f().ColoriGrafico[0], "255");
    // The numbers under the columns read downwards.
    const std::string etichette = Esegui("dump frmTessardi.lblEtichetta\n");
    EXPECT_EQ(etichette.substr(0, 20), "1\t2\t3\t4\t5\t6\t7\t8\t9\t1\t");
    EXPECT_EQ(etichette.substr(etichette.find('\n') + 1, 18), "\t\t\t\t\t\t\t\t\t0\t1\t2\t3\t4");

    // The layout follows the width: bold numbers from 18400 twips.
    f().Move(0, 0, 18400, 9000);
    EXPECT_TRUE(f().lblEtichetta.Cell(1).Bold);
    EXPECT_EQ(f().lblPixel.CellWidth(), (18400 - 3280) / 90 + 25);
    f().Move(0, 0, 16000, 9000);
    EXPECT_FALSE(f().lblEtichetta.Cell(1).Bold);
    // Too small a window keeps the last layout.
    f().Move(0, 0, 2000, 2000);
    EXPECT_EQ(f().lblPixel.CellWidth(), (16000 - 3280) / 90 + 25);
    f().Move(0, 0, 16000, 9000);

    // The print: a landscape page of the window 16700 twips wide, then the window as it was.
    platform.AnswerPrinter(1);
    Esegui("click frmTessardi.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_GT(platform.Documents()[0].Pages[0].Width, platform.Documents()[0].Pages[0].Height);
    EXPECT_EQ(f().Width(), 16000);
}

} // namespace
