/*
 * Runs the chart window for the three games: it collects numbers, wheels, days and period from the
 * controls, has frequencies or delays calculated and shows the resulting points. cmdCalcola_Click
 * reads the input through LeggiParametri and passes it to Frequenze or Ritardi, which both hand
 * their points to Riempi. Riempi also stores a snapshot of the settings for the printed listing,
 * and AzzeraGrafico drops chart and snapshot together. The game given to the constructor decides
 * the labels, the visible controls and the archive read.
 */
#include "stats/charts/FinestraGrafico.h"

#include "bets/systems/TabellaNumeriSistema.h"
#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/charts/ArchivioGrafico.h"
#include "stats/charts/StampaGrafico.h"
#include "stats/charts/frmFinestraEstrazionale.h"
#include "common/StampaProtetta.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

const char* const Errore = "Errore";

// The order carries meaning: LeggiParametri takes the list index plus 1 as the Sorte, so Ambi at
// index 1 stands for two numbers.
std::vector<std::string> VociSorte(GiocoGrafico gioco) {
    switch (gioco) {
    case GiocoGrafico::Lotto: return {"Estratti", "Ambi", "Terni", "Quaterne", "Cinquine"};
    case GiocoGrafico::SuperEnalotto: return {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"};
    case GiocoGrafico::DieciELotto: break;
    }
    return {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove", "Dieci"};
}

const char* Titolo(GiocoGrafico gioco) {
    switch (gioco) {
    case GiocoGrafico::Lotto: return "Grafico";
    case GiocoGrafico::SuperEnalotto: return "Grafico SuperEnalotto";
    case GiocoGrafico::DieciELotto: break;
    }
    return "Grafico 10eLotto";
}

// The date five years before dd/mm/yyyy; a 29 February, which that year lacks, becomes the 28th.
std::string CinqueAnniPrima(const std::string& data) {
    // Reads fixed positions, so the date must be dd/mm/yyyy with both zeros in place: 29/02/2024
    // becomes 28/02/2019.
    std::string giorno = data.substr(0, 2);
    const std::string mese = data.substr(3, 2);
    const int anno = std::atoi(data.substr(6, 4).c_str()) - 5;
    if (giorno == "29" && mese == "02" && vb::DaysInMonth(anno, 2) == 28) giorno = "28";
    return giorno + "/" + mese + "/" + std::to_string(anno);
}

// A box's number: its leading number, 0 when it has none.
double ValoreCasella(const std::string& testo) { return vb::Val(testo); }

} // namespace

// The handlers are assigned only after the lists are filled and the controls set up, so nothing
// done before that point can run them. Form_Load makes the first selections once they are in
// place.
FinestraGrafico::FinestraGrafico(const char* nome, GiocoGrafico gioco) : ui::Form(nome), gioco_(gioco) {
    SetCaption(Titolo(gioco));
    SetClientSize(11076, 8076);
    for (ui::ComboBox* c : {&cboTipoNumeri, &cboSorte, &cboFormazione, &cboTipoRicerca, &cboDivisione}) c->Style = 2;
    cboTipoRicerca.AddItem("Frequenze");
    cboTipoRicerca.AddItem("Ritardi");
    cboTipoRicerca.SetToolTipText("Ricerca frequenze/ritardi");
    // The classic formations are those the systems' number table offers.
    cboTipoNumeri.AddItem("Numeri a scelta");
    for (const char* t : bets::TabellaNumeriSistema::TipiFormazione) cboTipoNumeri.AddItem(t);
    cboTipoNumeri.SetToolTipText("Tipo formazione da inserire");
    cboFormazione.SetToolTipText("Formazione da inserire");
    cboSorte.SetToolTipText("Sorte da ricercare");
    for (const char* d : {"Mesi", "Bimestri", "Trimestri", "Quadrimestri", "Semestri", "Anni"}) cboDivisione.AddItem(d);
    cboDivisione.SetToolTipText("Suddivisione del grafico in mesi/bimestri/trimestri ecc.");
    lblDescrizioneFinestraE.SetToolTipText("Periodo di indagine statistica");
    chkGiorni.SetToolTipText("Permette di selezionare solo alcuni giorni della settimana");
    txtRitardi.SetToolTipText("Numero dei ritardi da valutare");
    for (int i = 1; i <= 20; ++i) {
        txtEstratto[i].MaxLength = 2;
        txtEstratto[i].SetFont(ui::Font{"Arial", 10, true});
        txtEstratto[i].SetForeColor(ui::BluScuro);
    }
    // Indices 3 to 7 run from Tuesday to Saturday, matching the day names in Listato. The boxes
    // stay disabled until chkGiorni is ticked.
    for (int i = 3; i <= 7; ++i) chkDay[i].SetEnabled(false);
    for (int i = 1; i <= 5; ++i) chkPosizione[i].SetEnabled(false);
    // The other games have no wheels, positions or end date of the delays.
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetVisible(Lotto());
    chkPosDet.SetVisible(Lotto());
    for (int i = 1; i <= 5; ++i) chkPosizione[i].SetVisible(Lotto());
    if (!Lotto()) fraStampe.Move(5220, 1080);
    fraStampe.SetVisible(false);
    cmdStampa.SetEnabled(false);
    for (ui::Label* l : {&lblInizio, &lblFine, &lblMese}) l->SetVisible(false);
    List1.SetVisible(false);
    MSChart1.ChartType = ui::Chart::Bar2d;

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    Resize = [this] { Form_Resize(); };
    cboTipoRicerca.Click = [this] { cboTipoRicerca_Click(); };
    cboTipoNumeri.Click = [this] { cboTipoNumeri_Click(); };
    cboDivisione.Click = [this] { AzzeraGrafico(); };
    // Unticking disables the day boxes but does not clear them. LeggiParametri still copies their
    // state and relies on FiltroGiorni to say whether it counts.
    chkGiorni.Click = [this] {
        for (int i = 3; i <= 7; ++i) chkDay[i].SetEnabled(chkGiorni.Value() == ui::vbChecked);
        AzzeraGrafico();
    };
    for (int i = 3; i <= 7; ++i) chkDay[i].Click = [this] { AzzeraGrafico(); };
    // As with the days, the position boxes keep their ticks while disabled, and LeggiParametri
    // ignores them as long as chkPosDet is off.
    chkPosDet.Click = [this] {
        for (int i = 1; i <= 5; ++i) chkPosizione[i].SetEnabled(chkPosDet.Value() == ui::vbChecked);
        AzzeraGrafico();
    };
    for (int i = 1; i <= 5; ++i) chkPosizione[i].Click = [this] { AzzeraGrafico(); };
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 1; i <= 20; ++i) {
        auto& t = txtEstratto[i];
        // The key arrives by reference, so the filter's result replaces it. The chart is dropped
        // at every key press, including one that the filter changes.
        t.KeyPress = [this](int& tasto) {
            tasto = common::FiltraTastoNumerico(tasto);
            AzzeraGrafico();
        };
        // The captured reference is bound to an element of a member array, not to a local object,
        // so it stays valid for as long as the window does.
        t.GotFocus = [&t] {
            if (t.Locked) return;
            t.SelStart = 0;
            t.SelLength = 2;
        };
    }
    cmdAggiorna.Click = [this] { cmdAggiorna_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdTipoGrafico.Click = [this] { cmdTipoGrafico_Click(); };
    cmdFinestraEstrazionale.Click = [this] { cmdFinestraEstrazionale_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { fraStampe.SetVisible(true); };
    cmdAnnulla.Click = [this] { fraStampe.SetVisible(false); };
    cmdStampaGrafico.Click = [this] { cmdStampaGrafico_Click(); };
    cmdStampaListato.Click = [this] { cmdStampaListato_Click(); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(gioco_ == GiocoGrafico::DieciELotto ? 18020 : 8060); };
}

void FinestraGrafico::Form_Load() {
    for (int i = 1; i <= 20; ++i) txtEstratto[i].SetToolTipText("Numero da ricercare");
    cboTipoRicerca.SetListIndex(0);
    cboTipoNumeri.SetListIndex(0);
    // Cleared first, so that loading again does not append the entries a second time.
    cboSorte.Clear();
    for (const std::string& s : VociSorte(gioco_)) cboSorte.AddItem(s);
    cboSorte.SetListIndex(0);
    cboDivisione.SetListIndex(0);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::CaricaSettaggiRicerca(false);
    common::ImpostaColoriForm(*this);
    FinestraPredefinita();
    cmdAggiorna.SetToolTipText("Inserisce i numeri della formazione selezionata");
    cmdFinestraEstrazionale.SetToolTipText("Decidi la finestra estrazionale in cui cercare le frequenze");
    cmdCancella.SetToolTipText("Cancella i numeri inseriti");
    cmdTipoGrafico.SetToolTipText("Grafico a barre/grafico a linee");
    fraStampe.SetBackColor(ui::Giallo);
}

// The last five years of the game's archive. The start is the first draw on or after the
// same day five years back (the first draw of the archive when that day is older).
void FinestraGrafico::FinestraPredefinita() {
    const std::int32_t ultima = UltimaEstrazione(gioco_);
    // With an empty archive there is no date to start from, and finestra_ and the description stay
    // as they were.
    if (ultima < 1) return;
    const std::string dataFine = DataEstrazioneGrafico(gioco_, ultima);
    const std::string inizio = CinqueAnniPrima(dataFine);
    std::int32_t serieInizio = 0, seriePrima = 0;
    // The dates are compared as serial numbers because dd/mm/yyyy text does not sort by date:
    // 02/01/2020 would come before 03/01/2015.
    vb::ParseData(inizio, serieInizio);
    vb::ParseData(DataEstrazioneGrafico(gioco_, 1), seriePrima);
    std::int32_t primo = 1;
    if (serieInizio > seriePrima) {
        const auto r = CercaEstrazioneGrafico(gioco_, inizio, false);
        primo = r.ErroreData ? 1 : r.EstrazioneTrovata;
    }
    // ImpostaFinestra replaces the whole structure, so the month already set is passed on to keep
    // it.
    ImpostaFinestra({primo, ultima, finestra_.Mese});
    ScriviDescrizione(" Dal " + DataEstrazioneGrafico(gioco_, primo) + " al " + dataFine);
}

void FinestraGrafico::Form_Activate() {
    // A month set in the period fixes the split: the list goes back to its first entry, Mesi, and
    // is locked there.
    if (!finestra_.Mese.empty()) {
        cboDivisione.SetListIndex(0);
        cboDivisione.SetEnabled(false);
    } else {
        cboDivisione.SetEnabled(true);
    }
}

void FinestraGrafico::Form_Resize() {
    // The chart never gets a size of zero or less. With a window height of 4000 only the width
    // follows, and the chart keeps its height.
    if (Width() - 175 > 0 && Height() - 4560 > 0)
        MSChart1.Move(MSChart1.Left(), MSChart1.Top(), Width() - 175, Height() - 4560);
    else if (Width() - 175 > 0)
        MSChart1.Move(MSChart1.Left(), MSChart1.Top(), Width() - 175, MSChart1.Height());
    cmdTipoGrafico.Move((Width() - cmdTipoGrafico.Width()) / 2, cmdTipoGrafico.Top());
    // Under the default rounding mode nearbyint takes halves to the even number, so a difference
    // of 101 gives 50.5 and then 50. The picture stays where it is when the result is not
    // positive.
    const auto x = static_cast<int>(std::nearbyint((Width() - Picture1.Width()) / 2.0));
    if (x > 0) Picture1.Move(x, Picture1.Top());
}

// Puts ten placeholder rows, R1 to R10, in the chart and zero points in punti_, so that the two
// agree. Dropping the snapshot and disabling the print button go with it, since there is no
// calculated chart left to list.
void FinestraGrafico::AzzeraGrafico() {
    MSChart1.SetSize(10, 1);
    punti_.clear();
    for (int i = 1; i <= 10; ++i) {
        punti_.push_back({"R" + std::to_string(i), 0});
        MSChart1.RowLabels[static_cast<std::size_t>(i - 1)] = punti_.back().Etichetta;
    }
    MSChart1.Refresh();
    listato_.reset();
    cmdStampa.SetEnabled(false);
}

// A new description means a new search, so this also empties the chart. A caller that draws has to
// call it before Riempi, as Ritardi does.
void FinestraGrafico::ScriviDescrizione(const std::string& testo) {
    descrizione_ = testo;
    lblDescrizioneFinestraE.SetCaption(testo);
    AzzeraGrafico();
}

// The labels written here are the ones the constructor hides; calculations use finestra_ itself.
void FinestraGrafico::ImpostaFinestra(const FinestraEstrazioni& finestra) {
    finestra_ = finestra;
    lblInizio.SetCaption(std::to_string(finestra.Inizio));
    lblFine.SetCaption(std::to_string(finestra.Fine));
    lblMese.SetCaption(finestra.Mese);
}

// Swaps the controls of the two searches. The end date of the delays appears for Lotto only, and
// the split by period is enabled for frequencies only. The closing call to ScriviDescrizione
// empties the chart, so points of one search never stay under the settings of the other.
void FinestraGrafico::cboTipoRicerca_Click() {
    const bool frequenze = cboTipoRicerca.Text() == "Frequenze";
    cmdFinestraEstrazionale.SetVisible(frequenze);
    lblRitardi.SetVisible(!frequenze);
    txtRitardi.SetVisible(!frequenze);
    lblRitardiFine.SetVisible(!frequenze);
    Label4.SetVisible(!frequenze && Lotto());
    DTPickerA.SetVisible(!frequenze && Lotto());
    cboDivisione.SetEnabled(frequenze);
    std::string descrizione;
    if (frequenze) {
        const auto ultima = UltimaEstrazione(gioco_);
        const std::int32_t inizio = finestra_.Inizio, fine = finestra_.Fine;
        // Each end is checked by itself because DataEstrazioneGrafico needs a draw from 1 to the
        // last one. An end outside that range is left out of the text.
        if (inizio > 0 && inizio <= ultima) descrizione = "Dal " + DataEstrazioneGrafico(gioco_, inizio);
        if (fine > 0 && fine <= ultima) descrizione += " al " + DataEstrazioneGrafico(gioco_, fine);
    }
    ScriviDescrizione(descrizione);
}

void FinestraGrafico::cboTipoNumeri_Click() {
    const std::string tipo = cboTipoNumeri.Text();
    if (tipo == "Numeri a scelta") {
        for (int i = 1; i <= 10; ++i) txtEstratto[i].SetText("");
        return;
    }
    // Choosing a type only refills the list of formations. The numbers reach the boxes when
    // cmdAggiorna is pressed.
    cboFormazione.Clear();
    for (const std::string& f : bets::GruppiFormazione(tipo)) cboFormazione.AddItem(f);
    if (cboFormazione.ListCount() > 0) cboFormazione.SetListIndex(0);
}

void FinestraGrafico::chkRuota_Click(int Index) {
    // FormCorrente is shared state that the loading of another chart window replaces, so it is set
    // again before the common wheel code runs.
    common::ctx().FormCorrente = this;
    common::CambiaModificaCancellaRuota(*this, Index);
    AzzeraGrafico();
}

void FinestraGrafico::cmdAggiorna_Click() {
    const std::string testo = cboFormazione.Text();
    if (testo.empty()) return;
    // Each number takes three characters of the text, and the second and third are the ones
    // copied: 15 characters make five numbers.
    const std::size_t quanti = testo.size() / 3;
    std::size_t scritti = 0;
    for (std::size_t pos = 0; pos < testo.size(); pos += 3) {
        const std::string numero = testo.substr(pos + 1, 2);
        // Each number goes into the first box without a positive value, so numbers already typed
        // are kept. With 18 boxes taken, a formation of five places two and the message appears.
        for (int i = 1; i <= 20; ++i)
            if (!(ValoreCasella(txtEstratto[i].Text()) > 0)) {
                txtEstratto[i].SetText(numero);
                ++scritti;
                break;
            }
    }
    if (scritti < quanti) ui::MsgBox("Non è stato possibile inserire uno o più numeri!", ui::vbOKOnly, Errore);
    AzzeraGrafico();
}

void FinestraGrafico::cmdCancella_Click() {
    for (int i = 1; i <= 20; ++i) txtEstratto[i].SetText("");
    AzzeraGrafico();
}

void FinestraGrafico::cmdTipoGrafico_Click() { ui::AlternaBarreLinee(MSChart1, cmdTipoGrafico); }

void FinestraGrafico::cmdFinestraEstrazionale_Click() {
    // Ownership passes to the application through the unique_ptr, and the reference is kept only
    // to show the dialog. The cast holds because the adopted object is created as that very type
    // in the same expression.
    auto& dialogo = static_cast<frmFinestraEstrazionale&>(
        ui::app().Adopt(std::make_unique<frmFinestraEstrazionale>(this)));
    dialogo.Show(ui::vbModal);
    // Back from the dialog the window is active again and reads the month it may have set.
    Form_Activate();
}

// Returns false at the first input it refuses, leaving p partly filled, so the caller has to
// discard it. It also needs a fresh p, because numbers are appended and wheels are counted on top
// of what is there.
bool FinestraGrafico::LeggiParametri(ParametriGrafico& p) {
    p.Gioco = gioco_;
    for (int i = 1; i <= 20; ++i)
        if (!common::ConteggiInteri({&txtEstratto[i]})) return false;
    for (int i = 1; i <= 20; ++i) {
        const double v = ValoreCasella(txtEstratto[i].Text());
        // Empty boxes and zeros are skipped, so the numbers need not fill the boxes without gaps.
        if (!(v > 0)) continue;
        if (v > 90) {
            ui::MsgBox("I numeri non possono essere maggiori di 90!", ui::vbOKOnly, Errore);
            auto& t = txtEstratto[i];
            ui::Fuoco(t);
            t.SelStart = 0;
            t.SelLength = 2;
            return false;
        }
        p.Numeri.push_back(static_cast<int>(std::nearbyint(v)));
    }
    // Sorting a copy brings equal numbers side by side for adjacent_find and leaves p.Numeri in
    // the order of the boxes.
    auto ordinati = p.Numeri;
    std::sort(ordinati.begin(), ordinati.end());
    if (std::adjacent_find(ordinati.begin(), ordinati.end()) != ordinati.end()) {
        ui::MsgBox("Non è possibile inserire numeri doppi !", ui::vbOKOnly, Errore);
        return false;
    }
    if (p.Numeri.empty()) {
        ui::MsgBox("Scegliere almeno un numero da ricercare!", ui::vbOKOnly, Errore);
        return false;
    }
    p.FiltroGiorni = chkGiorni.Value() == ui::vbChecked;
    bool giorno = false;
    for (int d = 3; d <= 7; ++d) {
        p.Giorni[static_cast<std::size_t>(d)] = chkDay[d].Value() == ui::vbChecked;
        giorno = giorno || p.Giorni[static_cast<std::size_t>(d)];
    }
    if (p.FiltroGiorni && !giorno) {
        ui::MsgBox("Impostare almeno un giorno estrazione!", ui::vbOKOnly, Errore);
        return false;
    }
    p.Sorte = cboSorte.ListIndex() + 1;
    const std::string sorte = cboSorte.Text();
    if (Lotto()) {
        int posizioni = 0;
        for (int i = 1; i <= 5; ++i) {
            // Without chkPosDet all five positions count, whatever their boxes hold, and the two
            // checks below then always pass for Lotto.
            p.Posizioni[static_cast<std::size_t>(i)] = chkPosDet.Value() != ui::vbChecked || chkPosizione[i].Value() != 0;
            posizioni += p.Posizioni[static_cast<std::size_t>(i)];
        }
        if (posizioni == 0) {
            ui::MsgBox("E' necessario selezionare almeno una posizione estrattiva !", ui::vbExclamation);
            return false;
        }
        // Each number of the sorte needs a position of its own: Terni with only two positions
        // could never come out.
        if (posizioni < p.Sorte) {
            ui::MsgBox("Impossibile cercare " + sorte + " con " + std::to_string(posizioni) + " posizione/i estrazionali!",
                       ui::vbOKOnly, Errore);
            return false;
        }
    }
    // The same reasoning for the numbers: Ambi needs at least two of them. This check applies to
    // all the games, unlike the one on positions.
    if (static_cast<int>(p.Numeri.size()) < p.Sorte) {
        ui::MsgBox("Impossibile cercare " + sorte + " con " + std::to_string(p.Numeri.size()) + " numero/i!", ui::vbOKOnly,
                   Errore);
        return false;
    }
    if (Lotto()) {
        for (int w = 0; w <= 11; ++w) {
            if (chkRuota[w].Value() != ui::vbChecked) continue;
            ++p.ContaRuote;
            // Box 0 stands for wheels 1 to 10. Wheel 11 is not among them and has to be ticked
            // separately.
            if (w == 0) {
                for (std::size_t r = 1; r <= 10; ++r) p.Ruote[r] = true;
                p.ContaRuote = 10;
            } else {
                p.Ruote[static_cast<std::size_t>(w)] = true;
            }
        }
        if (p.ContaRuote == 0) {
            ui::MsgBox("Scegliete almeno una ruota !", ui::vbOKOnly, Errore);
            return false;
        }
    }
    return true;
}

void FinestraGrafico::cmdCalcola_Click() {
    ParametriGrafico p;
    if (!LeggiParametri(p)) return;
    if (cboTipoRicerca.Text() == "Ritardi") Ritardi(p);
    else Frequenze(p);
}

// The size is set before the labels and values that fill the rows. SetValue counts rows from 1,
// while RowLabels and punti count from 0, hence the i + 1.
void FinestraGrafico::Riempi(const std::vector<PuntoGrafico>& punti) {
    punti_ = punti;
    MSChart1.SetSize(static_cast<int>(punti.size()), 1);
    for (std::size_t i = 0; i < punti.size(); ++i) {
        MSChart1.RowLabels[i] = punti[i].Etichetta;
        MSChart1.SetValue(static_cast<int>(i) + 1, 1, static_cast<double>(punti[i].Valore));
    }
    MSChart1.Refresh();
    // Taken at the moment of drawing, so that later edits in the boxes do not change the heading
    // of this chart's listing.
    listato_ = Listato();
    cmdStampa.SetEnabled(true);
}

void FinestraGrafico::Frequenze(ParametriGrafico& p) {
    // Months per period in the order of cboDivisione: Trimestri at index 2 gives 3. The clamp
    // turns an index of -1, with nothing selected, into months.
    static const int mesi[] = {1, 2, 3, 4, 6, 12};
    p.MesiPeriodo = mesi[std::clamp(cboDivisione.ListIndex(), 0, 5)];
    // The start has to be below the end, so a period of a single draw is refused as well.
    if (!(finestra_.Inizio > 0 && finestra_.Inizio < finestra_.Fine)) {
        ui::MsgBox("E' necessario impostare la finestra estrazionale!", ui::vbOKOnly, Errore);
        return;
    }
    p.Periodo = {finestra_.Inizio, finestra_.Fine, DataEstrazioneGrafico(gioco_, finestra_.Inizio),
                 DataEstrazioneGrafico(gioco_, finestra_.Fine)};
    p.Mese = vb::ValTroncato(finestra_.Mese, vb::LimiteLng);
    const auto punti = FrequenzePeriodi(EstrazioniGrafico(gioco_, p.Periodo.Inizio, p.Periodo.Fine), p);
    // Returning before Riempi leaves the previous chart and the contents of List1 untouched.
    if (punti.empty()) return;
    Riempi(punti);
    List1.Clear();
    for (const PuntoGrafico& punto : punti) List1.AddItem(RigaPunto(punto));
}

void FinestraGrafico::Ritardi(ParametriGrafico& p) {
    // The count of delays is free text: a value no chart can hold is refused before
    // anything changes.
    const double n = std::nearbyint(vb::Val(txtRitardi.Text()));
    // Written as a negated range, so a value that is not a number would be refused too. The input
    // is already rounded: 2.5 becomes 2 and 0.5 becomes 0, which is refused.
    if (!(n >= 1 && n <= 32767)) {
        ui::MsgBox("Numero ritardi errato!", ui::vbOKOnly, Errore);
        return;
    }
    List1.Clear();
    // Comes before Riempi because it empties the chart. If one of the returns below is taken, the
    // window shows the new description over the placeholder rows.
    ScriviDescrizione("Ultimi " + std::to_string(static_cast<int>(n)) + " ritardi");
    if (Lotto()) {
        // A date between two draws takes the earlier one here, so no draw after the chosen day
        // enters the delays.
        const auto r = CercaEstrazioneGrafico(gioco_, vb::FormatData(DTPickerA.Value()), true);
        if (r.ErroreData) return;
        p.FineRitardi = r.EstrazioneTrovata;
    } else {
        p.FineRitardi = UltimaEstrazione(gioco_);
    }
    // Reads from draw 1 and not from finestra_.Inizio, since the period applies only to
    // frequencies. List1 receives the full list, while the chart takes just the last n delays.
    const auto uscite = ElencoRitardi(EstrazioniGrafico(gioco_, 1, p.FineRitardi), p);
    for (std::size_t x = 0; x < uscite.size(); ++x) List1.AddItem(RigaUscita(x + 1, uscite[x]));
    if (uscite.empty()) {
        ui::MsgBox("Nessun ritardo calcolabile!");
        return;
    }
    Riempi(UltimiRitardi(uscite, static_cast<std::size_t>(n)));
}

void FinestraGrafico::cmdStampaGrafico_Click() {
    // Hidden before printing, so that the frame is not on the window when it is printed.
    fraStampe.SetVisible(false);
    StampaFinestraOrizzontale(*this);
}

// Describes the controls as they are at the time of the call, which is why Riempi keeps the result
// together with the points it has just drawn.
ListatoGrafico FinestraGrafico::Listato() {
    ListatoGrafico l;
    l.Titolo = gioco_ == GiocoGrafico::Lotto           ? "Quintara - Grafici"
               : gioco_ == GiocoGrafico::SuperEnalotto ? "Quintara - Grafici SuperEnalotto"
                                                       : "Quintara - Grafici 10eLotto";
    l.Numeri = "Numeri :";
    for (int i = 1; i <= 20; ++i) {
        const double v = ValoreCasella(txtEstratto[i].Text());
        if (v > 0) l.Numeri += vb::ADestra(static_cast<long long>(std::nearbyint(v)), 2) + " ";
    }
    l.Ritardi = cboTipoRicerca.Text() == "Ritardi";
    // Delays need no prefix, because their description already reads like "Ultimi 10 ritardi".
    l.Ricerca = (cboTipoRicerca.Text() == "Frequenze" ? "Frequenze " : "") + descrizione_;
    if (Lotto()) {
        if (chkRuota[0].Value() == ui::vbChecked) {
            l.Ricerca += " - Tutte le ruote";
        } else {
            l.Ricerca += " - Ruote: ";
            for (int w = 1; w <= 11; ++w)
                if (chkRuota[w].Value() == ui::vbChecked) l.Ricerca += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]) + " ";
        }
        l.Posizioni = common::DescrizionePosizioniDeterminate(*this);
    }
    l.Sorte = "Sono stati ricercati " + cboSorte.Text();
    if (chkGiorni.Value() == ui::vbChecked) {
        l.Sorte += " solamente nelle estrazioni di ";
        static const char* const giorni[] = {"Mar ", "Mer ", "Gio ", "Ven ", "Sab "};
        // The names start at Tuesday, hence d - 3: day 5 gives giorni[2], which is Gio.
        for (int d = 3; d <= 7; ++d)
            if (chkDay[d].Value() == ui::vbChecked) l.Sorte += giorni[d - 3];
    }
    l.Parola = ParolaDivisione(cboDivisione.Text(), l.Ritardi);
    return l;
}

void FinestraGrafico::cmdStampaListato_Click() {
    // The numbers, wheels and sorte of the chart drawn head its listing.
    ListatoGrafico l = listato_ ? *listato_ : Listato();
    // The snapshot is taken without points; they are added here from punti_, which Riempi and
    // AzzeraGrafico keep in step with the chart.
    l.Punti = punti_;
    // The callback refers to the local l, so it may be used only while this call is running.
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaListato(p, copie, l); });
    fraStampe.SetVisible(false);
}

} // namespace stats
