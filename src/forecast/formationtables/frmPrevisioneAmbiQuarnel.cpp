/*
 * Runs the ambo calculation for the draw in the date picker and lists one row per formation kind
 * with a cell for each of the 11 wheels, then a blank row, the totals and a row of numbers in
 * common. cmdCalcola_Click produces Risultato and the rows; cmdOk_Click then intersects a typed
 * group with the numbers marked on each wheel and fills the last row, which Sposta blanks again.
 * Rows go both into the list view and into righe_, because Mostrati builds the printout and the
 * text report from the kept strings. A change of date, wheels or kinds empties the list.
 */
#include "forecast/formationtables/frmPrevisioneAmbiQuarnel.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/formationtables/FileFormazioni.h"
#include "forecast/formationtables/GruppiNumeri.h"
#include "forecast/formationtables/frmConvergenze.h"
#include "forecast/formationtables/frmQuadrature.h"
#include "forecast/methods/NavigazioneEstrazioni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace forecast {

namespace {

// Key of a string of nine 0s and 1s, one for each kind's box in index order: "110000000" ticks the
// first two.
constexpr const char* ChiaveTipi = "FormazioniPrevisioniQuarnel";

} // namespace

// Headings are stored in intestazioni_ as the columns are made, so the outputs carry the same ones
// in the same order.
frmPrevisioneAmbiQuarnel::frmPrevisioneAmbiQuarnel() : ui::Form(FormName) {
    SetCaption("Quintara - Previsioni per ambo Quarnel");
    SetClientSize(11200, 6840);
    fraFormazioni.SetVisible(false);
    intestazioni_.push_back("Formazione");
    ListView1.AddColumn(intestazioni_.back(), 1300);
    // Eleven wheel columns beside the formation's name and the list's scroll bar.
    for (std::size_t w = 1; w <= 11; ++w) {
        intestazioni_.emplace_back(common::SigleRuoteLotto[w]);
        ListView1.AddColumn(intestazioni_.back(), 540, ui::vbCenter);
    }
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(11);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // Calculation stays disabled while the kinds are being chosen, so no run uses ticks that are
    // not confirmed yet; cmdOkFormazioni_Click enables it again.
    mnuSceltaFormazioni.Click = [this] {
        fraFormazioni.SetVisible(true);
        cmdCalcola.SetEnabled(false);
    };
    mnuConvergenze.Click = [this] { ui::form<frmConvergenze>().Show(0, this); };
    cmdQuadrature.Click = [this] { ui::form<frmQuadrature>().Show(0, this); };
    cmdOkFormazioni.Click = [this] { cmdOkFormazioni_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdAggiungi.Click = [this] { Sposta(1); };
    cmdSottrai.Click = [this] { Sposta(-1); };
    // The flag is set by the copy buttons of frmQuadrature; without it the clipboard is not read
    // and the box keeps its text.
    cmdIncolla.Click = [this] {
        if (common::ctx().NumeriNegliAppunti) txtNumeriControllo.SetText(ui::app().platform().ClipboardText());
    };
    cmdDelete.Click = [this] { txtNumeriControllo.SetText(""); };
    txtNumeriControllo.KeyPress = [](int& k) { k = quarnel::FiltraTastoGruppo(k); };
    // A step that returns false leaves the list in place.
    cmdPrecedente.Click = [this] {
        if (metodi::SpostaEstrazione(DTPickerA, -1)) SvuotaElenco();
    };
    cmdSuccessiva.Click = [this] {
        if (metodi::SpostaEstrazione(DTPickerA, 1)) SvuotaElenco();
    };
    cmdUltima.Click = [this] {
        metodi::UltimaEstrazione(DTPickerA);
        SvuotaElenco();
    };
    // A date typed or picked: no list of another draw stays beside it.
    data_.Collega(DTPickerA, [this] { SvuotaElenco(); });
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            auto& c = common::ctx();
            // Clicks that arrive while settings load or the wheel boxes are locked are ignored, so
            // they neither change the wheels nor empty the list.
            if (c.CaricamentoImpostazioni || c.BloccoClick.Ruote) return;
            c.FormCorrente = this;
            common::CambiaModificaCancellaRuota(*this, i);
            SvuotaElenco();
        };
    ListView1.ColumnClick = [this](int c) { ListView1_ColumnClick(c); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmPrevisioneAmbiQuarnel::Form_Load() {
    SetCaption(Caption() + " - " + common::Adesso("%d/%m/%Y"));
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    // All nine kinds are ticked by default. A stored string shorter than nine leaves the remaining
    // boxes unticked: "101" ticks boxes 0 and 2.
    const std::string tipi = common::LeggiIni("Quintara11", "Options", ChiaveTipi, "111111111");
    for (std::size_t k = 0; k < 9; ++k)
        chkFormazione[static_cast<int>(k)].SetValue(k < tipi.size() && tipi[k] == '1' ? ui::vbChecked : ui::vbUnchecked);
    cmdPrecedente.SetToolTipText("Estrazione precedente");
    cmdSuccessiva.SetToolTipText("Estrazione successiva");
}

// Saves the ticks and closes the frame. The list is emptied because its rows were computed for the
// previous choice of kinds.
void frmPrevisioneAmbiQuarnel::cmdOkFormazioni_Click() {
    std::string tipi(9, '0');
    for (int i = 0; i < 9; ++i)
        if (chkFormazione[i].Value() == ui::vbChecked) tipi[static_cast<std::size_t>(i)] = '1';
    common::ScriviIni("Quintara11", "Options", ChiaveTipi, tipi);
    fraFormazioni.SetVisible(false);
    cmdCalcola.SetEnabled(true);
    SvuotaElenco();
}

// Resolves the date to a draw, runs the calculation and rebuilds the list. A run in progress, a
// date error or a stopped run ends it before Risultato and the rows are touched.
void frmPrevisioneAmbiQuarnel::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    auto& c = common::ctx();
    const auto trovata = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (trovata.ErroreData) return;
    c.EstrazioneTrovata = trovata.EstrazioneTrovata;
    // A stopped run leaves the list as it was.
    data_.DaCodice([&] { DTPickerA.SetValue(common::SerialeEstrazione(trovata.EstrazioneTrovata)); });
    common::CMouse mouse;
    mouse.SetPointer(11);
    ProgressBar1.SetValue(0);

    quarnel::ParametriAmbiQuarnel p;
    // The period starts where the program-wide search range does: as this window's loader
    // read it, or as a calculation of another window has left it since.
    p.Periodo = common::PeriodoEstrazioni(c.IndiceInizioRicerca, trovata.EstrazioneTrovata);
    for (int i = 0; i < 9; ++i) p.Tipi[static_cast<std::size_t>(i)] = chkFormazione[i].Value() == ui::vbChecked;
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    // The calculation receives two callbacks, one that advances the bar and one that tells it to
    // stop; its result comes back in esito.Righe.
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return quarnel::CalcolaAmbiQuarnel(
            c.Estrazioni.Tutti(), p, [&e](int v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped calculation leaves the list and the numbers behind it as they were.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    Risultato = std::move(esito.Righe);

    SvuotaElenco();
    // Each entry of Tipi is a kind's number and indexes both Celle and EtichetteTipi; the rows
    // follow the order of Tipi.
    for (int tipo : Risultato.Tipi) {
        std::vector<std::string> celle;
        for (std::size_t w = 1; w <= 11; ++w) celle.push_back(Risultato.Celle[static_cast<std::size_t>(tipo)][w]);
        Aggiungi(quarnel::EtichetteTipi[static_cast<std::size_t>(tipo)], celle);
    }
    const int n = static_cast<int>(Risultato.Tipi.size());
    // List rows count from 1. With three kinds they fill rows 1 to 3, the blank row is 4, the
    // totals are row 5 and the numbers in common row 6.
    RigaTotali = n + 2;
    RigaComune = n + 3;
    const std::vector<std::string> vuote(11, " ");
    Aggiungi(" ", vuote);
    std::vector<std::string> totali;
    for (std::size_t w = 1; w <= 11; ++w) totali.push_back(std::to_string(Risultato.Totali[w]));
    ui::ListItem& rigaTotali = Aggiungi("N. totali", totali);
    rigaTotali.SetForeColor(ui::BluMedio);
    rigaTotali.SetBold(true);
    ui::ListItem& rigaComune = Aggiungi("N. in comune", vuote);
    rigaComune.SetForeColor(ui::RossoMedio);
    rigaComune.SetBold(true);
    for (std::size_t w = 1; w <= 11; ++w) {
        int quanti = 0;
        // The count returned in quanti is not used here: the totals row takes its figures from
        // Risultato.Totali.
        const std::string numeri = quarnel::TestoNumeriSegnati(Risultato.NumeriSegnati[w], quanti);
        TestiPresenti[w] = "Numeri presenti su " + c.NomiRuote[w] + ":\r\n" + numeri;
    }
    // The run's date is kept apart from the picker, so the title of the outputs names the draw
    // that was calculated. The searched group is cleared because the new row in common is still
    // blank.
    dataCorsa_ = vb::FormatData(DTPickerA.Value());
    ricercati_.clear();
    ProgressBar1.SetValue(11);
}

// The stored row begins with the name, so wheel w sits at index w. ScriviComune relies on this.
ui::ListItem& frmPrevisioneAmbiQuarnel::Aggiungi(const std::string& testo, const std::vector<std::string>& celle) {
    std::vector<std::string> riga{testo};
    riga.insert(riga.end(), celle.begin(), celle.end());
    return righe_.Aggiungi(ListView1, std::move(riga), testo, celle);
}

void frmPrevisioneAmbiQuarnel::ScriviComune(int w, const std::string& testo) {
    // RigaComune keeps its value when the list is emptied, so it is checked against the present
    // row count before anything is written.
    if (RigaComune < 1 || RigaComune > ListView1.Count()) return;
    righe_.DellaVoce(ListView1, RigaComune).at(static_cast<std::size_t>(w)) = testo;
    ListView1.Item(RigaComune).SetSubItem(w, testo);
}

void frmPrevisioneAmbiQuarnel::cmdOk_Click() {
    if (txtNumeriControllo.Text().empty() || ListView1.Count() == 0 || RigaComune < 2) return;
    // The old counts are blanked before the group is checked, so a rejected group leaves none of
    // them on show.
    for (int w = 1; w <= 11; ++w) ScriviComune(w, " ");
    const auto ricercati = quarnel::NumeriRicercati(txtNumeriControllo.Text());
    if (!ricercati) {
        ui::MsgBox("Uno o più numeri non sono corretti!\r\nInserire i numeri separati da un trattino.", ui::vbOKOnly);
        ui::Fuoco(txtNumeriControllo);
        return;
    }
    const auto& nomi = common::ctx().NomiRuote;
    for (std::size_t w = 1; w <= 11; ++w) {
        // Index 0 is unused and numbers run from 1 to 90. If the group is 5, 12, 40 and the wheel
        // has 12, 40, 77 marked, entrambi holds 12 and 40 and the cell shows 2.
        std::array<bool, 91> entrambi{};
        for (std::size_t n = 1; n <= 90; ++n) entrambi[n] = (*ricercati)[n] && Risultato.NumeriSegnati[w][n];
        int quanti = 0;
        const std::string numeri = quarnel::TestoNumeriSegnati(entrambi, quanti);
        TestiComune[w] = "\r\nNumeri in comune su " + nomi[w] + ": \r\n" + numeri;
        ScriviComune(static_cast<int>(w), std::to_string(quanti));
    }
    ricercati_ = txtNumeriControllo.Text();
}

// Shifts the typed group by verso, 1 or -1. The counts and their texts belong to the group before
// the shift, so they go first; cmdOk_Click must run again to fill them.
void frmPrevisioneAmbiQuarnel::Sposta(int verso) {
    if (txtNumeriControllo.Text().empty()) return;
    for (int w = 1; w <= 11; ++w) ScriviComune(w, " ");
    TestiComune.fill("");
    ricercati_.clear();
    txtNumeriControllo.SetText(quarnel::SpostaGruppo(txtNumeriControllo.Text(), verso));
}

void frmPrevisioneAmbiQuarnel::ListView1_ColumnClick(int colonna) {
    // Columns count from 1 and the first holds the formation's name: column 2 is wheel 1 and
    // column 12 is wheel 11.
    if (colonna < 2 || colonna > 12) return;
    const auto w = static_cast<std::size_t>(colonna - 1);
    ui::MsgBox(TestiPresenti[w] + "\r\n" + TestiComune[w], ui::vbInformation, "Riepilogo numeri");
}

quarnel::AmbiQuarnelMostrati frmPrevisioneAmbiQuarnel::Mostrati() const {
    quarnel::AmbiQuarnelMostrati m;
    // Before the first completed run there is no run date, and the picker's date stands in the
    // title.
    m.Titolo = quarnel::TitoloAmbiQuarnel(dataCorsa_.empty() ? vb::FormatData(DTPickerA.Value()) : dataCorsa_);
    m.Intestazioni = intestazioni_;
    m.Righe = righe_.InOrdine(ListView1);
    m.Ricercati = ricercati_;
    return m;
}

void frmPrevisioneAmbiQuarnel::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    const quarnel::AmbiQuarnelMostrati m = Mostrati();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { quarnel::StampaAmbiQuarnel(p, copie, m); },
                             common::AvvisoStampa::Testo);
}

void frmPrevisioneAmbiQuarnel::cmdPrintToFile_Click() {
    const quarnel::AmbiQuarnelMostrati m = Mostrati();
    const std::string file = common::ChiediFileRapporto(
        ListView1.Count() == 0,
        "Quintara_Metodo_Quarnel_Rit_Ambo_" + quarnel::DataPerNomeFile(vb::FormatData(DTPickerA.Value())));
    // An empty path ends the command with nothing written.
    if (file.empty()) return;
    common::ScriviRapporto(file, quarnel::RapportoAmbiQuarnel(m));
}

} // namespace forecast
