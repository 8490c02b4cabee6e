// The extended precursor printout's page breaks and the report's centring of long headers.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "forecast/ambata/StampaPrecursoriEstesi.h"
#include "ui/Printer.h"

#include <algorithm>

namespace {

class StampaEstesi : public prova::Cartella {};

forecast::PrecursoriEstesiMostrati Righe(int quante) {
    forecast::PrecursoriEstesiMostrati m;
    m.Oggi = "12/12/2026";
    m.Estrazioni = "9";
    m.Ruota = "Bari      ";
    m.Numero = "5";
    m.Sortite = 3;
    m.DataDa = "05/01/2021";
    m.DataA = "16/01/2021";
    for (int i = 1; i <= quante; ++i) m.Righe.push_back({std::to_string(i), " 100 %", " 3"});
    return m;
}

TEST_F(StampaEstesi, FortyFiveRowsAPageUpToTheSixthThenWhatFits) {
    struct Caso {
        int righe;
        std::vector<std::size_t> perPagina; // rows of each page, every page under its header
    };
    // Past the sixth page the rows go on over the pages they fill (46 under the header of
    // Courier New 12), each page with the header and its number. (The 75 rows of the sixth
    // page ran past the bottom of the paper, then went on on a page without header.) The 45th
    // row, the last, begins no page for the header alone.
    for (const Caso& c : {Caso{44, {44}}, Caso{45, {45}}, Caso{46, {45, 1}}, Caso{300, {45, 45, 45, 45, 45, 46, 29}}}) {
        SCOPED_TRACE(c.righe);
        const auto prima = platform.Documents().size();
        forecast::StampaPrecursoriEstesi(ui::ThePrinter(), 2, Righe(c.righe));
        ASSERT_EQ(platform.Documents().size(), prima + 2);
        for (std::size_t copia = 0; copia < 2; ++copia) {
            const ui::PrintDocument& documento = platform.Documents()[prima + copia];
            EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
            ASSERT_EQ(documento.Pages.size(), c.perPagina.size());
            int attesa = 1;
            for (std::size_t n = 0; n < documento.Pages.size(); ++n) {
                const auto righe = prova::RigheStampate(documento.Pages[n]);
                ASSERT_GE(righe.size(), 9u); // a page with its header alone ends on the rule
                EXPECT_EQ(righe[5], std::string(66, ' ') + "Pag. " + std::to_string(n + 1)) << n;
                EXPECT_EQ(righe[7], "     | Insiemi numerici                               |  %  | Presenze |") << n;
                EXPECT_EQ(std::max<std::size_t>(righe.size(), 10) - 10, c.perPagina[n]) << n;
                for (std::size_t r = 10; r < righe.size(); ++r) EXPECT_EQ(std::stoi(righe[r].substr(7, 4)), attesa++) << n;
            }
            EXPECT_EQ(attesa, c.righe + 1);
        }
    }
    // An empty list prints nothing.
    const auto prima = platform.Documents().size();
    forecast::StampaPrecursoriEstesi(ui::ThePrinter(), 1, Righe(0));
    EXPECT_EQ(platform.Documents().size(), prima);
}

TEST_F(StampaEstesi, ReportRowsAndHeadersOfAnyLength) {
    auto m = Righe(1);
    m.Righe.push_back({"Nessun dato da visualizzare"});
    auto r = forecast::RapportoPrecursoriEstesi(m);
    EXPECT_EQ(r[9], "      1" + std::string(48, ' ') + "100 %" + std::string(6, ' ') + " 3  ");
    EXPECT_EQ(r[10], "      Nessun dato da visualizzare" + std::string(37, ' '));
    // A typed draw count longer than the 76 columns starts its line at the margin.
    m.Estrazioni = std::string(80, '9');
    r = forecast::RapportoPrecursoriEstesi(m);
    EXPECT_EQ(r[2].rfind("Numero estrazioni precedenti 999", 0), 0u);
    EXPECT_EQ(forecast::NomeRapportoPrecursoriEstesi(m), "Numeri_precursori_ext_Bari.txt");
}

} // namespace
