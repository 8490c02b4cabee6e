// Every editable combo box of every registered window, opened in its own game: an item picked,
// a text typed after it, the same item picked again. The item shows again, and the window
// hears the pick as it heard the first one (its Click and Change as many times), so what the
// window counts on is the item, not the text typed over it.
#include "Programma.h"

#include "support/GiroFinestre.h"

#include "common/clsIni.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace prova;

namespace {

class ComboModificabili : public Programma {
protected:
    // The window of that name, opened again when it was closed.
    ui::Form* Aperta(const std::string& nome) {
        if (!ui::app().FindLoaded(nome)) Esegui("open " + nome + "\n");
        return ui::app().FindLoaded(nome);
    }
};

// The control as an editable combo box a user can type into and pick from, or null.
ui::ComboBox* ComboDigitabile(ui::Control* controllo) {
    auto* c = dynamic_cast<ui::ComboBox*>(controllo);
    return c && c->Style != 2 && c->ListCount() >= 2 && c->AcceptsInput() ? c : nullptr;
}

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

// What a window shows after a calculation: every control's state, caption and items, then the
// messages the run gave.
std::string Stato(const ui::Form& f, const std::vector<std::string>& messaggi) {
    std::string s;
    for (const ui::Control* c : f.Controls()) {
        s += c->Name() + "(" + std::to_string(c->Index()) + ")" + (c->Enabled() ? " on" : " off") +
             (c->Visible() ? "" : " hidden") + " [" + c->Caption() + "]\n";
        for (const std::string& riga : c->Dump()) s += "  " + riga + "\n";
    }
    for (const std::string& m : messaggi) s += "message: " + m + "\n";
    return s;
}

// The first line where two states differ, with the one before it, for a short report.
std::string Differenza(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string ra, rb, prima;
    while (true) {
        const bool fa = !std::getline(x, ra), fb = !std::getline(y, rb);
        if (fa && fb) return "";
        if (fa || fb || ra != rb) return prima + "\n  \"" + (fa ? "<end>" : ra) + "\"\n  \"" + (fb ? "<end>" : rb) + "\"";
        prima = ra;
    }
}

// Every editable combo box of every window that calculates, before its calculation: a text
// typed over an item counts as the item it names, as if picked; a text that names no item
// counts the same whatever was picked before it (the window reads it, or refuses it).
TEST_F(ComboModificabili, ATextTypedOverAPickCountsAsTypedWhenTheWindowCalculates) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniControlloPronto([&](ui::Form& f, ui::Control& controllo) {
        const std::string nome = f.Name();
        ui::ComboBox* c = ComboDigitabile(&controllo);
        if (!c) return;
        const std::string dove = nome + "." + c->Name() + "(" + std::to_string(c->Index()) + ")";
        const std::string prima = c->List(0), ultima = c->List(c->ListCount() - 1);
        if (prima == ultima) return;
        // Picks the item, types the text over it (when there is one), calculates: what
        // the window shows then, or "" when it cannot calculate.
        const auto calcola = [&](const std::string& voce, const std::string* digitato) -> std::string {
            if (!ui::app().FindLoaded(nome) || !c->AcceptsInput()) return "";
            {
                ui::HandlerFrame frame;
                c->UserSet(voce);
            }
            if (digitato) {
                ui::HandlerFrame frame;
                c->UserSet("");
                c->UserType(*digitato);
                // A box that takes only some keys holds another text: nothing to compare.
                if (c->Text() != *digitato && *digitato == ultima) return "";
            }
            ui::Control* pulsante = testsupport::PulsanteCalcolo(f);
            if (!pulsante) {
                // A button its timer enables once the parameters are whole.
                Attendi(600);
                pulsante = testsupport::PulsanteCalcolo(f);
            }
            if (!pulsante) return "";
            {
                ui::HandlerFrame frame;
                if (pulsante->UserFocus()) pulsante->UserClick();
            }
            const std::vector<std::string> messaggi = Messaggi();
            return ui::app().FindLoaded(nome) ? Stato(f, messaggi) : "";
        };
        const std::string scelta = calcola(ultima, nullptr);
        const std::string sopra = calcola(prima, &ultima);
        if (scelta.empty() || sopra.empty()) return;
        ++viste;
        EXPECT_EQ(Differenza(sopra, scelta), "") << dove << ": \"" << ultima << "\" typed over \"" << prima << "\", then picked";
        const std::string estraneo = "9x";
        const std::string dopoUltima = calcola(ultima, &estraneo);
        const std::string dopoPrima = calcola(prima, &estraneo);
        // Refused, it says so in both, whatever the pick before left on the window.
        const auto messaggi = [](const std::string& stato) {
            const auto m = stato.find("message: ");
            return m == std::string::npos ? std::string() : stato.substr(m);
        };
        if (messaggi(dopoPrima).empty() || messaggi(dopoPrima) != messaggi(dopoUltima))
            EXPECT_EQ(Differenza(dopoPrima, dopoUltima), "") << dove << ": \"" << estraneo << "\" typed over \""
                                                             << prima << "\", then over \"" << ultima << "\"";
        // The box shows an item again for the boxes after it.
        calcola(prima, nullptr);
    });
    EXPECT_GT(viste, 0);
}

