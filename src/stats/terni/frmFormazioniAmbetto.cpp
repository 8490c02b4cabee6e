/*
 * Runs the window that searches for groups of three to six numbers by their delay or frequency for
 * ambetto. The user's choice of number group lives in the Tag of the buttons, "1" marking the
 * chosen one, and TipoScelto and CifraScelta read it back. cmdCalcola_Click gathers the
 * parameters, then scans the draws and ranks the formations inside common::Esegui, filling the
 * list through righe_ and keeping the heading in corsa_. Mostrati joins those two again for the
 * printout and the text report. Handlers that would change the choice or the results do nothing
 * while a run is in progress on this window.
 */
#include "stats/terni/frmFormazioniAmbetto.h"

#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/shared/ControlliComuni.h"
#include "stats/terni/FormazioniAmbetto.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <utility>

namespace stats {

namespace {

// Indexed by the formation size minus 3, in the same order as the entries of cboFormazione.
constexpr const char* Dimensioni[] = {"terzine", "quartine", "cinquine", "sestine"};

std::string DueCifre(long long n) { return vb::Format(static_cast<double>(n), "00"); }

} // namespace

frmFormazioniAmbetto::frmFormazioniAmbetto() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardo e frequenze di terzine <--> sestine per AMBETTO");
    SetClientSize(9900, 7620);
    cboFormazione.Style = 2;
    for (const char* t : {"Terzine per ambetto", "Quartine per ambetto", "Cinquine per ambetto", "Sestine per ambetto"})
        cboFormazione.AddItem(t);
    cboNumeroRisultati.Style = 2;
    // cmdCalcola_Click reads the quantity back from the first two characters of these texts, so
    // each must start with a number of at most two digits.
    for (int n : {5, 10, 15, 20, 30, 40, 50}) cboNumeroRisultati.AddItem(std::to_string(n) + " Risultati");
    ListView.AddColumn("    Formazione", 2400);
    ListView.AddColumn("Ritardo", 1200, 1);
    ListView.AddColumn("Frequenza", 1200, 1);
    ListView.SetSortKey(1);
    ListView.SetSortOrder(1);
    ListView.SetSorted(true);
    lblDescrizione.SetToolTipText("Tipo di ricerca");
    chkCapo.SetToolTipText("Inserisce un numero capogioco");
    txtNumeroDefinito.SetToolTipText("Capogioco");
    txtNumeroDefinito.SetEnabled(false);
    txtNumeroDefinito.SetBackColor(ui::vbButtonFace);
    cboFormazione.SetToolTipText("Formazione per ambetto da ricercare");
    cboNumeroRisultati.SetToolTipText("Quantitativo di risultati desiderato");
    lblTempo.SetToolTipText("Tempo impiegato per la ricerca");
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // The group buttons have no index 4, so each loop over them names the indexes instead of
    // counting from 0 to 6.
    for (int i : {0, 1, 2, 3, 5, 6}) cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    for (int d = 0; d <= 9; ++d) cmdNumero[d].Click = [this, d] { cmdNumero_Click(d); };
    cboFormazione.Click = [this] {
        if (!common::Esecuzione::InCorso(*this)) AzzeraRisultati();
    };
    chkCapo.Click = [this] { chkCapo_Click(); };
    txtNumeroDefinito.KeyPress = [this](int& tasto) {
        if (!common::Esecuzione::InCorso(*this)) tasto = common::FiltraTastoNumerico(tasto);
    };
    txtNumeroDefinito.LostFocus = [this] { txtNumeroDefinito_LostFocus(); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaModificaCancellaRuota(*this, i);
            if (common::Esecuzione::InCorso(*this)) return;
            ListView.Clear();
            corsa_.Svuota();
        };
    for (int i = 0; i <= 1; ++i) cmdCalcola[i].Click = [this, i] { cmdCalcola_Click(i); };
    ListView.ColumnClick = [this](int colonna) {
        if (!common::Esecuzione::InCorso(*this)) OrdinaAlClic(ListView, colonna);
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(3030); };
}

