#pragma once
// A program folder with small archives and their backup copies, and the program
// started on it without a screen, driven by scenario lines as quintara-script does.
#include "script/Runner.h"
#include "shell/frmMain.h"
#include "support/testsupport.h"
#include "ui/HeadlessPlatform.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prova {

class Programma : public ::testing::Test {
protected:
    // The archives: 30 Lotto draws from Tuesday 03/01/2023 and 12 SuperEnalotto draws;
    // the backups hold 40 and 15. No settings file: the first start is a first run.
    void SetUp() override;
    void TearDown() override;

    // The program's start-up, as quintara-script runs it; the status Main returned.
    int Avvia(const std::vector<std::string>& args = {});
    // Runs scenario lines; what they printed.
    std::string Esegui(const std::string& righe);
    // The main window (started before).
    shell::frmMain& Principale();
    // The settings file as text, "" when there is none.
    std::string Ini() const;
    // One key of the settings file as the program reads it.
    std::string Chiave(const std::string& sezione, const std::string& chiave) const;
    // Prompts of the message boxes shown since the last call.
    std::vector<std::string> Messaggi();
    // Every registered window but the main one, opened in the game its menu entry offers it
    // (the Lotto windows first), handed over while loaded, then closed with whatever it
    // opened and its messages read.
    void OgniFinestra(const std::function<void(ui::Form&)>& fai);
    // The same, each window handed over once the steps its scenario takes before a calculation
    // (what a run needs filled in) are done and their messages read.
    void OgniFinestraPronta(const std::function<void(ui::Form&)>& fai);
    // Each control of every window made ready so, with its window, while the window is loaded:
    // the controls it had when it was handed over, in their order.
    void OgniControlloPronto(const std::function<void(ui::Form&, ui::Control&)>& fai);
    // Moves the program's clock on by ms, firing the timers that come due.
    void Attendi(int ms);

    testsupport::TempDir dir;
    ui::HeadlessPlatform platform;
    std::unique_ptr<script::Runner> runner;
    size_t messaggiLetti_ = 0;
};

} // namespace prova