// What users type into a box that offers an item X: nothing, letters, X with blanks around it,
// with a leading zero, with a decimal, in other capitals. A text that names X counts as X
// picked; any other is refused with a message before the window calculates anything.
struct Ostile {
    std::string testo;
    bool nomina; // it names X
};

std::vector<Ostile> TestiOstili(const std::string& x) {
    std::string y = vb::Trim(x);
    const bool cifre = !y.empty() && std::all_of(y.begin(), y.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    std::vector<Ostile> t{{"", false}, {"xyz", false}, {"  " + y + " ", true}};
    if (!y.empty() && y[0] >= '0' && y[0] <= '9') t.push_back({"0" + y, true});
    if (cifre) t.push_back({y + ",5", false});
    std::string altre = y;
    for (char& ch : altre) ch = char(std::isupper((unsigned char)ch) ? std::tolower((unsigned char)ch) : std::toupper((unsigned char)ch));
    if (altre != y) t.push_back({altre, true});
    return t;
}

// Every editable combo box of every registered window, a hostile text pasted into it over
// another item, then the window's calculate button pressed as a user presses it.
TEST_F(ComboModificabili, ATextTypedIsTheItemItNamesOrRefusedBeforeAnyResult) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniFinestraPronta([&](ui::Form& f) {
        const std::string nome = f.Name();
        const std::vector<ui::Control*> controlli = f.Controls();
        for (ui::Control* controllo : controlli) {
            ui::ComboBox* c = ComboDigitabile(controllo);
            if (!ui::app().FindLoaded(nome) || !c) continue;
            const std::string dove = nome + "." + c->Name() + "(" + std::to_string(c->Index()) + ")";
            const std::string altra = c->List(0), x = c->List(c->ListCount() - 1);
            if (vb::Trim(altra) == vb::Trim(x) || vb::Trim(x).empty()) continue;
            // Into the box as a user goes, the item picked, the text pasted over it (no key
            // filter sees a paste): what the window shows then.
            const auto scrivi = [&](const std::string& voce, const std::string* testo) {
                ui::HandlerFrame frame;
                if (!c->UserFocus()) return false;
                c->UserSet(voce);
                if (testo) c->UserEdit(*testo);
                return ui::app().FindLoaded(nome) != nullptr;
            };
            // The calculate button pressed as the user presses it, the focus first: what the
            // window shows then, or "" when it has no button to press.
            const auto calcola = [&]() -> std::string {
                ui::Control* pulsante = testsupport::PulsanteCalcolo(f);
                if (!pulsante) return "";
                {
                    ui::HandlerFrame frame;
                    if (pulsante->UserFocus()) pulsante->UserClick();
                }
                const std::vector<std::string> messaggi = Messaggi();
                return ui::app().FindLoaded(nome) ? Stato(f, messaggi) : "";
            };
            if (!scrivi(x, nullptr)) continue;
            const std::string scelta = calcola();
            if (scelta.empty()) continue;
            ++viste;
            for (const Ostile& o : TestiOstili(x)) {
                const std::string caso = dove + ": \"" + o.testo + "\" over \"" + altra + "\"";
                if (!scrivi(altra, &o.testo)) break;
                Messaggi();
                const std::string prima = Stato(f, {});
                const std::string dopo = calcola();
                if (!ui::app().FindLoaded(nome)) break;
                if (o.nomina) {
                    EXPECT_EQ(Differenza(dopo, scelta), "") << caso << ", then \"" << x << "\" picked";
                    EXPECT_EQ(c->Text(), x) << caso;
                } else if (!dopo.empty()) {
                    // A message says why, and nothing of a result comes with it.
                    const auto m = dopo.find("message: ");
                    EXPECT_NE(m, std::string::npos) << caso;
                    EXPECT_EQ(Differenza(dopo.substr(0, m), prima), "") << caso;
                }
            }
            // An item again for the boxes after it.
            scrivi(altra, nullptr);
        }
    });
    EXPECT_GT(viste, 0);
}

