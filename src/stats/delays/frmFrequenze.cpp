/*
 * Connects the controls of the frequency window to the calculation, the two result tables and the
 * outputs. cmdCalcola_Click reads the selection, runs CalcolaFrequenze inside common::Esegui and
 * hands the rows to MostraNormale or MostraTop15. Those write every figure twice, into a label and
 * into a string array, and Mostrate later builds the printout and the report from the strings. The
 * heading is kept in corsa_ when a result is shown, and it is dropped together with the two output
 * buttons when a choice makes that result stale. SortitaMedia has to be set before cells are
 * coloured, and cells have to be filled before numbers are highlighted.
 */
#include "stats/delays/frmFrequenze.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/ControlliSelezione.h"
#include "common/ElencoNumeriDat.h"
#include "common/Esecuzione.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace stats {

namespace {

constexpr ui::Color TestoCella = ui::BluMedio, SfondoEvidenziato = ui::Rosso, TestoEvidenziato = ui::Giallo;
using ui::Bianco;
// Index of the draw at which the third quick period starts, the one listed as "a partire dal
// 14/9/1946".
constexpr std::int32_t Dal1946 = 3950;

} // namespace

frmFrequenze::frmFrequenze() : ui::Form(FormName) {
    SetCaption("Quintara - Frequenze");
    SetClientSize(12840, 8580);
    for (const char* voce : {"delle ultime 180 estrazioni", "delle ultime 360 estrazioni", "a partire dal 14/9/1946"})
        cboSceltaTipo.AddItem(voce);
    cboSceltaTipo.Style = 2;
    txtDataInizio.SetToolTipText("Data inizio ricerca");
    txtDataFine.SetToolTipText("Data fine ricerca");
    // Although hidden, the two boxes are still in use: cmdCalcola_Click passes them to
    // LeggiSelezione as TestoDa and TestoA.
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    chkTop15.SetToolTipText("Per trovare i top 15 di ogni ruota");
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    for (int i = 1; i <= 5; ++i) txtEstratto[i].MaxLength = 2;
    picEvidenzia.SetVisible(false);
    FrameSingole.SetVisible(false);
    FrameTop15.SetVisible(false);
    MostraSuddivisione(false);
    ListView[0].AddColumn("Decina", 900);
    ListView[1].AddColumn("Quind.", 900);
    // The column order has to match the rows MostraNormale adds: the group's label first, then its
    // total, then its numbers.
    for (int i = 0; i <= 1; ++i) {
        ListView[i].AddColumn("Quantità", 900);
        ListView[i].AddColumn("Numeri", 4200);
    }
    // Both outputs start disabled, since there is no result until MostraNormale or MostraTop15 has
    // run.
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4100); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    for (int p = 1; p <= 5; ++p) chkPosizione[p].Click = [this] { chkPosizione_Click(); };
    chkTop15.Click = [this] { chkTop15_Click(); };
    optFrequenza.Click = [this] { Ordine_Click(); };
    optNumero.Click = [this] { Ordine_Click(); };
    chkDecineQuindicine.Click = [this] { chkDecineQuindicine_Click(); };
    chkSpeciale.Click = [this] { chkSpeciale_Click(); };
    // One handler serves both events. The flag keeps Form_Load's own SetListIndex from moving the
    // dates.
    cboSceltaTipo.Click = cboSceltaTipo.Change = [this] {
        if (!CaricamentoInCorso) ImpostaPeriodoRapido();
    };
    cmdTrova.Click = [this] {
        picEvidenzia.SetVisible(true);
        ui::Fuoco(txtEstratto[1]);
    };
    for (int i = 1; i <= 5; ++i) {
        ui::TextBox& t = txtEstratto[i];
        // The capture refers to the text box held by the control array, not to the loop's local
        // name, so it stays valid after the loop for as long as that control exists.
        t.GotFocus = [&t] {
            if (t.Locked) return;
            // Two characters are the most a box can hold, so the whole number is selected and
            // typing replaces it.
            t.SelStart = 0;
            t.SelLength = 2;
        };
        t.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
        t.Validate = [this, i](int& annulla) { txtEstratto_Validate(i, annulla); };
    }
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdAnnulla.Click = [this] { cmdAnnulla_Click(); };
}

