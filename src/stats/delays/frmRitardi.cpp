/*
 * Shows the delays of the ninety numbers as a sorted grid or, with all wheels chosen, the fifteen
 * top numbers of each of ten wheels. cmdCalcola_Click checks wheels, period and positions, then
 * hands over to CalcolaElenco or CalcolaTop15, which change the displayed results after a run that
 * was not stopped. Both keep the texts in members beside the labels, and AbilitaUscite stores the
 * heading and enables the outputs together. Changes to wheels, order or positions discard the grid
 * and the heading, while the numbers to highlight live in NumeriEvidenziati and are painted again
 * after each new result.
 */
#include "stats/delays/frmRitardi.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/ElencoNumeriDat.h"
#include "common/Esecuzione.h"
#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/delays/Ritardi.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace stats {

namespace {

using ui::Bianco, ui::BluMedio, ui::BluScuro, ui::Giallo, ui::GialloChiaro, ui::GrigioScuro, ui::Pesca, ui::Rosso,
    ui::RossoMedio, ui::Verde;

// Reads the number back from the caption, so highlighting works on what the cells show and needs
// no separate map from number to cell.
int NumeroDi(const ui::Label& l) { return vb::ValTroncato(l.Caption(), vb::LimiteLng); }

} // namespace

frmRitardi::frmRitardi() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi");
    SetClientSize(9300, 7920);
    cboOrdinamento.Style = 2;
    for (const char* o : {"Ordina per ritardo attuale", "Ordina per ritardo storico",
                          "Ordina per rapporto storico/attuale", "Ordina per numero"})
        cboOrdinamento.AddItem(o);
    cboOrdinamento.SetToolTipText("Tipo di ordinamento");
    chkTop15.SetToolTipText("Per trovare i top 15 di ogni ruota");
    cmdTrova.SetToolTipText("Evidenzia fino a 5 numeri nell'elenco");
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    for (int k = 1; k <= 5; ++k) {
        txtEstratto[k].SetToolTipText(vb::Ordinale(k) + " numero da evidenziare");
        txtEstratto[k].MaxLength = 2;
    }
    for (int i = 0; i <= 89; ++i) {
        lblNumero[i].SetToolTipText("Numero");
        lblNumero[i].SetForeColor(BluMedio);
        lblValore[i].SetToolTipText("Ritardo");
        lblValore[i].SetForeColor(Rosso);
        lblValore[i].SetBackColor(Bianco);
        lblStorico[i].SetToolTipText("Ritardo storico");
        lblStorico[i].SetForeColor(GrigioScuro);
        lblStorico[i].SetBackColor(Pesca);
        lblRapporto[i].SetToolTipText("Rapporto ritardo attuale/storico");
        lblRapporto[i].SetForeColor(Verde);
        lblRapporto[i].SetBackColor(GialloChiaro);
        for (ui::Label* l : {&lblNumero[i], &lblValore[i], &lblStorico[i], &lblRapporto[i]}) l->Alignment = ui::vbCenter;
    }
    for (int e = 0; e <= 149; ++e) {
        lblTop10[e].SetToolTipText("Numero");
        lblTop10[e].SetForeColor(BluScuro);
        lblRitTop10[e].SetToolTipText("Ritardo");
        lblRitTop10[e].SetForeColor(RossoMedio);
        lblRitTop10[e].SetBackColor(GialloChiaro);
        lblTop10[e].Alignment = lblRitTop10[e].Alignment = ui::vbCenter;
    }
    // The wheel pictures of the main window, by the same names.
    for (int w = 0; w <= 9; ++w) picRuota[w].SetPicture("ruota-" + std::to_string(w + 1));
    FrameSingole.SetVisible(false);
    FrameTop15.SetVisible(false);
    picEvidenzia.SetVisible(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cboOrdinamento.Click = [this] { cboOrdinamento_Click(); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    chkTop15.Click = [this] { chkTop15_Click(); };
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    chkPosizione.On(&ui::Control::Click, [this](int) { chkPosizione_Click(); });
    cmdTrova.Click = [this] {
        picEvidenzia.SetVisible(true);
        ui::Fuoco(txtEstratto[1]);
    };
    cmdOk.Click = [this] { cmdOk_Click(); };
    cmdAnnulla.Click = [this] { cmdAnnulla_Click(); };
    for (int k = 1; k <= 5; ++k) {
        auto& t = txtEstratto[k];
        // Selects the full two characters a box can hold, so typing replaces the old number. A
        // locked box is left as it is.
        t.GotFocus = [&t] {
            if (t.Locked) return;
            t.SelStart = 0;
            t.SelLength = 2;
        };
        // Filters single keys; the range of the finished number is checked separately by
        // txtEstratto_Validate.
        t.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
        t.Validate = [this, k](int& cancel) { txtEstratto_Validate(k, cancel); };
    }
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [this] {
        common::ctx().Guida.HelpContext(4050);
        FuocoOrdinamento();
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmRitardi::Form_Load() {
    cboOrdinamento.SetListIndex(0);
    // The three value labels of each row stay hidden until CalcolaElenco has texts for them and
    // shows them again.
    for (int i = 0; i <= 89; ++i)
        for (ui::Label* l : {&lblValore[i], &lblStorico[i], &lblRapporto[i]}) l->SetVisible(false);
    // The two result panels take the same place: one covers the other.
    FrameTop15.Move(FrameSingole.Left(), 1740);
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    // Entry 0 of NomiRuote is not used here, as the ten pictures match entries 1 to 10.
    for (int w = 0; w <= 9; ++w) picRuota[w].SetToolTipText(vb::Trim(c.NomiRuote[static_cast<std::size_t>(w + 1)]));
    // The colour resets copy the form's background, so they must follow ImpostaColoriForm, which
    // sets the form's colours.
    RipristinaColoriElenco();
    RipristinaColoriTop15();
    NumeriEvidenziati.fill(0);
}

void frmRitardi::Form_Unload() { common::SalvaPosizioneForm(*this); }

void frmRitardi::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    // No wheel, no result: the window refuses as every multi-wheel window does, and the
    // hand-over file of the last calculation stays as it was.
    if (common::ContaRuoteSelezionate(*this) == 0) return;

    common::Periodo periodo;
    if (!common::LeggiPeriodoPannello(DTPickerA, periodo)) return;
    // The bounds go into the shared context as soon as the period is accepted, before the
    // positions are checked.
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;

    const std::array<bool, 12> ruote = common::RuoteSelezionate(*this);
    // Builds the wheel text that ScriviRitardiDat later puts in the hand-over file: "Tutte" when
    // wheel 0 is ticked, otherwise the code of each ticked wheel followed by a space, the last one
    // included.
    TestoRuote.clear();
    if (chkRuota[0].Value() == ui::vbChecked) {
        TestoRuote = "Tutte";
    } else {
        for (int i = 1; i <= 11; ++i)
            if (chkRuota[i].Value() == ui::vbChecked) TestoRuote += c.SigleRuote[static_cast<std::size_t>(i)] + " ";
    }
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    const std::array<bool, 6> posizioni = common::SelezionaPosizioniDeterminate(*this);

    // The top 15 search gets just the end of the period and no wheels, since it goes through
    // wheels 1 to 10 itself. The list needs the full period and the chosen wheels.
    if (chkTop15.Value() == ui::vbChecked) CalcolaTop15(periodo.Fine, posizioni);
    else CalcolaElenco(periodo, ruote, posizioni);
}

namespace {

// Both calculations stop on Esc or the close box, with the window's bar.
common::OpzioniEsecuzione OpzioniCalcolo(common::BarraAvanzamento& barra) {
    common::OpzioniEsecuzione o;
    o.Esc = true;
    o.Barra = &barra;
    return o;
}

} // namespace

void frmRitardi::CalcolaElenco(const common::Periodo& periodo, const std::array<bool, 12>& ruote,
                               const std::array<bool, 6>& posizioni) {
    RipristinaColoriElenco();
    // The order is read before the run starts, so the sorting and the later decision about the
    // hand-over file use the same choice.
    const OrdineRitardi ordine = OrdineDaTesto(cboOrdinamento.Text());
    ProgressBar1.SetMax(periodo.Fine - periodo.Inizio);
    const common::Filtro filtro = common::FiltroCorrente();
    const auto esito = common::Esegui(*this, OpzioniCalcolo(ProgressBar1), [&](common::Esecuzione& e) {
        return CalcolaRitardi(
            common::ctx().Estrazioni.Tutti(), {periodo, ruote, posizioni, filtro},
            [&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
    });
    // A stopped pass shows nothing new.
    if (!esito.Mostrabile() || esito.Righe.Interrotto) return;
    const RisultatoRitardi& r = esito.Righe;
    ProgressBar1.SetValue(ProgressBar1.Max());
    FrameSingole.SetVisible(true);
    AbilitaUscite(true);

    // Kept as a member because ScriviRitardiDat takes its numbers from this same order.
    // Restrictions can make it shorter than ninety.
    NumeriOrdinati = OrdinaRitardi(r, ordine, filtro);
    const std::vector<int>& numeri = NumeriOrdinati;
    // All ninety rows are rewritten even when fewer numbers are allowed, so no text of an earlier
    // result remains in the last ones.
    for (int i = 0; i <= 89; ++i) {
        const std::array<std::string, 4> testi = TestiRigaRitardi(r, numeri, static_cast<std::size_t>(i));
        elenco_[static_cast<std::size_t>(i)] = {testi[0], testi[1], testi[2], testi[3]};
        lblNumero[i].SetCaption(testi[0]);
        lblValore[i].SetCaption(testi[1]);
        lblStorico[i].SetCaption(testi[2]);
        lblRapporto[i].SetCaption(testi[3]);
        for (ui::Label* l : {&lblValore[i], &lblStorico[i], &lblRapporto[i]}) l->SetVisible(true);
    }
    // Must come after the captions are set, because the highlighting finds its cells by reading
    // them.
    EvidenziaNumeriElenco();
    // Sorting by historical delay or by number leaves the existing hand-over file untouched.
    if (ordine == OrdineRitardi::Attuale || ordine == OrdineRitardi::Rapporto) ScriviRitardiDat();
    FuocoOrdinamento();
}

void frmRitardi::ScriviRitardiDat() {
    common::ElencoNumeriDat elenco;
    elenco.Ruote = TestoRuote;
    elenco.Date.push_back(vb::FormatData(DTPickerA.Value()));
    // Fewer numbers than 30 when the restrictions allow fewer: the empty rows hand over 0.
    for (std::size_t i = 0; i < 30; ++i) elenco.Numeri.push_back(i < NumeriOrdinati.size() ? NumeriOrdinati[i] : 0);
    // The grid is already on screen: a file that can't be written is told, not hidden.
    if (!common::ScriviElencoNumeri(common::FileRitardi, elenco))
        ui::MsgBox(common::MessaggioNonScritto("Impossibile scrivere il file", common::PercorsoFile(common::FileRitardi)),
                   ui::vbCritical, "Errore");
}

void frmRitardi::CalcolaTop15(std::int32_t fine, const std::array<bool, 6>& posizioni) {
    // The bar advances by wheel, not by draw: its maximum is the ten wheels searched.
    ProgressBar1.SetMax(10);
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const common::Filtro filtro = common::FiltroCorrente();
    // Results are collected in a local array and copied to top15_ and the labels after the run, so
    // a stop halfway leaves the previous texts whole.
    std::array<std::vector<std::pair<int, std::int32_t>>, 10> tops;
    const auto esito = common::Esegui(*this, OpzioniCalcolo(ProgressBar1), [&](common::Esecuzione& e) {
        for (int w = 1; w <= 10; ++w) {
            e.Progresso(w - 1);
            // The stop request is looked at between wheels; one that arrives during Top15Ruota
            // waits until that wheel is finished. Returning false marks the search as incomplete.
            if (e.Stop()) return false;
            tops[static_cast<std::size_t>(w - 1)] = Top15Ruota(archivio, fine, w, posizioni, filtro);
        }
        return true;
    });
    // A stopped search shows nothing new.
    if (!esito.Mostrabile() || !esito.Righe) return;
    AbilitaUscite(true);
    FrameTop15.SetVisible(true);
    RipristinaColoriTop15();
    for (int w = 1; w <= 10; ++w) {
        const auto& top = tops[static_cast<std::size_t>(w - 1)];
        for (int j = 0; j < 15; ++j) {
            // The 150 cells lie wheel after wheel, fifteen each: wheel 3 with j = 4 gives 15 * 2 +
            // 4 = 34.
            const int e = 15 * (w - 1) + j;
            // A wheel can return fewer than fifteen numbers. The remaining cells are then set to
            // empty text, which also removes what an earlier search left there.
            const bool presente = static_cast<std::size_t>(j) < top.size();
            std::string& numero = top15_.Numeri[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(j)];
            std::string& ritardo = top15_.Ritardi[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(j)];
            numero = presente ? std::to_string(top[static_cast<std::size_t>(j)].first) : "";
            ritardo = presente ? std::to_string(top[static_cast<std::size_t>(j)].second) : "";
            lblTop10[e].SetCaption(numero);
            lblRitTop10[e].SetCaption(ritardo);
        }
    }
    ProgressBar1.SetValue(10);
    EvidenziaNumeriTop15();
}

// Clears the grid of ninety rows and its stored texts together, so the two cannot disagree. The
// top 15 cells are not touched; CalcolaTop15 rewrites them all.
void frmRitardi::SvuotaElenco() {
    elenco_ = {};
    for (int i = 0; i <= 89; ++i)
        for (ui::Label* l : {&lblNumero[i], &lblValore[i], &lblStorico[i], &lblRapporto[i]}) l->SetCaption("");
}

// Keeps the stored heading and the output buttons in step. Enabling takes the heading from the
// controls at that moment, so it has to be called while they still describe the result; disabling
// forgets it.
void frmRitardi::AbilitaUscite(bool abilita) {
    if (abilita) corsa_.Tieni(IntestazioneControlli());
    else corsa_.Svuota();
    cmdStampa.SetEnabled(abilita);
    cmdPrintToFile.SetEnabled(abilita);
}

void frmRitardi::FuocoOrdinamento() { ui::Fuoco(cboOrdinamento); }

// A new order does not sort the present rows again: the result is discarded and has to be
// calculated anew.
void frmRitardi::cboOrdinamento_Click() {
    AbilitaUscite(false);
    ProgressBar1.SetValue(0);
    FrameSingole.SetVisible(false);
    FrameTop15.SetVisible(false);
    SvuotaElenco();
}

void frmRitardi::chkRuota_Click(int Index) {
    common::CambiaModificaCancellaRuota(*this, Index);
    const bool tutte = chkRuota[0].Value() == ui::vbChecked;
    // The top 15 option is offered just while wheel 0 is ticked. Its tick is removed with it,
    // otherwise cmdCalcola_Click would still take the top 15 path for a partial choice of wheels.
    FraTop.SetVisible(tutte);
    if (!tutte) chkTop15.SetValue(ui::vbUnchecked);
    ProgressBar1.SetValue(0);
    AbilitaUscite(false);
    SvuotaElenco();
    FrameSingole.SetVisible(false);
    FrameTop15.SetVisible(false);
    RipristinaColoriElenco();
    RipristinaColoriTop15();
    FuocoOrdinamento();
}

// The top 15 has its own ranking, so the order box is put back on its first entry, the current
// delay, and locked until the option is removed.
void frmRitardi::chkTop15_Click() {
    if (chkTop15.Value() == ui::vbChecked) {
        cboOrdinamento.SetListIndex(0);
        cboOrdinamento.SetEnabled(false);
    } else {
        cboOrdinamento.SetEnabled(true);
    }
    AbilitaUscite(false);
    // Borrows the wheel handler, with index 0, for its reset of the grid, panels, bar and colours.
    chkRuota_Click(0);
}

void frmRitardi::chkPosDet_Click() {
    common::AbilitaPosizioniDeterminate(*this);
    FrameSingole.SetVisible(false);
    FrameTop15.SetVisible(false);
    RipristinaColoriElenco();
    RipristinaColoriTop15();
    FuocoOrdinamento();
}

// The positions are part of the calculation's input, so a change empties the grid and drops the
// stored heading.
void frmRitardi::chkPosizione_Click() {
    ProgressBar1.SetValue(0);
    AbilitaUscite(false);
    SvuotaElenco();
    RipristinaColoriElenco();
    RipristinaColoriTop15();
    FuocoOrdinamento();
}

void frmRitardi::cmdOk_Click() {
    for (int k = 1; k <= 5; ++k) {
        const int v = vb::ValTroncato(txtEstratto[k].Text(), vb::LimiteLng);
        // Box k writes slot k, so slot 0 stays at zero and the highlighting loops pass over it.
        if (v > 0) NumeriEvidenziati[static_cast<std::size_t>(k)] = v;
    }
    // The normal colours come back first; without this, numbers replaced by new ones would stay
    // marked in red.
    RipristinaColoriElenco();
    RipristinaColoriTop15();
    EvidenziaNumeriElenco();
    EvidenziaNumeriTop15();
    picEvidenzia.SetVisible(false);
    FuocoOrdinamento();
}

// Empties the boxes and the remembered numbers together, so the next calculation marks nothing
// either.
void frmRitardi::cmdAnnulla_Click() {
    for (int k = 1; k <= 5; ++k) txtEstratto[k].SetText("");
    NumeriEvidenziati.fill(0);
    RipristinaColoriElenco();
    RipristinaColoriTop15();
}

void frmRitardi::txtEstratto_Validate(int Index, int& Cancel) {
    auto& t = txtEstratto[Index];
    const double v = vb::Val(t.Text());
    // Zero is accepted along with 1 to 90, which lets an empty box be left; cmdOk_Click ignores
    // it. A value such as 91 sets Cancel and selects the text for retyping.
    if (v >= 0 && v <= 90) return;
    Cancel = 1;
    ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation);
    t.SelStart = 0;
    t.SelLength = static_cast<int>(t.Text().size());
}

void frmRitardi::EvidenziaNumeriElenco() {
    for (int n : NumeriEvidenziati) {
        if (n <= 0) continue;
        for (int i = 0; i <= 89; ++i)
            if (NumeroDi(lblNumero[i]) == n) {
                lblNumero[i].SetBackColor(Rosso);
                lblNumero[i].SetForeColor(Giallo);
            }
    }
}

// The search goes on after a match because the same number can stand in the top 15 of several
// wheels, and each occurrence is marked.
void frmRitardi::EvidenziaNumeriTop15() {
    for (int n : NumeriEvidenziati) {
        if (n <= 0) continue;
        for (int e = 0; e <= 149; ++e)
            if (NumeroDi(lblTop10[e]) == n) {
                lblTop10[e].SetBackColor(Rosso);
                lblTop10[e].SetForeColor(Giallo);
            }
    }
}

void frmRitardi::RipristinaColoriElenco() {
    for (int i = 0; i <= 89; ++i) {
        lblNumero[i].SetBackColor(BackColor());
        lblNumero[i].SetForeColor(BluMedio);
    }
}

void frmRitardi::RipristinaColoriTop15() {
    for (int e = 0; e <= 149; ++e) {
        lblTop10[e].SetBackColor(BackColor());
        lblTop10[e].SetForeColor(BluScuro);
    }
}

// Prefers the heading stored with the result over the present controls, so the outputs describe
// the calculation that was made. The controls serve when nothing is stored.
common::IntestazioneAnalisi frmRitardi::Intestazione() { return corsa_.Vuoto() ? IntestazioneControlli() : *corsa_; }

common::IntestazioneAnalisi frmRitardi::IntestazioneControlli() {
    return IntestazioneDeiControlli(*this, DTPickerA, chkRuota);
}

void frmRitardi::cmdStampa_Click() {
    // Heading and mode are fixed before the print dialog opens, and the callback uses these copies
    // to choose between the two layouts.
    const common::IntestazioneAnalisi t = Intestazione();
    const bool top15 = chkTop15.Value() == ui::vbChecked;
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) {
        if (top15)
            StampaTop15Ritardi(p, copie, t, Top15());
        else
            StampaElencoRitardi(p, copie, t, ElencoMostrato());
    });
}

void frmRitardi::cmdPrintToFile_Click() {
    const common::IntestazioneAnalisi t = Intestazione();
    const bool top15 = chkTop15.Value() == ui::vbChecked;
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoRitardi(top15, t));
    // An empty name ends the command before any report text is built.
    if (file.empty()) return;
    common::ScriviRapporto(file, top15 ? RapportoTop15Ritardi(t, Top15(), common::DataOraTitolo())
                                       : RapportoElencoRitardi(t, ElencoMostrato(), common::DataOraTitolo()));
}

} // namespace stats