// The boxes whose windows take a count of the user's own keep a whole number typed, written
// plainly with the unit their items write, as the value the window counts; any other text is
// refused as the box is left. A box of items alone refuses a number it does not offer. A text
// names an item with the unit the window shows, in the items or beside the box, or without it;
// a box with no unit takes none.
TEST_F(ComboModificabili, AWholeNumberTypedIsKeptWhereTheBoxTakesOne) {
    ASSERT_EQ(Avvia(), 0);
    struct Caso {
        const char* box;
        const char* digitato;
        const char* mostrato; // null: refused
        const char* etichetta = nullptr;
        bool soloVoci = false; // refused as no item of the list
    };
    const char* const numero = "Valore non valido: scrivere un numero intero o scegliere un valore dell'elenco!";
    const char* const voce = "Valore non valido: scegliere un valore dell'elenco!";
    for (const Caso& k : {Caso{"frmPrevisioneAmbate.cboCicli", " 037 ", "37", "frmPrevisioneAmbate.lblEstrazioni"},
                          Caso{"frmPrevisioneAmbate.cboCicli", "3,5", nullptr}, Caso{"frmPrevisioneAmbate.cboCicli", "", nullptr},
                          Caso{"frmPrevisioneAmbate.cboCicli", "37%", nullptr},
                          Caso{"frmMetodoRiFre.cboEstrazioni", "0400", "400", "frmMetodoRiFre.lblEstrazioni"},
                          Caso{"frmMetodoRiFre.cboEstrazioni", "400x", nullptr}, Caso{"frmProgressioni.cmbDurata", "15 ", "15"},
                          Caso{"frmProgressioni.cmbDurata", "15%", nullptr},
                          Caso{"frmProgressioni.cmbPercentual", "12 %", "12 %"}, Caso{"frmProgressioni.cmbPercentual", "7", "7 %"},
                          Caso{"frmProgressioni.cmbPercentual", "7%", "7 %"}, Caso{"frmProgressioni.cmbPercentual", "10%", "10 %"},
                          Caso{"frmProgressioni.cmbPercentual", " 10 ", "10 %"}, Caso{"frmProgressioni.cmbPercentual", "%", nullptr},
                          Caso{"frmDecineComplete.cboPercentuale", "37", nullptr, nullptr, true},
                          Caso{"frmDecineCompleteTutte.cboPercentuale", "70%", "70"},
                          Caso{"frmDecineCompleteTutte.cboPercentuale", " 70 % ", "70"},
                          Caso{"frmDecineCompleteTutte.cboPercentuale", "70%%", nullptr, nullptr, true},
                          Caso{"frmConsultaEstrazioni.cboSalto", "20%", nullptr, nullptr, true},
                          Caso{"frmPrecursoriExt.cboNumeroEstrazioni", " 020", "20"},
                          Caso{"frmPrecursoriExt.cboNumeroEstrazioni", "1,5", nullptr},
                          Caso{"frmPrecursoriExtSuper.cboNumeroEstrazioni", "25", "25"}}) {
        const std::string box = k.box, w = box.substr(0, box.find('.'));
        const std::string dove = box + " \"" + k.digitato + "\"";
        Esegui("open " + w + "\nset " + box + " \"" + k.digitato + "\"\n");
        const std::string etichetta = k.etichetta ? Esegui(std::string("dump ") + k.etichetta + "\n") : "";
        Messaggi();
        const std::string lasciato = Esegui("leave " + box + "\n");
        const std::vector<std::string> messaggi = Messaggi();
        if (k.mostrato) {
            EXPECT_EQ(lasciato, "") << dove;
            EXPECT_EQ(messaggi, std::vector<std::string>{}) << dove;
            EXPECT_EQ(Esegui("dump " + box + "\n"), std::string(k.mostrato) + "\n") << dove;
            // The count the window showed as it was typed is the one it keeps.
            if (k.etichetta) EXPECT_EQ(Esegui(std::string("dump ") + k.etichetta + "\n"), etichetta) << dove;
        } else {
            EXPECT_NE(lasciato, "") << dove;
            EXPECT_EQ(messaggi, std::vector<std::string>{k.soloVoci ? voce : numero}) << dove;
            EXPECT_EQ(Esegui("dump " + box + "\n"), std::string(k.digitato) + "\n") << dove;
        }
        Esegui("set " + box + " #0\nclose " + w + "\n");
        Messaggi();
    }
}

