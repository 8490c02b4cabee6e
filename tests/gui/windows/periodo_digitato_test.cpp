// Windows on the offscreen screen over the demo folder, their dates typed as a user types them
// with real keys and clicks. "Capogioco e accoppiamento": "Dal" and "al" by dates, each date
// typed over the day, one click from one picker to the other, one Tab out of the second; the
// period it counts ("N. Estrazioni") is the draws of the dates typed, from the first to the
// last. The comparison of the decade follow-ups: an end date typed key by key into its box.
#include "ProgrammaDemo.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "gui/FormWindow.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/DataDigitata.h"
#include "ui/Form.h"
#include "vb/vb.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <string>

namespace {

class Annotante : public gui::QtPlatform {
public:
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        messaggi.push_back(prompt);
        return ui::vbOK;
    }
    std::vector<std::string> messaggi;
};

class PeriodoDigitato : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        auto annotante = std::make_unique<Annotante>();
        quiet = annotante.get();
        platform = std::move(annotante);
        ui::app().SetPlatform(platform.get());
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
    }
    // A control of the window by name, the first of an array.
    ui::Control& C(const char* nome) {
        ui::Control* c = form->FindControl(nome, 0);
        if (!c) c = form->FindControl(nome);
        EXPECT_NE(c, nullptr) << nome;
        return *c;
    }
    QWidget* W(const ui::Control& c) { return platform->Windows().WidgetOf(c); }
    QWindow* Finestra() { return platform->Windows().FindWindow(*form)->windowHandle(); }
    void Clic(QWidget* w, QPoint p) {
        QTest::mouseClick(Finestra(), Qt::LeftButton, {}, w->mapTo(w->window(), p));
        AttendiEventi();
    }
    // A click on a picker's day, where a user starts typing a date.
    void ClicSulGiorno(const ui::Control& picker) {
        auto* riga = qobject_cast<QLineEdit*>(W(picker));
        ASSERT_NE(riga, nullptr);
        for (int x = 0; x < riga->width(); ++x)
            if (riga->cursorPositionAt(QPoint(x, riga->height() / 2)) == 1) return Clic(riga, QPoint(x, riga->height() / 2));
    }
    void Scrivi(const std::string& tasti) {
        for (char t : tasti) QTest::keyClick(Finestra(), t);
        AttendiEventi();
    }
    std::string Fuoco() {
        for (ui::Control* c : form->Controls())
            if (W(*c) && W(*c) == QApplication::focusWidget()) return c->Name();
        return "nothing";
    }
    static std::string Cifre(std::int32_t serial) {
        std::string s = vb::FormatData(serial);
        return s.substr(0, 2) + s.substr(3, 2) + s.substr(6);
    }
    // The first draw on or after a date, the last on or before it.
    static std::int32_t Dopo(std::int32_t serial) {
        for (std::int32_t i = 1; i <= common::ctx().NumeroEstrazioni; ++i)
            if (common::SerialeEstrazione(i) >= serial) return i;
        return 0;
    }
    static std::int32_t Prima(std::int32_t serial) {
        for (std::int32_t i = common::ctx().NumeroEstrazioni; i >= 1; --i)
            if (common::SerialeEstrazione(i) <= serial) return i;
        return 0;
    }
    static std::int32_t D(const char* testo) {
        std::int32_t s = 0;
        vb::ParseData(testo, s);
        return s;
    }

    Annotante* quiet = nullptr;
    ui::Form* form = nullptr;
};

TEST_F(PeriodoDigitato, ThePeriodTypedByDatesCountsEveryDrawFromTheFirstToTheLast) {
    {
        ui::HandlerFrame frame;
        form = &ui::app().OpenForm("frmCapogiocoAbbinamenti");
        form->Show();
    }
    AttendiEventi();
    ui::Control& da = C("DTPickerDa");
    ui::Control& a = C("DTPickerA");
    ui::Control& numero = C("txtNumeroEstrazioni");
    auto Data = [](ui::Control& c) { return static_cast<ui::DatePicker&>(c).Value(); };
    // The last draw of a year and the first; a draw of June, whose 30 days would cut a 31.
    const std::int32_t ultima = Prima(D("31/12/2020")), prima = Dopo(D("01/01/2020")), giugno = Dopo(D("15/06/2021"));
    ASSERT_TRUE(ultima && prima && giugno && prima < ultima);

    Clic(W(C("optDalAl")), W(C("optDalAl"))->rect().center());
    ClicSulGiorno(a);
    Scrivi(Cifre(common::SerialeEstrazione(giugno)));
    QTest::keyClick(Finestra(), Qt::Key_Tab);
    AttendiEventi();
    EXPECT_NE(Fuoco(), "DTPickerA") << "one Tab leaves the picker";
    EXPECT_EQ(vb::FormatData(Data(a)), vb::FormatData(common::SerialeEstrazione(giugno)));

    ClicSulGiorno(da);
    Scrivi(Cifre(common::SerialeEstrazione(prima)));
    ClicSulGiorno(a);
    EXPECT_EQ(Fuoco(), "DTPickerA") << "one click goes on to \"al\"";
    EXPECT_EQ(vb::FormatData(Data(da)), vb::FormatData(common::SerialeEstrazione(prima)));
    Scrivi(Cifre(common::SerialeEstrazione(ultima)));
    EXPECT_EQ(vb::FormatData(Data(a)), vb::FormatData(common::SerialeEstrazione(ultima))) << "over a picker showing June";
    QTest::keyClick(Finestra(), Qt::Key_Tab);
    AttendiEventi();
    EXPECT_NE(Fuoco(), "DTPickerA") << "one Tab leaves the picker";
    EXPECT_EQ(static_cast<ui::TextBox&>(numero).Text(), std::to_string(ultima - prima + 1));
    // What is typed next goes where the focus went, not into the date.
    Scrivi("7");
    EXPECT_EQ(vb::FormatData(Data(a)), vb::FormatData(common::SerialeEstrazione(ultima)));
    EXPECT_TRUE(static_cast<ui::DatePicker&>(a).Digitato().empty());
    EXPECT_TRUE(quiet->messaggi.empty());
}

