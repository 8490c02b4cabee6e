// "Tabellone analitico classico 10eLotto" driven through the scenario runner: the table at an
// end date, its levels and orders, the refusal of a short look-back, the printout and the
// text report.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "TabelloneProva.h"

#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/tables/frmTabelloneClassico10eLotto.h"
#include "common/Esecuzione.h"
#include "support/ColonneLista.h"
#include "support/MemoriaMancante.h"
#include "support/testsupport.h"
#include "vb/vb.h"

namespace {

// 251 dated draws: A = 1-20 up to 247, 248 not derivable, B at 249 strikes 1-10 of A, C at
// 250 strikes 11, D = 50-69 at 251 strikes nothing.
std::vector<common::RecordEstrazione> ArchivioClassico() {
    prova::ArchivioDieci dieci(247);
    dieci.a.push_back(prova::Dieci(prova::Consecutivi(50)));
    auto a = prova::ArchivioCasuale(251, "05/01/2010", 7);
    for (std::size_t d = 0; d < a.size(); ++d) std::copy_n(&dieci.a[d].Ruote[0][0], 55, &a[d].Ruote[0][0]);
    return a;
}

class ClassicoFinestra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = ArchivioClassico();
        Lotto(archivio);
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
    std::int32_t Seriale(std::int32_t n) const { return prova::Data(archivio[static_cast<std::size_t>(n - 1)]); }
    std::string DataDi(std::int32_t n) const { return vb::FormatData(Seriale(n)); }
    std::string Calcola(const std::string& fine, const std::string& dopo = "") {
        return Esegui("open frmTabelloneClassico10eLotto\n"
                      "set frmTabelloneClassico10eLotto.DTPickerDa " + DataDi(1) + "\n"
                      "set frmTabelloneClassico10eLotto.DTPickerA " + fine + "\n"
                      "click frmTabelloneClassico10eLotto.cmdCalcola\n" + dopo);
    }
    std::string Lista() { return Esegui("dump frmTabelloneClassico10eLotto.ListView\n"); }
    stats::frmTabelloneClassico10eLotto& f() { return ui::form<stats::frmTabelloneClassico10eLotto>(); }
    std::vector<common::RecordEstrazione> archivio;
};

std::string IntestazioneClassico() {
    std::string h = "RC";
    for (int k = 1; k <= 20; ++k) h += "\tL " + std::to_string(k);
    return h + "\tRLS\tRLS/RC\tQUANDO\n";
}

std::string RigaClassico(const std::string& rc, const std::vector<int>& residui, const std::string& rls,
                         const std::string& rapporto, const std::string& data) {
    std::string r = rc;
    for (std::size_t k = 0; k < 20; ++k) r += "\t" + (k < residui.size() ? std::to_string(residui[k]) : std::string());
    return r + "\t" + rls + "\t" + rapporto + "\t" + data + "\n";
}

