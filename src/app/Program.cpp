#include "app/Program.h"

#include "archive/Windows.h"
#include "bets/Windows.h"
#include "stats/Windows.h"
#include "forecast/Windows.h"
#include "rational/Windows.h"
#include "cyclometry/Windows.h"
#include "common/Context.h"
#include "common/GestisciErrore.h"
#include "common/Giornale.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "script/Runner.h"
#include "shell/Fine.h"
#include "shell/Windows.h"
#include "shell/frmMain.h"
#include "shell/frmTip.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Form.h"
#include "ui/Platform.h"

#include <algorithm>
#include <memory>
#include <set>

namespace quintara {

namespace {

// The game selector's text for the word a script uses.
std::string VoceGioco(const std::string& parola) {
    if (parola == "Lotto") return "Gioco del lotto";
    if (parola == "10eLotto" || parola == "SuperEnalotto") return parola;
    throw script::ScriptError("usage: game Lotto|10eLotto|SuperEnalotto");
}

} // namespace

void RegisterWindows() {
    // Each subsystem adds its windows here as it is built.
    common::RegisterCommonWindows();
    shell::RegisterShellWindows();
    archive::RegisterArchiveWindows();
    bets::RegisterBetsWindows();
    stats::RegisterStatsWindows();
    forecast::RegisterForecastWindows();
    rational::RegisterRationalWindows();
    cyclometry::RegisterCyclometryWindows();
}

int Main(const std::vector<std::string>& args) {
    RegisterWindows();
    common::InstallaGestoreErrori();
    std::string riga;
    for (size_t i = 0; i < args.size(); ++i) riga += (i ? " " : "") + args[i];
    ui::HandlerFrame frame;
    // The start, up to the main window shown with its first windows, waits once for the folders
    // other programs hold and the locks it could not take, not once for each.
    const common::AttesaUnica attesa;
    auto& principale = ui::app().Adopt(std::make_unique<shell::frmMain>(riga));
    principale.Load();
    if (shell::Terminato()) return common::ctx().CodiceUscita != 0 ? common::ctx().CodiceUscita : 1;
    principale.Show();
    // The tips opened during the start, before the main window showed: they come back in
    // front of it, where the user reads them first.
    if (ui::Form* tip = ui::app().FindLoaded(shell::frmTip::FormName); tip && tip->Visible()) tip->Show();
    return 0;
}

void OnEnd(std::function<void(int status)> handler) { common::ctx().AllaFine = std::move(handler); }

int StartHeadless(script::Runner& runner) {
    runner.AddCommand("game", [](const script::Args& args, std::ostream& out) {
        if (args.size() != 1) throw script::ScriptError("usage: game Lotto|10eLotto|SuperEnalotto");
        std::string voce = VoceGioco(args[0]);
        ui::Form* principale = ui::app().FindLoaded(shell::frmMain::FormName);
        if (!principale) throw script::ScriptError("the main window is not open");
        if (!principale->FindControl("cboGioco")->UserSet(voce)) out << "ignored: game " << args[0] << "\n";
    });
    runner.AddCommand("status", [](const script::Args&, std::ostream& out) {
        if (shell::Terminato()) out << "ended " << common::ctx().CodiceUscita << "\n";
        else out << (ui::app().FindLoaded(shell::frmMain::FormName) ? "running" : "closed") << "\n";
    });
    // Once the main window has closed (or the start ended at once) the program has ended:
    // a line that touches a window fails instead of loading it again over closed archives.
    runner.SetWindowsGate([] {
        if (shell::Terminato()) return std::string("the program has ended (restart starts it again)");
        if (!ui::app().FindLoaded(shell::frmMain::FormName))
            return std::string("the main window is closed: the program has ended (restart starts it again)");
        return std::string();
    });
    runner.AddCommand("restart", [](const script::Args& args, std::ostream& out) {
        // The program ends as it would (unless it has already ended) and starts again on
        // the same program folder, with a clean state.
        ui::Platform* piattaforma = &ui::app().platform();
        Shutdown();
        ui::app().Reset();
        ui::app().SetPlatform(piattaforma);
        common::ResetContext();
        int stato = Main(args);
        if (stato != 0) out << "start ended " << stato << "\n";
    });
    return Main({});
}

void Shutdown() {
    // The immediate end leaves every window as it was: no unload runs.
    if (shell::Terminato()) return;
    // An unload may take other windows with it (those it owns, those its handlers close)
    // or load new ones, so the live list is read again after each one; the frame keeps
    // every window unloaded on the way alive until the end, so no address seen here is
    // reused by another window and each one is asked once, newest first.
    ui::HandlerFrame frame;
    std::set<ui::Form*> asked;
    for (;;) {
        auto forms = ui::app().Forms();
        auto next = std::find_if(forms.rbegin(), forms.rend(), [&](ui::Form* f) { return !asked.count(f); });
        if (next == forms.rend()) break;
        asked.insert(*next);
        (*next)->Unload(ui::vbAppWindows);
    }
    // The settings another program's hold kept from the file go now, waiting for it as every write
    // does; those it still holds back are told.
    common::ScriviImpostazioniInSospeso();
}

} // namespace quintara
