// Pieces a user reads on the real screen, checked on the offscreen one over the demo folder:
// the wheel of every draw row of the draw-by-draw check, a progress bar whose percentage
// reads over its fill, and a launcher whose method buttons tell themselves apart.
#include "ProgrammaDemo.h"

#include "bets/wagers/frmSpoglioEstrazioni.h"
#include "forecast/isotopy/frmAurelan.h"
#include "gui/FormWindow.h"
#include "stats/formationdelays/frmFormazioniTerno.h"
#include "stats/geometry/frmRilieviGeometrici.h"
#include "stats/multilevel/frmRitPosAmbi.h"
#include "ui/Constants.h"

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Contrast of two colours as legibility guidelines measure it: 1 equal, 21 black on white.
double Contrasto(QRgb a, QRgb b) {
    auto luminanza = [](QRgb c) {
        auto lineare = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineare(qRed(c)) + 0.7152 * lineare(qGreen(c)) + 0.0722 * lineare(qBlue(c));
    };
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class PartiSchermo : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
    }
    // Opens the window as its menu entry does and lets it lay out.
    template <class F> F& Apri() {
        F& f = ui::form<F>();
        f.Show(ui::vbModeless);
        AttendiEventi();
        return f;
    }
    QWidget* Widget(const ui::Form& f, const ui::Control& c) {
        gui::FormWindow* w = platform->Windows().FindWindow(f);
        return w ? w->WidgetOf(c) : nullptr;
    }
    // The widget's place in its window's client area.
    QRect Posto(const ui::Form& f, const ui::Control& c) {
        QWidget* w = Widget(f, c);
        gui::FormWindow* finestra = platform->Windows().FindWindow(f);
        return QRect(w->mapTo(finestra->Client(), QPoint(0, 0)), w->size());
    }
};

// Every draw row starts with its wheel: a badge Bari to Venezia, the word for Nazionale,
// right beside the row's first box and on its line.
TEST_F(PartiSchermo, EachDrawRowOfTheDrawByDrawCheckShowsItsWheel) {
    auto& f = Apri<bets::frmSpoglioEstrazioni>();
    for (int w = 0; w <= 10; ++w) {
        SCOPED_TRACE(w);
        const QRect riga = Posto(f, f.txtEstratto[w * 5 + 1]);
        const ui::Control* etichetta = nullptr;
        for (const ui::Control* c : f.Controls()) {
            QWidget* widget = Widget(f, *c);
            if (!widget || !widget->isVisible() || c == &f.txtEstratto[w * 5 + 1]) continue;
            const QRect r = Posto(f, *c);
            if (r.right() < riga.left() && r.right() >= riga.left() - 12 && r.center().y() >= riga.top() &&
                r.center().y() <= riga.bottom())
                etichetta = c;
        }
        ASSERT_NE(etichetta, nullptr) << "nothing beside the row";
        if (w < 10) {
            const auto* img = dynamic_cast<const ui::Image*>(etichetta);
            ASSERT_NE(img, nullptr) << etichetta->Name();
            EXPECT_EQ(img->Picture, "ruota-" + std::to_string(w + 1));
            const QImage disegno = Widget(f, *img)->grab().toImage();
            std::set<QRgb> colori;
            for (int y = 0; y < disegno.height(); ++y)
                for (int x = 0; x < disegno.width(); ++x) colori.insert(disegno.pixel(x, y));
            EXPECT_GT(colori.size(), 2u) << "the badge is drawn";
        } else {
            const auto* label = qobject_cast<QLabel*>(Widget(f, *etichetta));
            ASSERT_NE(label, nullptr) << etichetta->Name();
            EXPECT_EQ(label->text().toStdString(), "Nazionale");
        }
    }
}

