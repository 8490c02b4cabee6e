// Return belongs to the window's default button: typed in any box, list or picker of any
// window where a default button stands, it presses that button, whatever key filter the
// control has; only the boxes that move on with Return keep it, and move on.
#include "Programma.h"

#include "common/Context.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Tasti.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace prova;

namespace {

std::string NomeDi(const ui::Control& c) {
    return c.Parent().Name() + "." + c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "");
}

bool Mostrato(const ui::Control& c) {
    for (const ui::Control* k = &c; k; k = k->Container())
        if (!k->Visible()) return false;
    return true;
}

// The buttons of a window only note that they were pressed while it is on.
class Premuti {
public:
    explicit Premuti(ui::Form& form) {
        for (ui::Control* c : form.Controls()) {
            if (c->kind() != ui::Kind::CommandButton) continue;
            salvati_.push_back({c, c->Click});
            c->Click = [this, c] { nomi.push_back(NomeDi(*c)); };
        }
    }
    ~Premuti() {
        for (auto& [c, click] : salvati_) c->Click = std::move(click);
    }
    std::vector<std::string> nomi;

private:
    std::vector<std::pair<ui::Control*, std::function<void()>>> salvati_;
};

class InvioPredefinito : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip\n");
        Messaggi();
    }
};

TEST_F(InvioPredefinito, ReturnAfterATypedStakeCalculatesAsTheButtonDoes) {
    const std::string inizio = "open frmVincite\nclick frmVincite.cmdVincita\ntype frmCalcolaVincite.txtPuntata(1) 22\n";
    const std::string dopo = "dump frmCalcolaVincite.txtVincita(1)\ndump frmCalcolaVincite.txtQuanti(1)\n"
                             "dump frmCalcolaVincite.txtPuntata(0)\ndump frmCalcolaVincite.txtVincita(0)\n";
    const std::string cliccato = Esegui(inizio + "click frmCalcolaVincite.cmdCalcola\n" + dopo + "close frmVincite\n");
    const std::string invio = Esegui(inizio + "key frmCalcolaVincite Enter\n" + dopo + "close frmVincite\n");
    EXPECT_EQ(invio, cliccato);
    EXPECT_NE(invio.find("22,00"), std::string::npos) << invio;
    EXPECT_NE(invio.find("(1)"), std::string::npos) << invio;
}

// The boxes that move on with Return, where a default button stands and where none does: the
// number typed stays, Return hands the focus to the next control and presses no button, a box
// reached so takes the next number typed in place of what it held, and a number its check
// refuses keeps the focus there with the message.
TEST_F(InvioPredefinito, TheBoxesThatMoveOnWithReturnMoveOn) {
    struct Caso {
        const char* gioco;
        const char* finestra;
        const char* prima;   // what opens the box
        const char* casella; // the box typed in, "nome(indice)"
        const char* scritto;
        const char* poi;     // the control that has the focus after Return
        const char* messaggio;
        const char* seguito = ""; // typed next, where the focus went
        const char* guarda = "";  // lines of dumps after that, and what they print
        const char* visto = "";
    };
    // The progressions with every parameter valid, so that Calcola stands ready for a Return
    // that would reach it.
    const std::string progressione = "set frmProgressioni.optSorte(1) 1\nset frmProgressioni.cmbQuantita 1\n"
                                     "set frmProgressioni.cmbDurata 10\nset frmProgressioni.txtPuntata 1,5\n";
    const std::string somma = progressione + "click frmProgressioni.Option2\n";
    const std::string minimo = progressione + "click frmProgressioni.Check1\nadvance 500\n";
    // The slips box emptied: the check that runs as it is typed in sees no slip yet, and Return
    // runs it again on the number typed.
    const std::string bollette = progressione + "set frmProgressioni.txtNumeroBollette \"\"\n";
    const Caso casi[] = {
        {"Lotto", "frmInputEstrazioni", "click frmInputEstrazioni.cmdNuova\n", "txtEstratto(1)", "12", "txtEstratto(2)", "",
         "34", "dump frmInputEstrazioni.txtEstratto(2)\n", "34\n"},
        {"Lotto", "frmInputEstrazioni", "click frmInputEstrazioni.cmdNuova\n", "txtEstratto(55)", "95", "txtEstratto(55)",
         "inserisci un numero tra 1 e 90 !"},
        {"SuperEnalotto", "frmInputEstrazioniSuperEnalotto", "click frmInputEstrazioniSuperEnalotto.cmdNuova\n",
         "txtEstratto(1)", "12", "txtEstratto(2)", ""},
        {"Lotto", "frmVantesi3", "", "txtNumero(1)", "12", "txtNumero(2)", ""},
        // The name box open beside the element box: its Ok stands as the default button.
        {"Lotto", "frmFormazioniParticolari",
         "click frmFormazioniParticolari.cmdNuovaFormazione\nclick frmFormazioniParticolari.cmdNuovoElemento\n",
         "txtNumero(0)", "73", "txtNumero(1)", ""},
        {"Lotto", "frmFormazioniParticolari", "click frmFormazioniParticolari.cmdNuovoElemento\n", "txtNumero(9)", "8",
         "cmdOkElemento", ""},
        // The sum to gain: its percentage gives way, and the list of the draws comes next.
        {"Lotto", "frmProgressioni", somma.c_str(), "Text1", "50", "ListView1", "", "",
         "dump frmProgressioni.cmbPercentual text\ndump frmProgressioni.ListView1\n",
         "N/A\nGiocata n.\tPuntata\tTotale\tVincita\tUtile\n"},
        {"Lotto", "frmProgressioni", minimo.c_str(), "txtMinimo", "5", "ListView1", "", "",
         "dump frmProgressioni.cmbPercentual text\n", "20 %\n"},
        // The stake comes next, its 1,5 replaced by the 2 typed; the slips typed make Calcola ready.
        {"Lotto", "frmProgressioni", bollette.c_str(), "txtNumeroBollette", "3", "txtPuntata", "", "2",
         "dump frmProgressioni.txtPuntata\ndump frmProgressioni.cmdCalcola enabled\n", "2\nTrue\n"},
    };
    // One formation, so that the editor opens with a current one.
    testsupport::WriteFile(dir / "Datiutente/FormazioniPersonali.ind",
                           "Prova" + std::string(15, ' ') + "  1" + std::string{char(5), char(12)} + std::string(8, '\0'));
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + "." + c.casella + " " + c.scritto);
        const std::string w = c.finestra;
        Esegui(std::string("game ") + c.gioco + "\nopen " + w + "\n" + c.prima);
        Messaggi();
        ui::Form* f = ui::app().FindLoaded(w);
        ASSERT_NE(f, nullptr);
        std::vector<std::string> premuti;
        {
            Premuti premi(*f);
            Esegui("type " + w + "." + c.casella + " " + c.scritto + "\nkey " + w + " Enter\n");
            premuti = premi.nomi;
        }
        EXPECT_EQ(premuti, std::vector<std::string>{});
        const std::vector<std::string> messaggi = Messaggi();
        const ui::Control* fuoco = f->ActiveControl();
        ASSERT_NE(fuoco, nullptr);
        const std::string poi = fuoco->Name() + (fuoco->Index() >= 0 ? "(" + std::to_string(fuoco->Index()) + ")" : "");
        EXPECT_EQ(poi, c.poi);
        EXPECT_EQ(Esegui("dump " + w + "." + c.casella + "\n"), std::string(c.scritto) + "\n");
        EXPECT_EQ(messaggi, *c.messaggio ? std::vector<std::string>{c.messaggio} : std::vector<std::string>{});
        if (*c.seguito) Esegui("type " + w + "." + poi + " " + c.seguito + "\n");
        EXPECT_EQ(Esegui(c.guarda), c.visto);
        // The draw begun is not kept.
        if (w.rfind("frmInputEstrazioni", 0) == 0) platform.AnswerMsgBox(ui::vbNo);
        Esegui("close " + w + "\n");
        testsupport::ChiudiAltreFinestre();
        Messaggi();
    }
}

