// Boxes and lists of the program's windows on the offscreen screen over the demo folder, worked
// with real keys, clicks and wheel turns: the count of a period past four figures edited one
// figure at a time, the box out of use drawn so, a formation name ending in an accent at the
// box's limit, and a list calculated again shown from its first row.
#include "ProgrammaDemo.h"
#include "support/AspettoWidget.h"

#include "common/Context.h"
#include "common/frmFormazioniParticolari.h"
#include "forecast/pairingsearch/frmCapogiocoAbbinamenti.h"
#include "gui/FormWindow.h"
#include "stats/delays/frmRitardoSincrono.h"
#include "ui/Constants.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <string>

namespace controlli_finestre {

class ControlliFinestre : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
    }
    template <class F> F& Apri() {
        F& f = ui::form<F>();
        f.Show(ui::vbModeless);
        AttendiEventi();
        platform->Windows().FindWindow(f)->activateWindow();
        AttendiEventi();
        return f;
    }
    QWidget* Widget(const ui::Control& c) { return platform->Windows().WidgetOf(c); }
    QLineEdit* Riga(const ui::Control& c) { return qobject_cast<QLineEdit*>(Widget(c)); }
    void Clic(const ui::Control& c) {
        QWidget* w = Widget(c);
        ASSERT_NE(w, nullptr) << c.Name();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        AttendiEventi();
    }
    void Tasto(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        AttendiEventi();
    }
    // Each character a key of its own, an accented letter as the keyboard sends it.
    void Scrivi(const QString& testo) {
        for (QChar c : testo) {
            QWidget* w = QApplication::focusWidget();
            if (c.unicode() < 128) QTest::keyClick(w, char(c.unicode()));
            else QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
            AttendiEventi();
        }
    }
    void Rotella(QWidget* w, int verso) {
        const QPointF dove = w->rect().center();
        QWheelEvent e(dove, w->mapToGlobal(dove), QPoint(), QPoint(0, 120 * verso), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        AttendiEventi();
    }
};

using testsupport::Misura;

// "N. Estrazioni" of Capogioco e accoppiamento: with Dal/al chosen it is out of use and looks it,
// as a disabled line edit; from the first draw its count has five figures, and one of them
// changed by the user keeps the count whole for the period.
TEST_F(ControlliFinestre, TheCapogiocoCountOfFiveFiguresLooksDisabledAndIsEditedWhole) {
    auto& f = Apri<forecast::pairingsearch::frmCapogiocoAbbinamenti>();
    Clic(f.optDalAl);
    QLineEdit* da = Riga(f.DTPickerDa);
    ASSERT_NE(da, nullptr);
    QTest::mouseClick(da, Qt::LeftButton, {}, QPoint(da->fontMetrics().horizontalAdvance("0") / 2 + 3, da->height() / 2));
    AttendiEventi();
    Scrivi("07011871");
    Tasto(Qt::Key_Tab);
    const std::string conteggio = f.txtNumeroEstrazioni.Text();
    ASSERT_EQ(f.lblDalla.Caption(), "1");
    ASSERT_GE(conteggio.size(), 5u) << "a demo archive of more than 9999 draws";
    ASSERT_FALSE(f.txtNumeroEstrazioni.Enabled());

    QLineEdit* numero = Riga(f.txtNumeroEstrazioni);
    ASSERT_NE(numero, nullptr);
    QLineEdit spento(numero->parentWidget());
    spento.setFont(numero->font());
    spento.setGeometry(numero->geometry());
    spento.setAlignment(numero->alignment());
    spento.setText(numero->text());
    spento.setEnabled(false);
    EXPECT_EQ(QColor(Misura(numero).faccia).name().toStdString(), QColor(Misura(&spento).faccia).name().toStdString());
    EXPECT_NEAR(Misura(numero).scuro, Misura(&spento).scuro, 8);

    Clic(f.optNumeroEstrazioni);
    ASSERT_TRUE(f.txtNumeroEstrazioni.Enabled());
    ASSERT_EQ(QApplication::focusWidget(), numero);
    EXPECT_LT(Misura(numero).scuro, 80) << "in use, its figures are dark again";
    // The third figure selected and typed over with another.
    Tasto(Qt::Key_Home);
    Tasto(Qt::Key_Right);
    Tasto(Qt::Key_Right);
    Tasto(Qt::Key_Right, Qt::ShiftModifier);
    std::string atteso = conteggio;
    atteso[2] = atteso[2] == '1' ? '0' : '1';
    Scrivi(QString::fromStdString(atteso.substr(2, 1)));
    EXPECT_EQ(f.txtNumeroEstrazioni.Text(), atteso);
    EXPECT_EQ(numero->text().toStdString(), atteso);
    const std::int32_t alla = std::stoi(f.lblAlla.Caption());
    EXPECT_EQ(f.lblDalla.Caption(), std::to_string(alla - std::stoi(atteso) + 1));
}

// A new formation named with twenty characters, the last an "è", typed key by key: it goes in
// whole, with no message.
TEST_F(ControlliFinestre, AFormationNameAtTheLimitEndingInAnAccentGoesInWhole) {
    auto& f = Apri<common::frmFormazioniParticolari>();
    Clic(f.cmdNuovaFormazione);
    ASSERT_EQ(QApplication::focusWidget(), Widget(f.txtNuovaFormazione));
    const QString nome = QString(19, QChar('a')) + QChar(0xE8);
    Scrivi(nome + QChar(0xE9));
    EXPECT_EQ(Riga(f.txtNuovaFormazione)->text(), nome);
    Clic(f.cmdOk);
    EXPECT_FALSE(f.fraInputFormazione.Visible()) << "no refusal";
    ASSERT_EQ(f.ListViewFormazioni.Count(), 1);
    EXPECT_EQ(f.ListViewFormazioni.Item(1).Text(), nome.toStdString());
}

// "Ritardi sincroni di livello": the level's list scrolled to its end with the wheel and
// calculated again shows the new list from its first row.
TEST_F(ControlliFinestre, TheSynchronousLevelsCalculatedAgainShowTheirFirstRow) {
    auto& f = Apri<stats::frmRitardoSincrono>();
    Clic(f.cmdComandi[1]);
    ASSERT_EQ(QApplication::focusWidget(), Widget(f.txtLivello));
    Scrivi("1");
    Clic(f.cmdRilevaLivelli);
    auto* tabella = qobject_cast<QTableView*>(Widget(f.ListView[1]));
    ASSERT_NE(tabella, nullptr);
    ASSERT_EQ(tabella->model()->rowCount(), 90);
    for (int i = 0; i < 40; ++i) Rotella(tabella->viewport(), -1);
    ASSERT_GT(tabella->rowAt(0), 50);
    Clic(f.cmdRilevaLivelli);
    ASSERT_EQ(tabella->model()->rowCount(), 90);
    EXPECT_EQ(tabella->rowAt(0), 0);
    EXPECT_EQ(tabella->verticalScrollBar()->value(), 0);
}

} // namespace controlli_finestre
