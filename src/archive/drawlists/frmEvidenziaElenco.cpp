#include "archive/drawlists/frmEvidenziaElenco.h"

#include "archive/drawlists/EvidenziaElenco.h"
#include "archive/drawlists/frmElenco.h"
#include "archive/drawlists/modIndiceMensile.h"
#include "common/Lotto.h"
#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/App.h"

#include "vb/vb.h"

#include <cstdio>

namespace archive {

frmEvidenziaElenco::frmEvidenziaElenco() : ui::Form(FormName) {
    SetCaption("Evidenzia in elenco estrazioni Lotto");
    SetClientSize(4752, 8076);
    SetBorderStyle(4);
    for (int i = 0; i < 90; ++i) {
        lblTabella.SetCaption(i, std::to_string(i + 1));
        lblTabella.Cell(i).ToolTipText = "Fare click per selezionare/deselezionare un numero";
    }
    lblSelezionati.SetToolTipText("Quantità di numeri selezionati");
    cboSorte.SetToolTipText("Sorte minima da rilevare");
    cmdFormazione[1].SetToolTipText("Permette di selezionare una decina");
    cmdFormazione[2].SetToolTipText("Permette di selezionare una figura");
    cmdFormazione[3].SetToolTipText("Permette di selezionare i gemelli");
    for (int f : {0, 4, 5, 6, 7}) cmdFormazione[f].SetToolTipText("Permette di selezionare una cadenza");
    cmdRipetuti[6].SetVisible(false);
    lblRipetuti[6].SetVisible(false);

    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::PosizionaForm(*this);
        common::ImpostaColoriForm(*this);
        for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
        cmdCancella.Raise(cmdCancella.Click);
        for (const char* s : {"Estratti", "Ambi    ", "Terni   ", "Quaterne", "Cinquine"}) cboSorte.AddItem(s);
        cboSorte.SetListIndex(0);
        SceltaLotto().SorteMinima = 1;
        Ridisegna();
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    lblTabella.CellClick = [this](int i) {
        SceltaLotto().TipoEvidenziazione = 0;
        cboSorte.SetEnabled(true);
        for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
        const int n = i + 1;
        Seleziona(n, !SceltaLotto().NumeriEvidenziati[static_cast<std::size_t>(n)]);
        AggiornaSelezionati();
        Ridisegna();
    };
    cmdCancella.Click = [this] {
        for (int n = 1; n <= 90; ++n) Seleziona(n, false);
        SceltaLotto().TipoEvidenziazione = 0;
        AggiornaSelezionati();
        Ridisegna();
    };
    cmdFormazione.On(&ui::CommandButton::Click, [this](int f) { cmdFormazione_Click(f); });
    cmdNumero.On(&ui::CommandButton::Click, [this](int d) { cmdNumero_Click(d); });
    cboSorte.Click = [this] {
        SceltaLotto().SorteMinima = cboSorte.ListIndex() + 1;
        Ridisegna();
    };
    cmdRipetuti.On(&ui::CommandButton::Click, [this](int k) { ModoSchema(k); });
}

void frmEvidenziaElenco::Ridisegna() {
    // The grid repaints through its hidden button; a closed grid takes the choices at its next display.
    if (auto* g = dynamic_cast<frmElenco*>(ui::app().FindLoaded(frmElenco::FormName)))
        g->cmdEvidenzia.Raise(g->cmdEvidenzia.Click);
}

void frmEvidenziaElenco::AggiornaSelezionati() {
    int quanti = 0;
    for (int n = 1; n <= 90; ++n) quanti += SceltaLotto().NumeriEvidenziati[static_cast<std::size_t>(n)] ? 1 : 0;
    char testo[12];
    std::snprintf(testo, sizeof testo, "%2d", quanti);
    lblSelezionati.SetCaption(testo);
}

void frmEvidenziaElenco::Seleziona(int n, bool scelto) {
    SceltaLotto().NumeriEvidenziati[static_cast<std::size_t>(n)] = scelto;
    const TabelleElenco& t = Tabelle();
    const auto d = static_cast<std::size_t>(common::DecinaIndice(n));
    if (scelto)
        lblTabella.SetColors(n - 1, t.ColoriTestoElenco[d], t.ColoriSfondoElenco[d]);
    else
        lblTabella.SetColors(n - 1, 0, 0xFFFFFF);
}

void frmEvidenziaElenco::ModoSchema(int tipo) {
    cboSorte.SetEnabled(false);
    cmdCancella.Raise(cmdCancella.Click);
    SceltaLotto().TipoEvidenziazione = tipo;
    Ridisegna();
}

void frmEvidenziaElenco::cmdFormazione_Click(int f) {
    SceltaLotto().TipoEvidenziazione = 0;
    cboSorte.SetEnabled(true);
    const CifreAbilitate cifre = CifreFormazione(f);
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(d >= cifre.da && d <= cifre.a);
    if (f == 3) {
        for (int n = 11; n <= 88; n += 11) Seleziona(n, true);
        AggiornaSelezionati();
        Ridisegna();
    } else if (f == 4 || f == 5) {
        ModoSchema(f);
    }
    TipoFormazione = f;
}

void frmEvidenziaElenco::cmdNumero_Click(int d) {
    for (int n = 1; n <= 90; ++n)
        if (NumeroDellaFormazione(TipoFormazione, d, n) && !SceltaLotto().NumeriEvidenziati[static_cast<std::size_t>(n)])
            Seleziona(n, true);
    AggiornaSelezionati();
    Ridisegna();
}

} // namespace archive
