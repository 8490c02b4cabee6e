// The delay/frequency window driven as the user drives it: stored type, type and count
// changes, the 20-cycle and archive-start refusals, calculate, sort, navigation,
// printout, report, bet window, help and the settings written on closing.
#include "ArchiviProva.h"
#include "ambata/FinestreProva.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/frmDati.h"
#include "forecast/methods/frmMetodoRiFre.h"
#include "script/Runner.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

// Runs the window by script over 830 draws and checks its settings, list, printout and reports.
// Apri stores the type before opening, since the window takes it from the settings as it opens,
// and then puts the end date on the last draw. A calculation fills ListView[0] and turns on the
// output buttons; a change of type, a refusal or Esc leaves the list empty. Tests that set the
// type must do so before the count, because a change of type brings back its default count.
class MetodoRiFreFinestra : public prova::Cartella {
protected:
    std::vector<common::RecordEstrazione> archivio = prova::ArchivioCasuale(830, "02/01/2010", 21);

    std::string DataDi(int d) { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(d - 1)])); }
    void Apri(const char* tipo = "0") {
        Lotto(archivio);
        finestreprova::RegistraFinestre();
        // "0" stands for Ambate and "1" for Ambi a tutte, as the tests below show.
        common::ScriviImpostazioni("Settings", {{"RiFreTipo", tipo}});
        Esegui("open frmMetodoRiFre\nset frmMetodoRiFre.DTPickerA " + DataDi(830) + "\n");
    }
    forecast::frmMetodoRiFre& f() { return ui::form<forecast::frmMetodoRiFre>(); }
};

TEST_F(MetodoRiFreFinestra, TheStoredTypeAndTheTypeChangeSetColumnsAndCounts) {
    Apri("1");
    // A reference, so the widths and titles read after the change of type are the current ones.
    auto& colonne = f().ListView[0].ColumnHeaders();
    EXPECT_EQ(f().cboScelta.Text(), "Ambi a tutte");
    // Pairs are analysed over all wheels together, so the wheel column is shrunk to nothing.
    EXPECT_EQ(colonne[1].Width, 0);
    EXPECT_EQ(colonne[2].Text, "Ambo");
    EXPECT_EQ(f().cboEstrazioni.Text(), "800");
    EXPECT_EQ(f().EstrazioniFinestra, 800);
    // A cycle is 40 draws for pairs and 18 for single numbers: 800 / 40 = 20, and 540 / 18 = 30
    // further down.
    EXPECT_EQ(f().lblEstrazioni.Caption(), "(20,00 cicli)");
    Esegui("click frmMetodoRiFre.cmdCalcola\n");
    // The pairs of 90 numbers: 90 * 89 / 2 = 4005.
    EXPECT_EQ(f().ListView[0].Count(), 4005);
    Esegui("set frmMetodoRiFre.cboScelta Ambate\n");
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_GT(colonne[1].Width, 0);
    EXPECT_EQ(colonne[2].Text, "Numero");
    EXPECT_EQ(f().cboEstrazioni.Text(), "360");
    Esegui("set frmMetodoRiFre.cboEstrazioni 540\n");
    EXPECT_EQ(f().lblEstrazioni.Caption(), "(30,00 cicli)");

    // Typing past the draws of the analysis period is refused.
    ui::form<common::frmDati>().lblQuanteEstrazioni.SetCaption("(830)");
    // One more 0 would turn 540 into 5400, past the 830 draws, so the key is refused and the text
    // stays.
    f().cboEstrazioni.UserKeyPress('0');
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{
                              "Non è possibile oltrepassare il n. estrazioni selezionate nel pannello impostazioni"}));
    EXPECT_EQ(f().cboEstrazioni.Text(), "540");

    // Closing keeps the type and the count.
    Esegui("close frmMetodoRiFre\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RiFreTipo", ""), "0");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RiFreCicli", ""), "540");

    // Minimised, it keeps nothing: the stored type stays.
    Esegui("open frmMetodoRiFre\nset frmMetodoRiFre.cboScelta \"Ambi a tutte\"\n");
    // State 1 is minimised. The type now chosen would be stored as "1", so finding "0" afterwards
    // shows that closing wrote nothing.
    f().SetWindowState(1);
    Esegui("close frmMetodoRiFre\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "RiFreTipo", ""), "0");
}

