// The open dialogs of the windows that read a bet file start in the program's bet folder
// ("Giocate"), the sfaldamenti tally's as the bet windows' and the win verification's do.
#include "ProgrammaDemo.h"

#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HandlerErrors.h"

#include <string>
#include <vector>

namespace {

// The folder each open dialog starts in; every dialog answered at once.
class CartelleDialoghi : public gui::QtPlatform {
public:
    std::string ShowOpen(const ui::FileDialogRequest& r) override {
        cartelle.push_back(r.InitDir);
        return "";
    }
    int MsgBox(const std::string&, int style, const std::string&) override {
        return (style & 7) == ui::vbYesNo || (style & 7) == ui::vbYesNoCancel ? ui::vbNo : ui::vbOK;
    }
    void RunModal(ui::Form&) override {}
    std::vector<std::string> cartelle;
};

class ApriGiocate : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        ui::app().SetPlatform(nullptr);
        platform.reset();
        auto dialoghi = std::make_unique<CartelleDialoghi>();
        registro = dialoghi.get();
        platform = std::move(dialoghi);
        ui::app().SetPlatform(platform.get());
    }
    CartelleDialoghi* registro = nullptr;
};

TEST_F(ApriGiocate, EveryOpenDialogOfABetFileStartsInTheBetFolder) {
    ASSERT_EQ(quintara::Main({}), 0);
    AttendiEventi();
    const std::string giocate = common::PercorsoFile("\\Giocate").string();
    for (const char* nome : {"frmSpoglioEstrazioni", "frmVerifica", "frmGiocate"}) {
        {
            ui::HandlerFrame frame;
            ui::Form& f = ui::app().OpenForm(nome);
            f.Show();
            AttendiEventi();
            ui::Control* apri = f.FindControl("cmdApri");
            ASSERT_NE(apri, nullptr) << nome;
            registro->cartelle.clear();
            apri->UserClick();
            AttendiEventi();
        }
        ASSERT_EQ(registro->cartelle.size(), 1u) << nome << " opens no dialog";
        EXPECT_EQ(registro->cartelle.front(), giocate) << nome;
    }
}

} // namespace