void frmFrequenze::Form_Load() {
    // Raised until the list has its first entry selected, so that filling the window does not
    // count as the user choosing a quick period.
    CaricamentoInCorso = true;
    // The rows of the top 15 show the main window's wheel pictures, Bari first.
    if (ui::Form* principale = ui::app().FindLoaded("frmMain"))
        for (int w = 0; w <= 9; ++w)
            if (auto* figura = dynamic_cast<ui::PictureBox*>(principale->FindControl("picRuota", w + 1)))
                picRuota[w].SetPicture(figura->Picture());
    optFrequenza.SetValue(true);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    // The wheel boxes' clicks set it as they load; a load that changes no box leaves it here.
    FraTop.SetVisible(Spuntata(chkRuota[0]));
    for (int i = 0; i <= 149; ++i) {
        lblTop10[i].BackStyleOpaque = true;
        lblTop10[i].SetToolTipText("Numero");
        lblRitTop10[i].SetToolTipText("Frequenza");
    }
    // Comes after ImpostaColoriForm because the reset paints the cells with the form's current
    // background colour.
    AzzeraEvidenziaTop15();
    AzzeraEvidenziaElenco();
    // The thirteen class colours are stored once and used for both the legend strips and the grid
    // strips, so the two can't disagree. They must be in place before the first MostraCella.
    for (int k = 0; k <= 12; ++k) ColoriClasse[static_cast<std::size_t>(k)] = ColoreClasse(k);
    // The strips are declared 180 twips high.
    for (int k = 0; k <= 89; ++k) {
        lblNumero[k].SetToolTipText("Numero");
        lblValore[k].SetToolTipText("Frequenza");
    }
    for (int k = 0; k <= 12; ++k) lblDemo[k].SetBackColor(ColoriClasse[static_cast<std::size_t>(k)]);
    cboSceltaTipo.SetListIndex(0);
    cboSceltaTipo.SetEnabled(false);
    CaricamentoInCorso = false;
    NumeriEvidenziati.fill(0);
    cmdTrova.SetToolTipText("Evidenzia fino a 5 numeri nell'elenco");
}

void frmFrequenze::Form_Unload() { common::SalvaPosizioneForm(*this); }

// --- Calculation -------------------------------------------------------------------