// The bar of "Rilievi geometrici" as the window keeps it, a pale yellow ground when empty,
// and its percentage standing out from the bar under it, empty, half way and full.
TEST_F(PartiSchermo, TheProgressBarsPercentageReadsOverItsFill) {
    auto& f = Apri<stats::frmRilieviGeometrici>();
    f.ProgressBar1.SetMax(10);
    for (int valore : {0, 5, 10}) {
        SCOPED_TRACE(valore);
        f.ProgressBar1.SetValue(valore);
        AttendiEventi();
        const QImage barra = Widget(f, f.ProgressBar1.Controllo())->grab().toImage();
        ASSERT_GT(barra.height(), 6);
        if (valore == 0) EXPECT_EQ(QColor(barra.pixel(barra.width() - 2, 1)), QColor(255, 255, 192));
        // Where the bar holds the text, its strongest pixels against the bar above them.
        double sulPieno = 1, sulFondo = 1;
        const int pieno = barra.width() * valore / 10;
        for (int x = 0; x < barra.width(); ++x)
            for (int y = 2; y < barra.height() - 2; ++y) {
                const double c = Contrasto(barra.pixel(x, y), barra.pixel(x, 1));
                (x < pieno ? sulPieno : sulFondo) = std::max(x < pieno ? sulPieno : sulFondo, c);
            }
        if (valore > 0) EXPECT_GE(sulPieno, 3.0) << "over the fill";
        if (valore < 10) EXPECT_GE(sulFondo, 2.0) << "over the ground";
    }
}

TEST_F(PartiSchermo, TheAurelanLauncherTellsItsMethodsApart) {
    auto& f = Apri<forecast::isotopy::frmAurelan>();
    std::set<std::string> visti;
    for (int i = 0; i <= 4; ++i) {
        const auto* pulsante = qobject_cast<QPushButton*>(Widget(f, f.Command1[i]));
        ASSERT_NE(pulsante, nullptr);
        EXPECT_TRUE(visti.insert(pulsante->text().toStdString()).second)
            << "two buttons read \"" << pulsante->text().toStdString() << "\"";
        EXPECT_EQ(pulsante->text().toStdString(), f.Command1[i].ToolTipText()) << "the method's whole name";
    }
}

// Every column of the positional delays of the ambi, "Rapp. RP/RC" and "Posizione" too,
// stands inside the list at the window's opening size, room kept for its scroll bar.
TEST_F(PartiSchermo, TheColumnsOfTheAmbiPositionalDelaysFitTheirList) {
    auto& f = Apri<stats::frmRitPosAmbi>();
    auto* lista = qobject_cast<QTableView*>(Widget(f, f.ListView[0]));
    ASSERT_NE(lista, nullptr);
    const QHeaderView* testata = lista->horizontalHeader();
    const int spazio = lista->width() - 2 * lista->frameWidth() - lista->verticalScrollBar()->sizeHint().width();
    ASSERT_EQ(testata->count(), 5);
    for (int c = 0; c < testata->count(); ++c)
        EXPECT_LE(testata->sectionPosition(c) + testata->sectionSize(c), spazio)
            << lista->model()->headerData(c, Qt::Horizontal).toString().toStdString();
}

// The count left of the widest search, ten numbers out of 90, reads whole under its frame.
TEST_F(PartiSchermo, TheIterationsLeftOfTheFormationSearchReadWhole) {
    auto& f = Apri<stats::frmFormazioniTerno>();
    f.lblEstrazioniConsiderate.SetCaption("5720645481903 iterazioni da eseguire");
    AttendiEventi();
    const auto* etichetta = qobject_cast<QLabel*>(Widget(f, f.lblEstrazioniConsiderate));
    ASSERT_NE(etichetta, nullptr);
    const QRect spazio = etichetta->contentsRect();
    const QRect serve = QFontMetrics(etichetta->font())
                            .boundingRect(QRect(0, 0, spazio.width(), 10000),
                                          int(etichetta->alignment()) | (etichetta->wordWrap() ? Qt::TextWordWrap : 0),
                                          etichetta->text());
    EXPECT_LE(serve.width(), spazio.width());
    EXPECT_LE(serve.height(), spazio.height());
    // The frame around it shows the label whole.
    const QWidget* cornice = etichetta->parentWidget();
    EXPECT_LE(etichetta->geometry().bottom(), cornice->contentsRect().bottom());
}

} // namespace