TEST_F(ClassicoFinestra, TableLevelsAndOrders) {
    Calcola(DataDi(251));
    auto da = [](int primo, int ultimo, std::vector<int> v = {}) {
        for (int n = primo; n <= ultimo; ++n) v.push_back(n);
        return v;
    };
    // A keeps 12-20 packed from the left and has waited one row since C struck its 11.
    const std::string a = RigaClassico("     3", da(12, 20), "  1", "0,333", DataDi(247));
    const std::string b = RigaClassico("     2", da(21, 30, da(1, 10)), "  2", "1,000", DataDi(249));
    const std::string c = RigaClassico("     1", da(31, 49, {11}), "  1", "1,000", DataDi(250));
    const std::string d = RigaClassico("     0", da(50, 69), "   ", "0,000", DataDi(251));
    EXPECT_EQ(Lista(), IntestazioneClassico() + a + b + c + d);
    EXPECT_EQ(Esegui("dump frmTabelloneClassico10eLotto.cmdStampa enabled\n"), "True\n");

    Esegui("set frmTabelloneClassico10eLotto.cboOrdinamento \"Per ritardo di liv. sincrono\"\n");
    EXPECT_EQ(Lista(), IntestazioneClassico() + b + a + c + d) << "blank RLS last, ties oldest first";

    Esegui("click frmTabelloneClassico10eLotto.cmdLivello(9)\n");
    EXPECT_EQ(Lista(), IntestazioneClassico() + a);
    EXPECT_EQ(f().LivelloRichiesto, 0);
    Esegui("set frmTabelloneClassico10eLotto.cboOrdinamento \"Per ritardo cronologico\"\n");
    EXPECT_EQ(Lista(), IntestazioneClassico() + a) << "a new order keeps the level shown";

    Esegui("click frmTabelloneClassico10eLotto.cmdLivello(5)\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(Esegui("dump frmTabelloneClassico10eLotto.cmdPrintToFile enabled\n"), "True\n");

    // A day before draw 251 ends the table at 250: D is not there and every RC drops by one.
    Calcola(vb::FormatData(Seriale(251) - 1));
    ASSERT_EQ(f().ListView.Count(), 3);
    EXPECT_EQ(testsupport::Cella(f().ListView, 3, "QUANDO"), DataDi(250));
    EXPECT_EQ(f().ListView.Item(3).Text(), "     0");
}

TEST_F(ClassicoFinestra, ShortLookBackAndBadDatesAreRefused) {
    Calcola(DataDi(251));
    Calcola(DataDi(249));
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Il tabellone richiede almeno 250 estrazioni fino alla data finale !"}));
    EXPECT_EQ(f().ListView.Count(), 0) << "the table shown before is gone";
    EXPECT_EQ(Esegui("dump frmTabelloneClassico10eLotto.cmdStampa enabled\n"), "False\n");

    // A start date before the archive stops the calculation although the table does not use it.
    Esegui("set frmTabelloneClassico10eLotto.DTPickerDa " + vb::FormatData(Seriale(1) - 30) + "\n"
           "set frmTabelloneClassico10eLotto.DTPickerA " + DataDi(251) + "\n"
           "click frmTabelloneClassico10eLotto.cmdCalcola\n");
    EXPECT_EQ(Messaggi().size(), 2u);
    EXPECT_EQ(f().ListView.Count(), 0);
}

TEST_F(ClassicoFinestra, PrintoutAndReport) {
    Calcola(DataDi(251));
    const std::string titolo = "Quintara - Tabellone analitico 10eLotto al " + DataDi(251);
    const std::string bordo = "*-----*----*----*----*----*----*----*----*----*----*----*----*----*----*----*----*----*"
                              "----*----*----*----*-----*------*----------*";
    std::string rigaA = std::string(11, ' ') + "  3";
    for (int k = 0; k < 20; ++k) rigaA += vb::ADestra(k < 9 ? std::to_string(12 + k) : std::string("  "), 5);
    rigaA += "     1   0,333  " + DataDi(247);

    const auto file = dir.path() / "Classico.txt";
    Esegui("answer save " + file.string() + "\nclick frmTabelloneClassico10eLotto.cmdPrintToFile\n");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_EQ(testo.rfind(std::string(10, ' ') + "\r\n" + std::string(14, ' ') + titolo + "\r\n" + std::string(10, ' ') +
                              "\r\n" + std::string(9, ' ') + bordo + "\r\n",
                          0),
              0u)
        << testo;
    ASSERT_EQ(rigaA.size(), 140u);
    EXPECT_NE(testo.find("\r\n" + rigaA + "\r\n"), std::string::npos) << testo;

    platform.AnswerPrinter(2);
    Esegui("click frmTabelloneClassico10eLotto.cmdStampa\n");
    ASSERT_FALSE(platform.Documents().empty());
    const auto& documento = platform.Documents().back();
    EXPECT_EQ(documento.Orientation, ui::vbPRORLandscape);
    ASSERT_EQ(documento.Pages.size(), 2u) << "a page per copy";
    const auto righe = prova::RigheStampate(documento.Pages[1]);
    ASSERT_GE(righe.size(), 10u);
    EXPECT_EQ(righe[1], std::string(39, ' ') + titolo) << "centred on 132 columns";
    EXPECT_EQ(righe[3], " " + bordo);
    std::string stampataA = "     3";
    for (int k = 0; k < 9; ++k) stampataA += "   " + std::to_string(12 + k);
    stampataA.resize(110, ' ');
    stampataA += "  1 0,333   " + DataDi(247);
    EXPECT_EQ(righe[7], stampataA);
}

// A table that cannot get its memory lists nothing: the user is told so, its printout and text
// file stay off with the list empty, and the next run lists the table again.
TEST_F(ClassicoFinestra, ATableOutOfMemoryLeavesNothingToPrint) {
    if (!testsupport::MemoriaMancante::Possibile()) GTEST_SKIP() << "this build keeps the allocation functions";
    Calcola(DataDi(251));
    ASSERT_EQ(f().ListView.Count(), 4);
    {
        const testsupport::MemoriaMancante poca(8 << 10);
        Esegui("click frmTabelloneClassico10eLotto.cmdCalcola\n");
    }
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{common::MemoriaInsufficienteCalcolo}));
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(Esegui("dump frmTabelloneClassico10eLotto.cmdStampa enabled\n"
                     "dump frmTabelloneClassico10eLotto.cmdPrintToFile enabled\n"),
              "False\nFalse\n");

    Esegui("click frmTabelloneClassico10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().ListView.Count(), 4);
    EXPECT_EQ(Esegui("dump frmTabelloneClassico10eLotto.cmdStampa enabled\n"), "True\n");
}

} // namespace