void frmFrequenze::cmdCalcola_Click() {
    // A click that arrives while a run is going is dropped here, before any state is touched.
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const std::optional<common::Selezione> s = common::LeggiSelezione(
        common::ControlliDi(*this),
        {.SpostaPicker = true, .Fuoco = true, .Ordine = true, .TestoDa = &txtDataInizio, .TestoA = &txtDataFine});
    // Nothing has been emptied at this point, so a refused selection leaves the previous figures
    // in place.
    if (!s) return;
    ParametriFrequenze parametri;
    parametri.Ruote = s->Ruote;
    parametri.Periodo = s->Periodo;
    parametri.Posizioni = s->Posizioni;
    parametri.Top15 = Spuntata(chkTop15);
    parametri.Filtro = s->Filtro;
    // How many wheels and positions are selected goes into the expected mean, which only the
    // normal view needs.
    const auto ruote = static_cast<int>(std::count(s->Ruote.begin(), s->Ruote.end(), true));
    const auto posizioni = static_cast<int>(std::count(s->Posizioni.begin(), s->Posizioni.end(), true));

    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        // Emptied inside the run rather than before it, so a run that does not start leaves the
        // earlier result on screen.
        SvuotaRisultato(parametri.Top15);
        // The bar spans the distance between the first and last draw: a period from 9821 to 10000
        // gives a maximum of 179.
        ProgressBar1.SetMax(parametri.Periodo.Fine - parametri.Periodo.Inizio);
        return CalcolaFrequenze(
            common::ctx().Estrazioni.Tutti(), parametri, [&e](std::int32_t v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    if (!esito.Avviata) return;
    // A stopped count shows nothing: the cells stay empty, as the run left them, and there is
    // nothing to print.
    if (esito.Fermata) {
        DisabilitaUscite();
        return;
    }
    if (parametri.Top15) MostraTop15(esito.Righe, parametri);
    else MostraNormale(esito.Righe, ruote, posizioni, parametri);
}

// Strings and captions are emptied together, because the printout reads the strings and would
// otherwise repeat figures no longer on screen.
void frmFrequenze::SvuotaRisultato(bool top15) {
    numeriMostrati_ = {};
    valoriMostrati_ = {};
    for (int k = 0; k <= 89; ++k) {
        lblNumero[k].SetCaption("");
        lblValore[k].SetCaption("");
        lblValore[k].SetVisible(false);
        lblColor[k].SetBackColor(ui::vbButtonFace);
    }
    Label2.SetCaption("");
    if (!top15) return;
    numeriTop_ = {};
    frequenzeTop_ = {};
    for (int i = 0; i <= 149; ++i) {
        lblTop10[i].SetCaption("");
        lblRitTop10[i].SetCaption("");
    }
}

// Fills the grid from a single table, r.Frequenze[0], which is indexed by the Lotto number itself.
// The group lists are rebuilt from the same table when the split is ticked.
void frmFrequenze::MostraNormale(const RisultatoFrequenze& r, int ruote, int posizioni,
                                 const ParametriFrequenze& parametri) {
    const TabellaNumeri& frequenze = r.Frequenze[0];
    SvuotaGruppi();
    if (Spuntata(chkDecineQuindicine)) {
        const bool quantita = Spuntata(chkQta);
        for (int i = 0; i <= 1; ++i)
            for (const RigaGruppo& g : i == 0 ? SuddivisioneDecine(frequenze, quantita)
                                              : SuddivisioneQuindicine(frequenze, quantita)) {
                // Each row is also kept in gruppi_, from which Mostrate gives it to the printout
                // and the report.
                gruppi_[static_cast<std::size_t>(i)].push_back({g.Etichetta, g.Totale, g.Numeri});
                ListView[i].Add(g.Etichetta, {g.Totale, g.Numeri});
            }
    }
    FrameSingole.SetVisible(true);
    // The heading is taken now, while the controls still describe this count. Read at print time,
    // it could name choices made afterwards.
    corsa_.Tieni(TestataControlli());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    // Must come before the cells are written: MostraCella picks each strip's colour through
    // Cercacolore, which grades against this value.
    SortitaMedia = stats::SortitaMedia(r, ruote, posizioni);
    Label2.SetCaption("Estrazioni considerate :  " + std::to_string(r.EstrazioniConsiderate) +
                      "      -     Sortita media : " + vb::Format(SortitaMedia, "0.0", true));

    const bool perFrequenza = optFrequenza.Value();
    // The filter can leave fewer than 90 numbers. The cells past the end of the list stay blank,
    // as SvuotaRisultato left them.
    const std::vector<int> numeri = perFrequenza ? NumeriPerFrequenza(frequenze, parametri.Filtro, true)
                                                  : NumeriConsentitiInOrdine(parametri.Filtro);
    for (std::size_t k = 0; k < numeri.size(); ++k)
        MostraCella(static_cast<int>(k), numeri[k], frequenze[static_cast<std::size_t>(numeri[k])]);
    // ScriviFileFrequenze takes the first 30 cells as the most frequent numbers, which holds only
    // when the grid is sorted by frequency.
    if (perFrequenza) ScriviFileFrequenze();
    // Old marks belong to the numbers the cells held before, so they are removed first. The new
    // ones are found by reading the figures just written.
    AzzeraEvidenziaElenco();
    EvidenziaNumeriElenco();
    ProgressBar1.SetValue(ProgressBar1.Max());
}

void frmFrequenze::SvuotaGruppi() {
    ListView[0].Clear();
    ListView[1].Clear();
    for (auto& g : gruppi_) g.clear();
}

// k is the place in the grid and numero the Lotto number shown there. They differ when sorting by
// frequency: if 27 came out most often, cell 0 shows 27.
void frmFrequenze::MostraCella(int k, int numero, std::int32_t frequenza) {
    numeriMostrati_[static_cast<std::size_t>(k)] = std::to_string(numero);
    valoriMostrati_[static_cast<std::size_t>(k)] = std::to_string(frequenza);
    lblNumero[k].SetCaption(numeriMostrati_[static_cast<std::size_t>(k)]);
    lblValore[k].SetCaption(valoriMostrati_[static_cast<std::size_t>(k)]);
    lblValore[k].SetVisible(true);
    // The class runs from 0 to 12 and so always falls within the thirteen stored colours.
    lblColor[k].SetBackColor(ColoriClasse[static_cast<std::size_t>(Cercacolore(frequenza))]);
}

void frmFrequenze::MostraTop15(const RisultatoFrequenze& r, const ParametriFrequenze& parametri) {
    // The bar is rescaled from draws to the ten wheels that are now being written.
    ProgressBar1.SetMax(10);
    ProgressBar1.SetValue(0);
    const bool piuFrequenti = optFrequenza.Value();
    for (int w = 0; w <= 9; ++w) {
        const TabellaNumeri& frequenze = r.Frequenze[static_cast<std::size_t>(w)];
        // With the top 15 ticked, the two order buttons choose between most and least frequent, so
        // the option's value is passed on as the direction.
        const std::vector<int> numeri = NumeriPerFrequenza(frequenze, parametri.Filtro, piuFrequenti, 15);
        for (std::size_t j = 0; j < numeri.size(); ++j) {
            // Each wheel takes 15 consecutive labels: wheel 2, place 3 is label 33, and wheel 9,
            // place 14 is the last one, 149. EvidenziaNumeriTop15 reverses this with a division
            // and a remainder by 15.
            const int i = 15 * w + static_cast<int>(j);
            auto& numero = numeriTop_[static_cast<std::size_t>(w)][j];
            auto& frequenza = frequenzeTop_[static_cast<std::size_t>(w)][j];
            numero = std::to_string(numeri[j]);
            frequenza = std::to_string(frequenze[static_cast<std::size_t>(numeri[j])]);
            lblTop10[i].SetCaption(numero);
            lblRitTop10[i].SetCaption(frequenza);
        }
        ProgressBar1.SetValue(w + 1);
    }
    corsa_.Tieni(TestataControlli());
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    FrameTop15.SetVisible(true);
    AzzeraEvidenziaTop15();
    EvidenziaNumeriTop15();
}

// Reads the numbers back from the grid's strings, so it has to run after the cells are filled and
// while they are in order of frequency.
void frmFrequenze::ScriviFileFrequenze() {
    const auto& c = common::ctx();
    common::ElencoNumeriDat elenco;
    if (Spuntata(chkRuota[0])) {
        elenco.Ruote = "Tutte";
    } else {
        // Without the box for all wheels, the codes of the ticked ones are joined in index order
        // with no separator.
        for (int w = 1; w <= 11; ++w)
            if (Spuntata(chkRuota[w])) elenco.Ruote += c.SigleRuote[static_cast<std::size_t>(w)];
    }
    elenco.Date = {vb::FormatData(DTPickerDa.Value()), vb::FormatData(DTPickerA.Value())};
    for (std::size_t k = 0; k < 30; ++k) elenco.Numeri.push_back(vb::ValTroncato(numeriMostrati_[k], vb::LimiteLng));
    // The grid is already filled: a file that can't be written is only told.
    if (!common::ScriviElencoNumeri(common::FileFrequenze, elenco))
        ui::MsgBox(common::MessaggioNonScritto("Impossibile scrivere il file", common::PercorsoFile(common::FileFrequenze)),
                   ui::vbCritical, "Errore");
}

// --- Choices that invalidate the result ----------------------------------------------

void frmFrequenze::DisabilitaUscite() {
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

// Lighter than SvuotaRisultato: it blanks the numbers and frequencies but leaves the colour
// strips, the summary line and the top 15 table alone.
void frmFrequenze::SvuotaGriglia() {
    numeriMostrati_ = {};
    valoriMostrati_ = {};
    for (int k = 0; k <= 89; ++k) {
        lblNumero[k].SetCaption("");
        lblValore[k].SetCaption("");
    }
}

// A change of wheels makes every figure stale, so the grid, the group lists, the highlights and
// the outputs are all reset and both panels are hidden until the next calculation.
void frmFrequenze::chkRuota_Click(int i) {
    common::CambiaModificaCancellaRuota(*this, i);
    FraTop.SetVisible(Spuntata(chkRuota[0]));
    // The top 15 table covers all ten wheels from Bari to Venezia, so it is available only with
    // box 0 ticked.
    if (!Spuntata(chkRuota[0])) chkTop15.SetValue(ui::vbUnchecked);
    if (Spuntata(chkTop15)) {
        optFrequenza.SetValue(true);
        fraOrdina.SetEnabled(false);
    } else {
        fraOrdina.SetEnabled(true);
    }
    ProgressBar1.SetValue(0);
    DisabilitaUscite();
    SvuotaGriglia();
    // Done after the top 15 box may have been changed, because chkTop15_Click makes one of the two
    // panels visible.
    FrameSingole.SetVisible(false);
    FrameTop15.SetVisible(false);
    SvuotaGruppi();
    AzzeraEvidenziaElenco();
    AzzeraEvidenziaTop15();
}

void frmFrequenze::chkPosDet_Click() {
    common::AbilitaPosizioniDeterminate(*this);
    AzzeraEvidenziaElenco();
    AzzeraEvidenziaTop15();
}

// The counts depend on the chosen positions, so the grid is blanked and the outputs go off until a
// new calculation.
void frmFrequenze::chkPosizione_Click() {
    ProgressBar1.SetValue(0);
    DisabilitaUscite();
    SvuotaGriglia();
    AzzeraEvidenziaElenco();
    AzzeraEvidenziaTop15();
}

// The two order buttons are shared by both modes. Their captions change because in top 15 mode
// they choose the most or least frequent numbers instead of the sort key.
void frmFrequenze::chkTop15_Click() {
    if (Spuntata(chkTop15)) {
        optFrequenza.SetCaption("più &frequenti");
        optNumero.SetCaption("meno f&requenti");
        optFrequenza.SetValue(true);
        FrameSingole.SetVisible(false);
        FrameTop15.SetVisible(true);
    } else {
        optFrequenza.SetCaption("per &frequenza");
        optNumero.SetCaption("per &numero");
        fraOrdina.SetEnabled(true);
        FrameTop15.SetVisible(false);
        FrameSingole.SetVisible(true);
    }
}

// The cells are not sorted again in place: both panels are hidden and the outputs disabled, and
// the new order takes effect at the next calculation.
void frmFrequenze::Ordine_Click() {
    FrameSingole.SetVisible(false);
    FrameTop15.SetVisible(false);
    DisabilitaUscite();
    AzzeraEvidenziaElenco();
    AzzeraEvidenziaTop15();
}

// The lists are children of the form, not of the frame. Hiding the frame alone would leave them on
// screen, so all three are switched together.
void frmFrequenze::MostraSuddivisione(bool visibile) {
    fraDecineQuindicine.SetVisible(visibile);
    ListView[0].SetVisible(visibile);
    ListView[1].SetVisible(visibile);
}

void frmFrequenze::chkDecineQuindicine_Click() {
    const bool spuntata = Spuntata(chkDecineQuindicine);
    MostraSuddivisione(spuntata);
    // The two result panels share one place: back from the split, the one of the mode shows.
    FrameSingole.SetVisible(!spuntata && !Spuntata(chkTop15));
    FrameTop15.SetVisible(!spuntata && Spuntata(chkTop15));
}

// --- Quick periods -----------------------------------------------------------------

void frmFrequenze::chkSpeciale_Click() {
    const bool spuntata = Spuntata(chkSpeciale);
    cboSceltaTipo.SetEnabled(spuntata);
    cboSceltaTipo.SetBackColor(spuntata ? Bianco : ui::vbButtonFace);
    // Runs for both states of the box: ticking it applies the selected quick period, clearing it
    // brings back the saved start.
    ImpostaPeriodoRapido();
}

void frmFrequenze::ImpostaPeriodoRapido() {
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    if (Spuntata(chkSpeciale)) {
        switch (cboSceltaTipo.ListIndex()) {
        case 0:
            DTPickerA.SetValue(common::SerialeEstrazione(ultima));
            // Both ends are included, so the offset is one less than the number of draws: with
            // 10000 as the last draw, 9821 to 10000 makes 180.
            DTPickerDa.SetValue(common::SerialeEstrazione(ultima - 179));
            break;
        case 1:
            DTPickerA.SetValue(common::SerialeEstrazione(ultima));
            DTPickerDa.SetValue(common::SerialeEstrazione(ultima - 359));
            break;
        case 2:
            DTPickerDa.SetValue(common::SerialeEstrazione(Dal1946));
            DTPickerA.SetValue(common::SerialeEstrazione(ultima));
            break;
        default: break;
        }
    } else {
        // Without a quick period the start comes from the saved setting. The end date is left as
        // it stands.
        const auto inizio = common::IndiceSalvato("Settings", "InizioRicerca", 1, ultima);
        DTPickerDa.SetValue(common::SerialeEstrazione(inizio));
    }
    // One turn of the message loop once the dates are set, as the program's one run.
    common::Esegui(*this, {}, [](common::Esecuzione& e) { e.Aggiorna(); });
}

// --- Highlight ---------------------------------------------------------------------

void frmFrequenze::txtEstratto_Validate(int i, int& annulla) {
    const double valore = vb::Val(txtEstratto[i].Text());
    if (valore >= 0 && valore <= 90) return;
    annulla = 1;
    ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation);
    txtEstratto[i].SelStart = 0;
    // Longer than any entry the box accepts, so the whole text is selected for retyping.
    txtEstratto[i].SelLength = 20;
}

void frmFrequenze::cmdOk_Click() {
    for (int i = 1; i <= 5; ++i) {
        // The limit is the largest value a slot's 16-bit type can hold, which keeps the cast below
        // within range.
        const std::int32_t valore = vb::ValTroncato(txtEstratto[i].Text(), 32767);
        if (valore > 0) NumeriEvidenziati[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(valore);
    }
    // Both tables are cleared and marked again, whichever is visible, so switching mode shows the
    // same highlighted numbers.
    AzzeraEvidenziaElenco();
    AzzeraEvidenziaTop15();
    EvidenziaNumeriElenco();
    EvidenziaNumeriTop15();
    picEvidenzia.SetVisible(false);
}

void frmFrequenze::cmdAnnulla_Click() {
    for (int i = 1; i <= 5; ++i) txtEstratto[i].SetText("");
    // The slots must be emptied as well as the boxes, because the next calculation marks its cells
    // from the slots.
    NumeriEvidenziati.fill(0);
    AzzeraEvidenziaElenco();
    AzzeraEvidenziaTop15();
}

namespace {

// Marks the cells whose shown number (mostrato(k), as the window wrote it) is one of the numbers.
template <class Mostrato>
void Evidenzia(ui::ControlArray<ui::Label>& celle, const std::array<std::int16_t, 6>& numeri, Mostrato mostrato) {
    // Slots are numbered from 1 to match the text boxes, and element 0 is not used.
    for (int i = 1; i <= 5; ++i) {
        const int n = numeri[static_cast<std::size_t>(i)];
        if (n <= 0) continue;
        for (int k = celle.LBound(); k <= celle.UBound(); ++k) {
            const std::string& testo = mostrato(static_cast<std::size_t>(k));
            // The comparison is made on the text the window wrote, so a cell is matched by the
            // number it shows and not by its position. Blank cells are skipped before any
            // conversion.
            if (testo.empty() || vb::ValTroncato(testo, vb::LimiteLng) != n) continue;
            celle[k].SetBackColor(SfondoEvidenziato);
            celle[k].SetForeColor(TestoEvidenziato);
        }
    }
}

// Unmarks every cell of the array by giving it the plain text colour and the background passed in,
// which for both tables is the form's own.
void Azzera(ui::ControlArray<ui::Label>& celle, ui::Color sfondo) {
    for (int k = celle.LBound(); k <= celle.UBound(); ++k) {
        celle[k].SetBackColor(sfondo);
        celle[k].SetForeColor(TestoCella);
    }
}

} // namespace

void frmFrequenze::EvidenziaNumeriElenco() {
    Evidenzia(lblNumero, NumeriEvidenziati,
              [this](std::size_t k) -> const std::string& { return numeriMostrati_.at(k); });
}
void frmFrequenze::EvidenziaNumeriTop15() {
    // The flat label index is split back into wheel and place: label 33 is wheel 2, place 3.
    Evidenzia(lblTop10, NumeriEvidenziati,
              [this](std::size_t k) -> const std::string& { return numeriTop_.at(k / 15).at(k % 15); });
}
void frmFrequenze::AzzeraEvidenziaElenco() { Azzera(lblNumero, BackColor()); }
void frmFrequenze::AzzeraEvidenziaTop15() { Azzera(lblTop10, BackColor()); }

// --- Printout and report -------------------------------------------------------------

FrequenzeMostrate frmFrequenze::Mostrate() {
    FrequenzeMostrate m = corsa_.Oppure([this] { return TestataControlli(); });
    m.Numeri = numeriMostrati_;
    m.Valori = valoriMostrati_;
    m.NumeriTop = numeriTop_;
    m.FrequenzeTop = frequenzeTop_;
    m.Gruppi = gruppi_;
    return m;
}

// Reads the controls as they are at the moment of the call, so it matters when it is called: both
// result views call it as soon as their count has ended.
FrequenzeMostrate frmFrequenze::TestataControlli() {
    FrequenzeMostrate m;
    m.Testata.DataFine = vb::FormatData(DTPickerA.Value());
    m.Testata.Tutte = chkRuota[0].Value() == ui::vbChecked;
    // The single wheel codes are filled in only when the box for all wheels is not ticked;
    // otherwise Tutte carries the information.
    if (!m.Testata.Tutte) m.Testata.Sigle = SigleRuoteSpuntate(chkRuota);
    m.Testata.Restrizioni = common::DescrizioneRestrizioni(false);
    m.Testata.Posizioni = common::DescrizionePosizioniDeterminate(*this);
    m.DataInizio = vb::FormatData(DTPickerDa.Value());
    m.Top15 = chkTop15.Value() == ui::vbChecked;
    return m;
}

void frmFrequenze::cmdStampa_Click() {
    // The result is copied before the dialog opens, so what gets printed is what was shown at the
    // click.
    const FrequenzeMostrate m = Mostrate();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaFrequenze(p, copie, m); });
}

void frmFrequenze::cmdPrintToFile_Click() {
    const FrequenzeMostrate m = Mostrate();
    // The proposed file name is built from the same copy that is written, so name and contents
    // describe one result. An empty path ends the command without writing.
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoFrequenze(m));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoFrequenze(m));
}

} // namespace stats
