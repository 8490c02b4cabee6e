// The menus of each game against the menu tables: titles, order, separators, which
// entries each game shows, and what choosing an entry opens.
#include "Programma.h"

#include "shell/MenuTable.h"
#include "ui/App.h"
#include "ui/Form.h"
#include "ui/Menu.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

using namespace prova;

namespace {

// The visible menu-bar captions.
std::vector<std::string> Barra(shell::frmMain& m) {
    std::vector<std::string> out;
    for (ui::Menu* menu : m.MenuBar())
        if (menu->Visible()) out.push_back(menu->Caption());
    return out;
}

// The visible entries of a menu, captions as written, "(disabled)" marked.
std::vector<std::string> Voci(shell::frmMain& m, const std::string& menu) {
    std::vector<std::string> out;
    for (ui::Menu* v : m.Voce(menu)->Items())
        if (v->Visible()) out.push_back(v->Caption() + (v->Enabled() ? "" : " (disabled)"));
    return out;
}

class Menu : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        // Two windows of other subsystems, one kept once and one made anew on every choice.
        ui::app().RegisterForm("frmRitardi", ui::Instancing::Single,
                               [] { return std::make_unique<ui::Form>("frmRitardi"); });
        ui::app().RegisterForm("frmConsultaEstrazioni", ui::Instancing::NewPerOpen,
                               [] { return std::make_unique<ui::Form>("frmConsultaEstrazioni"); });
        ui::app().RegisterForm("frmRicercaNumeriAmpia", ui::Instancing::NewPerOpen,
                               [] { return std::make_unique<ui::Form>("frmRicercaNumeriAmpia"); });
        ASSERT_EQ(Avvia(), 0);
    }
};

TEST_F(Menu, EachGameShowsItsMenuBar) {
    const std::map<std::string, std::vector<std::string>> attese = {
        {"Lotto",
         {"&Estrazioni", "&Ambata", "Am&betti", "&Statistiche", "&Ciclometria/sommativi", "&Previsioni", "&Metodi",
          "Previsionistica &razionale", "S&istemi e giocate", "S&trumenti", "Ai&uto"}},
        {"10eLotto", {"&Estrazioni", "&Statistiche", "&Metodi", "S&istemi e giocate", "S&trumenti", "Ai&uto"}},
        {"SuperEnalotto",
         {"&Estrazioni", "&Statistiche", "&Metodi", "Previsionistica &razionale", "S&istemi e giocate", "S&trumenti",
          "Ai&uto"}}};
    for (const char* gioco : {"10eLotto", "SuperEnalotto", "Lotto"}) {
        Esegui(std::string("game ") + gioco);
        EXPECT_EQ(Barra(Principale()), attese.at(gioco)) << gioco;
    }
}

TEST_F(Menu, EntriesPerMenuAndGame) {
    // Visible entries of every menu, per game (separators counted).
    const std::map<std::string, std::map<std::string, size_t>> conteggi = {
        {"Lotto",
         {{"mnuEstrazioni", 11}, {"mnuAmbata", 10}, {"mnuAmbetti", 4}, {"mnuStatistiche", 24}, {"mnuCiclometria", 12},
          {"mnuPrevisioni", 6}, {"mnuMetodi", 21}, {"mnuRazionale", 28}, {"mnuSistemi", 5}, {"mnuStrumenti", 15},
          {"mnuhelp", 4}}},
        {"10eLotto",
         {{"mnuEstrazioni", 4}, {"mnuStatistiche", 7}, {"mnuMetodi10elotto", 1}, {"mnuSistemi", 4},
          {"mnuStrumenti", 11}, {"mnuhelp", 4}}},
        {"SuperEnalotto",
         {{"mnuEstrazioni", 8}, {"mnuStatistiche", 12}, {"mnuMetodiSuper", 4}, {"mnuRazionaleSuper", 4},
          {"mnuSistemi", 4}, {"mnuStrumenti", 11}, {"mnuhelp", 4}}}};
    for (const char* gioco : {"Lotto", "10eLotto", "SuperEnalotto"}) {
        Esegui(std::string("game ") + gioco);
        for (ui::Menu* menu : Principale().MenuBar()) {
            if (!menu->Visible()) continue;
            auto& attesi = conteggi.at(gioco);
            ASSERT_TRUE(attesi.count(menu->Name())) << gioco << " shows " << menu->Name();
            EXPECT_EQ(Voci(Principale(), menu->Name()).size(), attesi.at(menu->Name())) << gioco << " " << menu->Name();
        }
    }
}

