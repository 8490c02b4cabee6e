// The repetition window driven as the user drives it: loading and the stored row ticks,
// navigation, each kind of search, step by step and STOP, rankings and highlighting, the
// printout and the text report.
#include "ArchiviProva.h"
#include "RigheStampate.h"
#include "ambata/FinestreProva.h"

#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "forecast/repetitions/frmTrevanza.h"
#include "support/ColonneLista.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

using testsupport::ReadFile;

namespace {

// Bari: draw 60 (the last, the chosen one) is 10 20 30 40 50; draws 50, 40, 30 and 20 repeat
// some of them; every other draw holds five numbers of 60..89.
class TrevanzaFinestra : public prova::Cartella {
protected:
    std::vector<common::RecordEstrazione> archivio = Costruisci();

    // Draw k's numbers on Bari.
    static void Bari(std::vector<common::RecordEstrazione>& a, int k, std::array<int, 5> n) {
        for (std::size_t i = 0; i < 5; ++i) a[static_cast<std::size_t>(k - 1)].Ruote[0][i] = static_cast<std::uint8_t>(n[i]);
    }
    static std::vector<common::RecordEstrazione> Costruisci() {
        auto a = prova::ArchivioCasuale(60, "02/01/2010", 7);
        for (int k = 1; k <= 60; ++k) {
            const int base = 60 + (k % 6) * 5;
            Bari(a, k, {base, base + 1, base + 2, base + 3, base + 4});
        }
        Bari(a, 60, {10, 20, 30, 40, 50});
        Bari(a, 50, {10, 1, 2, 3, 4});
        Bari(a, 40, {5, 10, 6, 7, 8});
        Bari(a, 30, {10, 20, 11, 12, 13});
        Bari(a, 20, {10, 20, 30, 1, 2});
        return a;
    }
    std::string DataDi(int d) { return vb::FormatData(prova::Data(archivio[static_cast<std::size_t>(d - 1)])); }
    // The archive written, the windows registered and Bari the stored wheel.
    void Prepara() {
        Lotto(archivio);
        finestreprova::RegistraFinestre();
        common::ScriviImpostazioni("Settings", {{"Ruota", "YNNNNNNNNNN"}});
    }
    void Apri() {
        Prepara();
        Mostra();
    }
    // Opens the window on the whole archive, the last draw chosen.
    void Mostra() {
        const int ultima = static_cast<int>(archivio.size());
        Esegui("open frmTrevanza\nset frmTrevanza.DTPickerDa " + DataDi(1) + "\nset frmTrevanza.DTPickerA " +
               DataDi(ultima) + "\n");
    }
    forecast::frmTrevanza& f() { return ui::form<forecast::frmTrevanza>(); }
    std::string Trovato(int cella) { return f().Trovato(cella).Caption; }
    std::string Pannello(int cella) { return f().Numero(cella).Caption; }
    // The search with row M counted too (by default it is neither shown nor counted).
    void Cerca(const std::string& righe = "") {
        Esegui("set frmTrevanza.chkQuale(0) 1\n" + righe + "click frmTrevanza.cmdCalcola\n");
    }
};

// A box of the period panel still holding what was typed, beyond any number, when the window
// opens: its draw is the one the panel takes when the box is left (draw 1), and the window loads.
TEST_F(TrevanzaFinestra, LoadsWhileAPeriodBoxHoldsANumberBeyondMeasure) {
    Prepara();
    struct Caso {
        const char* box;
        int cella;          // a cell the period decides
        const char* attesa; // what it shows
    } casi[] = {
        {"txtNumEstrazioneInizio", 5 * 10 + 2, "1"}, // line -10: draw 50, inside a period from draw 1
        {"txtNumEstrazioneFine", 5 * 13 + 1, "--"},  // line +1: past a period ending at draw 1
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.box);
        const std::string box = std::string("frmDati.") + c.box;
        Esegui("open frmDati\nset " + box + " 39\ntype " + box + " 1e300\ntype " + box + " 90\n");
        EXPECT_EQ(Esegui("dump " + box + "\n"), "391e30090\n");
        EXPECT_EQ(Esegui("open frmTrevanza\n"), "") << "no error escapes the load";
        EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();
        EXPECT_EQ(Pannello(c.cella), c.attesa);
        Esegui("close frmTrevanza\nclose frmDati\n");
    }
}

