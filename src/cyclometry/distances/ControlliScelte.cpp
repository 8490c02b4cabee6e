/*
 * Wires the boxes, labels and arrows of the chosen-distance windows to their handlers and turns
 * their contents into checked numbers. The Imposta functions attach handlers that keep references
 * to the controls, so the control arrays must outlive them. The reading functions work from what
 * the controls show at that moment, and the rules themselves come from ControllaDistanze and
 * ControllaScostamentiScelti, with this code supplying the messages.
 */
#include "cyclometry/distances/ControlliScelte.h"

#include "common/clsIni.h"
#include "cyclometry/distances/DistanzeScelte.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry::distances {

// The offsets stay texts, because the later check for duplicates compares them as texts, plus sign
// included.
std::array<std::string, 4> ScostamentiSalvati() {
    std::array<std::string, 4> testi;
    for (std::size_t i = 0; i < 4; ++i)
        testi[i] = common::LeggiIni("Quintara11", "Options", ChiaviScostamento[i], ScostamentiPredefiniti[i]);
    return testi;
}

void ImpostaCaselleDistanza(ui::ControlArray<ui::TextBox>& caselle, int& daCorreggere) {
    for (int i = 1; i <= 3; ++i) {
        ui::TextBox& c = caselle[i];
        c.MaxLength = 2;
        CasellaNumero(c);
        c.GotFocus = [&caselle, &daCorreggere, i] {
            caselle[i].SelStart = 0;
            caselle[i].SelLength = 3;
            // The mark is 1 + index, so 0 can mean that nothing is pending. With box 2 wrong the
            // mark is 3, and entering box 3 sends the focus back to box 2; entering box 2 itself
            // moves nothing.
            if (daCorreggere > 0 && daCorreggere - 1 != i) ui::Fuoco(caselle[daCorreggere - 1]);
        };
        // The handler leaves its parameter untouched and only sets the mark, so the return to the
        // wrong box happens in GotFocus. Clearing the mark first lets a corrected value end the
        // pending state.
        c.Validate = [&caselle, &daCorreggere, i](int&) {
            daCorreggere = 0;
            if (vb::ValTroncato(caselle[i].Text(), 1e6) <= 45) return;
            ui::MsgBox("Distanza non corretta", ui::vbExclamation);
            daCorreggere = 1 + i;
        };
    }
}

std::array<int, 3> LeggiDistanze(const ui::ControlArray<ui::TextBox>& caselle) {
    return {vb::ValTroncato(caselle[1].Text(), 1e6), vb::ValTroncato(caselle[2].Text(), 1e6),
            vb::ValTroncato(caselle[3].Text(), 1e6)};
}

bool ConfermaDistanze(const std::array<int, 3>& distanze) {
    switch (ControllaDistanze(distanze)) {
    case ControlloDistanze::Zero:
        ui::MsgBox("Una delle caselle delle distanze ha valore zero!", ui::vbExclamation);
        return false;
    case ControlloDistanze::OltreNovanta:
        ui::MsgBox("Il totale delle distanze supera il 90 - Ricerca impossibile!", ui::vbExclamation);
        return false;
    case ControlloDistanze::SottoNovanta:
        // The second button, No, is the default, so pressing Enter does not start a search on a
        // sum under 90.
        return ui::MsgBox("Il totale delle distanze è inferiore a 90. Prosegui?",
                          ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbYes;
    case ControlloDistanze::Valide: break;
    }
    return true;
}

void ImpostaCasellaPrecedenti(ui::TextBox& casella) {
    casella.MaxLength = 4;
    CasellaNumero(casella);
    casella.GotFocus = [&casella] {
        casella.SelStart = 0;
        casella.SelLength = 4;
    };
    // The result is dropped here: on leaving the box only the message and the return of the focus
    // matter. A caller about to search uses the same function for its answer.
    casella.LostFocus = [&casella] { PrecedentiSufficienti(casella); };
}

bool PrecedentiSufficienti(ui::TextBox& casella) {
    if (vb::ValTroncato(casella.Text(), 1e6) >= 200) return true;
    ui::MsgBox("Il numero minimo delle estrazioni precedenti è 200!", ui::vbExclamation);
    ui::Fuoco(casella);
    return false;
}

void ImpostaScostamenti(ui::ControlArray<ui::Label>& etichette, ui::ControlArray<ui::UpDown>& frecce) {
    for (int i = 1; i <= 4; ++i) {
        frecce[i].SetMin(-89);
        frecce[i].SetMax(89);
        frecce[i].Buddy = &etichette[i];
        frecce[i].Change = [&etichette, &frecce, i] {
            const int v = frecce[i].Value();
            // Negative values bring their own sign from to_string: 5 shows "+5", -10 shows "-10"
            // and 0 shows "0".
            etichette[i].SetCaption((v > 0 ? "+" : "") + std::to_string(v));
        };
    }
}

void MostraScostamenti(ui::ControlArray<ui::Label>& etichette, ui::ControlArray<ui::UpDown>& frecce,
                       const std::array<std::string, 4>& testi) {
    for (int i = 1; i <= 4; ++i) {
        // The arrows start from the offset given; the label keeps the text as given.
        frecce[i].SetValue(std::clamp(vb::ValTroncato(testi[static_cast<std::size_t>(i - 1)], 1e6), -89, 89));
        // Written after the arrow's value, whose Change handler writes to this same label; in the
        // other order the text given could be replaced by the arrow's clamped value.
        etichette[i].SetCaption(testi[static_cast<std::size_t>(i - 1)]);
    }
}

// The labels are the source, not the arrows. The output array is filled before the check, so its
// values count only when the result is true.
bool LeggiScostamenti(const ui::ControlArray<ui::Label>& etichette, std::array<int, 4>& scostamenti) {
    std::array<std::string, 4> testi;
    for (int i = 1; i <= 4; ++i) {
        testi[static_cast<std::size_t>(i - 1)] = etichette[i].Caption();
        scostamenti[static_cast<std::size_t>(i - 1)] = vb::ValTroncato(etichette[i].Caption(), 1e6);
    }
    const std::string errore = ControllaScostamentiScelti(testi, scostamenti);
    if (errore.empty()) return true;
    ui::MsgBox(errore, ui::vbOKOnly);
    return false;
}

} // namespace cyclometry::distances