void frmFormazioniAmbetto::Form_Load() {
    // Both combo boxes need a selection before cmdFormazione_Click(6) below, which reads the
    // formation size and puts it back. That call also gives the window its starting state: all 90
    // numbers, no digit buttons, chkIntere ticked.
    cboFormazione.SetListIndex(0);
    cboNumeroRisultati.SetListIndex(1);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    cmdFormazione_Click(6);
    cmdCalcola[0].SetToolTipText("Elabora la statistica sui ritardi con i parametri indicati");
    cmdCalcola[1].SetToolTipText("Elabora la statistica sulle frequenze con i parametri indicati");
    for (int i : {0, 1, 2, 3, 5, 6}) cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetToolTipText("Seleziona la formazione numero...");
}

int frmFormazioniAmbetto::TipoScelto() const {
    for (int i : {0, 1, 2, 3, 5, 6})
        if (cmdFormazione[i].Tag() == "1") return i;
    // With no button marked the search falls back to all 90 numbers, the same choice Form_Load
    // makes.
    return 6;
}

// Returns -1 both for the kinds that have no digit (5 and 6) and for kinds 0 to 3 while no digit
// is picked, which means all the groups of that kind. cmdCalcola_Click tells the two cases apart
// by the kind.
int frmFormazioniAmbetto::CifraScelta() const {
    if (TipoScelto() > 3) return -1;
    for (int d = 0; d <= 9; ++d)
        if (cmdNumero[d].Tag() == "1") return d;
    return -1;
}

// The rows and the kept heading go together, and the output buttons with them, so that a list of
// one choice is not printed under the heading of another.
void frmFormazioniAmbetto::AzzeraRisultati() {
    if (common::Esecuzione::InCorso(*this)) return;
    ListView.Clear();
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    lblEstrazioniConsiderate.SetCaption("");
}

void frmFormazioniAmbetto::cmdFormazione_Click(int i) {
    if (common::Esecuzione::InCorso(*this)) return;
    const int dimensione = cboFormazione.ListIndex();
    // Clearing the digit marks first makes a newly picked kind start as "all its groups". Without
    // it CifraScelta would still return the digit picked for the previous kind.
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetTag("");
        cmdNumero[d].SetEnabled(false);
    }
    for (int k : {0, 1, 2, 3, 5, 6}) cmdFormazione[k].SetTag("");
    cmdFormazione[i].SetTag("1");
    if (i <= 3) {
        // Only the digits that exist for this kind become clickable.
        for (int d : common::CifreScelte(static_cast<TipoGruppo>(i))) cmdNumero[d].SetEnabled(true);
        Descrivi(" Numeri in " + cmdFormazione[i].Caption() + " (tutte)");
    } else {
        Descrivi(i == 5 ? " Numeri Gemelli " : " Tutti i 90 numeri ");
    }
    // The option can be ticked only with all 90 numbers. For the other kinds it is forced off
    // here, so the search gets Distanza false.
    chkIntere.SetValue(i == 6 ? ui::vbChecked : ui::vbUnchecked);
    chkIntere.SetEnabled(i == 6);
    // Puts back the size read at the top; the max turns -1, no selection, into the first entry.
    cboFormazione.SetListIndex(std::max(dimensione, 0));
    AzzeraRisultati();
}

// The texts start with a blank because they are appended directly to other words, as in the
// message "compreso in" + descrizione_.
void frmFormazioniAmbetto::Descrivi(std::string testo) {
    descrizione_ = std::move(testo);
    lblDescrizione.SetCaption(descrizione_);
}

