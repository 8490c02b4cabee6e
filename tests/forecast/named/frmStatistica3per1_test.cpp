// The tris per tre window driven as the user drives it: settings, calculation and the list,
// the refusals, the chart and the paged printout.
#include "ambata/FinestreProva.h"
#include "RigheStampate.h"
#include "TrisProva.h"

#include "common/clsIni.h"
#include "forecast/named/frmGrafico3Per1.h"
#include "forecast/named/frmStatistica3per1.h"
#include "vb/vb.h"

namespace {

// Each test builds a small draw archive, feeds script lines to the window through Esegui and then
// reads the controls, the message list or the printed pages back. In four of the five tests Apri
// sets the same starting point: stored options written first, then the window opened on Bari alone
// with a fixed period. The February test loads its own draws instead. State carries over from one
// script to the next within a test, so a box ticked early still counts in later calculations and
// the order of the scripts is part of what is tested.
class Statistica3per1Finestra : public prova::Cartella {
protected:
    // The archive and the three options have to be in place before the open command, because the
    // tests expect the opened window to show them already. The settings typed afterwards give the
    // period 05/01 to 21/01/2021 and a global delay over 2, which the expected figures below rely
    // on.
    void Apri() {
        Lotto(trisprova::Otto());
        finestreprova::RegistraFinestre();
        // One character stands for one number, counted from 1: "11", seven zeros and "1" tick 1, 2
        // and 10. The string stops at ten characters, so the numbers from 11 on must come out
        // unticked.
        common::ScriviImpostazioni("Options", {{"Numeri3per1", "11" + std::string(7, '0') + "1"}});
        common::ScriviImpostazioni("Options", {{"TipoOrdinamento3per1", "7"}}); // out of range: 2
        common::ScriviImpostazioni("Options", {{"Risultati3per1", ""}});     // empty: 15
        Esegui("open frmStatistica3per1\n"
               "set frmStatistica3per1.chkRuota(0) 0\nset frmStatistica3per1.chkRuota(11) 0\n"
               "set frmStatistica3per1.chkRuota(1) 1\n"
               "set frmStatistica3per1.optPeriodo(3) 1\n"
               "set frmStatistica3per1.DTPickerDa 05/01/2021\n"
               "set frmStatistica3per1.DTPickerA 21/01/2021\n"
               "set frmStatistica3per1.txtGlobale 2\n"
               "set frmStatistica3per1.optMinMax(1) 1\n");
    }
    forecast::named::frmStatistica3per1& f() { return ui::form<forecast::named::frmStatistica3per1>(); }
};

// Follows the stored options through a whole session: read on opening, used by two calculations,
// changed by a click and written back on closing.
TEST_F(Statistica3per1Finestra, SettingsCalculationAndList) {
    Apri();
    // The three ones in the stored string: 1, 2 and 10.
    EXPECT_EQ(f().lblSelezionati.Caption(), " 3");
    EXPECT_TRUE(f().optOrdine[2].Value());
    EXPECT_EQ(f().txtRisultati.Text(), "15");
    Esegui("click frmStatistica3per1.cmdCalcola\n");
    const auto righe = f().ListViewAmbate.Dump();
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], "  Numero/i\tRuota/e\tFrequenza\tRitardo att.\tRitardo max\tGlobale  2");
    EXPECT_EQ(righe[1], "  1\tBA\t    2\t    2\t    3\t    5");
    EXPECT_EQ(righe[2], "  2\tBA\t    3\t    2\t    1\t    3");
    // The number 10 never came out, so its current delay is the full count of valid draws, 7, and
    // its maximum stays 0. In all three rows the last column equals current plus maximum delay: 2
    // + 3 = 5, 2 + 1 = 3, 7 + 0 = 7.
    EXPECT_EQ(righe[3], " 10\tBA\t    0\t    7\t    0\t    7");
    EXPECT_EQ(f().lblLimitazioni.Caption(), "Nessuna limitazione nella ricerca");
    EXPECT_EQ(f().lblDescrizione.Caption(), "Dal 05/01/2021 al 21/01/2021 - Estr. valide:  7");

    // Refusing Saturdays leaves draws 3 and 6 out; a number click clears the list.
    Esegui("set frmStatistica3per1.chkGiorni 1\nset frmStatistica3per1.chkDay(3) 1\nset frmStatistica3per1.chkDay(4) 1\n"
           "set frmStatistica3per1.chkDay(5) 1\nclick frmStatistica3per1.cmdCalcola\n");
    // The count falls only from 7 to 6 although two Saturdays are left out, so one of those two
    // was not among the valid draws of the first run either.
    EXPECT_EQ(f().lblDescrizione.Caption(), "Dal 05/01/2021 al 21/01/2021 - Estr. valide:  6");
    // Boxes 3, 4 and 5 read as Tuesday, Wednesday and Thursday, which means the weekdays are
    // numbered with Sunday as 1.
    EXPECT_EQ(f().lblLimitazioni.Caption(), "Solo giorni di: Mar,Mer,Gio    ");
    Esegui("set frmStatistica3per1.chkNumero(40) 1\n");
    EXPECT_EQ(f().ListViewAmbate.Count(), 0);

    // Settings go back to the store on closing.
    Esegui("close frmStatistica3per1\n");
    // The ten stored characters come back as a full string of 90: 2 + 7 + 1 = 10, then 29 zeros,
    // so the next "1" is the 40th and belongs to the number just ticked, then 50 zeros to reach
    // 90.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "Numeri3per1", ""), "11" + std::string(7, '0') + "1" +
                                                                              std::string(29, '0') + "1" + std::string(50, '0'));
    EXPECT_EQ(common::LeggiIni("Quintara11", "Options", "MaxOrdinamento3per1", ""), "1");
}

