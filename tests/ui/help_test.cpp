// A help topic opens the page its folder's map names, else its own page, else the contents;
// the pages shipped with the program give every topic of the map a page and a section.
#include "support/testsupport.h"
#include "ui/Help.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace {

TEST(HelpPages, TheMapThenTheTopicsPageThenTheContents) {
    testsupport::TempDir home;
    const std::string chm = (home / "Quintara11.chm").string();
    const auto help = home / "Help";
    EXPECT_EQ(ui::HelpPage(chm, 8060), "") << "no help folder: nothing";
    std::filesystem::create_directory(help);
    EXPECT_EQ(ui::HelpPage(chm, 8060), "") << "an empty help folder: nothing";

    testsupport::WriteFile(help / "index.html", "<html></html>");
    testsupport::WriteFile(help / "8060.html", "<html></html>");
    testsupport::WriteFile(help / "strumenti.html", "<html></html>");
    testsupport::WriteFile(help / "argomenti.txt", "# topics\n18020 strumenti.html#grafici\n4050 manca.html\n\n8070 strumenti.html\n");
    struct Caso {
        std::string file;
        int topic;
        std::string page;
    } casi[] = {
        {chm, 8060, "8060.html"},
        {chm, 0, "index.html"},
        {chm, 18020, "strumenti.html#grafici"},
        {chm, 8070, "strumenti.html"},
        {chm, 4050, "index.html"}, // the map names a page that is not there
        {chm, 1, "index.html"},
        {chm + "::/intro.htm", 8060, "8060.html"},
        {chm + " >main", 18020, "strumenti.html#grafici"},
    };
    for (const Caso& c : casi) EXPECT_EQ(ui::HelpPage(c.file, c.topic), (help / c.page).string()) << c.file << " " << c.topic;
}

// F1 names the window, the help search a page and its section.
TEST(HelpPages, AWindowsNameAndAPageAreTopicsToo) {
    testsupport::TempDir home;
    const std::string chm = (home / "Quintara11.chm").string();
    const auto help = home / "Help";
    testsupport::WriteFile(help / "index.html", "<html></html>");
    testsupport::WriteFile(help / "razionale.html", "<html></html>");
    testsupport::WriteFile(help / "argomenti.txt", "1050 razionale.html#tabelle\nfrmLibro razionale.html#libro\n");
    struct Caso {
        std::string topic, page;
    } casi[] = {
        {"frmLibro", "razionale.html#libro"},
        {"frmNessuna", "index.html"},
        {"razionale.html#lunghette", "razionale.html#lunghette"},
        {"manca.html#x", "index.html"},
        {"../razionale.html", "index.html"},
        {"1050", "razionale.html#tabelle"},
        {"0", "index.html"},
        {"", "index.html"},
    };
    for (const Caso& c : casi) EXPECT_EQ(ui::HelpPage(chm, c.topic), (help / c.page).string()) << c.topic;
}

// The search finds the sections that hold every word, the titles first, then in the order
// of the contents; case, accents and a last vowel make no difference.
TEST(HelpPages, TheSearchFindsTheSectionsThatHoldTheWords) {
    testsupport::TempDir home;
    const std::string chm = (home / "Quintara11.chm").string();
    const auto help = home / "Help";
    testsupport::WriteFile(help / "index.html", "<html><head><title>Tutte le lunghette</title></head><body>"
                                               "<h1>Guida</h1><p>Vedi <a href=\"zeta.html\">Zeta</a> e "
                                               "<a href=\"alfa.html\">Alfa</a>.</p></body></html>");
    testsupport::WriteFile(help / "alfa.html", "<html><body><h1>Alfa</h1><p>Apertura.</p>"
                                              "<h2 id=\"uno\">Ritardi</h2><p>Il ritardo &amp; la "
                                              "<b>probabilit\xC3\xA0</b> delle lunghette.</p>"
                                              "<h3>Dettaglio</h3><p>omnia</p>"
                                              "<h2 id=\"due\">Lunghette</h2><p>Segni S e Omnia.</p></body></html>");
    testsupport::WriteFile(help / "zeta.html", "<html><body><h1>Zeta</h1><h2 id=\"tre\">Altro</h2>"
                                              "<p>Una lunghetta.</p></body></html>");
    using Trovati = std::vector<std::pair<std::string, std::string>>;
    auto cerca = [&](const std::string& parole) {
        Trovati out;
        for (const ui::HelpMatch& m : ui::SearchHelp(chm, parole)) out.emplace_back(m.Topic, m.Title);
        return out;
    };
    EXPECT_EQ(cerca("LUNGHETTA"), (Trovati{{"alfa.html#due", "Alfa \xE2\x80\xBA Lunghette"},
                                           {"zeta.html#tre", "Zeta \xE2\x80\xBA Altro"},
                                           {"alfa.html#uno", "Alfa \xE2\x80\xBA Ritardi"}}))
        << "the title first, then the contents' order; the page's <head> is no section";
    EXPECT_EQ(cerca("probabilita ritardo"), (Trovati{{"alfa.html#uno", "Alfa \xE2\x80\xBA Ritardi"}}));
    EXPECT_EQ(cerca("omnia"), (Trovati{{"alfa.html#uno", "Alfa \xE2\x80\xBA Ritardi"}, {"alfa.html#due", "Alfa \xE2\x80\xBA Lunghette"}}))
        << "a heading without an id belongs to the section above it";
    EXPECT_EQ(cerca("apertura"), (Trovati{{"alfa.html", "Alfa"}}));
    EXPECT_TRUE(cerca("xyzzy").empty());
    EXPECT_TRUE(cerca("  ").empty());

    // One section's text is what the search reads of it: its own heading and its text up to
    // the next heading with an id, the headings without one inside it.
    struct Sezione {
        std::string id, testo;
    } sezioni[] = {
        {"uno", "Ritardi Il ritardo & la probabilit\xC3\xA0 delle lunghette. Dettaglio omnia"},
        {"due", "Lunghette Segni S e Omnia."},
        {"", "Apertura."},
        {"manca", ""},
    };
    for (const Sezione& s : sezioni) EXPECT_EQ(ui::HelpSectionText((help / "alfa.html").string(), s.id), s.testo) << s.id;
}

