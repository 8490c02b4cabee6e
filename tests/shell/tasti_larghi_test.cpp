// Key filters see every character typed, the wide ones too (past the first 256 codes): a box
// that takes only some keys drops every other, so that what it shows is what the user meant
// and what the window reads.
#include "Programma.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

using namespace prova;

namespace {

using TastiLarghi = Programma;

// A euro sign, a Greek letter, a Chinese one, a Hangul syllable (its code cut to 16 bits is
// below 0), a face (past the 16-bit plane), the first letter past the first 256 codes, and
// one whose code's low 16 bits are a "1".
const std::vector<std::string> Larghi = {"€", "α", "中", "한", "😀", "Ā", "𐀱"};

// A box typed into as a user types, after a click on it.
TEST_F(TastiLarghi, AFigureBoxKeepsOnlyTheFiguresTyped) {
    ASSERT_EQ(Avvia(), 0);
    struct Caso {
        const char* digitato;
        const char* atteso;
    };
    for (const Caso& k : {Caso{"1x€", "1"}, Caso{"5α", "5"}, Caso{"5é", "5"}, Caso{"2😀0", "20"}, Caso{"𐀱3", "3"}}) {
        Esegui("open frmScompensati\nset frmScompensati.txtCicli \"\"\n");
        Esegui(std::string("type frmScompensati.txtCicli ") + k.digitato + "\n");
        EXPECT_EQ(Esegui("dump frmScompensati.txtCicli\n"), std::string(k.atteso) + "\n") << k.digitato;
    }
}

// Every text box and editable combo box of every registered window whose key filter drops a
// letter drops each wide character as well: the text stays as it was.
TEST_F(TastiLarghi, AFilterThatDropsALetterDropsEveryWideCharacter) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniFinestra([&](ui::Form& f) {
        const std::vector<ui::Control*> controlli = f.Controls();
        for (ui::Control* c : controlli) {
            auto* testo = dynamic_cast<ui::TextBox*>(c);
            auto* combo = dynamic_cast<ui::ComboBox*>(c);
            if (!(testo && !testo->Locked) && !(combo && combo->Style != 2)) continue;
            if (!c->KeyPress && !f.KeyPreview()) continue;
            if (!ui::app().FindLoaded(f.Name()) || !c->AcceptsInput()) continue;
            const std::string dove = f.Name() + "." + c->Name() + "(" + std::to_string(c->Index()) + ")";
            const auto digita = [&](const std::string& t) {
                ui::HandlerFrame frame;
                if (testo) testo->UserType(t);
                else combo->UserType(t);
                return testo ? testo->Text() : combo->Text();
            };
            const std::string prima = testo ? testo->Text() : combo->Text();
            if (digita("x") != prima) continue;
            ++viste;
            for (const std::string& largo : Larghi) {
                if (!ui::app().FindLoaded(f.Name()) || !c->AcceptsInput()) break;
                EXPECT_EQ(digita(largo), prima) << dove << ": " << largo << " typed";
            }
        }
    });
    EXPECT_GT(viste, 0);
}

} // namespace
