#pragma once
// The sum methods of the cyclometric boards: two marked extracts turned into an ambata with
// its companions and vertibile (Metodo sommativo, Somme interne), two wheels or one wheel in
// two draws turned into 25 sums or differences, and the outcome checks of those numbers.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cyclometry::somme {

// The vertibile of a number 1..90: 11 -> 19 and 19 -> 11 for the equal-digit and nine-ending
// numbers, otherwise the two digits (a leading zero counted) swapped: 12 -> 21, 5 -> 50, 10 -> 1.
int CalcolaVertibile(int n);

// Box texts: a number in plain decimal, "-" for a number that repeats another box, "" empty.
// Metodo sommativo: box 0 the ambata A = m1 + m2 within 1..90 (either direction), boxes 1, 2
// A moved by offsets 1, 2, boxes 3, 4 the vertibile moved by offsets 3, 4, box 5 the vertibile.
std::array<std::string, 6> MetodoSommativo(int m1, int m2, const std::array<int, 4>& scostamenti);
// The same six numbers, a repeat as 0: the numbers a period report plays.
std::array<int, 6> NumeriInGioco(int m1, int m2, const std::array<int, 4>& scostamenti);

// The offsets of the Metodo sommativo as their captions: offsets 1 and 2 (or 3 and 4) written
// alike are refused first, then any offset whose value is 0. Answers the message, "" when sound.
std::string ControllaOffset(const std::array<std::string, 4>& didascalie);

// Somme interne over a board's numbers (element e the extract e, 0 a missing one) with marks
// on extracts e1 < e2: box 0 the ambata, boxes 1..4 from the other extracts of e1's wheel,
// 5..8 from the other extracts of e2's wheel, each moved by its offset, box 9 the vertibile.
std::array<std::string, 10> SommeInterne(std::span<const int> numeri, int e1, int e2,
                                         const std::array<int, 8>& scostamenti);
// The same ten numbers from a draw, a repeat as 0: the numbers a period report plays.
std::array<int, 10> NumeriInterne(const common::RecordEstrazione& estrazione, int e1, int e2,
                                  const std::array<int, 8>& scostamenti);
// The numbers between the first (the ambata) and the last (the vertibile) that repeat the
// ambata, an earlier one or the vertibile become 0, so that no number is played twice.
void AzzeraRipetuti(std::span<int> numeri);

// The 25 results of two groups of five extracts, box (r - 1) * 5 + c from a[r] and b[c]: the
// sum less 90 above 90 only (two missing numbers give 0), or the difference with 0 as 90.
enum class Operazione { Somma, Differenza };

// A wheel button of the 25-number methods on the marks of extracts 1..55: alone, the wheel is
// marked by itself; otherwise its five cells are toggled, and ten marked cells take no more.
void SegnaRuota(std::span<bool, 56> segni, int ruota, bool sola);
std::array<int, 25> Venticinque(const std::array<int, 5>& a, const std::array<int, 5>& b, Operazione op);

// The outcome check of the ambata boards: X[0] the ambata, X[1..] its companions (0 matches
// nothing), looked for on the first wheel and, when different, the second.
struct RigaSomme {
    int Colpo = 0;
    int Ruota = 0;
    std::string Testo; // the hits, " 12 in 3' pos " each
};
struct EsitoSommativo {
    std::vector<RigaSomme> Righe;
    // ambata, ambo secco, ambo, terno, quaterna, cinquina
    std::array<int, 6> Contatori{};
    std::vector<bool> Rosse; // the boxes whose number was found
};
EsitoSommativo ControllaAmbata(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, int colpi,
                               bool precedenti, int ruota1, int ruota2, std::span<const int> numeri);

// The check of the 25-box boards on the wheels given: each distinct number found counts
// once per wheel and draw; Contatori[k] counts the wheels with k numbers found (1..5).
struct EsitoVenticinque {
    std::vector<RigaSomme> Righe;
    std::array<int, 6> Contatori{};
};
EsitoVenticinque ControllaVenticinque(std::span<const common::RecordEstrazione> archivio, std::int32_t indice,
                                      int colpi, bool precedenti, std::span<const int> ruote,
                                      std::span<const int> numeri);

// The list line: the hits, " su " and the wheel's name, then " al 2' colpo" or "  2 estrazioni fa".
std::string TestoRiga(const RigaSomme& riga, const std::string& nomeRuota, bool precedenti);
// The summary of the ambata check, with the ambi secchi between ambate and ambi.
std::string TestoVinciteSommativo(const std::array<int, 6>& contatori, bool precedenti);

} // namespace cyclometry::somme