// A pipe, a device or an endless file where the map or a page should be never holds the help:
// it is read as nothing, the topic opens what the folder still gives, and the file is named.
TEST(HelpPages, WhatIsNoRegularFileOfBoundedSizeIsReadAsNothingAndNamed) {
    testsupport::TempDir home;
    const std::string chm = (home / "Quintara11.chm").string();
    const auto help = home / "Help";
    testsupport::WriteFile(help / "index.html", "<html><h1>Guida</h1><p>lunghette</p></html>");
    testsupport::WriteFile(help / "razionale.html", "<html><h1>Razionale</h1><p>lunghette</p></html>");
    ui::HelpFaults();
    struct Caso {
        const char* nome;
        std::function<void(const std::filesystem::path&)> metti;
        const char* motivo;
    } casi[] = {
        {"a pipe", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "non è un file ordinario"},
        {"a link to an endless device", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "non è un file ordinario"},
        {"a folder", [](const auto& f) { std::filesystem::create_directory(f); }, "al suo posto c'è una cartella"},
        {"a file past any page", [](const auto& f) {
             testsupport::WriteFile(f, "1050 razionale.html\n");
             std::filesystem::resize_file(f, ui::MaxHelpFile + 1);
         }, "è più grande di 4 MB"},
    };
    for (const Caso& c : casi) {
        const auto mappa = help / "argomenti.txt";
        c.metti(mappa);
        EXPECT_EQ(ui::HelpPage(chm, 1050), (help / "index.html").string()) << c.nome;
        EXPECT_EQ(ui::HelpFaults(), std::vector<std::string>{mappa.string() + " (" + c.motivo + ")"}) << c.nome;
        std::filesystem::remove_all(mappa);
        // The same in a page's place: the search passes it over, its topic opens the contents.
        const auto pagina = help / "strumenti.html";
        c.metti(pagina);
        EXPECT_EQ(ui::SearchHelp(chm, "lunghette").size(), 2u) << c.nome;
        EXPECT_EQ(ui::HelpPage(chm, "strumenti.html"), (help / "index.html").string()) << c.nome;
        EXPECT_EQ(ui::HelpFaults(), std::vector<std::string>{pagina.string() + " (" + c.motivo + ")"}) << c.nome;
        std::filesystem::remove_all(pagina);
    }
}

