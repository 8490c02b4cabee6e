// The terno formation window as the user drives it: both runs beside the search's own
// rows, a stop in the frequency search, the wheels taken over at activation, the report
// and the printout.
#include "formationdelays/FinestreFormazioniProva.h"

#include "RigheStampate.h"
#include "common/clsIni.h"
#include "stats/formationdelays/frmFormazioniTerno.h"
#include "support/ColonneLista.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace rf = stats::ritformazioni;

class FormazioniTernoFinestra : public formazioniprova::FinestraFormazioniProva {
protected:
    stats::frmFormazioniTerno& f() { return ui::form<stats::frmFormazioniTerno>(); }
};

TEST_F(FormazioniTernoFinestra, BothRunsOverAGroup) {
    Apri("frmFormazioniTerno");
    Esegui("set frmFormazioniTerno.cboFormazione \"Decine per terno\"\nclick frmFormazioniTerno.cmdFormazione(5)\n");
    EXPECT_EQ(f().cboFormazione.Text(), "Quartine per terno") << "gemelli stop at settine";
    EXPECT_FALSE(f().cboNumeroRisultati.Visible());
    Esegui("click frmFormazioniTerno.cmdFormazione(3)\nclick frmFormazioniTerno.cmdNumero(2)\n"
           "set frmFormazioniTerno.cboFormazione \"Cinquine per terno\"\nclick frmFormazioniTerno.cmdCalcola(0)\n");
    rf::ParametriFormazioni p;
    p.Sorte = 3;
    p.Tipo = rf::Gruppo::Quindicina;
    p.Cifra = 2;
    p.Dimensione = 5;
    EXPECT_EQ(Righe(f().ListView[0]), Attese(p));
    EXPECT_EQ(f().ListView[0].Count(), 10);
    EXPECT_EQ(f().lblPer.Caption(), "100 %");
    Esegui("click frmFormazioniTerno.cmdCalcola(1)\n");
    p.Frequenze = true;
    EXPECT_EQ(Righe(f().ListView[0]), Attese(p));
    EXPECT_NE(f().lblEstrazioniConsiderate.Caption().find(" Estrazioni analizzate"), std::string::npos);

    // The outputs take the description and completion the window showed, not the labels now.
    f().lblDescrizione.SetCaption(" Tutti i 90 numeri");
    f().lblPer.SetCaption("Risultati parziali");
    const auto file = dir / "terno.txt";
    Esegui("set frmFormazioniTerno.chkCapo 1\nset frmFormazioniTerno.txtNumeroDefinito 7\n"
           "answer save " + file.string() + "\nclick frmFormazioniTerno.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Formazioni_x_terno_Tutte");
    const auto linee = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_EQ(linee.size(), 10u + 10u);
    EXPECT_EQ(vb::Trim(linee[1]), "Elaborazione effettuata su Numeri in Quindicina 2");
    EXPECT_EQ(vb::Trim(linee[3]), "Ruota/e : Tutte - Capogioco : 7");
    EXPECT_EQ(linee[8], std::string(16, ' ') + "Numeri                          Rit.   Freq.  R.Med.");
    const ui::ListItem& prima = f().ListView[0].Item(1);
    EXPECT_EQ(linee[10].size(), 12u + 56u);
    EXPECT_EQ(linee[10].substr(12, 14), prima.Text());
    EXPECT_EQ(linee[10].substr(12 + 41, 6), testsupport::Cella(f().ListView[0], 1, "Frequenza"));
    Esegui("answer printer 2\nclick frmFormazioniTerno.cmdStampa\nclick frmFormazioniTerno.cmdHelp\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampate = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_NE(std::find_if(stampate.begin(), stampate.end(),
                           [](const std::string& r) {
                               return r.find(" al ") != std::string::npos && r.find(" - 100 %") != std::string::npos;
                           }),
              stampate.end());
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "4230");
}

TEST_F(FormazioniTernoFinestra, StopAndWheelsTakenOverOnActivation) {
    Apri("frmFormazioniTerno");
    Esegui("set frmFormazioniTerno.Slider1 60\nset frmFormazioniTerno.cboFormazione \"Sestine per terno\"\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "Precisione", ""), "60");
    FermaNellaRicerca(2);
    Esegui("click frmFormazioniTerno.cmdCalcola(1)\n");
    EXPECT_EQ(ricerche, 2);
    EXPECT_EQ(f().lblPer.Caption(), "Risultati parziali");
    EXPECT_LE(f().ListView[0].Count(), 10);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_TRUE(f().chkRuota[3].Enabled());

    common::ScriviImpostazioni("Settings", {{"Ruote", "NNYNNNNNNNN"}});
    f().UserActivate();
    EXPECT_EQ(f().chkRuota[3].Value(), 1);
    EXPECT_EQ(f().chkRuota[0].Value(), 0);
    EXPECT_EQ(f().ListView[0].Count(), 0) << "a changed wheel empties the list";

    // The close box stops the search, and the window closes once it has stopped.
    FermaNellaRicerca(2, true);
    Esegui("click frmFormazioniTerno.cmdCalcola(1)\n");
    EXPECT_EQ(ricerche, 2);
    EXPECT_FALSE(ui::isLoaded<stats::frmFormazioniTerno>());
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_FALSE(ui::form<common::frmElaborazioni>().Visible());
}

} // namespace
