#include "rational/followup/FinestreRisultato.h"

#include "ui/App.h"
#include "ui/Platform.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace rational::seguito {

namespace {

bool Caricata(const ui::Form* f) {
    const auto caricate = ui::app().Forms();
    return std::find(caricate.begin(), caricate.end(), f) != caricate.end();
}

} // namespace

void FinestreRisultato::Aggiungi(const ui::Form& chiamante, ui::Form& finestra) {
    std::erase_if(finestre_, [](ui::Form* f) { return !Caricata(f); });
    auto posto = [&](int scostamento) {
        return std::pair{chiamante.Left() + 500 + scostamento, chiamante.Top() + 1250 + scostamento};
    };
    scostamento_ += ScostamentoFinestre;
    auto [left, top] = posto(scostamento_);
    const int larghezza = ui::app().platform().ScreenWidth(), altezza = ui::app().platform().ScreenHeight();
    if (larghezza > 0 && altezza > 0 && (left + finestra.Width() > larghezza || top + finestra.Height() > altezza)) {
        scostamento_ = ScostamentoFinestre;
        std::tie(left, top) = posto(scostamento_);
    }
    finestra.Move(left, top);
    finestre_.push_back(&finestra);
}

std::vector<ui::Form*> FinestreRisultato::Aperte() {
    std::erase_if(finestre_, [](ui::Form* f) { return !Caricata(f); });
    return finestre_;
}

void FinestreRisultato::ChiudiTutte() {
    for (ui::Form* f : Aperte()) f->Unload();
    finestre_.clear();
    scostamento_ = 0;
}

} // namespace rational::seguito