// Every page the help opens stays inside its folder: a map's line naming an absolute path or a
// ".." opens the contents instead and is named by its line, and a link of a page leads only to
// pages inside the folder, that page's own sections included.
TEST(HelpPages, NoPageOutsideTheHelpFolderOpensAndTheRefusalNamesItsLine) {
    testsupport::TempDir home;
    const std::string chm = (home / "Quintara11.chm").string();
    const auto help = home / "Help";
    testsupport::WriteFile(help / "index.html", "<html></html>");
    testsupport::WriteFile(help / "razionale.html", "<html></html>");
    testsupport::WriteFile(home / "fuori.html", "<html></html>");
    const auto mappa = help / "argomenti.txt";
    testsupport::WriteFile(mappa, "# topics\n1050 razionale.html\n4200 /etc/hostname\n4300 ../fuori.html#x\n"
                                  "4400 razionale.html/../../fuori.html\n4500 ./razionale.html\n");
    ui::HelpFaults();
    struct Caso {
        int topic;
        std::string page, fault;
    } casi[] = {
        {1050, "razionale.html", ""},
        {4200, "index.html", mappa.string() + ", riga 3 (la pagina /etc/hostname è fuori dalla cartella della guida)"},
        {4300, "index.html", mappa.string() + ", riga 4 (la pagina ../fuori.html è fuori dalla cartella della guida)"},
        {4400, "index.html",
         mappa.string() + ", riga 5 (la pagina razionale.html/../../fuori.html è fuori dalla cartella della guida)"},
        {4500, "./razionale.html", ""},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(ui::HelpPage(chm, c.topic), (help / c.page).string()) << c.topic;
        EXPECT_EQ(ui::HelpFaults(), c.fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fault})
            << c.topic;
    }
    // A page given as the topic, as the search gives it, is held to the same folder.
    EXPECT_EQ(ui::HelpPage(chm, "/etc/hostname.html"), (help / "index.html").string());
    EXPECT_EQ(ui::HelpFaults().size(), 1u);

    const std::string da = (help / "razionale.html").string();
    struct Link {
        std::string href, page, fault;
    } links[] = {
        {"index.html#uso", (help / "index.html").string() + "#uso", ""},
        {"#tabelle", da + "#tabelle", ""},
        // As the help window's browser hands a link over: placed in full.
        {(help / "index.html").string() + "#uso", (help / "index.html").string() + "#uso", ""},
        {(home / "fuori.html").string(), "",
         da + ", collegamento " + (home / "fuori.html").string() + " (la pagina " + (home / "fuori.html").string() +
             " è fuori dalla cartella della guida)"},
        {(help / "../fuori.html").string(), "",
         da + ", collegamento " + (help / "../fuori.html").string() + " (la pagina " + (help / "../fuori.html").string() +
             " è fuori dalla cartella della guida)"},
        {"/etc/hostname", "", da + ", collegamento /etc/hostname (la pagina /etc/hostname è fuori dalla cartella della guida)"},
        {"../fuori.html#x", "", da + ", collegamento ../fuori.html#x (la pagina ../fuori.html è fuori dalla cartella della guida)"},
        {"manca.html", "", ""},
    };
    for (const Link& l : links) {
        EXPECT_EQ(ui::HelpLink(da + "#libro", l.href), l.page) << l.href;
        EXPECT_EQ(ui::HelpFaults(), l.fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{l.fault})
            << l.href;
    }
}

// The folder's own links are followed before a page counts as inside it: a folder "doc" among
// the pages that stands for "/" leads out, as does a page that is a link to a file elsewhere;
// the help folder itself may be a link (to where the help is installed), and a page a link to
// another of its pages.
TEST(HelpPages, APlaceTheFoldersLinksLeadOutOfIsOutsideIt) {
    testsupport::TempDir home;
    const std::string chm = (home / "Quintara11.chm").string();
    const auto vera = home / "installata";
    const auto help = home / "Help";
    testsupport::WriteFile(vera / "index.html", "<html><body><h1>Guida</h1><p>indice</p></body></html>");
    testsupport::WriteFile(vera / "razionale.html", "<html><body><h1>Razionale</h1><p>lunghette</p></body></html>");
    testsupport::WriteFile(home / "fuori.html", "<html><body><h1>Fuori</h1><p>lunghette segrete</p></body></html>");
    std::filesystem::create_directory_symlink(vera, help);
    std::filesystem::create_directory_symlink("/", vera / "doc");
    std::filesystem::create_symlink(home / "fuori.html", vera / "esterna.html");
    std::filesystem::create_symlink("razionale.html", vera / "alias.html");
    // "doc/tmp/…/fuori.html": the test's own file, reached from "/" through the link.
    const std::string perDoc = "doc" + (home / "fuori.html").string();
    const auto mappa = help / "argomenti.txt";
    testsupport::WriteFile(mappa, "1050 razionale.html\n4200 " + perDoc + "\n4300 esterna.html#x\n4400 alias.html\n");
    ui::HelpFaults();
    const std::string fuori = " è fuori dalla cartella della guida)";
    struct Caso {
        int topic;
        std::string page, fault;
    } casi[] = {
        {1050, "razionale.html", ""},
        {4200, "index.html", mappa.string() + ", riga 2 (la pagina " + perDoc + fuori},
        {4300, "index.html", mappa.string() + ", riga 3 (la pagina esterna.html" + fuori},
        {4400, "alias.html", ""},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(ui::HelpPage(chm, c.topic), (help / c.page).string()) << c.topic;
        EXPECT_EQ(ui::HelpFaults(), c.fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fault})
            << c.topic;
    }
    EXPECT_EQ(ui::HelpPage(chm, "esterna.html"), (help / "index.html").string()) << "a page given as the topic";
    EXPECT_EQ(ui::HelpFaults(),
              std::vector<std::string>{(help / "esterna.html").string() + " (la pagina esterna.html" + fuori});

    const std::string da = (help / "razionale.html").string();
    struct Link {
        std::string href, page, fault;
    } links[] = {
        {perDoc, "", da + ", collegamento " + perDoc + " (la pagina " + perDoc + fuori},
        {(help / perDoc).string(), "",
         da + ", collegamento " + (help / perDoc).string() + " (la pagina " + (help / perDoc).string() + fuori},
        {"esterna.html", "", da + ", collegamento esterna.html (la pagina esterna.html" + fuori},
        {"alias.html#uno", (help / "alias.html").string() + "#uno", ""},
    };
    for (const Link& l : links) {
        EXPECT_EQ(ui::HelpLink(da, l.href), l.page) << l.href;
        EXPECT_EQ(ui::HelpFaults(), l.fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{l.fault})
            << l.href;
    }
}

