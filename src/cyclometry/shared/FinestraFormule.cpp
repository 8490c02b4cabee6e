/*
 * Drives a search window on one Lotto draw: it shows the draw, lists the figures found there and
 * checks the numbers to play in the draws around it. Form_Load takes the starting draw from the
 * date box and Scorri steps to another; both show it with MostraEstrazione and fill the list with
 * MostraFigure. IndiceEstrazione, counted from 1, is the draw that the check starts from.
 * MostraRuote sets the two wheels in ruote_ that the check needs, and SvuotaRuote takes them away.
 */
#include "cyclometry/shared/FinestraFormule.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "cyclometry/shared/TavolaFinestra.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

FinestraFormule::FinestraFormule(const char* nome, const Parametri& parametri)
    : ui::Form(nome), cmdReport(*this, parametri.NomeReport, {5400, 3780, 2200, 375}, "Report statistico"),
      parametri_(parametri) {
    SetCaption(parametri.Caption);
    SetClientSize(7800, 6300);
    // Elements 1 to 55 are the five positions of each of the eleven wheels; element 0 is not set
    // up.
    for (int e = 1; e <= 55; ++e) {
        txtEstratto[e].Locked = true;
        txtEstratto[e].MaxLength = 2;
    }
    txtDataFine.MaxLength = 10;
    txtDataFine.SetToolTipText("Data fine ricerca");
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdCancellaNumeri.SetToolTipText("Cancella i numeri da giocare");
    // Hidden, yet MostraRuote still writes them; the check reads ruote_ and not these captions.
    lblR1.SetVisible(false);
    lblR2.SetVisible(false);
    for (int i = 0; i <= 5; ++i) txtAmbata[i].MaxLength = 2;
    UpDown1.SetMin(1);
    UpDown1.SetMax(36);
    UpDown1.Buddy = &lblColpi;
    cboSuccPrec.Style = 2;
    cboSuccPrec.AddItem("colpi success.");
    cboSuccPrec.AddItem("colpi preced.");
    ListView1.AddColumn("Combinazione", 2300);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdPrecedente.Click = [this] { Scorri(-1); };
    cmdSuccessiva.Click = [this] { Scorri(+1); };
    cboSuccPrec.Click = [this] { PulisciControllo(); };
    // An outcome on screen belongs to the old count, so it is cleared as soon as the count
    // changes, as it is when the direction changes.
    UpDown1.Change = [this] {
        lblColpi.SetCaption(std::to_string(UpDown1.Value()));
        PulisciControllo();
    };
    for (int i = 0; i <= 5; ++i) CasellaNumero(txtAmbata[i]);
    cmdCancellaNumeri.Click = [this] {
        for (int i = 0; i <= 5; ++i) txtAmbata[i].SetText("");
        ui::Fuoco(txtAmbata[0]);
    };
    ListView1.ItemClick = [this](int i) {
        if (i < 1 || i > ListView1.Count() || !Estrazione()) return;
        // The marks of the row chosen before are cleared and the table redrawn before Seleziona
        // runs; in another order they would stay beside the new ones.
        Tavola.PulisciSegni();
        MostraTavola(*this, txtEstratto, Tavola);
        Seleziona(i);
        MostraSegni(txtEstratto, Tavola);
    };
    cmdControlla.Click = [this] { cmdControlla_Click(); };
    cmdReport.Click = [this] { ApriReport(); };
}

// The pointer goes into the archive itself and is not the caller's to free. It is null when the
// index is outside the draws in use, as with an empty archive, so callers test it.
const common::RecordEstrazione* FinestraFormule::Estrazione() const {
    const auto archivio = ArchivioLotto();
    if (IndiceEstrazione < 1 || IndiceEstrazione > static_cast<std::int32_t>(archivio.size())) return nullptr;
    return &archivio[static_cast<std::size_t>(IndiceEstrazione - 1)];
}

void FinestraFormule::Form_Load() {
    auto& c = common::ctx();
    // The up-down reaches 36 colpi: a larger stored count is brought within it.
    const int colpi =
        std::clamp(common::LeggiInteroIni("Options", "NumeroColpi", 9, true), 1, 36);
    UpDown1.SetValue(colpi);
    // Set here as well because the check and Form_Unload read the count from this caption, not
    // from UpDown1.
    lblColpi.SetCaption(std::to_string(colpi));
    Carica();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    cboSuccPrec.SetListIndex(0);
    // With no draws the load ends on the next line, and the label then keeps the text of the date
    // box; otherwise MostraEstrazione overwrites it.
    lblDataEstrazione.SetCaption(txtDataFine.Text());
    if (c.NumeroEstrazioni < 1) return;
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    // A date that is refused opens the window on the last draw.
    IndiceEstrazione = r.ErroreData ? c.NumeroEstrazioni : r.EstrazioneTrovata;
    MostraEstrazione();
    CercaFigure();
}

void FinestraFormule::Form_Unload() {
    common::SalvaPosizioneForm(*this, false);
    // Only a window with ConColpi stores its count, padded to two places: 9 is written as " 9".
    if (parametri_.ConColpi)
        common::ScriviIni("Quintara11", "Options", "NumeroColpi", vb::FormatText(lblColpi.Caption(), "@@"));
    Scarica();
}

