/*
 * Turns the window's ticks, boxes and dates into a ParametriTris, runs CalcolaTris under
 * common::Esegui and lists the rows that come back. cmdCalcola_Click drives this: LeggiPeriodo
 * gives the first and last draw, then ImpostaPeriodo adjusts them to the period option and fills
 * the weekday and month filters, so the two must run in that order. Rows enter the list and righe_
 * together; the chart and the printout read righe_, the stored headings and the stored
 * description. Changing the numbers, the wheels or the ranking empties these results. Form_Load
 * and Form_Unload carry part of the choices between sessions through the ini settings.
 */
#include "forecast/named/frmStatistica3per1.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/named/StampaTrisPerTre.h"
#include "forecast/named/frmGrafico3Per1.h"
#include "ui/App.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace forecast::named {

namespace {

constexpr const char* App = "Quintara11";

bool Spuntato(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }

// A stored setting: its default when it is not a whole number within limits.
int Impostazione(const char* chiave, int predefinito, int minimo, int massimo) {
    const std::string v = vb::Trim(common::LeggiIni(App, "Options", chiave, std::to_string(predefinito)));
    // Only plain digits pass, so a minus sign or a blank inside gives the default, and the limit
    // of four characters keeps std::stoi far from overflow. The range test comes after: "1000" for
    // Risultati3per1 parses, exceeds 999 and gives 15.
    if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 4) return predefinito;
    const int n = std::stoi(v);
    return n < minimo || n > massimo ? predefinito : n;
}

// The same day and month some years before; 29 February becomes 28 February in a year that
// has none, instead of rolling over into March and starting the period at a later draw.
std::int32_t AnniIndietroTris(int anno, int mese, int giorno, int anni) {
    return vb::DateSerial(anno - anni, mese, std::min(giorno, vb::DaysInMonth(anno - anni, mese)));
}

} // namespace

