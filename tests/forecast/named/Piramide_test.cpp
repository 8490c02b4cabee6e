// The digit pyramid's rule on worked rows, and its two windows: boxes cut while typing, the
// view's sheet sized to the rows, scrolling, and the printout turning landscape when long.
#include "ambata/FinestreProva.h"
#include "RigheStampate.h"
#include "TrisProva.h"

#include "forecast/named/Piramide.h"
#include "forecast/named/frmPiramide.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::named;

std::vector<std::string> Testi(const std::string& prima) {
    std::vector<std::string> t;
    const auto righe = SviluppoPiramide(prima);
    for (std::size_t r = 0; r < righe.size(); ++r) t.push_back(TestoRigaPiramide(righe[r], static_cast<int>(r + 1)));
    return t;
}

TEST(PiramideCifre, WorkedRows) {
    EXPECT_EQ(PrimaRigaPiramide({5, 12}), "0512");
    EXPECT_EQ(Testi("0512"), (std::vector<std::string>{"0512  - R.1 = 8", "563  - R.2 = 14", "29  - R.3 = 11", "2  - R.4 = 2"}));
    EXPECT_EQ(Testi(PrimaRigaPiramide({7})), (std::vector<std::string>{"07  - R.1 = 7", "7  - R.2 = 7"}));
    // 10 gives 1 and 18 gives 9; 0 + 0 stays 0.
    EXPECT_EQ(SviluppoPiramide("9190")[1].Cifre, "119");
    EXPECT_EQ(SviluppoPiramide("990")[1].Cifre, "99");
    EXPECT_EQ(SviluppoPiramide("1001")[1].Cifre, "101");
    // Empty and zero boxes leave no gap.
    EXPECT_EQ(PrimaRigaPiramide({5, 0, 0, -1, 12, 0}), "0512");
    EXPECT_TRUE(SviluppoPiramide("").empty());
    EXPECT_EQ(SviluppoPiramide(PrimaRigaPiramide(std::vector<int>(60, 90))).size(), 120u);
}

class PiramideFinestra : public prova::Cartella {
protected:
    void Apri() {
        Lotto(trisprova::Otto());
        finestreprova::RegistraFinestre();
        Esegui("open frmPiramide\n");
    }
    // The first n boxes filled with 11.
    void Riempi(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "set frmPiramide.txtNumero(" + std::to_string(i) + ") 11\n";
        Esegui(s);
    }
    frmVediPiramide& v() { return ui::form<frmVediPiramide>(); }
};

TEST_F(PiramideFinestra, BoxesAndSheet) {
    Apri();
    EXPECT_EQ(ui::form<frmPiramide>().lblDescrizione[59].Caption(), "60");
    Esegui("set frmPiramide.txtNumero(0) 95\nset frmPiramide.txtNumero(1) 90\n");
    EXPECT_EQ(ui::form<frmPiramide>().txtNumero[0].Text(), "9");
    EXPECT_EQ(ui::form<frmPiramide>().txtNumero[1].Text(), "90");
    Esegui("set frmPiramide.txtNumero(0) 5\nset frmPiramide.txtNumero(1) \"\"\nset frmPiramide.txtNumero(59) 12\n"
           "click frmPiramide.cmdElabora\n");
    EXPECT_EQ(v().Righe(), (std::vector<std::string>{"0512  - R.1 = 8", "563  - R.2 = 14", "29  - R.3 = 11", "2  - R.4 = 2"}));
    EXPECT_EQ(v().lblPiramide[3].Caption(), "0512  - R.1 = 8") << "the first row in the highest label";
    EXPECT_EQ(v().lblPiramide[4].Caption(), "");
    // Four digits make a window of 2750 twips, narrower than its title: it keeps the title's
    // 3600, and widened by one twip it lays the sheet out again over that width.
    EXPECT_EQ(v().Width(), 3601);
    EXPECT_EQ(v().Picture1.Width(), 3601 - 750);
    EXPECT_EQ(v().Picture1.Height(), 2200);
    EXPECT_EQ(v().VScroll1.Max(), 740);
    EXPECT_EQ(v().lblPiramide[0].Top(), 30 + 750);
    EXPECT_EQ(v().lblPiramide[0].Width(), 1800);
    Esegui("set frmVediPiramide.VScroll1 100\n");
    EXPECT_EQ(v().lblPiramide[3].Top(), 0);
    EXPECT_EQ(v().lblPiramide[0].Top(), 100 + 750 - 100);
    // The sheet's labels written over: the printout takes the rows the sheet was given.
    for (int i = 0; i <= 119; ++i) v().lblPiramide[i].SetCaption("scritta sopra");
    Esegui("answer printer 1\nclick frmVediPiramide.cmdStampa\n");
    const auto stampate = prova::RigheStampate(platform.Documents().back().Pages.at(0));
    ASSERT_GE(stampate.size(), 4u);
    EXPECT_EQ(vb::Trim(stampate[0]), "0512  - R.1 = 8");
    EXPECT_EQ(vb::Trim(stampate[3]), "2  - R.4 = 2");

    // Cleared boxes: an empty sheet.
    Esegui("click frmPiramide.cmdCancella\nclick frmPiramide.cmdElabora\n");
    EXPECT_TRUE(v().Righe().empty());
    EXPECT_EQ(v().Picture1.Width(), 3601 - 750);
    EXPECT_EQ(v().VScroll1.Max(), 0);
}

TEST_F(PiramideFinestra, PrintTurnsLandscapeFrom83Rows) {
    Apri();
    for (int n : {41, 42}) {
        Riempi(n);
        Esegui("click frmPiramide.cmdElabora\nanswer printer 1\nclick frmVediPiramide.cmdStampa\n");
        ASSERT_EQ(platform.Documents().size(), static_cast<std::size_t>(n - 40));
        const auto& doc = platform.Documents().back();
        EXPECT_EQ(doc.Orientation, n == 41 ? ui::vbPRORPortrait : ui::vbPRORLandscape);
        const auto righe = prova::RigheStampate(doc.Pages.at(0));
        EXPECT_EQ(vb::Trim(righe.at(0)).substr(0, 8), "11111111");
    }
    EXPECT_EQ(ui::ThePrinter().Orientation(), ui::vbPRORPortrait) << "the printer is given back upright";
}

} // namespace
