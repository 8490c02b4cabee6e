/*
 * Lays out a program folder whose live archives are shortened copies of its backups, starts the
 * program there on a headless platform, and drives it by passing scenario lines to one runner.
 * SetUp has to run before Avvia or Esegui, because it names the home folder and creates the runner
 * both depend on. The walks are stacked: OgniFinestra opens and closes windows, OgniFinestraPronta
 * adds the scenario's steps, and OgniControlloPronto adds a loop over the controls. messaggiLetti_
 * carries the reading position among the message boxes from one call to the next.
 */
#include "Programma.h"

#include "ArchiviProva.h"
#include "app/Program.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace prova {

namespace {

std::vector<common::RecordSuperEnalotto> Superenalotto(int count) {
    std::vector<common::RecordSuperEnalotto> out;
    for (int i = 0; i < count; ++i) {
        // The index is the day of February 2024, so count can't go past 29; 15 gives 01/02/2024 to
        // 15/02/2024.
        std::string data = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "/02/2024";
        out.push_back(Super(data, {1 + i, 20 + i, 30, 40, 50, 60}, 70, 80, i + 1));
    }
    return out;
}

} // namespace

void Programma::SetUp() {
    common::ResetContext();
    ui::app().Reset();
    ui::app().SetPlatform(&platform);
    setenv("QUINTARA_HOME", dir.path().c_str(), 1);
    auto lotto = ArchivioCasuale(40, "03/01/2023", 7);
    auto super = Superenalotto(15);
    testsupport::WriteFile(dir / "Backup/Estrazioni.ind", Bytes(lotto));
    testsupport::WriteFile(dir / "Backup/anni.ind", Bytes(IndiceAnni(lotto)));
    testsupport::WriteFile(dir / "Backup/SuperEnalotto.ind", Bytes(super));
    // Cut after the backups are written, so a restore can be seen: the Lotto goes from 30 draws
    // back to 40. The year index below is computed again from the shortened list.
    lotto.resize(30);
    super.resize(12);
    testsupport::WriteFile(dir / "Archivi/Estrazioni.ind", Bytes(lotto));
    testsupport::WriteFile(dir / "Archivi/anni.ind", Bytes(IndiceAnni(lotto)));
    testsupport::WriteFile(dir / "Archivi/SuperEnalotto.ind", Bytes(super));
    runner = std::make_unique<script::Runner>(platform, dir.path());
}

void Programma::TearDown() {
    quintara::Shutdown();
    ui::app().Reset();
    common::ResetContext();
    unsetenv("QUINTARA_HOME");
}

int Programma::Avvia(const std::vector<std::string>& args) {
    return args.empty() ? quintara::StartHeadless(*runner) : quintara::Main(args);
}

std::string Programma::Esegui(const std::string& righe) {
    std::istringstream in(righe);
    std::ostringstream out;
    runner->Run(in, out);
    return out.str();
}

shell::frmMain& Programma::Principale() {
    auto* m = dynamic_cast<shell::frmMain*>(ui::app().FindLoaded(shell::frmMain::FormName));
    if (!m) throw std::runtime_error("the main window is not loaded");
    return *m;
}

std::string Programma::Ini() const { return testsupport::ReadFile(dir / "IniFile/Quintara11.ini"); }

std::string Programma::Chiave(const std::string& sezione, const std::string& chiave) const {
    common::clsIni ini;
    ini.FileName((dir / "IniFile/Quintara11.ini").string());
    ini.ApplicationKey(sezione);
    return ini.GetValue(chiave, "<none>");
}

std::vector<std::string> Programma::Messaggi() {
    // Read where the events stand: the walks of every window call this after each window,
    // and a copy of every message so far each time would cost more than the walk.
    std::vector<std::string> out;
    size_t box = 0;
    // The counter moves on message boxes alone, as && stops at other events. With 3 read and 5
    // shown, boxes 0 to 2 are passed over and 3 and 4 returned.
    for (const ui::PlatformEvent& e : platform.Events())
        if (e.kind == "MsgBox" && box++ >= messaggiLetti_) out.push_back(e.args[0]);
    messaggiLetti_ = box;
    return out;
}

void Programma::OgniFinestra(const std::function<void(ui::Form&)>& fai) {
    const std::vector<std::string> nomi = testsupport::FinestrePerGioco();
    for (const std::string& nome : nomi) {
        if (nome == shell::frmMain::FormName) continue;
        const int gioco = testsupport::GiocoDellaFinestra(nome);
        // Switching closes the open windows and brings back the period panel, so it is done just
        // when the next window belongs to another game.
        if (common::ctx().GiocoCorrente != gioco) Esegui("set frmMain.cboGioco #" + std::to_string(gioco) + "\n");
        Esegui("open " + nome + "\n");
        if (ui::Form* f = ui::app().FindLoaded(nome)) fai(*f);
        Esegui("close " + nome + "\n");
        testsupport::ChiudiAltreFinestre();
        Messaggi();
    }
}

void Programma::OgniFinestraPronta(const std::function<void(ui::Form&)>& fai) {
    OgniFinestra([&](ui::Form& f) {
        for (const testsupport::Passo& passo : testsupport::ScenarioDi(f.Name()).prima)
            testsupport::Esegui(f, passo, [this](int ms) { Attendi(ms); });
        Messaggi();
        fai(f);
    });
}

void Programma::OgniControlloPronto(const std::function<void(ui::Form&, ui::Control&)>& fai) {
    OgniFinestraPronta([&](ui::Form& f) {
        // The name is copied because fai may close the window, after which f can't be asked for
        // it.
        const std::string nome = f.Name();
        const std::vector<ui::Control*> controlli = f.Controls();
        for (ui::Control* c : controlli) {
            // Leaves this window's remaining controls, whose pointers died with it; the walk goes
            // on with the next window.
            if (!ui::app().FindLoaded(nome)) return;
            fai(f, *c);
        }
    });
}

void Programma::Attendi(int ms) { Esegui("advance " + std::to_string(ms) + "\n"); }

} // namespace prova
