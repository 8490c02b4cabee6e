// The delays printout and report with values wider than usual: 5-digit delays and
// ratios of 10 or more stay whole in their cells, and rows without a number are blank
// in the report and left out of the printout.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "stats/delays/StampaRitardi.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace {

class RitardiStampa : public prova::Cartella {
protected:
    common::IntestazioneAnalisi Intestazione() const {
        common::IntestazioneAnalisi t;
        t.DataFine = "13/01/2021";
        t.Sigle = {"BA", "NA"};
        t.Restrizioni = "     Sono stati esclusi alcuni numeri dalle ricerche\r\n";
        t.Posizioni = "     Posizioni determinate:  1, 2";
        return t;
    }
    // Only rows 0 and 89 hold a number.
    static stats::ElencoRitardiMostrato Elenco() {
        stats::ElencoRitardiMostrato e;
        e[0] = {"7", "12345", "1204", "10,25"};
        e[89] = {"90", "9999", "10", "999,90"};
        return e;
    }
};

TEST_F(RitardiStampa, WideValuesStayWholeAndEmptyRowsAreBlank) {
    const auto righe = stats::RapportoElencoRitardi(Intestazione(), Elenco(), "01/02/2021 - 10:00:00");
    ASSERT_EQ(righe.size(), 57u);
    EXPECT_EQ(righe[3], std::string(28, ' ') + " Sulla ruota/e di BA NA ");
    EXPECT_EQ(righe[5], "     Sono stati esclusi alcuni numeri dalle ricerche");
    EXPECT_EQ(righe[6], "     Posizioni determinate:  1, 2");
    EXPECT_EQ(righe[12], "     7    12345        1204      10,25%" + std::string(41, ' '));
    EXPECT_EQ(righe[13], std::string(80, ' '));
    EXPECT_EQ(righe[56], std::string(42, ' ') + "90     9999          10      999,90%  ");

    auto& p = ui::ThePrinter();
    stats::StampaElencoRitardi(p, 1, Intestazione(), Elenco());
    p.EndDoc();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    // Title, wheels, blank, restrictions, positions, blank, three header lines, blank, two rows.
    ASSERT_EQ(stampate.size(), 12u);
    EXPECT_EQ(stampate[1], std::string(27, ' ') + "Sulla/e ruota/e di BA NA");
    EXPECT_EQ(stampate[10], "     7    12345        1204      10,25%");
    EXPECT_EQ(stampate[11], std::string(42, ' ') + "90     9999          10      999,90%");
}

// Every restriction and a position take seven lines of the heading, so the 45 rows do not fit
// under it: the rows left go on on the next sheet under the heading again, each row once a
// copy, and the next copy starts a sheet of its own.
TEST_F(RitardiStampa, RowsPastALongHeadingGoOnUnderTheHeading) {
    common::IntestazioneAnalisi t = Intestazione();
    t.Restrizioni = "     Sono stati esclusi alcuni numeri dalle ricerche\r\n"
                    "     Solo estrazioni avvenute nei giorni di: mar gio sab \r\n"
                    "     Solo estrazioni avvenute nei mesi di  : gen feb \r\n"
                    "     Solo estrazioni avvenute tra il 01 gennaio e il 31 dicembre\r\n"
                    "     Solo estrazioni avvenute dal giorno 1 al giorno 31 del mese";
    stats::ElencoRitardiMostrato e;
    for (std::size_t i = 0; i < 90; ++i) e[i] = {std::to_string(i + 1), "1", "2", "3,00"};
    auto& p = ui::ThePrinter();
    stats::StampaElencoRitardi(p, 2, t, e);
    p.EndDoc();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 4u);
    EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents()[0]), std::vector<std::string>{});
    for (std::size_t copia = 0; copia < 2; ++copia) {
        std::vector<std::string> righe;
        for (std::size_t n = 0; n < 2; ++n) {
            const auto stampate = prova::RigheStampate(pagine[2 * copia + n]);
            ASSERT_GT(stampate.size(), 14u);
            EXPECT_EQ(vb::Trim(stampate[0]), "Quintara by Verdane - Ritardi al 13/01/2021")
                << "sheet " << 2 * copia + n + 1;
            EXPECT_EQ(stampate[11], stats::TitoliRitardi);
            righe.insert(righe.end(), stampate.begin() + 14, stampate.end());
        }
        EXPECT_EQ(righe.size(), 45u);
    }
}

TEST_F(RitardiStampa, ProposedReportNames) {
    common::IntestazioneAnalisi t;
    t.Sigle = {"BA", "NA"};
    EXPECT_EQ(stats::NomeRapportoRitardi(false, t), "Ritardi_BA_NA.txt");
    EXPECT_EQ(stats::NomeRapportoRitardi(true, t), "Ritardi_Top15_Tutte.txt");
    t.Tutte = true;
    EXPECT_EQ(stats::NomeRapportoRitardi(false, t), "Ritardi_Tutte.txt");
}

} // namespace