// The windows that step through the draws by the box's count: a count typed into the box is
// the step the arrows take; one the box does not offer is refused and moves nothing.
TEST_F(ComboModificabili, AStepTypedIntoTheBoxIsTheStepTheArrowsTake) {
    ASSERT_EQ(Avvia(), 0);
    struct Caso {
        const char* finestra;
        const char* freccia;
        const char* digitato; // after "2": "0" makes "20", an item; "5" makes "25", none
        int passo;            // the draws moved back; 0 refused
    };
    // (The sums and distances of the thirty draws step the same way, from the 30th draw on: an
    // archive of 30 draws leaves them nowhere to go.)
    for (const Caso& k : {Caso{"frmConsultaEstrazioni", "cmdFastPrec", "0", 20}, Caso{"frmConsultaEstrazioni", "cmdFastPrec", "5", 0}}) {
        const std::string w = k.finestra;
        const std::string dove = w + " " + k.freccia + " over 2" + k.digitato;
        Esegui("open " + w + "\nset " + w + ".cboSalto 10\nclick " + w + ".cmdFastSucc\n");
        const std::string prima = Esegui("dump " + w + ".Slider1\n");
        Messaggi();
        Esegui("set " + w + ".cboSalto 2\ntype " + w + ".cboSalto " + k.digitato + "\nclick " + w + "." + k.freccia + "\n");
        const int mosse = int(vb::Val(prima)) - int(vb::Val(Esegui("dump " + w + ".Slider1\n")));
        EXPECT_EQ(mosse, k.passo) << dove;
        const std::vector<std::string> attesi =
            k.passo ? std::vector<std::string>{} : std::vector<std::string>{"Valore non valido: scegliere un valore dell'elenco!"};
        EXPECT_EQ(Messaggi(), attesi) << dove;
        Esegui("close " + w + "\n");
    }
}

// The editable combo boxes of a window a user can type into and pick from, by name and index:
// the window may be opened again, with new controls, between one use and the next.
struct Casella {
    std::string nome;
    int indice;
};

