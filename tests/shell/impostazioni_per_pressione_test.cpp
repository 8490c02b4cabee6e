// Every button and menu entry of every registered window is pressed, once what a calculation needs
// is filled in, its question answered yes: whatever keys a press stores, the settings file is
// written once for it, so that a program killed in the middle never leaves half of what one press
// chose (a slip's top margin new, its left margin old), and another program reading the file
// meanwhile never sees such a half either.
#include "Programma.h"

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

} // namespace
