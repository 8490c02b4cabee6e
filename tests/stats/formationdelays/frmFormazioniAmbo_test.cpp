// The ambo formation window as the user drives it: the group chooser, both runs, the
// refusals, a stop in the frequency search, the consecutive runs, the report, the
// printout and the bet window.
#include "formationdelays/FinestreFormazioniProva.h"

#include "RigheStampate.h"
#include "bets/wagers/frmGiocate.h"
#include "stats/formationdelays/FormazioniConsecutive.h"
#include "stats/formationdelays/frmFormazioniAmbo.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

namespace {

namespace rf = stats::ritformazioni;

// Adds to the shared window fixture a short way to reach the ambo form; opening it, sending
// commands and collecting messages are inherited.
class FormazioniAmboFinestra : public formazioniprova::FinestraFormazioniProva {
protected:
    stats::frmFormazioniAmbo& f() { return ui::form<stats::frmFormazioniAmbo>(); }
};

// All the steps act on one open window, so each starts from the choices left by the one before;
// moving a block changes what the later ones see.
TEST_F(FormazioniAmboFinestra, GroupChooserAndBothRuns) {
    Apri("frmFormazioniAmbo");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Tutti i 90 numeri ");
    EXPECT_TRUE(f().fraAlgoritmoF.Visible());
    Esegui("click frmFormazioniAmbo.cmdFormazione(2)\nclick frmFormazioniAmbo.cmdNumero(5)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Numeri in Figura 5");
    // The figura of a number is its digital root, which runs from 1 to 9, so there is no group 0
    // to choose.
    EXPECT_FALSE(f().cmdNumero[0].Enabled());
    EXPECT_FALSE(f().fraAlgoritmoF.Visible());
    EXPECT_EQ(f().cboFormazione.ListCount(), 6) << "Terzine .. Ottine";

    Esegui("click frmFormazioniAmbo.cmdFormazione(1)\nclick frmFormazioniAmbo.cmdNumero(1)\n"
           "set frmFormazioniAmbo.cboFormazione \"Quartine per ambo\"\nclick frmFormazioniAmbo.cmdCalcola(0)\n");
    rf::ParametriFormazioni p;
    p.Tipo = rf::Gruppo::Decina;
    p.Cifra = 1;
    p.Dimensione = 4;
    // The expected draw count comes from tables read directly from the archive. The period end and
    // wheels 1 to 10 are set on a copy, so p reaches Attese holding only the group, digit and
    // size.
    const auto t = rf::LeggiTabelle(common::ctx().Estrazioni.Tutti(), [&] {
        auto q = p;
        q.Periodo.Fine = formazioniprova::DrawsFinestra;
        for (std::size_t w = 1; w <= 10; ++w) q.Ruote[w] = true;
        return q;
    }());
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), std::to_string(t->EstrazioniValide) + " Estrazioni analizzate");
    EXPECT_EQ(Righe(f().ListView[0]), Attese(p));
    EXPECT_EQ(f().ListView[0].Count(), 10);
    EXPECT_EQ(f().lblPer.Caption(), "100 %");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    // Sort key 0 is the row's text, so 1 is the delay column here and 2, after the second run, the
    // frequency column.
    EXPECT_EQ(f().ListView[0].SortKey(), 1);

    Esegui("click frmFormazioniAmbo.cmdCalcola(1)\n");
    // Only this flag changes, so the same group and size are now ranked by frequency.
    p.Frequenze = true;
    EXPECT_EQ(Righe(f().ListView[0]), Attese(p));
    EXPECT_EQ(f().ListView[0].SortKey(), 2);

    // A capogioco out of the group, then a ticked box left empty.
    Esegui("click frmFormazioniAmbo.cmdFormazione(0)\nclick frmFormazioniAmbo.cmdNumero(5)\n"
           "set frmFormazioniAmbo.chkCapo 1\nset frmFormazioniAmbo.txtNumeroDefinito 26\nclick frmFormazioniAmbo.cmdCalcola(0)\n");
    // Cadenza 5 holds the numbers ending in 5, so 26 is refused and 25, further down, is accepted.
    EXPECT_EQ(Messaggi().back(), "Capogioco non valido. E' necessario selezionare un valore compreso in Numeri in Cadenza 5");
    // The refusal also leaves no rows on show from the earlier runs.
    EXPECT_EQ(f().ListView[0].Count(), 0);
    Esegui("set frmFormazioniAmbo.txtNumeroDefinito 25\nclick frmFormazioniAmbo.cmdCalcola(0)\n");
    for (int r = 1; r <= f().ListView[0].Count(); ++r)
        EXPECT_NE(f().ListView[0].Item(r).Text().find("25"), std::string::npos);
    // The loop above would pass on an empty list, so this makes sure it had rows to look at.
    EXPECT_GT(f().ListView[0].Count(), 0);
    Esegui("set frmFormazioniAmbo.txtNumeroDefinito \"\"\nclick frmFormazioniAmbo.cmdCalcola(0)\n");
    EXPECT_EQ(Messaggi().back(), "Capogioco non valido. E' necessario selezionare un valore compreso in Numeri in Cadenza 5");
    // The capogioco box is cleared first, so that its own refusal cannot come up in place of the
    // one about the wheels.
    Esegui("set frmFormazioniAmbo.chkCapo 0\nset frmFormazioniAmbo.chkRuota(0) 0\nclick frmFormazioniAmbo.cmdCalcola(0)\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota !");
    // None of the refusals or finished runs above may leave the program marked as busy.
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

