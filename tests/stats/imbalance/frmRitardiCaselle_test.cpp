// The delays by boxes driven through the scenario runner: calculation, the grid in two
// orders, the hand-over file, the highlight, the refusals, Esc, printout and text report.
#include "RigheStampate.h"
#include "ScompensatiProva.h"

#include "common/ArchivioLotto.h"
#include "common/ElencoNumeriDat.h"
#include "common/Windows.h"
#include "stats/Windows.h"
#include "stats/imbalance/frmRitardiCaselle.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

using scompensatiprova::Ciclico;
// Gives the date text of a draw from its number, so the tests can name draws; the same text fills
// the pickers and the expected titles.
const auto Data = scompensatiprova::DataCiclico;


// Each test starts on a fresh 260-draw archive and drives the window by script; form objects are
// read for the checks and, in the last test, changed directly.
class frmRitardiCaselleFinestra : public scompensatiprova::Finestre {
protected:
    void SetUp() override { scompensatiprova::Finestre::Apri(Ciclico(260)); }
    stats::frmRitardiCaselle& f() { return ui::form<stats::frmRitardiCaselle>(); }
    // Bari over draws 247-251, the phase of the cycle worked by hand in the calculation's tests.
    void Apri(int inizio = 247) {
        Esegui("open frmRitardiCaselle\n"
               "set frmRitardiCaselle.chkRuota(1) 1\n"
               "set frmRitardiCaselle.DTPickerDa " + Data(inizio) + "\n"
               "set frmRitardiCaselle.DTPickerA " + Data(251) + "\n");
        // Which boxes start ticked is left open: only those found ticked are cleared, with box 0
        // read after the others. This also lets a test call the helper again on a window already
        // in use.
        for (int w = 2; w <= 11; ++w)
            if (f().chkRuota[w].Value() == ui::vbChecked)
                Esegui("set frmRitardiCaselle.chkRuota(" + std::to_string(w) + ") 0\n");
        if (f().chkRuota[0].Value() == ui::vbChecked) Esegui("set frmRitardiCaselle.chkRuota(0) 0\n");
    }
    // The six captions of box k, counted from 0. The first is the position caption, which need not
    // be k + 1: ordered by number, box 60 shows 66.
    std::vector<std::string> Voce(int k) {
        return {f().lblPosizione[k].Caption(), f().lblNumero[k].Caption(), f().lblFrequenza[k].Caption(),
                f().lblValore[k].Caption(),    f().lblStorico[k].Caption(), f().lblRapporto[k].Caption()};
    }
};

TEST_F(frmRitardiCaselleFinestra, FillsTheGridAndHandsOverThirtyNumbers) {
    Apri();
    EXPECT_EQ(f().Caption(), "Quintara - Ritardi");
    // Checked before and after the calculation, so the pair shows that the calculation is what
    // enables printing.
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmRitardiCaselle.cmdCalcola\n");
    // Both ends of the period count: 247 to 251 is 5 draws.
    EXPECT_EQ(f().lblEstrazioni.Caption(), "Totale estrazioni analizzate: 5");
    EXPECT_EQ(Voce(0), (std::vector<std::string>{"1", "86", "5", "17", "17", "1,00"}));
    EXPECT_EQ(f().lblPosizione[0].ToolTipText(), "Ritardo della posiz. 1: 0");
    EXPECT_EQ(f().lblNumero[0].ToolTipText(), "Frequenza del n. 86: 0");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    common::ElencoNumeriDat dat;
    ASSERT_TRUE(common::LeggiElencoNumeri(common::FileRitardi, 1, dat));
    // The wheel code keeps its trailing space.
    EXPECT_EQ(dat.Ruote, "BA ");
    EXPECT_EQ(dat.Date.at(0), Data(251));
    // Only 30 of the grid's 90 numbers are handed over, starting with the one in box 0. The size
    // is asserted first because front() needs a list that is not empty.
    ASSERT_EQ(dat.Numeri.size(), 30u);
    EXPECT_EQ(dat.Numeri.front(), 86);

    // Another order shows the same result without reading the archive again.
    Esegui("set frmRitardiCaselle.cboOrdinamento \"Ordina per numero\"\n");
    // Ordered by number, box k holds number k + 1, so 61 is in box 60.
    EXPECT_EQ(Voce(60), (std::vector<std::string>{"66", "61", "0", "4", "17", "0,23"}));

    // Highlight 61 wherever it stands; it survives a change of order.
    Esegui("click frmRitardiCaselle.cmdTrova\nset frmRitardiCaselle.txtEstratto(1) 61\nclick frmRitardiCaselle.cmdOk\n");
    EXPECT_EQ(f().lblNumero[60].BackColor(), ui::Rosso);
    EXPECT_EQ(f().lblNumero[60].ForeColor(), ui::Giallo);
    Esegui("set frmRitardiCaselle.cboOrdinamento \"Ordina per ritardo attuale dei numeri\"\n");
    // Comparing the two conditions catches both failures: 61 losing its red, and another box, such
    // as 60, keeping it after the numbers move.
    for (int k = 0; k <= 89; ++k)
        EXPECT_EQ(f().lblNumero[k].BackColor() == ui::Rosso, f().lblNumero[k].Caption() == "61") << k;

    // A wheel click empties the grid.
    Esegui("set frmRitardiCaselle.chkRuota(2) 1\n");
    EXPECT_EQ(f().lblNumero[0].Caption(), "");
    EXPECT_FALSE(f().RisultatiPronti);
}

