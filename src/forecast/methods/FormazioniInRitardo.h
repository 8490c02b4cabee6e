#pragma once
// The formations late for terno or for ambo: for a chosen draw, each classic formation
// type's group whose latest terno (ambo) on the chosen wheels lies furthest back, listed
// when its delay reaches 1.05 times the type's mean divided by the number of wheels.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace forecast::formazioni {

enum class SorteFormazioni { Ambo = 2, Terno = 3 };

// The three ambo families listed in the ambi table, each as (smaller, larger) pairs.
struct AmbiFamiglie {
    std::vector<std::pair<int, int>> Vertibili, Complementari, Simmetrici;
};

struct ParametriFormazioni {
    SorteFormazioni Sorte = SorteFormazioni::Terno;
    std::int32_t Inizio = 1, Fine = 0;  // the period, both included
    std::array<bool, 12> Ruote{};       // wheels 1 to 11 scanned; element 0 unused
    int QuanteRuote = 0;                // divides the means; 10 with "Tutte"
};

struct RigaFormazione {
    std::string Tipo, Numeri;
    std::int32_t Ritardo = 0;
    double Media = 0;
    std::vector<int> Membri;      // counted among the recurring numbers; empty for the pair lists
};

struct RisultatoFormazioni {
    std::int32_t ContaEstrazioni = 0;     // draws in which a chosen wheel has numbers
    std::vector<RigaFormazione> Righe;
    std::array<int, 91> Ricorrenze{};     // listed groups holding each number
};

// One pass over the period; continua is asked once per draw with the draw's offset from
// the start and answers false to stop: nothing then. The ambi families are used only for
// ambi.
std::optional<RisultatoFormazioni> CalcolaFormazioni(std::span<const common::RecordEstrazione> archivio,
                                                     const ParametriFormazioni& p, const AmbiFamiglie& famiglie = {},
                                                     const std::function<bool(std::int32_t)>& continua = {});

// "Numero più ricorrente: " or "Numeri più ricorrenti: ", the numbers with the most
// groups each followed by two blanks, then "(" the count " volte)".
std::string TestoRicorrenti(const std::array<int, 91>& ricorrenze);

} // namespace forecast::formazioni
