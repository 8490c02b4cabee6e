// A settings folder that is no folder (a file, or a link to a folder that is not there): no
// setting can be written, and each start says so once, naming the file and why, and goes on; a
// period changed after that says nothing more, and the file or the link stays as it was.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "common/clsIni.h"
#include "common/frmDati.h"
#include "script/Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

namespace impostazioni_non_salvate {

namespace fs = std::filesystem;

// Each call feeds the runner its own streams, so the text returned holds only what these lines
// printed. The status of the run is dropped: a command that fails shows up only through the checks
// made afterwards.
std::string Esegui(script::Runner& runner, const std::string& righe) {
    std::istringstream in(righe);
    std::ostringstream out;
    runner.Run(in, out);
    return out.str();
}

// Counts matches that do not overlap, as the search resumes after the whole match: "aa" is found 2
// times in "aaaa". An empty parte would match at the same place forever, so it must hold text.
std::size_t Volte(const std::string& testo, const std::string& parte) {
    std::size_t n = 0;
    for (auto at = testo.find(parte); at != std::string::npos; at = testo.find(parte, at + parte.size())) ++n;
    return n;
}

TEST(ImpostazioniNonSalvate, EachStartTellsOnceWhyAndGoesOn) {
    const auto lotto = prova::ArchivioCasuale(30, "03/01/2023", 5);
    struct Caso {
        const char* nome;
        // Both take the folder as an argument because its path is known only once the case's
        // temporary folder exists.
        std::function<void(const fs::path&)> guasta;
        std::function<std::string(const fs::path&)> motivo;
    } casi[] = {
        {"a file in the folder's place", [](const fs::path& d) { testsupport::WriteFile(d / "IniFile", "appunti"); },
         [](const fs::path& d) { return "al posto della cartella " + (d / "IniFile").string() + " c'è un file"; }},
        {"a link to a missing folder", [](const fs::path& d) { fs::create_symlink(d / "Manca", d / "IniFile"); },
         [](const fs::path& d) {
             return "al posto della cartella " + (d / "IniFile").string() + " c'è un collegamento a " +
                    (d / "Manca").string() + ", che non esiste";
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testsupport::TempDir dir;
        testsupport::WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(lotto));
        testsupport::WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(lotto)));
        testsupport::WriteFile(dir / "Archivi/SuperEnalotto.ind",
                               prova::Bytes(std::vector{prova::Super("01/02/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 1)}));
        c.guasta(dir.path());
        // Built after the obstacle is in place, since the reason in it depends on what stands
        // there. The prefix and closing quote make the count match a whole message box.
        const std::string messaggio = "MsgBox \"" +
                                      common::MessaggioImpostazioniNonSalvate(dir / "IniFile/Quintara11.ini") + "\"";
        // Without this check, a message that gave no reason would still pass the counts below.
        EXPECT_NE(messaggio.find(c.motivo(dir.path())), std::string::npos) << messaggio;
        int primoInizio = 0;
        // Both starts use the same folder, each with its own platform and runner, and the first is
        // ended before the second begins.
        for (int avvio = 1; avvio <= 2; ++avvio) {
            ui::HeadlessPlatform platform;
            std::unique_ptr<script::Runner> runner;
            ASSERT_EQ(prova::AvviaSu(platform, dir.path(), runner), 0) << "start " << avvio;
            EXPECT_TRUE(ui::app().FindLoaded("frmDati")) << "the start goes on";
            const std::string prima = Esegui(*runner, "dump messages\n");
            EXPECT_EQ(Volte(prima, messaggio), 1u) << "start " << avvio << "\n" << prima;
            // The period moved is not kept, and not told again.
            const int inizio = ui::form<common::frmDati>().SliderDal.Value();
            // The second start must open on this same value, although the first one moved the
            // slider.
            if (avvio == 1) primoInizio = inizio;
            EXPECT_EQ(inizio, primoInizio) << "start " << avvio;
            // The step of one proves the click took effect, so the silence checked next is not
            // that of a click that did nothing.
            Esegui(*runner, "click frmDati.cmdCambioData(4)\n");
            EXPECT_EQ(ui::form<common::frmDati>().SliderDal.Value(), inizio + 1);
            // Zero is expected because the earlier dump already took the start's message.
            EXPECT_EQ(Volte(Esegui(*runner, "dump messages\n"), messaggio), 0u) << "start " << avvio;
            prova::Termina();
        }
        // is_symlink looks at the link itself, while exists follows it to its target.
        if (fs::is_symlink(dir / "IniFile")) {
            EXPECT_FALSE(fs::exists(dir / "Manca")) << "nothing made where the link points";
        } else {
            EXPECT_EQ(testsupport::ReadFile(dir / "IniFile"), "appunti");
        }
    }
}

} // namespace impostazioni_non_salvate
