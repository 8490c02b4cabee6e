// The two isotopy windows driven as the user drives them: detection and stepping, the
// calculation of a chosen isotopy, the refusals and the printout.
#include "FinestreAurelanProva.h"
#include "IsotopieProva.h"

#include "forecast/isotopy/frmIsotopiaAmbica.h"
#include "forecast/isotopy/frmIsotopiaInDistanza2.h"
#include "ui/App.h"
#include "vb/vb.h"

namespace {

class IsotopiaAmbicaFinestra : public aurelanprova::Finestra {
protected:
    forecast::isotopy::frmIsotopiaAmbica& f() { return ui::form<forecast::isotopy::frmIsotopiaAmbica>(); }
};

TEST_F(IsotopiaAmbicaFinestra, DetectChooseCalculatePrint) {
    Apri(isotopieprova::Ambiche(), 3);
    Esegui("open frmIsotopiaAmbica\n");
    EXPECT_EQ(f().txtDataRilevazione.Text(), "09/01/2021");
    EXPECT_EQ(f().cboNumeroFormazione.ListCount(), 11) << "Tutte and the cadenze 0 to 9";
    Esegui("click frmIsotopiaAmbica.cmdSuccessiva\nclick frmIsotopiaAmbica.cmdRileva\n");
    EXPECT_EQ(f().txtDataRilevazione.Text(), "09/01/2021") << "'>' on the last draw does nothing";
    EXPECT_EQ(f().lstIsotopie.List(0), "Nessuna isotopia rilevata");
    Esegui("click frmIsotopiaAmbica.cmdPrecedente\nclick frmIsotopiaAmbica.cmdPrecedente\nclick frmIsotopiaAmbica.cmdPrecedente\n"
           "click frmIsotopiaAmbica.cmdRileva\n");
    EXPECT_EQ(f().txtDataRilevazione.Text(), "05/01/2021");
    ASSERT_EQ(f().lstIsotopie.ListCount(), 2);

    // Choosing the figura line sets the kind, the value and the pair.
    Esegui("set frmIsotopiaAmbica.lstIsotopie #1\n");
    EXPECT_EQ(f().cboTipoFormazione.Text(), "figura ");
    EXPECT_EQ(f().cboNumeroFormazione.Text(), "6");
    EXPECT_EQ(f().cboRuote.Text(), "Bari - Cagliari");
    Esegui("set frmIsotopiaAmbica.lstIsotopie #0\n");
    for (int i = 0; i < 7; ++i) Esegui("click frmIsotopiaAmbica.cmdMeno\n");
    EXPECT_EQ(f().txtNumeroEstrazioni.Text(), "2");
    Esegui("click frmIsotopiaAmbica.cmdCalcola\n");
    EXPECT_EQ(f().lblCasi.Caption(), "Casi di isotopia ambica in cadenza 2 :  1");
    EXPECT_EQ(f().ListView1.Dump().at(1), "  1\t3\t300 %");
    EXPECT_EQ(f().ListView3.Count(), 89);
    EXPECT_EQ(f().ListView2.Dump().at(1), " 1- 2\t2\t200 %");
    EXPECT_TRUE(f().cmdStampa.Enabled());

    Esegui("answer printer 1\nclick frmIsotopiaAmbica.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = Pagina();
    EXPECT_EQ(righe.at(2).find("Aurelan Vostrel - Isotopie ambiche - "), 10u);
    EXPECT_EQ(vb::Trim(righe.at(4)), "Isotopia in cadenza 2 sulle ruote di Bari - Cagliari");
    EXPECT_EQ(vb::Trim(righe.at(5)), "Ricerca n. seguenti dal 05/01/2021 al 09/01/2021 nei 2 colpi successivi");
    EXPECT_EQ(righe.at(13), "         1        3    300 %     1- 2        2         1- 2      2    200 %");
    EXPECT_EQ(righe.size(), 19u) << "six rows";
    // The cases line written over on screen: the printout keeps the one the run wrote.
    const auto stampata = PaginaSenzaOra();
    f().lblCasi.SetCaption("scritta sopra");
    Esegui("answer printer 1\nclick frmIsotopiaAmbica.cmdStampa\n");
    EXPECT_EQ(PaginaSenzaOra(), stampata);

    // A later step leaves the lists but forbids printing the old results under a new draw.
    Esegui("click frmIsotopiaAmbica.cmdSuccessiva\n");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_EQ(f().ListView1.Count(), 6);
}

TEST_F(IsotopiaAmbicaFinestra, UnknownPairIsRefused) {
    Apri(isotopieprova::Ambiche(), 3);
    // A pair the list does not hold is refused as the box is left, and the box keeps the focus
    // until it names one.
    Esegui("open frmIsotopiaAmbica\nset frmIsotopiaAmbica.cboRuote \"Bari - Roma\"\nclick frmIsotopiaAmbica.cmdCalcola\n"
           "click frmIsotopiaAmbica.txtDataInizio\n");
    const std::vector<std::string> rifiuti = Messaggi();
    EXPECT_EQ(rifiuti, (std::vector<std::string>{ui::ValoreNonInElenco, ui::ValoreNonInElenco}));
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_EQ(f().ActiveControl(), &f().cboRuote);
    Esegui("set frmIsotopiaAmbica.cboRuote \" roma - torino\"\nclick frmIsotopiaAmbica.txtDataInizio\n");
    EXPECT_EQ(f().cboRuote.Text(), "Roma - Torino");
    EXPECT_EQ(Messaggi().size(), rifiuti.size() + 1);
    EXPECT_EQ(Messaggi().back(), "Selezionare la data dal pannello impostazioni");
}

class IsotopiaDistanzaFinestra : public aurelanprova::Finestra {
protected:
    forecast::isotopy::frmIsotopiaInDistanza2& f() { return ui::form<forecast::isotopy::frmIsotopiaInDistanza2>(); }
};

TEST_F(IsotopiaDistanzaFinestra, DetectCalculateAndPrintShortLists) {
    Apri(isotopieprova::Distanza(), 2);
    Esegui("open frmIsotopiaInDistanza2\nclick frmIsotopiaInDistanza2.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Prima è necessario rilevare l'isotopia");
    Esegui("click frmIsotopiaInDistanza2.cmdPrecedente\nclick frmIsotopiaInDistanza2.cmdRileva\n");
    EXPECT_EQ(f().cboIsotopie.Text(), "Isotopia ambo in distanza 1 su BA-RO");
    EXPECT_EQ(f().lblNumeroIsotopie.Caption(), "(1)");
    Esegui("click frmIsotopiaInDistanza2.cmdCalcola\n");
    EXPECT_EQ(f().lblCasi.Caption(), "Casi di isotopia ambo in distanza  1 su BA-RO :  2");
    EXPECT_EQ(f().ListView2.Dump().at(2), "  10\t2\t100 %");

    // A period of draw 2 alone has no case: only the same-distance list has rows, and the
    // printout still prints them all and ends its document.
    common::ScriviImpostazioni("Settings", {{"InizioRicerca", "2"}});
    Esegui("close frmIsotopiaInDistanza2\nopen frmIsotopiaInDistanza2\nclick frmIsotopiaInDistanza2.cmdPrecedente\n"
           "click frmIsotopiaInDistanza2.cmdRileva\nclick frmIsotopiaInDistanza2.cmdCalcola\n");
    EXPECT_EQ(f().lblCasi.Caption(), "Casi di isotopia ambo in distanza  1 su BA-RO :  0");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().ListView2.Count(), 6);
    Esegui("answer printer 1\nclick frmIsotopiaInDistanza2.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = Pagina();
    ASSERT_EQ(righe.size(), 18u);
    EXPECT_EQ(righe.at(12), std::string(53, ' ') + "1        0     0 %");
    EXPECT_EQ(righe.at(17), std::string(52, ' ') + "32        0     0 %");
    // The cases line written over on screen: the printout keeps the one the run wrote.
    const auto stampata = PaginaSenzaOra();
    f().lblCasi.SetCaption("scritta sopra");
    Esegui("answer printer 1\nclick frmIsotopiaInDistanza2.cmdStampa\n");
    EXPECT_EQ(PaginaSenzaOra(), stampata);
}

// Esc while the cases are counted: the inputs are off, the lists stay empty and the cases
// line blank with nothing to print, the inputs come back, and the next run lists what a run
// never stopped lists. The close box stops it too, and then the window goes.
TEST_F(IsotopiaDistanzaFinestra, EscOrTheCloseBoxStopsTheCountAndItShowsNothingNew) {
    Apri(isotopieprova::Distanza(), 2);
    Esegui("open frmIsotopiaInDistanza2\nclick frmIsotopiaInDistanza2.cmdPrecedente\n"
           "click frmIsotopiaInDistanza2.cmdRileva\nclick frmIsotopiaInDistanza2.cmdCalcola\n");
    const auto mostrato = [this] {
        std::vector<std::string> r{f().lblCasi.Caption()};
        for (const ui::ListView* l : {&f().ListView1, &f().ListView2, &f().ListView3}) {
            const auto righe = l->Dump();
            r.insert(r.end(), righe.begin(), righe.end());
        }
        return r;
    };
    const auto calcolato = mostrato();
    ASSERT_EQ(f().lblCasi.Caption(), "Casi di isotopia ambo in distanza  1 su BA-RO :  2");
    const std::string durante = Esegui("during-yield dump frmIsotopiaInDistanza2.cmdCalcola enabled\n"
                                       "during-yield dump frmIsotopiaInDistanza2.cboIsotopie enabled\n"
                                       "during-yield esc\nclick frmIsotopiaInDistanza2.cmdCalcola\n");
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(f().lblCasi.Caption(), "");
    for (const ui::ListView* l : {&f().ListView1, &f().ListView2, &f().ListView3}) EXPECT_EQ(l->Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().cboIsotopie.Enabled());
    Esegui("click frmIsotopiaInDistanza2.cmdCalcola\n");
    EXPECT_EQ(mostrato(), calcolato);
    EXPECT_TRUE(f().cmdStampa.Enabled());

    Esegui("during-yield close frmIsotopiaInDistanza2\nclick frmIsotopiaInDistanza2.cmdCalcola\n");
    EXPECT_EQ(ui::app().FindLoaded("frmIsotopiaInDistanza2"), nullptr);
}

TEST_F(IsotopiaDistanzaFinestra, RefusedPeriodDates) {
    Apri(isotopieprova::Distanza(), 2);
    common::ScriviImpostazioni("Settings", {{"InizioRicerca", "2"}});
    common::ScriviImpostazioni("Settings", {{"FineRicerca", "1"}});
    Esegui("open frmIsotopiaInDistanza2\nclick frmIsotopiaInDistanza2.cmdPrecedente\nclick frmIsotopiaInDistanza2.cmdRileva\n"
           "click frmIsotopiaInDistanza2.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Data finale minore della data iniziale !");
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

} // namespace
