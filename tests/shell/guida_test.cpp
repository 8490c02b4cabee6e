// The help that goes with the program: Aiuto › Sommario, the help buttons, F1 in every window
// and the search of Aiuto › Cerca argomento... open the program's own pages, each window its
// section.
#include "Programma.h"

#include "quintara-demo/demo_folder.h"
#include "ui/App.h"
#include "ui/Help.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

using namespace prova;

namespace {

namespace fs = std::filesystem;

// The help call of a scenario's output: its topic and the page shown.
struct ChiamataGuida {
    std::string argomento, pagina;
};

class Guida : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        // The program folder carries the pages shipped with the program.
        fs::copy(fs::path(QUINTARA_SOURCE_DIR) / "src/app/Help", dir / "Help", fs::copy_options::recursive);
        Avvio();
    }
    virtual void Avvio() {
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip\ndump messages");
        Messaggi();
    }
    // The help calls the lines made, the page relative to the program folder.
    std::vector<ChiamataGuida> Chiamate(const std::string& righe, std::string* uscita = nullptr) {
        const std::string out = Esegui(righe + "\ndump messages");
        if (uscita) *uscita = out;
        std::vector<ChiamataGuida> chiamate;
        static const std::regex help(R"re(Help "[^"]*" "([^"]*)" "([^"]*)")re");
        for (auto it = std::sregex_iterator(out.begin(), out.end(), help); it != std::sregex_iterator(); ++it)
            chiamate.push_back({(*it)[1].str(), (*it)[2].str().empty() ? "" : fs::relative((*it)[2].str(), dir.path()).string()});
        return chiamate;
    }
    // The page one help call showed; "" when the lines made none or a message said no.
    std::string Pagina(const std::string& righe) {
        std::string out;
        const auto chiamate = Chiamate(righe, &out);
        EXPECT_EQ(chiamate.size(), 1u) << righe << "\n" << out;
        EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
        return chiamate.empty() ? "" : chiamate.back().pagina;
    }
    // Why a page with its section is not there, "" when it is.
    std::string SezioneMancante(const std::string& pagina) {
        const auto cancelletto = pagina.find('#');
        if (cancelletto == std::string::npos) return pagina + " names no section";
        const std::string html = testsupport::ReadFile(dir / pagina.substr(0, cancelletto));
        if (html.find("<title>Guida di Quintara") == std::string::npos) return pagina + ": no page of the help";
        if (html.find("id=\"" + pagina.substr(cancelletto + 1) + "\"") == std::string::npos)
            return pagina + ": the page has no such section";
        return "";
    }
};

TEST_F(Guida, TheContentsAndEveryAnalysisWindowsTopicOpenAPageOfOurs) {
    struct Caso {
        std::string righe, pagina;
    } casi[] = {
        {"menu frmMain.mnuHelpContents", "Help/index.html"},
        {"open frmRitardi\nclick frmRitardi.cmdHelp", "Help/statistiche.html#ritardi"},
        {"open frmFrequenze\nclick frmFrequenze.cmdHelp", "Help/statistiche.html#frequenze"},
        {"open frmPrevisioneAmbate\nclick frmPrevisioneAmbate.cmdHelp", "Help/previsioni.html#ambate"},
        {"open frmAmbataRitardi\nclick frmAmbataRitardi.cmdHelp", "Help/ambata.html#ritardi"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Pagina(c.righe), c.pagina) << c.righe;
        const std::string html = testsupport::ReadFile(dir / c.pagina.substr(0, c.pagina.find('#')));
        EXPECT_NE(html.find("<title>Guida di Quintara"), std::string::npos) << c.pagina;
    }
}

