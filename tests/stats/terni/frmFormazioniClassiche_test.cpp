// The classic formations window driven as the user drives it: the groups, the refusals,
// the ambi table and the marked list.
#include "ArchiviProva.h"
#include "terni/FinestreProva.h"
#include "RitardiProva.h"

#include "RigheStampate.h"
#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/terni/frmFormazioniClassiche.h"
#include "ui/App.h"
#include "ui/Palette.h"

#include <gtest/gtest.h>

namespace {

// Drives the classic formations window by script and compares its list, captions, messages, saved
// file and printed pages with results worked out by hand. The fixture builds an archive of two
// draws, 01/01 and 02/01/2021, with numbers for Bari and Cagliari alone. A test calls Periodo
// first, then runs scripts through Esegui, where queued answers and during-yield lines must come
// before the click that uses them. The checks read the same window back through f() and Riga, so a
// step starts from the state the last one left.
class FormazioniClassicheFinestra : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Apri(ritardiprova::Archivio({
            {{1, 2, 3, 4, 5}, {11, 22, 30, 40, 50}},
            {{60, 61, 62, 63, 64}, {11, 12, 13, 14, 15}},
        }));
    }
    stats::frmFormazioniClassiche& f() { return ui::form<stats::frmFormazioniClassiche>(); }
    std::string Riga(int r) { return finestreprova::Riga(f().ListView1, r); }
    // Opens the window before setting its dates, which take in both draws of the archive. The
    // tests of this fixture begin with it.
    void Periodo() {
        Esegui("open frmFormazioniClassiche\nset frmFormazioniClassiche.DTPickerDa 01/01/2021\n"
               "set frmFormazioniClassiche.DTPickerA 02/01/2021\n");
    }
};

