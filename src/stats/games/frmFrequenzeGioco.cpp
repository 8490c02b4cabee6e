/*
 * Counts how often each number came out in a period and shows the counts in a 90-cell grid, for
 * either of two games. The constructor builds the controls that differ by game, and
 * cmdCalcola_Click clears the grid, runs the count and fills it again. The strings in numeri_ and
 * valori_ and the headings in corsa_ are kept beside the labels, and Mostrate gathers them for
 * printing and saving. Choosing another order hides the grid until the next calculation.
 */
#include "stats/games/frmFrequenzeGioco.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/ElencoNumeriDat.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/delays/Frequenze.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/FrequenzeGioco.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

constexpr std::string_view FileFrequenzeSuper = "\\Datiutente\\FrequenzeSuperenalotto.dat";
constexpr std::string_view FileFrequenze10eLotto = "\\Datiutente\\Frequenze10eLotto.dat";

} // namespace

// GiocoFinestra is initialised before the body runs, so Super() can be used from the first line.
// Some pointers stay null by game: cboTipo, txtDataInizio and txtDataFine on the 10eLotto,
// fraOrdina on the SuperEnalotto. Code common to both must test them, as Form_Load does with
// cboTipo.
frmFrequenzeGioco::frmFrequenzeGioco(const char* nome, Gioco gioco)
    : ui::Form(nome), GiocoFinestra(gioco),
      Frame2(*this, "Frame2", {120, 60, 3720, 1380}, gioco == Gioco::SuperEnalotto ? "Opzioni" : "Intervallo di ricerca") {
    SetCaption(Super() ? "Quintara - Frequenze SuperEnalotto" : "Quintara - Frequenze 10eLotto");
    SetClientSize(12840, 8820);
    // Parent of the two order buttons: Frame2, unless the 10eLotto branch replaces it with
    // fraOrdina.
    ui::Control* ordine = &Frame2;
    if (Super()) {
        cboTipo = std::make_unique<ui::ComboBox>(&Frame2, "cboTipo", ui::Rect{120, 270, 1700, 315});
        cboTipo->Style = 2;
        for (const char* t : {"Sestina", "Jolly", "Superstar"}) cboTipo->AddItem(t);
        cboTipo->SetToolTipText("Tipo di ordinamento");
        txtDataInizio = std::make_unique<ui::TextBox>(&Frame2, "txtDataInizio", ui::Rect{480, 1020, 1380, 315});
        txtDataFine = std::make_unique<ui::TextBox>(&Frame2, "txtDataFine", ui::Rect{2220, 1020, 1380, 315});
        txtDataInizio->SetToolTipText("Data inizio ricerca");
        txtDataFine->SetToolTipText("Data fine ricerca");
        optFrequenza = std::make_unique<ui::OptionButton>(ordine, "optFrequenza", ui::Rect{1900, 150, 1800, 255},
                                                          "Ordina per &frequenza");
        optNumero = std::make_unique<ui::OptionButton>(ordine, "optNumero", ui::Rect{1900, 420, 1800, 255},
                                                       "Ordina per &numero");
    } else {
        fraOrdina = std::make_unique<ui::Frame>(*this, "fraOrdina", ui::Rect{3960, 60, 2040, 900}, "Ordinamento");
        ordine = fraOrdina.get();
        optNumero = std::make_unique<ui::OptionButton>(ordine, "optNumero", ui::Rect{120, 270, 1800, 255},
                                                       "per &numero");
        optFrequenza = std::make_unique<ui::OptionButton>(ordine, "optFrequenza", ui::Rect{120, 570, 1800, 255},
                                                          "per &frequenza");
    }
    for (int k = 0; k <= 89; ++k) {
        lblNumero[k].SetToolTipText("Numero");
        lblNumero[k].SetForeColor(ui::BluMedio);
        lblNumero[k].SetFontBold(true);
        lblNumero[k].Alignment = ui::vbCenter;
        lblValore[k].SetToolTipText("Frequenza");
        lblValore[k].SetForeColor(ui::Rosso);
        lblValore[k].Alignment = ui::vbCenter;
        lblValore[k].SetVisible(false);
    }
    // Grid and outputs stay unavailable until a calculation completes.
    FrameSingole.SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    // Both branches above create the two order buttons, so no null test is needed here.
    optFrequenza->Click = [this] { Ordine_Click(); };
    optNumero->Click = [this] { Ordine_Click(); };
    cmdGioca.Click = [this] { MostraGiocateGioco(GiocoFinestra); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(Super() ? 22050 : 12050); };
    cmdStampa.Click = [this] {
        const FrequenzeGiocoMostrate m = Mostrate();
        common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaFrequenzeGioco(p, copie, m); });
    };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmFrequenzeGioco::Form_Load() {
    optFrequenza->SetValue(true);
    // Called directly so that the window starts in its empty state, with the grid hidden and the
    // outputs disabled.
    Ordine_Click();
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    // Must follow ImpostaColoriForm, because BackColor() is read here to make the number labels
    // blend with the form.
    for (int k = 0; k <= 89; ++k) lblNumero[k].SetBackColor(BackColor());
    // The legend takes its 13 colours from the same function as the bars in the grid, so the two
    // agree.
    for (int k = 0; k <= 12; ++k) lblDemo[k].SetBackColor(static_cast<ui::Color>(ColoreClasse(k)));
    Trova.Scelti.fill(0);
    if (cboTipo) cboTipo->SetListIndex(0);
}