// F1 opens the window's own section: a window with a help button opens the button's topic,
// one without opens the section the help map gives its name.
TEST_F(Guida, F1OpensTheWindowsOwnSection) {
    struct Caso {
        std::string finestra, argomento, pagina;
    } casi[] = {
        {"frmLibro", "frmLibro", "Help/razionale.html#libro"},
        {"frmQuindicine", "frmQuindicine", "Help/razionale.html#raz-quindicine"},
        {"frmLibroCompleto", "frmLibroCompleto", "Help/razionale.html#libro90"},
        {"frmLibroCompletoSuper", "frmLibroCompletoSuper", "Help/razionale.html#librisuper"},
        {"frmSestineLumiraCompleteSuper", "frmSestineLumiraCompleteSuper", "Help/razionale.html#raz-sestinesuper"},
        {"frmLunghette", "frmLunghette", "Help/razionale.html#lunghette"},
        {"frmRiepilogoPR", "frmRiepilogoPR", "Help/razionale.html#percentuali"},
        {"frmGeneraTabella", "frmGeneraTabella", "Help/razionale.html#tabelle"},
        {"frmDecCadFigSestineTutte", "frmDecCadFigSestineTutte", "Help/razionale.html#gruppitabulato"},
        {"frmTendenza", "frmTendenza", "Help/razionale.html#tendenza"},
        {"frmMain", "frmMain", "Help/index.html#principale"},
        {"frmRitardi", "4050", "Help/statistiche.html#ritardi"},
        {"frmAmbataRitardi", "2020", "Help/ambata.html#ritardi"},
    };
    for (const Caso& c : casi) {
        std::string out;
        const auto chiamate = Chiamate("open " + c.finestra + "\nkey " + c.finestra + " F1", &out);
        ASSERT_EQ(chiamate.size(), 1u) << c.finestra << "\n" << out;
        EXPECT_EQ(chiamate[0].argomento, c.argomento) << c.finestra;
        EXPECT_EQ(chiamate[0].pagina, c.pagina) << c.finestra;
    }
    // F1 and the help button of one window agree.
    EXPECT_EQ(Pagina("key frmRitardi F1"), Pagina("click frmRitardi.cmdHelp"));
}

// The delays and frequencies windows of the two other games open their own sections, from the
// menu entry a user picks in each game, by F1 and by the help button alike.
TEST_F(Guida, TheOtherGamesDelaysAndFrequenciesOpenTheirOwnSections) {
    struct Caso {
        std::string gioco, voce, finestra, pagina;
    } casi[] = {
        {"10eLotto", "mnuStatRitardi10eLotto", "frmRitardi10eLotto", "Help/statistiche.html#ritardigioco"},
        {"10eLotto", "mnuStatFrequenze10eLotto", "frmFrequenze10eLotto", "Help/statistiche.html#frequenzegioco"},
        {"SuperEnalotto", "mnuStatRitardiSuperEnalotto", "frmRitardiSuperEnalotto", "Help/statistiche.html#ritardigioco"},
        {"SuperEnalotto", "mnuStatFrequenzeSuperEnalotto", "frmFrequenzeSuperEnalotto",
         "Help/statistiche.html#frequenzegioco"},
    };
    for (const Caso& c : casi) {
        Esegui("game " + c.gioco + "\nmenu frmMain." + c.voce + "\ndump messages");
        EXPECT_EQ(Pagina("key " + c.finestra + " F1"), c.pagina) << c.finestra;
        EXPECT_EQ(Pagina("click " + c.finestra + ".cmdHelp"), c.pagina) << c.finestra;
        Esegui("close " + c.finestra);
    }
}

// The sections of the rational family's page that its windows open tell the user how to read
// the window with a worked example.
TEST_F(Guida, EveryRationalWindowsSectionHasAWorkedExample) {
    const std::string html = testsupport::ReadFile(dir / "Help/razionale.html");
    std::istringstream mappa(testsupport::ReadFile(dir / "Help/argomenti.txt"));
    std::set<std::string> sezioni;
    std::string riga, argomento, pagina;
    while (std::getline(mappa, riga))
        if (std::istringstream(riga) >> argomento >> pagina && argomento[0] != '#' &&
            pagina.rfind("razionale.html#", 0) == 0)
            sezioni.insert(pagina.substr(pagina.find('#') + 1));
    EXPECT_GT(sezioni.size(), 20u);
    for (const std::string& s : sezioni) {
        const auto inizio = html.find("<h2 id=\"" + s + "\">");
        ASSERT_NE(inizio, std::string::npos) << s;
        const std::string testo = html.substr(inizio, html.find("<h2 ", inizio + 1) - inizio);
        EXPECT_NE(testo.find("<b>Esempio.</b>"), std::string::npos) << s << ": no worked example";
    }
}

