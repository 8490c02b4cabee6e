// Only one calculation runs at a time: a window's calculate button clicked while another
// window calculates starts nothing, and leaves that window as it was (its list keeps its
// rows, its dates, captions, buttons and progress bar stay).
#include "Programma.h"

#include "common/Context.h"
#include "support/GiroFinestre.h"

#include "shell/MenuTable.h"
#include "ui/App.h"
#include "ui/Form.h"

#include <algorithm>

using namespace prova;

namespace {

class CalcoloRifiutato : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
    }
    // What the window shows: every control's state, caption and items.
    static std::string Stato(const ui::Form& f) {
        std::string s;
        for (const ui::Control* c : f.Controls()) {
            s += c->Name() + "(" + std::to_string(c->Index()) + ")" + (c->Enabled() ? " on" : " off") +
                 (c->Visible() ? "" : " hidden") + " [" + c->Caption() + "]\n";
            for (const std::string& riga : c->Dump()) s += "  " + riga + "\n";
        }
        return s;
    }
    static std::string Clic(const ui::Control& c) {
        return "click " + c.Parent().Name() + "." + c.Name() +
               (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "") + "\n";
    }
};

// Every window with a calculate button, in the game its menu entry offers it: calculated once,
// then clicked again while a long calculation of that game yields between its steps (the
// greatest-delay search walking its wheel sets, the SuperEnalotto listing its draws).
TEST_F(CalcoloRifiutato, ACalculateClickDuringAnotherWindowsRunChangesNothing) {
    struct Lunga {
        const char* finestra;
        const char* righe;
    };
    const Lunga lunghe[] = {
        {"frmWizardTerni", "set frmWizardTerni.cboFormazione #0\nclick frmWizardTerni.cmdElabora\n"},
        {"frmWizardTerni", "set frmWizardTerni.cboFormazione #0\nclick frmWizardTerni.cmdElabora\n"},
        {"frmSestineSuperEnalotto", "click frmSestineSuperEnalotto.cmdCalcola\n"},
    };
    const std::vector<std::string> nomi = testsupport::FinestrePerGioco();
    int provate = 0;
    for (const std::string& nome : nomi) {
        // The searches over every formation of the wheels take seconds even on a few draws.
        const int gioco = testsupport::GiocoDellaFinestra(nome);
        const std::string lunga = lunghe[gioco].finestra;
        if (nome == shell::frmMain::FormName || nome == lunga || nome == "frmTerzineAmbo" ||
            nome == "frmFormazioniTerno")
            continue;
        if (common::ctx().GiocoCorrente != gioco) Esegui("set frmMain.cboGioco #" + std::to_string(gioco) + "\n");
        Esegui("open " + nome + "\n");
        ui::Form* f = ui::app().FindLoaded(nome);
        ui::Control* calcola = f ? testsupport::PulsanteCalcolo(*f) : nullptr;
        if (calcola) {
            const std::string clic = Clic(*calcola);
            Esegui(clic);
            Messaggi();
            if ((f = ui::app().FindLoaded(nome))) {
                ++provate;
                const std::string prima = Stato(*f);
                std::string durante;
                bool cliccato = false;
                platform.DuringYield([&] {
                    cliccato = true;
                    Esegui(clic);
                    if (const ui::Form* g = ui::app().FindLoaded(nome)) durante = Stato(*g);
                });
                Esegui("open " + lunga + "\n" + lunghe[gioco].righe);
                ASSERT_TRUE(cliccato) << "the search yielded, beside " << nome;
                EXPECT_EQ(durante, prima) << nome << " during the run";
                const ui::Form* g = ui::app().FindLoaded(nome);
                EXPECT_EQ(g ? Stato(*g) : "", prima) << nome << " after the run";
                Messaggi();
                Esegui("close " + lunga + "\n");
            }
        }
        Esegui("close " + nome + "\n");
        testsupport::ChiudiAltreFinestre();
    }
    EXPECT_GE(provate, 100);
}

// The books' and group tabulati's tendency and pairings, asked before any count, run the book's calculation first;
// while another window calculates that run is refused, and they open nothing rather than the
// tendency or pairings of an empty book.
TEST_F(CalcoloRifiutato, ABookAskedForItsTendencyOrPairingsDuringAnotherRunOpensNothing) {
    for (const std::string libro : {"frmLibro", "frmLibroCompleto", "frmDecCadFigSestineTutte", "frmDecCadFigRazionale"})
        for (const char* pulsante : {"cmdTendenzaBreve", "cmdProbabiliAbbinamenti"}) {
            Esegui("open " + libro + "\n");
            bool cliccato = false;
            platform.DuringYield([&] {
                if (cliccato) return;
                cliccato = true;
                Esegui("click " + libro + "." + pulsante + "\n");
            });
            Esegui("open frmWizardTerni\nset frmWizardTerni.cboFormazione #0\nclick frmWizardTerni.cmdElabora\n");
            ASSERT_TRUE(cliccato) << libro << " " << pulsante;
            Messaggi();
            EXPECT_EQ(ui::app().FindLoaded("frmTendenza"), nullptr) << libro << " " << pulsante;
            EXPECT_EQ(ui::app().FindLoaded("frmProbabiliAbbinamenti"), nullptr) << libro << " " << pulsante;
            Esegui("close frmWizardTerni\nclose " + libro + "\n");
            testsupport::ChiudiAltreFinestre();
        }
}

} // namespace
