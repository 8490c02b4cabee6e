/*
 * Searches the archive for draws where a classic formation acts as a spy, and ranks what came out
 * in the draws after and before it. A calculation turns the window's choices into ParametriSpia,
 * runs CercaFormazioniSpia through common::Esegui and appends the best candidates to Elenco. Each
 * check on the inputs returns before the run starts, and a run without a usable result returns
 * before the first line is added, so the list grows only by whole blocks.
 */
#include "forecast/ambata/frmAmbataFormazioni.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/modSettaggi.h"
#include "forecast/ambata/FormazioniSpia.h"
#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace forecast {

frmAmbataFormazioni::frmAmbataFormazioni()
    : FinestraAmbata(FormName, true, "Quintara - Analisi Formazioni classiche", "Ritardi Ambate.txt") {
    SetCaption("Ambata - Formazioni classiche spia");
    cboTipoNumeri.SetToolTipText("Tipo formazione da inserire");
    // Nothing fills the group labels before the first calculation.
    for (int g = 0; g <= 10; ++g) lblDescrizioneFormazione[g].SetCaption("0");
    chkFormazione[9].SetVisible(false);
    // Set before the Click handlers are attached below, so these initial ticks do not run
    // chkFormazione_Click.
    chkFormazione[0].SetValue(ui::vbChecked);
    chkSuccessive.SetValue(ui::vbChecked);
    for (int i = 0; i <= 1; ++i) {
        auto& t = txtNumeriInFormazione[i];
        t.MaxLength = 1;
        t.Alignment = 2;
        t.GotFocus = [&t] {
            t.SelStart = 0;
            t.SelLength = 3;
        };
        t.KeyPress = [](int& k) {
            // Codes up to 31, such as backspace, pass; among the others only the digits 1 to 5 are
            // kept, and a code of 0 drops the key.
            if (k > 31 && (k < '1' || k > '5')) k = 0;
        };
    }
    for (ui::TextBox* t : {&txtNumeroEstrazioniSuccessive, &txtNumeroEstrazioniPrecedenti}) {
        t->MaxLength = 2;
        t->Alignment = 2;
        t->KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k); };
        // The pointer is captured by value because it is the loop's own variable, gone when the
        // handler runs; the text box it points to lives as long as the form.
        t->GotFocus = [t] {
            t->SelStart = 0;
            t->SelLength = 5;
        };
    }

    FormLoad = [this] { Form_Load(); };
    for (int i = 0; i <= 10; ++i) chkFormazione[i].Click = [this, i] { chkFormazione_Click(i); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(2040); };
}

void frmAmbataFormazioni::Form_Load() { CaricaFinestra(); }

// Keeps box 10, "Qualsiasi formazione", exclusive of boxes 0 to 8. A click on any of those clears
// box 10, whether it ticks or unticks; ticking box 10 clears the nine, while unticking it changes
// nothing else.
void frmAmbataFormazioni::chkFormazione_Click(int Index) {
    // The changes made here raise clicks of their own, which change nothing further.
    if (formazioneInCorso_) return;
    formazioneInCorso_ = true;
    if (Index <= 8) chkFormazione[10].SetValue(ui::vbUnchecked);
    else if (Index == 10 && Spuntata(chkFormazione[10]))
        for (int m = 0; m <= 8; ++m) chkFormazione[m].SetValue(ui::vbUnchecked);
    formazioneInCorso_ = false;
}

void frmAmbataFormazioni::BloccaIngressi(bool blocca) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdCalcola, &Elenco.cmdCancellaElenco, &Elenco.cmdStampa,
                                                              &Elenco.cmdPrintToFile, &cboTipoNumeri})
        c->SetEnabled(!blocca);
}