std::vector<Casella> CaselleDigitabili(const ui::Form& f) {
    std::vector<Casella> out;
    for (ui::Control* c : f.Controls())
        if (ComboDigitabile(c)) out.push_back({c->Name(), c->Index()});
    return out;
}

// The buttons whose click, as their windows are described, only closes the window, whatever
// their caption reads ("Ok" of a result window, a picture, "Avvisami ancora").
const std::set<std::pair<std::string, std::string>> SoloChiusura = {
    {"frmEvoluzione", "cmdOk"},           {"frmTendenza", "cmdOk"},     {"frmProbabiliAbbinamenti", "cmdOk"},
    {"frmAnalisi", "cmdOk"},              {"frmNumeriSfaldati", "cmdOk"}, {"frmProbabiliDecCadFigure", "cmdOk"},
    {"frmCapoAbbinamentiStrivon", "cmdOk"}, {"frmReportStrivon", "cmdOk"}, {"frmDettaglioStrivon", "cmdOk"},
    {"frmVerificaColpi", "cmdOk"},        {"frmTip", "cmdOk"},          {"frmAboutMe", "cmdOk"},
    {"frmAbout", "cmdOk"},                {"frmMessaggi", "Command1"},  {"frmAvviso", "Command1"},
    {"frmAurelan", "Command2"},
};

// A button that, as the user reads it, leaves or cancels: the window's cancel button, one whose
// click only closes its window, or one whose caption or tooltip says "Esci", "Annulla", "Chiudi"
// or "Esci senza modificare nulla".
bool ViaDUscita(const ui::Control& c) {
    if (c.kind() != ui::Kind::CommandButton) return false;
    if (c.Cancel()) return true;
    if (SoloChiusura.count({c.Parent().Name(), c.Name()})) return true;
    for (const std::string& t : {c.Caption(), c.ToolTipText()})
        for (const char* w : {"Esci", "Annulla", "Chiudi", "Esci senza modificare nulla"})
            if (t == w) return true;
    return false;
}

// A way out never asks for a valid value first: after a text no item names, typed into a box,
// "Esci senza modificare nulla" closes the window at once, without a word.
TEST_F(ComboModificabili, AnExitButtonLeavesWithoutSettlingATextTyped) {
    ASSERT_EQ(Avvia(), 0);
    Esegui("open frmConsultaEstrazioni\nset frmConsultaEstrazioni.cboSalto 1\ntype frmConsultaEstrazioni.cboSalto 5\n");
    Messaggi();
    EXPECT_EQ(Esegui("click frmConsultaEstrazioni.cmdEsci\n"), "");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{});
    EXPECT_EQ(ui::app().FindLoaded("frmConsultaEstrazioni"), nullptr) << "the window stays";
}

// A button that only closes its window leaves as the way-out buttons do, whatever its caption.
TEST_F(ComboModificabili, AButtonThatOnlyClosesItsWindowIsAWayOut) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniFinestra([&](ui::Form& f) {
        for (ui::Control* c : f.Controls())
            if (SoloChiusura.count({f.Name(), c->Name()})) {
                ++viste;
                EXPECT_TRUE(ui::EsceSenzaConvalida(*c)) << f.Name() << "." << c->Name();
            }
    });
    EXPECT_GT(viste, 0);
}

