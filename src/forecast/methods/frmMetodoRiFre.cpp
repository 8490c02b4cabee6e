/*
 * Drives a window that ranks numbers or pairs by delay and frequency. The chosen kind decides the
 * preset window lengths, the column headings and the cycle length; a change of kind or length
 * recomputes the cycles text and empties the list. A run clears the old rows, checks the length,
 * the end date and the start of the window in that order, calculates, then fills the list. Beside
 * each list row goes a text copy of its cells, and beside the run its heading, so print and text
 * report both draw on what was shown, not on the current controls.
 */
#include "forecast/methods/frmMetodoRiFre.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/frmDati.h"
#include "common/modSettaggi.h"
#include "forecast/methods/NavigazioneEstrazioni.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

// Shared by the constructor and cboScelta_Change, which must give the column its width back after
// hiding it for pairs.
constexpr int LarghezzaRuota = 1100;

} // namespace

frmMetodoRiFre::frmMetodoRiFre() : ui::Form(FormName) {
    SetCaption("Metodo Ritardo/Frequenza");
    SetClientSize(9840, 7820);
    // Style 2 is the pick-only drop-down, so the text is one of the two entries below; Tipo()
    // compares it with "Ambate", so that entry and the comparison must change together.
    cboScelta.Style = 2;
    cboScelta.AddItem("Ambate");
    cboScelta.AddItem("Ambi a tutte");
    chkUlRi.SetToolTipText("Se spuntata, considera l'ultimo ritardo conseguito");
    auto& lista = ListView[0];
    lista.AddColumn("Posiz.", 800);
    lista.AddColumn("Ruota", LarghezzaRuota);
    lista.AddColumn("Numero", 900, 2);
    lista.AddColumn("Ritardo att.", 1100, 2);
    lista.AddColumn("Frequenza", 1000, 2);
    lista.AddColumn("Ultimo rit.", 1000, 2);
    lista.AddColumn("(Punti)", 900, 2);
    // Both outputs stay disabled until a run has put at least one row in the list.
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cboScelta.Click = [this] { cboScelta_Change(); };
    cboScelta.Change = [this] { cboScelta_Change(); };
    // Any length may be typed: the calculation refuses one too short for the cycles it needs.
    cboEstrazioni.Digitazione = ui::ComboBox::Digitabile::NumeroIntero;
    cboEstrazioni.Click = [this] { cboEstrazioni_Change(); };
    cboEstrazioni.Change = [this] { cboEstrazioni_Change(); };
    cboEstrazioni.KeyPress = [this](int& k) { cboEstrazioni_KeyPress(k); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdPrecedente.Click = [this] { metodi::SpostaEstrazione(DTPickerA, -1); };
    cmdSuccessiva.Click = [this] { metodi::SpostaEstrazione(DTPickerA, 1); };
    cmdUltima.Click = [this] { metodi::UltimaEstrazione(DTPickerA); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6130); };
    // The handler goes through ListView[0] because `lista` is a reference local to this
    // constructor.
    lista.ColumnClick = [this](int c) { stats::OrdinaAlClic(ListView[0], c); };
}

// Any text other than exactly "Ambate" counts as pairs, including a box with nothing chosen.
rifre::TipoRiFre frmMetodoRiFre::Tipo() const {
    return cboScelta.Text() == "Ambate" ? rifre::TipoRiFre::Ambate : rifre::TipoRiFre::Ambi;
}

void frmMetodoRiFre::Form_Load() {
    cboEstrazioni.SetText(common::LeggiIni("Quintara11", "Settings", "RiFreCicli", "100"));
    // Choosing the type refills the count list, so the stored count is kept but not shown.
    cboScelta.SetListIndex(common::LeggiNumeroIni("Settings", "RiFreTipo", 0) != 0 ? 1 : 0);
    // Set once here, before any run; later clicks on a heading go through stats::OrdinaAlClic.
    ListView[0].SetSortOrder(1);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(false);
}

// The set-up runs on the first activation only; coming back to the window later must not refill
// the box and lose the length chosen there.
void frmMetodoRiFre::Form_Activate() {
    if (Attivata) return;
    Attivata = true;
    // While the flag is up, a change event from the refill is swallowed instead of overwriting the
    // count with the preset. It is lowered again afterwards, in case no event has used it up.
    IgnoraCambio = true;
    // Must be read before the refill, which replaces the box text with the first preset.
    EstrazioniFinestra = vb::ValArrotondato(cboEstrazioni.Text(), vb::LimiteLng);
    CaricaEstrazioniRiFre(Tipo() == rifre::TipoRiFre::Ambi);
    IgnoraCambio = false;
    AggiornaCicli();
    common::ImpostaColoriForm(*this);
}

