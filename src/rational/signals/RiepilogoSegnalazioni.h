#pragma once
// The summary of signals of a Lumira sestine tabulato: for the five numbers drawn on one wheel at
// the end draw, the numbers the tabulato signals after each at or above a minimum percentage,
// number by number and percentage by percentage, then all five together ("Tutti") with how many
// of them signal each number. Plain builders over the tabulato's counts; the window shows,
// prints and writes these rows.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rational::segnali {

// One row of the summary: the drawn number (or "Tutti"), the percentage and the signalled
// numbers; a separator row holds a blank in each of the three.
struct RigaSegnalati {
    std::string Numero, Percentuale, Segnalati;
    bool operator==(const RigaSegnalati&) const = default;
};

// The minimum percentage of the list item at index (0 for "10" ... 17 for "99"): 10, 20, ... 90,
// then 91 ... 99.
int SogliaRiepilogo(int indice);

// The rows from the tabulato counts [n * 91 + x], the five numbers of the wheel in the order
// drawn (0 for a missing one) and the minimum percentage. Percentages above 120 are summarised
// at 120.
std::vector<RigaSegnalati> RigheRiepilogo(std::span<const std::int32_t> conteggi, const std::array<int, 5>& estratti,
                                          int soglia);

// "Riepilogo segnalazioni dei numeri estratti il 12/03/2024 su BA - Perc. minima: 80%": the
// caption of the date label, the wheel's code and the threshold's text.
std::string TitoloRiepilogo(const std::string& etichetta, const std::string& ruota, const std::string& soglia);

// The text file: five heading lines, then each row on a line of exactly 100 characters (the
// number from column 3, the percentage from 11, the signalled numbers from 18, cut at 100).
std::vector<std::string> RigheFileRiepilogo(const std::string& titolo, const std::vector<RigaSegnalati>& righe);

// "Riepilogo_segnalati_al_80_su_BA".
std::string NomeFileRiepilogo(const std::string& soglia, const std::string& ruota);

} // namespace rational::segnali
