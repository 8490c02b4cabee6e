// Quintara11 on a screen: reads its command line before Qt takes its own options out
// of it, starts the Qt platform and runs the program's start-up, then the event loop.
// Without a display it says how to get one and ends with status 1.
#include "app/Program.h"
#include "gui/QtPlatform.h"
#include "gui/Schermo.h"
#include "ui/App.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The program's own options ("-debug") stay as they were given.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!gui::SchermoDisponibile(args, [](const char* nome) { return std::getenv(nome); })) {
        std::fputs(gui::SuggerimentoSenzaSchermo, stderr);
        return 1;
    }
    ui::app().SetCommandLine(args);
    gui::QtPlatform platform(argc, argv);
    ui::app().SetPlatform(&platform);

    int status = 0;
    quintara::OnEnd([&status](int s) {
        status = s;
        QCoreApplication::exit(s);
    });
    if (int rc = quintara::Main(args); rc != 0) {
        ui::app().SetPlatform(nullptr);
        return rc;
    }
    int rc = platform.Run();
    quintara::Shutdown();
    ui::app().SetPlatform(nullptr);
    return status != 0 ? status : rc;
}
