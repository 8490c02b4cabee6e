// The words the windows show: the titles, captions, lists and messages a user reads, spelt
// one way across the program (the game is "SuperEnalotto", Lumira a name, an ordinal has its
// degree sign), and each window titled as the menu entry that opens it.
#include "Programma.h"

#include "shell/MenuTable.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <map>
#include <set>

using namespace prova;

namespace {

class Parole : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
    }
    // The text a window shows: its title (control ""), a control's caption, or item n of a list.
    std::string Testo(const std::string& finestra, const std::string& controllo, int indice = -1, int voce = -1) {
        ui::Form& f = ui::app().OpenForm(finestra);
        f.Load();
        if (controllo.empty()) return f.Caption();
        ui::Control* c = f.FindControl(controllo, indice);
        if (!c) return "<" + controllo + " missing>";
        if (voce >= 0) return static_cast<ui::ListControl*>(c)->List(voce);
        return c->Caption();
    }
    // Everything a loaded window writes for the user to read: title, captions, tooltips, list
    // items and column headings.
    static std::vector<std::pair<std::string, std::string>> TestiVisti(const ui::Form& f) {
        std::vector<std::pair<std::string, std::string>> t{{"", f.Caption()}};
        for (ui::Control* c : f.Controls()) {
            const std::string dove = "." + c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
            t.push_back({dove, c->Caption()});
            t.push_back({dove + " tooltip", c->ToolTipText()});
            if (auto* l = dynamic_cast<ui::ListControl*>(c))
                for (int i = 0; i < l->ListCount(); ++i) t.push_back({dove, l->List(i)});
            if (auto* v = dynamic_cast<ui::ListView*>(c))
                for (const ui::ColumnHeader& h : v->ColumnHeaders()) t.push_back({dove, h.Text});
        }
        return t;
    }
};

TEST_F(Parole, TheNamedTextsReadAsMended) {
    struct Caso {
        const char* finestra;
        const char* controllo;
        int indice, voce;
        const char* testo;
    };
    const Caso casi[] = {
        {"frmGeneraTabella", "cboVisualizza", -1, 0, "Visualizza estrazioni intere"},
        {"frmGeneraTabellaSedi", "cboVisualizza", -1, 0, "Visualizza estrazioni intere"},
        {"frmGeneraTabellaSedi", "", -1, -1, "Tabella probabilistica per sedi estrazionali (decine)"},
        {"frmGeneraTabellaSuper", "", -1, -1, "Tabella probabilistica decine SuperEnalotto"},
        {"frmGruppiFormazione", "chkEvidenziaSortiti", -1, -1, "Evidenzia numeri già sortiti nelle ultime"},
        {"frmGruppiFormazioneNew", "", -1, -1, "Nuovi gruppi di formazione"},
        {"frmRicerca9_18_27_Comparativa", "", -1, -1, "Quintara - Visualizza comparativa alla +1 per 9 - 18 - 27 volte"},
        {"frmRicerca9_18_27", "", -1, -1, "Quintara - Ricerca decine alla +1 per 9 - 18 - 27 volte"},
        {"frmLibroCompleto", "", -1, -1, "Libro (Tutti i 90 n.)"},
        {"frmLibroCompletoSuper", "", -1, -1, "Libro (Tutti i 90 n.) - SuperEnalotto"},
        {"frmSestineLumiraCompleteSuper", "", -1, -1, "Quintara - Tabulato sestine Lumira (Tutti i 90 n.) SuperEnalotto"},
        {"frmDecineCompleteTutte", "", -1, -1, "Quintara - Tabulato decine (Tutti i 90 n.) multi ruota"},
        {"frmQuindicineComplete", "", -1, -1, "Quintara - Tabulato quindicine (Tutti i 90 n.)"},
        {"frmSestineLumiraCompleteSuper", "Label1", 0, -1, "Ricerca del primo sortito in sestina per "},
        {"frmSestineLumiraCompleteTutte", "Label1", 0, -1, "Ricerca del primo sortito in sestina per "},
        {"frmLibroCompleto", "Label1", 0, -1, "Ricerca del primo sortito in decina per "},
        {"frmLibro", "optColpi", 1, -1, "1° colpo"},
        {"frmRiepilogoPR", "optColpi", 3, -1, "3° colpo"},
        {"frmQuindicineCompleteGaruzziSedi", "optColpi", 2, -1, "2° colpo"},
        {"frmElencoSuper", "", -1, -1, "Elenco estrazioni SuperEnalotto"},
        {"frmAggiornamentiSuper", "", -1, -1, "Agg. estrazioni SuperEnalotto da file"},
        {"frmAggiornamenti", "cmdApri", -1, -1, "Apri file..."},
        {"frmAggiornamenti", "cmdAggiorna", -1, -1, "Aggiorna"},
        {"frmAggiornamenti", "cmdEsci", -1, -1, "Esci"},
        {"frmAggiornamenti", "cmdHelp", -1, -1, "Aiuto"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Testo(c.finestra, c.controllo, c.indice, c.voce), c.testo) << c.finestra << "." << c.controllo;
}

// A menu entry that names "Tutti i 90" opens a window that says the same.
TEST_F(Parole, EachWindowOfAllTheNinetyIsTitledAsItsMenuEntry) {
    int viste = 0;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        const std::string voce(e.caption), finestra(e.window);
        if (finestra.empty() || voce.find("Tutti i 90") == std::string::npos) continue;
        ++viste;
        const std::string titolo = Testo(finestra, "");
        EXPECT_NE(titolo.find("Tutti i 90"), std::string::npos) << voce << " opens " << finestra << " titled " << titolo;
        EXPECT_EQ(titolo.find("con i 90"), std::string::npos) << finestra;
    }
    EXPECT_GE(viste, 5);
}

// Every window, as it opens: no word spelt otherwise than the program spells it. The texts of
// files (names with "_" or an extension) keep theirs: stored files are found by them.
TEST_F(Parole, NoWindowShowsAMisspeltOrMismatchedWord) {
    const std::pair<const char*, const char*> sbagli[] = {
        {"estrazoni", "estrazioni"},
        {"numer già", "numeri già"},
        {"formazione new", "Nuovi gruppi di formazione"},
        {"alla  +1", "alla +1"},
        {"-Visualizza", "- Visualizza"},
        {"solamante", "solamente"},
        {"lumira", "Lumira"},
        {"superenalotto", "SuperEnalotto"},
        {"Superenalotto", "SuperEnalotto"},
        {"1' colpo", "1° colpo"},
        {"con i 90", "Tutti i 90"},
    };
    std::set<std::string> faults;
    for (const std::string& nome : ui::app().FormNames()) {
        ui::Form* f = nullptr;
        try {
            ui::HandlerFrame frame;
            f = &ui::app().OpenForm(nome);
            f->Load();
        } catch (const std::exception&) {
            continue;
        }
        if (!ui::app().FindLoaded(nome)) continue;
        for (const auto& [dove, t] : TestiVisti(*f)) {
            if (t.find('_') != std::string::npos || t.find(".ind") != std::string::npos || t.find(".txt") != std::string::npos)
                continue;
            for (const auto& [sbaglio, giusto] : sbagli)
                if (t.find(sbaglio) != std::string::npos)
                    faults.insert(nome + dove + ": \"" + t + "\" (" + giusto + ")");
        }
    }
    std::string elenco;
    for (const auto& f : faults) elenco += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << elenco;
}

} // namespace