TEST_F(TrevanzaFinestra, LoadsTheStoredRowsAndTheChosenDrawAndKeepsTheRowsOnClosing) {
    Apri();
    EXPECT_EQ(f().Caption(), " Metodo Trevanza");
    // Default: rows L and N to V.
    for (int r = 0; r < 25; ++r) {
        const bool atteso = r == 12 || (r >= 13 && r <= 21);
        EXPECT_EQ(f().chkQuale[r].Value() == ui::vbChecked, atteso) << r;
        EXPECT_EQ(f().chkVedi[r].Value() == ui::vbChecked, atteso) << r;
    }
    EXPECT_EQ(f().txtDataConsiderata.Text(), DataDi(60));
    EXPECT_EQ(Pannello(1), "10");
    EXPECT_EQ(Pannello(5), "50");
    EXPECT_EQ(Pannello(5 * 10 + 2), "1");   // line -10: draw 50
    EXPECT_EQ(Pannello(5 * 13 + 1), "--");  // line +1: past the period's end
    EXPECT_EQ(f().RuotaScelta, 1);
    EXPECT_EQ(f().TipoRicercaEseguita, 1);
    // The legend squares keep their class colours over the game's label colour.
    EXPECT_EQ(f().lblColore[4].BackColor(), ui::RGB(0, 0, 0));
    EXPECT_EQ(f().lblColore[12].BackColor(), ui::RGB(255, 255, 128));
    EXPECT_EQ(f().lblColore[13].BackColor(), ui::Viola);

    // An unticked position leaves its cell of the chosen draw empty, not the others'.
    Esegui("set frmTrevanza.chkNumero(2) 0\n");
    EXPECT_EQ(Pannello(2), "");
    EXPECT_EQ(Pannello(5 * 10 + 2), "1");
    Esegui("set frmTrevanza.chkNumero(2) 1\n");

    // Closing stores the ticks; all ticked, reopened, ticks row M too.
    Esegui("set frmTrevanza.chkSelezionaTutto 1\nclose frmTrevanza\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "CheckEstrazioni", ""), std::string(25, 'Y'));
    Esegui("open frmTrevanza\n");
    EXPECT_EQ(f().chkVedi[0].Value(), ui::vbChecked);
    Esegui("set frmTrevanza.chkSelezionaTutto 1\nset frmTrevanza.chkSelezionaTutto 0\nclose frmTrevanza\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "CheckEstrazioni", ""), std::string(25, 'N'));
}

TEST_F(TrevanzaFinestra, AStoredWheelThatTicksNoBoxFallsBackToBari) {
    Lotto(archivio);
    finestreprova::RegistraFinestre();
    common::ScriviImpostazioni("Settings", {{"Ruota", "NNNNNNNNNNN"}});
    Esegui("open frmTrevanza\n");
    EXPECT_EQ(f().RuotaScelta, 1);
    EXPECT_EQ(f().chkRuota[1].Value(), ui::vbChecked);
    EXPECT_EQ(Pannello(1), "10");
}

TEST_F(TrevanzaFinestra, NavigatesWithinThePeriodAndStopsAtARefusedDate) {
    Apri();
    Esegui("click frmTrevanza.cmdSuccessiva\n");
    EXPECT_EQ(f().txtDataConsiderata.Text(), DataDi(60));
    Esegui("click frmTrevanza.cmdPrecedente\n");
    EXPECT_EQ(f().txtDataConsiderata.Text(), DataDi(59));
    EXPECT_EQ(Pannello(5 * 13 + 1), "10"); // line +1 is draw 60 now
    Esegui("set frmTrevanza.txtDataConsiderata " + DataDi(1) + "\nclick frmTrevanza.cmdPrecedente\n");
    EXPECT_EQ(f().txtDataConsiderata.Text(), DataDi(1));
    Messaggi();
    Esegui("set frmTrevanza.txtDataConsiderata 31/02/2010\nclick frmTrevanza.cmdSuccessiva\n");
    EXPECT_EQ(f().txtDataConsiderata.Text(), "31/02/2010");
    EXPECT_FALSE(Messaggi().empty());
    // The search refuses it too and leaves the window usable.
    Esegui("click frmTrevanza.cmdCalcola\n");
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_EQ(f().ListView1.Count(), 0);
}

TEST_F(TrevanzaFinestra, TheNumbersSearchShowsCountsAndRanksTheTickedRows) {
    Apri();
    const auto inizio = common::ctx().IndiceInizioRicerca, fine = common::ctx().IndiceFineRicerca;
    // The panel written over on screen: the search reads the chosen draw the window wrote.
    for (int i = 1; i <= 125; ++i) f().Numero(i).Caption = "77";
    Cerca();
    // Found 50, 30 and 20 (isotopic only); the last one is in row M with its hits bold.
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "20");
    EXPECT_EQ(f().lblDataEst[0].Caption(), DataDi(20));
    EXPECT_EQ(Trovato(0), "10");
    EXPECT_TRUE(f().Trovato(0).Bold);
    EXPECT_TRUE(f().Trovato(2).Bold);
    EXPECT_FALSE(f().Trovato(3).Bold);
    EXPECT_EQ(f().lblNumeroEst[13].Tag(), "21"); // row N: one draw after
    EXPECT_EQ(f().lblNumeroEst[22].Tag(), "");   // row W is not ticked
    EXPECT_EQ(f().lblRicorrenze[1].Caption(), "3");
    EXPECT_EQ(f().lblRicorrenze[2].Caption(), "2");
    EXPECT_EQ(f().lblRicorrenze[3].Caption(), "1");
    EXPECT_EQ(f().lblTotRicorrenze.Caption(), "6");
    // The program-wide range is left as the search found it.
    EXPECT_EQ(common::ctx().IndiceInizioRicerca, inizio);
    EXPECT_EQ(common::ctx().IndiceFineRicerca, fine);

    // The ranking: 1 and 2 came out (not bold) in rows M of draws 50 and 20; 10 never counts.
    auto& lista = f().ListView1;
    ASSERT_GT(lista.Count(), 0);
    EXPECT_EQ(lista.ColumnHeaders()[0].Text, "N.");
    bool uno = false;
    for (int i = 1; i <= lista.Count(); ++i) {
        const auto& voce = lista.Item(i);
        EXPECT_NE(vb::Trim(voce.Text()), "10");
        if (vb::Trim(voce.Text()) != "1") continue;
        uno = true;
        EXPECT_EQ(testsupport::Cella(lista, i, "Sortite"), "  2");
        EXPECT_EQ(testsupport::Cella(lista, i, "M"), "  2");
        EXPECT_EQ(testsupport::Cella(lista, i, "A"), " ");
        EXPECT_TRUE(voce.cells[0].Bold);
    }
    EXPECT_TRUE(uno);
    EXPECT_TRUE(f().cmdStampa.Enabled());

    // The positions of a clicked number; an ambo label changes nothing.
    for (int i = 1; i <= lista.Count(); ++i)
        if (vb::Trim(lista.Item(i).Text()) == "1") Esegui("click frmTrevanza.ListView1 " + std::to_string(i) + "\n");
    EXPECT_EQ(f().lblPosizione[2].Caption(), "1"); // draw 50, position 2
    EXPECT_EQ(f().lblPosizione[4].Caption(), "1"); // draw 20, position 4

    // A target of 1 repetition of "uno dei selezionati" stops at the first found draw.
    Esegui("set frmTrevanza.txtRipetizioni 1\nset frmTrevanza.optsingolo(1) 1\nclick frmTrevanza.cmdCalcola\n");
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "50");
    EXPECT_EQ(f().lblTotRicorrenze.Caption(), "1");
}

