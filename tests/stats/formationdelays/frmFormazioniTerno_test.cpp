// The terno formation window as the user drives it: both runs beside the search's own
// rows, a stop in the frequency search, the wheels taken over at activation, the report
// and the printout.
#include "formationdelays/FinestreFormazioniProva.h"

#include "RigheStampate.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "stats/formationdelays/frmFormazioniTerno.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace rf = stats::ritformazioni;

// The tests drive the window with script lines passed to Esegui, then read its controls directly
// through f(). A check therefore sees the state that the last script line left behind.
class FormazioniTernoFinestra : public formazioniprova::FinestraFormazioniProva {
protected:
    stats::frmFormazioniTerno& f() { return ui::form<stats::frmFormazioniTerno>(); }
};

TEST_F(FormazioniTernoFinestra, BothRunsOverAGroup) {
    Apri("frmFormazioniTerno");
    Esegui("set frmFormazioniTerno.cboFormazione \"Decine per terno\"\nclick frmFormazioniTerno.cmdFormazione(5)\n");
    // Ten numbers were chosen first, but the group picked by cmdFormazione(5) doesn't allow that
    // size, so the box falls back to Quartine.
    EXPECT_EQ(f().cboFormazione.Text(), "Quartine per terno") << "gemelli stop at settine";
    EXPECT_FALSE(f().cboNumeroRisultati.Visible());
    // The size is set after the group, because changing the group can put another size in the box,
    // as the step above shows.
    Esegui("click frmFormazioniTerno.cmdFormazione(3)\nclick frmFormazioniTerno.cmdNumero(2)\n"
           "set frmFormazioniTerno.cboFormazione \"Cinquine per terno\"\nclick frmFormazioniTerno.cmdCalcola(0)\n");
    // The same search described by hand: groups of five out of Quindicina 2, for sorte 3. Attese
    // turns it into the rows the list must show.
    rf::ParametriFormazioni p;
    p.Sorte = 3;
    p.Tipo = rf::Gruppo::Quindicina;
    p.Cifra = 2;
    p.Dimensione = 5;
    EXPECT_EQ(Righe(f().ListView[0]), Attese(p));
    EXPECT_EQ(f().ListView[0].Count(), 10);
    EXPECT_EQ(f().lblPer.Caption(), "100 %");
    Esegui("click frmFormazioniTerno.cmdCalcola(1)\n");
    // Nothing else in p changes, so the second run is checked as the same search with the
    // frequencies switched on.
    p.Frequenze = true;
    EXPECT_EQ(Righe(f().ListView[0]), Attese(p));
    EXPECT_NE(f().lblEstrazioniConsiderate.Caption().find(" Estrazioni analizzate"), std::string::npos);

    // The outputs take the description and completion the window showed, not the labels now,
    // and no capogioco typed since.
    f().lblDescrizione.SetCaption(" Tutti i 90 numeri");
    f().lblPer.SetCaption("Risultati parziali");
    const auto file = dir / "terno.txt";
    Esegui("set frmFormazioniTerno.chkCapo 1\nset frmFormazioniTerno.txtNumeroDefinito 7\n"
           "answer save " + file.string() + "\nclick frmFormazioniTerno.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Formazioni_x_terno_Tutte");
    const auto linee = prova::RigheCrLf(testsupport::ReadFile(file));
    // Ten lines of heading, 0 to 9, and then the ten rows. This is why linee[8] holds the column
    // titles and linee[10] the first row.
    ASSERT_EQ(linee.size(), 10u + 10u);
    EXPECT_EQ(vb::Trim(linee[1]), "Elaborazione effettuata su Numeri in Quindicina 2");
    EXPECT_EQ(vb::Trim(linee[3]), "Ruota/e : Tutte");
    EXPECT_EQ(linee[8], std::string(16, ' ') + "Numeri                          Rit.   Freq.  R.Med.");
    const ui::ListItem& prima = f().ListView[0].Item(1);
    // A row is a margin of 12 characters and 56 of columns. Five numbers of two digits with four
    // dots take 14 characters, and the frequency is six wide, 41 characters into the columns.
    EXPECT_EQ(linee[10].size(), 12u + 56u);
    EXPECT_EQ(linee[10].substr(12, 14), prima.Text());
    EXPECT_EQ(linee[10].substr(12 + 41, 6), testsupport::Cella(f().ListView[0], 1, "Frequenza"));
    Esegui("answer printer 2\nclick frmFormazioniTerno.cmdStampa\nclick frmFormazioniTerno.cmdHelp\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    // The label read "Risultati parziali" when the printout was made, so a line with "100 %" can
    // come only from what the window kept of the run.
    EXPECT_NE(std::find_if(stampate.begin(), stampate.end(),
                           [](const std::string& r) {
                               return r.find(" al ") != std::string::npos && r.find(" - 100 %") != std::string::npos;
                           }),
              stampate.end());
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4230");
}

TEST_F(FormazioniTernoFinestra, StopAndWheelsTakenOverOnActivation) {
    Apri("frmFormazioniTerno");
    // Decine: a search that the window asks about more than once, however fast the machine.
    Esegui("set frmFormazioniTerno.Slider1 60\nset frmFormazioniTerno.cboFormazione \"Decine per terno\"\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "Precisione", ""), "60");
    // The stop is set up before the click, because the search runs to its end inside Esegui. The
    // count of 2 checked below shows that it went no further than the second question.
    FermaNellaRicerca(2);
    Esegui("click frmFormazioniTerno.cmdCalcola(1)\n");
    EXPECT_EQ(ricerche, 2);
    EXPECT_EQ(f().lblPer.Caption(), "Risultati parziali");
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max()) << "a stopped search ends with its bar full, as a whole one";
    // A search stopped early may not have filled the list, so the upper bound is all that can be
    // checked.
    EXPECT_LE(f().ListView[0].Count(), 10);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_TRUE(f().chkRuota[3].Enabled());

    // The third letter is the Y and it answers to chkRuota[3]: the letters start from chkRuota[1],
    // while chkRuota[0] is the box for all the wheels and must stay clear.
    common::ScriviImpostazioni("Settings", {{"Ruote", "NNYNNNNNNNN"}});
    // The setting was written with the window already open. Activation is the step that makes the
    // window read it again.
    f().UserActivate();
    EXPECT_EQ(f().chkRuota[3].Value(), 1);
    EXPECT_EQ(f().chkRuota[0].Value(), 0);
    EXPECT_EQ(f().ListView[0].Count(), 0) << "a changed wheel empties the list";

    // The close box stops the search, and the window closes once it has stopped.
    FermaNellaRicerca(2, true);
    Esegui("click frmFormazioniTerno.cmdCalcola(1)\n");
    EXPECT_EQ(ricerche, 2);
    // The window is looked up with isLoaded and not read through f(), since it should be gone by
    // now.
    EXPECT_FALSE(ui::isLoaded<stats::frmFormazioniTerno>());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_FALSE(ui::form<common::frmElaborazioni>().Visible());
}

} // namespace

