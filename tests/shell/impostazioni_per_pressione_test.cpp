// Every button and menu entry of every registered window is pressed, once what a calculation needs
// is filled in, its question answered yes: whatever keys a press stores, the settings file is
// written once for it, so that a program killed in the middle never leaves half of what one press
// chose (a slip's top margin new, its left margin old), and another program reading the file
// meanwhile never sees such a half either.
#include "Programma.h"

#include "app/Program.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Menu.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace prova;

namespace {

namespace fs = std::filesystem;

fs::path fileImpostazioni;
int scrittureImpostazioni = 0;

// Counts the renames that put a new settings file in place: one for each write of the file.
bool ContaScritture(common::OperazioneDisco operazione, const fs::path& file) {
    if (operazione == common::OperazioneDisco::Rinomina && file == fileImpostazioni) ++scrittureImpostazioni;
    return false;
}

class ImpostazioniPerPressione : public Programma {
protected:
    void TearDown() override {
        common::ImpostaGuastoDisco(nullptr);
        Programma::TearDown();
    }
};

TEST_F(ImpostazioniPerPressione, EveryPressWritesTheSettingsFileAtMostOnce) {
    ASSERT_EQ(Avvia(), 0);
    Messaggi();
    fileImpostazioni = common::ctx().IniApp.FileName();
    ASSERT_FALSE(fileImpostazioni.empty());
    common::ImpostaGuastoDisco(ContaScritture);
    int premuti = 0;
    OgniFinestraPronta([&](ui::Form& f) {
        const std::string finestra = f.Name();
        for (ui::Control* c : testsupport::PulsantiPremibili(f)) {
            if (ui::app().FindLoaded(finestra) != &f) break; // closed by a button
            if (!c->AcceptsInput()) continue;
            const std::string pulsante = testsupport::NomeNelCopione(finestra, *c);
            platform.AnswerMsgBox(ui::vbYes);
            scrittureImpostazioni = 0;
            {
                ui::HandlerFrame frame;
                c->UserClick();
            }
            ++premuti;
            EXPECT_LE(scrittureImpostazioni, 1) << pulsante << " wrote the settings file " << scrittureImpostazioni
                                                << " times";
            Messaggi();
        }
    });
    EXPECT_GT(premuti, 0);
}

// A window's close stores its place, and those of the windows it owns closing with it, in one
// write of the file, whether or not the program's error reporter was installed: the start that
// sets up the settings file brings that rule with it.
TEST_F(ImpostazioniPerPressione, AWindowClosingWithTheWindowsItOwnsWritesTheFileOnce) {
    quintara::RegisterWindows();
    ui::app().Adopt(std::make_unique<shell::frmMain>()).Load();
    ASSERT_NE(ui::app().FindLoaded(shell::frmMain::FormName), nullptr);
    Messaggi();
    fileImpostazioni = common::ctx().IniApp.FileName();
    ASSERT_FALSE(fileImpostazioni.empty());
    Esegui("open frmTabelloneClassico10eLotto\nclick frmTabelloneClassico10eLotto.cmdMaxStorici\n");
    ASSERT_NE(ui::app().FindLoaded("frmMaxStorici10eLotto"), nullptr);
    common::ImpostaGuastoDisco(ContaScritture);
    scrittureImpostazioni = 0;
    Esegui("close frmTabelloneClassico10eLotto\n");
    EXPECT_EQ(ui::app().FindLoaded("frmMaxStorici10eLotto"), nullptr) << "the window it owns goes with it";
    EXPECT_EQ(scrittureImpostazioni, 1);
    EXPECT_NE(Chiave("Forms", "frmMaxStorici10eLottoLeft"), "");
}

} // namespace