// A frequency ranking holds usable rows at every moment of the walk, so a stop still has something
// to show. Which rows they are depends on where it falls, so only their number is checked, from 1
// to 10.
TEST_F(FormazioniAmboFinestra, StopInTheFrequencySearchKeepsWhatItFound) {
    Apri("frmFormazioniAmbo");
    // Six numbers out of 90 make 622,614,630 combinations before any narrowing, so the search
    // still has work left when the stop arrives.
    Esegui("set frmFormazioniAmbo.Slider1 60\nset frmFormazioniAmbo.cboFormazione \"Sestine per ambo\"\n");
    EXPECT_EQ(f().txtPrecisione.Text(), "60 %");
    // Must be set before the click, because the command runs the search through to its end or its
    // stop.
    FermaNellaRicerca(3);
    Esegui("click frmFormazioniAmbo.cmdCalcola(1)\n");
    EXPECT_EQ(ricerche, 3) << "stopped inside the search";
    EXPECT_EQ(f().lblPer.Caption(), "Risultati parziali");
    EXPECT_EQ(f().ProgressBar1.Value(), f().ProgressBar1.Max()) << "a stopped search ends with its bar full, as a whole one";
    EXPECT_GT(f().ListView[0].Count(), 0);
    EXPECT_LE(f().ListView[0].Count(), 10);
    EXPECT_NE(f().lblEstrazioniConsiderate.Caption().find(" Estrazioni analizzate"), std::string::npos);
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdCalcola[0].Enabled()) << "the inputs come back after a stop";
    // The busy mark must be cleared and the progress window hidden on the stopped path too, not
    // only after a whole run.
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_FALSE(ui::form<common::frmElaborazioni>().Visible());

    // The delay search stopped gives no rank.
    FermaNellaRicerca(1);
    Esegui("click frmFormazioniAmbo.cmdCalcola(0)\n");
    // The least value is known only once every formation has been walked, so an unfinished pass
    // has no first rank to give, unlike the frequency search above.
    EXPECT_EQ(f().ListView[0].Count(), 0);
    EXPECT_EQ(f().lblPer.Caption(), "Risultati parziali");
    EXPECT_FALSE(f().cmdStampa.Enabled()) << "nothing to print";
}

