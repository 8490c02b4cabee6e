/*
 * Places result windows relative to their opener or to the last one still open, and tracks which
 * of them are alive. Both ways of adding a window end in Tieni, which ties its termination to a
 * shared flag. Aperte drops the entries whose flag has fallen or whose form is no longer loaded,
 * and Accoda and ChiudiTutte reach windows only through that pruned list.
 */
#include "rational/followup/FinestreRisultato.h"

#include "ui/App.h"
#include "ui/Platform.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace rational::seguito {

namespace {

// Compares addresses only, so f need not point to a living form.
bool Caricata(const ui::Form* f) {
    const auto caricate = ui::app().Forms();
    return std::find(caricate.begin(), caricate.end(), f) != caricate.end();
}

// Whether the window at that place stays on the screen (a screen of unknown size takes any place).
bool SulloSchermo(const ui::Form& f, int left, int top) {
    const int larghezza = ui::app().platform().ScreenWidth(), altezza = ui::app().platform().ScreenHeight();
    return larghezza <= 0 || altezza <= 0 || (left + f.Width() <= larghezza && top + f.Height() <= altezza);
}

} // namespace

void FinestreRisultato::Tieni(ui::Form& finestra) {
    // The window's end is noted when it is destroyed, before its memory can serve another window.
    auto viva = std::make_shared<bool>(true);
    // The handler set earlier still runs, after the flag. The lambda shares ownership of the flag,
    // so it can fire even when the list is gone.
    finestra.Terminate = [viva, prima = std::move(finestra.Terminate)] {
        *viva = false;
        if (prima) prima();
    };
    finestre_.push_back({&finestra, std::move(viva)});
}

void FinestreRisultato::Aggiungi(const ui::Form& chiamante, ui::Form& finestra) {
    auto posto = [&](int scostamento) {
        return std::pair{chiamante.Left() + 500 + scostamento, chiamante.Top() + 1250 + scostamento};
    };
    // The step is added before placing: the first window lands 780 right of and 1530 below the
    // opener's corner, the second 1060 and 1810.
    scostamento_ += ScostamentoFinestre;
    auto [left, top] = posto(scostamento_);
    if (!SulloSchermo(finestra, left, top)) {
        scostamento_ = ScostamentoFinestre;
        std::tie(left, top) = posto(scostamento_);
    }
    finestra.Move(left, top);
    Tieni(finestra);
}

void FinestreRisultato::Accoda(ui::Form& finestra) {
    const auto aperte = Aperte();
    if (!aperte.empty()) {
        const ui::Form& ultima = *aperte.back();
        const int top = ultima.Top() + ScostamentoEvoluzioni, left = ultima.Left() + ScostamentoEvoluzioni;
        if (SulloSchermo(finestra, left, top)) finestra.Move(left, top);
    }
    Tieni(finestra);
}

std::vector<ui::Form*> FinestreRisultato::Aperte() {
    std::erase_if(finestre_, [](const Voce& v) { return !*v.Viva || !Caricata(v.Finestra); });
    std::vector<ui::Form*> aperte;
    for (const Voce& v : finestre_) aperte.push_back(v.Finestra);
    return aperte;
}

void FinestreRisultato::ChiudiTutte() {
    for (ui::Form* f : Aperte()) f->Unload();
    finestre_.clear();
    scostamento_ = 0;
}

} // namespace rational::seguito