frmStatistica3per1::frmStatistica3per1() : ui::Form(FormName) {
    SetCaption("Metodo Tris per tre");
    SetClientSize(12396, 9504);
    // The order of these items matters: cmdCalcola_Click casts the chosen index straight to
    // TipoTris, so an item added or moved here needs the same change in that enum and in the clamp
    // to 0..4.
    for (const char* t : {"1 numero su 1 ruota", "2 numeri su 1 ruota", "3 numeri su 1 ruota", "1 numero su 2 ruote",
                          "1 numero su 3 ruote"})
        cboTipoElaborazione.AddItem(t);
    cboTipoElaborazione.Style = 2;
    cboTipoElaborazione.SetToolTipText("Tipo formazione da inserire");
    // The positions, months and weekdays start disabled because their master switches start
    // unticked; the Click handlers of chkPosDet, chkMesi and chkGiorni enable them.
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    for (int m = 1; m <= 12; ++m) chkMese[m].SetEnabled(false);
    for (int g : {3, 4, 5, 7}) chkDay[g].SetEnabled(false);
    txtRisultati.MaxLength = 3;
    txtGlobale.MaxLength = 2;
    txtNumeroEstrazioni.MaxLength = 4;
    txtAnni.MaxLength = 2;
    txtEstrazioni4.MaxLength = 5;
    txtNumeroEstrazioni.SetToolTipText("Data inizio ricerca");
    txtAnni.SetToolTipText("Numero di cicli da considerare");
    txtEstrazioni4.SetToolTipText("Numero estrazioni da considerare");
    chkMesi.SetToolTipText("Inserisce un periodo di indagine limitato ai mesi indicati");
    chkGiorni.SetToolTipText("Permette di selezionare solo alcuni giorni della settimana");
    ListViewAmbate.SetToolTipText("Lista dei ritardi");
    // Chosen before the Click handlers below are attached, so setting the default period cannot
    // move the focus to txtNumeroEstrazioni.
    optPeriodo[0].SetValue(true);
    for (const auto& [testo, larghezza] : std::initializer_list<std::pair<const char*, int>>{{"  Numero/i", 1500},
                                                                                             {"Ruota/e", 1300},
                                                                                             {"Frequenza", 1200},
                                                                                             {"Ritardo att.", 1300},
                                                                                             {"Ritardo max", 1300},
                                                                                             {"Globale", 1300}}) {
        // The count before the column is added is that column's index, so this line must precede
        // AddColumn. Six columns fill slots 0 to 5; a seventh would need a larger intestazioni_.
        intestazioni_[static_cast<std::size_t>(ListViewAmbate.ColumnHeaders().size())] = testo;
        // Alignment 0 goes to the two text columns, 1 to the four numeric ones. The second letter
        // is tested because "Ruota/e" and the "Ritardo" headings share the first: 'R' followed by
        // 'u' is text, 'R' followed by 'i' is a number.
        ListViewAmbate.AddColumn(testo, larghezza, (testo[0] == ' ' || (testo[0] == 'R' && testo[1] == 'u')) ? 0 : 1);
    }
    ListViewAmbate.SetSorted(true);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int n = 1; n <= 90; ++n) chkNumero[n].Click = [this, n] { chkNumero_Click(n); };
    cmdSeleziona.Click = [this] {
        for (int n = 1; n <= 90; ++n) chkNumero[n].SetValue(ui::vbChecked);
    };
    cmdElimina.Click = [this] {
        for (int n = 1; n <= 90; ++n) chkNumero[n].SetValue(ui::vbUnchecked);
    };
    // The results are emptied on a wheel change, which also keeps the printout consistent:
    // cmdStampa_Click reads the wheels from these boxes, not from the run that made the rows.
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::CambiaRuotaConNazionale(*this, i);
            PulisciRisultati();
        };
    chkPosDet.Click = [this] {
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(Spuntato(chkPosDet));
        PulisciRisultati();
    };
    chkGiorni.Click = [this] {
        for (int g : {3, 4, 5, 7}) chkDay[g].SetEnabled(Spuntato(chkGiorni));
        PulisciRisultati();
    };
    chkMesi.Click = [this] {
        for (int m = 1; m <= 12; ++m) chkMese[m].SetEnabled(Spuntato(chkMesi));
    };
    for (int i = 0; i <= 2; ++i)
        optOrdine[i].Click = [this, i] {
            TipoOrdinamento = i;
            PulisciRisultati();
        };
    for (int i = 0; i <= 1; ++i)
        optMinMax[i].Click = [this, i] {
            MaxOrdinamento = i;
            PulisciRisultati();
        };
    optPeriodo[0].Click = [this] { ui::Fuoco(txtNumeroEstrazioni); };
    optPeriodo[4].Click = [this] { ui::Fuoco(txtEstrazioni4); };
    optPeriodo[5].Click = [this] { ui::Fuoco(txtAnni); };
    for (ui::TextBox* t : {&txtNumeroEstrazioni, &txtEstrazioni4, &txtRisultati, &txtAnni, &txtGlobale})
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto, false, false); };
    // Columns arrive counted from 1 while the sort key counts from 0. The direction flips at each
    // click, even when the click moves to another column. Chart and printout follow the new order,
    // as they ask righe_ for the rows in the list's order.
    ListViewAmbate.ColumnClick = [this](int colonna) {
        ListViewAmbate.SetSortKey(colonna - 1);
        ListViewAmbate.SetSortOrder(ListViewAmbate.SortOrder() == 0 ? 1 : 0);
    };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6090); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdGrafico.Click = [this] { cmdGrafico_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
}

