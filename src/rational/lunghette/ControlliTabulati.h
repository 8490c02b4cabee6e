#pragma once
// What the three windows of this folder share of their controls: the wheel boxes with their
// drawing seats and description, and the end date with N of the free tabulato windows.
#include "common/modRazionale.h"
#include "common/RecordEstrazione.h"
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace rational::lunghette {

namespace dettaglio {
// Where a control goes: a window takes it as the window, a frame as its container.
inline ui::Form& Dove(ui::Form& f) { return f; }
inline ui::Control* Dove(ui::Control& c) { return &c; }
} // namespace dettaglio

// The makers of the rows these windows share: the wheel boxes ("Tutte", BA .. NZ) at y, the
// three seat buttons at y, the four colpi options ("nessun limite" at xNessuno, the limits from
// xPrimo every passo).
template <class Contenitore>
auto CaselleRuote(Contenitore& c, int y) {
    return [&c, y](int i) {
        const int x = i >= 1 && i <= 10 ? 120 + 470 * (i - 1) : (i == 0 ? 4840 : 5560);
        return std::make_unique<ui::CheckBox>(
            dettaglio::Dove(c), "chkRuota", ui::Rect{x, y, i == 0 ? 705 : 460, 440},
            i == 0 ? "Tutte" : std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]), i);
    };
}
template <class Contenitore>
auto PulsantiSede(Contenitore& c, int y) {
    return [&c, y](int i) {
        static const char* const testi[] = {"Sede estraz. di Roma", "Sede estraz. di Milano", "Sede estraz. di Napoli"};
        return std::make_unique<ui::CommandButton>(dettaglio::Dove(c), "cmdSede",
                                                   ui::Rect{120 + 2040 * i, y, 1980, 375}, testi[i], i);
    };
}
inline auto OpzioniColpi(ui::Frame& fraColpi, int xNessuno, int xPrimo, int passo) {
    return [&fraColpi, xNessuno, xPrimo, passo](int i) {
        const int x = i == 0 ? xNessuno : xPrimo + passo * (i - 1);
        return std::make_unique<ui::OptionButton>(&fraColpi, "optColpi",
                                                  ui::Rect{x, 220, i == 0 ? 1300 : passo - 50, 255}, common::TestiLimiteColpi[i], i);
    };
}

// Ticks the wheels of seat 0..2 (Roma, Milano, Napoli) alone, with blocco set so that only the
// last tick runs the boxes' click. Answers "Sede di ..." .
std::string SpuntaSede(ui::ControlArray<ui::CheckBox>& chkRuota, int sede, bool& blocco);
// The description of the ticked boxes (DescrizioneRuoteScelte) and the one wheel, 0 for none.
std::string DescriviRuote(const ui::ControlArray<ui::CheckBox>& chkRuota, int& ruotaSingola);

// "<" and ">" of the end-date box: one draw back (never to draw 19 or below) or forward (never
// past the last); false when the date was refused or the step changes nothing.
bool PassoDataFine(ui::TextBox& txtDataFine, int verso);

struct FineEVolte {
    std::int32_t Fine = 0;
    int Volte = 0;
};
// The end draw of the box (which then shows that draw's date) and N to the nearest whole
// number; nothing after a date the search refused or a count that is no whole number (its
// message shown).
std::optional<FineEVolte> LeggiFineEVolte(ui::TextBox& txtDataFine, ui::TextBox& txtNumeroVolte);

// The whole Lotto archive as the follow-up engine reads it (no restriction applies here).
common::TabellaEstrazioni TabellaArchivio();

// The engine's indexes of a window's last choice, kept while the archive holds the same draws
// and the choice (its key) is the same: a recalculation then costs only the count.
class IndiciInMemoria {
public:
    const rational::seguito::Indici&
    Di(const std::string& chiave,
       const std::function<rational::seguito::Indici(const common::TabellaEstrazioni&)>& costruisci);

private:
    std::string archivio_; // the draws the table was made of
    std::unique_ptr<common::TabellaEstrazioni> tabella_;
    std::string chiave_;
    std::unique_ptr<rational::seguito::Indici> indici_;
};

} // namespace rational::lunghette
