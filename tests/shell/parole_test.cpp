// The words the windows show: the titles, captions, lists and messages a user reads, spelt
// one way across the program (the game is "SuperEnalotto", Lumira a name, an ordinal has its
// degree sign), and each window titled as the menu entry that opens it.
#include "Programma.h"

#include "common/Context.h"
#include "support/GiroFinestre.h"

#include "shell/MenuTable.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <algorithm>
#include <regex>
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
        {"frmRicerca9_18_27_Comparativa", "", -1, -1, "Quintara - Visualizza comparativa alla +1 per 9 - 18 - 27 volte"},
        {"frmRicerca9_18_27", "", -1, -1, "Quintara - Ricerca decine alla +1 per 9 - 18 - 27 volte"},
        {"frmLibroCompleto", "", -1, -1, "Libro (con i 90 n.)"},
        {"frmLibroCompletoSuper", "", -1, -1, "Libro (con i 90 n.) - SuperEnalotto"},
        {"frmSestineLumiraCompleteSuper", "", -1, -1, "Quintara - Tabulato sestine Lumira (con i 90 n.) SuperEnalotto"},
        {"frmDecineCompleteTutte", "", -1, -1, "Quintara - Tabulato decine (con i 90 n.) "},
        {"frmQuindicineComplete", "", -1, -1, "Quintara - Tabulato quindicine (con i 90 n.)"},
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

// A menu entry that names "Tutti i 90" opens a window titled as its own caption has it:
// "(con i 90 n.)".
TEST_F(Parole, EachWindowOfAllTheNinetyIsTitledWithTheNinetyNumbers) {
    int viste = 0;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        const std::string voce(e.caption), finestra(e.window);
        if (finestra.empty() || voce.find("Tutti i 90") == std::string::npos) continue;
        ++viste;
        const std::string titolo = Testo(finestra, "");
        EXPECT_NE(titolo.find("(con i 90 n.)"), std::string::npos) << voce << " opens " << finestra << " titled " << titolo;
    }
    EXPECT_GE(viste, 5);
}

// Every window, as it opens and after its calculation (in the game its menu entry offers it):
// no word spelt otherwise than the program spells it, in its captions, lists and cells or in the
// messages it shows; an ordinal on the screen has its degree sign ("1° colpo", "3° C") and a
// count of 1 its noun in the singular ("1 estrazione fa", "in 1 ciclo"), the report windows'
// lines and the algorithms of their lists too ("dal 1° al 9° colpo", "4° su RO x 46"), whose
// text files and printouts keep their words. The texts of files (names with "_" or an
// extension) keep theirs: stored files are found by them.
TEST_F(Parole, NoWindowShowsAMisspeltOrMismatchedWord) {
    const std::pair<const char*, const char*> sbagli[] = {
        {"estrazoni", "estrazioni"},
        {"effetive", "effettive"},
        {"numer già", "numeri già"},
        {"formazione new", "Nuovi gruppi di formazione"},
        {"alla  +1", "alla +1"},
        {"-Visualizza", "- Visualizza"},
        {"solamante", "solamente"},
        {"lumira", "Lumira"},
        {"superenalotto", "SuperEnalotto"},
        {"Superenalotto", "SuperEnalotto"},
        {"peresenza", "presenza"},
        {"dele decine", "delle decine"},
        {"Verifcare", "Verificare"},
        {"oltrepassere", "oltrepassare"},
        {"Inseriscii", "Inserisci i"},
        {"aumentadi", "aumenta di"},
        {"Piuntata", "Puntata"},
        // The clipboard is the desktop's, whatever system it runs on.
        {"appunti di Windows", "appunti"},
    };
    // A number followed by an apostrophe: "1' colpo", "44'", "3' C".
    const std::regex ordinale("[0-9]'(?![0-9])");
    // A count of 1 before a plural noun: "1 estrazioni fa" (1 estrazione fa).
    const std::regex unoPlurale("(^|[^0-9,.])1 (estrazioni|colpi|cicli|volte|mesi|sortite|presenze|ambate|uscite|numeri|"
                                 "ambi|terni|quaterne|sestine|cinquine|quartine|terzine|schede|Casi|casi|Estratti|Ambi|"
                                 "Terni|Quaterne|Cinquine|Ambetti)\\b");
    std::set<std::string> faults;
    const auto esamina = [&](const std::string& dove, const std::string& t) {
        if (t.find('_') != std::string::npos || t.find(".ind") != std::string::npos || t.find(".txt") != std::string::npos)
            return;
        for (const auto& [sbaglio, giusto] : sbagli)
            if (t.find(sbaglio) != std::string::npos) faults.insert(dove + ": \"" + t + "\" (" + giusto + ")");
        if (std::regex_search(t, ordinale)) faults.insert(dove + ": \"" + t + "\" (°)");
        if (std::regex_search(t, unoPlurale)) faults.insert(dove + ": \"" + t + "\" (1, singular)");
    };
    // The windows game by game: a change of game reloads the archives.
    const std::vector<std::string> nomi = testsupport::FinestrePerGioco();
    for (const std::string& nome : nomi) {
        if (nome == shell::frmMain::FormName) continue;
        const int gioco = testsupport::GiocoDellaFinestra(nome);
        if (common::ctx().GiocoCorrente != gioco) Esegui("set frmMain.cboGioco #" + std::to_string(gioco) + "\n");
        Messaggi();
        Esegui("open " + nome + "\n");
        ui::Form* f = ui::app().FindLoaded(nome);
        if (!f) continue;
        for (const auto& [dove, t] : TestiVisti(*f)) esamina(nome + dove, t);
        // What a user types or picks first where the window refuses the settings it opens
        // with, its calculate button, then the panels and result windows it leads to.
        const testsupport::Scenario& scenario = testsupport::ScenarioDi(nome);
        const auto attendi = [this](int ms) { Esegui("advance " + std::to_string(ms) + "\n"); };
        for (const testsupport::Passo& passo : scenario.prima) EXPECT_EQ(testsupport::Esegui(*f, passo, attendi), "");
        ui::Control* calcola = testsupport::PulsanteCalcolo(*f);
        if (calcola)
            Esegui("click " + nome + "." + calcola->Name() + (calcola->Index() >= 0 ? "(" + std::to_string(calcola->Index()) + ")" : "") + "\n");
        if (ui::app().FindLoaded(nome))
            for (const testsupport::Passo& passo : scenario.dopo) EXPECT_EQ(testsupport::Esegui(*f, passo, attendi), "");
        // What the calculation wrote, in this window and in the windows it opened.
        if (calcola || !scenario.dopo.empty())
            for (ui::Form* g : ui::app().Forms()) {
                if (g->Name() == shell::frmMain::FormName) continue;
                for (const auto& [dove, t] : TestiVisti(*g)) esamina(g->Name() + dove, t);
                for (ui::Control* c : g->Controls())
                    if (auto* v = dynamic_cast<ui::ListView*>(c))
                        for (int r = 1; r <= std::min(v->Count(), 200); ++r)
                            for (int k = 0; k < int(v->ColumnHeaders().size()); ++k)
                                esamina(g->Name() + "." + v->Name() + " row " + std::to_string(r), v->CellText(r, k));
            }
        for (const std::string& m : Messaggi()) esamina(nome + " message", m);
        Esegui("close " + nome + "\n");
        testsupport::ChiudiAltreFinestre();
    }
    std::string elenco;
    for (const auto& f : faults) elenco += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts:\n" << elenco;
}

} // namespace