// On the stored ticks row M is hidden: the repetitions are still those of each found draw, so
// the total shows and a target stops the walk; row M itself stays empty as its tick says.
TEST_F(TrevanzaFinestra, TheRepetitionsCountWithRowMHidden) {
    const struct {
        const char* righe;   // what the user sets before Calcola
        const char* totale;  // "Totale ricorr."
        const char* primo;   // repetitions of the 1st position
        const char* rigaN;   // the draw row N shows: one after the last found draw
    } casi[] = {
        // Isotopic repetitions of 10 20 30: draws 50, 30, 20 at position 1, 30 and 20 at 2, 20 at 3.
        {"", "6", "3", "21"},
        // One repetition of "uno dei selezionati" stops at the first found draw, 50.
        {"set frmTrevanza.txtRipetizioni 1\nset frmTrevanza.optsingolo(1) 1\n", "1", "1", "51"},
    };
    Apri();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.righe);
        ASSERT_EQ(f().chkVedi[0].Value(), ui::vbUnchecked);
        Esegui(std::string(c.righe) + "click frmTrevanza.cmdCalcola\n");
        EXPECT_EQ(f().lblTotRicorrenze.Caption(), c.totale);
        EXPECT_EQ(f().lblRicorrenze[1].Caption(), c.primo);
        EXPECT_EQ(f().lblNumeroEst[13].Tag(), c.rigaN);
        EXPECT_EQ(f().lblNumeroEst[0].Caption(), "");
        EXPECT_EQ(f().lblDataEst[0].Caption(), "");
        EXPECT_EQ(Trovato(0), "");
    }
}

TEST_F(TrevanzaFinestra, StepByStepWaitsAtEachFoundDrawAndStopEndsTheSearch) {
    Apri();
    Esegui("set frmTrevanza.chkPasso 1\n");
    Cerca();
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "50");
    EXPECT_TRUE(f().RicercaInCorso());
    EXPECT_FALSE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().cmdProssima.Enabled());
    EXPECT_GT(f().ListView1.Count(), 0); // the ranking of what is counted so far
    Esegui("click frmTrevanza.cmdProssima\n");
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "30");
    Esegui("click frmTrevanza.cmdStop\n");
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_FALSE(f().cmdStop.Enabled());
    EXPECT_EQ(f().lblRicorrenze[1].Caption(), "2");

    // Unticking the step mode while waiting lets the search run to its end.
    Esegui("click frmTrevanza.cmdCalcola\nset frmTrevanza.chkPasso 0\n");
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "20");
    EXPECT_EQ(f().lblRicorrenze[1].Caption(), "3");

    // STOP works without the step mode too: the walk yields and stops.
    Esegui("during-yield click frmTrevanza.cmdStop\nclick frmTrevanza.cmdCalcola\n");
    EXPECT_FALSE(f().RicercaInCorso());
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "50");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_TRUE(f().cmdCalcola.Enabled());

    // With the hidden "CARICA" enabled, a step counts nothing until the button is pressed.
    // (The user cannot reach hidden controls: the test presses them itself.)
    Esegui("set frmTrevanza.chkPasso 1\n");
    f().chkCarica.SetValue(ui::vbChecked);
    Esegui("click frmTrevanza.cmdCalcola\n");
    EXPECT_TRUE(f().cmdCarica.Enabled());
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblRicorrenze[1].Caption(), "");
    f().cmdCarica.Click();
    EXPECT_GT(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblRicorrenze[1].Caption(), "1");
    EXPECT_EQ(f().lblCarichi.Caption(), "1");
    Esegui("click frmTrevanza.cmdStop\n");
    f().chkCarica.SetValue(ui::vbUnchecked);

    // Closing the window while it waits ends the search.
    Esegui("set frmTrevanza.chkPasso 1\nclick frmTrevanza.cmdCalcola\nclose frmTrevanza\n");
    EXPECT_FALSE(ui::app().FindLoaded("frmTrevanza"));
}