void frmFormazioniAmbetto::cmdNumero_Click(int d) {
    if (common::Esecuzione::InCorso(*this)) return;
    for (int k = 0; k <= 9; ++k) cmdNumero[k].SetTag("");
    cmdNumero[d].SetTag("1");
    int tipo = 0;
    // Digit buttons are enabled only under kinds 0 to 3, so the marked kind is looked for among
    // those.
    for (int k = 0; k <= 3; ++k)
        if (cmdFormazione[k].Tag() == "1") tipo = k;
    Descrivi(" Numeri in " + cmdFormazione[tipo].Caption() + " " + std::to_string(d));
    AzzeraRisultati();
}

void frmFormazioniAmbetto::chkCapo_Click() {
    const bool spuntato = chkCapo.Value() == ui::vbChecked;
    // The search reads the number from the text and not from the tick, so unticking must empty the
    // field or the old number would still take part.
    if (!spuntato) txtNumeroDefinito.SetText("");
    txtNumeroDefinito.SetEnabled(spuntato);
    txtNumeroDefinito.SetBackColor(spuntato ? ui::Bianco : ui::vbButtonFace);
    if (spuntato) ui::Fuoco(txtNumeroDefinito);
}

// A number that the current restrictions exclude is reported and removed, and the results shown go
// with it.
void frmFormazioniAmbetto::txtNumeroDefinito_LostFocus() {
    if (common::Esecuzione::InCorso(*this)) return;
    if (common::FiltroCorrente().NumeroConsentito(vb::ValTroncato(txtNumeroDefinito.Text(), 90))) return;
    ui::MsgBox("Numero non compreso tra quelli selezionati per le statistiche !", ui::vbExclamation);
    txtNumeroDefinito.SetText("");
    AzzeraRisultati();
}

