// Every text box of every registered window that its calculation reads as a whole number: a
// text that is no whole number ("1a", a figure followed by letters, a sign alone) is refused
// with a message, never read as the number it starts with or as 0.
#include "Programma.h"

#include "common/StampaProtetta.h"
#include "support/GiroFinestre.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/DataDigitata.h"
#include "ui/Form.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

using namespace prova;

namespace {

using CaselleConteggio = Programma;

// A whole number as the box shows it, blanks around it aside.
bool Intero(const std::string& testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string::npos) return false;
    const auto fine = testo.find_last_not_of(' ');
    for (auto i = inizio; i <= fine; ++i)
        if (!std::isdigit(static_cast<unsigned char>(testo[i]))) return false;
    return true;
}

// What a window shows after a calculation but the box typed into: every other control's state,
// then the messages the run gave ("" when there were none).
struct Esito {
    std::string stato, messaggi;
};

Esito Leggi(const ui::Form& f, const ui::Control& escluso, const std::vector<std::string>& messaggi) {
    Esito e;
    for (const ui::Control* c : f.Controls()) {
        if (c == &escluso) continue;
        e.stato += c->Name() + "(" + std::to_string(c->Index()) + ")" + (c->Enabled() ? " on" : " off") +
                   (c->Visible() ? "" : " hidden") + " [" + c->Caption() + "]\n";
        for (const std::string& riga : c->Dump()) e.stato += "  " + riga + "\n";
    }
    for (const std::string& m : messaggi) e.messaggi += m + "\n";
    return e;
}

TEST_F(CaselleConteggio, ATextThatIsNoWholeNumberIsRefusedWithAMessage) {
    ASSERT_EQ(Avvia(), 0);
    int viste = 0;
    OgniControlloPronto([&](ui::Form& f, ui::Control& controllo) {
        const std::string nome = f.Name();
        auto* t = dynamic_cast<ui::TextBox*>(&controllo);
        if (!t || t->Locked || t->MultiLine || !t->AcceptsInput()) return;
        const std::string originale = t->Text();
        if (!Intero(originale)) return;
        const std::string dove = nome + "." + t->Name() + "(" + std::to_string(t->Index()) + ")";
        // Writes the text into the box as a paste does, leaves it for the calculate button
        // and presses it: what the window shows then, with its messages; the state empty
        // when the window could not calculate.
        const auto calcola = [&](const std::string& testo) -> Esito {
            if (!ui::app().FindLoaded(nome) || !t->AcceptsInput()) return {};
            {
                ui::HandlerFrame frame;
                if (!t->UserFocus()) return {};
                t->UserSet(testo);
            }
            if (t->Text() != testo) return {};
            ui::Control* pulsante = testsupport::PulsanteCalcolo(f);
            if (!pulsante) {
                Attendi(600);
                pulsante = testsupport::PulsanteCalcolo(f);
            }
            if (!pulsante) return {};
            {
                ui::HandlerFrame frame;
                if (pulsante->UserFocus()) pulsante->UserClick();
            }
            const std::vector<std::string> messaggi = Messaggi();
            if (!ui::app().FindLoaded(nome)) return {};
            return Leggi(f, *t, messaggi);
        };
        const std::string cifra = originale.substr(originale.find_first_not_of(' '), 1);
        const std::string altra = cifra == "1" ? "2" : "1";
        const Esito numero = calcola(cifra);
        const Esito altro = calcola(altra);
        const Esito lettere = calcola(cifra + "a");
        // A sign alone, which Val reads as 0.
        const Esito zero = calcola("0");
        const Esito segno = calcola("-");
        calcola(originale);
        // A box the run does not read, or a figure the window refuses anyway, shows nothing.
        if (numero.stato.empty() || !numero.messaggi.empty() || numero.stato == altro.stato || lettere.stato.empty()) return;
        ++viste;
        EXPECT_FALSE(lettere.messaggi.empty() && lettere.stato == numero.stato)
            << dove << ": \"" << cifra << "a\" read as " << cifra << " without a word";
        if (!zero.stato.empty() && zero.messaggi.empty())
            EXPECT_FALSE(segno.messaggi.empty() && segno.stato == zero.stato) << dove << ": \"-\" read as 0 without a word";
    });
    EXPECT_GT(viste, 0);
}