// The section a window's help button opens explains what the window shows: the words a user
// meets there, the modes and buttons it offers, and a worked case where the result surprises.
TEST_F(Guida, TheSectionsExplainTheirWindowsWords) {
    struct Caso {
        std::string righe, pagina;
        std::vector<std::string> parole;
    } casi[] = {
        {"open frmRitardoSincrono\nclick frmRitardoSincrono.cmdHelp", "Help/metodi.html#sincroni",
         {"livello", "ritardo sincrono", "RLS1", "Rls 1&lt;---&gt;5", "Rls1 Globale", "Rls1 Multiruota", "250"}},
        {"open frmRicercaNumeriAmpia\nclick frmRicercaNumeriAmpia.cmdHelp", "Help/statistiche.html#ricerca",
         {"Globale", "Ruote distinte", "Tutte", "Ricerca numeri ruota per ruota", "Sorte minima da rilevare"}},
        {"game SuperEnalotto\nopen frmAmbataTabelloneSuper\nclick frmAmbataTabelloneSuper.cmdHelp",
         "Help/estrazioni.html#tabellone",
         {"<b>RC</b>", "<b>RLS</b>", "RLS/RC", "livello", "<b>E</b>", "<b>A</b>", "<b>T</b>", "<b>Q</b>", "<b>C</b>",
          "L1", "RESET", "(1\xC2\xB0\xE2\x80\xA6" "6\xC2\xB0)", "Ult. sortita", "Il report su file", "<b>QN</b>"}},
        {"open frmSistemi\nclick frmSistemi.cmdHelp", "Help/sistemi.html#sistemi",
         {"a garanzia", "in comune tanti numeri quanti dice la garanzia", "può restare fuori", "7 terzine", "l'ottavo non compare"}},
    };
    for (const Caso& c : casi) {
        ASSERT_EQ(Pagina(c.righe), c.pagina) << c.righe;
        const std::string html = testsupport::ReadFile(dir / c.pagina.substr(0, c.pagina.find('#')));
        const auto inizio = html.find("<h2 id=\"" + c.pagina.substr(c.pagina.find('#') + 1) + "\">");
        ASSERT_NE(inizio, std::string::npos) << c.pagina;
        const std::string sezione = html.substr(inizio, html.find("<h2", inizio + 1) - inizio);
        for (const std::string& parola : c.parole)
            EXPECT_NE(sezione.find(parola), std::string::npos) << c.pagina << " never says " << parola;
    }
}

// Aiuto › Cerca argomento... finds the sections of the help that hold a word and opens the one
// chosen.
TEST_F(Guida, TheSearchFindsATopicByAWord) {
    std::string out = Esegui("menu frmMain.mnuHelpSearchForHelpOn\ndump forms\ndump messages");
    EXPECT_NE(out.find("frmCercaArgomento shown \"Cerca argomento\""), std::string::npos) << out;
    EXPECT_EQ(out.find("Help \""), std::string::npos) << "the search opens no page by itself\n" << out;

    struct Caso {
        std::string parola, prima, argomento;
    } casi[] = {
        {"lunghetta", "Previsionistica razionale \xE2\x80\xBA Lunghette", "razionale.html#lunghette"},
        {"Omnia", "Previsionistica razionale \xE2\x80\xBA Lunghette", "razionale.html#lunghette"},
        {"percentuale tendenza", "Previsionistica razionale \xE2\x80\xBA Percentuali di tendenza", "razionale.html#percentuali"},
        {"tendenza breve", "Previsionistica razionale \xE2\x80\xBA Tendenza a breve", "razionale.html#tendenza"},
        {"PROBABILITÀ", "", ""},
    };
    for (const Caso& c : casi) {
        out = Esegui("set frmCercaArgomento.txtParola \"" + c.parola +
                     "\"\nkey frmCercaArgomento Enter\ndump frmCercaArgomento.lstArgomenti\n"
                     "dump frmCercaArgomento.lblEsito caption");
        EXPECT_NE(out.find("argoment"), std::string::npos) << c.parola << "\n" << out;
        if (c.prima.empty()) continue;
        EXPECT_EQ(out.substr(0, out.find('\n')), "> " + c.prima) << c.parola << ": the title that holds it first\n" << out;
        const auto chiamate = Chiamate("dblclick frmCercaArgomento.lstArgomenti");
        ASSERT_EQ(chiamate.size(), 1u) << c.parola;
        EXPECT_EQ(chiamate[0].argomento, c.argomento);
        EXPECT_EQ(chiamate[0].pagina, "Help/" + c.argomento);
    }

    out = Esegui("set frmCercaArgomento.txtParola xyzzy\nclick frmCercaArgomento.cmdCerca\n"
                 "dump frmCercaArgomento.lstArgomenti\ndump frmCercaArgomento.lblEsito caption\n"
                 "click frmCercaArgomento.cmdMostra\ndump messages");
    EXPECT_EQ(out, "Nessun argomento contiene \"xyzzy\".\n") << "nothing listed, nothing opened";
}