// Every button that leaves or cancels, of every registered window, after a text no item names
// typed into each editable combo box: the button does what it does (its Click runs), no message
// comes, and a window that stays shows the box's item again, the text typed dropped.
TEST_F(ComboModificabili, EveryWayOutLeavesWithoutSettlingATextTyped) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniFinestra([&](ui::Form& aperta) {
        const std::string nome = aperta.Name();
        const std::vector<Casella> caselle = CaselleDigitabili(aperta);
        std::vector<Casella> uscite;
        for (ui::Control* c : aperta.Controls())
            if (ViaDUscita(*c)) uscite.push_back({c->Name(), c->Index()});
        for (const Casella& u : uscite)
            for (const Casella& k : caselle) {
                ui::Form* f = Aperta(nome);
                if (!f) return;
                auto* c = ComboDigitabile(f->FindControl(k.nome, k.indice));
                ui::Control* uscita = f->FindControl(u.nome, u.indice);
                // A way out inside a panel the window keeps closed is no way out yet.
                if (!c || !uscita || !uscita->AcceptsInput()) continue;
                const std::string dove = nome + "." + k.nome + "(" + std::to_string(k.indice) + ") then " + u.nome;
                const std::string prima = c->Text();
                int clic = 0;
                const auto click = uscita->Click;
                uscita->Click = [&clic, click] {
                    ++clic;
                    if (click) click();
                };
                {
                    ui::HandlerFrame frame;
                    if (!c->UserFocus()) continue;
                    c->UserType(NessunaVoce(*c));
                }
                Messaggi();
                {
                    ui::HandlerFrame frame;
                    if (uscita->UserFocus()) uscita->UserClick();
                }
                ++viste;
                EXPECT_EQ(Messaggi(), std::vector<std::string>{}) << dove;
                EXPECT_EQ(clic, 1) << dove << ": the button did not run";
                if (ui::app().FindLoaded(nome) == f) {
                    uscita->Click = click;
                    EXPECT_EQ(c->Text(), prima) << dove;
                    EXPECT_FALSE(c->TextPending()) << dove;
                }
                testsupport::ChiudiAltreFinestre();
                Messaggi();
            }
    });
    EXPECT_GT(viste, 0);
}

// A box the window itself empties or rewrites as it refuses a value holds the window's own
// text, which no user typed: the window's message is the only one, and the user goes on.
TEST_F(ComboModificabili, ATextTheWindowWritesIsNoTextTyped) {
    ASSERT_EQ(Avvia(), 0);
    Esegui("open frmProgressioni\ntype frmProgressioni.cmbDurata 200\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Valori ammessi da 1 a 150"});
    EXPECT_EQ(Esegui("dump frmProgressioni.cmbDurata\n"), "\n");
    EXPECT_EQ(Esegui("click frmProgressioni.cmbQuantita\n"), "") << "the click is lost";
    EXPECT_EQ(Messaggi(), std::vector<std::string>{});
    const ui::Form* f = ui::app().FindLoaded("frmProgressioni");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ActiveControl(), f->FindControl("cmbQuantita"));
    Esegui("close frmProgressioni\n");

    // Every editable combo box of every window, given texts a window may refuse by itself
    // (too big, letters, a sign): where the window wrote its own text over the one typed,
    // leaving the box is no refusal.
    int viste = 0;
    OgniFinestra([&](ui::Form& f) {
        for (const Casella& k : CaselleDigitabili(f))
            for (const char* testo : {"200", "99999", "xyz", "-1"}) {
                if (!ui::app().FindLoaded(f.Name())) return;
                auto* c = ComboDigitabile(f.FindControl(k.nome, k.indice));
                if (!c) continue;
                const std::string dove = f.Name() + "." + k.nome + "(" + std::to_string(k.indice) + ") \"" + testo + "\"";
                const std::string prima = c->Text();
                // Pasted, as no key filter sees it.
                {
                    ui::HandlerFrame frame;
                    if (!c->UserFocus()) continue;
                    c->UserSet(testo);
                }
                const bool riscritto = c->Text() != testo;
                const std::vector<std::string> suoi = Messaggi();
                bool lasciata = false;
                {
                    ui::HandlerFrame frame;
                    lasciata = c->UserLeave();
                }
                const std::vector<std::string> dopo = Messaggi();
                if (riscritto) {
                    ++viste;
                    EXPECT_TRUE(lasciata) << dove << " -> \"" << c->Text() << "\"";
                    EXPECT_EQ(dopo, std::vector<std::string>{}) << dove << " after " << ::testing::PrintToString(suoi);
                }
                // An item again for the texts and boxes after it.
                ui::HandlerFrame frame;
                c->UserSet(c->ItemNamed(prima) >= 0 ? prima : "#0");
                c->UserLeave();
                Messaggi();
            }
    });
    EXPECT_GT(viste, 0);
}