// Both formation windows keep their rows when the capogioco or the period changes: the printout
// and the text report head them with the search that found them. A wheel ticked empties the
// list, and then there is nothing to give out.
TEST_F(FormazioniTernoFinestra, BothWindowsHeadTheirRowsWithTheRunThatFoundThem) {
    struct Caso {
        std::string w;
        std::string ruoteStampate; // the terno printout names no capogioco
    };
    for (const auto& [w, ruoteStampate] : {Caso{"frmFormazioniAmbo", "Ruota/e : Tutte - Capogioco : 22"},
                                            Caso{"frmFormazioniTerno", "Ruota/e : Tutte"}}) {
        SCOPED_TRACE(w);
        // Both windows print to the same platform within one test, so the checks count from the
        // documents already there.
        const std::size_t stampati = platform.Documents().size();
        Apri(w);
        Esegui("set " + w + ".chkRuota(0) 1\nclick " + w + ".cmdFormazione(5)\nset " + w + ".chkCapo 1\nset " + w + ".txtNumeroDefinito 22\nclick " +
               w + ".cmdCalcola(0)\n");
        // The two windows are reached through their common base. The cast isn't checked at run
        // time, so w must name a window derived from FinestraFormazioni, and f must not be used
        // after the close at the end of the pass.
        auto& f = static_cast<stats::FinestraFormazioni&>(*ui::app().FindLoaded(w));
        const int trovate = f.ListView[0].Count();
        ASSERT_GT(trovate, 0);
        Esegui("set " + w + ".txtNumeroDefinito 33\nset " + w + ".DTPickerDa " + common::DataEstrazione(5) + "\nset " +
               w + ".DTPickerA " + common::DataEstrazione(30) + "\n");
        // The rows must outlive the new capogioco and period, or the headings checked below would
        // prove nothing.
        ASSERT_EQ(f.ListView[0].Count(), trovate);
        // The text report names the capogioco for both windows, unlike the printout, which is
        // compared with ruoteStampate.
        const std::string ruote = "Ruota/e : Tutte - Capogioco : 22";
        const std::string periodo = "Elaborazione dal " + common::DataEstrazione(1) + " al " +
                                    common::DataEstrazione(formazioniprova::DrawsFinestra) + " - 100 %";
        const auto file = dir / (w + ".txt");
        Esegui("answer save " + file.string() + "\nclick " + w + ".cmdPrintToFile\nanswer printer 1\nclick " + w +
               ".cmdStampa\n");
        const auto linee = prova::RigheCrLf(testsupport::ReadFile(file));
        ASSERT_GT(linee.size(), 4u);
        EXPECT_EQ(vb::Trim(linee[3]), ruote);
        ASSERT_EQ(platform.Documents().size(), stampati + 1);
        const auto stampate = prova::RigheStampate(platform.Documents().back().Pages.at(0));
        // The whole trimmed line has to be equal. A partial match would let "Ruota/e : Tutte" pass
        // on a line that goes on to name a capogioco.
        const auto presente = [&](const std::string& riga) {
            return std::any_of(stampate.begin(), stampate.end(), [&](const std::string& r) { return vb::Trim(r) == riga; });
        };
        EXPECT_TRUE(presente(ruoteStampate));
        EXPECT_TRUE(presente(periodo));

        // Messages pile up across the two passes, so only those after this point are compared: one
        // for the printout and one for the report.
        const std::size_t letti = Messaggi().size();
        Esegui("set " + w + ".chkRuota(1) 1\nclick " + w + ".cmdStampa\nanswer save " + (dir / "vuoto.txt").string() +
               "\nclick " + w + ".cmdPrintToFile\n");
        const auto messaggi = Messaggi();
    EXPECT_EQ(std::vector<std::string>(messaggi.begin() + static_cast<std::ptrdiff_t>(letti), messaggi.end()),
                  (std::vector<std::string>{common::NullaDaStampare, common::NullaDaStampare}));
        EXPECT_FALSE(std::filesystem::exists(dir / "vuoto.txt"));
        EXPECT_EQ(platform.Documents().size(), stampati + 1);
        // The answer to the save request was never used, since the report was refused. Left
        // waiting, it could be taken by the next window's save.
        platform.ClearAnswers();
        Esegui("close " + w + "\n");
    }
}
