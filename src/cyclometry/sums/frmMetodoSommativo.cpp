/*
 * Turns two marked extracts of a draw into six numbers and checks those numbers against nearby
 * draws. Form_Load restores the settings, finds the draw for the date in txtDataFine and fills the
 * board. After that the handlers share IndiceEstrazione, Tavola and the captions of the offsets
 * and colpi. A board click, a spin button or a step to another draw leads to CalcolaMetodo once
 * exactly two marks stand. Its results rest in txtAmbata, where cmdControlla_Click reads them
 * back, so the check works on what the boxes show.
 */
#include "cyclometry/sums/frmMetodoSommativo.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/sums/MetodiSommativi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

namespace {

constexpr const char* AppSommativo = "Quintara11";
constexpr const char* OffsetPredefiniti[] = {"+1", "-1", "+10", "-10"};

// An offset kept in the settings is used only within the spin buttons' range.
std::string OffsetLetto(const std::string& letto, const char* predefinito) {
    // The text is returned rather than the number read from it, so "+5" keeps its sign for the
    // caption, while "120" gives way to the default.
    const double v = vb::Val(letto);
    return v >= -89 && v <= 89 ? letto : predefinito;
}

// Gives the spelling the captions use: 5 becomes "+5", while 0 and -5 stay "0" and "-5".
std::string TestoOffset(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }

} // namespace

frmMetodoSommativo::frmMetodoSommativo() : ui::Form(FormName) {
    SetCaption(" Metodo sommativo");
    SetClientSize(7800, 5160);
    txtDataFine.Locked = true;
    txtDataFine.MaxLength = 10;
    txtDataFine.SetVisible(false);
    txtDataFine.SetToolTipText("Data fine ricerca");
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    txtAmbata[0].SetToolTipText("Capogioco");
    txtAmbata[5].SetToolTipText("Vertibile");
    Label5[1].Move(3500 + 480 * 5, 720);
    for (int i = 0; i <= 5; ++i) {
        txtAmbata[i].MaxLength = 2;
        CasellaNumero(txtAmbata[i]);
    }
    for (int i = 1; i <= 4; ++i) {
        UpDown[i].SetMin(-89);
        UpDown[i].SetMax(89);
        UpDown[i].Buddy = &lblNumInGioco[i];
        // i is captured by value, so the handler keeps its own index after the loop has ended.
        UpDown[i].Change = [this, i] {
            // Offsets set with the spin buttons are never refused: a repeat shows "-".
            lblNumInGioco[i].SetCaption(TestoOffset(UpDown[i].Value()));
            // With fewer than two marks the new offset simply waits in its caption, where the next
            // CalcolaMetodo finds it.
            if (Segnati().size() == 2) CalcolaMetodo(true);
        };
    }
    UpDown1.SetMin(1);
    UpDown1.SetMax(36);
    UpDown1.Buddy = &lblColpi;
    // The colpi have no part in the six numbers, so a change recalculates nothing and just clears
    // the last check, which was made with the old count.
    UpDown1.Change = [this] {
        lblColpi.SetCaption(std::to_string(UpDown1.Value()));
        PulisciControllo();
    };
    cboSuccPrec.Style = 2;
    cboSuccPrec.AddItem("colpi success.");
    cboSuccPrec.AddItem("colpi preced.");
    cboSuccPrec.Click = [this] { PulisciControllo(); };
    for (int e = 1; e <= 55; ++e) lblEstratto[e].Click = [this, e] { lblEstratto_Click(e); };
    cmdPrecedente.Click = [this] { Scorri(-1); };
    cmdSuccessiva.Click = [this] { Scorri(+1); };
    cmdControlla.Click = [this] { cmdControlla_Click(); };
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
}