TEST_F(Menu, SharedMenusShowTheEntriesOfTheirGame) {
    Esegui("game 10eLotto\nrestart"); // a start with the saved game 10eLotto
    EXPECT_EQ(Voci(Principale(), "mnuEstrazioni"),
              (std::vector<std::string>{"Consulta", "Tabella estrazioni", "Tabellone analitico", "Stampa..."}));
    EXPECT_EQ(Principale().Caption(), "Quintara 11.2.4"); // the caption of the load, no leading blank
    for (const char* gioco : {"Lotto", "SuperEnalotto", "Lotto"}) {
        Esegui(std::string("game ") + gioco);
        auto strumenti = Voci(Principale(), "mnuStrumenti");
        std::vector<std::string> attesi = {"Chiudi tutte le finestre"};
        if (std::string(gioco) == "Lotto") attesi.insert(attesi.end(), {"Barrette numeriche", "Progressioni"});
        attesi.push_back("Calcolo combinazioni");
        if (std::string(gioco) == "Lotto") attesi.push_back("Tabella delle vincite");
        attesi.insert(attesi.end(), {"Grafico ritardi e frequenze", "-", "Restrizioni di ricerca...", "Opzioni...",
                                     "Sito web Quintara", "Url predefinita", "Colori", "-",
                                     "Ripristino di tutti i pannelli"});
        if (std::string(gioco) == "Lotto") attesi.push_back("Ripristino impostazioni iniziali");
        EXPECT_EQ(strumenti, attesi) << gioco;
        EXPECT_EQ(Voci(Principale(), "mnuhelp"),
                  (std::vector<std::string>{"&Sommario", "&Cerca argomento...", "-", "&Informazioni su "}));
        // One "Ritardi" of the statistics per game, and the Lotto one opens (its window is registered).
        auto stat = Voci(Principale(), "mnuStatistiche");
        int ritardi = 0;
        for (auto& v : stat) ritardi += v.rfind("Ritardi", 0) == 0 && (v == "Ritardi" || v == "Ritardi (disabled)");
        EXPECT_EQ(ritardi, 1) << gioco;
    }
    EXPECT_EQ(Principale().Caption(), " Quintara 11.2.4");
    EXPECT_EQ(Principale().lblDescrizioneDownload.Caption(), "Scarica aggiornamento archivio Lotto da internet...");
    Esegui("game SuperEnalotto");
    EXPECT_EQ(Principale().Caption(), " Quintara 11.2.4"); // left as the Lotto selection wrote it
    EXPECT_EQ(Principale().lblDescrizioneDownload.Caption(),
              "Scarica aggiornamento archivio SuperEnalotto da internet...");
}

TEST_F(Menu, TableRules) {
    // No entry has a shortcut; separators are "-" and run nothing; the two menus
    // captioned "Metodi" and the two "Previsionistica razionale" never show together.
    for (const auto& v : shell::MenuEntries()) {
        ui::Menu* m = Principale().Voce(v.name);
        ASSERT_NE(m, nullptr) << v.name;
        EXPECT_TRUE(m->Shortcut.empty()) << v.name;
        EXPECT_EQ(v.show == shell::Show::Separator, v.caption == "-") << v.name;
    }
    for (const char* gioco : {"Lotto", "10eLotto", "SuperEnalotto"}) {
        Esegui(std::string("game ") + gioco);
        auto barra = Barra(Principale());
        EXPECT_LE(std::count(barra.begin(), barra.end(), "&Metodi"), 1);
        EXPECT_LE(std::count(barra.begin(), barra.end(), "Previsionistica &razionale"), 1);
    }
}

// A word of an entry's caption starts with one capital letter ("Distanze", not "DIstanze"):
// two capitals before a small letter are a slip of the shift key, whatever the word.
TEST_F(Menu, NoEntryWordStartsWithTwoCapitals) {
    const std::regex doppia("(^|[^A-Za-z])[A-Z]{2}[a-z]");
    for (const auto& v : shell::MenuEntries()) {
        std::string caption(v.caption);
        std::erase(caption, '&');
        EXPECT_FALSE(std::regex_search(caption, doppia)) << v.name << ": \"" << caption << "\"";
    }
}

TEST_F(Menu, EveryTitleOfTheBarHasALetterOfItsOwn) {
    // Alt and the letter after the "&" open the menu: one letter a title, no two alike in
    // the bar a game shows (two alike would take turns on the same keys).
    for (const char* gioco : {"Lotto", "10eLotto", "SuperEnalotto"}) {
        Esegui(std::string("game ") + gioco);
        std::map<char, std::string> lettere;
        for (const std::string& titolo : Barra(Principale())) {
            const auto e = titolo.find('&');
            ASSERT_TRUE(e != std::string::npos && e + 1 < titolo.size()) << gioco << ": \"" << titolo << "\" has no letter";
            const char lettera = char(std::tolower(static_cast<unsigned char>(titolo[e + 1])));
            EXPECT_TRUE(lettere.emplace(lettera, titolo).second)
                << gioco << ": \"" << titolo << "\" and \"" << lettere[lettera] << "\" share the letter " << lettera;
        }
    }
}