TEST_F(TrevanzaFinestra, AmbiTerniAndDecinaSearches) {
    Apri();
    // Ambi: identical or lateral isotopic. Draws 30 (10 20) and 20 (10 20 30) repeat.
    Esegui("set frmTrevanza.cboTipoRicerca #1\n");
    Cerca();
    EXPECT_EQ(f().TipoRicercaEseguita, 2);
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "20");
    EXPECT_EQ(f().lblRicorrenzeAmbi[1].Caption(), "5");
    EXPECT_EQ(f().lblRicorrenzeAmbi[2].Caption(), "0");
    EXPECT_EQ(f().lblTotRicorrenzeAmbi.Caption(), "5");
    EXPECT_EQ(f().Trovato(0).ForeColor, ui::RossoMedio);
    // The chosen numbers the last found draw repeats turn dark red.
    EXPECT_TRUE(f().Numero(3).Bold);
    EXPECT_FALSE(f().Numero(4).Bold);
    // "Un Isotopo e uno no" excludes the other kinds, and draw 40 (10 in position 2) with
    // nothing isotopic is no repetition.
    Esegui("set frmTrevanza.chkVisualizza(5) 1\n");
    EXPECT_EQ(f().chkVisualizza[1].Value(), ui::vbUnchecked);
    Esegui("click frmTrevanza.cmdCalcola\n");
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "");

    // Terni: only draw 20 holds three of the chosen numbers.
    Esegui("set frmTrevanza.cboTipoRicerca #2\n");
    EXPECT_EQ(f().TipoRicercaEseguita, 6);
    Esegui("click frmTrevanza.cmdCalcola\n");
    EXPECT_EQ(f().TipoRicercaEseguita, 7);
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "20");
    EXPECT_EQ(f().lblRipetizTerniTrovate.Caption(), "Trovate 1 occorrenze");

    // The equal-ambi highlighting (behind hidden options): row N (draw 21, 75..79) repeats
    // panel line -3 (draw 57, 75..79), both marked; the laterals box is then disabled.
    EXPECT_FALSE(f().Trovato(5 * 13).Bold);
    // The grid written over on screen: the marks read the draws the search wrote.
    for (int i = 0; i < 125; ++i) f().Trovato(i).Caption = "77";
    f().optEvidenzia[1].SetValue(true);
    EXPECT_TRUE(f().Trovato(5 * 13).Bold);
    EXPECT_TRUE(f().Numero(5 * 3 + 1).Bold);
    EXPECT_FALSE(f().Numero(5 * 10 + 1).Bold);
    EXPECT_FALSE(f().chkCercaLateraliTerni.Enabled());
    f().optEvidenzia[0].SetValue(true);
    EXPECT_TRUE(f().chkCercaLateraliTerni.Enabled());

    // Decina 0 (1-10): draws 50 (five: 10) and 40 (five: 10), 20 (three: 3); a target of 8
    // stops at the first.
    Esegui("set frmTrevanza.cboTipoRicerca #3\nclick frmTrevanza.cmdCalcola\n");
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "50");
    EXPECT_EQ(f().lblRipetizioni.Caption(), "10");
    EXPECT_EQ(f().ListView1.ColumnHeaders()[0].Text, "Dec");
    Esegui("set frmTrevanza.txtRipetizioni 0\nclick frmTrevanza.cmdCalcola\n");
    EXPECT_EQ(f().lblRipetizioni.Caption(), "23");
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "20");
    // Quindicine: six classes, numbers 76..90 in the sixth.
    Esegui("set frmTrevanza.cboDecinaQuindicina QUINDICINE\n");
    EXPECT_EQ(f().cboDecinaRicerca.ListCount(), 6);
    EXPECT_FALSE(f().chkDecina[7].Visible());
    EXPECT_EQ(f().chkDecina[6].Caption(), "Quindicina 6");
    Esegui("set frmTrevanza.txtRipetizioni 8\nset frmTrevanza.cboDecinaRicerca #5\nclick frmTrevanza.cmdCalcola\n");
    EXPECT_EQ(f().lblNumeroEst[0].Tag(), "59"); // 60 + (59 % 6) * 5 = 85..89: five of class 6
}