void frmMetodoSommativo::Form_Load() {
    auto& c = common::ctx();
    const std::string colpi = common::LeggiIni(AppSommativo, "Options", "NumeroColpi", "9");
    UpDown1.SetValue(std::clamp(ValoreCasella(colpi), 1, 36));
    lblColpi.SetCaption(colpi);
    for (int i = 1; i <= 4; ++i) {
        const std::string v = OffsetLetto(
            common::LeggiIni(AppSommativo, "Options", std::to_string(i) + "Numero", OffsetPredefiniti[i - 1]),
            OffsetPredefiniti[i - 1]);
        UpDown[i].SetValue(ValoreCasella(v));
        // The caption is written after the spin value, so it ends with the saved spelling even if
        // setting the value runs Change.
        lblNumInGioco[i].SetCaption(v);
    }
    c.FormCorrente = this;
    common::CaricaSettaggiRicerca(true);
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    lblDataEstrazione.SetCaption(txtDataFine.Text());
    cboSuccPrec.SetListIndex(0);
    ColoreEstratti = static_cast<ui::Color>(
        vb::Val(common::LeggiIni(AppSommativo, common::SezioneSettings(), "ColoreListe", "11533048")));
    // Read after ImpostaColoriForm and before the first MostraSegni paints a mark, because this is
    // the colour a cell goes back to when its mark is removed.
    ColoreTestoEstratti = lblEstratto[1].ForeColor();
    if (c.NumeroEstrazioni < 1) return;
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    // A date the search refuses opens the board on the last draw of the archive.
    IndiceEstrazione = r.ErroreData ? c.NumeroEstrazioni : r.EstrazioneTrovata;
    MostraEstrazione();
}

void frmMetodoSommativo::Form_Unload() {
    common::SalvaPosizioneForm(*this, false);
    common::ScriviIni(AppSommativo, "Options", "NumeroColpi", lblColpi.Caption());
    for (int i = 1; i <= 4; ++i) {
        const std::string v = lblNumInGioco[i].Caption();
        const double n = vb::Val(v);
        // For whole numbers this is the range OffsetLetto accepts, so a caption saved here is
        // taken back at the next load.
        common::ScriviIni(AppSommativo, "Options", std::to_string(i) + "Numero",
                          n > -90 && n < 90 ? v : OffsetPredefiniti[i - 1]);
    }
}

void frmMetodoSommativo::MostraEstrazione() {
    const auto archivio = ArchivioLotto();
    // Draw numbers start at 1 and archive elements at 0, so draw 1 is archivio[0]. An index
    // outside 1..size leaves the board as it was.
    if (IndiceEstrazione < 1 || IndiceEstrazione > static_cast<std::int32_t>(archivio.size())) return;
    // The marks belong to board positions: they stay where they are on the new draw.
    const auto segni = Tavola.Segni;
    Tavola.Carica(IndiceEstrazione, archivio[static_cast<std::size_t>(IndiceEstrazione - 1)]);
    Tavola.Segni = segni;
    const std::string data = common::DataEstrazione(IndiceEstrazione);
    lblDataEstrazione.SetCaption(data);
    // Scorri finds its starting draw through this hidden box, so the box has to follow the draw
    // shown.
    txtDataFine.SetText(data);
    for (int e = 1; e <= 55; ++e) lblEstratto[e].SetCaption(Tavola.Testo(e));
    MostraSegni();
}

void frmMetodoSommativo::MostraSegni() {
    for (int e = 1; e <= 55; ++e) {
        const bool segnato = Tavola.Segni[static_cast<std::size_t>(e)];
        lblEstratto[e].SetBackColor(segnato ? ui::Rosso : ColoreEstratti);
        lblEstratto[e].SetForeColor(segnato ? ui::Giallo : ColoreTestoEstratti);
    }
}

// Returns the marked positions in ascending board order, whatever the order of the clicks: marking
// 12 and then 3 gives {3, 12}. The callers rely on this when they take s[0] as the first extract.
std::vector<int> frmMetodoSommativo::Segnati() const {
    std::vector<int> s;
    for (int e = 1; e <= 55; ++e)
        if (Tavola.Segni[static_cast<std::size_t>(e)]) s.push_back(e);
    return s;
}

// A third mark is ignored until one of the two is removed. Removing a mark also empties the six
// numbers, since they depend on both extracts.
void frmMetodoSommativo::lblEstratto_Click(int k) {
    auto& segno = Tavola.Segni[static_cast<std::size_t>(k)];
    if (!segno) {
        if (Segnati().size() >= 2) return;
        segno = true;
    } else {
        segno = false;
        PulisciNumeri();
    }
    MostraSegni();
    if (Segnati().size() == 2) CalcolaMetodo();
}