// Dates typed between draws: the pickers move to the draws found and the description
// quotes them.
TEST_F(Statistica3per1Finestra, PickersMoveToTheDrawsFound) {
    Apri();
    // Both dates move inward, the start forward to 07/01 and the end back to 19/01. The draws of
    // 05/01 and 21/01 drop out, which takes the 7 valid draws of the usual period down to 5.
    Esegui("set frmStatistica3per1.DTPickerDa 06/01/2021\nset frmStatistica3per1.DTPickerA 20/01/2021\n"
           "click frmStatistica3per1.cmdCalcola\n");
    EXPECT_EQ(vb::FormatData(f().DTPickerDa.Value()), "07/01/2021");
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "19/01/2021");
    EXPECT_EQ(f().lblDescrizione.Caption(), "Dal 07/01/2021 al 19/01/2021 - Estr. valide:  5");
}

// A year back from 29 February is 28 February: a draw held that day opens the period.
TEST_F(Statistica3per1Finestra, YearsBackFromTheTwentyNinthOfFebruary) {
    using prova::Ruota;
    // Only the dates matter here, so the draws all carry the same five numbers on a single wheel.
    // The draw of 25/02/2023 lies just before the expected start and must stay out; that of
    // 28/02/2023 lies exactly on it.
    std::vector<common::RecordEstrazione> a;
    for (const char* data : {"25/02/2023", "28/02/2023", "02/03/2023", "24/02/2024", "29/02/2024"})
        a.push_back(prova::Estrazione(data, {Ruota{1, 2, 3, 4, 5}}));
    Lotto(a);
    finestreprova::RegistraFinestre();
    Esegui("open frmStatistica3per1\n"
           "set frmStatistica3per1.chkRuota(0) 0\nset frmStatistica3per1.chkRuota(11) 0\n"
           "set frmStatistica3per1.chkRuota(1) 1\n"
           "set frmStatistica3per1.DTPickerDa 25/02/2023\n"
           "set frmStatistica3per1.DTPickerA 29/02/2024\n"
           "set frmStatistica3per1.optPeriodo(1) 1\nclick frmStatistica3per1.cmdCalcola\n");
    // Four of the five draws count. A start rounded on to 1 March would give 3, and one that
    // followed the first picker, set to 25/02/2023, would give 5.
    EXPECT_EQ(f().lblDescrizione.Caption(), "Ultimo anno (Dal 28/02/2023 al 29/02/2024) - Estr. valide:  4");
    // The same span asked for as a typed number of years must find the same four draws, though
    // this description quotes the end date alone.
    Esegui("set frmStatistica3per1.optPeriodo(5) 1\nset frmStatistica3per1.txtAnni 1\nclick frmStatistica3per1.cmdCalcola\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), "Ultimi 1 anni al 29/02/2024 - Estr. valide:  4");
}

// Messaggi().back() sees just the latest message, so each refusal is checked right after the click
// that causes it, before the next script adds another.
TEST_F(Statistica3per1Finestra, Refusals) {
    Apri();
    // An empty list is no printout: the print is refused before the printer dialog.
    const auto stampaRifiutata = [&] {
        const std::string out = Esegui("click frmStatistica3per1.cmdStampa\ndump messages\n");
        // The accented letter is spelled as its two UTF-8 bytes. A hex escape runs on over any hex
        // digits that follow it, and here the space after it ends it.
        EXPECT_NE(out.find("MsgBox \"Non c'\xC3\xA8 nulla da stampare!\""), std::string::npos) << out;
        EXPECT_EQ(out.find("ShowPrinter"), std::string::npos) << out;
        EXPECT_TRUE(platform.Documents().empty());
    };
    stampaRifiutata();
    Esegui("set frmStatistica3per1.txtRisultati 0\nclick frmStatistica3per1.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserisci il numeri di risultati da visualizzare!");
    Esegui("set frmStatistica3per1.txtRisultati 5\nset frmStatistica3per1.cboTipoElaborazione #3\n"
           "click frmStatistica3per1.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno 2 ruote!");
    Esegui("set frmStatistica3per1.optPeriodo(0) 1\nset frmStatistica3per1.txtNumeroEstrazioni 9\n"
           "click frmStatistica3per1.cmdCalcola\n");
    // The processing type that wants two wheels is still selected with Bari alone, yet the last
    // message is about the period: the start of the period is refused first. Nine draws back from
    // 21/01 would begin before the archive does.
    EXPECT_EQ(Messaggi().back(), "Statistica impossibile: la ruota Bari ha iniziato l'attività dopo il 05/01/2021")
        << "a start before draw 1 names draw 1's date";
    EXPECT_EQ(f().ListViewAmbate.Count(), 0);
    // Refused calculations must leave the list as empty as it was on opening, so the printout is
    // turned down in the same way.
    stampaRifiutata();

    // The weekday switch with no day ticked: the notice, then every draw.
    Esegui("set frmStatistica3per1.optPeriodo(3) 1\nset frmStatistica3per1.cboTipoElaborazione #0\n"
           "set frmStatistica3per1.chkGiorni 1\nclick frmStatistica3per1.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Nessun giorno selezionato: verranno considerati tutti.\"");
    EXPECT_EQ(f().lblLimitazioni.Caption(), "Nessuna limitazione nella ricerca");
    EXPECT_EQ(f().ListViewAmbate.Count(), 3);
}

// Runs as one chain: no chart from an empty list, a chart with two series, its resizing, a refused
// redraw, then the printout of the same calculation.
TEST_F(Statistica3per1Finestra, ChartAndPrintout) {
    Apri();
    Esegui("set frmStatistica3per1.chkGrafico(1) 1\nclick frmStatistica3per1.cmdGrafico\n");
    // FindLoaded can answer with a null pointer for a window that is not open; ui::form yields a
    // reference and could not show this.
    EXPECT_EQ(ui::app().FindLoaded("frmGrafico3Per1"), nullptr) << "an empty list draws nothing";
    Esegui("set frmStatistica3per1.txtGlobale 0\nclick frmStatistica3per1.cmdCalcola\n");
    // The headings and texts written over on screen: the chart and the printout take the ones
    // the calculation wrote.
    const std::string descrizione = f().lblDescrizione.Caption();
    for (auto& h : f().ListViewAmbate.ColumnHeaders()) h.Text = "scritta sopra";
    f().lblDescrizione.SetCaption("scritta sopra");
    f().lblLimitazioni.SetCaption("scritta sopra");
    // Box 1 is still ticked from the first attempt, so the chart gets two series. They are packed
    // in order: box 4 becomes column 2, which is why the second legend reads "Globale" and the
    // third colour is hidden.
    Esegui("set frmStatistica3per1.chkGrafico(4) 1\nclick frmStatistica3per1.cmdGrafico\n");
    auto& g = ui::form<forecast::named::frmGrafico3Per1>();
    EXPECT_EQ(g.lblDescrizione.Caption(), vb::Trim(descrizione));
    EXPECT_EQ(g.lblDescrizioneColonna[1].Caption(), "Frequenza");
    ASSERT_EQ(g.MSChart1.RowCount(), 3);
    ASSERT_EQ(g.MSChart1.ColumnCount(), 2);
    EXPECT_EQ(g.MSChart1.RowLabels[0], "1 BA");
    // Rows and columns count from 1 here, while RowLabels counts from 0. Row 2 is the number 2,
    // whose frequency is 3.
    EXPECT_EQ(g.MSChart1.Value(2, 1), 3.0);
    EXPECT_FALSE(g.MSChart1.HasValue(2, 2)) << "the switched-off global delay is a gap";
    EXPECT_TRUE(g.MSChart1.HasValue(2, 1));
    EXPECT_EQ(g.lblDescrizioneColonna[2].Caption(), "Globale");
    EXPECT_FALSE(g.lblColore[3].Visible());
    Esegui("click frmGrafico3Per1.cmdTipoGrafico\n");
    EXPECT_EQ(g.cmdTipoGrafico.Caption(), "Grafico a linee");
    // As it opens and at any height the user gives it, the chart ends above its buttons and
    // legend, which stay inside the window.
    for (int altezza : {g.Height(), g.Height() + 3000, g.Height() - 2000}) {
        g.UserResize(g.Width(), altezza);
        const int fondo = g.MSChart1.Top() + g.MSChart1.Height();
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{&g.cmdTipoGrafico, &g.cmdStampa, &g.lblColore[1],
                                                                             &g.lblDescrizioneColonna[4]}) {
            EXPECT_LT(fondo, c->Top()) << c->Name() << " at height " << altezza;
            EXPECT_LE(c->Top() + c->Height(), g.ScaleHeight()) << c->Name() << " at height " << altezza;
        }
    }

    // No series ticked: the chart is not drawn empty, the user hears what to tick, and the
    // chart shown stays as it was.
    Esegui("set frmStatistica3per1.chkGrafico(1) 0\nset frmStatistica3per1.chkGrafico(4) 0\n"
           "click frmStatistica3per1.cmdGrafico\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno una delle serie da rappresentare nel grafico: Frequenza, "
                                 "Ritardo att., Ritardo Max o Ritardo globale.");
    // Still the two columns drawn earlier: the refusal comes before the open chart is touched.
    EXPECT_EQ(g.MSChart1.ColumnCount(), 2);

    Esegui("answer printer 2\nclick frmStatistica3per1.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    ASSERT_EQ(pagine.size(), 2u) << "one page a copy";
    const auto righe = prova::RigheStampate(pagine[0]);
    EXPECT_EQ(righe.at(0), std::string(31, ' ') + "Quintara by Verdane - Statistiche 3x1");
    EXPECT_EQ(vb::Trim(righe.at(1)), "Sulla/e ruota/e di BA");
    // The label on screen was overwritten above, so this line can only come from the text kept by
    // the calculation.
    EXPECT_EQ(righe.at(4), "  Nessuna limitazione nella ricerca");
    EXPECT_EQ(righe.at(7), "   Numero/i       Ruota/e    Frequenza   Rit. att.   Rit. max    Globale");
    // The dash is the global delay switched off by the 0 typed before the calculation; the other
    // three figures are those the list shows for the number 1.
    EXPECT_EQ(righe.at(9), "    1             BA               2           2           3         -");
}

// Two wheels and the first two positions: the printout's fourth line names the positions
// chosen by the shared text, centred on its hundred columns.
TEST_F(Statistica3per1Finestra, PrintoutNamesTheDeterminedPositions) {
    Apri();
    Esegui("set frmStatistica3per1.chkRuota(2) 1\nset frmStatistica3per1.chkPosDet 1\n"
           "set frmStatistica3per1.chkPosizione(1) 1\nset frmStatistica3per1.chkPosizione(2) 1\n"
           "click frmStatistica3per1.cmdCalcola\nanswer printer 1\nclick frmStatistica3per1.cmdStampa\n");
    ASSERT_GT(f().ListViewAmbate.Count(), 0);
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto righe = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_EQ(vb::Trim(righe.at(1)), "Sulla/e ruota/e di BA CA");
    // 28 characters: (100 - 28) / 2 = 36.
    EXPECT_EQ(righe.at(3), std::string(35, ' ') + "Posizione determinata  1  2 ");
    EXPECT_EQ(righe.at(5), "  Nessuna limitazione nella ricerca");

    // Positions not restricted: the line is left out.
    Esegui("set frmStatistica3per1.chkPosDet 0\nclick frmStatistica3per1.cmdCalcola\n"
           "answer printer 1\nclick frmStatistica3per1.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    // Printed documents accumulate, so the second printout is at index 1. Without the positions
    // line the limitations text moves up from index 5 to 4, which shows that no blank line is left
    // in its place.
    EXPECT_EQ(prova::RigheStampate(platform.Documents()[1].Pages.at(0)).at(4), "  Nessuna limitazione nella ricerca");
}

} // namespace
