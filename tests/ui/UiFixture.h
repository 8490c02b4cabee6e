#pragma once
// A clean application with the headless platform and a recorder of handler errors.
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

#include <gtest/gtest.h>

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().Reset();
        ui::app().SetPlatform(&platform);
        ui::app().SetErrorReporter([this](const ui::HandlerError& e) { errors.push_back(e); });
    }
    void TearDown() override { ui::app().Reset(); }

    ui::HeadlessPlatform platform;
    std::vector<ui::HandlerError> errors;
};
