#pragma once
// The program on the offscreen screen over a fresh demo folder: a clean context and
// application on the Qt platform, the folder written and named by QUINTARA_HOME; the test
// starts the program (quintara::Main) when it is ready, and the end closes whatever it left.
#include "app/Program.h"
#include "common/Context.h"
#include "gui/QtPlatform.h"
#include "quintara-demo/demo_folder.h"
#include "support/testsupport.h"
#include "ui/App.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Lets queued work (layouts, deferred deletes) run.
inline void AttendiEventi() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class ProgrammaDemo : public ::testing::Test {
protected:
    void SetUp() override {
        common::ResetContext();
        ui::app().Reset();
        platform = std::make_unique<gui::QtPlatform>();
        ui::app().SetPlatform(platform.get());
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        setenv("QUINTARA_HOME", dir.path().c_str(), 1);
    }
    void TearDown() override {
        quintara::Shutdown();
        AttendiEventi();
        ui::app().Reset();
        common::ResetContext();
        platform.reset();
        AttendiEventi();
        unsetenv("QUINTARA_HOME");
    }

    testsupport::TempDir dir;
    std::unique_ptr<gui::QtPlatform> platform;
};