// The search reads the folder's pages only: not a page the contents links to outside it, nor a
// page that is a link to a file elsewhere.
TEST(HelpPages, TheSearchReadsNoPageOutsideTheFolder) {
    testsupport::TempDir home;
    const std::string chm = (home / "Quintara11.chm").string();
    const auto help = home / "Help";
    testsupport::WriteFile(home / "fuori.html", "<html><body><h1>Fuori</h1><p>segreto</p></body></html>");
    testsupport::WriteFile(home / "altrove/lontana.html", "<html><body><h1>Lontana</h1><p>segreto</p></body></html>");
    testsupport::WriteFile(help / "index.html", "<html><body><h1>Guida</h1><p><a href=\"../fuori.html\">sopra</a> "
                                                "<a href=\"razionale.html\">razionale</a></p></body></html>");
    testsupport::WriteFile(help / "razionale.html",
                           "<html><body><h1>Razionale</h1><p>segreto svelato</p></body></html>");
    std::filesystem::create_symlink(home / "altrove/lontana.html", help / "lontana.html");
    std::vector<std::string> trovati;
    for (const ui::HelpMatch& m : ui::SearchHelp(chm, "segreto")) trovati.push_back(m.Topic);
    EXPECT_EQ(trovati, std::vector<std::string>{"razionale.html"});
}

// A link of a page with a scheme of its own goes to the desktop for the web and the mail only;
// any other is refused and named with its page and link.
TEST(HelpPages, OnlyTheWebAndTheMailLeaveTheHelp) {
    const std::string da = "/programma/Help/razionale.html";
    ui::HelpFaults();
    struct Caso {
        std::string url;
        bool va;
        std::string scheme;
    } casi[] = {
        {"http://www.example.org/lotto", true, ""},  {"HTTPS://www.example.org/lotto", true, ""},
        {"mailto:autore@example.org", true, ""},     {"smb://server/condivisa", false, "smb"},
        {"ssh://utente@server", false, "ssh"},       {"javascript:alert(1)", false, "javascript"},
        {"ftp://server/archivio.zip", false, "ftp"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(ui::HelpWebLink(da + "#libro", c.url), c.va) << c.url;
        EXPECT_EQ(ui::HelpFaults(),
                  c.va ? std::vector<std::string>{}
                       : std::vector<std::string>{da + ", collegamento " + c.url + " (un collegamento " + c.scheme +
                                                  ": non si apre dalla guida)"})
            << c.url;
    }
}

TEST(HelpPages, EveryTopicOfTheShippedMapOpensASectionOfItsPage) {
    const auto help = std::filesystem::path(QUINTARA_SOURCE_DIR) / "src/app/Help";
    std::ifstream map(help / "argomenti.txt");
    ASSERT_TRUE(map) << "the program's help map";
    std::string line;
    int topics = 0;
    while (std::getline(map, line)) {
        std::istringstream words(line);
        std::string topic, page;
        if (!(words >> topic >> page) || topic[0] == '#') continue;
        ++topics;
        const std::string file = page.substr(0, page.find('#'));
        const std::string html = testsupport::ReadFile(help / file);
        ASSERT_FALSE(html.empty()) << topic << " names " << file;
        if (file.size() < page.size()) {
            EXPECT_NE(html.find("id=\"" + page.substr(file.size() + 1) + "\""), std::string::npos) << topic << " " << page;
        }
        if (file != "index.html")
            EXPECT_NE(html.find("href=\"index.html\""), std::string::npos) << file << " leads back to the contents";
    }
    EXPECT_GT(topics, 0);
    // The contents reaches every page of the folder.
    const std::string index = testsupport::ReadFile(help / "index.html");
    for (const auto& entry : std::filesystem::directory_iterator(help)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".html" || name == "index.html") continue;
        EXPECT_NE(index.find("href=\"" + name + "\""), std::string::npos) << name << " is not in the contents";
    }
}

} // namespace
