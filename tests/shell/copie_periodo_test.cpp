// The period's dates that a window keeps as text for its searches never show where its date
// pickers show them: in every registered window, opened in its own game, a text copy of the
// start or the end date is hidden whenever its picker is there. A box the user types the date
// in, which the window answers, is no copy and shows.
#include "Programma.h"

#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>

using namespace prova;

namespace {

using CopiePeriodo = Programma;

TEST_F(CopiePeriodo, TheTextCopiesOfThePeriodStayHiddenUnderItsPickers) {
    ASSERT_EQ(Avvia(), 0);
    const std::pair<const char*, const char*> coppie[] = {{"txtDataInizio", "DTPickerDa"}, {"txtDataFine", "DTPickerA"}};
    int viste = 0;
    OgniFinestra([&](const ui::Form& f) {
        for (const auto& [testo, picker] : coppie) {
            const auto* copia = dynamic_cast<const ui::TextBox*>(f.FindControl(testo));
            if (!copia || !f.FindControl(picker)) continue;
            if (copia->GotFocus || copia->LostFocus || copia->KeyPress) {
                EXPECT_TRUE(copia->Visible()) << f.Name() << "." << testo << ", typed in";
                continue;
            }
            ++viste;
            EXPECT_FALSE(copia->Visible()) << f.Name() << "." << testo;
        }
    });
    EXPECT_GT(viste, 0);
}

} // namespace
