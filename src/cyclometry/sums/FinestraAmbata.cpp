/*
 * Runs the two ambata windows: two marked boxes of the draw board and a row of offsets give the
 * numbers to play, which are then checked against other draws. A click on the board, a spin button
 * or a step to another draw leads to CalcolaMetodo once two boxes are marked; it reads the marks
 * and the offset captions and fills the txtAmbata boxes. cmdControlla_Click reads those boxes back
 * and writes the outcomes. Interne chooses the method, the layout and the settings keys, while the
 * marks, the draw and the list of results belong to FinestraSomme.
 */
#include "cyclometry/sums/FinestraAmbata.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/sums/frmReportMetodoSommativo.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace cyclometry {

namespace {

constexpr const char* OffsetSommativo[] = {"+1", "-1", "+10", "-10"};

// Zero gets no sign: 5 gives "+5", -3 gives "-3" and 0 gives "0".
std::string TestoOffset(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }

} // namespace

FinestraAmbata::FinestraAmbata(const char* nome, bool interne)
    : FinestraSomme(nome,
                    frmReportMetodoSommativo::NomeFinestra(interne ? somme::MetodoReport::SommeInterne
                                                                   : somme::MetodoReport::Sommativo),
                    2280),
      Interne(interne), UltimaCasella(interne ? 9 : 5), Offset(interne ? 8 : 4) {
    SetCaption(interne ? " Somme interne" : " Metodo sommativo");
    SetClientSize(7800, 5160);
    txtAmbata[0].SetToolTipText("Capogioco");
    txtAmbata[UltimaCasella].SetToolTipText("Vertibile");
    for (int i = 0; i <= UltimaCasella; ++i) {
        txtAmbata[i].MaxLength = 2;
        CasellaNumero(txtAmbata[i]);
    }
    for (int i = 1; i <= Offset; ++i) {
        UpDown[i].SetMin(-89);
        UpDown[i].SetMax(89);
        UpDown[i].Buddy = &lblNumInGioco[i];
        UpDown[i].Change = [this, i] {
            // Offsets set with the spin buttons are never refused: a repeat shows "-".
            lblNumInGioco[i].SetCaption(TestoOffset(UpDown[i].Value()));
            // The caption is written first because CalcolaMetodo takes the offset from it.
            if (Segnati().size() == 2) CalcolaMetodo(true);
        };
    }
    for (int e = 1; e <= TavolaEstrazione::Caselle; ++e) lblEstratto[e].Click = [this, e] { lblEstratto_Click(e); };
    cmdControlla.Click = [this] { cmdControlla_Click(); };
    cboSuccPrec.Click = [this] { PulisciControllo(); };
}

frmMetodoSommativo::frmMetodoSommativo() : FinestraAmbata(FormName, false) {}

ui::Rect FinestraAmbata::PostoCasella(int i) const {
    if (!Interne) return {3500 + 480 * i, 420, 420, 315};
    if (i == 0) return {3500, 1020, 420, 315};
    if (i == 9) return {7120, 1020, 420, 315};
    // Boxes 1 to 4 and 5 to 8 form two rows of four: i = 6 falls in the second column, at 4780
    // across and 1140 down.
    return {4000 + 780 * ((i - 1) % 4), i <= 4 ? 780 : 1140, 420, 315};
}

ui::Rect FinestraAmbata::PostoOffset(int i, int dx) const {
    const int larghezza = dx == 0 ? 480 : 255;
    if (!Interne) return {3500 + 780 * (i - 1) + dx, 1410, larghezza, 315};
    return {4000 + 780 * ((i - 1) % 4) + dx, i <= 4 ? 420 : 1500, larghezza, 315};
}

std::string FinestraAmbata::ChiaveOffset(int i) const {
    // The two windows share one section, so the suffix keeps "1NumSi" and "1Numero" apart.
    return std::to_string(i) + (Interne ? "NumSi" : "Numero");
}

const char* FinestraAmbata::OffsetPredefinito(int i) const { return Interne ? "+0" : OffsetSommativo[i - 1]; }

void FinestraAmbata::CaricaImpostazioni() {
    for (int i = 1; i <= Offset; ++i) {
        std::string v = common::LeggiIni("Quintara11", "Options", ChiaveOffset(i), OffsetPredefinito(i));
        // An offset kept in the settings is used only within the spin buttons' range.
        if (const double n = common::NumeroIni(v, 99); n < -89 || n > 89) v = OffsetPredefinito(i);
        UpDown[i].SetValue(vb::ValTroncato(v, 1e6));
        // The caption comes after the value, so text such as "+0" from the settings stands even if
        // setting the value runs Change, which would write "0".
        lblNumInGioco[i].SetCaption(v);
    }
}

void FinestraAmbata::SalvaImpostazioni() {
    for (int i = 1; i <= Offset; ++i) {
        const std::string v = lblNumInGioco[i].Caption();
        const double n = vb::Val(v);
        common::ScriviIni("Quintara11", "Options", ChiaveOffset(i), n > -90 && n < 90 ? v : OffsetPredefinito(i));
    }
}

