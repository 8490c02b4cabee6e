/*
 * Puts the application, the shared context and the printer into a known state before each test and
 * again after it, and turns what was printed into lists of dots. A test stores settings, runs a
 * print, then reads the result from the headless platform's documents.
 */
#include "SchedinaProva.h"

#include "common/clsIni.h"
#include "ui/App.h"
#include "ui/Platform.h"

#include <filesystem>
#include <variant>

namespace prova {

void Stampa::SetUp() {
    common::ResetContext();
    ui::app().Reset();
    ui::app().SetPlatform(&platform);
    ui::app().SetErrorReporter([this](const ui::HandlerError& e) { errors.push_back(e); });
    common::ctx().PercorsoApp = dir.path();
    std::filesystem::create_directories(dir / "IniFile");
    common::ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
    ui::ThePrinter().KillDoc();
    ui::ThePrinter().SetDevice({});
    printerStart = ui::ThePrinter().SaveSettings();
}

void Stampa::TearDown() {
    ui::ThePrinter().KillDoc();
    ui::ThePrinter().SetDevice({});
    ui::ThePrinter().RestoreSettings(printerStart);
    ui::app().Reset();
    common::ResetContext();
}

// A calibration key goes in through ScriviImpostazioni because ScriviIni throws logic_error when
// asked to write one such key alone.
void Stampa::Imposta(const std::string& chiave, const std::string& valore) {
    common::ScriviImpostazioni("Schedina", {{chiave, valore}});
}

std::vector<ui::PSetOp> Stampa::Punti(const std::function<void()>& segna) {
    auto& printer = ui::ThePrinter();
    printer.KillDoc();
    segna();
    auto before = platform.Documents().size();
    printer.EndDoc();
    // Compares the count taken before EndDoc: when segna drew nothing no document is added, and
    // back() would hand over the dots of an earlier print.
    if (platform.Documents().size() == before) return {};
    std::vector<ui::PSetOp> out;
    for (const auto& page : platform.Documents().back().Pages)
        for (const auto& p : Punti(page)) out.push_back(p);
    return out;
}

std::vector<ui::PSetOp> Stampa::Punti(const ui::PrintPage& page) {
    std::vector<ui::PSetOp> out;
    for (const auto& op : page.Ops)
        if (auto* p = std::get_if<ui::PSetOp>(&op)) out.push_back(*p);
    return out;
}

std::vector<std::string> Stampa::Messaggi() const {
    std::vector<std::string> out;
    for (const auto& e : platform.EventsOf("MsgBox")) out.push_back(e.args.at(0));
    return out;
}

} // namespace prova
