// Quintara11 without a display: the check that tells it before Qt would abort, and the
// program itself, which prints the hint and ends with 1.
#include "gui/Schermo.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <sys/wait.h>

namespace {

TEST(Schermo, ADisplayIsThereOnlyWhenItCanBeReached) {
    testsupport::TempDir runtime;
    testsupport::WriteFile(runtime / "wayland-0", "");
    struct Caso {
        std::map<std::string, std::string> ambiente;
        std::vector<std::string> args;
        bool atteso;
    } casi[] = {
        {{}, {}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
        {{}, {"-platform", "offscreen"}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", runtime.path().string()}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", runtime.path().string()}}, {}, false},
        {{{"WAYLAND_DISPLAY", (runtime / "wayland-0").string()}}, {}, true},
        {{{"DISPLAY", ":987"}}, {}, false}, // a local display whose server is not running
        {{{"DISPLAY", "unix:987.0"}}, {}, false},
        {{{"DISPLAY", "server:0"}}, {}, true}, // over the network: taken on trust
        {{{"DISPLAY", "rubbish"}}, {}, false},
    };
    for (const Caso& c : casi) {
        const auto ambiente = [&c](const char* nome) -> const char* {
            const auto i = c.ambiente.find(nome);
            return i == c.ambiente.end() ? nullptr : i->second.c_str();
        };
        std::string descrizione;
        for (const auto& [k, v] : c.ambiente) descrizione += k + "=" + v + " ";
        EXPECT_EQ(gui::SchermoDisponibile(c.args, ambiente), c.atteso) << descrizione;
    }
}

TEST(Schermo, TheProgramWithoutADisplayPrintsTheHintAndEndsWith1) {
    testsupport::TempDir home;
    const std::string comando = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QUINTARA_HOME='" +
                                home.path().string() + "' '" QUINTARA_BINARY_DIR "/src/app/Quintara11' 2>&1";
    FILE* p = popen(comando.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string uscita;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p)) uscita += buffer;
    const int stato = pclose(p);
    EXPECT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 1);
    // In Italian, as the program's other messages.
    EXPECT_EQ(uscita, "Quintara11 mostra le sue finestre su un desktop, e qui non c'è uno schermo aperto.\n"
                      "Avviarlo da una sessione grafica, oppure su uno schermo virtuale: xvfb-run make run\n"
                      "(apt-get install xvfb installa xvfb-run).\n");
}

} // namespace
