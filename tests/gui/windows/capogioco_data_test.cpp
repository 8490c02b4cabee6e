// "Capogioco multiruota" on the offscreen screen over the demo folder: a date typed into its
// picker with real keys, then the picker left as a user leaves it, shows the numbers of that
// date's draw in the five boxes, and the run measures those.
#include "ProgrammaDemo.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "forecast/named/ValoriImpostati.h"
#include "forecast/named/frmCapogiocoOrbelli.h"
#include "gui/FormWindow.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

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

} // namespace
