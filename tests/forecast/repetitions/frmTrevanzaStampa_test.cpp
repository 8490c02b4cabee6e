// The repetition window's printout of a long ranking, driven as the user drives it: every
// page after the first opens with the table header, and every row is printed once, in order.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/clsIni.h"
#include "forecast/repetitions/frmTrevanza.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>

namespace {

class TrevanzaStampaFinestra : public prova::Cartella {};

TEST_F(TrevanzaStampaFinestra, ALongRankingRunsOverPagesThatEachOpenWithTheTableHeader) {
    const auto archivio = prova::ArchivioCasuale(400, "02/01/2010", 11);
    Lotto(archivio);
    finestreprova::RegistraFinestre();
    common::ScriviImpostazioni("Settings", {{"Ruota", "YNNNNNNNNNN"}});
    Esegui("open frmTrevanza\nset frmTrevanza.DTPickerDa " + vb::FormatData(prova::Data(archivio.front())) +
           "\nset frmTrevanza.DTPickerA " + vb::FormatData(prova::Data(archivio.back())) +
           "\nset frmTrevanza.chkSelezionaTutto 1\nclick frmTrevanza.cmdCalcola\n");
    auto& f = ui::form<forecast::frmTrevanza>();
    const int voci = f.ListView1.Count();
    ASSERT_GT(voci, 76); // more than the second page of a copy holds
    platform.AnswerPrinter(2);
    Esegui("click frmTrevanza.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const ui::PrintDocument& documento = platform.Documents()[0];
    EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
    // The ranking's labels as each copy prints them, page after page.
    std::vector<std::vector<std::string>> copie;
    for (std::size_t n = 0; n < documento.Pages.size(); ++n) {
        const auto righe = prova::RigheStampate(documento.Pages[n]);
        const bool titolo = std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
            return r.find("Quintara - Ricerca precursori e spie") != std::string::npos;
        });
        const auto testa = std::find_if(righe.begin(), righe.end(),
                                        [](const std::string& r) { return r.rfind("   Numero  Sortite", 0) == 0; });
        ASSERT_NE(testa, righe.end()) << "page " << n + 1 << " without the table header";
        if (!titolo) EXPECT_EQ(testa - righe.begin(), 2) << "page " << n + 1;
        if (titolo) copie.emplace_back();
        ASSERT_FALSE(copie.empty());
        std::size_t suQuesta = 0;
        for (auto r = testa + 1; r != righe.end(); ++r)
            if (!vb::Trim(*r).empty()) {
                copie.back().push_back(vb::Trim(r->substr(0, 8)));
                ++suQuesta;
            }
        EXPECT_GT(suQuesta, 2u) << "page " << n + 1 << " holds a stub of rows";
    }
    ASSERT_EQ(copie.size(), 2u);
    std::vector<std::string> attese;
    for (int i = 1; i <= voci; ++i) attese.push_back(vb::Trim(f.ListView1.Item(i).Text()));
    for (const auto& copia : copie) EXPECT_EQ(copia, attese);
}

} // namespace
