// Access keys: Alt with the letter a caption marks with "&" is a click on that control, the focus
// first, so that a box being left that refuses its value ends the press there as a refused click
// does, whatever the kind of the control.
#include "Programma.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Tasti.h"

#include <map>
#include <string>
#include <vector>

using namespace prova;

namespace {

class TastiAccesso : public Programma {};

// The user's own walks: a value refused as the box is left, then the access key of an option, and of
// a button before and after the date half typed is dropped.
TEST_F(TastiAccesso, AnAccessKeyOverAValueTheBoxRefusesDoesNothing) {
    ASSERT_EQ(Avvia(), 0);
    struct Caso {
        const char* cosa;
        std::string righe, atteso;
    } casi[] = {
        {"Frequenze: a number past 90 to find, then Alt+N (per numero)",
         "open frmFrequenze\nclick frmFrequenze.cmdCalcola\nclick frmFrequenze.cmdTrova\n"
         "type frmFrequenze.txtEstratto(1) 95\nkey frmFrequenze N alt\ndump messages\n"
         "dump frmFrequenze.optNumero\ndump frmFrequenze.cmdStampa enabled\ndump frmFrequenze.txtEstratto(1)\n",
         "MsgBox \"inserisci un numero tra 1 e 90 !\" \"48\" \"Quintara11\" -> 1\nFalse\nTrue\n95\n"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        EXPECT_EQ(Esegui(c.righe), c.atteso);
        Esegui("dump messages\n");
    }
    // Ricerca numeri: Tab to the "dal" date, 0503 typed, Alt+D (Decina): the message on the date's
    // format, the date as it was, the focus still there; Esc drops the part, and Alt+D works.
    Esegui("open frmRicercaNumeri\n");
    const std::string data = Esegui("dump frmRicercaNumeri.DTPickerDa\n");
    auto& ricerca = *ui::app().FindLoaded("frmRicercaNumeri");
    int decina = 0;
    ui::Control& pulsante = *ricerca.FindControl("cmdFormazione", 1);
    pulsante.Click = [&decina] { ++decina; };
    const std::string detto = Esegui("click frmRicercaNumeri.DTPickerDa\nkey frmRicercaNumeri Delete\n"
                                     "type frmRicercaNumeri.DTPickerDa 0503\nkey frmRicercaNumeri D alt\ndump messages\n");
    EXPECT_NE(detto.find("MsgBox \"Inserire la data nel formato GG/MM/AAAA !"), std::string::npos) << detto;
    EXPECT_EQ(decina, 0);
    EXPECT_EQ(Esegui("dump frmRicercaNumeri.DTPickerDa\n"), data);
    EXPECT_EQ(ricerca.ActiveControl(), ricerca.FindControl("DTPickerDa"));
    EXPECT_EQ(Esegui("key frmRicercaNumeri Esc\nkey frmRicercaNumeri D alt\ndump messages\n"), "");
    EXPECT_EQ(decina, 1);
    EXPECT_EQ(ricerca.ActiveControl(), &pulsante);
}

// Every caption with an access key in every registered window: alone, its key clicks the control
// (its Click once, the focus on it where it takes the focus); over a box that refuses to be left,
// it does nothing and the focus stays in the box.
TEST_F(TastiAccesso, EveryAccessKeyOfEveryWindowIsAClickThatARefusalStops) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniFinestra([&](ui::Form& f) {
        const std::string nome = f.Name();
        // The letters the window's enabled controls mark, with the controls that mark each.
        std::map<char, std::vector<ui::Control*>> lettere;
        for (ui::Control* c : f.Controls()) {
            const ui::Kind k = c->kind();
            const bool clic = k == ui::Kind::CommandButton || k == ui::Kind::CheckBox || k == ui::Kind::OptionButton;
            if (clic && c->AcceptsInput() && ui::LetteraAccesso(c->Caption())) lettere[ui::LetteraAccesso(c->Caption())].push_back(c);
        }
        // A box that refuses every value it is left with, to be left by the key.
        ui::TextBox* rifiuta = nullptr;
        for (ui::Control* c : f.Controls())
            if (auto* t = dynamic_cast<ui::TextBox*>(c); t && !rifiuta && ui::PrendeFuoco(*t) && t->AcceptsInput()) rifiuta = t;
        for (auto& [lettera, controlli] : lettere) {
            if (controlli.size() != 1 || !ui::app().FindLoaded(nome)) continue;
            ui::Control& c = *controlli.front();
            const std::string dove = nome + "." + c.Name() + "(" + std::to_string(c.Index()) + ") \"" + c.Caption() + "\"";
            int click = 0;
            const auto originale = c.Click;
            c.Click = [&click] { ++click; };
            if (rifiuta && &c != static_cast<ui::Control*>(rifiuta)) {
                const auto validate = rifiuta->Validate;
                rifiuta->Validate = [](int& annulla) { annulla = 1; };
                ui::Fuoco(*rifiuta);
                if (f.ActiveControl() == rifiuta) {
                    ui::UserKey(f, lettera, 4);
                    EXPECT_EQ(click, 0) << dove << ", over a box that refused its value";
                    EXPECT_EQ(f.ActiveControl(), rifiuta) << dove;
                }
                rifiuta->Validate = validate;
                click = 0;
            }
            if (c.AcceptsInput()) {
                ++viste;
                // An option already on hears no Click again, as under the mouse.
                auto* opzione = dynamic_cast<ui::OptionButton*>(&c);
                const int atteso = opzione && opzione->Value() ? 0 : 1;
                ui::UserKey(f, lettera, 4);
                EXPECT_EQ(click, atteso) << dove;
                if (ui::PrendeFuoco(c)) EXPECT_EQ(f.ActiveControl(), &c) << dove;
            }
            c.Click = originale;
        }
    });
    EXPECT_GT(viste, 0);
}

} // namespace