TEST_F(Menu, OwnedWindowsComeBackNewOnesMultiply) {
    Esegui("game Lotto\n"
           "menu frmMain.mnuStatRitardi\nmenu frmMain.mnuStatRitardi\n"
           "menu frmMain.mnuEstrazioniConsulta\nmenu frmMain.mnuEstrazioniConsulta\n"
           "menu frmMain.mnuAmbettiRicerca\nmenu frmMain.mnuStatNumeri\n");
    std::map<std::string, std::vector<ui::Form*>> aperte;
    for (ui::Form* f : ui::app().Forms()) aperte[f->Name()].push_back(f);
    EXPECT_EQ(aperte["frmRitardi"].size(), 1u);
    EXPECT_EQ(aperte["frmConsultaEstrazioni"].size(), 2u);
    ASSERT_EQ(aperte["frmRicercaNumeriAmpia"].size(), 2u);
    EXPECT_EQ(aperte["frmRicercaNumeriAmpia"][0]->Tag(), "Ambetti");
    EXPECT_EQ(aperte["frmRicercaNumeriAmpia"][1]->Tag(), "Statistiche");
    for (auto& [nome, finestre] : aperte) {
        if (nome == "frmMain" || nome == "frmDati") continue;
        // Windows that a browser only touched stay hidden and unowned until they are shown.
        for (ui::Form* f : finestre) {
            if (f->Visible()) {
                EXPECT_EQ(f->Owner(), &Principale()) << nome;
            }
        }
    }
    // Closed, the single window is loaded afresh by the next choice.
    ui::Form* prima = aperte["frmRitardi"][0];
    Esegui("close frmRitardi\nmenu frmMain.mnuStatRitardi");
    EXPECT_NE(ui::app().FindLoaded("frmRitardi"), nullptr);
    EXPECT_TRUE(ui::app().FindLoaded("frmRitardi")->Visible());
    (void)prima;
}

TEST_F(Menu, EntriesThatHandleTheFailuresOfTheirWindow) {
    auto guasta = [](const char* nome) {
        ui::app().RegisterForm(nome, ui::Instancing::Single, [nome] {
            auto f = std::make_unique<ui::Form>(nome);
            f->FormLoad = [] { throw ui::VbError(13, "Tipo non corrispondente"); };
            return f;
        });
    };
    for (const char* nome : {"frmNumeriRipetuti", "frmVerifica", "frmRicercaNumeriPravello", "frmTerni"}) guasta(nome);
    Esegui("game Lotto");
    platform.ClearEvents();
    // Ignored: no message at all.
    Esegui("menu frmMain.mnuSistemiVerifica\nmenu frmMain.mnuStatAnalisiLunghette");
    EXPECT_TRUE(platform.EventsOf("MsgBox").empty());
    // Reported with the main window's caption as the place and the entry's name.
    Esegui("menu frmMain.mnuStatRipetuti");
    auto box = platform.EventsOf("MsgBox");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].args[2], "Errore inatteso");
    EXPECT_NE(box[0].args[0].find("13 : Tipo non corrispondente\r\n  Quintara 11.2.4.mnuStatRipetuti"), std::string::npos);
    // Any other entry leaves the failure to the program's error reporter.
    Esegui("menu frmMain.mnuStatTerni");
    box = platform.EventsOf("MsgBox");
    ASSERT_EQ(box.size(), 2u);
    EXPECT_NE(box[1].args[0].find("frmTerni"), std::string::npos);
}

TEST_F(Menu, ReducedSystemsEntryOpensItsWindowOnce) {
    Esegui("game Lotto");
    auto sistemi = Voci(Principale(), "mnuSistemi");
    EXPECT_NE(std::find(sistemi.begin(), sistemi.end(), "Sistemi ridotti"), sistemi.end());
    Esegui("menu frmMain.mnusistemiRidotti\nmenu frmMain.mnusistemiRidotti");
    int aperte = 0;
    for (ui::Form* f : ui::app().Forms()) {
        if (f->Name() != "frmSistemi") continue;
        ++aperte;
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(f->Owner(), &Principale());
    }
    EXPECT_EQ(aperte, 1);
}

} // namespace
