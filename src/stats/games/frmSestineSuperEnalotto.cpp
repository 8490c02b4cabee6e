/*
 * Lists the SuperEnalotto draws of a date range, or of one month of the year within it, and sums
 * them up under the list. Loading the form sets the pickers from the draw archive; the calculate
 * button runs CaricaSestine, which hands the work to CalcolaSestine and turns its result into rows
 * and captions. The rows go into righe_ as well as ListView1, and the settings of a completed run
 * into corsa_. Printing and saving both start from Mostrate, which joins the two.
 */
#include "stats/games/frmSestineSuperEnalotto.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/Sestine.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

// The order carries the month number, position plus one. The same texts fill cboMesi, so what is
// picked there can be looked up here by plain comparison.
const char* const Mesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// "Marzo" sits at index 2 and gives 3. A text that matches no month gives 0, the value
// CaricaSestine also passes when the month box is disabled.
int MeseDaTesto(const std::string& testo) {
    for (int m = 0; m < 12; ++m)
        if (testo == Mesi[m]) return m + 1;
    return 0;
}

// Cuts the eight characters of Data into two, two and four: "04011947" is parsed as "04/01/1947".
// The explicit lengths mean the field needs no terminator.
std::int32_t SerialeDi(const common::RecordSuperEnalotto& r) {
    std::int32_t s = 0;
    vb::ParseData(std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 4, 4), s);
    return s;
}

} // namespace

frmSestineSuperEnalotto::frmSestineSuperEnalotto() : ui::Form(FormName) {
    SetCaption("Quintara - Visualizzazione sestine SuperEnalotto");
    SetClientSize(9120, 8040);
    DTPickerDa.SetToolTipText("Data di inizio ricerca");
    DTPickerA.SetToolTipText("Data di fine ricerca");
    Check1.SetToolTipText("Permette di selezionare un singolo mese");
    for (const char* m : Mesi) cboMesi.AddItem(m);
    cboMesi.Style = 2;
    cboMesi.SetToolTipText("Mese selezionato");
    cboMesi.SetEnabled(false);
    // The date column is as wide as a whole date.
    for (const char* c : {"Data", "1°", "2°", "3°", "4°", "5°", "6°", "Jolly", "Super", "Somma"})
        ListView1.AddColumn(c, std::string_view(c) == "Data" ? 1200 : 780);
    // Same order as the lblInfo captions set in CaricaSestine: greatest sum and its date, least
    // sum and its date, most and least frequent number.
    static const char* suggerimenti[] = {"Somma massima rilevata", "Giorno in cui è stata rilevata la somma massima",
                                         "Somma minima rilevata",  "Giorno in cui è stata rilevata la somma minima",
                                         "Numero più frequente",   "Numero meno frequente"};
    for (int i = 0; i <= 5; ++i) lblInfo[i].SetToolTipText(suggerimenti[i]);
    cmdStampa.SetEnabled(false);

    FormLoad = [this] {
        auto& c = common::ctx();
        // The panel's start draw bounds the pickers; it is left as the search range's start.
        const std::int32_t inizio = ui::form<common::frmDati>().Indice(true);
        c.IndiceInizioRicerca = inizio;
        // Both ends start at 4 January 1947, so an empty archive leaves the pickers on that day.
        std::int32_t da = vb::DateSerial(1947, 1, 4), a = da;
        const auto archivio = c.SuperEnalotto.Tutti();
        if (!archivio.empty()) {
            // The start index counts from 1 and is capped at the archive size: 3000 with 2500
            // draws reads element 2499, the last one.
            const std::size_t i = static_cast<std::size_t>(
                std::min<std::int32_t>(inizio, static_cast<std::int32_t>(archivio.size())) - 1);
            da = std::max(da, SerialeDi(archivio[i]));
            // Taking the later of the two dates keeps the end of the range from falling before its
            // start.
            a = std::max(da, SerialeDi(archivio.back()));
        }
        DTPickerDa.MinDate = DTPickerA.MinDate = da;
        DTPickerDa.MaxDate = DTPickerA.MaxDate = a;
        DTPickerDa.SetValue(da);
        DTPickerA.SetValue(a);
        Label3.SetCaption("Con questa procedura è possibile visualizzare le combinazioni vincenti a partire dal 1947"
                          " (anno dal quale tutte le ruote comprese nel gioco hanno effettuato regolarmente tutte le "
                          "estrazioni), simulando il risultato come se il gioco fosse esistito già da allora. "
                          "Le estrazioni sono simulate dal 4/1/1947 al 29/11/1997.");
        c.FormCorrente = this;
        common::ImpostaColoriForm(*this);
    };
    // The enabled state of cboMesi is itself the month filter: CaricaSestine and Impostazioni test
    // it, not the check box. Enabling it starts again from Gennaio.
    Check1.Click = [this] {
        cboMesi.SetEnabled(!cboMesi.Enabled());
        if (cboMesi.Enabled()) cboMesi.SetText("Gennaio");
    };
    // A period that is refused also returns true, so the buttons can be enabled with nothing
    // listed; the print handler therefore tests the row count itself.
    cmdCalcola.Click = [this] {
        if (!CaricaSestine()) return;
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(22020); };
    cmdStampa.Click = [this] {
        if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
        const SestineMostrate m = Mostrate();
        common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaSestine(p, copie, m); });
    };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// The checks on the period come before anything is cleared, so a refused period leaves the
