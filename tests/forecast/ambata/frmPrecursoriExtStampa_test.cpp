// The extended precursor printout of a long list, driven as the user drives the window:
// the counted pages and the pages the rows fill past them, each under its header and number.
#include "ArchiviProva.h"
#include "FinestreProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "forecast/ambata/frmPrecursoriExt.h"
#include "vb/vb.h"

namespace {

class PrecursoriExtStampa : public prova::Cartella {};

TEST_F(PrecursoriExtStampa, PastTheSixthPageEveryPageOpensWithTheHeaderAndItsNumber) {
    const auto archivio = prova::ArchivioCasuale(400, "05/01/2021", 5);
    Lotto(archivio);
    finestreprova::RegistraFinestre();
    // Once the sets are built, each run over the same inputs adds its rows below those listed:
    // the sets of 4, then the singles four times: the rows run past the sixth page.
    std::string scenario = "open frmPrecursoriExt\nset frmPrecursoriExt.chkRuota(1) 1\nset frmPrecursoriExt.DTPickerDa " +
                           vb::FormatData(prova::Data(archivio.front())) + "\nset frmPrecursoriExt.DTPickerA " +
                           vb::FormatData(prova::Data(archivio.back())) +
                           "\nset frmPrecursoriExt.cboNumero 9\nset frmPrecursoriExt.cboNumeroEstrazioni 3\n"
                           "set frmPrecursoriExt.cboInsieme \"Visualizza insiemi di 4 numeri\"\n"
                           "click frmPrecursoriExt.cmdCalcola\n"
                           "set frmPrecursoriExt.cboInsieme \"Visualizza precursori singoli\"\n";
    for (int run = 0; run < 4; ++run) scenario += "click frmPrecursoriExt.cmdCalcola\n";
    Esegui(scenario);
    auto& f = ui::form<forecast::frmPrecursoriExt>();
    const int voci = f.ListView[0].Count();
    ASSERT_GT(voci, 300);
    platform.AnswerPrinter(2);
    Esegui("click frmPrecursoriExt.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u); // each copy a document of its own
    std::vector<std::string> attese;
    for (int i = 1; i <= voci; ++i) attese.push_back(vb::Trim(f.ListView[0].Item(i).Text()));
    for (const ui::PrintDocument& documento : platform.Documents()) {
        EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
        // Five pages of 45 rows, then from the sixth on the pages the rest fills, 47 rows under
        // the header.
        ASSERT_EQ(documento.Pages.size(), 5u + static_cast<std::size_t>(voci - 225 + 46) / 47);
        std::vector<std::string> stampate;
        for (std::size_t n = 0; n < documento.Pages.size(); ++n) {
            const auto righe = prova::RigheStampate(documento.Pages[n]);
            ASSERT_GT(righe.size(), 10u);
            EXPECT_NE(righe[1].find("Quintara - Precursori Extended - "), std::string::npos) << n;
            EXPECT_EQ(righe[5], std::string(66, ' ') + "Pag. " + std::to_string(n + 1)) << n;
            EXPECT_EQ(righe[7], "     | Insiemi numerici                               |  %  | Presenze |") << n;
            if (n < 5) EXPECT_EQ(righe.size() - 10, 45u) << n;
            for (std::size_t r = 10; r < righe.size(); ++r) stampate.push_back(vb::Trim(righe[r].substr(0, 50)));
        }
        EXPECT_EQ(stampate, attese);
    }
}

} // namespace