// The counts a search writes stand for the draws it walked: a period that leaves no draw to
// walk (the chosen draw alone, or a period starting after it) shows no count at all, not even
// what the search before wrote; one walked draw without a repetition reads 0.
TEST_F(TrevanzaFinestra, ASearchThatWalksNoDrawShowsNoCount) {
    Apri();
    struct Caso {
        const char* periodo;
        int da, a, scelta;
        const char* terni; // the terni caption
        const char* ambi;  // the identical isotopic ambi count
    } casi[] = {
        {"the chosen draw alone", 60, 60, 60, "", ""},
        {"a period starting after the chosen draw", 55, 60, 50, "", ""},
        {"one draw walked", 59, 60, 60, "Trovate 0 occorrenze", "0"},
        {"the first draw walked", 1, 2, 2, "Trovate 0 occorrenze", "0"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.periodo);
        // A whole-archive search first, so that each kind's labels hold a count.
        Esegui("set frmTrevanza.DTPickerDa " + DataDi(1) + "\nset frmTrevanza.DTPickerA " + DataDi(60) +
               "\nset frmTrevanza.txtDataConsiderata " + DataDi(60) + "\nset frmTrevanza.cboTipoRicerca #2\n");
        Cerca();
        ASSERT_EQ(f().lblRipetizTerniTrovate.Caption(), "Trovate 1 occorrenze");
        Esegui("set frmTrevanza.cboTipoRicerca #1\nclick frmTrevanza.cmdCalcola\n");
        ASSERT_EQ(f().lblRicorrenzeAmbi[1].Caption(), "5");

        const std::string periodo = "set frmTrevanza.DTPickerDa " + DataDi(c.da) + "\nset frmTrevanza.DTPickerA " +
                                    DataDi(c.a) + "\nset frmTrevanza.txtDataConsiderata " + DataDi(c.scelta) + "\n";
        EXPECT_EQ(Esegui(periodo + "set frmTrevanza.cboTipoRicerca #2\nclick frmTrevanza.cmdCalcola\n"), "");
        EXPECT_EQ(f().txtDataConsiderata.Text(), DataDi(c.scelta));
        EXPECT_EQ(f().lblRipetizTerniTrovate.Caption(), c.terni);
        EXPECT_EQ(Esegui("set frmTrevanza.cboTipoRicerca #1\nclick frmTrevanza.cmdCalcola\n"), "");
        EXPECT_EQ(f().lblRicorrenzeAmbi[1].Caption(), c.ambi);
        EXPECT_EQ(f().lblTotRicorrenzeAmbi.Caption(), ""); // a sum of 0 shows nothing
        EXPECT_TRUE(f().cmdCalcola.Enabled());
        EXPECT_TRUE(Messaggi().empty()) << Messaggi().front();
    }
}