// previous rows and their heading in place.
bool frmSestineSuperEnalotto::CaricaSestine() {
    if (common::Esecuzione::InCorso()) return false;
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo, {.SpostaPicker = true, .SuperEnalotto = true}))
        return true;
    auto& c = common::ctx();
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;
    // A range of a single draw has a difference of 0; the bar's maximum is then 1.
    ProgressBar1.SetMax(std::max(1, periodo.Fine - periodo.Inizio));
    ProgressBar1.SetValue(0);
    if (periodo.Fine < periodo.Inizio) {
        ui::MsgBox("Data fine minore della data inizio", ui::vbCritical, "Errore");
        return true;
    }
    // List, stored rows and run settings are emptied together, so a stopped run can't leave an old
    // heading over an empty list.
    ListView1.Clear();
    righe_.Svuota();
    corsa_.Svuota();
    // The month is read before the run, which disables the box it is chosen in.
    const int mese = cboMesi.Enabled() ? MeseDaTesto(cboMesi.Text()) : 0;
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // The calculation knows nothing of the window: it reports progress and asks whether to stop
    // through the two callbacks.
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CalcolaSestine(
            c.SuperEnalotto.Tutti(), periodo.Inizio, periodo.Fine, mese, [&e](std::int32_t v) { e.Progresso(v); },
            [&e] { return e.Stop(); });
    });
    // A stopped listing shows nothing: the list stays empty and the summary as it was.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return false;
    const RisultatoSestine& r = esito.Righe;
    for (const RigaSestina& s : r.Righe) {
        std::vector<std::string> celle;
        for (int n : s.Numeri) celle.push_back(std::to_string(n));
        // A Jolly or Superstar of 0 means there is none to show and is written as "-".
        celle.push_back(s.Jolly ? std::to_string(s.Jolly) : "-");
        celle.push_back(s.Superstar ? std::to_string(s.Superstar) : "-");
        celle.push_back(std::to_string(s.Somma));
        std::array<std::string, 10> mostrata{s.Data};
        // Six numbers, Jolly, Superstar and sum make nine cells, which fill slots 1 to 9 behind
        // the date in slot 0. Another column needs a larger array here, in righe_ and in
        // SestineMostrate.
        std::copy(celle.begin(), celle.end(), mostrata.begin() + 1);
        auto& riga = righe_.Aggiungi(ListView1, mostrata, s.Data, celle);
        riga.SetCellBold(0, true);
        riga.SetCellColor(0, ui::Verde);
        for (int i = 1; i <= 6; ++i) riga.SetCellColor(i, ui::RGB(0, 0, 255));
        riga.SetCellColor(7, ui::Rosso);
        riga.SetCellColor(8, ui::VerdeScuro);
        riga.SetCellBold(9, true);
    }
    // Stored after Esegui has returned, because Impostazioni takes the month from the box just
    // when that is enabled, and the run disables it.
    corsa_.Tieni(Impostazioni());
    ProgressBar1.SetValue(ProgressBar1.Max());
    // A period without draws has no extremes: the summary says so rather than show sentinels.
    const bool vuoto = r.Righe.empty();
    lblInfo[0].SetCaption(vuoto ? "-" : std::to_string(r.SommaMassima));
    lblInfo[1].SetCaption(vuoto ? "-" : r.DataMassima);
    lblInfo[2].SetCaption(vuoto ? "-" : std::to_string(r.SommaMinima));
    lblInfo[3].SetCaption(vuoto ? "-" : r.DataMinima);
    // "12 (3 volte)", a count of 1 in the singular: "12 (1 volta)".
    const auto volte = [](int numero, std::int32_t n) {
        return std::to_string(numero) + " (" + vb::Quanti(n, "volta", "volte") + ")";
    };
    lblInfo[4].SetCaption(vuoto ? "-" : volte(r.PiuFrequente, r.FrequenzaMassima));
    lblInfo[5].SetCaption(vuoto ? "-" : volte(r.MenoFrequente, r.FrequenzaMinima));
    return true;
}

// Reads the controls as they stand now. Mese stays empty when the month filter is off, and the
// rows are left for Mostrate to add.
SestineMostrate frmSestineSuperEnalotto::Impostazioni() const {
    SestineMostrate m;
    m.DataDa = vb::FormatData(DTPickerDa.Value());
    m.DataA = vb::FormatData(DTPickerA.Value());
    if (cboMesi.Enabled()) m.Mese = cboMesi.Text();
    return m;
}

// The settings kept from the run win over the current controls, so moving a picker afterwards
// doesn't change the heading of rows already listed. The rows follow the list's present order.
SestineMostrate frmSestineSuperEnalotto::Mostrate() {
    SestineMostrate m = corsa_.Oppure([this] { return Impostazioni(); });
    m.Righe = righe_.InOrdine(ListView1);
    return m;
}

void frmSestineSuperEnalotto::cmdPrintToFile_Click() {
    const SestineMostrate m = Mostrate();
    SalvaRapporto(ListView1.Count() == 0, "Sestine_vincenti_superenalotto", [&] { return RapportoSestine(m); });
}

} // namespace stats
