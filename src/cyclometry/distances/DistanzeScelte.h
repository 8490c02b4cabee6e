#pragma once
// The chosen-distance formula: triangles of three chosen cyclometric distances in one
// draw (two numbers of one wheel, the third on another wheel), the ambata of a triangle,
// the numbers that came out most often with it over the draws before, and its vertibile.
// The window, its steps and its report use these functions alike.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cyclometry::distances {

struct Triangolo {
    int A = 0, B = 0, C = 0; // A and B on wheel R1 (A the earlier position), C on wheel R2
    int R1 = 0, R2 = 0;
    bool operator==(const Triangolo&) const = default;
};

// The triangles of a draw in the order of the search: wheel of A and B, their positions,
// the distance they match (a triangle comes once for each chosen distance equal to theirs),
// wheel of C, its position. C must be drawn once only in the whole draw; a wheel with a
// missing number gives no A and B.
std::vector<Triangolo> TrovaTriangoli(const common::RecordEstrazione& e, const std::array<int, 3>& distanze);

// The row " 10 - 28 - 55" style text: each number right-aligned in two characters, joined
// by " - "; its tag: the two wheels in two digits each ("0105").
std::string TestoTriangolo(const Triangolo& t);
std::string CodiceTriangolo(const Triangolo& t);
// Reads a row back; false when it is not one.
bool LeggiTriangolo(std::string_view testo, std::string_view codice, Triangolo& t);

// A + B + C within 1..90.
int AmbataTriangolo(const Triangolo& t);

// Where each number came out on each wheel, draw by draw ascending; a draw whose wheel has a
// missing number is not listed for that wheel. Built once over an archive, it lets the
// pairing count walk only the draws in which the ambata came out.
class UsciteRuote {
public:
    explicit UsciteRuote(std::span<const common::RecordEstrazione> archivio);
    // The draws (1-based) in which numero stood on the complete wheel ruota (1..11).
    std::span<const std::int32_t> Uscite(int ruota, int numero) const;

private:
    std::vector<std::int32_t> draws_;
    std::vector<std::size_t> inizio_; // per (wheel, number) the start of its draws; one past the end last
};

// How often each number came out with the ambata on the triangle's wheels in the draws
// primo..ultimo (the ambata counted too): a draw with a missing number on R1 counts for
// neither wheel, one with a missing number on R2 only for R1.
std::array<std::int32_t, 91> Abbinamenti(std::span<const common::RecordEstrazione> archivio, const UsciteRuote& uscite,
                                         std::int32_t primo, std::int32_t ultimo, int r1, int r2, int ambata);
// The numbers other than the ambata by their count, highest first, ties by number.
std::vector<int> OrdineAbbinamenti(const std::array<std::int32_t, 91>& conteggi, int ambata);

// The number with its two digits swapped (5 as 05 gives 50, 10 gives 1); 0 when the digits
// are equal or the swap passes 90.
int Vertibile(int n);

// The six numbers to play of a triangle: the ambata, four companions and a sixth number (0
// when there is none or it repeats one of the first five). Vertibile is the ambata's
// vertibile whether or not it became the sixth (0 when it has none).
struct GiocataScelta {
    std::array<int, 6> Numeri{};
    int Vertibile = 0;
};
// The ambata with its four most frequent companions (ordine from OrdineAbbinamenti) and its
// vertibile.
GiocataScelta GiocataAbbinamenti(int ambata, const std::vector<int>& ordine);
// The number across the circle: x + 45, or x - 45 past 90.
int Diametrale(int x);
// The free section: the ambata moved by the four offsets and the diametral of B.
GiocataScelta GiocataLibera(const Triangolo& t, const std::array<int, 4>& scostamenti);

// The four offsets as their labels read ("+1", "-10") with their values, tested pair by
// pair: two equal texts, then a zero in either, refuse them. Answers the message, or nothing.
std::string ControllaScostamentiScelti(const std::array<std::string, 4>& testi, const std::array<int, 4>& valori);

// Why a step refuses the distances; a sum under 90 is a question, not a refusal.
enum class ControlloDistanze { Valide, Zero, OltreNovanta, SottoNovanta };
ControlloDistanze ControllaDistanze(const std::array<int, 3>& distanze);

} // namespace cyclometry::distances