void frmStatistica3per1::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
    // Read ahead of the number boxes because chkNumero_Click paints an unticked box with this
    // colour.
    coloreForm_ = common::LeggiIni(App, "Settings", "ColoreForm", "12566463");
    SetBackColor(static_cast<ui::Color>(vb::ValTroncato(coloreForm_, vb::LimiteLng)));
    DTPicker4.SetValue(DTPickerA.Value());
    DTPickerDa.SetValue(vb::DateSerial(1947, 1, 4));
    cboTipoElaborazione.SetListIndex(0);
    // The fallbacks 2 and 0 equal the initial values of TipoOrdinamento and MaxOrdinamento, so an
    // unusable setting leaves the buttons and the fields in agreement.
    optOrdine[Impostazione("TipoOrdinamento3per1", 2, 0, 2)].SetValue(true);
    optMinMax[Impostazione("MaxOrdinamento3per1", 0, 0, 1)].SetValue(true);
    txtRisultati.SetText(std::to_string(Impostazione("Risultati3per1", 15, 1, 999)));
    txtGlobale.SetText(std::to_string(Impostazione("RitardoGlobale3per1", 10, 0, 99)));
    // One character for each number, '1' meaning ticked: number 90 is read at index 89. With
    // nothing stored all ninety are ticked. The length is tested before the character, so a
    // shorter string leaves the remaining numbers unticked instead of reading past its end.
    const std::string numeri = common::LeggiIni(App, "Options", "Numeri3per1", std::string(90, '1'));
    for (int n = 1; n <= 90; ++n)
        chkNumero[n].SetValue(static_cast<std::size_t>(n) <= numeri.size() && numeri[static_cast<std::size_t>(n - 1)] == '1'
                                  ? ui::vbChecked
                                  : ui::vbUnchecked);
    ContaNumeriSelezionati();
}

void frmStatistica3per1::Form_Unload() {
    common::SalvaPosizioneForm(*this, false);
    common::ScriviImpostazioni("Options", {{"TipoOrdinamento3per1", std::to_string(TipoOrdinamento)},
                                           {"MaxOrdinamento3per1", std::to_string(MaxOrdinamento)}});
    // The two boxes are stored as typed, with no check here. Impostazione checks them at the next
    // load: a stored "0" for Risultati3per1 is below the minimum of 1 and comes back as 15.
    common::ScriviIni(App, "Options", "Risultati3per1", txtRisultati.Text());
    common::ScriviIni(App, "Options", "RitardoGlobale3per1", txtGlobale.Text());
    std::string numeri;
    for (int n = 1; n <= 90; ++n) numeri += Spuntato(chkNumero[n]) ? '1' : '0';
    common::ScriviIni(App, "Options", "Numeri3per1", numeri);
}

// Repaints the box, recounts the ticks and empties the results, which belong to the former set of
// numbers.
void frmStatistica3per1::chkNumero_Click(int n) {
    auto& b = chkNumero[n];
    b.SetForeColor(Spuntato(b) ? ui::RGB(0, 128, 0) : ui::RGB(128, 0, 0));
    b.SetBackColor(Spuntato(b) ? ui::RGB(255, 255, 192)
                               : static_cast<ui::Color>(vb::ValTroncato(coloreForm_, vb::LimiteLng)));
    ContaNumeriSelezionati();
    ui::Fuoco(cmdCalcola);
    PulisciRisultati();
}

// Counts all ninety boxes afresh instead of adding or subtracting one, so the caption is right
// whatever changed the ticks.
void frmStatistica3per1::ContaNumeriSelezionati() {
    int quanti = 0;
    for (int n = 1; n <= 90; ++n) quanti += Spuntato(chkNumero[n]) ? 1 : 0;
    lblSelezionati.SetCaption(" " + std::to_string(quanti));
}

// The list and righe_ are emptied together: righe_ supplies the cells for the rows the list shows,
// and rows left in it would still reach the printout, whose empty check looks at righe_.
void frmStatistica3per1::PulisciRisultati() {
    ListViewAmbate.Clear();
    righe_.Svuota();
    MostraDescrizione("", "");
}

void frmStatistica3per1::MostraDescrizione(const std::string& limitazioni, const std::string& descrizione) {
    limitazioni_ = limitazioni;
    descrizione_ = descrizione;
    lblLimitazioni.SetCaption(limitazioni);
    lblDescrizione.SetCaption(descrizione);
}

