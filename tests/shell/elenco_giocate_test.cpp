// The bet windows of the three games on their opening: the list of bets stands right under the
// bet being edited, with no empty band between them, and the window ends under the list.
#include "Programma.h"

#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <algorithm>
#include <string>

using namespace prova;

namespace {

using ElencoGiocate = Programma;

TEST_F(ElencoGiocate, TheListStandsRightUnderTheBetInEveryGame) {
    ASSERT_EQ(Avvia(), 0);
    for (const char* nome : {"frmGiocate", "frmGiocate10eLotto", "frmGiocateSuper"}) {
        SCOPED_TRACE(nome);
        Esegui(std::string("open ") + nome + "\n");
        const ui::Form* f = ui::app().FindLoaded(nome);
        ASSERT_NE(f, nullptr);
        const ui::Control* elenco = f->FindControl("fraElenco");
        ASSERT_NE(elenco, nullptr);
        // The lowest of what the window shows above the list frame.
        int sopra = 0;
        for (const ui::Control* c : f->Controls())
            if (!c->Container() && c->Visible() && c->kind() != ui::Kind::Menu && c->Top() < elenco->Top())
                sopra = std::max(sopra, c->Top() + c->Height());
        EXPECT_GT(elenco->Top(), sopra);
        EXPECT_LE(elenco->Top() - sopra, 360) << "twips between the bet and its list";
        EXPECT_LE(f->ScaleHeight() - (elenco->Top() + elenco->Height()), 360) << "twips under the list";
        Esegui(std::string("close ") + nome + "\n");
    }
}

} // namespace
