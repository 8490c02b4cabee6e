// Keys as a user types them on the offscreen screen, with real key and mouse events: every key
// typed lands in the box that has the focus, and Return after an edit presses the window's
// default button.
#include "ProgrammaDemo.h"

#include "bets/wagers/frmCalcolaVincite.h"
#include "bets/wagers/frmProgressioni.h"
#include "bets/wagers/frmVincite.h"
#include "common/frmFormazioniParticolari.h"
#include "forecast/pairingsearch/frmCapogiocoAbbinamenti.h"
#include "gui/FormWindow.h"
#include "stats/imbalance/frmScompensati.h"
#include "ui/Constants.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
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
    // The item picked from the box's list with the mouse, as a user picks it.
    void Scegli(const ui::Control& c, int riga) {
        auto* combo = qobject_cast<QComboBox*>(Widget(c));
        ASSERT_NE(combo, nullptr) << c.Name();
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
        AttendiEventi();
        if (!combo->view()->isVisible()) combo->showPopup();
        QAbstractItemView* lista = combo->view();
        ASSERT_TRUE(lista->isVisible()) << c.Name();
        // The list takes no release of the click that opened it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // A long list is scrolled to the item first, as the user scrolls it.
        lista->scrollTo(lista->model()->index(riga, 0));
        AttendiEventi();
        const QRect voce = lista->visualRect(lista->model()->index(riga, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, voce.center());
        AttendiEventi();
    }
    // What the box's line shows.
    std::string Riga(const ui::Control& c) {
        auto* combo = qobject_cast<QComboBox*>(Widget(c));
        return combo && combo->lineEdit() ? combo->lineEdit()->text().toStdString() : "no line";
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

// An item picked again with the mouse over a text typed into its box shows again and counts:
// the duration picked after another typed, the percentage after the sum wrote "N/A" over it.
TEST_F(TastiSchermo, TheProgressionTakesTheItemPickedAgainOverWhatWasTyped) {
    auto& f = Apri<bets::frmProgressioni>();
    Clic(f.optSorte[1]);
    f.cmbQuantita.UserSet("1");
    f.txtPuntata.UserSet("1");
    AttendiEventi();
    const auto attendiVerifica = [] { QTest::qWait(600); };  // the window's check runs on its timer
    Scegli(f.cmbDurata, 0);
    ASSERT_EQ(Riga(f.cmbDurata), "5");
    attendiVerifica();
    const std::string cinque = f.Label6.Caption();
    auto* riga = qobject_cast<QComboBox*>(Widget(f.cmbDurata))->lineEdit();
    QTest::mouseClick(riga, Qt::LeftButton, {}, riga->rect().center());
    QTest::keyClick(riga, Qt::Key_A, Qt::ControlModifier);
    Scrivi(f, "9");
    ASSERT_EQ(f.cmbDurata.Text(), "9");
    attendiVerifica();
    EXPECT_NE(f.Label6.Caption(), cinque);
    Scegli(f.cmbDurata, 0);
    EXPECT_EQ(Riga(f.cmbDurata), "5");
    EXPECT_EQ(f.cmbDurata.Text(), "5");
    attendiVerifica();
    EXPECT_EQ(f.Label6.Caption(), cinque);
    Clic(f.cmdCalcola);
    EXPECT_EQ(f.ListView1.Count(), 5);

    Scegli(f.cmbPercentual, 20);
    ASSERT_EQ(Riga(f.cmbPercentual), "500 %");
    Clic(f.Option2);
    Clic(f.Text1);
    Scrivi(f, "5");
    ASSERT_EQ(Riga(f.cmbPercentual), "N/A");
    Clic(f.Option1);
    Scegli(f.cmbPercentual, 20);
    EXPECT_EQ(Riga(f.cmbPercentual), "500 %");
    EXPECT_EQ(f.cmbPercentual.Text(), "500 %");
    attendiVerifica();
    Clic(f.cmdCalcola);
    EXPECT_EQ(f.ListView1.Count(), 5);
}

// A character past the first 256 codes, as a keyboard or a compose key types it, goes through
// the box's key filter as any other: a box of figures keeps the figures alone.
TEST_F(TastiSchermo, AFigureBoxDropsTheWideCharactersTyped) {
    auto& f = Apri<stats::frmScompensati>();
    f.txtCicli.UserSet("");
    AttendiEventi();
    Clic(f.txtCicli);
    ASSERT_EQ(Fuoco(f), Widget(f.txtCicli));
    for (const char* carattere : {"1", "x", "€", "α", "中", "😀", "Ā", "2"}) {
        QWidget* w = Fuoco(f);
        ASSERT_NE(w, nullptr);
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(carattere));
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(carattere));
        QApplication::sendEvent(w, &giu);
        QApplication::sendEvent(w, &su);
        AttendiEventi();
    }
    EXPECT_EQ(f.txtCicli.Text(), "12");
    EXPECT_EQ(qobject_cast<QLineEdit*>(Widget(f.txtCicli))->text().toStdString(), "12") << "as the screen shows it";
}

// The boxes that select their text as they take the focus select it however they are entered:
// clicked into, the figure typed takes the place of what they held, as after Tab, also where
// the box is full at its limit.
TEST_F(TastiSchermo, AClickIntoABoxThatSelectsOnEntryLetsTheFigureTypedReplaceItsText) {
    using forecast::pairingsearch::frmCapogiocoAbbinamenti;
    auto& f = Apri<frmCapogiocoAbbinamenti>();
    Clic(f.optNumero);
    Clic(f.optNumeroEstrazioni);
    f.txtNumero.UserSet("12");
    f.txtNumeroEstrazioni.UserSet("1000");
    AttendiEventi();
    struct Caso {
        ui::TextBox& box;
        const char* prima;
        const char* digitato;
    };
    for (const Caso& k : {Caso{f.txtDalla, "-1", "3"}, Caso{f.txtAlla, "+1", "4"}, Caso{f.txtNumero, "12", "7"},
                          Caso{f.txtNumeroEstrazioni, "1000", "25"}}) {
        SCOPED_TRACE(k.box.Name());
        Clic(f.ListView1);
        ASSERT_EQ(k.box.Text(), k.prima);
        Clic(k.box);
        ASSERT_EQ(Fuoco(f), Widget(k.box));
        Scrivi(f, k.digitato);
        EXPECT_EQ(k.box.Text(), k.digitato);
    }
    // A drag over part of the text keeps what the user chose: the figure replaces that alone.
    f.txtNumeroEstrazioni.UserSet("1000");
    Clic(f.ListView1);
    auto* riga = qobject_cast<QLineEdit*>(Widget(f.txtNumeroEstrazioni));
    ASSERT_NE(riga, nullptr);
    QTest::mouseClick(riga, Qt::LeftButton, {}, riga->rect().center());
    AttendiEventi();
    riga->setSelection(3, 1);
    AttendiEventi();
    Scrivi(f, "5");
    EXPECT_EQ(f.txtNumeroEstrazioni.Text(), "1005");
}

} // namespace