TEST_F(FormazioniAmboFinestra, ConsecutiveRunsReportPrintAndBet) {
    Apri("frmFormazioniAmbo");
    Esegui("set frmFormazioniAmbo.chkConsecutivi 1\n");
    EXPECT_FALSE(f().Frame3.Enabled());
    EXPECT_TRUE(f().cboNumeroRisultatiFake.Visible());
    EXPECT_EQ(f().cboFormazione.ListCount(), 13);
    Esegui("click frmFormazioniAmbo.cmdCalcola(1)\n");
    // Three consecutive numbers run from 1.2.3 to 88.89.90, which makes 88 rows. The count is
    // asserted because the item and report checks below rely on it.
    ASSERT_EQ(f().ListView[0].Count(), 88);
    EXPECT_EQ(f().lblPer.Caption(), "100 %");
    EXPECT_EQ(f().ListView[0].SortKey(), 2);
    // The same search is called directly, with the window's period end and wheels 1 to 10 and
    // everything else at its default.
    const auto e = rf::CercaFormazioniConsecutive(common::ctx().Estrazioni.Tutti(), [] {
        rf::ParametriFormazioni p;
        p.Periodo.Fine = formazioniprova::DrawsFinestra;
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
        return p;
    }());
    std::vector<std::string> attese;
    for (const auto& r : e.Righe)
        attese.push_back(r.Testo + "|" + vb::ADestra(r.Ritardo, 6) + "|" + vb::ADestra(r.Frequenza, 6) + "|" +
                         vb::ADestra(r.RitardoMedio, 6) + "|" + vb::ADestra(r.RitardoMassimo, 6));
    // The expected rows are put in text order before comparing, so this checks their content; the
    // order shown is covered by the sort key above.
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(Righe(f().ListView[0]), attese);

    const auto file = dir / "ambo.txt";
    Esegui("answer save " + file.string() + "\nclick frmFormazioniAmbo.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Formazioni_x_ambo_Tutte");
    const auto linee = prova::RigheCrLf(testsupport::ReadFile(file));
    // Ten heading lines come before the rows, so linee[10] is the first formation.
    ASSERT_EQ(linee.size(), 10u + 88u);
    EXPECT_EQ(vb::Trim(linee[1]), "Elaborazione effettuata su Tutti i 90 numeri");
    EXPECT_EQ(vb::Trim(linee[3]), "Ruota/e : Tutte");
    EXPECT_EQ(linee[6], "Solo formazioni di numeri consecutivi");
    EXPECT_EQ(linee[8].substr(47, 4), "Rit.");
    // The report follows the order of the list, so its first row must match the first item. The
    // columns are fixed: the text takes characters 0 to 7, the delay 48 to 53 and R.max 76 to 81.
    const ui::ListItem& prima = f().ListView[0].Item(1);
    EXPECT_EQ(linee[10].size(), 88u);
    EXPECT_EQ(linee[10].substr(0, 8), prima.Text());
    EXPECT_EQ(linee[10].substr(48, 6), testsupport::Cella(f().ListView[0], 1, "Ritardo"));
    EXPECT_EQ(linee[10].substr(76, 6), testsupport::Cella(f().ListView[0], 1, "R.max"));

    Esegui("answer printer 1\nclick frmFormazioniAmbo.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    // 88 rows fill one page of 55 and leave 33 for the second.
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u) << "55 rows a page";

    Esegui("click frmFormazioniAmbo.cmdGioca\nclick frmFormazioniAmbo.cmdHelp\n");
    EXPECT_TRUE(ui::form<bets::frmGiocate>().Visible());
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4210");
}

} // namespace

// The time a search took is read on one clock, the one the program runs on: a search that
// takes no time on it reads "00:00:00", whatever the computer's own clock says.
TEST_F(FormazioniAmboFinestra, TheTimeTakenIsReadOnTheProgramsClock) {
    // Two windows with two buttons each make four runs. The form is looked up by name, so the ambo
    // fixture serves the terno window as well.
    for (const std::string w : {"frmFormazioniAmbo", "frmFormazioniTerno"})
        for (const char* pulsante : {"cmdCalcola(0)", "cmdCalcola(1)"}) {
            Apri(w);
            // The clock is set again before each click and does not move during the search, so the
            // difference is exactly zero. The dump ends with a line break, which is part of the
            // expected text.
            EXPECT_EQ(Esegui("clock 01/03/2021 10:00\nclick " + w + "." + pulsante + "\ndump " + w + ".lblTempo caption\n"),
                      "00:00:00\n")
                << w << " " << pulsante;
            // Unloading makes the next pass open a new window, so the label cannot still hold the
            // time of the previous run.
            ui::app().FindLoaded(w)->Unload();
        }
}
