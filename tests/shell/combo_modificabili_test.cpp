// Every editable combo box of every registered window, opened in its own game: an item picked,
// a text typed after it, the same item picked again. The item shows again, and the window
// hears the pick as it heard the first one (its Click and Change as many times), so what the
// window counts on is the item, not the text typed over it.
#include "Programma.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <ostream>
#include <string>
#include <vector>

using namespace prova;

namespace {

using ComboModificabili = Programma;

// What the window makes of a pick: the box's text and item, and the events it raised.
struct Scelta {
    std::string testo;
    int indice = -1;
    int click = 0, change = 0;
    bool operator==(const Scelta&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Scelta& s) {
    return os << '"' << s.testo << "\" #" << s.indice << " Click " << s.click << " Change " << s.change;
}

// A text that is no item of the box, typed after what it shows.
std::string NessunaVoce(const ui::ComboBox& c) {
    for (const char* t : {"9", "97", "7", "x"}) {
        bool voce = false;
        for (int i = 0; i < c.ListCount(); ++i) voce = voce || c.List(i) == c.Text() + t;
        if (!voce) return t;
    }
    return "";
}

TEST_F(ComboModificabili, AnItemPickedAgainOverATypedTextShowsAndCountsAsAPick) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniFinestra([&](const ui::Form& f) {
        const std::vector<ui::Control*> controlli = f.Controls();
        for (ui::Control* controllo : controlli) {
            auto* c = dynamic_cast<ui::ComboBox*>(controllo);
            if (!c || c->Style == 2 || c->ListCount() == 0 || !c->AcceptsInput()) continue;
            // The first item and the last.
            for (const int voce : {0, c->ListCount() - 1}) {
                if (voce >= c->ListCount() || !c->AcceptsInput()) continue;
                const std::string dove =
                    f.Name() + "." + c->Name() + "(" + std::to_string(c->Index()) + ") #" + std::to_string(voce);
                Scelta s;
                const auto click = c->Click, change = c->Change;
                c->Click = [&s, click] {
                    ++s.click;
                    if (click) click();
                };
                c->Change = [&s, change] {
                    ++s.change;
                    if (change) change();
                };
                const auto scegli = [&] {
                    s = {};
                    ui::HandlerFrame frame;
                    c->UserSet("#" + std::to_string(voce));
                    s.testo = c->Text();
                    s.indice = c->ListIndex();
                    return s;
                };
                const Scelta prima = scegli();
                {
                    ui::HandlerFrame frame;
                    c->UserType(NessunaVoce(*c));
                }
                const std::string digitato = c->Text();
                if (c->AcceptsInput()) {
                    ++viste;
                    EXPECT_EQ(scegli(), prima) << dove << ", picked again over \"" << digitato << "\"";
                }
                c->Click = click;
                c->Change = change;
            }
        }
    });
    EXPECT_GT(viste, 0);
}

} // namespace