void frmMetodoRiFre::Form_Unload() {
    if (WindowState() == 1) return; // minimised: nothing is saved
    common::SalvaPosizioneForm(*this);
    common::ScriviIni("Quintara11", "Settings", "RiFreCicli",
                      std::to_string(vb::ValArrotondato(cboEstrazioni.Text(), vb::LimiteLng)));
    // Written as 0 or 1 to match Form_Load, which turns zero into list index 0 and anything else
    // into index 1.
    common::ScriviIni("Quintara11", "Settings", "RiFreTipo", Tipo() == rifre::TipoRiFre::Ambate ? "0" : "1");
}

// Refills the lengths for the kind and selects the shortest: 360 for single numbers, 800 for
// pairs. Whatever was typed before is replaced.
void frmMetodoRiFre::CaricaEstrazioniRiFre(bool ambi) {
    static const std::vector<const char*> Ambate{"360", "540", "720", "900", "1350", "1800", "2700", "3600", "4500", "5400"};
    static const std::vector<const char*> Ambi{"800", "1200", "1600", "2000", "3000", "4000", "6000"};
    cboEstrazioni.Clear();
    for (const char* v : ambi ? Ambi : Ambate) cboEstrazioni.AddItem(v);
    cboEstrazioni.SetText(ambi ? Ambi.front() : Ambate.front());
}

void frmMetodoRiFre::AggiornaCicli() {
    // The cast keeps the fraction: a window of two and a half cycles shows 2.5 and not 2.
    const double cicli = static_cast<double>(EstrazioniFinestra) / rifre::EstrazioniCiclo(Tipo());
    // Kept in a field as well as in the label, because the next run copies it into its heading.
    cicli_ = "(" + vb::Format(cicli, "###0.00", true) + " cicli)";
    lblEstrazioni.SetCaption(cicli_);
}

void frmMetodoRiFre::cboScelta_Change() {
    const bool ambi = Tipo() == rifre::TipoRiFre::Ambi;
    auto& colonne = ListView[0].ColumnHeaders();
    // For pairs the wheel column is narrowed to zero, not removed, so the cell indexes used when
    // filling and colouring rows hold for both kinds.
    colonne[1].Width = ambi ? 0 : LarghezzaRuota;
    colonne[2].Text = ambi ? "Ambo" : "Numero";
    CaricaEstrazioniRiFre(ambi);
    AggiornaCicli();
    // Rows of the other kind would otherwise stay under headings that no longer describe them.
    ListView[0].Clear();
}

void frmMetodoRiFre::cboEstrazioni_Change() {
    // The flag is good for one event: the first change uses it up and the next is handled
    // normally.
    if (IgnoraCambio) {
        IgnoraCambio = false;
        return;
    }
    // Text that is not a whole number counts as 0 draws, so the label shows zero cycles.
    EstrazioniFinestra = common::InteroCasella(cboEstrazioni.Text()).value_or(0);
    AggiornaCicli();
    ListView[0].Clear();
}

// Setting KeyAscii to 0 cancels the key.
void frmMetodoRiFre::cboEstrazioni_KeyPress(int& KeyAscii) {
    KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
    // Control keys such as Backspace (8) add no digit, so they skip the limit check.
    if (KeyAscii < 32) return;
    std::string cifre;
    // Keeps just the digits of the caption, so a limit shown as 1.234 is compared as 1234.
    for (char ch : ui::form<common::frmDati>().lblQuanteEstrazioni.Caption())
        if (ch >= '0' && ch <= '9') cifre += ch;
    // A whole number past 32 bits is past any limit too; any other text is the run's to refuse.
    const std::string testo = cboEstrazioni.Text() + static_cast<char>(KeyAscii);
    if (common::TestoIntero(testo) && common::InteroCasella(testo).value_or(INT32_MAX) > vb::Val(cifre)) {
        ui::MsgBox(common::OltreIlPannello, ui::vbOKOnly);
        KeyAscii = 0;
    }
}