// Works on the period cmdCalcola_Click has just stored: each option keeps, moves or replaces
// InizioPeriodo and FinePeriodo, and the text returned describes the result. An empty text tells
// the caller to stop. The filters are filled first, whatever the option.
std::string frmStatistica3per1::ImpostaPeriodo() {
    EstrazioniValide = 0;
    // One filter: the admitted entries, the text that names them, and every entry admitted
    // when the switch is on but nothing is ticked.
    const auto filtro = [](bool attivo, std::span<bool> scelti, const std::vector<std::pair<int, const ui::CheckBox*>>& caselle,
                           std::string (*nome)(int), const char* etichetta, const char* avviso) {
        // Everything starts admitted, and only entries that have a box are then overwritten. With
        // the weekday switch on, slots 0, 1, 2 and 6 therefore stay true, since no box stands for
        // them.
        std::fill(scelti.begin(), scelti.end(), true);
        if (!attivo) return std::string();
        std::string elenco;
        for (const auto& [i, casella] : caselle) {
            scelti[static_cast<std::size_t>(i)] = Spuntato(*casella);
            if (scelti[static_cast<std::size_t>(i)]) elenco += nome(i) + ",";
        }
        // Each name was added with a comma after it, so the last character is dropped. A non-empty
        // list also proves that at least one box is ticked.
        if (!elenco.empty()) return etichetta + elenco.substr(0, elenco.size() - 1);
        ui::MsgBox(avviso, 0, ui::app().Title);
        // The loop has set to false the entry of each unticked box, so the array must be filled
        // again for the filter to admit everything as the message says.
        std::fill(scelti.begin(), scelti.end(), true);
        return std::string();
    };
    std::vector<std::pair<int, const ui::CheckBox*>> giorni, mesi;
    for (int g : {3, 4, 5, 7}) giorni.emplace_back(g, &chkDay[g]);
    for (int m = 1; m <= 12; ++m) mesi.emplace_back(m, &chkMese[m]);
    TestoGiorni = filtro(Spuntato(chkGiorni), GiorniScelti, giorni, vb::NomeGiornoBreve, "Solo giorni di: ",
                         "Nessun giorno selezionato: verranno considerati tutti.\"");
    TestoMesi = filtro(Spuntato(chkMesi), MesiScelti, mesi, vb::NomeMeseBreve, "Solo mesi di: ",
                       "Nessun mese selezionato: verranno considerati tutti.");

    const std::string dataA = vb::FormatData(DTPickerA.Value());
    int y = 0, m = 0, d = 0;
    vb::SplitDate(DTPickerA.Value(), y, m, d);
    // A date search that fails has shown its message.
    const auto cerca = [](const std::string& data, bool precedente, std::int32_t& indice) {
        const auto r = common::CercaEstrazione(data, precedente);
        if (r.ErroreData) return false;
        indice = r.EstrazioneTrovata;
        return true;
    };
    const auto rifiuta = [](const char* testo, ui::TextBox& t) {
        ui::MsgBox(testo, 0, ui::app().Title);
        ui::Fuoco(t);
        return std::string();
    };
    if (optPeriodo[0].Value()) {
        const std::int32_t n = vb::ValTroncato(txtNumeroEstrazioni.Text(), 2147483647.0);
        if (n < 1) return rifiuta("Inserire un numero valido!", txtNumeroEstrazioni);
        // Both ends count, hence the + 1: with the last draw at 1000 and n = 900 the period is 101
        // to 1000. If n exceeds the last draw's number the start falls below 1, for example 500
        // and 900 give -399; it is not raised here.
        InizioPeriodo = FinePeriodo - n + 1;
        return "Ultime  " + std::to_string(n) + " estrazioni fino al " + dataA;
    }
    if (optPeriodo[1].Value()) {
        if (!cerca(vb::FormatData(AnniIndietroTris(y, m, d, 1)), false, InizioPeriodo)) return {};
        return "Ultimo anno (Dal " + common::DataEstrazione(InizioPeriodo) + " al " + dataA + ")";
    }
    if (optPeriodo[2].Value()) {
        // This option replaces the end as well: it runs to the last draw of the archive, whatever
        // date DTPickerA holds, and takes the year from the last four characters of that draw's
        // date.
        FinePeriodo = common::ctx().NumeroEstrazioni;
        const std::string ultima = common::DataEstrazione(FinePeriodo);
        const std::string anno = ultima.substr(ultima.size() - 4);
        if (!cerca("01/01/" + anno, false, InizioPeriodo)) return {};
        return "Dall'inizio dell'anno " + anno;
    }
    // The two dates are the ones LeggiPeriodo has already turned into draws, so the indices stay
    // as they are.
    if (optPeriodo[3].Value()) return "Dal " + vb::FormatData(DTPickerDa.Value()) + " al " + dataA;
    if (optPeriodo[4].Value()) {
        const std::int32_t n = vb::ValTroncato(txtEstrazioni4.Text(), 2147483647.0);
        if (n <= 0) return rifiuta("Inserire un numero valido!", txtEstrazioni4);
        const std::string data4 = vb::FormatData(DTPicker4.Value());
        // The end comes from DTPicker4 instead of DTPickerA, and must be found before the start is
        // counted back from it: an end of 2000 with n = 50 gives 1951 to 2000.
        if (!cerca(data4, true, FinePeriodo)) return {};
        InizioPeriodo = FinePeriodo - n + 1;
        return "Dal " + data4 + " a retrocedere per  " + std::to_string(n) + " estrazioni";
    }
    if (optPeriodo[5].Value()) {
        const std::int32_t anni = vb::ValTroncato(txtAnni.Text(), 2147483647.0);
        if (anni < 1) return rifiuta("Inserire quanti anni considerare!", txtAnni);
        if (!cerca(vb::FormatData(AnniIndietroTris(y, m, d, anni)), false, InizioPeriodo)) return {};
        return "Ultimi " + std::to_string(anni) + " anni al " + dataA;
    }
    return {};
}