// What a window stores of a box as it closes is the item it shows, never a text no item names:
// frmRiepilogoPR's percentages, a text left in them as the close box is pressed, keep the item
// before; a stored index that is no item reads as the box's default.
TEST_F(ComboModificabili, TheCloseStoresTheItemShownNotATextTyped) {
    ASSERT_EQ(Avvia(), 0);
    struct Caso {
        const char* box;
        const char* chiave;
        const char* predefinito; // the item of the default index
    };
    for (const Caso& k : {Caso{"cboPercentualeSegnalazione(0)", "PercentualeSegnalataO", "50"},
                          Caso{"cboPercentualeSegnalazione(1)", "PercentualeSegnalataV", "40"},
                          Caso{"cboPercentualeVisualizzazione", "PercentualeVisualizzata", "10"}}) {
        const std::string box = std::string("frmRiepilogoPR.") + k.box;
        Esegui("open frmRiepilogoPR\nset " + box + " 70\nset " + box + " xyz\nclose frmRiepilogoPR\n");
        EXPECT_EQ(Messaggi(), std::vector<std::string>{}) << box;
        EXPECT_EQ(Chiave("RiepilogoPR", k.chiave), k.chiave == std::string("PercentualeVisualizzata") ? "6" : "7") << box;
        Esegui("open frmRiepilogoPR\n");
        EXPECT_EQ(Esegui("dump " + box + " text\n"), "70\n") << box;
        Esegui("close frmRiepilogoPR\n");
        for (const char* salvato : {"-1", "19", "x"}) {
            common::ScriviIni("Quintara11", "RiepilogoPR", k.chiave, salvato);
            Esegui("open frmRiepilogoPR\n");
            EXPECT_EQ(Esegui("dump " + box + " text\n"), std::string(k.predefinito) + "\n") << box << " stored " << salvato;
            Esegui("close frmRiepilogoPR\n");
        }
        Messaggi();
    }
}

// Every registered window, each editable combo box given a text no item names and the window
// closed by its close box: opened again, the box shows what it showed before the text.
TEST_F(ComboModificabili, EveryCloseKeepsTheItemShownBeforeATextTyped) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniFinestra([&](ui::Form& aperta) {
        const std::string nome = aperta.Name();
        const std::vector<Casella> caselle = CaselleDigitabili(aperta);
        for (const Casella& k : caselle) {
            const auto casella = [&]() -> ui::ComboBox* {
                ui::Form* f = Aperta(nome);
                return f ? ComboDigitabile(f->FindControl(k.nome, k.indice)) : nullptr;
            };
            // Once closed and opened, the box shows what the window keeps of it.
            Esegui("close " + nome + "\n");
            ui::ComboBox* c = casella();
            if (!c) continue;
            const std::string prima = c->Text();
            const std::string dove = nome + "." + k.nome + "(" + std::to_string(k.indice) + ")";
            {
                ui::HandlerFrame frame;
                if (!c->UserFocus()) continue;
                c->UserType(NessunaVoce(*c));
            }
            Messaggi();
            Esegui("close " + nome + "\n");
            if (ui::app().FindLoaded(nome)) continue;
            EXPECT_EQ(Messaggi(), std::vector<std::string>{}) << dove;
            c = casella();
            if (!c) continue;
            ++viste;
            EXPECT_EQ(c->Text(), prima) << dove;
            testsupport::ChiudiAltreFinestre();
            Messaggi();
        }
    });
    EXPECT_GT(viste, 0);
}

} // namespace