// index 0 searches by delay and 1 by frequency. The old results are dropped before the dates,
// wheels and lead number are checked, so a refused search leaves an empty list and disabled output
// buttons.
void frmFormazioniAmbetto::cmdCalcola_Click(int index) {
    auto& c = common::ctx();
    // One search at a time in the whole program.
    if (c.ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso()) return;
    if (!common::ConteggiInteri({&txtNumeroDefinito})) return;
    const auto inizio = std::chrono::steady_clock::now();
    // "10 Risultati" gives "10" and "5 Risultati" gives "5 ", hence 5.
    auto quanti =
        static_cast<std::size_t>(std::max(0, vb::ValTroncato(cboNumeroRisultati.Text().substr(0, 2), vb::LimiteLng)));
    lblTempo.SetCaption("");
    lblEstrazioniConsiderate.SetCaption("");
    ListView.Clear();
    righe_.Svuota();
    corsa_.Svuota();
    // The report buttons follow the list this search leaves.
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    const auto da = common::CercaEstrazione(vb::FormatData(DTPickerDa.Value()), false);
    if (da.ErroreData) return;
    const auto a = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (a.ErroreData) return;
    ambetto::ParametriScansione s;
    s.Periodo = common::PeriodoEstrazioni(da.EstrazioneTrovata, a.EstrazioneTrovata);
    s.Filtro = common::FiltroCorrente();
    bool qualcuna = false;
    for (std::size_t w = 1; w <= 11; ++w) {
        // The first box stands for wheels 1 to 10 together. Wheel 11 counts only by its own box,
        // and is taken out again below when the first box is ticked: with both ticked, the search
        // covers wheels 1 to 10.
        s.Ruote[w] = chkRuota[static_cast<int>(w)].Value() == ui::vbChecked ||
                     (w <= 10 && chkRuota[0].Value() == ui::vbChecked);
        qualcuna = qualcuna || s.Ruote[w];
    }
    if (chkRuota[0].Value() == ui::vbChecked) s.Ruote[11] = false;
    if (!qualcuna) {
        ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
        return;
    }

    const int tipo = TipoScelto();
    const int cifra = CifraScelta();
    // Sorts by the column of the figure searched for: index 0 gives column 1, the delay, and index
    // 1 gives column 2, the frequency.
    ListView.SetSortKey(index + 1);
    ambetto::ParametriRicerca r;
    // List entry 2, the cinquine, gives 2 + 3 = 5. The clamp makes a missing selection (-1) count
    // as terzine.
    r.Dimensione = std::clamp(cboFormazione.ListIndex(), 0, 3) + 3;
    r.Distanza = chkIntere.Value() == ui::vbChecked;
    r.Frequenze = index == 1;
    // Button indexes 0 to 3 are cast straight to TipoGruppo, so their order must match the enum.
    // Indexes 5 and 6 are mapped by name.
    const TipoGruppo gruppo = tipo == 5 ? TipoGruppo::Gemelli : tipo == 6 ? TipoGruppo::Tutti : static_cast<TipoGruppo>(tipo);
    if (tipo <= 3 && cifra < 0) {
        // Every group in turn, each as its own digit picks it: this search takes the natural
        // decine (1-10 ... 81-90) whether one or all are asked, not those by tens digit.
        for (int d : common::CifreScelte(gruppo))
            r.Gruppi.push_back(common::GruppoScelto(gruppo, d, common::TipoGruppi::DecinaNaturale));
    } else {
        r.Gruppi = common::GruppiScelti(gruppo, cifra);
    }
    const double capo = vb::Int(vb::Val(txtNumeroDefinito.Text()));
    // Clamped while still a double, because converting a value too large for int is undefined. 120
    // becomes 91, which is outside the numbers 1 to 90.
    r.Capogioco = static_cast<int>(std::clamp(capo, 0.0, 91.0));
    // Reads the first group, so r.Gruppi must not be empty by this point.
    const bool capoNelGruppo = std::find(r.Gruppi[0].begin(), r.Gruppi[0].end(), r.Capogioco) != r.Gruppi[0].end();
    if ((chkCapo.Value() == ui::vbChecked && capo == 0) || (capo != 0 && (cifra >= 1 || tipo == 5) && !capoNelGruppo)) {
        ui::MsgBox("Capogioco non valido. E' necessario selezionare un valore compreso in" + descrizione_,
                   ui::vbExclamation);
        return;
    }
    // The gemelli make 28 formations of any size at most.
    if (tipo == 5 && quanti >= 30) quanti = 28;
    r.Risultati = quanti;

    common::OpzioniEsecuzione o;
    // The printouts of the last scan and the help stay at hand.
    o.Restano = {&cmdStampa, &cmdPrintToFile, &cmdHelp};
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Analisi estrazioni...";
    o.Barra = &ProgressBar1;
    // Ties the run to corsa_, the object the print and report commands use later.
    o.Risultato = &corsa_;
    // The lambda holds s, r, tipo and inizio by reference, so it has to finish before this method
    // returns.
    common::Esegui(*this, o, [&](common::Esecuzione& e) {
        ProgressBar1.SetValue(0);
        // A period of a single draw would make the maximum 0, so it is kept at 1 or more.
        ProgressBar1.SetMax(std::max(s.Periodo.Fine - s.Periodo.Inizio, 1));
        const ambetto::Scansione scansione = ambetto::ScansionaAmbetti(c.Estrazioni.Tutti(), s, [&](std::int32_t d) {
            // The stop is asked for at each call, while the bar moves only at every 50th draw from
            // the start of the period.
            if (e.Stop()) return true;
            if ((d - s.Periodo.Inizio) % 50 == 0) e.Progresso(d - s.Periodo.Inizio);
            return false;
        });
        // A stop during the scan leaves the list empty and nothing counted.
        if (scansione.Interrotta) return;

        ProgressBar1.SetValue(0);
        ProgressBar1.SetMax(static_cast<double>(ambetto::FormazioniTotali(r.Dimensione, r.Distanza)));
        ProgressBar1.SetMin(1);
        e.Descrizione(std::string("Ricerca ") + Dimensioni[r.Dimensione - 3] +
                      (r.Frequenze ? " frequenti..." : " in ritardo..."));
        const ambetto::EsitoRicerca esito = ambetto::CercaFormazioniAmbetto(
            scansione.Uscite, r, [&] { return e.Stop(); },
            [&](std::int64_t trovate) {
                // The maximum set above depends on the size and the distance option, not on the
                // chosen groups, so the count found is shown only for all 90 numbers. For the
                // other kinds the bar jumps to its end after the search.
                if (tipo == 6) ProgressBar1.SetValue(static_cast<double>(trovate));
            });
        ProgressBar1.SetValue(ProgressBar1.Max());
        for (const ambetto::RigaAmbetto& riga : esito.Righe) {
            // Padding to five characters lines the figures up and makes them compare in numeric
            // order even as text: "    9" comes before "   12", while a bare "9" would come after
            // "12".
            ui::ListItem& voce = righe_.Aggiungi(
                ListView, {riga.Formazione, vb::ADestra(riga.Ritardo, 5), vb::ADestra(riga.Frequenza, 5)},
                riga.Formazione, {vb::ADestra(riga.Ritardo, 5), vb::ADestra(riga.Frequenza, 5)});
            voce.SetCellStyle(0, ui::BluScuro);
        }
        lblEstrazioniConsiderate.SetCaption(std::to_string(scansione.Uscite.EstrazioniAnalizzate) +
                                            " Estrazioni analizzate");
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
        // Keeps the heading as the controls stand at the end of the search, so later changes to
        // them do not alter the heading of these results.
        corsa_.Tieni(IntestazioneControlli());
        const auto secondi =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - inizio).count();
        // 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as 01:02:05.
        lblTempo.SetCaption(DueCifre(secondi / 3600) + ":" + DueCifre(secondi / 60 % 60) + ":" +
                            DueCifre(secondi % 60));
    });
}

