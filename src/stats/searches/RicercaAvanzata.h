#pragma once
// The advanced number search: up to five numbers, each on its own wheels and positions,
// sought in every stretch of a few consecutive draws; a stretch in which at least a
// minimum quantity of them came out (one number: came out that many times), optionally
// in the order they were entered, is an occurrence, listed draw by draw and wheel by
// wheel. The next stretch starts after the occurrence's last hit. Every archive draw of
// the period is read: the search restrictions do not apply.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats {

struct CriterioNumero {
    int Numero = 0;
    std::array<bool, 6> Posizione{}; // positions 1 to 5; element 0 unused
    std::array<bool, 12> Ruota{};    // wheels 1 to 11; element 0 unused
};

struct ParametriRicercaAvanzata {
    common::Periodo Periodo; // first and last draw index, from 1
    std::vector<CriterioNumero> Criteri;
    int Passi = 0;  // h: a stretch is h + 1 draws
    int Minimo = 1; // q
    bool Sequenza = false;
};

struct RigaRicercaAvanzata {
    bool Separatore = false; // the blank row after each occurrence
    std::int32_t Estrazione = 0;
    int Ruota = 0;
    int Passo = 0;       // the draw's place within the occurrence, from 1
    int Occorrenza = 0;  // the occurrence's number on its first row, else 0
    std::array<int, 5> Numeri{};
    std::array<bool, 5> Colpiti{};
};

struct RisultatoRicercaAvanzata {
    std::int32_t Tratti = 0;     // stretches examined
    std::int32_t Occorrenze = 0;
    std::array<std::int64_t, 6> Uscite{}; // by sorte 1 to 5
    std::vector<RigaRicercaAvanzata> Righe;
};

// avanzamento, when given, is told s - Inizio at each new stretch.
RisultatoRicercaAvanzata CercaAvanzata(std::span<const common::RecordEstrazione> archivio,
                                       const ParametriRicercaAvanzata& p,
                                       const std::function<void(std::int32_t)>& avanzamento = {});

} // namespace stats