// Every registered window, opened over the demo folder, answers F1 with a section of a page of
// the help: a window added later is held to it the day it is registered.
class GuidaDemo : public Guida {
protected:
    void Avvio() override {
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        // The windows walked are the program's own, as its start registers them, without
        // those another test of this process registered for itself.
        ui::app().ForgetFormClasses();
        Guida::Avvio();
    }
};

// The words of a text: its runs of characters between blanks that hold a letter or a digit.
size_t Parole(const std::string& testo) {
    std::istringstream in(testo);
    size_t n = 0;
    for (std::string w; in >> w;)
        n += std::any_of(w.begin(), w.end(), [](unsigned char c) { return std::isalnum(c) || c >= 0x80; });
    return n;
}

std::string Minuscolo(std::string testo) {
    for (char& c : testo) c = char(std::tolower(static_cast<unsigned char>(c)));
    return testo;
}

// The words of a window's caption that say what it is: its words of four characters or more,
// without the program's name, the maker named after "by" and the joined articles.
std::string ParoleDelTitolo(const std::string& caption) {
    static const std::set<std::string> vuote{"quintara", "degli", "delle", "della", "dello", "dalla", "dalle", "dagli",
                                             "nella",    "nelle", "negli", "sulla", "sulle", "sugli", "alla",  "alle",
                                             "agli",     "allo"};
    std::string parole, w;
    bool autore = false;
    for (const char c : caption + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
            w += c;
            continue;
        }
        const std::string m = Minuscolo(w);
        const bool lettere = std::any_of(w.begin(), w.end(), [](unsigned char d) { return std::isalpha(d); });
        if (!autore && w.size() >= 4 && lettere && !vuote.count(m)) parole += " " + w;
        if (!w.empty()) autore = m == "by";
        w.clear();
    }
    return parole;
}

// What F1 in a window showed: the text of the help's section, or the Aurelan pack's help text.
struct Risposta {
    std::string finestra, titolo, dove, testo;
};

