// Keys as a user types them on the offscreen screen, with real key and mouse events: every key
// typed lands in the box that has the focus, and Return after an edit presses the window's
// default button.
#include "ProgrammaDemo.h"

#include "bets/wagers/frmCalcolaVincite.h"
#include "bets/wagers/frmProgressioni.h"
#include "bets/wagers/frmVincite.h"
#include "common/frmFormazioniParticolari.h"
#include "gui/FormWindow.h"
#include "ui/Constants.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <string>

namespace {

class TastiSchermo : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        // One formation of one element, so that the editor opens with a current formation.
        std::string record = "Prova" + std::string(15, ' ') + "  1";
        record += std::string{char(5), char(12)} + std::string(8, '\0');
        std::filesystem::create_directories(dir / "Datiutente");
        testsupport::WriteFile(dir / "Datiutente/FormazioniPersonali.ind", record);
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
    }
    template <class F> F& Apri(ui::Form* owner = nullptr) {
        F& f = ui::form<F>();
        f.Show(ui::vbModeless, owner);
        AttendiEventi();
        return f;
    }
    QWidget* Widget(const ui::Control& c) { return platform->Windows().WidgetOf(c); }
    QWidget* Fuoco(const ui::Form& f) { return platform->Windows().FindWindow(f)->focusWidget(); }
    void Clic(const ui::Control& c) {
        QWidget* w = Widget(c);
        ASSERT_NE(w, nullptr) << c.Name();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        AttendiEventi();
    }
    // Typed into whatever has the keyboard in the window, as a user types.
    void Scrivi(const ui::Form& f, const char* testo) {
        for (const char* p = testo; *p; ++p) {
            QWidget* w = Fuoco(f);
            ASSERT_NE(w, nullptr);
            QTest::keyClick(w, *p);
            AttendiEventi();
        }
    }
    void Premi(const ui::Form& f, Qt::Key tasto) {
        QWidget* w = Fuoco(f);
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, tasto);
        AttendiEventi();
    }
};

// "Nuovo elemento" puts the focus in the first number box: the whole number typed there stays,
// and Return moves on to the next box.
TEST_F(TastiSchermo, TheFirstNumberOfANewElementKeepsEveryKeyTyped) {
    auto& f = Apri<common::frmFormazioniParticolari>();
    ASSERT_EQ(f.lblFormazione.Caption(), "Prova");
    for (int giro = 1; giro <= 2; ++giro) {
        SCOPED_TRACE(giro);
        Clic(f.cmdNuovoElemento);
        ASSERT_TRUE(f.fraNuovoElemento.Visible());
        EXPECT_EQ(Fuoco(f), Widget(f.txtNumero[0]));
        Scrivi(f, "73");
        EXPECT_EQ(f.txtNumero[0].Text(), "73");
        Premi(f, Qt::Key_Return);
        EXPECT_EQ(Fuoco(f), Widget(f.txtNumero[1]));
        Scrivi(f, "8");
        EXPECT_EQ(f.txtNumero[1].Text(), "8");
        // The element goes in, and the box opens again for the next one.
        Clic(f.cmdOkElemento);
        EXPECT_EQ(f.ListViewElementi.Count(), giro + 1);
        Clic(f.cmdEsciElemento);
    }
}

// A stake typed and Return: the calculator calculates, as a click on its button does.
TEST_F(TastiSchermo, ReturnAfterATypedStakeCalculatesTheWin) {
    auto& editor = Apri<bets::frmVincite>();
    Clic(editor.cmdVincita);
    ui::Form* aperta = ui::app().FindLoaded("frmCalcolaVincite");
    ASSERT_NE(aperta, nullptr);
    auto& f = static_cast<bets::frmCalcolaVincite&>(*aperta);
    AttendiEventi();
    Clic(f.txtPuntata[1]);
    EXPECT_EQ(Fuoco(f), Widget(f.txtPuntata[1]));
    Scrivi(f, "22");
    EXPECT_EQ(f.txtPuntata[1].Text(), "22");
    EXPECT_EQ(f.txtPuntata[0].Text(), "");
    Premi(f, Qt::Key_Return);
    EXPECT_FALSE(f.txtVincita[1].Text().empty()) << "the Estratto's win";
    EXPECT_EQ(f.txtPuntata[0].Text(), "22,00") << "the total stake";
}

// The progressions' sum, minimum and slips boxes move on with Return instead of calculating:
// the number typed stays, and the stake reached after the slips takes the number typed next in
// place of the one it held.
TEST_F(TastiSchermo, TheProgressionBoxesMoveOnWithReturn) {
    auto& f = Apri<bets::frmProgressioni>();
    Clic(f.optSorte[1]);
    f.cmbQuantita.UserSet("1");
    f.cmbDurata.UserSet("10");
    f.txtPuntata.UserSet("1,5");
    f.txtNumeroBollette.UserSet("");
    AttendiEventi();
    Clic(f.txtNumeroBollette);
    Scrivi(f, "3");
    Premi(f, Qt::Key_Return);
    EXPECT_EQ(Fuoco(f), Widget(f.txtPuntata));
    EXPECT_TRUE(f.cmdCalcola.Enabled());
    Scrivi(f, "2");
    EXPECT_EQ(f.txtNumeroBollette.Text(), "3");
    EXPECT_EQ(f.txtPuntata.Text(), "2");

    f.txtNumeroBollette.UserSet("1");
    f.txtPuntata.UserSet("2");
    Clic(f.Option2);
    Clic(f.Text1);
    // A sum the first draw already wins: a calculation would fill the list without a message.
    Scrivi(f, "5");
    ASSERT_TRUE(f.cmdCalcola.Enabled());
    Premi(f, Qt::Key_Return);
    EXPECT_EQ(Fuoco(f), Widget(f.ListView1));
    EXPECT_EQ(f.Text1.Text(), "5");
    EXPECT_EQ(f.cmbPercentual.Text(), "N/A");
    EXPECT_EQ(f.ListView1.Count(), 0) << "nothing calculated";
}

} // namespace
