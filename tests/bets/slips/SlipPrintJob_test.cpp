// A slip print job: the page set-up, and the printer's settings given back whatever happens.
#include "SchedinaProva.h"

#include "bets/slips/modStampaSchedina.h"
#include "bets/slips/modStampaSchedinaC.h"
#include "ui/Platform.h"

using namespace bets;

namespace {

class Lavoro : public prova::Stampa {};

TEST_F(Lavoro, AFailureInTheMiddleCancelsTheSlipAndGivesTheSettingsBack) {
    auto& printer = ui::ThePrinter();
    // An uneven size shows whether the font comes back exactly; it is checked apart from the saved
    // settings further down.
    printer.Font.Size = 8.25;
    const auto prima = printer.SaveSettings();
    ImpostaSchedinaLotto();
    try {
        SlipPrintJob lavoro(printer);
        ImpostaPaginaSchedina(printer, LeggiPaginaSchedina(Schedina::C), true);
        EXPECT_EQ(printer.ScaleMode, ui::vbTwips);
        EXPECT_EQ(printer.FillStyle, ui::vbFSSolid);
        EXPECT_EQ(printer.PaperSize(), ui::vbPRPSUser);
        StampaPuntoNumero(1);
        // This call throws with one dot already on the page. Leaving the block destroys the job
        // before EndDoc was reached, and that is what drops the page and restores the printer.
        StampaImportoLotto(Importo::Centesimi(40), 1); // the slip cannot show 0.40
        lavoro.EndDoc();
        ADD_FAILURE() << "no error";
    } catch (const common::ErroreRuntime&) {
    }
    EXPECT_TRUE(platform.Documents().empty()) << "half a slip never reaches the printer";
    EXPECT_EQ(printer.SaveSettings(), prima);
    EXPECT_EQ(printer.Font.Size, 8.25);

    {
        // The same printer takes a new job straight after the failed one, which shows that nothing
        // of the cancelled slip is left behind. This time EndDoc is reached and one document comes
        // out.
        SlipPrintJob lavoro(printer);
        ImpostaPaginaSchedina(printer, LeggiPaginaSchedina(Schedina::F), true);
        StampaPuntoNumero(1);
        lavoro.EndDoc();
    }
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagina = platform.Documents()[0].Pages.at(0);
    EXPECT_EQ(pagina.Width, 5385) << "the turned form: its height across the page";
    EXPECT_EQ(pagina.Height, 11055);
    EXPECT_EQ(Punti(pagina).at(0).Width, 45);
    EXPECT_EQ(printer.SaveSettings(), prima);
}

} // namespace
