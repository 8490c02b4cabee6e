#pragma once
// The draw-by-draw check of followed numbers: how many of a formation's numbers are out
// on a wheel, the running tally of the combinations they make, the classes of the
// selection buttons and the text list of formations.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

// One wheel's running tally. 32-bit, so a long session never wraps.
struct ContatoriSorte {
    std::int32_t Ambi = 0, Terni = 0, Quaterne = 0, Cinquine = 0;
};

// The combinations that j numbers out on one wheel make, added to the tally.
void AggiungiSortite(ContatoriSorte& contatori, int j);

// Pairs (drawn place, formation place) holding the same number above 0.
int Colpiti(std::span<const std::uint8_t, 5> ruota, std::span<const std::int16_t> formazione);

// Selection classes of the digit buttons: 0 Cadenza, 1 Decina, 2 Figura.
bool NellaClasse(int modo, int cifra, int n);
// 1..9: the number itself below 10, else the sum of its digits less 9 while above 9.
int Figura(int n);

// A list of formations, from a bet file or a text list, with the entries its list shows. The
// formations are held one after the other in one table, NumeriPerFormazione places each.
struct ListaFormazioni {
    std::string Nome;
    int NumeriPerFormazione = 0;
    std::vector<std::int16_t> Numeri; // formation f at [f * NumeriPerFormazione, ...), 0 = empty place
    std::vector<std::string> Voci;
    std::size_t Quante() const {
        return NumeriPerFormazione > 0 ? Numeri.size() / static_cast<std::size_t>(NumeriPerFormazione) : 0;
    }
    std::span<const std::int16_t> Formazione(std::size_t f) const {
        const auto k = static_cast<std::size_t>(NumeriPerFormazione);
        return std::span<const std::int16_t>(Numeri).subspan(f * k, k);
    }
};

// The most formations a text list may hold: far more than a list made by hand or by a system
// of the program (the 117,480 terni of the 90 numbers), and few enough to be followed at each
// draw shown. A longer list is refused, told, before any of it is held.
inline constexpr std::size_t MassimoFormazioniTesto = 200000;
// What the window tells of a list past that bound.
std::string MessaggioTroppeFormazioni();

// One three-character field of a text list: blanks ignored, the leading number rounded.
int CampoFormazione(std::string_view campo);
// The text list: line 1 its name, then one formation a line in fields of three characters.
// Nothing when it is not a valid list: a line of the wrong length, a field below 1, or a
// formation that holds a number twice (as a bet may not), which would count outings twice.
// troppe, when given, is set when the list was refused for holding more than
// MassimoFormazioniTesto formations.
std::optional<ListaFormazioni> LeggiListaFormazioniTesto(std::string_view testo, bool* troppe = nullptr);
// The numbers of the bets of a Lotto bet file, ten places each; nothing when there are none.
// nome is the file name shown.
std::optional<ListaFormazioni> ListaDaGiocate(const std::vector<std::array<std::uint8_t, 10>>& numeri, std::string nome);

} // namespace bets
