// The result-window list of the tabulato windows: cascade, closed windows, close-all.
#include "rational/followup/FinestreRisultato.h"

#include "ui/App.h"
#include "ui/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using rational::seguito::FinestreRisultato;

ui::Form& Finestra(const std::string& nome, int left = 0, int top = 0) {
    auto& f = ui::app().Adopt(std::make_unique<ui::Form>(nome));
    f.Move(left, top, 3000, 2000);
    f.Show();
    return f;
}

TEST(FinestreRisultato, CascadeForgetsClosedWindowsAndStartsAgain) {
    ui::app().Reset();
    FinestreRisultato lista;
    ui::Form& tabulato = Finestra("frmDecCadFigSestineTutte", 1000, 500);
    ui::Form& prima = Finestra("frmTendenza");
    ui::Form& seconda = Finestra("frmTendenza");
    lista.Aggiungi(tabulato, prima);
    lista.Aggiungi(tabulato, seconda);
    EXPECT_EQ(prima.Left(), 1000 + 500 + 280);
    EXPECT_EQ(prima.Top(), 500 + 1250 + 280);
    EXPECT_EQ(seconda.Left() - prima.Left(), 280);
    // A closed window is never handed out again; the windows outlive their opener.
    prima.Unload();
    tabulato.Unload();
    EXPECT_EQ(lista.Aperte(), std::vector<ui::Form*>{&seconda});
    // A cascade that would leave the screen starts again at the opener.
    ui::Form& altro = Finestra("frmLibro", 100, 100);
    const int altezza = ui::app().platform().ScreenHeight();
    for (int i = 0; i < altezza / 280 + 2; ++i) lista.Aggiungi(altro, Finestra("frmTendenza"));
    for (ui::Form* f : lista.Aperte()) {
        EXPECT_LE(f->Top() + f->Height(), altezza);
        EXPECT_LE(f->Left() + f->Width(), ui::app().platform().ScreenWidth());
    }
    lista.ChiudiTutte();
    EXPECT_TRUE(lista.Aperte().empty());
    // Closed, and gone: the window is no longer among the program's windows.
    const std::vector<ui::Form*> caricate = ui::app().Forms();
    EXPECT_EQ(std::find(caricate.begin(), caricate.end(), &seconda), caricate.end());
    ui::Form& nuova = Finestra("frmTendenza");
    lista.Aggiungi(altro, nuova);
    EXPECT_EQ(nuova.Left(), 100 + 500 + 280);
    ui::app().Reset();
}

TEST(FinestreRisultato, EvolutionWindowsFollowTheLastOneStillOpen) {
    ui::app().Reset();
    FinestreRisultato lista;
    ui::Form& prima = Finestra("frmEvoluzione", 2000, 1000);
    lista.Accoda(prima);
    EXPECT_EQ(std::pair(prima.Left(), prima.Top()), std::pair(2000, 1000)) << "the first stays where it opened";
    ui::Form& seconda = Finestra("frmEvoluzione", 7000, 7000);
    lista.Accoda(seconda);
    EXPECT_EQ(std::pair(seconda.Left(), seconda.Top()), std::pair(2300, 1300));
    // The user closed the last one: the next follows the one still open before it.
    seconda.Unload();
    ui::Form& terza = Finestra("frmEvoluzione", 7000, 7000);
    lista.Accoda(terza);
    EXPECT_EQ(std::pair(terza.Left(), terza.Top()), std::pair(2300, 1300));
    // A step that would leave the screen leaves the window where it opened.
    terza.Move(terza.Left(), ui::app().platform().ScreenHeight() - terza.Height());
    ui::Form& quarta = Finestra("frmEvoluzione", 500, 600);
    lista.Accoda(quarta);
    EXPECT_EQ(std::pair(quarta.Left(), quarta.Top()), std::pair(500, 600));
    EXPECT_EQ(lista.Aperte(), (std::vector<ui::Form*>{&prima, &terza, &quarta}));
    lista.ChiudiTutte();
    EXPECT_TRUE(lista.Aperte().empty());
    ui::Form& quinta = Finestra("frmEvoluzione", 900, 800);
    lista.Accoda(quinta);
    EXPECT_EQ(std::pair(quinta.Left(), quinta.Top()), std::pair(900, 800)) << "after close-all the list starts again";
    ui::app().Reset();
}

TEST(FinestreRisultato, AWindowTakingAClosedOnesPlaceIsNotOnTheList) {
    ui::app().Reset();
    FinestreRisultato lista;
    ui::Form& tabulato = Finestra("frmDecCadFigSestineTutte");
    lista.Aggiungi(tabulato, Finestra("frmTendenza"));
    lista.Aperte().front()->Unload();
    // Another window of the same kind, opened elsewhere, often gets the closed one's memory.
    ui::Form& altra = Finestra("frmTendenza");
    EXPECT_TRUE(lista.Aperte().empty());
    lista.ChiudiTutte();
    const std::vector<ui::Form*> caricate = ui::app().Forms();
    EXPECT_NE(std::find(caricate.begin(), caricate.end(), &altra), caricate.end()) << "close-all left it open";
    ui::app().Reset();
}

} // namespace