TEST_F(TrevanzaFinestra, RefusedInputsGiveTheirMessageAndUnlock) {
    Apri();
    struct Caso {
        std::string righe, messaggio;
    };
    const std::vector<Caso> casi{
        {"set frmTrevanza.txtElementiInLista \"\"\n",
         "E' necessario scegliere il numero minimo di elementi da inserire in elenco!"},
        {"set frmTrevanza.txtN(5) \"\"\n", "E' necessario scegliere le estrazioni in cui cercare (A,B,C,D...)"},
        {"set frmTrevanza.chkNumero(1) 0\nset frmTrevanza.chkNumero(2) 0\nset frmTrevanza.chkNumero(3) 0\n"
         "set frmTrevanza.chkNumero(4) 0\nset frmTrevanza.chkNumero(5) 0\n",
         "E' necessario scegliere almeno un numero da ricercare ! "},
        {"set frmTrevanza.cboTipoRicerca #1\nset frmTrevanza.chkVisualizza(1) 0\nset frmTrevanza.chkVisualizza(2) 0\n",
         "E' necessario scegliere il tipo di ambi da cercare !"},
    };
    for (const Caso& c : casi) {
        Esegui(c.righe);
        Messaggi();
        Esegui("click frmTrevanza.cmdCalcola\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_TRUE(f().cmdCalcola.Enabled());
        EXPECT_TRUE(f().cboTipoRicerca.Enabled());
        Esegui("close frmTrevanza\nopen frmTrevanza\n");
    }
    // Keys: distances take digits only; "Carica in" takes A..Y, lower case raised.
    f().txtCaricaIn[3].UserType("bz9Y");
    EXPECT_EQ(f().txtCaricaIn[3].Text(), "BY");
    f().txtN[3].UserType("a7");
    EXPECT_EQ(f().txtN[3].Text(), "107");
    // "del n." takes 1..90.
    Esegui("set frmTrevanza.optsingolo(3) 1\n");
    EXPECT_EQ(f().chkNonIsotopi.Enabled(), false);
    for (const char* v : {"0", "91", ""}) {
        f().txtNrDeterminato.SetText(v);
        int annulla = 0;
        f().txtNrDeterminato.Validate(annulla);
        EXPECT_EQ(annulla, 1) << v;
    }
}

TEST_F(TrevanzaFinestra, DecineRankingAndColouring) {
    Apri();
    Esegui("set frmTrevanza.optRicercaEstrattiAmbiDecine(2) 1\n");
    // Line -10 (draw 50: 10 1 2 3 4) is all decina 0: black on yellow, bold.
    const auto& cella = f().Numero(5 * 10 + 1);
    EXPECT_EQ(cella.BackColor, ui::RGB(0, 0, 0));
    EXPECT_EQ(cella.ForeColor, ui::RGB(255, 255, 0));
    EXPECT_TRUE(cella.Bold);
    Cerca();
    auto& lista = f().ListView1;
    ASSERT_EQ(lista.Count(), 9);
    EXPECT_EQ(lista.ColumnHeaders()[0].Text, "Decina");
}

TEST_F(TrevanzaFinestra, PrintsLandscapeAndWritesTheReport) {
    Apri();
    Cerca();
    const int voci = f().ListView1.Count();
    ASSERT_GT(voci, 0);
    platform.AnswerPrinter(1);
    Esegui("click frmTrevanza.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagina = platform.Documents()[0].Pages[0];
    EXPECT_GT(pagina.Width, pagina.Height);
    EXPECT_EQ(ui::ThePrinter().Orientation(), ui::vbPRORPortrait);
    const auto righe = prova::RigheStampate(pagina);
    ASSERT_GT(righe.size(), 12u);
    EXPECT_NE(righe[2].find("Quintara - Ricerca precursori e spie - "), std::string::npos);

    const auto file = dir / "trevanza.txt";
    Esegui("answer save " + file.string() + "\nclick frmTrevanza.cmdPrintToFile\n");
    const auto testo = prova::RigheCrLf(ReadFile(file));
    const std::string numeri = " Numeri cercati :  10 - 20 - 30 - 40 - 50 (Estrazione del " + DataDi(60) + ")";
    EXPECT_EQ(testo[0], std::string(10, ' '));
    EXPECT_EQ(testo[2], std::string(26, ' ') + numeri);
    EXPECT_EQ(vb::Trim(testo[3]), "Ruota: Bari       - Dal " + DataDi(1) + " al " + DataDi(60));
    EXPECT_EQ(vb::Trim(testo[5]), "Estratti isotopi - 8 ripetizioni  tutti i selezionati");
    EXPECT_EQ(vb::Trim(testo[6]), "Alla/e (L) -1, (M) 0, (N) +1, (O) +2, (P) +3, (Q) +4, (R) +5, (S) +6, (T) +7, (U) +8, (V) +9,");
    EXPECT_EQ(testo[9], "    1' estratto    Sortite :     3" + std::string(46, ' '));
    const auto testa = std::find_if(testo.begin(), testo.end(), [](const std::string& s) { return s.rfind("   Numero  Sortite", 0) == 0; });
    ASSERT_NE(testa, testo.end());
    EXPECT_EQ(testa->size(), 120u);
    EXPECT_EQ(static_cast<int>(testo.end() - testa), 2 + 2 * voci);
    EXPECT_EQ(*(testa + 3), std::string(120, '-'));
}

TEST_F(TrevanzaFinestra, TheOutputsTakeTheCountsAndTheRankingAsWrittenInTheListsOrder) {
    Apri();
    Cerca();
    f().cmdCarica.Click(); // the hidden loads counter, pressed by the test
    const auto rapporto = [&](const std::string& nome) {
        const auto file = dir / nome;
        Esegui("answer save " + file.string() + "\nclick frmTrevanza.cmdPrintToFile\n");
        return prova::RigheCrLf(ReadFile(file));
    };
    const auto prima = rapporto("prima.txt");
    EXPECT_NE(std::find_if(prima.begin(), prima.end(),
                           [](const std::string& r) { return r.find("1 casi considerati") != std::string::npos; }),
              prima.end());

    // Sorted by the label column, then every count and cell on screen written over: the
    // report keeps what the search wrote, with the ranking in the list's new order.
    auto& lista = f().ListView1;
    ASSERT_GT(lista.Count(), 1);
    std::vector<std::string> etichette;
    Esegui("column frmTrevanza.ListView1 1\n");
    for (int i = 1; i <= lista.Count(); ++i) etichette.push_back(lista.Item(i).Text());
    for (int i = 1; i <= lista.Count(); ++i)
        for (auto& cella : lista.Item(i).cells) cella.Text = "77";
    for (int k = 1; k <= 5; ++k) {
        f().lblRicorrenze[k].SetCaption("77");
        f().lblRicorrenzeAmbi[k].SetCaption("77");
    }
    f().lblTotRicorrenze.SetCaption("77");
    f().lblTotRicorrenzeAmbi.SetCaption("77");
    f().lblCarichi.SetCaption("77");
    const auto dopo = rapporto("dopo.txt");

    const auto testa = std::find_if(prima.begin(), prima.end(),
                                    [](const std::string& s) { return s.rfind("   Numero  Sortite", 0) == 0; });
    ASSERT_NE(testa, prima.end());
    const auto inizio = static_cast<std::size_t>(testa - prima.begin()) + 2;
    ASSERT_EQ(dopo.size(), prima.size());
    EXPECT_EQ(std::vector<std::string>(dopo.begin(), dopo.begin() + static_cast<long>(inizio)),
              std::vector<std::string>(prima.begin(), prima.begin() + static_cast<long>(inizio)));
    // Each ranking row is the one the search wrote for the label now at that place.
    const auto rigaDi = [&](const std::string& etichetta) {
        for (std::size_t r = inizio; r < prima.size(); r += 2)
            if (vb::Trim(prima[r].substr(0, 8)) == vb::Trim(etichetta)) return prima[r];
        return std::string("assente");
    };
    for (std::size_t i = 0; i < etichette.size(); ++i) EXPECT_EQ(dopo[inizio + 2 * i], rigaDi(etichette[i])) << i;
    EXPECT_NE(dopo, prima); // the sort moved the rows
}

// Bari, 40 draws of 81 82 83 84 85 but for these: the chosen draw 40 is 10 20 30 40 50; draws
// 39, 20 and 1 (the archive's first) hold the 10 in position 1 and so are found; draw 19, one
// before found 20, is 11..15 and draw 38, one before found 39, 38 39 41 42 43.
class TrevanzaColonne : public TrevanzaFinestra {
protected:
    TrevanzaColonne() {
        auto& a = archivio;
        a = prova::ArchivioCasuale(40, "02/01/2010", 7);
        for (int k = 1; k <= 40; ++k) Bari(a, k, {81, 82, 83, 84, 85});
        Bari(a, 40, {10, 20, 30, 40, 50});
        Bari(a, 39, {10, 69, 70, 71, 72});
        Bari(a, 38, {38, 39, 41, 42, 43});
        Bari(a, 20, {10, 65, 66, 67, 68});
        Bari(a, 19, {11, 12, 13, 14, 15});
        Bari(a, 1, {10, 61, 62, 63, 64});
    }
    // Opens the window on the stored row ticks, as a user finds them.
    void ApriConSpunte(const std::string& spunte) {
        common::ScriviImpostazioni("Settings", {{"CheckEstrazioni", spunte}});
        Mostra();
    }
    // The column (heading letter) where the list shows the number, "" when it is not listed;
    // the number must stand in one column only.
    std::string ColonnaDi(int numero) {
        auto& lista = f().ListView1;
        std::string trovata;
        for (int i = 1; i <= lista.Count(); ++i) {
            if (vb::Trim(lista.Item(i).Text()) != std::to_string(numero)) continue;
            for (char l = 'A'; l <= 'Y'; ++l)
                if (vb::Trim(testsupport::Cella(lista, i, std::string(1, l))) != "") trovata += l;
        }
        return trovata;
    }
};

// Each list column holds the numbers of the grid row of its letter: A..L the draws 12..1 before
// each found draw, M the found draw itself (its repetitions, in bold, left out), N..Y the draws
// 1..12 after it. Rows past either end of the archive add nothing.
TEST_F(TrevanzaColonne, EachListColumnCountsTheRowOfItsLetter) {
    Prepara();
    const struct {
        const char* spunte;                   // the stored row ticks
        std::vector<std::pair<char, int>> somme; // the columns whose counts add up above 0
        const char* colonna11;                // where 11 (draw 19, row L of found 20) is listed
        const char* colonna65;                // where 65 (found draw 20, not a repetition) is listed
        const char* colonna10;                // where 10 is listed: as a repetition in row M it never is
    } casi[] = {
        // The opening ticks: L, and N to V. L holds draws 38 and 19 (found 1 has none before it);
        // N draws 40, 21 and 2; O..V two draws each (none after the chosen draw 40).
        {"NNNNNNNNNNNNYYYYYYYYYYNNN",
         {{'L', 10}, {'N', 15}, {'O', 10}, {'P', 10}, {'Q', 10}, {'R', 10}, {'S', 10}, {'T', 10}, {'U', 10}, {'V', 10}},
         "L", "", "N"},
        // Row M ticked too: the four other numbers of each of the three found draws.
        {"YNNNNNNNNNNNYYYYYYYYYYNNN",
         {{'L', 10}, {'M', 12}, {'N', 15}, {'O', 10}, {'P', 10}, {'Q', 10}, {'R', 10}, {'S', 10}, {'T', 10}, {'U', 10}, {'V', 10}},
         "L", "M", "N"},
        {"YNNNNNNNNNNNNNNNNNNNNNNNN", {{'M', 12}}, "", "M", ""},
        {"NNNNNNNNNNNNNNNNNNNNNNNNY", {{'Y', 10}}, "", "", ""}, // draws 13 and 32
        {"NYNNNNNNNNNNNNNNNNNNNNNNN", {{'A', 10}}, "", "", ""}, // draws 27 and 8
        {"YYYYYYYYYYYYYYYYYYYYYYYYY",
         {{'A', 10}, {'B', 10}, {'C', 10}, {'D', 10}, {'E', 10}, {'F', 10}, {'G', 10}, {'H', 10}, {'I', 10},
          {'J', 10}, {'K', 10}, {'L', 10}, {'M', 12}, {'N', 15}, {'O', 10}, {'P', 10}, {'Q', 10}, {'R', 10},
          {'S', 10}, {'T', 10}, {'U', 10}, {'V', 10}, {'W', 10}, {'X', 10}, {'Y', 10}},
         "L", "M", "N"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.spunte);
        ApriConSpunte(c.spunte);
        Esegui("click frmTrevanza.cmdCalcola\n");
        auto& lista = f().ListView1;
        ASSERT_GT(lista.Count(), 0);
        for (char l = 'A'; l <= 'Y'; ++l) {
            int somma = 0;
            for (int i = 1; i <= lista.Count(); ++i)
                somma += vb::ValArrotondato(testsupport::Cella(lista, i, std::string(1, l)), 2e9);
            int attesa = 0;
            for (const auto& [lettera, s] : c.somme)
                if (lettera == l) attesa = s;
            EXPECT_EQ(somma, attesa) << "column " << l;
        }
        EXPECT_EQ(ColonnaDi(11), c.colonna11);
        EXPECT_EQ(ColonnaDi(65), c.colonna65);
        EXPECT_EQ(ColonnaDi(10), c.colonna10);
        Esegui("close frmTrevanza\n");
    }
}

// "Totale ricorr." and the stop at the target read the found draws whether row M is ticked or
// not; the tick only shows row M (and counts it into the list).
TEST_F(TrevanzaColonne, TheTotalAndTheStopDoNotDependOnRowM) {
    Prepara();
    const struct {
        const char* righe;  // what the user sets before Calcola
        const char* totale; // "Totale ricorr."
        int ultima;         // the last found draw, in row M
    } casi[] = {
        // 8 repetitions of every position: only position 1 ever repeats, the walk reaches draw 1.
        {"", "3", 1},
        // Position 1 is not counted past the target, so draw 1 is no found draw any more.
        {"set frmTrevanza.txtRipetizioni 2\n", "2", 20},
        {"set frmTrevanza.txtRipetizioni 1\nset frmTrevanza.optsingolo(1) 1\n", "1", 39},
        {"set frmTrevanza.txtRipetizioni 2\nset frmTrevanza.optsingolo(2) 1\n", "2", 20},
    };
    for (const bool rigaM : {false, true}) {
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(rigaM ? "row M ticked; " : "row M unticked; ") + c.righe);
            ApriConSpunte(rigaM ? "YNNNNNNNNNNNYYYYYYYYYYNNN" : "NNNNNNNNNNNNYYYYYYYYYYNNN");
            Esegui(std::string(c.righe) + "click frmTrevanza.cmdCalcola\n");
            EXPECT_EQ(f().lblTotRicorrenze.Caption(), c.totale);
            EXPECT_EQ(f().lblRicorrenze[1].Caption(), c.totale);
            EXPECT_EQ(f().lblRicorrenze[2].Caption(), "0");
            EXPECT_EQ(f().lblNumeroEst[13].Tag(), std::to_string(c.ultima + 1)); // row N
            EXPECT_EQ(f().lblNumeroEst[0].Tag(), rigaM ? std::to_string(c.ultima) : "");
            EXPECT_EQ(f().lblDataEst[0].Caption(), rigaM ? DataDi(c.ultima) : "");
            EXPECT_EQ(Trovato(0), rigaM ? "10" : "");
            EXPECT_EQ(f().Trovato(0).Bold, rigaM);
            Esegui("close frmTrevanza\n");
        }
    }
    // On screen row L, one before the found draw 39, shows draw 38 and row N draw 40; row M
    // between them is empty on the opening ticks.
    ApriConSpunte("NNNNNNNNNNNNYYYYYYYYYYNNN");
    Esegui("set frmTrevanza.txtRipetizioni 1\nset frmTrevanza.optsingolo(1) 1\nclick frmTrevanza.cmdCalcola\n");
    const auto righe = f().lblTrovati3.Dump(); // one screen line a row, as "dump" shows it
    ASSERT_GE(righe.size(), 14u);
    EXPECT_EQ(righe[11], "38\t39\t41\t42\t43");
    EXPECT_EQ(righe[12], "\t\t\t\t");
    EXPECT_EQ(righe[13], "10\t20\t30\t40\t50");
    EXPECT_EQ(f().lblLettera[12].Caption(), "L");
    EXPECT_EQ(f().lblLettera[0].Caption(), "M");
}

