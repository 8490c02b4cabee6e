#pragma once
// The result windows a tabulato window opens (tendencies, sfaldamenti, evolutions): they may
// outlive their opener, so the list holds them weakly and never hands out a closed one. Each new
// window cascades below its opener, one step further than the one placed before it, and the
// cascade starts again at the opener rather than leave the screen.
#include "ui/Form.h"

#include <vector>

namespace rational::seguito {

class FinestreRisultato {
public:
    // Twips between one window of the cascade and the next.
    static constexpr int ScostamentoFinestre = 280;

    // Places the window in the cascade of the opener and keeps it in the list.
    void Aggiungi(const ui::Form& chiamante, ui::Form& finestra);
    // The windows of the list still open, in the order they were added.
    std::vector<ui::Form*> Aperte();
    // Closes every window of the list; the next one opens at the start of the cascade again.
    void ChiudiTutte();
    int Scostamento() const { return scostamento_; }

private:
    std::vector<ui::Form*> finestre_;
    int scostamento_ = 0;
};

} // namespace rational::seguito