TEST_F(MetodoRiFreFinestra, WindowsTooShortOrBeforeTheFirstDrawAreRefused) {
    Apri();
    struct Caso {
        std::string tipo, estrazioni;
        int fine;
        std::string messaggio;
    };
    // The first two cases are one draw short of 20 cycles, 360 and 800 draws. In the third the
    // count is enough, but 360 draws ending at draw 359 would have to start at draw 0.
    const std::vector<Caso> casi{
        {"Ambate", "359", 830, "E' necessario selezionare almeno 20 cicli estrattivi"},
        {"Ambi a tutte", "799", 830, "E' necessario selezionare almeno 20 cicli estrattivi"},
        {"Ambate", "360", 359,
         "La finestra di 360 estrazioni al " + DataDi(359) + " inizia prima della prima estrazione dell'archivio"},
    };
    for (const Caso& c : casi) {
        // The type goes first: set after the count, it would replace 359 or 799 with its default.
        Esegui("set frmMetodoRiFre.cboScelta \"" + c.tipo + "\"\nset frmMetodoRiFre.cboEstrazioni " + c.estrazioni +
               "\nset frmMetodoRiFre.DTPickerA " + DataDi(c.fine) + "\nclick frmMetodoRiFre.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_EQ(f().ListView[0].Count(), 0);
        EXPECT_FALSE(f().cmdStampa.Enabled());
    }
    // The exact limit: 360 draws ending at draw 360 start at draw 1 and are accepted. The type and
    // count left by the last case still apply, giving 10 wheels by 90 numbers, 900 rows.
    Esegui("set frmMetodoRiFre.DTPickerA " + DataDi(360) + "\nclick frmMetodoRiFre.cmdCalcola\n");
    EXPECT_EQ(f().ListView[0].Count(), 900);
}

// Esc stops either kind: the inputs are off while it runs, the list stays empty with the
// output buttons off, the inputs come back, and the next run lists the same rows.
TEST_F(MetodoRiFreFinestra, EscStopsTheCalculationAndItListsNothing) {
    Apri();
    for (const char* tipo : {"Ambate", "Ambi a tutte"}) {
        Esegui(std::string("set frmMetodoRiFre.cboScelta \"") + tipo + "\"\nclick frmMetodoRiFre.cmdCalcola\n");
        ASSERT_EQ(f().ListView[0].Count(), std::string(tipo) == "Ambi a tutte" ? 4005 : 900) << tipo;
        // Kept as text to compare with the run after the stop.
        const auto righe = f().ListView[0].Dump();
        // The commands for the running calculation are queued before the click that starts it.
        // Their output is returned by Esegui, so it shows the state of the inputs during the run.
        const std::string durante = Esegui("during-yield dump frmMetodoRiFre.cmdCalcola enabled\n"
                                           "during-yield dump frmMetodoRiFre.chkUlRi enabled\n"
                                           "during-yield esc\nclick frmMetodoRiFre.cmdCalcola\n");
        EXPECT_EQ(durante, "False\nFalse\n") << tipo;
        // The list held a full result before this run, so an interrupted calculation must also
        // remove the earlier rows.
        EXPECT_EQ(f().ListView[0].Count(), 0) << tipo;
        EXPECT_FALSE(f().cmdStampa.Enabled()) << tipo;
        EXPECT_TRUE(f().chkUlRi.Enabled()) << tipo;
        // The same inputs must give the same rows, so nothing half done may carry over from the
        // stopped run.
        Esegui("click frmMetodoRiFre.cmdCalcola\n");
        EXPECT_EQ(f().ListView[0].Dump(), righe) << tipo;
        EXPECT_TRUE(f().cmdStampa.Enabled()) << tipo;
    }
}

TEST_F(MetodoRiFreFinestra, CalculatesSortsPrintsReportsAndPlays) {
    Apri();
    // A date between two draws ends the window at the earlier draw.
    const std::int32_t giorno = prova::Data(archivio[829]) - 1;
    // Makes sure the day chosen really falls between draws 829 and 830; with draws on consecutive
    // days it would be draw 829's own date.
    ASSERT_LT(prova::Data(archivio[828]), giorno);
    Esegui("set frmMetodoRiFre.DTPickerA " + vb::FormatData(giorno) + "\nset frmMetodoRiFre.chkUlRi 1\n"
           "click frmMetodoRiFre.cmdCalcola\n");
    // The window writes the date of the draw it actually used back into the picker.
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(829));
    // The same calculation called directly, with the end draw, the count and the last-delay option
    // set in the window.
    const auto attese = forecast::rifre::CalcolaRiFre(archivio, {forecast::rifre::TipoRiFre::Ambate, 829, 360, true});
    ASSERT_EQ(f().ListView[0].Count(), 900);
    const auto& r = attese[0];
    const std::string prima = f().ListView[0].Dump()[1];
    // Dump separates the cells with tabs, and the numbers are right-justified to their column's
    // width.
    EXPECT_EQ(prima, "      1\t" + common::ctx().NomiRuote[static_cast<std::size_t>(r.Ruota)] + "\t" + vb::ADestra(r.Primo, 5) +
                         "\t" + vb::ADestra(r.Ritardo, 5) + "\t" + vb::ADestra(r.Frequenza, 5) + "\t" +
                         vb::ADestra(r.UltimoRitardo, 5) + "\t" + vb::ADestra(r.Punti, 4));
    EXPECT_EQ(f().ListView[0].Item(900).Text(), "    900");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // Two copies are asked for, and each comes out as a document of its own.
    platform.AnswerPrinter(2);
    Esegui("click frmMetodoRiFre.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u); // every copy starts with its heading
    std::vector<std::string> stampate;
    for (const auto& pagina : platform.Documents()[0].Pages)
        for (auto& riga : prova::RigheStampate(pagina)) stampate.push_back(riga);
    // Tells position rows from headings and rules: characters 9 to 12 must hold a number above
    // zero. The length is tested first because substr throws when it starts past the end of the
    // string.
    const auto posizione = [](const std::string& s) { return s.size() >= 12 && s.substr(8, 4).find_first_not_of(' ') != std::string::npos
                                                                  && vb::Val(s.substr(8, 4)) > 0; };
    // The printout stops at 50 positions, while the report to file below carries all 900.
    EXPECT_EQ(std::count_if(stampate.begin(), stampate.end(), posizione), 50);

    const auto file = dir / "rifre.txt";
    Esegui("answer save " + file.string() + "\nclick frmMetodoRiFre.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    // Eight lines of heading come before the rows, so position 1 is at index 8.
    ASSERT_EQ(testo.size(), 8u + 900u);
    EXPECT_EQ(vb::Trim(testo[2]), "(20,00 cicli) analizzati");
    EXPECT_EQ(testo[5], "       | Pos. | Ruota      | N.    | Rit.att. | Freq. | Ult.rit. | Punti |");
    // The expected row is built over blanks, each replace putting back as many characters as it
    // takes out, so later columns do not shift.
    std::string riga(71, ' ');
    const std::string nome = vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(r.Ruota)]);
    riga.replace(11, 1, "1");
    // The wheel name is right-justified to end before index 24: a name of four letters fills 20 to
    // 23.
    riga.replace(24 - nome.size(), nome.size(), nome);
    riga.replace(29, 2, vb::ADestra(r.Primo, 2));
    riga.replace(38, 4, vb::ADestra(r.Ritardo, 4));
    riga.replace(47, 4, vb::ADestra(r.Frequenza, 4));
    riga.replace(57, 4, vb::ADestra(r.UltimoRitardo, 4));
    riga.replace(66, 4, vb::ADestra(r.Punti, 4));
    EXPECT_EQ(testo[8], riga);

    // Sorting by the points column: ascending at the first click, as text.
    Esegui("column frmMetodoRiFre.ListView(0) 7\n");
    EXPECT_EQ(f().ListView[0].Item(1).Text(), "      1");
    // A second click on the same column reverses the order.
    Esegui("column frmMetodoRiFre.ListView(0) 7\n");
    EXPECT_EQ(f().ListView[0].Item(1).Text(), "    900");
    // Every cell and the cycles label written over: the report keeps the rows and text the
    // calculation wrote, in the list's new order.
    for (int i = 1; i <= f().ListView[0].Count(); ++i)
        for (auto& cella : f().ListView[0].Item(i).cells) cella.Text = "77";
    f().lblEstrazioni.SetCaption("77");
    const auto ordinato = dir / "rifre2.txt";
    Esegui("answer save " + ordinato.string() + "\nclick frmMetodoRiFre.cmdPrintToFile\n");
    const auto dopo = prova::RigheCrLf(ReadFile(ordinato));
    ASSERT_EQ(dopo.size(), testo.size());
    EXPECT_EQ(vb::Trim(dopo[2]), "(20,00 cicli) analizzati");
    // The position field is right-justified and ends at index 11, so 900 takes indexes 9 to 11.
    EXPECT_EQ(dopo[8].substr(9, 3), "900");
    // Position 1, first in the earlier report, is now the last line and otherwise unchanged.
    EXPECT_EQ(dopo.back(), testo[8]);

    Esegui("click frmMetodoRiFre.cmdGioca\nclick frmMetodoRiFre.cmdHelp\n");
    EXPECT_TRUE(ui::app().FindLoaded("frmGiocate"));
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "6130");
}

TEST_F(MetodoRiFreFinestra, NavigationMovesTheEndDateByOneDraw) {
    Apri();
    // Already at the last draw, so going forward leaves the date where it is; going back from draw
    // 1 does the same below.
    Esegui("click frmMetodoRiFre.cmdSuccessiva\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(830));
    Esegui("click frmMetodoRiFre.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(829));
    Esegui("set frmMetodoRiFre.DTPickerA " + DataDi(1) + "\nclick frmMetodoRiFre.cmdPrecedente\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(1));
    Esegui("click frmMetodoRiFre.cmdUltima\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), DataDi(830));
}

} // namespace
