/*
 * Runs a form's thousand-step loop under two stop protocols and checks how a stop request reaches
 * it and what is left once the loop has returned. The loop runs inside the click on cmdCalcola,
 * and each step calls a hook that a test replaces, so a button press or a window close lands on an
 * exact step and is noticed by the check right after it. Busy counts and request flags live in the
 * shared ctx(), so the tests also check that they are back to zero. Separate tests cover nested
 * guards, a bare window, help topics and the mouse pointer.
 */
#include "ArchiviProva.h"

#include "common/BarraAvanzamento.h"
#include "common/CMouse.h"
#include "common/VerificaStop.h"
#include "common/Windows.h"
#include "common/cHtmlHelp.h"
#include "common/frmElaborazioni.h"
#include "common/frmStoppaElaborazioni.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Platform.h"

#include <stdexcept>

using namespace common;

namespace {

// A window whose calculation runs a long loop under one of the two stop protocols.
class frmCalcolo : public ui::Form {
public:
    frmCalcolo() : ui::Form("frmCalcolo") {
        Move(3000, 3000, 6000, 4000);
        // conStop is read at the click, so a test can change the protocol after the form is built.
        cmdCalcola.Click = [this] { conStop ? CalcolaConStop() : CalcolaConAnnulla(); };
    }
    ui::CommandButton cmdCalcola{*this, "cmdCalcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile"};
    BarraAvanzamento ProgressBar1{*this, {}};

    bool conStop = true;
    int passi = 0, avvii = 0;
    // Called before the stop check of the same step, so a request made here ends the loop with
    // passi still at that step.
    std::function<void(int passo)> aOgniPasso = [](int) {};

    void CalcolaConStop() {
        // Comes before the counter: a start refused while another calculation runs leaves both
        // avvii and the shared passi untouched.
        if (ctx().ElaborazioneAttiva()) return;
        ++avvii;
        // A local object, so the early return below lowers the busy count and closes the stop
        // window just as a full run does.
        ElaborazioneConStop stop(*this);
        ProgressBar1.SetMax(1000);
        for (passi = 0; passi < 1000; ++passi) {
            ProgressBar1.SetValue(passi);
            aOgniPasso(passi);
            if (stop.Stop(true)) return;
        }
    }
    // Unlike the other protocol, this one neither refuses a second start nor drives the progress
    // bar.
    void CalcolaConAnnulla() {
        ++avvii;
        ElaborazioneConAnnulla ricerca(*this, "Analisi estrazioni...");
        for (passi = 0; passi < 1000; ++passi) {
            aOgniPasso(passi);
            if (ricerca.Annullata()) return;
        }
    }
};

class Stop : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        RegisterCommonWindows();
        f = &ui::form<frmCalcolo>();
        f->Show();
    }
    // A pointer, because a test that closes the form has to point it at a new one.
    frmCalcolo* f = nullptr;
};

TEST_F(Stop, VerificaStopYieldsAndChangesNothingUntilAsked) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(VerificaStop(*f));
    EXPECT_EQ(platform.YieldCount(), 3);
    EXPECT_TRUE(f->cmdStampa.Enabled());
}

