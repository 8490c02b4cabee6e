// The delay table's printout and text report: long texts cut before "Elem.", 42 rows a
// page with the heading on every page, copies on pages of their own, the title centred
// over 100 columns.
#include "ArchiviProva.h"
#include "RigheStampate.h"

#include "forecast/formationtables/StampaQuarnel.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace {

using namespace forecast::quarnel;

class QuarnelStampa : public prova::Cartella {};

TabellaQuarnelMostrata TabellaStampaQuarnel(std::size_t righe, const std::string& titolo) {
    TabellaQuarnelMostrata m{titolo, {"Formazione numerica", "Elem.", "Ritardo", "V."}, {}};
    // The delay column holds the row's own index, so a printed line tells which row it came from.
    for (std::size_t i = 0; i < righe; ++i) m.Righe.push_back({"1-2 ", "  2", vb::ADestra(static_cast<long long>(i), 5), "X"});
    return m;
}

TEST_F(QuarnelStampa, LongTextsAreCutAndPagesHoldFortyTwoRows) {
    TabellaQuarnelMostrata m = TabellaStampaQuarnel(100, std::string(57, 'T'));
    m.Righe[0][0] = std::string(92, 'g') + "   ";
    // A printer of the test's own: the program's printer keeps its portrait pages.
    ui::Printer p;
    // The sink has to be set before printing, so that the pages land in the fixture's platform,
    // where Documents() reads them.
    p.SetSink(&platform);
    StampaQuarnel(p, 2, m);
    p.EndDoc();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 6u) << "two copies of 42, 42 and 16 rows";
    const auto prima = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(prima[1], std::string(21, ' ') + std::string(57, 'T')) << "57 characters start at column 22";
    EXPECT_EQ(prima[3].substr(2, 19), "Formazione numerica");
    EXPECT_EQ(prima[3].substr(95, 5), "Elem.");
    EXPECT_EQ(prima[5].substr(0, 96), "  " + std::string(90, 'g') + "... ");
    // Column offsets from 0: Elem. starts at 95, the five-wide delay fills 103 to 107 and the mark
    // stands at 113. The cut text ends at 94, just short of Elem.
    EXPECT_EQ(prima[5].substr(95), "  2         0     X");
    const auto terza = prova::RigheStampate(pagine[2]);
    EXPECT_EQ(terza.size(), 5u + 16u);
    // Five heading lines come before the rows, and two full pages hold rows 0 to 83, so this page
    // opens with 84.
    EXPECT_EQ(terza[5].substr(103, 5), "   84");
    EXPECT_EQ(prova::RigheStampate(pagine[3])[1], prima[1]) << "the second copy starts on a new page";

    // 55 characters centre at column 22 too.
    StampaQuarnel(p, 1, TabellaStampaQuarnel(1, std::string(55, 'T')));
    // The same printer serves both jobs; closing this one makes it a second document.
    p.EndDoc();
    ASSERT_EQ(platform.Documents().size(), 2u);
    // Both lengths fit a start at 50 minus half the length, halves rounded to even: 27.5 and 28.5
    // both become 28, giving column 22, which is offset 21.
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[1].Pages[0])[1].find('T'), 21u);
    const auto r = RapportoQuarnel(TabellaStampaQuarnel(1, std::string(55, 'T')));
    EXPECT_EQ(r[1], std::string(55, 'T')) << "the text report does not centre the title";
}

TEST_F(QuarnelStampa, TheTextReportWritesEveryRowOverOneHundredFiftyBlanks) {
    TabellaQuarnelMostrata m = TabellaStampaQuarnel(2, "T");
    m.Righe[1][0] = std::string(95, 'g');
    const auto r = RapportoQuarnel(m);
    ASSERT_EQ(r.size(), 7u);
    for (std::size_t i : {0u, 2u, 4u}) EXPECT_EQ(r[i], std::string(10, ' '));
    for (std::size_t i : {3u, 5u, 6u}) EXPECT_EQ(r[i].size(), 150u);
    // The 95 letters are cut to 90 plus three dots, filling offsets 2 to 94, so the later columns
    // keep the offsets of the printout.
    EXPECT_EQ(r[6].substr(2, 93), std::string(90, 'g') + "...");
    EXPECT_EQ(r[6].substr(95, 18), "  2         1     ");
    EXPECT_EQ(r[6][113], 'X');
}

} // namespace
