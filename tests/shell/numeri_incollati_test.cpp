// A text pasted into any box of any registered window, or typed on after it, past every number the
// runtime holds ("1e400", "1e300" with one more figure), never ends one of the window's handlers
// with an unexpected error: the box's own handlers read it as the text that is no whole number it
// is, and the window stays usable.
#include "Programma.h"

#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

using namespace prova;

namespace {

using NumeriIncollati = Programma;

// What an error escaping a handler shows: "... ha prodotto l'errore 6 : Overflow frmX.txtY".
bool ErroreInatteso(const std::string& messaggio) { return messaggio.find("ha prodotto l'errore") != std::string::npos; }

TEST_F(NumeriIncollati, ANumberPastEveryRangeEndsNoHandler) {
    ASSERT_EQ(Avvia(), 0);
    Messaggi();
    int caselle = 0;
    OgniFinestra([&](ui::Form& f) {
        const std::string nome = f.Name();
        for (ui::Control* controllo : f.Controls()) {
            auto* t = dynamic_cast<ui::TextBox*>(controllo);
            auto* combo = dynamic_cast<ui::ComboBox*>(controllo);
            if (!ui::app().FindLoaded(nome)) return;
            if (!(t && !t->Locked && !t->MultiLine) && !(combo && combo->Style != 2)) continue;
            if (!controllo->AcceptsInput()) continue;
            const std::string dove =
                nome + "." + controllo->Name() + "(" + std::to_string(controllo->Index()) + ")";
            const std::string originale = t ? t->Text() : combo->Text();
            ++caselle;
            for (const char* testo : {"1e400", "-1e400", "1e3009", "99999999999999999999"}) {
                {
                    ui::HandlerFrame frame;
                    if (!controllo->UserFocus()) break;
                    controllo->UserSet(testo);
                }
                for (const std::string& m : Messaggi()) EXPECT_FALSE(ErroreInatteso(m)) << dove << " \"" << testo << "\": " << m;
                if (!ui::app().FindLoaded(nome)) return;
            }
            ui::HandlerFrame frame;
            controllo->UserSet(originale);
            Messaggi();
        }
    });
    EXPECT_GT(caselle, 0);
}

} // namespace
