// The classic spy formations window driven as the user drives it: the period panel, the
// search appending its blocks, the refusals, the stop, the printout and the text report.
#include "SpiaProva.h"
#include "FinestreProva.h"
#include "RigheStampate.h"

#include "forecast/ambata/frmAmbataFormazioni.h"
#include "script/Runner.h"
#include "vb/vb.h"

using testsupport::ReadFile;

namespace {

// Each test gets its own archive and window by calling Apri first; f() then reaches the same form
// the script lines act on, so state set by a script can be read directly.
class AmbataFormazioniFinestra : public prova::Cartella {
protected:
    // The archive and the window registration come before the script, because "open" builds the
    // form by name over data already loaded.
    void Apri() {
        Lotto(spiaprova::Quattro());
        finestreprova::RegistraFinestre();
        // These few draws stand for Bari's own, which in the real archive begin at draw 174.
        common::ctx().PrimaEstrazioneRuota[1] = 1;
        // Wheel 1 (BA) is switched on and 11 off, so each result line names a single wheel. No
        // period option is chosen here: a test that depends on one sets it itself.
        Esegui("open frmAmbataFormazioni\n"
               "set frmAmbataFormazioni.chkRuota(1) 1\n"
               "set frmAmbataFormazioni.chkRuota(11) 0\n"
               "set frmAmbataFormazioni.DTPickerDa 05/01/2021\n"
               "set frmAmbataFormazioni.DTPickerA 12/01/2021\n"
               "set frmAmbataFormazioni.txtNumeroEstrazioniSuccessive 2\n"
               "set frmAmbataFormazioni.cboRisultati 3\n");
    }
    forecast::frmAmbataFormazioni& f() { return ui::form<forecast::frmAmbataFormazioni>(); }
    std::vector<std::string> Righe() { return f().Elenco.Righe(); }
};

TEST_F(AmbataFormazioniFinestra, EachRunAppendsItsBlock) {
    Apri();
    EXPECT_EQ(f().Elenco.RisultatiPerElaborazione, 3);
    Esegui("set frmAmbataFormazioni.optPeriodo(3) 1\nclick frmAmbataFormazioni.cmdCalcola\n");
    // Three results are asked for, so three lines follow the heading, ordered by hits over the 3
    // cases found: 3/3 is 100,0%, 2/3 is 66,7%, 1/3 is 33,3%. The blanks and the rule of 80 dashes
    // belong to the block and count in its 10 lines.
    const std::vector<std::string> blocco{
        "Dal 05/01/2021 al 12/01/2021",
        "Min. ambo in Decina Naturale. Ricerca di ambi nelle 2 successive",
        " ",
        "   3 volte su 3 (100,0%): Decina Naturale 0 ---> Decina naturale 0 su BA",
        "   2 volte su 3 (66,7%): Decina Naturale 0 ---> Decina naturale 2 su BA",
        "   1 volte su 3 (33,3%): Decina Naturale 0 ---> Decina naturale 8 su BA",
        " ",
        " ",
        std::string(80, '-'),
        " "};
    EXPECT_EQ(Righe(), blocco);
    EXPECT_EQ(f().lblDescrizioneFormazione[0].Caption(), " 1. 2. 3. 4. 5. 6. 7. 8. 9.10");
    // Tens split the 90 numbers into groups 0 to 8, so label 9 has no group to describe.
    EXPECT_FALSE(f().lblDescrizioneFormazione[9].Enabled());
    EXPECT_EQ(ui::app().FindLoaded("frmStoppaElaborazioni"), nullptr);

    // The last two draws by option 0: a second block below the first.
    Esegui("set frmAmbataFormazioni.optPeriodo(0) 1\nset frmAmbataFormazioni.txtNumeroEstrazioni 2\n"
           "click frmAmbataFormazioni.cmdCalcola\n");
    const auto tutte = Righe();
    // Guards the index below: the second block's heading sits at tutte[10], just after the first
    // block's 10 lines.
    ASSERT_GT(tutte.size(), blocco.size());
    EXPECT_EQ(tutte[blocco.size()], "Ultime 2 estrazioni fino al 12/01/2021");

    platform.AnswerPrinter(2);
    Esegui("click frmAmbataFormazioni.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    // Two copies share one document, one page each, so page index 1 is the second copy and must
    // carry the heading again.
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_EQ(prova::RigheStampate(pagine[1])[0], "Quintara - Analisi Formazioni classiche");

    const auto file = dir / "spia.txt";
    Esegui("answer save " + file.string() + "\nclick frmAmbataFormazioni.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    // Three heading lines precede the list, which starts at testo[3]; a list of 20 lines would
    // give a file of 23.
    ASSERT_EQ(testo.size(), tutte.size() + 3);
    EXPECT_EQ(testo[1], "Quintara - Analisi Formazioni classiche");
    EXPECT_EQ(testo[3], blocco[0]);

    Esegui("click frmAmbataFormazioni.cmdCancellaElenco\nclick frmAmbataFormazioni.cmdHelp\n");
    EXPECT_TRUE(Righe().empty());
    EXPECT_EQ(platform.EventsOf("Help")[0].args.at(1), "2040");
}

// Four attempts in one script, each putting right or stepping around the previous bad input so
// that the next check is reached. The last ticks a single position where two are needed.
TEST_F(AmbataFormazioniFinestra, RefusalsAddNothing) {
    Apri();
    Esegui("set frmAmbataFormazioni.txtNumeroEstrazioni abc\nclick frmAmbataFormazioni.cmdCalcola\n"
           "set frmAmbataFormazioni.optPeriodo(6) 1\nset frmAmbataFormazioni.txtanno 1870\nclick frmAmbataFormazioni.cmdCalcola\n"
           "set frmAmbataFormazioni.optPeriodo(3) 1\nset frmAmbataFormazioni.chkSuccessive 0\nclick frmAmbataFormazioni.cmdCalcola\n"
           "set frmAmbataFormazioni.chkSuccessive 1\nset frmAmbataFormazioni.chkPosDet 1\n"
           "set frmAmbataFormazioni.chkPosizione(1) 1\nclick frmAmbataFormazioni.cmdCalcola\n");
    // One message per click, in order, shows that each attempt stopped at its own check.
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Inserire un numero valido!", "Inserire un anno valido!",
                                                    "Inserire un numero di estrazioni valido !",
                                                    "E' necessario selezionare almeno 2 posizioni estrattive !"}));
    EXPECT_TRUE(Righe().empty());
}

// Box 10 and the single types exclude each other in both directions: ticking 10 clears 0 to 8, and
// ticking 2 clears 10.
TEST_F(AmbataFormazioniFinestra, AnyFormationClearsTheSingleTypesAndAStopAddsNoBlock) {
    Apri();
    Esegui("set frmAmbataFormazioni.chkFormazione(10) 1\n");
    for (int m = 0; m <= 8; ++m) EXPECT_EQ(f().chkFormazione[m].Value(), 0);
    Esegui("set frmAmbataFormazioni.chkFormazione(2) 1\n");
    EXPECT_EQ(f().chkFormazione[10].Value(), 0);
    EXPECT_EQ(f().chkFormazione[2].Value(), 1);
    // The stop is queued before the click because the search runs inside that click and only
    // yields along the way.
    Esegui("set frmAmbataFormazioni.optPeriodo(3) 1\nduring-yield click frmStoppaElaborazioni.cmdStop\n"
           "click frmAmbataFormazioni.cmdCalcola\n");
    // No search had run before, so an empty list means the stopped one left not even its heading.
    EXPECT_TRUE(Righe().empty());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
}

} // namespace