void FinestraFormule::MostraEstrazione() {
    const auto* e = Estrazione();
    if (!e) return;
    Tavola.Carica(IndiceEstrazione, *e);
    const std::string data = common::DataEstrazione(IndiceEstrazione);
    lblDataEstrazione.SetCaption(data);
    // The date box must follow the draw shown, because Scorri starts its next step from this text.
    txtDataFine.SetText(data);
    MostraTavola(*this, txtEstratto, Tavola);
    Colora();
}

void FinestraFormule::PulisciEsiti() {
    lstRisultati.Clear();
    lblCheckAmbata.SetCaption("");
    lblVincite.SetCaption("");
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetForeColor(ui::Nero);
}

// Unlike PulisciEsiti it leaves lblCheckAmbata alone: a change of colpi or direction touches only
// the outcome of the check.
void FinestraFormule::PulisciControllo() {
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetForeColor(ui::Nero);
    lblVincite.SetCaption("");
    lstRisultati.Clear();
}

void FinestraFormule::CercaFigure() {
    FineScorrimento = false;
    ListView1.Clear();
    const auto* e = Estrazione();
    if (!e) return;
    MostraFigure(Figure(*e));
}

void FinestraFormule::MostraFigure(const std::vector<RigaFigura>& righe) {
    for (const RigaFigura& r : righe) ListView1.Add(r.Testo).Tag = r.Codice;
    // True only when the list has at least one figure; CercaFigure and Scorri lower it first, so
    // it stays false when they give up early.
    FineScorrimento = !righe.empty();
    Colora();
}

// The step starts from the date in txtDataFine, not from IndiceEstrazione, so a date typed by hand
// is where it leaves from. Outcomes and played numbers are cleared first, and stay cleared even if
// the step is then refused; the list of figures is replaced only when a draw is found.
void FinestraFormule::Scorri(int direzione) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    FineScorrimento = false;
    PulisciEsiti();
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetText("");
    const auto archivio = ArchivioLotto();
    if (archivio.empty() || !ConsentiPasso()) return;
    // A refused date has had its message: the step does not go on from another draw.
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    if (r.ErroreData) return;
    std::vector<RigaFigura> righe;
    // The qualified name is needed, as the method hides the free function. The callback accepts a
    // draw by returning true: without FinoAFigura the first one tried, with it the first that has
    // a figure. righe keeps the rows of the last draw tried, which are those of the accepted one.
    const std::int32_t fine = cyclometry::Scorri(r.EstrazioneTrovata, direzione,
                                                 static_cast<std::int32_t>(archivio.size()), [&](std::int32_t i) {
                                                     righe = Figure(archivio[static_cast<std::size_t>(i - 1)]);
                                                     return !parametri_.FinoAFigura || !righe.empty();
                                                 });
    // No draw was accepted, so the window stays on the one it was showing.
    if (fine == 0) return;
    IndiceEstrazione = fine;
    MostraEstrazione();
    ListView1.Clear();
    // The rows are already worked out, so they are shown directly; CercaFigure would search the
    // same draw again.
    MostraFigure(righe);
}

EsitoControllo FinestraFormule::Controlla(std::span<const common::RecordEstrazione> archivio, int colpi,
                                          bool precedenti, std::span<const int> ruote,
                                          const std::array<int, 6>& giocare) {
    // primaCompleta is left at false, so a draw whose first wheel has no numbers is still checked
    // on the other wheel.
    return ControllaEsiti(archivio, IndiceEstrazione, colpi, precedenti, ruote, giocare);
}

void FinestraFormule::MostraRuote(int r1, int r2) {
    ruote_ = {r1, r2};
    lblR1.SetCaption(std::to_string(r1));
    lblR2.SetCaption(std::to_string(r2));
}

void FinestraFormule::SvuotaRuote() {
    // Wheel 0 fails the 1..11 test in cmdControlla_Click, so no check runs until wheels are set
    // again.
    ruote_ = {};
    lblR1.SetCaption("");
    lblR2.SetCaption("");
}

void FinestraFormule::cmdControlla_Click() {
    const int colpi = vb::ValTroncato(lblColpi.Caption(), 1e6);
    const bool precedenti = cboSuccPrec.Text() == "colpi preced.";
    const std::array<int, 2> ruote = ruote_;
    common::CaricaNomiRuote();
    if (parametri_.PulisceTuttoAlControllo)
        PulisciEsiti();
    else
        lstRisultati.Clear();
    std::array<int, 6> giocare{};
    for (int i = 0; i <= 5; ++i) giocare[static_cast<std::size_t>(i)] = vb::ValTroncato(txtAmbata[i].Text(), 1e6);
    // Comes after the clearing, so a check that cannot run leaves an empty list and not the
    // previous outcome.
    if (colpi <= 0 || std::any_of(ruote.begin(), ruote.end(), [](int w) { return w < 1 || w > 11; })) return;
    const EsitoControllo esito = Controlla(ArchivioLotto(), colpi, precedenti, ruote, giocare);
    const auto& nomi = common::ctx().NomiRuote;
    for (const RigaEsito& riga : esito.Righe)
        lstRisultati.AddItem( // on screen "2° pos", "al 3° colpo"
            vb::OrdinaliConGrado(TestoRigaEsito(riga, vb::RTrim(nomi[static_cast<std::size_t>(riga.Ruota)]), precedenti)));
    // The flags go by box, so a number typed in two boxes turns red in both.
    for (int i = 0; i <= 5; ++i)
        if (esito.Caselle[static_cast<std::size_t>(i)]) txtAmbata[i].SetForeColor(ui::Rosso);
    lblVincite.SetCaption(TestoVincite(esito.Classi, precedenti));
}

} // namespace cyclometry
