// The extended precursor printout's page breaks and the report's centring of long headers.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "forecast/ambata/StampaPrecursoriEstesi.h"
#include "ui/Printer.h"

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

TEST_F(StampaEstesi, FortyFiveRowsLeaveASecondPageWithItsHeaderOnly) {
    struct Caso {
        int righe;
        std::size_t pagine, intestate; // pages printed, pages opened by the header
    };
    // Past the sixth header page the rows go on over the pages they fill, as the printer turns
    // them, with no header. (The 75 rows of the sixth page ran past the bottom of the paper.)
    for (const Caso c : {Caso{44, 1, 1}, Caso{45, 2, 2}, Caso{46, 2, 2}, Caso{300, 7, 6}}) {
        SCOPED_TRACE(c.righe);
        const auto prima = platform.Documents().size();
        forecast::StampaPrecursoriEstesi(ui::ThePrinter(), 1, Righe(c.righe));
        ASSERT_EQ(platform.Documents().size(), prima + 1);
        EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents().back()), std::vector<std::string>{});
        const auto& pagine = platform.Documents().back().Pages;
        ASSERT_EQ(pagine.size(), c.pagine);
        const auto ultima = prova::RigheStampate(pagine[c.intestate - 1]);
        EXPECT_EQ(ultima[5], std::string(66, ' ') + "Pag. " + std::to_string(c.intestate));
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
