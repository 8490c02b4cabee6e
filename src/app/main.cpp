// Quintara11 on a screen: reads its command line before Qt takes its own options out
// of it, starts the Qt platform, registers the windows and shows the first one.
#include "app/Program.h"
#include "gui/QtPlatform.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Menu.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The first window until the main window of the shell takes its place.
class frmAvvio : public ui::Form {
public:
    frmAvvio() : Form("frmAvvio") {
        SetCaption("Quintara11");
        SetClientSize(7200, 3600);
        mnuEsci.Click = [this] { Unload(); };
    }

    ui::Menu mnuFile{*this, "mnuFile", "&File"};
    ui::Menu mnuEsci{mnuFile, "mnuEsci", "&Esci"};
    ui::Label lblTitolo{*this, "lblTitolo", {480, 480, 6240, 600}, "Quintara11"};
    ui::Label lblNota{*this, "lblNota", {480, 1320, 6240, 1200},
                      "Statistiche del Lotto, del SuperEnalotto e del 10eLotto."};
    ui::StatusBar sbStato{*this, "sbStato", 1};
};

} // namespace

int main(int argc, char** argv) {
    // The program's own options ("-debug") stay as they were given.
    ui::app().SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    gui::QtPlatform platform(argc, argv);
    ui::app().SetPlatform(&platform);
    quintara::RegisterWindows();

    if (ui::app().HasForm("frmMain")) {
        ui::app().OpenForm("frmMain").Show();
    } else {
        auto& first = static_cast<frmAvvio&>(ui::app().Adopt(std::make_unique<frmAvvio>()));
        first.lblTitolo.SetFont(ui::Font{"Arial", 18, true});
        first.lblTitolo.SetForeColor(ui::RGB(0, 0, 128));
        first.sbStato.SetPanelText(1, ui::app().Command().empty() ? "Pronto" : "Pronto (" + ui::app().Command() + ")");
        first.Show();
    }
    int rc = platform.Run();
    quintara::Shutdown();
    ui::app().SetPlatform(nullptr);
    return rc;
}
