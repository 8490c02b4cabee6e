// The highlight dialogs of the SuperEnalotto and 10eLotto grids choose numbers alike.
#include "ArchiviProva.h"
#include "CifreFormazione.h"

#include "archive/Windows.h"
#include "archive/drawlists/DialogoEvidenziaElenco.h"
#include "archive/drawlists/EvidenziaElenco.h"
#include "archive/drawlists/frmEvidenziaElenco10eLotto.h"
#include "archive/drawlists/frmEvidenziaElencoSuper.h"
#include "archive/drawlists/modIndiceMensile.h"

namespace {

class Dialoghi : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
        archive::ImpostaColoriElenco();
    }
};

std::vector<int> Scelti(const archive::SceltaEvidenziazione& s) {
    std::vector<int> v;
    for (int n = 1; n <= 90; ++n)
        if (s.NumeriEvidenziati[static_cast<std::size_t>(n)]) v.push_back(n);
    return v;
}

TEST_F(Dialoghi, FormationsAndDigitsChooseTheirNumbers) {
    struct Dialogo {
        const char* nome;
        archive::SceltaEvidenziazione& scelta;
        int voci;
    };
    const Dialogo dialoghi[] = {{archive::frmEvidenziaElencoSuper::FormName, archive::SceltaSuper(), 6},
                                {archive::frmEvidenziaElenco10eLotto::FormName, archive::Scelta10eLotto(), 10}};
    struct Caso {
        int formazione, cifra;
        std::vector<int> attesi;
        std::vector<int> cifreSpente;
    };
    const Caso casi[] = {
        {7, 8, {8, 80, 88, 89}, {0, 9}},
        {7, 3, {3, 30, 33, 39}, {0, 9}},
        {6, 0, {10, 21, 32, 43, 54, 65, 76, 87, 88}, {}},
        {1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {9}},
        {0, 0, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {}},
        {2, 9, {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}, {0}},
        {3, -1, {11, 22, 33, 44, 55, 66, 77, 88}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Dialogo& dlg : dialoghi) {
        SCOPED_TRACE(dlg.nome);
        auto& d = dynamic_cast<archive::DialogoEvidenziaElenco&>(ui::app().OpenForm(dlg.nome));
        d.Show();
        EXPECT_EQ(d.cboSorte.ListCount(), dlg.voci);
        EXPECT_EQ(dlg.scelta.SorteMinima, 1);
        for (int c = 0; c <= 9; ++c) EXPECT_FALSE(d.cmdNumero[c].Enabled());
        for (const Caso& c : casi) {
            d.cmdCancella.UserClick();
            d.cmdFormazione[c.formazione].UserClick();
            for (int k = 0; k <= 9; ++k)
                EXPECT_EQ(d.cmdNumero[k].Enabled(),
                          std::find(c.cifreSpente.begin(), c.cifreSpente.end(), k) == c.cifreSpente.end())
                    << c.formazione << "/" << k;
            if (c.cifra >= 0) d.cmdNumero[c.cifra].UserClick();
            EXPECT_EQ(Scelti(dlg.scelta), c.attesi) << c.formazione << "/" << c.cifra;
        }
        // Digits add to the choice; a click on the board drops a number and the digits.
        d.cmdFormazione[0].UserClick();
        d.cmdNumero[1].UserClick();
        EXPECT_EQ(d.lblSelezionati.Caption(), "16"); // 11 was a gemello already
        EXPECT_EQ(d.lblTabella.Cell(10).BackColor, archive::Tabelle().ColoriSfondoElenco[1]);
        d.lblTabella.UserClickCell(10);
        EXPECT_FALSE(dlg.scelta.NumeriEvidenziati[11]);
        EXPECT_EQ(d.lblTabella.Cell(10).BackColor, 0xFFFFFFu);
        EXPECT_FALSE(d.cmdNumero[1].Enabled());
        EXPECT_EQ(d.lblSelezionati.Caption(), "15");
    }
}

// The digits of the first three formations over the 90 numbers (the formation index is the
// button's).
TEST(EvidenziaElencoFormazioni, DigitsOfCadenzaDecinaAndFiguraOverEveryNumber) {
    using namespace cifreprova;
    for (Classe c : {Cadenza, Decina, Figura})
        OgniCifra(c, [c](int d, int n) { return archive::NumeroDellaFormazione(c, d, n); });
}

// The controfigura and radicali buttons over the 90 numbers: controfigura i (1 and 2 with nine
// members i + 11k, 3 to 10 with eight) and the doubles 11 to 88 at their last digit plus 2,
// digit 0 standing for 10; radicale d (1 to 8) is d, 10d, 11d and 10d + 9.
TEST(EvidenziaElencoFormazioni, DigitsOfControfiguraAndRadicaliOverEveryNumber) {
    auto controfigura = [](int n) {
        for (int i = 1; i <= 10; ++i)
            for (int k = 0; k <= (i <= 2 ? 8 : 7); ++k)
                if (n == i + 11 * k) return i;
        return n % 10 + 2;
    };
    for (int d = 0; d <= 9; ++d)
        for (int n = 1; n <= 90; ++n)
            EXPECT_EQ(archive::NumeroDellaFormazione(6, d, n), controfigura(n) == (d == 0 ? 10 : d)) << d << " " << n;
    for (int d = 1; d <= 8; ++d)
        for (int n = 1; n <= 90; ++n)
            EXPECT_EQ(archive::NumeroDellaFormazione(7, d, n), n == d || n == 10 * d || n == 11 * d || n == 10 * d + 9)
                << d << " " << n;
    EXPECT_EQ(archive::CifreFormazione(6).da, 0);
    EXPECT_EQ(archive::CifreFormazione(6).a, 9);
    EXPECT_EQ(archive::CifreFormazione(7).da, 1);
    EXPECT_EQ(archive::CifreFormazione(7).a, 8);
}

} // namespace