// The comparison recalculates on every change of its end date, yet a date typed key by key is
// counted once it is whole, as the arrows count it; one left half typed is refused once and keeps
// the focus, and the rest typed then counts.
TEST_F(PeriodoDigitato, AnEndDateTypedKeyByKeyIntoTheComparisonCountsOnceItIsWhole) {
    {
        ui::HandlerFrame frame;
        form = &ui::app().OpenForm("frmRicerca9_18_27_Comparativa");
        form->Show();
    }
    AttendiEventi();
    auto& data = static_cast<ui::TextBox&>(C("txtDataFine"));
    // The boxes the grid shows.
    const auto griglia = [&] {
        std::string s;
        for (int k = 1; k <= 40; ++k)
            if (ui::Control* c = form->FindControl("txtRisult", k); c->Visible())
                s += static_cast<ui::TextBox*>(c)->Text() + " ";
        return s;
    };
    const auto DaCapo = [&] {
        Clic(W(data), W(data)->rect().center());
        QTest::keyClick(Finestra(), Qt::Key_A, Qt::ControlModifier);
        AttendiEventi();
    };
    const std::string ultima = data.Text(), allUltima = griglia();
    QWidget* indietro = W(C("cmdDataPrec"));
    for (int i = 0; i < 40; ++i) Clic(indietro, indietro->rect().center());
    const std::string indietroData = data.Text(), allIndietro = griglia();
    ASSERT_NE(indietroData, ultima);
    ASSERT_NE(allIndietro, allUltima);
    Clic(W(C("cmdDataSucc")), W(C("cmdDataSucc"))->rect().center());
    ASSERT_TRUE(quiet->messaggi.empty());

    DaCapo();
    Scrivi(indietroData);
    EXPECT_EQ(data.Text(), indietroData);
    EXPECT_EQ(griglia(), allIndietro);
    EXPECT_TRUE(quiet->messaggi.empty());

    DaCapo();
    Scrivi(ultima.substr(0, 5));
    QTest::keyClick(Finestra(), Qt::Key_Tab);
    AttendiEventi();
    EXPECT_EQ(quiet->messaggi, std::vector<std::string>{ui::MessaggioFormatoData});
    EXPECT_EQ(Fuoco(), "txtDataFine");
    Scrivi(ultima.substr(5));
    EXPECT_EQ(data.Text(), ultima);
    EXPECT_EQ(griglia(), allUltima);
    EXPECT_EQ(quiet->messaggi.size(), 1u);
}

// A period of more draws than the count box takes from the keyboard: the count the window
// writes shows whole on the screen, and a figure typed onto it adds nothing.
TEST_F(PeriodoDigitato, ACountOfFiveFiguresShowsWholeInItsBoxOfFour) {
    {
        ui::HandlerFrame frame;
        form = &ui::app().OpenForm("frmCapogiocoAbbinamenti");
        form->Show();
    }
    AttendiEventi();
    ui::Control& numero = C("txtNumeroEstrazioni");
    auto* riga = qobject_cast<QLineEdit*>(W(numero));
    ASSERT_NE(riga, nullptr);
    Clic(W(C("optDalAl")), W(C("optDalAl"))->rect().center());
    ClicSulGiorno(C("DTPickerA"));
    Scrivi(Cifre(common::SerialeEstrazione(common::ctx().NumeroEstrazioni)));
    ClicSulGiorno(C("DTPickerDa"));
    Scrivi("01011800");
    QTest::keyClick(Finestra(), Qt::Key_Tab);
    AttendiEventi();
    const std::string tutte = std::to_string(common::ctx().NumeroEstrazioni);
    ASSERT_GT(tutte.size(), 4u);
    EXPECT_EQ(static_cast<ui::TextBox&>(numero).Text(), tutte);
    EXPECT_EQ(riga->text().toStdString(), tutte);
    Clic(W(C("cmdCalcola")), W(C("cmdCalcola"))->rect().center());
    EXPECT_EQ(riga->text().toStdString(), tutte);
    // In the box's own mode the user may take figures out of the count but add none.
    Clic(W(C("optNumeroEstrazioni")), W(C("optNumeroEstrazioni"))->rect().center());
    riga->setFocus();
    riga->end(false);
    Scrivi("7");
    EXPECT_EQ(riga->text().toStdString(), tutte);
    QTest::keyClick(Finestra(), Qt::Key_Backspace);
    AttendiEventi();
    EXPECT_EQ(static_cast<ui::TextBox&>(numero).Text(), tutte.substr(0, tutte.size() - 1));
    EXPECT_EQ(riga->text().toStdString(), tutte.substr(0, tutte.size() - 1));
    EXPECT_TRUE(quiet->messaggi.empty());
}

} // namespace
