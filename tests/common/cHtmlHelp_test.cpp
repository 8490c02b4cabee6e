// Help commands open the page of their topic, or say in a message that there is none.
#include "ArchiviProva.h"

#include "common/Context.h"
#include "common/GuidaArgomenti.h"
#include "common/cHtmlHelp.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

class Guida : public prova::Cartella {};

TEST_F(Guida, AHelpCommandWithoutAPageSaysSo) {
    common::cHtmlHelp guida;
    guida.HelpFile = (dir / "Quintara11.chm").string();
    struct Caso {
        std::vector<std::string> pagine; // files of the Help folder
        std::int32_t contesto;           // 0: the contents
        bool messaggio;
    } casi[] = {
        {{}, 0, true},
        {{}, 4050, true},
        {{"4050.html"}, 4050, false},
        {{"4050.html"}, 4100, true},
        {{"4050.html"}, 0, true},
        {{"index.html"}, 4100, false},
        {{"index.html"}, 0, false},
    };
    for (const Caso& c : casi) {
        std::filesystem::remove_all(dir / "Help");
        for (const auto& p : c.pagine) testsupport::WriteFile(dir / "Help" / p, "<html></html>");
        platform.ClearEvents();
        if (c.contesto == 0) guida.DisplayTOC();
        else guida.HelpContext(c.contesto);
        SCOPED_TRACE(std::to_string(c.contesto) + (c.pagine.empty() ? "" : " " + c.pagine[0]));
        EXPECT_EQ(platform.CountOf("Help"), 1u) << "the viewer is asked all the same";
        const auto messaggi = Messaggi();
        ASSERT_EQ(messaggi.size(), c.messaggio ? 1u : 0u);
        if (c.messaggio) {
            EXPECT_EQ(messaggi[0], "La guida non è disponibile: nessuna pagina di aiuto per questo argomento.");
        }
    }
}

// F1 on a help folder whose map is a pipe: the help opens its contents at once, and the map is named.
TEST_F(Guida, AMapThatIsNoFileIsNamedAndTheHelpGoesOn) {
    testsupport::WriteFile(dir / "Help/index.html", "<html></html>");
    ASSERT_EQ(::mkfifo((dir / "Help/argomenti.txt").c_str(), 0600), 0);
    common::ctx().Guida.HelpFile = (dir / "Quintara11.chm").string();
    common::MostraArgomento("frmRitardi");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Impossibile leggere il file della guida " +
                                                   (dir / "Help/argomenti.txt").string() + " (non è un file ordinario)."});
    ASSERT_EQ(platform.CountOf("Help"), 1u);
}

} // namespace
