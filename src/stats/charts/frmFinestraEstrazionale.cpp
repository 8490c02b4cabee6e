/*
 * Turns one of four ways of stating a window of draws into a first draw, a last draw and an
 * optional month, and hands them to the chart window that opened the dialog. The option buttons
 * decide which boxes are enabled, and the OK button reads the boxes of the ticked way alone. Dates
 * become draw numbers through the archive search of the target's game, while counts are taken back
 * from the latest draw. The target is written only when the whole input is valid; otherwise the
 * dialog stays open.
 */
#include "stats/charts/frmFinestraEstrazionale.h"

#include "common/modSettaggi.h"
#include "stats/charts/ArchivioGrafico.h"
#include "stats/charts/FinestraGrafico.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cmath>

namespace stats {

namespace {

const char* const Mesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// A box's whole number; a text with no digits counts 0.
double Intero(const std::string& testo) { return std::nearbyint(vb::Val(testo)); }

// A date written d/m/y with a real calendar day, the year in two or four digits: the
// date search then tells a short year by its own warning.
bool DataValida(const std::string& testo) {
    // The %n count is not part of sscanf's result, so five conversions are a full match, and
    // comparing the count with the text's length rejects anything after the year. An empty year,
    // as in "01/03/", stops at four conversions and fails.
    int g = 0, m = 0, a = 0;
    char s1 = 0, s2 = 0;
    int letti = 0;
    if (std::sscanf(testo.c_str(), "%d%c%d%c%d%n", &g, &s1, &m, &s2, &a, &letti) != 5 || s1 != '/' || s2 != '/' ||
        letti != static_cast<int>(testo.size()))
        return false;
    // The century matters here only for the length of February: 29 is read as 2029 and 30 as 1930.
    // The text itself is left as typed.
    if (a < 100) a += a < 30 ? 2000 : 1900;
    return g >= 1 && g <= vb::DaysInMonth(a, m);
}

// A text that cannot be parsed is not reported; the serial starts at 0 for that case.
std::int32_t Seriale(const std::string& data) {
    std::int32_t s = 0;
    vb::ParseData(data, s);
    return s;
}

} // namespace

// Without a target the dialog still opens, but loads no dates and its OK button does nothing.
frmFinestraEstrazionale::frmFinestraEstrazionale(FinestraGrafico* bersaglio)
    : ui::Form(FormName), bersaglio_(bersaglio) {
    SetCaption("Finestra Estrazionale");
    SetClientSize(8895, 3495);
    dtpDataInizio.SetToolTipText("Data di inizio finestra estrazionale");
    dtpDataFine.SetToolTipText("Data di fine finestra estrazionale");
    txtEstrazioni.SetToolTipText("Numero estrazioni da considerare");
    txtCicli.SetToolTipText("Numero di cicli da considerare");
    txtEstrazioniPerCiclo.SetToolTipText("Numero estrazioni per ciclo");
    txtanno.SetToolTipText("Anno di inizio ricerca");
    cboMesi.SetToolTipText("Mese da ricercare");
    for (const char* m : Mesi) cboMesi.AddItem(m);

    FormLoad = [this] { Form_Load(); };
    for (int i = 0; i <= 3; ++i) optTempo[i].Click = [this, i] { optTempo_Click(i); };
    dtpDataInizio.Change = [this] { dtpDataInizio_Change(); };
    for (ui::TextBox* t : {&txtEstrazioni, &txtCicli, &txtEstrazioniPerCiclo, &txtanno})
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
    cmdOk.Click = [this] { cmdOk_Click(); };
}

void frmFinestraEstrazionale::Form_Load() {
    optTempo[0].SetValue(true);
    // Called directly so that the boxes' enabled state matches the first way from the start.
    optTempo_Click(0);
    if (bersaglio_) {
        const GiocoGrafico gioco = bersaglio_->Gioco();
        const std::int32_t ultima = UltimaEstrazione(gioco);
        if (ultima >= 1) {
            // No search while the pickers are loaded: they take dates of the archive.
            inCerca_ = true;
            const std::int32_t inizio = bersaglio_->Finestra().Inizio, fine = bersaglio_->Finestra().Fine;
            // A bound outside 1 to ultima, such as the 0 of a window not yet set, falls back to
            // the latest draw, so the pickers get the date of a draw that exists.
            const auto s = inizio >= 1 && inizio <= ultima ? inizio : ultima;
            const auto e = fine >= 1 && fine <= ultima ? fine : ultima;
            dtpDataInizio.SetValue(Seriale(DataEstrazioneGrafico(gioco, s)));
            dtpDataFine.SetValue(Seriale(DataEstrazioneGrafico(gioco, e)));
            inCerca_ = false;
        }
    }
    common::ImpostaColoriForm(*this);
    cmdOk.SetToolTipText("Conferma");
}

void frmFinestraEstrazionale::optTempo_Click(int Index) {
    dtpDataInizio.SetEnabled(Index == 0);
    dtpDataFine.SetEnabled(Index == 0);
    txtEstrazioni.SetEnabled(Index == 1);
    txtCicli.SetEnabled(Index == 2);
    txtEstrazioniPerCiclo.SetEnabled(Index == 2);
    cboMesi.SetEnabled(Index == 3);
    txtanno.SetEnabled(Index == 3);
    if (Index == 1) ui::Fuoco(txtEstrazioni);
    if (Index == 2) ui::Fuoco(txtCicli);
    // Puts the list on January, so this way starts with a valid month.
    if (Index == 3) cboMesi.SetListIndex(0);
}

// The search's result is not kept here, since the OK button searches again. inCerca_ stops a
// Change raised during the search from starting another one.
void frmFinestraEstrazionale::dtpDataInizio_Change() {
    if (inCerca_ || !bersaglio_) return;
    inCerca_ = true;
    CercaEstrazioneGrafico(bersaglio_->Gioco(), vb::FormatData(dtpDataInizio.Value()), false);
    inCerca_ = false;
}

void frmFinestraEstrazionale::cmdOk_Click() {
    if (!bersaglio_) return;
    const GiocoGrafico gioco = bersaglio_->Gioco();
    const double ultima = UltimaEstrazione(gioco);
    bool errore = false;
    // Doubles hold the draw numbers until all checks have passed, so a huge typed count or product
    // cannot overflow an integer before it is refused. The end stays at the latest draw unless the
    // two-date way sets it.
    double primo = 0, ultimo = ultima;
    std::string mese, descrizione;
    // Stays -1 when no button is ticked, which ends in the default case as an error.
    int via = -1;
    for (int i = 0; i <= 3 && via < 0; ++i)
        if (optTempo[i].Value()) via = i;
    switch (via) {
    case 0: {
        // The start takes the first draw on or after its date, the end the last draw on or before.
        const std::string da = vb::FormatData(dtpDataInizio.Value()), a = vb::FormatData(dtpDataFine.Value());
        const auto r1 = CercaEstrazioneGrafico(gioco, da, false);
        if (r1.ErroreData) errore = true;
        else primo = r1.EstrazioneTrovata;
        const auto r2 = CercaEstrazioneGrafico(gioco, a, true);
        if (r2.ErroreData) errore = true;
        else ultimo = r2.EstrazioneTrovata;
        descrizione = "Dal " + da + " al " + a;
        break;
    }
    case 1: {
        const double n = Intero(txtEstrazioni.Text());
        // The latest draw is itself counted, hence the + 1: with 5000 draws and n = 100 the window
        // is 4901 to 5000.
        primo = ultima - n + 1;
        if (n <= 0) {
            ui::MsgBox("Numero estrazioni errato!");
            errore = true;
        }
        if (primo < 1) {
            ui::MsgBox("Numero estrazioni troppo elevato!");
            errore = true;
        }
        descrizione = " Da oggi a retrocedere per " + txtEstrazioni.Text() + " estrazioni";
        break;
    }
    case 2: {
        const double cicli = Intero(txtCicli.Text()), perCiclo = Intero(txtEstrazioniPerCiclo.Text());
        // The cycles are laid end to end back from the latest draw: with 5000 draws, 10 cycles of
        // 18 start at 5000 - 180 + 1 = 4821.
        primo = ultima - cicli * perCiclo + 1;
        if (cicli <= 0 || perCiclo <= 0) {
            ui::MsgBox("Numero cicli o estrazioni errato!");
            errore = true;
        }
        if (primo < 1) {
            ui::MsgBox("Numero estrazioni troppo elevato! (" + vb::Format(cicli * perCiclo + 1, "0") + ")");
            errore = true;
        }
        descrizione = " Da oggi a retrocedere per " + txtCicli.Text() + " cicli di " + txtEstrazioniPerCiclo.Text() +
                      " estrazioni cadauno";
        break;
    }
    case 3: {
        // March becomes "03". A text that matches no month leaves mese empty, which is refused
        // below before any search.
        for (int m = 0; m < 12; ++m)
            if (cboMesi.Text() == Mesi[m]) mese = (m < 9 ? "0" : "") + std::to_string(m + 1);
        const std::string data = "01/" + mese + "/" + vb::Trim(txtanno.Text());
        if (mese.empty() || !DataValida(data)) {
            errore = true;
        } else {
            // The start is the first draw from the first day of that month on. The window runs to
            // the latest draw, and the month passed along with it tells which draws of each year
            // count.
            const auto r = CercaEstrazioneGrafico(gioco, data, false);
            if (r.ErroreData) errore = true;
            else primo = r.EstrazioneTrovata;
        }
        descrizione = " Nel solo mese di " + cboMesi.Text() + " a partire dall'anno " + txtanno.Text();
        break;
    }
    default: errore = true;
    }
    // Each way only sets the flag, so this single exit leaves the target untouched and the dialog
    // open for another try.
    if (errore) {
        ui::MsgBox("Errore nelle impostazioni - Impossibile assegnare le date!");
        return;
    }
    // A month set before by the one-month way is cleared by the other ways.
    bersaglio_->ImpostaFinestra({static_cast<std::int32_t>(primo), static_cast<std::int32_t>(ultimo), mese});
    bersaglio_->ScriviDescrizione(descrizione);
    Unload();
}

} // namespace stats