// Checks the input in steps and leaves at the first one that fails. The former rows are removed
// only after all checks pass, so a refused input leaves the last results on screen.
void frmStatistica3per1::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    auto& c = common::ctx();
    const std::int32_t v = vb::ValTroncato(txtRisultati.Text(), 2147483647.0);
    if (v < 1) {
        ui::MsgBox("Inserisci il numeri di risultati da visualizzare!", 0, "Errore");
        ui::Fuoco(txtRisultati);
        return;
    }
    ParametriTris p;
    p.Risultati = v;
    p.Globale = vb::ValTroncato(txtGlobale.Text(), 2147483647.0);
    for (int n = 1; n <= 90; ++n) p.Numeri[static_cast<std::size_t>(n)] = Spuntato(chkNumero[n]);
    if (common::ContaRuoteSelezionate(*this) == 0) return;
    p.Ruote = common::RuoteSelezionate(*this);
    common::Periodo periodo;
    // The pickers move to the draws found, so the description quotes the period read.
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true, .Fuoco = true, .Ordine = true}))
        return;
    // Stored before ImpostaPeriodo is called, because its first option counts back from
    // FinePeriodo and its fourth keeps both values.
    InizioPeriodo = periodo.Inizio;
    FinePeriodo = periodo.Fine;
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    const std::string descrizione = ImpostaPeriodo();
    if (descrizione.empty()) return;
    ListViewAmbate.Clear();
    righe_.Svuota();
    // Ranking 0, 1 or 2 becomes column 2, 3 or 4, that is frequency, current delay or maximum
    // delay, after the number and wheel columns. The default 2 sorts on column 4.
    ListViewAmbate.SetSortKey(TipoOrdinamento + 2);
    ListViewAmbate.SetSortOrder(MaxOrdinamento);
    ProgressBar1.SetMin(InizioPeriodo);
    // An end before the start would give the bar a maximum below its minimum, so the start is used
    // in that case.
    ProgressBar1.SetMax(std::max(InizioPeriodo, FinePeriodo));

    p.Periodo = common::PeriodoEstrazioni(InizioPeriodo, FinePeriodo);
    // The clamp turns the index -1 of a combo box with no choice into 0, the first type, so the
    // cast gets a value from 0 to 4.
    p.Tipo = static_cast<TipoTris>(std::clamp(cboTipoElaborazione.ListIndex(), 0, 4));
    p.Ordinamento = TipoOrdinamento;
    p.DalPiuAlto = MaxOrdinamento == 1;
    p.Giorni = GiorniScelti;
    p.Mesi = MesiScelti;
    p.PrimaEstrazioneRuota = c.PrimaEstrazioneRuota;

    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola};
    o.Stop = common::FinestraStop::Stoppa;
    // The calculation gets the stop request as a function it can call while it works. An
    // interrupted run can still return rows: they are listed, and the description ends with a note
    // that it was stopped.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaTris(c.Estrazioni.Tutti(), p, [&] { return e.Stop(); });
    });
    if (!esito.Mostrabile()) return;
    const RisultatoTris& ris = esito.Righe;
    // On each of these errors the list stays empty, since it was cleared before the run.
    switch (ris.Errore) {
    case ErroreTris::RuotaNonAttiva:
        ui::MsgBox("Statistica impossibile: la ruota " + vb::RTrim(c.NomiRuote[static_cast<std::size_t>(ris.RuotaNonAttiva)]) +
                       " ha iniziato l'attività dopo il " +
                       common::DataEstrazione(InizioPeriodo), // a start before draw 1 names draw 1
                   ui::vbExclamation, "Errore");
        return;
    case ErroreTris::AlmenoDueRuote:
        ui::MsgBox("Selezionare almeno 2 ruote!", ui::vbExclamation, "Errore");
        return;
    case ErroreTris::AlmenoTreRuote:
        ui::MsgBox("Selezionare almeno 3 ruote!", ui::vbExclamation, "Errore");
        return;
    case ErroreTris::Nessuno:
        break;
    }
    EstrazioniValide = ris.EstrazioniValide;
    // The sixth heading depends on the global delay asked for. It is stored as well as shown
    // because the chart legend and the printout take it from intestazioni_.
    intestazioni_[5] = IntestazioneGlobaleTris(p.Globale);
    ListViewAmbate.ColumnHeaders()[5].Text = intestazioni_[5];
    for (const RigaTris& r : ris.Righe) {
        const std::array<std::string, 6> celle{CellaNumeriTris(r),          CellaRuoteTris(r),
                                               CampoTris(r.Frequenza),      CampoTris(r.RitardoAttuale),
                                               CampoTris(r.RitardoMassimo), CellaGlobaleTris(r)};
        // One call feeds the list and righe_, with the first cell as the row's text and the other
        // five as its further columns.
        auto& riga = righe_.Aggiungi(ListViewAmbate, celle, celle[0], {celle.begin() + 1, celle.end()});
        riga.SetCellStyle(0, ui::BluMedio);
        // Red marks a current delay that has passed the maximum: 41 against 40 is red, 40 against
        // 40 is not. Cell 3 is the current delay column.
        if (r.RitardoMassimo < r.RitardoAttuale) riga.SetCellStyle(3, ui::RGB(255, 0, 0));
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    MostraDescrizione(TestoGiorni.empty() && TestoMesi.empty() ? "Nessuna limitazione nella ricerca"
                                                               : TestoGiorni + "    " + TestoMesi,
                      descrizione + " - Estr. valide:  " + std::to_string(EstrazioniValide) +
                          (ris.Fermato ? " - Elaborazione interrotta" : ""));
}