TEST_F(Stop, StopButtonEndsTheLoopAtTheNextCheck) {
    ui::Form* stopWindow = nullptr;
    bool caricataDopoClic = false;
    // The -1 values can't come from a real count, so they show up if the hook or the yield
    // callback never ran.
    int attivaDopoClic = -1, avviiDurante = -1;
    f->aOgniPasso = [&](int passo) {
        if (passo == 10) {
            stopWindow = ui::app().FindLoaded("frmStoppaElaborazioni");
            // A failed ASSERT inside the lambda leaves only the lambda; the loop and the test go
            // on.
            ASSERT_NE(stopWindow, nullptr);
            EXPECT_EQ(stopWindow->Owner(), f);
            static_cast<frmStoppaElaborazioni*>(stopWindow)->cmdStop.UserClick();
            // The button only asks: its window and the busy state stay until the check.
            caricataDopoClic = stopWindow->Loaded();
            attivaDopoClic = ctx().ElaborazioneAttiva();
            // A second press of the calculate button meanwhile does nothing.
            platform.DuringYield([&] { f->CalcolaConStop(); avviiDurante = f->avvii; });
        }
    };
    ASSERT_TRUE(f->cmdCalcola.UserClick());
    // The check at step 10 returns before the increment, hence 10 and not 11.
    EXPECT_EQ(f->passi, 10);
    EXPECT_TRUE(caricataDopoClic);
    EXPECT_EQ(attivaDopoClic, 1);
    EXPECT_EQ(avviiDurante, 1);
    // The bar had been set to 10 in that step, so 0 shows that the stop resets it.
    EXPECT_EQ(f->ProgressBar1.Value(), 0);
    EXPECT_FALSE(f->cmdStampa.Enabled());
    EXPECT_FALSE(f->cmdPrintToFile.Enabled());
    EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);
    EXPECT_EQ(ctx().ElaborazioneAttiva(), 0);
    // The request must be cleared along with the job, or the calculation started below could end
    // at its first check instead of reaching 1000.
    EXPECT_FALSE(ctx().StopRichiesto);

    // A new calculation starts at once and runs to its end.
    f->aOgniPasso = [](int) {};
    f->cmdCalcola.UserClick();
    EXPECT_EQ(f->passi, 1000);
    EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);
}

TEST_F(Stop, CloseBoxesDuringACalculation) {
    struct Caso {
        bool conStop;
        const char* finestra;
    } casi[] = {{true, "frmStoppaElaborazioni"}, {false, "frmElaborazioni"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        f->conStop = c.conStop;
        bool rifiutata = false;
        // The step is copied into a local because the form that holds passi is gone by the time it
        // is compared.
        int ultimo = -1;
        f->aOgniPasso = [&](int passo) {
            ultimo = passo;
            if (passo == 5) {
                ui::Form* stop = ui::app().FindLoaded(c.finestra);
                ASSERT_NE(stop, nullptr);
                stop->UserClose();
                rifiutata = stop->Loaded();
                // Closing the calculating window itself is a stop request.
                f->UserClose();
            }
        };
        ASSERT_TRUE(f->cmdCalcola.UserClick());
        EXPECT_TRUE(rifiutata) << "the stop window's close box does nothing meanwhile";
        EXPECT_EQ(ultimo, 5);
        EXPECT_FALSE(ui::isLoaded<frmCalcolo>()) << "the close happens once the calculation has returned";
        EXPECT_EQ(ui::app().FindLoaded(c.finestra), nullptr);
        EXPECT_EQ(ctx().ElaborazioneAttiva() + ctx().ElaborazioneInCorso(), 0);
        // The old form was unloaded by its close, so the next round needs a fresh one; its conStop
        // starts as true and is set again above.
        f = &ui::form<frmCalcolo>();
        f->Show();
    }
}

TEST_F(Stop, SearchWindowDescribesTheJobAndItsButtonCancels) {
    f->conStop = false;
    std::string descrizione;
    f->aOgniPasso = [&](int passo) {
        if (passo == 3) {
            auto* w = static_cast<frmElaborazioni*>(ui::app().FindLoaded("frmElaborazioni"));
            ASSERT_NE(w, nullptr);
            descrizione = w->lblDescrizioneJob.Caption();
            EXPECT_EQ(ctx().ElaborazioneInCorso(), 1);
            w->cmdStop.UserClick();
        }
    };
    f->cmdCalcola.UserClick();
    EXPECT_EQ(descrizione, "Analisi estrazioni...");
    EXPECT_EQ(f->passi, 3);
    EXPECT_EQ(ctx().ElaborazioneInCorso(), 0);
    // The cancel request is cleared with the search, as the stop request is under the other
    // protocol.
    EXPECT_FALSE(ctx().ElaborazioneAnnullata);
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);

    // Once no search runs, its window closes normally.
    auto& w = ui::form<frmElaborazioni>();
    w.Show();
    EXPECT_TRUE(w.UserClose());
}