// Bari: 120 draws of 10 61 62 63 and 64 or 65 by turns before the chosen 10 20 30 40 50. Every
// draw is found, so 10 and 61 to 63 count over a thousand times on the ten opening rows, 64 and
// 65 half as often.
class TrevanzaMigliaia : public TrevanzaFinestra {
protected:
    TrevanzaMigliaia() {
        auto& a = archivio;
        a = prova::ArchivioCasuale(121, "02/01/2010", 7);
        for (int k = 1; k <= 120; ++k) Bari(a, k, {10, 61, 62, 63, k % 2 ? 64 : 65});
        Bari(a, 121, {10, 20, 30, 40, 50});
    }
    // The list's column of that heading read as numbers, row by row.
    std::vector<int> Valori(const std::string& colonna) {
        auto& lista = f().ListView1;
        std::vector<int> v;
        for (int i = 1; i <= lista.Count(); ++i) v.push_back(vb::ValArrotondato(testsupport::Cella(lista, i, colonna), 2e9));
        return v;
    }
};

// Counts of four figures rank above those of three, in the totals and in a row column that
// the other rows are loaded into, whichever way a heading click sorts them.
TEST_F(TrevanzaMigliaia, CountsOfFourFiguresRankByTheirValue) {
    Apri();
    std::string carica;
    for (int r : {12, 14, 15, 16, 17, 18, 19, 20, 21}) carica += "set frmTrevanza.txtCaricaIn(" + std::to_string(r) + ") N\n";
    Esegui(carica + "set frmTrevanza.txtRipetizioni 0\nclick frmTrevanza.cmdCalcola\n");
    ASSERT_GE(f().ListView1.Count(), 6);
    const auto sortite = Valori("Sortite");
    EXPECT_GE(sortite.front(), 1000);
    EXPECT_LT(sortite.back(), 1000);
    EXPECT_TRUE(std::is_sorted(sortite.rbegin(), sortite.rend())) << testing::PrintToString(sortite);
    EXPECT_GE(Valori("N").front(), 1000);
    struct Caso {
        int colonna;
        const char* intestazione;
    };
    for (const Caso c : {Caso{2, "Sortite"}, Caso{16, "N"}}) {
        for (int volta = 0; volta < 2; ++volta) {
            Esegui("column frmTrevanza.ListView1 " + std::to_string(c.colonna) + "\n");
            const auto v = Valori(c.intestazione);
            SCOPED_TRACE(std::string(c.intestazione) + " " + testing::PrintToString(v));
            EXPECT_TRUE(f().ListView1.SortOrder() == 0 ? std::is_sorted(v.begin(), v.end())
                                                       : std::is_sorted(v.rbegin(), v.rend()));
        }
    }
}

} // namespace