void frmStatistica3per1::cmdGrafico_Click() {
    const int righe = ListViewAmbate.Count();
    if (righe == 0) return;
    bool spuntata = false;
    for (int i = 1; i <= 4; ++i) spuntata = spuntata || Spuntato(chkGrafico[i]);
    if (!spuntata) {
        // An empty chart would say nothing: the user is told what to tick.
        ui::MsgBox("Selezionare almeno una delle serie da rappresentare nel grafico: Frequenza, Ritardo att., "
                   "Ritardo Max o Ritardo globale.",
                   ui::vbExclamation, "Attenzione");
        return;
    }
    auto& g = ui::form<frmGrafico3Per1>();
    g.Show(ui::vbModeless, this);
    std::vector<std::string> etichette;
    std::vector<frmGrafico3Per1::Serie> serie;
    // Box i stands for column i + 1, as columns 0 and 1 hold numbers and wheels: box 1 takes the
    // frequency heading, box 4 the global delay heading.
    for (int i = 1; i <= 4; ++i)
        if (Spuntato(chkGrafico[i])) serie.push_back({intestazioni_[static_cast<std::size_t>(i + 1)], {}});
    // The chart follows the list's current order.
    for (const auto& celle : righe_.InOrdine(ListViewAmbate)) {
        etichette.push_back(vb::Trim(celle[0]) + " " + vb::Trim(celle[1]));
        // Counts only ticked boxes, in the same order in which the series were created. With boxes
        // 2 and 4 ticked, cell 3 goes to series 0 and cell 5 to series 1; a different order here
        // would put values under the wrong heading.
        int s = 0;
        for (std::size_t i = 1; i <= 4; ++i)
            if (Spuntato(chkGrafico[static_cast<int>(i)]))
                serie[static_cast<std::size_t>(s++)].Valori.push_back(vb::Trim(celle[i + 1]));
    }
    g.Riempi(vb::Trim(descrizione_), etichette, serie);
}