// The rows are not sorted again: the new order is read at the next calculation. Until then the old
// grid is hidden and cannot be printed, so an output never shows an order that differs from the
// selected button.
void frmFrequenzeGioco::Ordine_Click() {
    FrameSingole.SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    Trova.TogliEvidenziazione();
}

// Measures against the average stored by the last calculation, so SortitaMedia has to be updated
// before a new count is classified.
std::optional<int> frmFrequenzeGioco::Cercacolore(std::int32_t frequenza) const {
    return ClasseFrequenzaGioco(frequenza, SortitaMedia);
}

void frmFrequenzeGioco::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    common::Periodo periodo;
    // An unacceptable period leaves here, before the previous grid and its headings are cleared.
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SuperEnalotto = Super()})) return;
    // The period also goes into the shared context, outside this window.
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;

    // Strings, headings and labels are emptied together before the run, so a stopped count leaves
    // none of the earlier values behind.
    numeri_ = {};
    valori_ = {};
    corsa_.Svuota();
    for (int k = 0; k <= 89; ++k) {
        lblNumero[k].SetCaption("");
        lblValore[k].SetCaption("");
        lblValore[k].SetVisible(false);
        lblColor[k].SetBackColor(ui::vbButtonFace);
    }
    Trova.TogliEvidenziazione();
    const std::string tipo = cboTipo ? cboTipo->Text() : std::string();
    // The same archive object supplies the count and, through its Filtro, the ordering further
    // down, so both work under one set of restrictions.
    const ArchivioGioco archivio = ArchivioCorrente(GiocoFinestra, TipoSuperDaTesto(tipo));
    // The floor of 1 covers a period of a single draw, where the difference is 0.
    ProgressBar1.SetMax(std::max(1, periodo.Fine - periodo.Inizio));
    Label2.SetCaption("");
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // CorsaOra() is evaluated before the count begins, so the headings describe the dates and
    // restrictions at the start of the run, even if the controls change later.
    const auto esito = common::Esegui(*this, o, corsa_, CorsaOra(), [&](common::Esecuzione& e, const Corsa&) {
        return CalcolaFrequenzeGioco(
            archivio, periodo.Inizio, periodo.Fine, [&e](std::int32_t v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    if (!esito.Avviata) return;
    // A stopped count (Esc, or out of memory) shows nothing: the grid stays empty, as the run
    // left it, and there is nothing to print.
    if (esito.Fermata) {
        corsa_.Svuota();
        cmdStampa.SetEnabled(false);
        cmdPrintToFile.SetEnabled(false);
        return;
    }
    const RisultatoFrequenzeGioco& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    FrameSingole.SetVisible(true);
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
    // Stored before the loop below, because Cercacolore reads it; set any later, the bars would be
    // coloured against the previous average.
    SortitaMedia = r.SortitaMedia;
    const std::string media = vb::Format(SortitaMedia, "0.0", true);
    if (Super())
        Label2.SetCaption(PrefissoEstrazioniValide(tipo) + " " + std::to_string(r.EstrazioniValide) + "  -  Sortita media : " +
                          media);
    else
        Label2.SetCaption("Estrazioni valide :  " + std::to_string(r.EstrazioniValide) +
                          "      -     Sortita media : " + media);

    const bool perFrequenza = optFrequenza->Value();
    const std::vector<int> numeri = OrdinaFrequenzeGioco(r, perFrequenza, archivio.Filtro);
    // The index is the place in the chosen order, not the number: if 37 came out most often, it
    // fills cell 0 when ordering by frequency. Should the list hold fewer than 90 numbers, the
    // remaining cells stay blank from the clearing above.
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        const int k = static_cast<int>(i);
        const std::int32_t conta = r.Frequenze[static_cast<std::size_t>(numeri[i])];
        numeri_[i] = std::to_string(numeri[i]);
        valori_[i] = std::to_string(conta);
        lblNumero[k].SetCaption(numeri_[i]);
        lblValore[k].SetCaption(valori_[i]);
        lblValore[k].SetVisible(true);
        // A count without a class takes the colour of class 0.
        lblColor[k].SetBackColor(static_cast<ui::Color>(ColoreClasse(Cercacolore(conta).value_or(0))));
    }
    // The file relies on numeri being ranked by count, so a run ordered by number leaves the
    // existing file as it was.
    if (perFrequenza) ScriviConsegna(numeri);
    // Comes last because the finder works on the number labels, whose captions have just been set.
    Trova.EvidenziaNumeri();
}

frmFrequenzeGioco::Corsa frmFrequenzeGioco::CorsaOra() const {
    return {vb::FormatData(DTPickerDa.Value()), vb::FormatData(DTPickerA.Value()),
            common::DescrizioneRestrizioni(false)};
}

void frmFrequenzeGioco::ScriviConsegna(const std::vector<int>& numeri) {
    // The game selects the file, so the two windows do not overwrite each other's numbers.
    ConsegnaNumeri(Super() ? FileFrequenzeSuper : FileFrequenze10eLotto,
                   {vb::FormatData(DTPickerDa.Value()), vb::FormatData(DTPickerA.Value())}, numeri);
}

FrequenzeGiocoMostrate frmFrequenzeGioco::Mostrate() {
    FrequenzeGiocoMostrate m;
    m.Super = Super();
    // Headings kept from the run take precedence; the current pickers and restrictions serve only
    // when none are kept.
    const Corsa t = corsa_.Oppure([this] { return CorsaOra(); });
    m.DataInizio = t.DataInizio;
    m.DataFine = t.DataFine;
    m.Restrizioni = t.Restrizioni;
    // Copied in cell order, with empty strings for cells not filled, so a later calculation does
    // not alter a result already handed out.
    m.Numeri = numeri_;
    m.Valori = valori_;
    return m;
}

void frmFrequenzeGioco::cmdPrintToFile_Click() {
    const FrequenzeGiocoMostrate m = Mostrate();
    // The first argument, which the pairs window uses to report that nothing is shown, is fixed to
    // false here: the button is enabled only after a completed count.
    SalvaRapporto(false, NomeRapportoFrequenzeGioco(m), [&] { return RapportoFrequenzeGioco(m); });
}

} // namespace stats
