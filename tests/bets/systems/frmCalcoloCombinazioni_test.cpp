// The combination calculator as the user drives it: typed limits, the grouped count and
// its digit count, and the clear button.
#include "SchedinaProva.h"

#include "bets/Windows.h"
#include "bets/systems/frmCalcoloCombinazioni.h"
#include "ui/App.h"

#include <algorithm>

namespace {

using bets::frmCalcoloCombinazioni;

class CalcoloCombinazioni : public prova::Stampa {
protected:
    // The base fixture is set up first; the windows must then be registered before the tests ask
    // for the form.
    void SetUp() override {
        Stampa::SetUp();
        bets::RegisterBetsWindows();
    }
    frmCalcoloCombinazioni& F() {
        auto& f = ui::form<frmCalcoloCombinazioni>();
        f.Show();
        return f;
    }
};

TEST_F(CalcoloCombinazioni, CountsAndDigits) {
    struct Caso {
        const char* k;
        const char* n;
        const char* risultato;
        const char* cifre;
    };
    // C(90, 6) is 622,614,630. Choosing more numbers than there are gives 0, and an empty field
    // counts as 0, so C(90, 0) is 1. A single digit takes the singular "cifra".
    const Caso casi[] = {
        {"6", "90", "622.614.630", "(9 cifre)"},
        {"2", "90", "4.005", "(4 cifre)"},
        {"10", "3", "0", "(1 cifra)"},
        {"", "90", "1", "(1 cifra)"},
    };
    auto& f = F();
    for (const auto& c : casi) {
        // The same form serves all the cases, so the fields are emptied before the next keys are
        // typed.
        f.txtnumeri.SetText("");
        f.txtFormazionitotali.SetText("");
        f.txtnumeri.UserType(c.k);
        f.txtFormazionitotali.UserType(c.n);
        f.cmdCalcola.UserClick();
        EXPECT_EQ(f.txtRes.Text(), c.risultato) << c.k << " of " << c.n;
        EXPECT_EQ(f.lblCifre.Caption(), c.cifre);
    }

    f.txtnumeri.SetText("999");
    f.txtFormazionitotali.SetText("99999");
    f.cmdCalcola.UserClick();
    // C(99999, 999) has 2,429 digits and ends in ...269.984, grouped like the short ones.
    const std::string& grande = f.txtRes.Text();
    EXPECT_EQ(grande.substr(grande.size() - 7), "269.984");
    // A separator follows each full group of three from the right: 2,429 digits make 809 groups
    // with 2 digits left in front, hence 2428 / 3 = 809 dots.
    EXPECT_EQ(std::count(grande.begin(), grande.end(), '.'), 2428 / 3);
    EXPECT_EQ(f.lblCifre.Caption(), "(2429 cifre)");
}

TEST_F(CalcoloCombinazioni, KeysOtherThanDigitsAreRefusedAndClearEmptiesAll) {
    auto& f = F();
    // The minus sign, the dot and the letter are dropped one by one and the digits around them
    // stay, so 25 remains.
    f.txtnumeri.UserType("-2.x5");
    EXPECT_EQ(f.txtnumeri.Text(), "25");
    f.txtFormazionitotali.UserType("90");
    f.cmdCalcola.UserClick();
    EXPECT_FALSE(f.txtRes.Text().empty());

    f.cmdCancellaElenco.UserClick();
    EXPECT_EQ(f.txtRes.Text(), "");
    EXPECT_EQ(f.txtnumeri.Text(), "");
    EXPECT_EQ(f.txtFormazionitotali.Text(), "");
    EXPECT_EQ(f.lblCifre.Caption(), "");
    // Clearing also puts the focus back on the first field, ready for a new calculation.
    EXPECT_EQ(f.ActiveControl(), &f.txtnumeri);
}

} // namespace