// Gathers all the text into a StampaTris before any dialog opens, then lets PagineTris split it
// into pages. An empty list is refused before the print dialog.
void frmStatistica3per1::cmdStampa_Click() {
    StampaTris s;
    std::array<bool, 12> spuntate{};
    for (std::size_t i = 0; i <= 11; ++i) spuntate[i] = Spuntato(chkRuota[static_cast<int>(i)]);
    s.Ruote = RigaRuoteTris(spuntate);
    // The positions text the last choice of positions left, as every report heading names them.
    s.Posizioni = common::ctx().TestoPosizioniDeterminate;
    s.Limitazioni = limitazioni_;
    s.Descrizione = descrizione_;
    s.IntestazioneGlobale = intestazioni_[5];
    s.Righe = righe_.InOrdine(ListViewAmbate);
    if (common::RifiutaStampaVuota(s.Righe.empty())) return;
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        // The font is set before RigheCheStanno receives the printer, so the page length is worked
        // out with the font in use. Courier New gives every character the same width, which keeps
        // columns padded with spaces aligned.
        pr.Font.Name = "Courier New";
        pr.Font.Size = 10;
        const auto pagine = PagineTris(s, static_cast<std::size_t>(common::RigheCheStanno(pr, 1000)));
        for (int copia = 1; copia <= copie; ++copia) {
            for (std::size_t k = 0; k < pagine.size(); ++k) {
                // Page breaks come only between pages, and the one after the inner loop only
                // between copies. Two copies of three pages make 2 + 1 + 2 = 5 breaks, with no
                // blank sheet at the end.
                if (k > 0) pr.NewPage();
                const auto& pg = pagine[k];
                for (std::size_t i = 0; i < pg.Righe.size(); ++i) {
                    // Set for each line, so bold covers the first Grassetto lines of a page and is
                    // switched off again for the rest.
                    pr.Font.Bold = static_cast<int>(i) < pg.Grassetto;
                    pr.Print(pg.Righe[i]);
                }
            }
            if (copia < copie) pr.NewPage();
        }
    });
}

} // namespace forecast::named
