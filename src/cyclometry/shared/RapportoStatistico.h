#pragma once
// The statistical report frame shared by the distance reports: the heading on the colpi
// and the period, the month's date lines, and the closing lines with the period's totals
// and its wins by colpo. Each report gives its own outcome kinds and month lines.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cyclometry {

// The heading lines 2 and 3: the colpi range and the period, each from column 2, then a
// blank line.
std::vector<std::string> RigheIntestazioneStatistica(const std::string& colpoDa, const std::string& colpoA,
                                                     const std::string& dataDa, const std::string& dataA);

// The dates of a month's cases joined by " - ", a line closed as soon as it passes
// larghezza characters.
void RigheDateMese(const std::vector<std::string>& date, std::size_t larghezza, std::vector<std::string>& righe);

// "Totale periodo : " with the useful and positive cases and the share of the positive.
std::string RigaTotalePeriodo(std::int32_t casi, std::int32_t positivi);

struct ChiusuraStatistica {
    std::int32_t Casi = 0, Positivi = 0;
    // Each outcome kind with its label (" ambate (") and whether its count makes the total
    // over which the shares are taken.
    struct Voce {
        std::int32_t Conteggio;
        const char* Etichetta;
        bool NelTotale;
    };
    std::vector<Voce> Esiti;
    std::array<std::int32_t, 37> VinciteColpo{}; // by colpo, 1..36
    int ColpoDa = 1, ColpoA = 9;
};
// The closing lines: "=" rule, total of the period, shares of the outcomes, wins at and
// within each colpo, "=" rule.
std::vector<std::string> RigheChiusura(const ChiusuraStatistica& c);

} // namespace cyclometry
