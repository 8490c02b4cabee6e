/*
 * Keeps the player's highlight choices in step with a board of 90 numbers and has the grid repaint
 * after they change. The handlers installed by the constructor write into the shared choice
 * object, recolour the board through Seleziona, refresh the count and then call Ridisegna, which
 * raises the click of the grid's own button. Formation buttons only prepare the digit buttons,
 * except gemelli and the two pattern modes, which act at once. The choice object is held by
 * reference, so its contents stay there after the dialog closes.
 */
#include "archive/drawlists/DialogoEvidenziaElenco.h"

#include "archive/drawlists/GrigliaEstrazioni.h"
#include "archive/drawlists/modIndiceMensile.h"
#include "common/ComboDigitata.h"
#include "common/Context.h"
#include "common/GruppiNumeri.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Palette.h"

#include <cstdio>

namespace archive {

// The grid name is kept as a bare pointer, so the text behind it must outlive the dialog; the list
// of sorti is moved into the object and read later, at load.
DialogoEvidenziaElenco::DialogoEvidenziaElenco(const char* nome, SceltaEvidenziazione& scelta, const char* griglia,
                                               std::vector<std::string> sorti, bool lotto)
    : ui::Form(nome), lotto_(lotto), scelta_(scelta), griglia_(griglia), sorti_(std::move(sorti)) {
    SetClientSize(Larghezza, 6570);
    SetBorderStyle(4);
    for (int i = 0; i < 90; ++i) {
        lblTabella.SetCaption(i, std::to_string(i + 1));
        lblTabella.Cell(i).ToolTipText = "Fare click per selezionare/deselezionare un numero";
        lblTabella.Cell(i).Bold = !lotto_;
    }
    lblSelezionati.SetToolTipText("Quantità di numeri selezionati");
    cboSorte.SetToolTipText("Sorte minima da rilevare");
    cmdFormazione[0].SetToolTipText("Permette di selezionare una cadenza");
    cmdFormazione[1].SetToolTipText("Permette di selezionare una decina");
    cmdFormazione[2].SetToolTipText("Permette di selezionare una figura");
    cmdFormazione[3].SetToolTipText("Permette di selezionare i gemelli");
    for (int d = 0; d <= 9; ++d) {
        if (!lotto_) cmdNumero[d].SetBackColor(ui::VerdeChiaro);
        cmdNumero[d].SetEnabled(false);
    }

    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::PosizionaForm(*this);
        common::ImpostaColoriForm(*this);
        // Opening the dialog always starts from an empty choice.
        cmdCancella.Raise(cmdCancella.Click);
        for (const std::string& s : sorti_) cboSorte.AddItem(s);
        cboSorte.SetListIndex(0);
        DopoCaricamento();
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    // Cells count from 0 and numbers from 1, so cell 0 toggles number 1. The digit buttons go off
    // here, and a formation must be pressed again before they work.
    lblTabella.CellClick = [this](int i) {
        // A number chosen by hand ends a pattern mode.
        scelta_.TipoEvidenziazione = 0;
        cboSorte.SetEnabled(true);
        for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
        const int n = i + 1;
        Seleziona(n, !scelta_.NumeriEvidenziati[static_cast<std::size_t>(n)]);
        AggiornaSelezionati();
        Ridisegna();
    };
    cmdCancella.Click = [this] {
        for (int n = 1; n <= 90; ++n) Seleziona(n, false);
        scelta_.TipoEvidenziazione = 0;
        AggiornaSelezionati();
        Ridisegna();
    };
    cmdFormazione.On(&ui::CommandButton::Click, [this](int f) { cmdFormazione_Click(f); });
    cmdNumero.On(&ui::CommandButton::Click, [this](int d) { cmdNumero_Click(d); });
    // The first item stands for a minimum of 1, so the order of the list handed to the constructor
    // fixes what each item means.
    cboSorte.Click = [this] {
        scelta_.SorteMinima = cboSorte.ListIndex() + 1;
        Ridisegna();
    };
}

void DialogoEvidenziaElenco::Ridisegna() {
    // The least outcome comes from the box's Click: one typed into it counts first as the item
    // it names, whose Click redraws.
    if (cboSorte.TextPending()) {
        common::LeggiComboDigitate({&cboSorte});
        return;
    }
    // The cast gives null when no loaded form of that name is a GrigliaEstrazioni, and nothing is
    // repainted.
    if (auto* g = dynamic_cast<GrigliaEstrazioni*>(ui::app().FindLoaded(griglia_)))
        g->cmdEvidenzia.Raise(g->cmdEvidenzia.Click);
}

void DialogoEvidenziaElenco::AggiornaSelezionati() {
    int quanti = 0;
    for (int n = 1; n <= 90; ++n) quanti += scelta_.NumeriEvidenziati[static_cast<std::size_t>(n)] ? 1 : 0;
    char testo[12];
    std::snprintf(testo, sizeof testo, "%2d", quanti);
    lblSelezionati.SetCaption(testo);
}

// Changes one flag and its cell together, without count or redraw, so that callers can change many
// numbers and refresh once at the end.
void DialogoEvidenziaElenco::Seleziona(int n, bool scelto) {
    scelta_.NumeriEvidenziati[static_cast<std::size_t>(n)] = scelto;
    const TabelleElenco& t = Tabelle();
    const auto d = static_cast<std::size_t>(common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n));
    if (scelto)
        lblTabella.SetColors(n - 1, t.ColoriTestoElenco[d], t.ColoriSfondoElenco[d]);
    else
        lblTabella.SetColors(n - 1, 0, 0xFFFFFF);
}

void DialogoEvidenziaElenco::ModoSchema(int tipo) {
    cboSorte.SetEnabled(false);
    // The clear handler sets the mode back to 0, so the pattern mode has to be stored after it; in
    // the other order it would be lost.
    cmdCancella.Raise(cmdCancella.Click);
    scelta_.TipoEvidenziazione = tipo;
    Ridisegna();
}

void DialogoEvidenziaElenco::cmdFormazione_Click(int f) {
    scelta_.TipoEvidenziazione = 0;
    cboSorte.SetEnabled(true);
    const CifreAbilitate cifre = CifreFormazione(f);
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(d >= cifre.da && d <= cifre.a);
    if (f == 3) {
        // Selects 11, 22 and so on to 88, adding them to the numbers already chosen, since a
        // formation does not clear the board.
        for (int n = 11; n <= 88; n += 11) Seleziona(n, true);
        AggiornaSelezionati();
        Ridisegna();
    } else if (f == 4 || f == 5) {
        ModoSchema(f);
    }
    // The digit handler receives only the digit and relies on this to know which formation it
    // completes.
    TipoFormazione = f;
}

// Only adds numbers: pressing a second digit extends the selection, and pressing the same one
// twice changes nothing.
void DialogoEvidenziaElenco::cmdNumero_Click(int d) {
    for (int n = 1; n <= 90; ++n)
        if (NumeroDellaFormazione(TipoFormazione, d, n) && !scelta_.NumeriEvidenziati[static_cast<std::size_t>(n)])
            Seleziona(n, true);
    AggiornaSelezionati();
    Ridisegna();
}

} // namespace archive
