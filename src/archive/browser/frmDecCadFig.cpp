/*
 * Shows the class values, totals and useful sums that CalcolaRiepilogoDecCadFig derives from 55
 * numbers, in one panel per class. Riempi does the whole refill in one call and the form keeps no
 * copy of the numbers or of the result, so any change in them needs another call.
 */
#include "archive/browser/frmDecCadFig.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"

namespace archive {

namespace {
constexpr ui::Color TestoBlu = ui::BluScuro;
constexpr ui::Color SfondoTotale = ui::GialloChiaro;
constexpr ui::Color SfondoClasse = ui::CianoChiaro;
} // namespace

// Keys are class * 100 + box, with box from 1 to 55. The txtEstratto factory and Riempi both rely
// on this: key 107 is class 1, box 7, which lands in row 1, position 1, both counted from 0.
std::vector<int> frmDecCadFig::Indici() {
    std::vector<int> indici;
    for (int base : {0, 100, 200})
        for (int i = 1; i <= 55; ++i) indici.push_back(base + i);
    return indici;
}

frmDecCadFig::frmDecCadFig() : ui::Form(FormName) {
    SetCaption("  Riepilogo decine - cadenze - figure");
    SetClientSize(8200, 4800);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::PosizionaForm(*this, true);
        common::ImpostaColoriForm(*this);
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cmdReport.Click = [this] {
        if (ui::app().HasForm("frmReportDecCadFig")) ui::app().OpenForm("frmReportDecCadFig").Show(ui::vbModeless, this);
    };
}

void frmDecCadFig::Riempi(const std::array<int, 55>& numeri) {
    // Runs before the boxes are coloured, so the colours set below are the ones that stay.
    common::ImpostaColoriForm(*this);
    const auto r = CalcolaRiepilogoDecCadFig(numeri);
    for (int c = 0; c < 3; ++c) {
        for (int i = 1; i <= 55; ++i) {
            auto& box = txtEstratto[c * 100 + i];
            box.SetText(std::to_string(r.Valori[static_cast<std::size_t>(c)][static_cast<std::size_t>(i - 1)]));
            box.SetForeColor(TestoBlu);
            box.SetBackColor(SfondoClasse);
        }
        for (int p = 0; p < 5; ++p) {
            auto& totale = txtTotale[c * 5 + p];
            const bool coincide = r.TotaleCoincidente[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)];
            totale.SetText(std::to_string(r.Totali[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)]));
            totale.SetForeColor(coincide ? 0xFFFF : TestoBlu);
            totale.SetBackColor(coincide ? 0xFF : SfondoTotale);
        }
        txtSomma[c + 1].SetText(std::to_string(r.SommeUtili[static_cast<std::size_t>(c)]));
    }
    lblPrevisione.SetCaption(r.Previsione);
}

} // namespace archive
