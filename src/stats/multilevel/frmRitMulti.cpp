/*
 * Shows the delays of the numbers at five levels chosen by the user, one list a level, with a
 * computed mean for each. A calculation reads the controls, hands wheels, positions, filter and
 * levels to CalcolaRitardiLivelli in one call and fills the lists from its result. It then keeps
 * the heading in corsa_ and the levels in livelliCorsa_, which printout and report use for as long
 * as that run is listed. A click on a wheel or position empties lists and heading together, so the
 * outputs don't pair old rows with new choices.
 */
#include "stats/multilevel/frmRitMulti.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/RitardiLivelli.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

using ui::Rosso;
// These texts also serve as keys: Form_Load selects by text and cmdCalcola_Click compares the
// combo's text with OrdinePerNumero, so items and tests must share them.
const char* const OrdinePerRitardo = "Ordina per ritardo attuale";
const char* const OrdinePerNumero = "Ordina per numero";

} // namespace

frmRitMulti::frmRitMulti() : ui::Form(FormName) {
    SetCaption("Quintara - Ritardi multilivello (consecutivi)");
    SetClientSize(9480, 8000);
    cboOrdinamento.Style = 2;
    cboOrdinamento.AddItem(OrdinePerRitardo);
    cboOrdinamento.AddItem(OrdinePerNumero);
    for (int i = 0; i <= 4; ++i) {
        cboLivello[i].Style = 2;
        for (int l = 1; l <= LivelloMassimo; ++l) cboLivello[i].AddItem(vb::FormatText(std::to_string(l), "@@"));
        ListView[i].AddColumn("N.", 600, 1);
        ListView[i].AddColumn("Rit.", 780, 1);
    }
    for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(false);
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    Activate = [this] { AggiornaLabelMedia(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    chkRuota.On(&ui::Control::Click, [this](int i) { chkRuota_Click(i); });
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    chkPosizione.On(&ui::Control::Click, [this](int) { chkPosizione_Click(); });
    for (int i = 0; i <= 4; ++i) {
        cboLivello[i].Click = [this, i] { AggiornaMediaLivello(i); };
        ListView[i].ColumnClick = [this, i](int colonna) { ListView_ColumnClick(i, colonna); };
    }
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4070); };
}

void frmRitMulti::Form_Load() {
    cboOrdinamento.SetText(OrdinePerRitardo);
    for (int i = 0; i <= 4; ++i) {
        // Items start at level 1 and indexes at 0, so the five lists open on levels 1 to 5.
        cboLivello[i].SetListIndex(i);
        ListView[i].SetSortOrder(1);
    }
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    txtDataFine.SetToolTipText("Data fine ricerca");
    cboOrdinamento.SetToolTipText("Tipo di ordinamento");
    for (int i = 0; i <= 4; ++i) {
        cboLivello[i].SetToolTipText("Livello");
        ListView[i].SetToolTipText("Risultati");
        lbMedia[i].SetToolTipText("Media calcolata");
    }
}

void frmRitMulti::chkRuota_Click(int Index) {
    common::CambiaModificaCancellaRuota(*this, Index);
    AggiornaLabelMedia();
    CancellaListati();
}

void frmRitMulti::chkPosDet_Click() {
    common::AbilitaPosizioniDeterminate(*this);
    AggiornaLabelMedia();
    CancellaListati();
}

void frmRitMulti::chkPosizione_Click() {
    CancellaListati();
    AggiornaLabelMedia();
}

