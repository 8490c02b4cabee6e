// The double distance 45 window driven as the user drives it: the board's colour marks,
// the 90 test switched off and on, the steps, and its report with print and text file.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/Windows.h"
#include "cyclometry/distances/frmDoppiaDistanza45.h"
#include "cyclometry/distances/frmReportDD45.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

class DoppiaDistanza45Finestra : public prova::Cartella {
protected:
    void Apri() {
        const prova::Ruota nove{9, 81, 1, 2, 3}, cinquantaquattro{54, 4, 5, 6, 7};
        Lotto({
            prova::Estrazione("05/01/2021", {nove, cinquantaquattro}),
            prova::Estrazione("07/01/2021", {{36, 63, 10, 11, 12}}),
            prova::Estrazione("02/02/2021", {{90, 1, 2, 3, 4}}),
            prova::Estrazione("04/02/2021", {nove, cinquantaquattro}),
        });
        common::ScriviImpostazioni("Settings", {{"FineRicerca", "1"}});
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::SettaRestrizioni();
        common::RegisterCommonWindows();
        cyclometry::RegisterCyclometryWindows();
    }
    cyclometry::frmDoppiaDistanza45& f() { return ui::form<cyclometry::frmDoppiaDistanza45>(); }
    cyclometry::frmReportDD45& r() { return ui::form<cyclometry::frmReportDD45>(); }
    bool Segnata(int e) { return f().txtEstratto[e].BackColor() == ui::Nero && f().txtEstratto[e].ForeColor() == ui::Giallo; }
};

TEST_F(DoppiaDistanza45Finestra, MarksStepsNinetyAndReport) {
    Apri();
    Esegui("open frmDoppiaDistanza45\n");
    EXPECT_EQ(f().Caption(), "Formule a doppia distanza 45");
    EXPECT_TRUE(ui::Spuntata(f().chk90));
    // 9 and 81 on Bari, 54 on Cagliari: the first colour pair.
    for (int e : {1, 2, 6}) EXPECT_TRUE(Segnata(e)) << e;
    EXPECT_FALSE(Segnata(3));
    Esegui("click frmDoppiaDistanza45.cmdSuccessiva\n");
    EXPECT_EQ(f().IndiceEstrazione, 2);
    EXPECT_FALSE(Segnata(1)) << "the marks go with the draw";
    Esegui("click frmDoppiaDistanza45.cmdSuccessiva\nclick frmDoppiaDistanza45.cmdSuccessiva\n");
    EXPECT_EQ(f().IndiceEstrazione, 4);
    EXPECT_FALSE(Segnata(1)) << "a 90 on Bari two draws before";
    Esegui("click frmDoppiaDistanza45.chk90\n");
    EXPECT_TRUE(Segnata(1));
    EXPECT_EQ(f().txtEstratto[1].Text(), "9");
    Esegui("click frmDoppiaDistanza45.cmdSuccessiva\n");
    EXPECT_EQ(f().IndiceEstrazione, 4) << "the last draw stays";

    Esegui("click frmDoppiaDistanza45.cmdReport\nset frmReportDD45.UpDown1 3\n"
           "set frmReportDD45.DTPickerDa 05/01/2021\nclick frmReportDD45.cmdCalcola\n");
    const auto righe = r().Righe();
    ASSERT_GE(righe.size(), 12u);
    EXPECT_EQ(vb::RTrim(righe[0]), " Report per doppia distanza 45");
    EXPECT_EQ(righe[5], "05/01/2021: BA-CA f. 9");
    EXPECT_TRUE(r().cmdStampa.Enabled());
    Esegui("click frmReportDD45.optGiocati(1)\nclick frmReportDD45.cmdCalcola\n");
    // The period ends at the analysis period's last draw, the first here: one month.
    EXPECT_EQ(vb::RTrim(r().Righe()[6]), "     1 ambate,     1 ambi secchi,") << "36 alone is even";
    const auto file = dir / "dd45.txt";
    Esegui("answer save " + file.string() + "\nclick frmReportDD45.cmdPrintToFile\nanswer printer 1\n"
           "click frmReportDD45.cmdStampa\n");
    std::string atteso;
    for (const auto& s : r().Righe()) atteso += s + "\r\n";
    EXPECT_EQ(testsupport::ReadFile(file), atteso);
    EXPECT_EQ(platform.Documents().size(), 1u);

    // Without colpi of its own the window leaves their setting alone at closing.
    common::ScriviImpostazioni("Options", {{"NumeroColpi", "40"}});
    Esegui("close frmDoppiaDistanza45\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "NumeroColpi", ""), "40");
}

// The 90 test switched off and on again on the same draw: the search redone with the test
// marks nothing here (a 90 on Bari two draws before), so every box of the earlier search's
// figure shows the list background and navy text again.
TEST_F(DoppiaDistanza45Finestra, TickingNinetyAgainRemovesTheMarksOfTheSearchItLeft) {
    Apri();
    Esegui("open frmDoppiaDistanza45\nclick frmDoppiaDistanza45.cmdSuccessiva\nclick frmDoppiaDistanza45.cmdSuccessiva\n"
           "click frmDoppiaDistanza45.cmdSuccessiva\n");
    ASSERT_EQ(f().IndiceEstrazione, 4);
    const auto colori = [&](int e) {
        const std::string c = "frmDoppiaDistanza45.txtEstratto(" + std::to_string(e) + ")";
        return Esegui("dump " + c + " backcolor\ndump " + c + " forecolor\n");
    };
    const std::string libera = "16777215\n8388608\n";
    for (int e : {1, 2, 6}) EXPECT_EQ(colori(e), libera) << e;
    Esegui("click frmDoppiaDistanza45.chk90\n");
    for (int e : {1, 2, 6}) EXPECT_EQ(colori(e), "0\n65535\n") << e << " marked without the 90 test";
    Esegui("click frmDoppiaDistanza45.chk90\n");
    for (int e : {1, 2, 6}) EXPECT_EQ(colori(e), libera) << e;
    EXPECT_EQ(Esegui("dump frmDoppiaDistanza45.txtEstratto(1)\n"), "9\n");
}

} // namespace