TEST_F(FormazioniClassicheFinestra, DecineByFrequencyAndGemelliByDelay) {
    Periodo();
    EXPECT_EQ(f().lblDescrizioneFormazione[8].Caption(), "81.82.83.84.85.86.87.88.89.90");
    EXPECT_FALSE(f().lblDescrizioneFormazione[9].Enabled());
    Esegui("set frmFormazioniClassiche.cboTipoRicerca Frequenza\nclick frmFormazioniClassiche.cmdCalcola\n");
    ASSERT_EQ(f().ListView1.Count(), 9);
    // 1 to 5 came out together on Bari, and five numbers make 5 x 4 / 2 = 10 ambi: the frequency
    // counts pairs, not draws.
    EXPECT_EQ(Riga(1), " 1. 2. 3. 4. 5. 6. 7. 8. 9.10|10|0|0|0|0|0|0|0|0|0|0");
    EXPECT_EQ(Riga(2), "11.12.13.14.15.16.17.18.19.20|0|10|0|0|0|0|0|0|0|0|0") << "the draw with 11 alone adds no ambo";
    EXPECT_TRUE(finestreprova::CellaSotto(f().ListView1, 1, "BA").Bold) << "the maximum";
    const auto larghezza = [this](const char* ruota) {
        return f().ListView1.ColumnHeaders().at(static_cast<std::size_t>(testsupport::Colonna(f().ListView1, ruota))).Width;
    };
    EXPECT_EQ(larghezza("BA"), 700);
    EXPECT_EQ(larghezza("CA"), 700) << "every cell of the maximum";
    EXPECT_EQ(larghezza("FI"), 600);
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // Choosing another formation drops the old rows, the print button and the old first heading at
    // once, before a new calculation runs.
    Esegui("click frmFormazioniClassiche.optOrdine(13)\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_EQ(f().ListView1.ColumnHeaders()[0].Text, "Ambo");
    Esegui("set frmFormazioniClassiche.cboTipoRicerca \"Ritardo storico\"\nclick frmFormazioniClassiche.cmdCalcola\n");
    // The eight twin numbers, 11 to 88, make 8 x 7 / 2 = 28 pairs, listed even if they never came
    // out.
    ASSERT_EQ(f().ListView1.Count(), 28);
    EXPECT_EQ(Riga(1), "11.22|--|--|--|--|--|--|--|--|--|--|--");
    // 11.22 came out on Cagliari in the first draw, but its cell reads "--" like the others, so
    // the check has to be on the colour.
    EXPECT_EQ(finestreprova::CellaSotto(f().ListView1, 1, "CA").ForeColor, ui::Rosso);
}

// Esc stops either calculation, of groups or of ambi: nothing is listed, there is nothing to
// print, the inputs come back, and the next run lists in full.
TEST_F(FormazioniClassicheFinestra, EscStopsTheCalculationAndListsNothing) {
    Periodo();
    // The during-yield lines wait for the calculation to yield and run in the order given. The
    // dump must precede Esc, to catch the button while the run is still on.
    const std::string durante = Esegui("set frmFormazioniClassiche.cboTipoRicerca Frequenza\n"
                                       "during-yield dump frmFormazioniClassiche.cmdCalcola enabled\nduring-yield esc\n"
                                       "click frmFormazioniClassiche.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui("click frmFormazioniClassiche.cmdCalcola\n");
    ASSERT_EQ(f().ListView1.Count(), 9);
    EXPECT_EQ(Riga(1), " 1. 2. 3. 4. 5. 6. 7. 8. 9.10|10|0|0|0|0|0|0|0|0|0|0");

    Esegui("click frmFormazioniClassiche.optOrdine(13)\nduring-yield esc\nclick frmFormazioniClassiche.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("click frmFormazioniClassiche.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Count(), 28);
}

TEST_F(FormazioniClassicheFinestra, RefusalsAndTheAmbiTable) {
    Periodo();
    Esegui("click frmFormazioniClassiche.optOrdine(13)\nset frmFormazioniClassiche.cboSorte Terni\n"
           "click frmFormazioniClassiche.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile cercare terni con l'opzione selezionata!");
    Esegui("click frmFormazioniClassiche.optOrdine(12)\nset frmFormazioniClassiche.cboSorte Estratti\n"
           "click frmFormazioniClassiche.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Impossibile cercare estratti con l'opzione selezionata!");
    // Without the ambi table the vertibili are refused with the reader's message.
    std::filesystem::remove(dir / "Dati/Datiambi.dat");
    // Option 12 is still chosen. The window was opened before the file was removed, so this
    // refusal shows that the table is read when the calculation runs.
    Esegui("set frmFormazioniClassiche.cboSorte Ambi\nclick frmFormazioniClassiche.cmdCalcola\n");
    EXPECT_NE(Messaggi().back().find("corrotto o mancante"), std::string::npos) << Messaggi().back();
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

TEST_F(FormazioniClassicheFinestra, ReportAndPrintoutOfTheList) {
    Periodo();
    Esegui("click frmFormazioniClassiche.cmdCalcola\n");
    // Another sorte, search type or period keeps the list: the outputs head it with the run's own.
    Esegui("set frmFormazioniClassiche.cboTipoRicerca Frequenza\nset frmFormazioniClassiche.cboSorte Estratti\n"
           "set frmFormazioniClassiche.DTPickerDa 02/01/2021\nset frmFormazioniClassiche.DTPickerA 03/01/2021\n");
    ASSERT_EQ(f().ListView1.Count(), 9);
    // The outputs come from the rows the calculation listed, not from the cells on screen.
    finestreprova::ScriviSopra(f().ListView1);
    const auto file = dir / "f.txt";
    const std::string out =
        Esegui("answer save " + file.string() + "\nclick frmFormazioniClassiche.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find(" DECINA NATURALE - Ritardo attuale per ambo"), std::string::npos) << out;
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    // 39 lines: 27 for nine groups at three lines each, and 12 of fixed text. The first group has
    // its numbers at index 12 and its values at 13.
    ASSERT_EQ(righe.size(), 11u + 9u * 3u + 1u);
    EXPECT_EQ(righe[1], std::string(36, ' ') + "Quintara");
    EXPECT_EQ(vb::Trim(righe[3]), "DECINA NATURALE - Ritardo attuale per ambo");
    EXPECT_EQ(righe[5], std::string(40, ' '));
    // The pickers now read 02/01 to 03/01/2021; the heading must keep the dates of the run.
    EXPECT_EQ(vb::Trim(righe[6]), "Dal 01/01/2021 al 02/01/2021");
    EXPECT_EQ(righe[9], "          | BA | CA | FI | GE | MI | NA | PA | RO | TO | VE | NZ |");
    EXPECT_EQ(righe[12], std::string(23, ' ') + " 1. 2. 3. 4. 5. 6. 7. 8. 9.10");
    // Bari had an ambo of this group in the first draw, so one draw has passed since. Cagliari had
    // none in either, which makes 2. Wheels without draws stay at 0.
    EXPECT_EQ(righe[13], std::string(11, ' ') + "   1    2    0    0    0    0    0    0    0    0    0 ");

    Esegui("answer printer 2\nclick frmFormazioniClassiche.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u) << "each copy on its own page";
    const auto prima = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(vb::Trim(prima.at(1)), "DECINA NATURALE - Ritardo attuale per ambo");
    EXPECT_EQ(vb::Trim(prima.at(3)), "Dal 01/01/2021 al 02/01/2021");
    EXPECT_EQ(prima.at(10), "             1    2    0    0    0    0    0    0    0    0    0");
    EXPECT_EQ(vb::Trim(prima.at(6)), "| BA | CA | FI | GE | MI | NA | PA | RO | TO | VE | NZ |");
}

} // namespace

// The bar of a group formation runs over the groups its labels show: as many steps as labels
// in use (nine decine, ten cadenze), full at the end.
TEST_F(FormazioniClassicheFinestra, TheBarOfAGroupFormationCountsTheLabelsInUse) {
    Periodo();
    int viste = 0;
    // Indices with no button are skipped. Options 12 and 13 stay out of the loop because they list
    // pairs, not the labelled groups.
    for (int i = 0; i < 11; ++i) {
        const std::string scelta = "optOrdine(" + std::to_string(i) + ")";
        if (!ui::app().FindLoaded("frmFormazioniClassiche")->FindControl("optOrdine", i)) continue;
        Esegui("click frmFormazioniClassiche." + scelta + "\n");
        int inUso = 0;
        for (const auto& [k, etichetta] : f().lblDescrizioneFormazione) inUso += etichetta->Enabled() ? 1 : 0;
        ASSERT_GT(inUso, 0) << scelta;
        ++viste;
        const std::string pieno = std::to_string(inUso);
        // The dump opens with value [min..max]. For nine groups "9 [0..9]" takes 2 x 1 + 6 = 8
        // characters, for ten "10 [0..10]" takes 2 x 2 + 6 = 10; the cut drops what follows.
        EXPECT_EQ(Esegui("click frmFormazioniClassiche.cmdCalcola\ndump frmFormazioniClassiche.ProgressBar1\n")
                      .substr(0, 2 * pieno.size() + 6),
                  pieno + " [0.." + pieno + "]")
            << scelta;
    }
    // Keeps the test from passing if the loop found no buttons: at least nine formations must have
    // run.
    EXPECT_GE(viste, 9);
}