TEST_F(GuidaDemo, F1InEveryRegisteredWindowOpensASectionOfTheHelp) {
    std::vector<std::string> mancanti;
    std::vector<Risposta> risposte;
    // The windows the help map names: each a registered window without a help button.
    std::set<std::string> nellaMappa;
    {
        std::istringstream mappa(testsupport::ReadFile(dir / "Help/argomenti.txt"));
        std::string riga, argomento;
        while (std::getline(mappa, riga))
            if (std::istringstream(riga) >> argomento && argomento[0] != '#' &&
                argomento.find_first_not_of("0123456789") != std::string::npos) {
                nellaMappa.insert(argomento);
                if (!ui::app().HasForm(argomento)) mancanti.push_back(argomento + ": in the help map, no such window");
            }
    }
    int provate = 0;
    for (const std::string& finestra : ui::app().FormNames()) {
        std::string out;
        const auto chiamate = Chiamate("key " + finestra + " F1", &out);
        if (out.find("window not loaded") != std::string::npos) {
            mancanti.push_back(finestra + ": refuses to open over the demo folder\n" + out);
            continue;
        }
        ++provate;
        // The windows of the Aurelan pack answer with the pack's own help text, as their help
        // buttons do.
        ui::Form* testoAurelan = ui::app().FindLoaded("frmHelp");
        const ui::Form* aperta = ui::app().FindLoaded(finestra);
        const std::string titolo = aperta ? aperta->Caption() : "";
        if (chiamate.empty() && !(testoAurelan && testoAurelan->Visible()))
            mancanti.push_back(finestra + ": F1 opened nothing\n" + out);
        if (chiamate.empty() && testoAurelan && testoAurelan->Visible())
            risposte.push_back({finestra, titolo, "frmHelp", Esegui("dump frmHelp.List1")});
        if (testoAurelan && finestra != "frmHelp") {
            ui::HandlerFrame frame;
            testoAurelan->Unload();
        }
        for (const ChiamataGuida& c : chiamate) {
            if (const std::string perche = SezioneMancante(c.pagina); !perche.empty())
                mancanti.push_back(finestra + " (topic " + c.argomento + "): " + perche);
            else
                risposte.push_back({finestra, titolo, c.pagina,
                                    ui::HelpSectionText((dir / c.pagina.substr(0, c.pagina.find('#'))).string(),
                                                        c.pagina.substr(c.pagina.find('#') + 1))});
            if (c.argomento != finestra && nellaMappa.count(finestra))
                mancanti.push_back(finestra + ": its help button answers F1, its line in the help map is never read");
        }
        if (finestra != "frmMain")
            if (ui::Form* f = ui::app().FindLoaded(finestra)) {
                ui::HandlerFrame frame;
                f->Unload();
            }
        Esegui("dump messages");
    }
    EXPECT_GT(provate, 200);
    std::string elenco;
    for (const std::string& m : mancanti) elenco += m + "\n";
    EXPECT_TRUE(mancanti.empty()) << elenco;

    // What F1 showed teaches the window: 120 words at least; the methods, taught with a worked
    // example, 300 (the Aurelan pack's windows through its own help text); and it is about that
    // window (twins of the other games share one section that names each game).
    const std::set<std::string> metodi{"frmKestrel", "frmKestrel10eLotto", "frmKestrelSuperenalotto",
                                       "frmQuarnel", "frmStrivon",         "frmFernoVask",
                                       "frmMetodoBrenvoli", "frmTrevanza"};
    std::vector<std::string> scarse;
    for (const Risposta& r : risposte) {
        const bool metodo = metodi.count(r.finestra) || r.dove == "frmHelp";
        const size_t parole = Parole(r.testo), minimo = metodo ? 300 : 120;
        if (parole < minimo)
            scarse.push_back(r.finestra + " (" + r.dove + "): " + std::to_string(parole) + " words of " +
                             std::to_string(minimo));
        if (metodi.count(r.finestra) && r.testo.find("Esempio.") == std::string::npos)
            scarse.push_back(r.finestra + " (" + r.dove + "): no worked example");
        // The section names the window as its caption does: every title word stands in it, a
        // longer word without its last vowel, so that "formazioni" is named by "formazione".
        // The Aurelan pack's text is the one its window asks for by key: it names the window's
        // subject, though not always the pack's name that leads the caption.
        const std::string titolo = ParoleDelTitolo(r.titolo);
        if (titolo.empty()) continue;
        const std::string testo = Minuscolo(r.testo);
        std::istringstream cercate(Minuscolo(titolo));
        std::string mancano;
        bool una = false;
        for (std::string p; cercate >> p;) {
            const std::string intera = p;
            if (p.size() > 4 && std::string_view("aeiou").find(p.back()) != std::string_view::npos) p.pop_back();
            else if (p.size() > 5 && static_cast<unsigned char>(p[p.size() - 2]) == 0xC3) p.resize(p.size() - 2);
            if (testo.find(p) == std::string::npos) mancano += " \"" + intera + "\"";
            else una = true;
        }
        if (r.dove == "frmHelp" ? !una : !mancano.empty())
            scarse.push_back(r.finestra + " (" + r.dove + "): never says" + mancano + " of its caption \"" +
                             r.titolo + "\"");
    }
    elenco.clear();
    for (const std::string& m : scarse) elenco += m + "\n";
    EXPECT_TRUE(scarse.empty()) << elenco;
}

} // namespace
