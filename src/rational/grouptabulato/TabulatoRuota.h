#pragma once
// The single-wheel tabulato of a group family: for every number, its last N outings on one wheel,
// each followed (optionally within one to three colpi) to the first draw bringing a member of its
// own group; the counts, the text lines of the list and the 10 by 10 grid of one group.
#include "forecast/spies/UsciteSpia.h"
#include "rational/followup/Prodotti.h"
#include "rational/followup/Seguito.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rational::grouptabulato {

struct ParametriTabulatoRuota {
    int Ruota = 1;
    std::int32_t Fine = 0;
    int Volte = 27;
    int LimiteColpi = 0; // 0 no limit, 1..3
    seguito::Famiglia Tipo = seguito::Famiglia::Decine;
};

// [r * 91 + c]: how often c was among the group's numbers of the first draw bringing one after
// an outing of r (r and c of one group; 0 elsewhere).
std::vector<std::int32_t> ContaTabulatoRuota(const forecast::spie::TabellaSpie& t, const ParametriTabulatoRuota& p);

// The list: per group a title (W, the wheel's name in capitals), then per member its heading, rule
// and percentages lines.
std::vector<std::string> RigheTabulatoRuota(std::span<const std::int32_t> tabella, const seguito::Gruppi& famiglia,
                                            std::string_view ruota);

// The group shown in the grid. Its description is written from the group, never read back.
std::string DescrizioneGruppo(seguito::Famiglia f, int etichetta);

// A group's 10 by 10 grid: member k heads column k and row k, cell (k, l) the percentage of
// (member k, member l) as plain digits; the highest nonzero values of each row (or each column)
// are highlighted, ties included. Cells and headings beyond the members stay empty.
struct GrigliaGruppo {
    std::vector<int> Membri;
    std::vector<std::string> Celle;   // [10 * row + column]
    std::vector<bool> Evidenziate;    // [10 * row + column]
    seguito::Griglia Valori() const;  // for the sums and the probable pairings
    std::vector<std::int32_t> Percentuali;
};
GrigliaGruppo GrigliaDelGruppo(std::span<const std::int32_t> tabella, const seguito::Gruppi& famiglia, int etichetta,
                               bool verticale);

// The numbers of row r that are highlighted, left to right, at most six: the signalled numbers of
// the same-seat panel.
std::vector<int> NumeriSegnalati(const GrigliaGruppo& g, int riga);

} // namespace rational::grouptabulato
