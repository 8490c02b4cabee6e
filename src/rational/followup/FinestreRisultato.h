#pragma once
// The result windows a tabulato window opens (tendencies, sfaldamenti, evolutions): they may
// outlive their opener, so a list holds them weakly and never hands out a closed one, nor a new
// window that happens to take a closed one's place in memory. The tendency and sfaldamenti list
// cascades each new window below its opener, one step further than the one placed before it,
// and starts again at the opener rather than leave the screen. The evolution list places each new
// window one step below and right of the last of its windows still open, and leaves it where it
// opened when that step would leave the screen.
#include "ui/Form.h"

#include <memory>
#include <vector>

namespace rational::seguito {

class FinestreRisultato {
public:
    // Twips between one window of the opener's cascade and the next.
    static constexpr int ScostamentoFinestre = 280;
    // Twips between one evolution window and the next.
    static constexpr int ScostamentoEvoluzioni = 300;

    // Places the window in the cascade of the opener and keeps it in the list.
    void Aggiungi(const ui::Form& chiamante, ui::Form& finestra);
    // Places the window after the last one of the list still open (the first stays where it
    // opened) and keeps it in the list.
    void Accoda(ui::Form& finestra);
    // The windows of the list still open, in the order they were added.
    std::vector<ui::Form*> Aperte();
    // Closes every window of the list; the next one opens at the start of the cascade again.
    void ChiudiTutte();
    int Scostamento() const { return scostamento_; }

private:
    struct Voce {
        ui::Form* Finestra = nullptr;
        std::shared_ptr<bool> Viva; // false once the window is gone
    };
    void Tieni(ui::Form& finestra);

    std::vector<Voce> finestre_;
    int scostamento_ = 0;
};

} // namespace rational::seguito
