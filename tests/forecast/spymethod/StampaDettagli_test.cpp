/*
 * Checks the text reports of a spied number's details, from header lines to complete reports. One
 * padded record feeds the header builders, whose flag selects the file or the print wording, and
 * the report builders. Rows are checked by character offset, since each value has a fixed column.
 */
#include "forecast/spymethod/StampaDettagli.h"

#include <gtest/gtest.h>

using namespace forecast::metodospia;

namespace {

// The blanks around the values matter: the headers trim Spiato, Valore, the delays and Spia, while
// Precursori keeps its leading blank, hence the two spaces before "No".
DettagliSpiato Dettagli() {
    DettagliSpiato d;
    d.Spiato = "  45  su  MI RM pos. tutte";
    d.Valore = "   8/  12";
    d.Percentuale = "66,7";
    d.Ratt = "  3", d.R1 = " 12", d.R2 = "  7", d.R3 = " ";
    d.Scompenso = "-4";
    d.Posizioni = {"3", "0", "10", "1", "0"};
    d.Precursori = " No";
    d.Spia = "  23 su BA pos. 1 ";
    return d;
}

TEST(SpyDetailsReports, HeadersOfThePrintAndTheFile) {
    const auto file = TestataRiepilogo(Dettagli(), true), stampa = TestataRiepilogo(Dettagli(), false);
    EXPECT_EQ(file[0], " - Numero spiato: 45  su  MI RM pos. tutte - Presenze: 8/  12");
    EXPECT_EQ(stampa[0], " Numero spiato: 45  su  MI RM pos. tutte - Presenze: 8/  12");
    EXPECT_EQ(file[1], " %: 66,7 - Ritardo: 3   R1: 12   R2: 7   R3:  - Scompenso: -4");
    EXPECT_EQ(file[2], " Posizioni rintracciate   p1: 3 p2: 0 p3: 10 p4: 1 p5: 0 - Precursori presenti:  No");
    EXPECT_EQ(file[3].size(), 87u);
    EXPECT_EQ(file[4].size(), 87u);
    const auto sf = TestataSortite(Dettagli(), true), ss = TestataSortite(Dettagli(), false);
    EXPECT_EQ(sf[0], " Numero spia: 23 su BA pos. 1");
    EXPECT_EQ(sf[1].size(), 93u);
    EXPECT_EQ(sf[2].substr(0, 26), "   Data    | Ruota        ");
    EXPECT_EQ(ss[2].substr(0, 26), "   Data    | Ruota/e      ");
}

TEST(SpyDetailsReports, RowsKeepTheirLengthAndCutTheLastColumn) {
    const std::string lungo = "45 12 - 45 7 - 45 30 - 45 81 - 45 2 - 45 66";
    const std::string riga = RigaFileSortita({"  05/01/2021", "BA 23 p1 CA p4", "06/01/22 : BA 45  p4   1' C", lungo});
    ASSERT_EQ(riga.size(), 90u);
    EXPECT_EQ(riga.substr(0, 13), " 05/01/2021  ");
    // The outcome runs past its slot and is overwritten by the next value from column 52.
    EXPECT_EQ(riga.substr(28, 23), "06/01/22 : BA 45  p4   ");
    // The last column starts at offset 51 and the row ends at 90, so 39 of the 43 characters of
    // lungo remain.
    EXPECT_EQ(riga.substr(51), lungo.substr(0, 39));
    const std::string a = RigaFileAbbinato({"   7", "3/8", "38,0", "  1", " 20", "  4", " ", "+48", "5 12 "});
    ASSERT_EQ(a.size(), 100u);
    EXPECT_EQ(a.substr(0, 12), "  7      3/8");
    EXPECT_EQ(a.substr(51, 12), "+48    5 12 ");

    const auto r = RapportoSortite(Dettagli(), {{"05/01/2021", "BA 23 p1", "   ==", "   =="}});
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[1], std::string(10, ' '));
    // The same line stands above and below the column headings at index 3; the single row brings
    // the report to seven lines.
    EXPECT_EQ(r[2], r[4]);
    EXPECT_EQ(RapportoRiepilogo(Dettagli(), {}).size(), 8u);
}

} // namespace
