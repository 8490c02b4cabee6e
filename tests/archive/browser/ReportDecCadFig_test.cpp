#include "archive/browser/ReportDecCadFig.h"

#include "ArchiviProva.h"

#include <gtest/gtest.h>

using prova::Estrazione;
using prova::EstrazioneUguale;

namespace {

// Every wheel 1 11 21 31 41: decine totals 0 11 22 33 44, cadenze 11 each, figure
// 11 22 33 44 55. Coincident values 11 22 33 44; the only useful sum left is 55.
common::RecordEstrazione Utile(const char* data) { return EstrazioneUguale(data, {1, 11, 21, 31, 41}); }
// No numbers: cadenze and figure totals coincide at 0 only, which is never listed.
common::RecordEstrazione Vuota(const char* data) { return Estrazione(data); }

std::vector<std::string> Report(const std::vector<common::RecordEstrazione>& archivio, std::int32_t primo,
                                std::int32_t ultimo, int da, int a) {
    archive::ParametriReportDecCadFig par;
    par.Primo = primo;
    par.Ultimo = ultimo;
    par.Da = da;
    par.A = a;
    par.DataDa = "01/12/2020";
    par.DataA = "31/01/2021";
    return archive::ReportDecCadFig(archivio, par);
}

std::string RigaReport(const std::string& testo) {
    std::string r = " " + testo;
    r.resize(85, ' ');
    return r;
}

} // namespace

TEST(ReportDecCadFig, UsefulCaseCheckedOverTheFollowingColpi) {
    const std::vector<common::RecordEstrazione> archivio{
        Vuota("29/12/2020"),
        Utile("05/01/2021"),
        Vuota("07/01/2021"),
        // Colpo 2: 11 and 22 with the sum 55 on Bari make two ambi; Cagliari holds the same
        // ambi but misses a number, so it never counts.
        Estrazione("09/01/2021", {{11, 22, 55, 60, 70}, {11, 22, 55, 60, 0}}),
        // Colpo 3: 33 and 44 with 55.
        Estrazione("12/01/2021", {{33, 55, 44, 1, 2}}),
    };
    // The period ends at draw 3; the colpi up to 9 stop at the archive's last draw.
    const auto r = Report(archivio, 1, 3, 1, 9);
    const std::vector<std::string> attese{
        RigaReport("Report per somme di decine-cadenze-figure"),
        RigaReport("Controllo degli esiti dal 1' al 9' colpo successivo"),
        RigaReport("Periodo considerato: dal 01/12/2020 al 31/01/2021"),
        RigaReport(""),
        // The period's first month gets its block although its draw was no useful case.
        RigaReport("Mese DIC/2020:  0 Casi utili. Nessun esito positivo."),
        std::string(85, '-'),
        RigaReport("Mese GEN/2021:  1 Casi utili. Date ed esito:"),
        "05/01/2021",
        RigaReport("    4 ambi secchi a tutte"),
        std::string(85, '-'),
        std::string(85, '='),
        RigaReport("Totale periodo :     1 casi utili e     1 casi positivi (100,00 %)"),
        RigaReport(""),
        "4 ambi secchi a tutte ",
        RigaReport(""),
        RigaReport("Previsioni vincenti AL:"),
        "1' colpo 0 (0,00%)",
        "2' colpo 1 (50,00%)",
        "3' colpo 1 (50,00%)",
    };
    ASSERT_GE(r.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(r[i], attese[i]) << i;
    EXPECT_EQ(r[attese.size() + 5], "9' colpo 0 (0,00%)");
    EXPECT_EQ(r[attese.size() + 7], RigaReport("Previsioni vincenti ENTRO IL:"));
    EXPECT_EQ(r[attese.size() + 9], "2' colpo 1 (50,00%)");
    EXPECT_EQ(r[attese.size() + 10], "3' colpo 2 (100,00%)");
    EXPECT_EQ(r.back(), std::string(85, '='));

    // Only colpo 3: the case is positive there alone, and ENTRO IL reaches 100%.
    const auto solo = Report(archivio, 1, 3, 3, 3);
    EXPECT_EQ(solo[solo.size() - 5], "3' colpo 1 (100,00%)");
    EXPECT_EQ(solo[solo.size() - 2], "3' colpo 1 (100,00%)");
}

TEST(ReportDecCadFig, PeriodWithoutUsefulCases) {
    const auto r = Report({Vuota("05/01/2021"), Vuota("07/01/2021")}, 1, 2, 1, 2);
    const std::vector<std::string> coda{
        std::string(85, '='),
        RigaReport("Totale periodo :     0 casi utili e     0 casi positivi (0,00 %)"),
        RigaReport(""),
        RigaReport(""),
        RigaReport("Previsioni vincenti AL:"),
        "1' colpo 0 ( 0,00%)",
        "2' colpo 0 ( 0,00%)",
        RigaReport(""),
        RigaReport("Previsioni vincenti ENTRO IL:"),
        "1' colpo 0 ( 0,00%)",
        "2' colpo 0 ( 0,00%)",
        std::string(85, '='),
    };
    ASSERT_EQ(r.size(), 4 + coda.size());
    for (std::size_t i = 0; i < coda.size(); ++i) EXPECT_EQ(r[4 + i], coda[i]) << i;
}

TEST(ReportDecCadFig, DatesOfAMonthWrapAfterSixAndColpiStayWithinRange) {
    std::vector<common::RecordEstrazione> archivio;
    for (int g = 1; g <= 13; ++g) {
        char data[11];
        std::snprintf(data, sizeof data, "%02d/03/2021", g);
        archivio.push_back(Utile(data));
    }
    // Colpi beyond what the report follows are brought within 1..36.
    const auto r = Report(archivio, 1, 13, 1, 99);
    EXPECT_EQ(r[4], RigaReport("Mese MAR/2021: 13 Casi utili. Nessun esito positivo."));
    EXPECT_EQ(r[5], "01/03/2021 - 02/03/2021 - 03/03/2021 - 04/03/2021 - 05/03/2021 - 06/03/2021");
    EXPECT_EQ(r[6], "07/03/2021 - 08/03/2021 - 09/03/2021 - 10/03/2021 - 11/03/2021 - 12/03/2021");
    EXPECT_EQ(r[7], "13/03/2021");
    EXPECT_EQ(r[8], std::string(85, '-'));
    EXPECT_EQ(r[r.size() - 2], "36' colpo 0 ( 0,00%)");
}

TEST(ReportDecCadFig, MonthAbbreviations) {
    std::array<std::string, 13> nomi;
    nomi[0] = "x";
    archive::ImpostaMesi(nomi);
    EXPECT_EQ(nomi[0], "x");
    EXPECT_EQ(nomi[1], "GEN");
    EXPECT_EQ(nomi[6], "GIU");
    EXPECT_EQ(nomi[12], "DIC");
}