// Rows, kept heading and output buttons go together. livelliCorsa_ needs no reset, since
// ListeMostrate ignores it while corsa_ is empty.
void frmRitMulti::CancellaListati() {
    for (int i = 0; i <= 4; ++i) ListView[i].Clear();
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

// The wheels are read first because AggiornaMediaLivello takes its wheel count from
// NumeroRuoteScelte.
void frmRitMulti::AggiornaLabelMedia() {
    LeggiRuoteScelte();
    for (int i = 0; i <= 4; ++i) AggiornaMediaLivello(i);
}

void frmRitMulti::LeggiRuoteScelte() {
    // The wheels of this window, not the choice saved by whichever window was clicked last.
    RuoteScelte = common::RuoteSelezionate(*this);
    // Counting starts after the unused element 0, so the result runs from 0 to 11.
    NumeroRuoteScelte = static_cast<std::int16_t>(std::count(RuoteScelte.begin() + 1, RuoteScelte.end(), true));
}

void frmRitMulti::AggiornaMediaLivello(int i) {
    const bool determinate = chkPosDet.Value() == ui::vbChecked;
    int posizioni = 0;
    for (int p = 1; p <= 5; ++p) posizioni += chkPosizione[p].Value() == ui::vbChecked ? 1 : 0;
    const double m =
        MediaLivello(vb::ValTroncato(cboLivello[i].Text(), vb::LimiteLng), NumeroRuoteScelte, determinate, posizioni);
    lbMedia[i].SetCaption("Media : " + vb::Format(m, "#0.0", true));
}

// The wheel, period and position tests all come before CancellaListati, so a refused run leaves
// the previous rows, their heading and the output buttons as they were.
void frmRitMulti::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    // No wheel, nothing to walk: the window refuses and the lists keep their rows.
    if (common::ContaRuoteSelezionate(*this) == 0) return;

    common::Periodo periodo;
    if (!common::LeggiPeriodoPannello(DTPickerA, periodo)) return;
    c.IndiceInizioRicerca = periodo.Inizio;
    c.IndiceFineRicerca = periodo.Fine;

    const bool perNumero = cboOrdinamento.Text() == OrdinePerNumero;
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    PosizioniScelte = common::SelezionaPosizioniDeterminate(*this);
    CancellaListati();
    LeggiRuoteScelte();

    std::array<int, LivelliMostrati> livelli{};
    for (int i = 0; i <= 4; ++i)
        livelli[static_cast<std::size_t>(i)] = vb::ValTroncato(cboLivello[i].Text(), vb::LimiteLng);
    const common::Filtro filtro = common::FiltroCorrente();
    // Result i belongs to livelli[i] and so to list i; two lists may ask for the same level, each
    // having its own slot.
    const auto risultati =
        CalcolaRitardiLivelli(c.Estrazioni.Tutti(), {periodo.Fine, RuoteScelte, PosizioniScelte, filtro}, livelli);
    for (int i = 0; i <= 4; ++i) {
        AggiornaMediaLivello(i);
        auto& lista = ListView[i];
        auto& mostrate = mostrate_[static_cast<std::size_t>(i)];
        lista.Clear();
        mostrate.Svuota();
        // With sorting off, the rows stay in the order OrdinaRitardiLivello gives them until a
        // column is clicked.
        lista.SetSorted(false);
        for (const auto& [n, ritardo] : OrdinaRitardiLivello(risultati[static_cast<std::size_t>(i)], perNumero, filtro)) {
            // Padding to a fixed width makes the texts compare as the numbers do: " 5" comes
            // before "12", while a bare "5" would come after it.
            const std::pair<std::string, std::string> riga{vb::FormatText(std::to_string(n), "@@"),
                                                           vb::FormatText(std::to_string(ritardo), "@@@@")};
            auto& voce = mostrate.Aggiungi(lista, riga, riga.first, {riga.second});
            voce.SetCellColor(1, Rosso);
        }
        // A level without results gets one placeholder row, added through mostrate like the others
        // so that the outputs carry it too.
        if (lista.Count() == 0) mostrate.Aggiungi(lista, {"--", "N.D."}, "--", {"N.D."});
    }
    // Taken while the controls still match the run. If list 0 was counted at level 1 and its combo
    // then moves to 7, the outputs still head it with 1.
    corsa_.Tieni(IntestazioneControlli());
    for (int i = 0; i <= 4; ++i) livelliCorsa_[static_cast<std::size_t>(i)] = cboLivello[i].Text();
    cmdStampa.SetEnabled(true);
    cmdPrintToFile.SetEnabled(true);
}

void frmRitMulti::ListView_ColumnClick(int i, int colonna) {
    OrdinaAlClic(ListView[i], colonna);
}

// The rows are taken in the list's present order, so a sort by column carries over to printout and
// report.
ListeLivelliMostrate frmRitMulti::ListeMostrate() const {
    ListeLivelliMostrate liste;
    for (int i = 0; i <= 4; ++i) {
        auto& l = liste[static_cast<std::size_t>(i)];
        l.Livello = corsa_.Vuoto() ? cboLivello[i].Text() : livelliCorsa_[static_cast<std::size_t>(i)];
        l.Righe = mostrate_[static_cast<std::size_t>(i)].InOrdine(ListView[i]);
    }
    return liste;
}

common::IntestazioneAnalisi frmRitMulti::Intestazione() { return corsa_.Vuoto() ? IntestazioneControlli() : *corsa_; }

common::IntestazioneAnalisi frmRitMulti::IntestazioneControlli() {
    return IntestazioneDeiControlli(*this, DTPickerA, chkRuota);
}

// Heading, rows and time are fixed before the dialog opens. The lambda holds them by reference, so
// it has to run before this method returns.
void frmRitMulti::cmdStampa_Click() {
    const common::IntestazioneAnalisi t = Intestazione();
    const ListeLivelliMostrate liste = ListeMostrate();
    const std::string adesso = common::DataOraTitolo();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaRitardiLivelli(p, copie, t, liste, adesso); });
}

// The heading comes first because the proposed file name is built from it; an empty name ends the
// method before any row is gathered or written.
void frmRitMulti::cmdPrintToFile_Click() {
    const common::IntestazioneAnalisi t = Intestazione();
    const std::string file = common::ChiediFileRapporto(corsa_, NomeRapportoRitardiLivelli(t));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoRitardiLivelli(t, ListeMostrate(), common::DataOraTitolo()));
}

} // namespace stats
