#pragma once
// A fresh program folder with its settings file, the headless platform and a printer in
// its start state; helpers that read the dots a slip print drew.
#include "common/Context.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/DrawOps.h"
#include "ui/HeadlessPlatform.h"
#include "ui/Printer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace prova {

class Stampa : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores a key of section Schedina.
    void Imposta(const std::string& chiave, const std::string& valore);
    // The dots drawn by segna, printed as one document.
    std::vector<ui::PSetOp> Punti(const std::function<void()>& segna);
    // The dots of a recorded page.
    static std::vector<ui::PSetOp> Punti(const ui::PrintPage& page);
    std::vector<std::string> Messaggi() const;

    testsupport::TempDir dir;
    ui::HeadlessPlatform platform;
    ui::PrinterSettings printerStart;
    // Errors that escaped the windows' handlers.
    std::vector<ui::HandlerError> errors;
};

// A dot's place as (x, y).
inline std::pair<double, double> Posto(const ui::PSetOp& p) { return {p.X, p.Y}; }

} // namespace prova