// Every registered window, opened in its own game: each control with a key handler of its own
// that takes the focus gets it, then Return. Where a default button stands, that button is
// pressed and no other; a box that moves on with Return presses nothing and hands the focus on.
TEST_F(InvioPredefinito, NoKeyFilterKeepsReturnFromTheDefaultButton) {
    const std::vector<std::string> nomi = testsupport::FinestrePerGioco();
    std::set<std::string> provati, avanti;
    for (const std::string& nome : nomi) {
        if (nome == shell::frmMain::FormName) continue;
        const int gioco = testsupport::GiocoDellaFinestra(nome);
        if (common::ctx().GiocoCorrente != gioco) Esegui("set frmMain.cboGioco #" + std::to_string(gioco) + "\n");
        Esegui("open " + nome + "\n");
        ui::Form* f = ui::app().FindLoaded(nome);
        if (!f) continue;
        const std::vector<ui::Control*> controlli = f->Controls();
        for (ui::Control* c : controlli) {
            if (!ui::app().FindLoaded(nome)) break;
            if (!c->KeyPress && !c->KeyDown) continue;
            if (c->kind() == ui::Kind::CommandButton) continue;
            auto* testo = dynamic_cast<ui::TextBox*>(c);
            if (testo && testo->MultiLine) continue;
            ui::Control* predefinito = nullptr;
            for (ui::Control* d : f->DefaultButtons())
                if (Mostrato(*d)) {
                    predefinito = d;
                    break;
                }
            if (!predefinito || !predefinito->AcceptsInput() || !ui::PrendeFuoco(*c)) continue;
            SCOPED_TRACE(NomeDi(*c));
            Premuti premuti(*f);
            if (!c->UserFocus() || f->ActiveControl() != c) continue;
            Messaggi();
            ui::UserKey(*f, ui::vbKeyReturn);
            if (testo && testo->KeepsReturn) {
                avanti.insert(NomeDi(*c));
                EXPECT_TRUE(premuti.nomi.empty()) << premuti.nomi.front();
                EXPECT_NE(f->ActiveControl(), c) << "the focus moves on";
            } else {
                provati.insert(NomeDi(*c));
                EXPECT_EQ(premuti.nomi, std::vector<std::string>{NomeDi(*predefinito)});
            }
            Messaggi();
        }
        Esegui("close " + nome + "\n");
        testsupport::ChiudiAltreFinestre();
        Messaggi();
    }
    // Filters the walk must have reached: the calculator's stakes, digits only; the Vantesi and
    // the cyclometry numbers, which move on.
    EXPECT_TRUE(provati.count("frmCalcolaVincite.txtPuntata(1)"));
    EXPECT_TRUE(avanti.count("frmVantesi3.txtNumero(1)"));
    EXPECT_TRUE(avanti.count("frmReportRicercaLibera.txtNumeroDaCercare(1)"));
}

} // namespace
