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

// How often each number came out with the ambata on the triangle's wheels in the draws
// primo..ultimo (the ambata counted too): a draw with a missing number on R1 counts for
// neither wheel, one with a missing number on R2 only for R1.
std::array<std::int32_t, 91> Abbinamenti(std::span<const common::RecordEstrazione> archivio, std::int32_t primo,
                                         std::int32_t ultimo, int r1, int r2, int ambata);
// The numbers other than the ambata by their count, highest first, ties by number.
std::vector<int> OrdineAbbinamenti(const std::array<std::int32_t, 91>& conteggi, int ambata);

// The number with its two digits swapped (5 as 05 gives 50, 10 gives 1); 0 when the digits
// are equal or the swap passes 90.
int Vertibile(int n);

// Why a step refuses the distances; a sum under 90 is a question, not a refusal.
enum class ControlloDistanze { Valide, Zero, OltreNovanta, SottoNovanta };
ControlloDistanze ControllaDistanze(const std::array<int, 3>& distanze);

} // namespace cyclometry::distances