TEST_F(frmRitardiCaselleFinestra, RefusesAnEarlyStartAndMissingPositionsAndStopsOnEsc) {
    // Draw 150 is too early a start for this calculation, while 201 below is accepted.
    Apri(150);
    Esegui("click frmRitardiCaselle.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "La ruota BA non dispone di estrazioni sufficienti.\r\n"
                                 "E' necessario rivedere la data di inizio. Ricerca impossibile!");
    EXPECT_EQ(f().lblNumero[0].Caption(), "");

    Apri(201);
    Esegui("set frmRitardiCaselle.chkPosDet 1\nclick frmRitardiCaselle.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");
    // Bari's first position holds 18 numbers only: the others are never seen before the period.
    Esegui("set frmRitardiCaselle.chkPosizione(1) 1\nclick frmRitardiCaselle.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Ricerca impossibile. Rivedere le date di inizio-fine ricerca.");
    // Position box 1 is still ticked here, yet the search goes through: the position boxes count
    // only while chkPosDet is on.
    Esegui("set frmRitardiCaselle.chkPosDet 0\nclick frmRitardiCaselle.cmdCalcola\n");
    EXPECT_EQ(f().lblEstrazioni.Caption(), "Totale estrazioni analizzate: 51");

    // Esc held during the period (the check comes every 100 draws): nothing shown, nothing written.
    Lotto(Ciclico(400));
    // The successful search above may have left this file, which would make the check for its
    // absence meaningless.
    std::filesystem::remove(dir / "Datiutente" / "Ritardi.dat");
    // The start stays at draw 201, so the period is 200 draws, long enough to reach the Esc check;
    // the earlier 51 would not. Esc is queued before the click because it must arrive while the
    // calculation runs.
    Esegui("set frmRitardiCaselle.DTPickerA " + Data(400) + "\nduring-yield esc\nclick frmRitardiCaselle.cmdCalcola\n");
    EXPECT_FALSE(f().RisultatiPronti);
    EXPECT_EQ(f().lblEstrazioni.Caption(), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "Datiutente" / "Ritardi.dat"));
    EXPECT_TRUE(f().chkRuota[1].Enabled()) << "the inputs come back after the stop";
}

TEST_F(frmRitardiCaselleFinestra, PrintsAndWritesTheGridAsShown) {
    Apri();
    // The printer answer is queued before the click that asks for it. Two copies end up in one
    // document, hence four pages.
    Esegui("click frmRitardiCaselle.cmdCalcola\nanswer printer 2\nclick frmRitardiCaselle.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 4u) << "two pages a copy";
    const auto uno = prova::RigheStampate(pagine[0]);
    const std::string t1 = "Quintara by Verdane - Ritardi dal " + Data(247) + " al " + Data(251);
    EXPECT_EQ(vb::Trim(uno.at(0)), t1);
    EXPECT_EQ(vb::Trim(uno.at(1)), "Sulla/e ruota/e di BA");
    // Eight values, two more than the captions read by Voce, and the ratio gains a percent sign.
    // The text is 74 characters long, so the file's row below adds 6 spaces to reach 80; it must
    // not grow past 80, or the unsigned subtraction wraps.
    const std::string prima = "     1   86       5          0          0         17         17      1,00%";
    EXPECT_EQ(uno.at(10), prima);

    const auto file = dir / "rit.txt";
    Esegui("answer save " + file.string() + "\nclick frmRitardiCaselle.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Ritardi_BA.txt");
    const auto righe = prova::RigheCrLf(ReadFile(file));
    // Twelve heading lines, then one row for each of the 90 numbers, so the first row is at index
    // 12.
    ASSERT_EQ(righe.size(), 12u + 90u);
    EXPECT_EQ(righe[1], vb::Centrato(t1));
    EXPECT_EQ(righe[12], prima + std::string(80 - prima.size(), ' '));

    // Labels changed on screen: the report keeps what the search wrote, and the highlight
    // finds the numbers the boxes were given.
    f().lblEstrazioni.SetCaption("Totale estrazioni analizzate: 99");
    // Boxes 0 and 1 now both read 86, but only box 0 was given it by the search.
    f().lblNumero[1].SetCaption("86");
    const auto ancora = dir / "ancora.txt";
    Esegui("answer save " + ancora.string() + "\nclick frmRitardiCaselle.cmdPrintToFile\n");
    EXPECT_EQ(prova::RigheCrLf(ReadFile(ancora)), righe);
    Esegui(
        "click frmRitardiCaselle.cmdTrova\nset frmRitardiCaselle.txtEstratto(1) 86\nclick frmRitardiCaselle.cmdOk\n");
    // Box 2 serves as the plain colour, so no default colour has to be written here.
    EXPECT_EQ(f().lblNumero[1].BackColor(), f().lblNumero[2].BackColor()) << "box 1 holds another number";
}

} // namespace