void frmAmbataFormazioni::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto scelta = LeggiScelte();
    if (!scelta) return;
    const PeriodoAmbata* periodo = &scelta->Periodo;
    const int posizioni = scelta->NumeroPosizioni;
    ParametriSpia p;
    p.Ruote = scelta->Ruote;
    p.Posizioni = scelta->Posizioni;
    // Box 10 switches on the nine outcome types at once, although their own boxes are then
    // unticked.
    const bool qualsiasi = Spuntata(chkFormazione[10]);
    for (std::size_t m = 0; m < 9; ++m) p.Esiti[m] = qualsiasi || Spuntata(chkFormazione[static_cast<int>(m)]);
    CaricaGruppiPredefiniti();

    // The minima and the draws to examine.
    for (int i = 0; i <= 1; ++i) {
        // A reference, so the correction to 1 below reaches the parameter itself: first the spy's
        // minimum, then the outcome's.
        std::int32_t& minimo = i == 0 ? p.MinimoSpia : p.MinimoEsito;
        minimo = vb::ValArrotondato(txtNumeriInFormazione[i].Text(), 1e9);
        if (minimo < 1) {
            txtNumeriInFormazione[i].SetText("1");
            minimo = 1;
        }
        // At least 3 numbers cannot come out in 2 chosen positions, so such a search is refused.
        if (posizioni < minimo) {
            ui::MsgBox("E' necessario selezionare almeno " + std::to_string(minimo) + " posizioni estrattive !",
                       ui::vbExclamation);
            return;
        }
    }
    // An unticked box counts as 0 whatever its text says; a ticked one gives its number held
    // between 0 and 99.
    auto conta = [](const ui::CheckBox& c, const ui::TextBox& t) {
        return Spuntata(c) ? static_cast<std::int32_t>(std::min(99.0, std::max(0.0, vb::Val(t.Text())))) : 0;
    };
    p.Successive = conta(chkSuccessive, txtNumeroEstrazioniSuccessive);
    p.Precedenti = conta(chkPrecedenti, txtNumeroEstrazioniPrecedenti);
    // One direction is enough: 0 after and 4 before is accepted, 0 in both is not.
    if (p.Successive <= 0 && p.Precedenti <= 0) {
        ui::MsgBox("Inserire un numero di estrazioni valido !", ui::vbExclamation);
        ui::Fuoco(txtNumeroEstrazioniSuccessive);
        return;
    }
    p.Periodo = periodo->Periodo;
    p.Mese = periodo->Mese;
    p.TipoSpia = cboTipoNumeri.ListIndex();
    p.NomeSpia = cboTipoNumeri.Text();
    auto& c = common::ctx();
    p.Filtro = common::FiltroCorrente();
    p.PrimaEstrazioneRuota = c.PrimaEstrazioneRuota;

    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Stoppa;
    // Abilita receives true to enable and BloccaIngressi takes true to lock, hence the negation.
    o.Abilita = [this](bool abilita) { BloccaIngressi(!abilita); };
    o.Barra = &ProgressBar1;
    ProgressBar1.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio));
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CercaFormazioniSpia(c.Estrazioni.Tutti(), p, [&](std::int32_t i) {
            // The bar moves once every 50 draws, while the stop request is checked at each call.
            // For a period starting at draw 1000, draws 1000 and 1050 report 0 and 50.
            if ((i - p.Periodo.Inizio) % 50 == 0) e.Progresso(i - p.Periodo.Inizio);
            return e.Stop();
        });
    });
    if (!esito.Mostrabile() || esito.Righe.Interrotta) return;
    // Not const, because the candidates are moved out of it below; r.Candidati must not be read
    // after that.
    RisultatoSpia& r = esito.Righe;
    Elenco.Aggiungi(periodo->Periodo.Descrizione());
    // std::nullopt stands for a direction that is not ticked, so its text box is not read.
    Elenco.Aggiungi(DescrizioneSpia(p.MinimoSpia, cboTipoNumeri.Text(), p.MinimoEsito,
                                    Spuntata(chkSuccessive) ? std::optional(txtNumeroEstrazioniSuccessive.Text()) : std::nullopt,
                                    Spuntata(chkPrecedenti) ? std::optional(txtNumeroEstrazioniPrecedenti.Text()) : std::nullopt));
    if (!c.TestoPosizioniDeterminate.empty()) Elenco.Aggiungi(c.TestoPosizioniDeterminate);
    Elenco.Aggiungi(" ");
    ProgressBar1.SetValue(ProgressBar1.Max());
    // A negative limit would become a huge std::size_t when cast, so it is raised to 0 first.
    for (const std::string& riga :
         MiglioriCandidati(std::move(r.Candidati), static_cast<std::size_t>(std::max(0, Elenco.RisultatiPerElaborazione))))
        Elenco.Aggiungi(riga);
    Elenco.Aggiungi(" ");
    Elenco.AggiungiSeparatore();
}

} // namespace forecast
