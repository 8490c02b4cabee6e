// Every editable combo box of every window made ready to calculate: a text typed that names an
// item, then a press on a button at once. Where picking that item leaves the button usable
// (once the window's timers have looked at the parameters), the press settles the text into
// the item and reaches the button: the user gets the item's result at the same press, not a
// press lost under the mouse because the item's Click greyed the button for a moment.
#include "Programma.h"

#include "support/GiroFinestre.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

using namespace prova;

namespace {

class VoceDigitata : public Programma {};

TEST_F(VoceDigitata, ATextNamingAnItemReachesTheButtonPressedAtOnce) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniControlloPronto([&](ui::Form& f, ui::Control& controllo) {
        const std::string nome = f.Name();
        auto* c = dynamic_cast<ui::ComboBox*>(&controllo);
        if (!c || c->Style == 2 || c->ListCount() < 2 || !c->AcceptsInput()) return;
        const std::string dove = nome + "." + c->Name() + "(" + std::to_string(c->Index()) + ")";
        // The last item typed over the first one picked, and the first over the last.
        for (const auto& [sopra, voce] : {std::pair{0, c->ListCount() - 1}, std::pair{c->ListCount() - 1, 0}}) {
            if (!ui::app().FindLoaded(nome) || !c->AcceptsInput()) break;
            const std::string testo = c->List(voce);
            // The buttons the item, picked, leaves usable once the timers have run.
            {
                ui::HandlerFrame frame;
                c->UserSet("#" + std::to_string(voce));
            }
            Attendi(600);
            std::vector<ui::Control*> usabili;
            for (ui::Control* b : f.Controls())
                if (b->kind() == ui::Kind::CommandButton && b->AcceptsInput() && !ui::EsceSenzaConvalida(*b))
                    usabili.push_back(b);
            for (ui::Control* b : usabili) {
                if (!ui::app().FindLoaded(nome) || !c->AcceptsInput()) break;
                {
                    ui::HandlerFrame frame;
                    c->UserSet("#" + std::to_string(sopra));
                }
                Attendi(600);
                if (!b->AcceptsInput() || !c->AcceptsInput()) continue;
                const std::string pulsante = b->Name() + "(" + std::to_string(b->Index()) + ")";
                bool preso = false;
                {
                    ui::HandlerFrame frame;
                    c->UserFocus();
                    c->UserSet("");
                    c->UserType(testo);
                    // A box that takes only some keys holds another text: nothing to press.
                    if (c->Text() != testo || !c->TextPending()) continue;
                    ++viste;
                    preso = b->UserFocus() && ui::app().FindLoaded(nome) && b->AcceptsInput();
                }
                EXPECT_TRUE(preso) << dove << ": \"" << testo << "\" typed, then " << pulsante
                                   << " pressed: " << ::testing::PrintToString(Messaggi());
            }
        }
    });
    EXPECT_GT(viste, 0);
}

} // namespace