// The refusal is the window's own message, the one its count below 1 gives.
TEST_F(CaselleConteggio, TheRefusalIsTheWindowsOwnMessage) {
    ASSERT_EQ(Avvia(), 0);
    struct Caso {
        const char *finestra, *casella, *testo, *pulsante, *messaggio;
    };
    for (const Caso& k : {
             Caso{"frmLunghette", "txtNumeroVolte", "1a", "cmdGeneraLunghetta", "Inserire il n. di ripetizioni da valutare!"},
             Caso{"frmLunghette", "txtNumeroVolte", "abc", "cmdGeneraLunghetta", "Inserire il n. di ripetizioni da valutare!"},
             Caso{"frmLunghette", "txtTabulati", "5 5", "cmdGeneraLunghetta", "Inserire il n. di tabulati da valutare!"},
             Caso{"frmScompensati", "txtCicli", "2x", "cmdCalcola", "Inserire correttemente il numero dei cicli!"},
             Caso{"frmFernoVask", "txtColpi", "1a", "cmdCalcola", "Inserire il numero di colpi da analizzare!"},
             Caso{"frmRiepilogoPR", "txtNumeroEstrazioni", "5a", "cmdCalcola", "Inserire la quantit\xC3\xA0 di estrazioni!"},
             Caso{"frmLibro", "txtNumeroVolte", "2x", "cmdCalcola", "Inserire un numero valido!"},
             Caso{"frmSpia", "txtSpia", "1e1", "cmdCalcola", "E' necessario selezionare il numero spia !"},
             // Past every number the runtime holds, as pasted: no whole number either.
             Caso{"frmValoriCredibili", "txtEstrazioni", "1e400", "cmdCalcola", "Inserire il numero estrazioni di ricerca!"},
             Caso{"frmVantesi3", "txtEstrazioni", "1e400", "cmdCalcola", "Inserire il numero di estrazioni da considerare"},
         }) {
        const std::string w = k.finestra, box = w + "." + k.casella;
        Esegui("open " + w + "\n");
        std::string prima = Esegui("dump " + box + "\n");
        if (!prima.empty() && prima.back() == '\n') prima.pop_back();
        Messaggi();
        Esegui("set " + box + " \"" + k.testo + "\"\nclick " + w + "." + k.pulsante + "\n");
        EXPECT_EQ(Messaggi(), std::vector<std::string>{k.messaggio}) << box << " \"" << k.testo << "\"";
        Esegui("set " + box + " \"" + prima + "\"\nclose " + w + "\n");
        Messaggi();
    }
}

// A refused count leaves nothing of the run before to print or write: what the window showed
// came from another count than the one the box now holds.
TEST_F(CaselleConteggio, ARefusedCountLeavesNothingOfTheRunBeforeToWrite) {
    ASSERT_EQ(Avvia(), 0);
    struct Caso {
        const char *finestra, *pulsante, *casella, *testo, *messaggio;
        const char* prima = ""; // what the run before needs to have something to write
    };
    // The small archive's draws run from 03/01/2023.
    const char* const lunghetta = "set frmLunghette.DTPickerDa 03/01/2023\nclick frmLunghette.cmdUltima\n";
    int caso = 0;
    for (const Caso& k : {
             Caso{"frmDecCadFigRazionale", "cmdCalcola", "txtNumeroVolte", "1a", "Inserire un numero valido!"},
             Caso{"frmDecCadFigSestine", "cmdCalcola", "txtNumeroVolte", "1a", "Inserire un numero valido!"},
             Caso{"frmDecCadFigSestineTutte", "cmdCalcola", "txtNumeroVolte", "1a", "Inserire un numero valido!"},
             Caso{"frmLunghette", "cmdGeneraLunghetta", "txtNumeroVolte", "1a",
                  "Inserire il n. di ripetizioni da valutare!", lunghetta},
             Caso{"frmLunghette", "cmdGeneraLunghetta", "txtNumeroVolte", "0",
                  "Inserire il n. di ripetizioni da valutare!", lunghetta},
             Caso{"frmLunghette", "cmdGeneraLunghetta", "txtTabulati", "5 5", "Inserire il n. di tabulati da valutare!",
                  lunghetta},
             Caso{"frmScompensatiRaz", "cmdCalcola", "txtNumeroVolte", "3x", "Inserire un numero valido!"},
             // A refused date the same: the table came from another draw.
             Caso{"frmScompensatiRaz", "cmdCalcola", "txtDataFine", "45/13/2023", ui::MessaggioFormatoData},
         }) {
        const std::string w = k.finestra, calcola = "click " + w + "." + k.pulsante + "\n";
        const std::string dove = w + "." + k.casella + " \"" + k.testo + "\"";
        const auto prima = dir / (w + std::to_string(++caso) + ".txt");
        Esegui("open " + w + "\n" + k.prima);
        std::string digitato = Esegui("dump " + w + "." + k.casella + "\n");
        if (!digitato.empty() && digitato.back() == '\n') digitato.pop_back();
        Esegui(calcola + "answer save " + prima.string() + "\nclick " + w + ".cmdPrintToFile\n");
        Messaggi();
        ASSERT_TRUE(std::filesystem::exists(prima)) << dove << ": the run before wrote nothing";
        // No save or printer dialog is answered: both buttons must refuse before it.
        Esegui("set " + w + "." + k.casella + " \"" + k.testo + "\"\n" + calcola + "click " + w +
               ".cmdPrintToFile\nclick " + w + ".cmdStampa\n");
        EXPECT_EQ(Messaggi(), (std::vector<std::string>{k.messaggio, common::NullaDaStampare, common::NullaDaStampare}))
            << dove;
        // The window may keep its boxes for the next opening: the next case starts from the text it had.
        Esegui("set " + w + "." + k.casella + " \"" + digitato + "\"\nclose " + w + "\n");
        Messaggi();
    }
}

} // namespace