void frmMetodoRiFre::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    ListView[0].Clear();
    // Emptied together with the list before any check, so a refused or stopped run leaves neither
    // old rows nor their text copies.
    righe_.Svuota();
    rifre::ParametriRiFre p;
    p.Tipo = Tipo();
    if (vb::Val(cboEstrazioni.Text()) < rifre::FinestraMinima(p.Tipo)) {
        ui::MsgBox("E' necessario selezionare almeno 20 cicli estrattivi", ui::vbOKOnly);
        return;
    }
    common::Periodo periodo;
    // With no start picker, just the end date is read; the start of the window follows from the
    // length.
    if (!common::LeggiPeriodo(nullptr, DTPickerA, periodo, {.SpostaPicker = true})) return;
    p.Fine = periodo.Fine;
    p.Estrazioni = EstrazioniFinestra;
    p.UltimoRitardo = chkUlRi.Value() == ui::vbChecked;
    // A window reaching before the first draw would count draws that do not exist.
    if (rifre::InizioFinestra(p) < 1) {
        ui::MsgBox("La finestra di " + std::to_string(p.Estrazioni) + " estrazioni al " + periodo.DataFine +
                       " inizia prima della prima estrazione dell'archivio",
                   ui::vbOKOnly);
        return;
    }
    // The maximum is held at 1 or more, even for a window of a single draw.
    ProgressBar1.SetMax(std::max(1, p.Estrazioni - 1));
    ProgressBar1.SetValue(0);

    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &ProgressBar1;
    rifre::RiFreMostrato testata;
    // Kind and cycles are copied before the run and kept with its result, so later changes to the
    // controls do not alter the heading of a printout.
    testata.Tipo = cboScelta.Text();
    testata.Cicli = cicli_;
    const auto esito = common::Esegui(*this, o, corsa_, std::move(testata), [&](common::Esecuzione& e, const auto&) {
        return rifre::CalcolaRiFre(
            common::ctx().Estrazioni.Tutti(), p, [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped calculation lists nothing: the list stays empty, as the run found it.
    if (!esito.Avviata || esito.Fermata) return;
    const std::vector<rifre::RigaRiFre>& righe = esito.Righe;
    const auto& nomi = common::ctx().NomiRuote;
    const bool ambate = p.Tipo == rifre::TipoRiFre::Ambate;
    int posizione = 0;
    for (const rifre::RigaRiFre& r : righe) {
        // A pair takes one cell, joined by a dash: 12 and 45 become 12-45.
        const std::string candidato = ambate ? vb::ADestra(r.Primo, 5)
                                             : vb::ADestra(r.Primo, 2) + "-" + vb::ADestra(r.Secondo, 2);
        // The order must follow the seven columns added in the constructor. Cells that do not
        // apply, the wheel for pairs or an unrequested last delay, are left empty so that the
        // later ones do not shift.
        const std::vector<std::string> celle{"    " + vb::ADestra(++posizione, 3),
                                             ambate ? nomi[static_cast<std::size_t>(r.Ruota)] : std::string(),
                                             candidato,
                                             vb::ADestra(r.Ritardo, 5),
                                             vb::ADestra(r.Frequenza, 5),
                                             p.UltimoRitardo ? vb::ADestra(r.UltimoRitardo, 5) : std::string(),
                                             vb::ADestra(r.Punti, ambate ? 4 : 5)};
        // The first argument after the list is the full row kept for the outputs; the list itself
        // takes the first cell as its text and the other six as sub-items.
        ui::ListItem& riga = righe_.Aggiungi(ListView[0], celle, celle[0], {celle.begin() + 1, celle.end()});
        if (ambate) riga.SetCellStyle(1, ui::BluScuro, false);
        riga.SetCellBold(2, true);
        riga.SetCellStyle(3, ui::RossoScuro, false);
        riga.SetCellStyle(4, ui::VerdeScuro, false);
        riga.SetCellStyle(5, ui::RossoScuro, false);
    }
    ProgressBar1.SetValue(ProgressBar1.Max());
    // A run that ends with no rows leaves both outputs disabled.
    if (ListView[0].Count() > 0) {
        cmdStampa.SetEnabled(true);
        cmdPrintToFile.SetEnabled(true);
    }
}

rifre::RiFreMostrato frmMetodoRiFre::Mostrato() const {
    // Headed by the run shown, whatever the kind and the window of draws show since.
    rifre::RiFreMostrato m = corsa_.Oppure([] { return rifre::RiFreMostrato{}; });
    m.Titolo = rifre::TitoloRiFre();
    // Rows are taken in the list's present order, so a sort by heading carries over to the
    // printout and the report.
    m.Righe = righe_.InOrdine(ListView[0]);
    return m;
}

// Changing the kind or the length empties the list without disabling the output buttons, so both
// handlers rely on this test.
bool frmMetodoRiFre::Vuoto() const { return ListView[0].Count() == 0 || corsa_.Vuoto(); }

void frmMetodoRiFre::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(Vuoto())) return;
    const rifre::RiFreMostrato m = Mostrato();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { rifre::StampaRiFre(p, copie, m); },
                             common::AvvisoStampa::Testo);
}

void frmMetodoRiFre::cmdPrintToFile_Click() {
    const rifre::RiFreMostrato m = Mostrato();
    const std::string file = common::ChiediFileRapporto(Vuoto(), "Metodo_RiFre.txt");
    // An empty path means there is no file to write, and nothing is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, rifre::RapportoRiFre(m));
}

} // namespace forecast
