/*
 * Plays a user choosing numbers to highlight in the Lotto draw list, then checks the pass that
 * colours the list's cells. The first test opens the dialog from the list window and reads the
 * results back from the shared SceltaLotto(), which the fixture empties beforehand. The second
 * needs no window: it hands EvidenziaElenco a two-row table with a fresh choice per mode, and
 * looks at the bold flag of selected cells.
 */
#include "ArchiviProva.h"

#include "archive/drawlists/EvidenziaElenco.h"
#include "archive/Windows.h"
#include "archive/drawlists/frmElenco.h"
#include "archive/drawlists/frmEvidenziaElenco.h"
#include "archive/drawlists/modIndiceMensile.h"

using archive::frmElenco;
using archive::frmEvidenziaElenco;

namespace {

class Evidenzia : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
        archive::SceltaLotto() = {};
    }
    static std::vector<int> Scelti() {
        std::vector<int> v;
        // Numbers index the array directly, so slot 0 is skipped and the list comes out in
        // ascending order.
        for (int n = 1; n <= 90; ++n)
            if (archive::SceltaLotto().NumeriEvidenziati[static_cast<std::size_t>(n)]) v.push_back(n);
        return v;
    }
};

TEST_F(Evidenzia, FormationButtonsSelectTheirNumbers) {
    Lotto(prova::ArchivioCasuale(40, "02/01/1990", 3));
    frmElenco& g = ui::form<frmElenco>();
    g.Show();
    g.cmdSettaggi.UserClick();
    frmEvidenziaElenco& d = ui::form<frmEvidenziaElenco>();
    EXPECT_FALSE(d.cmdNumero[4].Enabled());

    struct Caso {
        int formazione, cifra;
        std::vector<int> attesi;
    };
    // Formation 6 steps by 11 and adds one multiple of 11: digit 3 gives 3, 14, 25 up to 80 plus
    // 11, digit 0 gives 10, 21 up to 87 plus 88.
    const Caso casi[] = {
        {7, 4, {4, 40, 44, 49}},
        {6, 0, {10, 21, 32, 43, 54, 65, 76, 87, 88}},
        {6, 3, {3, 11, 14, 25, 36, 47, 58, 69, 80}},
        {1, 8, {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
        {0, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
    };
    for (const Caso& c : casi) {
        // Formations add to what is already chosen, so without this clearing a case would also
        // hold the numbers of the ones before.
        d.cmdCancella.UserClick();
        d.cmdFormazione[c.formazione].UserClick();
        d.cmdNumero[c.cifra].UserClick();
        EXPECT_EQ(Scelti(), c.attesi) << c.formazione << "/" << c.cifra;
    }
    d.cmdFormazione[3].UserClick(); // gemelli add to the selection
    // The last case left the nine multiples of 10; the eight twins 11 to 88 share none of them,
    // hence 17.
    EXPECT_EQ(Scelti().size(), 9u + 8u);
    EXPECT_EQ(d.lblSelezionati.Caption(), "17");
    // Cells count from 0: cell 10 is number 11, the first of the second ten, so it takes colour
    // index 1.
    EXPECT_EQ(d.lblTabella.Cell(10).BackColor, archive::Tabelle().ColoriSfondoElenco[1]);

    d.cmdFormazione[4].UserClick();
    EXPECT_TRUE(Scelti().empty());
    EXPECT_EQ(archive::SceltaLotto().TipoEvidenziazione, 4);
    EXPECT_FALSE(d.cboSorte.Enabled());

    // A pattern button empties the choice too; a number chosen by hand ends the mode.
    d.cmdFormazione[1].UserClick();
    d.cmdNumero[0].UserClick();
    d.cmdRipetuti[2].UserClick();
    EXPECT_TRUE(Scelti().empty());
    EXPECT_EQ(archive::SceltaLotto().TipoEvidenziazione, 2);
    EXPECT_FALSE(d.cboSorte.Enabled());
    d.lblTabella.UserClickCell(4);
    EXPECT_EQ(Scelti(), std::vector<int>{5});
    EXPECT_EQ(archive::SceltaLotto().TipoEvidenziazione, 0);
    EXPECT_TRUE(d.cboSorte.Enabled());
    EXPECT_EQ(archive::SceltaLotto().SorteMinima, 1);
    EXPECT_FALSE(d.cmdRipetuti[6].Visible());
}

TEST(EvidenziaPass, PatternModesMarkTheirCells) {
    archive::ImpostaColoriElenco();
    // One row per draw, five columns per wheel: Bari starts at 0, Firenze at 10, Roma at 35.
    // Unfilled places stay 0.
    std::vector<std::array<std::int32_t, 55>> n(2);
    const std::array<int, 5> bari0{12, 21, 5, 6, 7}, bari1{5, 6, 30, 31, 32}, roma1{5, 6, 40, 41, 42};
    for (int p = 0; p < 5; ++p) {
        n[0][static_cast<std::size_t>(p)] = bari0[static_cast<std::size_t>(p)];
        n[1][static_cast<std::size_t>(p)] = bari1[static_cast<std::size_t>(p)];
        n[1][static_cast<std::size_t>(35 + p)] = roma1[static_cast<std::size_t>(p)];
    }
    n[1][10] = 12; // Firenze
    // Column 40 belongs to the wheel after Roma, so this draw has 12 and 21 on different wheels
    // and mode 4 must not mark the 12.
    n[1][36 + 4] = 21;
    auto bold = [](const std::vector<archive::ColoreCella>& c, int r, int col) {
        return c[static_cast<std::size_t>(r * 55 + col)].Bold;
    };
    struct Caso {
        int modo;
        std::vector<std::pair<int, int>> segnate, libere;
    };
    const Caso casi[] = {
        {1, {{0, 2}, {0, 3}, {1, 0}, {1, 1}}, {{0, 4}, {1, 2}}},         // 5 and 6 on Bari in both draws
        {2, {{0, 2}, {0, 3}, {1, 0}, {1, 1}}, {{0, 0}, {1, 35}}},        // the ambo 5-6 on Bari twice
        {3, {{1, 0}, {1, 1}, {1, 35}, {1, 36}}, {{0, 2}, {1, 2}}},       // 5-6 on Bari and Roma of one draw
        {4, {{0, 0}, {0, 1}}, {{1, 10}}},                                // 12/21 together on a wheel only
        {5, {}, {{0, 0}}},
    };
    for (const Caso& c : casi) {
        archive::SceltaEvidenziazione s;
        s.TipoEvidenziazione = c.modo;
        // Starts afresh per case, so the stripe state left by one mode does not reach the next.
        bool chiara = false;
        const auto celle = archive::EvidenziaElenco(n, s, chiara);
        for (auto [r, col] : c.segnate) EXPECT_TRUE(bold(celle, r, col)) << c.modo << " " << r << "," << col;
        for (auto [r, col] : c.libere) EXPECT_FALSE(bold(celle, r, col)) << c.modo << " " << r << "," << col;
    }
    // Two passes in a row swap every row's stripe.
    archive::SceltaEvidenziazione s;
    bool chiara = false;
    const auto prima = archive::EvidenziaElenco(n, s, chiara);
    const auto dopo = archive::EvidenziaElenco(n, s, chiara);
    EXPECT_NE(prima[0].BackColor, dopo[0].BackColor);
}

} // namespace
