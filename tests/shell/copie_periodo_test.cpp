// The period's dates that a window keeps as text for its searches never show where its date
// pickers show them: in every registered window, opened in its own game, a text copy of the
// start or the end date is hidden whenever its picker is there. A box the user types the date
// in, which the window answers, is no copy and shows.
#include "Programma.h"

#include "common/Context.h"
#include "support/GiroFinestre.h"
#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace prova;

namespace {

using CopiePeriodo = Programma;

TEST_F(CopiePeriodo, TheTextCopiesOfThePeriodStayHiddenUnderItsPickers) {
    ASSERT_EQ(Avvia(), 0);
    std::vector<std::string> nomi = ui::app().FormNames();
    std::stable_sort(nomi.begin(), nomi.end(), [](const std::string& a, const std::string& b) {
        return testsupport::GiocoDellaFinestra(a) < testsupport::GiocoDellaFinestra(b);
    });
    const std::pair<const char*, const char*> coppie[] = {{"txtDataInizio", "DTPickerDa"}, {"txtDataFine", "DTPickerA"}};
    int viste = 0;
    for (const std::string& nome : nomi) {
        if (nome == shell::frmMain::FormName) continue;
        const int gioco = testsupport::GiocoDellaFinestra(nome);
        if (common::ctx().GiocoCorrente != gioco) Esegui("set frmMain.cboGioco #" + std::to_string(gioco) + "\n");
        Esegui("open " + nome + "\n");
        if (const ui::Form* f = ui::app().FindLoaded(nome)) {
            for (const auto& [testo, picker] : coppie) {
                const auto* copia = dynamic_cast<const ui::TextBox*>(f->FindControl(testo));
                if (!copia || !f->FindControl(picker)) continue;
                if (copia->GotFocus || copia->LostFocus || copia->KeyPress) {
                    EXPECT_TRUE(copia->Visible()) << nome << "." << testo << ", typed in";
                    continue;
                }
                ++viste;
                EXPECT_FALSE(copia->Visible()) << nome << "." << testo;
            }
        }
        Esegui("close " + nome + "\n");
        testsupport::ChiudiAltreFinestre();
        Messaggi();
    }
    EXPECT_GT(viste, 0);
}

} // namespace