AmbettiMostrati frmFormazioniAmbetto::IntestazioneControlli() const {
    AmbettiMostrati m;
    m.Ricerca = cboFormazione.Text();
    m.Descrizione = descrizione_;
    m.Tutte = chkRuota[0].Value() == ui::vbChecked;
    // The single codes are filled in only when the box for all wheels is not ticked; otherwise
    // Tutte speaks for them.
    if (!m.Tutte) m.Sigle = SigleRuoteSpuntate(chkRuota);
    if (vb::Val(txtNumeroDefinito.Text()) != 0) m.Capogioco = txtNumeroDefinito.Text();
    m.Dal = vb::FormatData(DTPickerDa.Value());
    m.Al = vb::FormatData(DTPickerA.Value());
    m.Restrizioni = common::DescrizioneRestrizioni(false);
    return m;
}

AmbettiMostrati frmFormazioniAmbetto::Mostrati() const {
    // Takes the heading kept by the last search, or reads the controls when none is kept. The time
    // is that of the output, and the rows follow the order the list has now, including a sort by
    // column click.
    AmbettiMostrati m = corsa_.Oppure([this] { return IntestazioneControlli(); });
    m.DataOra = common::DataOraTitolo();
    m.Righe = righe_.InOrdine(ListView);
    return m;
}

void frmFormazioniAmbetto::cmdStampa_Click() {
    if (common::Esecuzione::InCorso(*this) || !cmdStampa.Enabled()) return;
    // Collected before the dialog opens, so the printout shows the list as it was at the click.
    const AmbettiMostrati m = Mostrati();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaAmbetti(p, copie, m); });
}

void frmFormazioniAmbetto::cmdPrintToFile_Click() {
    if (common::Esecuzione::InCorso(*this) || !cmdPrintToFile.Enabled()) return;
    const AmbettiMostrati m = Mostrati();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoAmbetti(m));
    // An empty name means there is no file to write, and the command ends without output.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoAmbetti(m));
}

bool frmFormazioniAmbetto::InCorso() const { return common::Esecuzione::InCorso(*this); }

} // namespace stats