TEST_F(Stop, TwoJobsNeverLowerEachOthersBusyState) {
    {
        GuardiaElaborazione prima;
        {
            // The busy state is a count, not a flag: 2 with both guards alive, 1 after the inner
            // one ends, 0 after the outer one.
            GuardiaElaborazione seconda;
            EXPECT_EQ(ctx().ElaborazioneInCorso(), 2);
        }
        EXPECT_EQ(ctx().ElaborazioneInCorso(), 1) << "the first search is still running";
        auto& w = ui::form<frmElaborazioni>();
        w.Show();
        // The window was opened by hand here, so it is the count alone that makes it refuse to
        // close.
        EXPECT_FALSE(w.UserClose());
        EXPECT_TRUE(w.Loaded());
    }
    EXPECT_EQ(ctx().ElaborazioneInCorso(), 0);
    {
        // Both jobs run on the same form. The end of the inner one takes the count from 2 to 1,
        // and the stop window goes only when it reaches 0.
        ElaborazioneConStop uno(*f);
        { ElaborazioneConStop due(*f); }
        EXPECT_EQ(ctx().ElaborazioneAttiva(), 1);
        EXPECT_NE(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr) << "the other job keeps its stop window";
    }
    EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);
    // An error out of a calculation still lowers what it raised.
    EXPECT_THROW(
        {
            GuardiaElaborazione g;
            throw std::runtime_error("x");
        },
        std::runtime_error);
    EXPECT_EQ(ctx().ElaborazioneInCorso(), 0);
}

TEST_F(Stop, VerificaStopOnAWindowWithoutBarOrPrintButtons) {
    ui::Form& nuda = ui::app().Adopt(std::make_unique<ui::Form>("frmNuda"));
    nuda.Load();
    ElaborazioneConStop stop(nuda);
    // The request is raised directly, without the button. The check then closes the stop window
    // while the stop object is still in scope, so that object ends with its window already gone.
    ctx().StopRichiesto = true;
    EXPECT_TRUE(VerificaStop(nuda, true));
    EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);
}

TEST_F(Stop, HelpTopicsAndTheMousePointer) {
    cHtmlHelp guida;
    struct Caso {
        const char* file;
        const char* finestra;
        // What the viewer must receive: a topic after "::" is cut off together with the blank
        // before it, and a window name is appended after " >".
        const char* passato;
    } casi[] = {
        {"/q/Quintara11.chm", "", "/q/Quintara11.chm"},
        {"/q/Quintara11.chm ::/argomento.htm", "", "/q/Quintara11.chm"},
        {"/q/Quintara11.chm", "Principale", "/q/Quintara11.chm >Principale"},
    };
    for (const auto& c : casi) {
        platform.ClearEvents();
        guida.HelpFile = c.file;
        guida.HelpContext(2070, c.finestra);
        auto aiuti = platform.EventsOf("Help");
        ASSERT_EQ(aiuti.size(), 1u);
        ASSERT_GE(aiuti[0].args.size(), 2u);
        EXPECT_EQ(aiuti[0].args[0], c.passato);
        EXPECT_EQ(aiuti[0].args[1], "2070");
    }

    // Starting from the arrow rather than the default tells a pointer put back from one merely
    // reset.
    platform.SetScreenMousePointer(ui::vbArrow);
    try {
        CMouse esterno;
        esterno.SetPointer(ui::vbHourglass);
        {
            CMouse interno;
            interno.SetPointer(ui::vbHourglass);
            interno.SetPointer(ui::vbDefault);
            EXPECT_EQ(platform.ScreenMousePointer(), ui::vbDefault);
        }
        EXPECT_EQ(platform.ScreenMousePointer(), ui::vbHourglass) << "the inner one puts back what it found";
        // Unwinding destroys the outer object, which must restore the arrow even on this way out.
        throw std::runtime_error("early way out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(platform.ScreenMousePointer(), ui::vbArrow);
}

} // namespace