void FinestraAmbata::lblEstratto_Click(int k) {
    auto& segno = Tavola.Segni[static_cast<std::size_t>(k)];
    if (!segno) {
        // A third mark is refused until one of the two is taken away.
        if (Segnati().size() >= 2) return;
        segno = true;
    } else {
        segno = false;
        PulisciNumeri();
    }
    MostraSegni();
    if (Segnati().size() == 2) CalcolaMetodo();
}

void FinestraAmbata::CalcolaMetodo(bool saltaVerifica) {
    // Segnati answers in board order, so the first mark is the lower box whichever was clicked
    // first.
    const auto s = Segnati();
    if (s.size() != 2) {
        PulisciNumeri();
        return;
    }
    std::array<std::string, 8> didascalie;
    // The last four stay 0 with the Metodo sommativo, which is passed the first four alone.
    std::array<int, 8> offset{};
    for (int i = 1; i <= Offset; ++i) {
        didascalie[static_cast<std::size_t>(i - 1)] = lblNumInGioco[i].Caption();
        offset[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(lblNumInGioco[i].Caption(), 1e6);
    }
    std::vector<std::string> caselle;
    if (Interne) {
        const auto c = somme::SommeInterne(Tavola.Numeri, s[0], s[1], offset);
        caselle.assign(c.begin(), c.end());
    } else {
        if (!saltaVerifica) {
            const std::string m =
                somme::ControllaOffset({didascalie[0], didascalie[1], didascalie[2], didascalie[3]});
            if (!m.empty()) {
                ui::MsgBox(m, ui::vbOKOnly);
                return;
            }
        }
        const auto numero = [&](int e) { return Tavola.Numeri[static_cast<std::size_t>(e)]; };
        const auto c = somme::MetodoSommativo(numero(s[0]), numero(s[1]), {offset[0], offset[1], offset[2], offset[3]});
        caselle.assign(c.begin(), c.end());
    }
    const int ambata = vb::ValTroncato(caselle[0], 1e6);
    // Five boxes make a wheel: boxes 5 and 6 give wheels 1 and 2. Two marks on one wheel give the
    // same wheel twice.
    const std::array<int, 2> ruote{(s[0] - 1) / 5 + 1, (s[1] - 1) / 5 + 1};
    // The last outing is always looked for over nine draws, whatever the colpi.
    lblCheckAmbata.SetCaption(TestoUltimaUscita(ambata, UltimaUscita(ArchivioLotto(), IndiceEstrazione, ruote, ambata)));
    // Both methods must give at least as many texts as the window has boxes, ten or six.
    for (int i = 0; i <= UltimaCasella; ++i) txtAmbata[i].SetText(caselle[static_cast<std::size_t>(i)]);
}

void FinestraAmbata::PulisciNumeri() {
    for (int i = 0; i <= UltimaCasella; ++i) {
        txtAmbata[i].SetText("");
        txtAmbata[i].SetForeColor(ui::Nero);
    }
    // The Somme interne clears its last-outing line with its numbers.
    if (Interne) lblCheckAmbata.SetCaption("");
}

void FinestraAmbata::PulisciControllo() {
    for (int i = 0; i <= UltimaCasella; ++i) txtAmbata[i].SetForeColor(ui::Nero);
    // The base clears the list and the wins; it knows nothing of these boxes and their colours.
    FinestraSomme::PulisciControllo();
}

void FinestraAmbata::DopoPasso() {
    // The marks kept their places while the draw changed beneath them, so two marks now stand on
    // the new draw's numbers.
    if (Segnati().size() == 2) {
        for (int k = 0; k <= UltimaCasella; ++k) txtAmbata[k].SetForeColor(ui::Nero);
        CalcolaMetodo();
    } else {
        PulisciNumeri();
    }
}

void FinestraAmbata::cmdControlla_Click() {
    const int colpi = vb::ValTroncato(lblColpi.Caption(), 1e6);
    // Cleared before the tests below, so a check that cannot run leaves an empty list.
    lstRisultati.Clear();
    std::vector<int> x;
    // The numbers come from the boxes, not from a fresh calculation, so a box whose text was
    // changed is checked as it stands.
    for (int i = 0; i <= UltimaCasella; ++i) x.push_back(vb::ValTroncato(txtAmbata[i].Text(), 1e6));
    const auto s = Segnati();
    if (colpi <= 0 || s.size() != 2) return;
    const auto esito = somme::ControllaAmbata(ArchivioLotto(), IndiceEstrazione, colpi, Precedenti(),
                                              (s[0] - 1) / 5 + 1, (s[1] - 1) / 5 + 1, x);
    ScriviRighe(esito.Righe);
    for (int i = 0; i <= UltimaCasella; ++i)
        if (esito.Rosse[static_cast<std::size_t>(i)]) txtAmbata[i].SetForeColor(ui::Rosso);
    lblVincite.SetCaption(somme::TestoVinciteSommativo(esito.Contatori, Precedenti()));
}

} // namespace cyclometry