// Reads the offsets from the captions, not from the spin buttons, so what is shown is what is
// calculated. With saltaVerifica true, ControllaOffset is left out.
void frmMetodoSommativo::CalcolaMetodo(bool saltaVerifica) {
    const auto s = Segnati();
    if (s.size() != 2) {
        PulisciNumeri();
        return;
    }
    std::array<std::string, 4> didascalie;
    std::array<int, 4> offset{};
    for (int i = 1; i <= 4; ++i) {
        didascalie[static_cast<std::size_t>(i - 1)] = lblNumInGioco[i].Caption();
        offset[static_cast<std::size_t>(i - 1)] = ValoreCasella(lblNumInGioco[i].Caption());
    }
    if (!saltaVerifica) {
        if (const std::string m = somme::ControllaOffset(didascalie); !m.empty()) {
            ui::MsgBox(m, ui::vbOKOnly);
            return;
        }
    }
    const auto numero = [&](int e) { return Tavola.Numeri[static_cast<std::size_t>(e)]; };
    const auto caselle = somme::MetodoSommativo(numero(s[0]), numero(s[1]), offset);
    const int ambata = ValoreCasella(caselle[0]);
    // A wheel owns five consecutive positions: 5 gives (5 - 1) / 5 + 1 = 1, 6 gives 2 and 12 gives
    // 3. Two marks on one wheel give the same number twice.
    const std::array<int, 2> ruote{(s[0] - 1) / 5 + 1, (s[1] - 1) / 5 + 1};
    // The last outing is always looked for over nine draws, whatever the colpi.
    const int distanza = UltimaUscita(ArchivioLotto(), IndiceEstrazione, ruote, ambata);
    lblCheckAmbata.SetCaption(TestoUltimaUscita(ambata, distanza));
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetText(caselle[static_cast<std::size_t>(i)]);
}

void frmMetodoSommativo::PulisciNumeri() {
    for (int i = 0; i <= 5; ++i) {
        txtAmbata[i].SetText("");
        txtAmbata[i].SetForeColor(ui::Nero);
    }
}

// Unlike PulisciNumeri this keeps the six numbers, which still hold, and removes what a check left
// behind: the red, the count and the rows.
void frmMetodoSommativo::PulisciControllo() {
    for (int i = 0; i <= 5; ++i) txtAmbata[i].SetForeColor(ui::Nero);
    lblVincite.SetCaption("");
    lstRisultati.Clear();
}

void frmMetodoSommativo::Scorri(int direzione) {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto& c = common::ctx();
    if (c.NumeroEstrazioni < 1) return;
    const auto r = common::CercaEstrazione(txtDataFine.Text(), false);
    std::int32_t i = r.ErroreData ? IndiceEstrazione : r.EstrazioneTrovata;
    if (direzione < 0) {
        // At the first draw a step back stays on draw 1 and shows it again, whereas a step forward
        // from the last draw returns with nothing changed.
        i = std::max<std::int32_t>(1, i - 1);
    } else {
        if (i >= c.NumeroEstrazioni) return;
        ++i;
    }
    IndiceEstrazione = i;
    MostraEstrazione();
    if (Segnati().size() == 2) {
        // Red marks outcomes found from the previous draw, and SetText in CalcolaMetodo does not
        // reset the colour.
        for (int k = 0; k <= 5; ++k) txtAmbata[k].SetForeColor(ui::Nero);
        CalcolaMetodo();
    } else {
        PulisciNumeri();
    }
}

void frmMetodoSommativo::cmdControlla_Click() {
    const int colpi = ValoreCasella(lblColpi.Caption());
    // The direction is told by the item's text, so this string must stay equal to the one added in
    // the constructor.
    const bool precedenti = cboSuccPrec.Text() == "colpi preced.";
    common::CaricaNomiRuote();
    lstRisultati.Clear();
    std::array<int, 6> x{};
    for (int i = 0; i <= 5; ++i) x[static_cast<std::size_t>(i)] = ValoreCasella(txtAmbata[i].Text());
    const auto s = Segnati();
    // The list has been emptied by now, so a click without two marks leaves it blank.
    if (colpi <= 0 || s.size() != 2) return;
    const auto esito = somme::ControllaAmbata(ArchivioLotto(), IndiceEstrazione, colpi, precedenti,
                                              (s[0] - 1) / 5 + 1, (s[1] - 1) / 5 + 1, x);
    const auto& nomi = common::ctx().NomiRuote;
    for (const auto& riga : esito.Righe)
        lstRisultati.AddItem(somme::TestoRiga(riga, vb::RTrim(nomi[static_cast<std::size_t>(riga.Ruota)]), precedenti));
    for (int i = 0; i <= 5; ++i)
        if (esito.Rosse[static_cast<std::size_t>(i)]) txtAmbata[i].SetForeColor(ui::Rosso);
    lblVincite.SetCaption(somme::TestoVinciteSommativo(esito.Contatori, precedenti));
}

} // namespace cyclometry
