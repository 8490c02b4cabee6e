// "Capogioco multiruota" on the offscreen screen over the demo folder: a date typed into its
// picker with real keys, then the picker left as a user leaves it, shows the numbers of that
// date's draw in the five boxes, and the run measures those; a click on one list's "Sortite"
// header changes all five lists on the screen together.
#include "ProgrammaDemo.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "forecast/named/ValoriImpostati.h"
#include "forecast/named/frmCapogiocoOrbelli.h"
#include "gui/FormWindow.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using forecast::named::frmCapogiocoOrbelli;

class CapogiocoSchermo : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
    }
    QWidget* Widget(const ui::Form& f, const ui::Control& c) {
        gui::FormWindow* w = platform->Windows().FindWindow(f);
        return w ? w->WidgetOf(c) : nullptr;
    }
    // The five boxes as the screen shows them.
    std::string Numeri(const frmCapogiocoOrbelli& f) {
        std::string s;
        for (int i = 1; i <= 5; ++i) {
            auto* box = qobject_cast<QLineEdit*>(Widget(f, f.txtEstrazione[i]));
            if (!box) return "no box";
            s += (i > 1 ? " " : "") + box->text().toStdString();
        }
        return s;
    }
    static std::string Attesi(std::int32_t estrazione, int ruota) {
        std::string s;
        for (int n : forecast::named::NumeriRuota(estrazione, ruota)) s += (s.empty() ? "" : " ") + std::to_string(n);
        return s;
    }
};

TEST_F(CapogiocoSchermo, ATypedDateShowsItsDrawsNumbersOnceThePickerIsLeft) {
    auto& f = ui::form<frmCapogiocoOrbelli>();
    f.Show(ui::vbModeless);
    AttendiEventi();
    // The picker's line, where its date is typed.
    auto* riga = qobject_cast<QLineEdit*>(Widget(f, f.DTPickerA));
    ASSERT_NE(riga, nullptr);
    QWidget* data = riga;
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    ASSERT_GT(ultima, 10);
    ASSERT_EQ(Numeri(f), Attesi(ultima, f.Ruota()));

    struct Caso {
        const char* via;
        std::int32_t estrazione;
        std::function<void()> lascia;
    } casi[] = {
        {"Return", ultima - 3, [&] { QTest::keyClick(data, Qt::Key_Return); }},
        {"one Tab", ultima - 5, [&] { QTest::keyClick(data, Qt::Key_Tab); }},
        {"one click on another control", ultima - 7,
         [&] {
             QWidget* manuale = Widget(f, f.chkInserimentoManuale);
             QTest::mouseClick(manuale, Qt::LeftButton, {}, manuale->rect().center());
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.via);
        // A run over the draw shown, then the date of another typed over the day.
        f.cmdCalcola.UserClick();
        AttendiEventi();
        ASSERT_GT(f.ListView[1].Count(), 0);
        data->setFocus();
        AttendiEventi();
        QTest::mouseClick(riga, Qt::LeftButton, {},
                          QPoint(riga->fontMetrics().horizontalAdvance("0") / 2 + 3, riga->height() / 2));
        AttendiEventi();
        std::string cifre = vb::FormatData(common::SerialeEstrazione(c.estrazione));
        cifre.erase(std::remove(cifre.begin(), cifre.end(), '/'), cifre.end());
        QTest::keyClicks(riga, QString::fromStdString(cifre));
        AttendiEventi();
        c.lascia();
        AttendiEventi();
        EXPECT_EQ(vb::FormatData(f.DTPickerA.Value()), vb::FormatData(common::SerialeEstrazione(c.estrazione)));
        EXPECT_EQ(Numeri(f), Attesi(c.estrazione, f.Ruota()));
        // Return then ran the calculation, on the new numbers (a refresh after it would have
        // emptied its lists); leaving otherwise empties them.
        EXPECT_EQ(f.ListView[1].Count() > 0, std::string(c.via) == "Return");
        f.chkInserimentoManuale.SetValue(ui::vbUnchecked);
    }
}

// Runs the event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Counts the times a widget is painted.
class Pitture : public QObject {
public:
    explicit Pitture(QWidget& w) { w.installEventFilter(this); }
    int volte = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++volte;
        return false;
    }
};

TEST_F(CapogiocoSchermo, TheSortiteHeaderOfOneListChangesAllFiveOnTheScreen) {
    auto& f = ui::form<frmCapogiocoOrbelli>();
    f.Show(ui::vbModeless);
    AttendiEventi();
    f.cmdCalcola.UserClick();
    AttendiEventi();
    std::vector<QTableView*> liste;
    std::vector<std::unique_ptr<Pitture>> pitture;
    for (int i = 1; i <= 5; ++i) {
        auto* t = qobject_cast<QTableView*>(Widget(f, f.ListView[i]));
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->model()->rowCount(), 11) << "list " << i;
        liste.push_back(t);
        pitture.push_back(std::make_unique<Pitture>(*t->viewport()));
    }
    // What the screen shows in the "Sortite" cell of row r (from 0) of list i (from 0).
    const auto sortite = [&](std::size_t i, int r) { return liste[i]->model()->index(r, 1).data().toString().toStdString(); };
    ASSERT_NE(sortite(0, 0).find('%'), std::string::npos);

    QHeaderView* testata = liste[0]->horizontalHeader();
    const QPoint suSortite(testata->sectionViewportPosition(1) + testata->sectionSize(1) / 2, testata->height() / 2);
    // The first click shows the counts in every list, the second the percentages again.
    for (const char* atteso : {" / ", " %"}) {
        SCOPED_TRACE(atteso);
        for (auto& p : pitture) p->volte = 0;
        QTest::mouseClick(testata->viewport(), Qt::LeftButton, {}, suSortite);
        AttendiEventi();
        for (std::size_t i = 0; i < liste.size(); ++i) {
            SCOPED_TRACE("list " + std::to_string(i + 1));
            EXPECT_NE(sortite(i, 0).find(atteso), std::string::npos) << sortite(i, 0);
            // Drawn again: the screen shows the new texts, not the old ones until the window is
            // next uncovered.
            const auto& p = *pitture[i];
            EXPECT_TRUE(WaitFor([&] { return p.volte > 0; })) << "list not drawn again";
        }
    }
}

} // namespace
