#pragma once
// The precursors of the 90 numbers in one game: for each number, the five numbers met most
// often in the N usable draws before its outings in a period; then the numbers those
// precursors announce now, because they came out in the N latest draws. The draws are one
// Lotto wheel (at the chosen positions), the twenty 10eLotto numbers or the SuperEnalotto
// sestina; what the game changes is said where the rule reads it.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"
#include "common/Selezione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

struct ParametriPrecursori {
    common::Periodo Periodo;              // first and last draw of the period
    std::int32_t Estrazioni = 1;          // N, the draws looked back (1 to 15)
    std::int16_t Gioco = common::GiocoLotto; // common::GiocoLotto, Gioco10eLotto or GiocoSuperEnalotto
    std::int32_t Ruota = 1;               // 1 (Bari) to 11 (Nazionale); Lotto only
    std::array<bool, 6> Posizioni{false, true, true, true, true, true}; // 1..5 where an outing counts; Lotto only
    common::Filtro Filtro;
};

struct Precursore {
    std::int32_t Numero = 0, Conteggio = 0; // 0 and 0 for an empty rank
};

struct NumeroAnnunciato {
    std::int32_t Numero = 0;
    std::int64_t Punteggio = 0;
};

struct RisultatoPrecursori {
    // By number, ranks 1 to 5 (index 0 unused): the most counted first, equal counts by number.
    std::array<std::array<Precursore, 6>, 91> Precursori{};
    // The numbers the number restriction allows, ascending: the rows of the precursor list.
    std::vector<std::int32_t> Numeri;
    // How many times each number came out in the N latest usable draws of the period.
    std::array<std::int32_t, 91> PresenzeRecenti{};
    std::array<std::int64_t, 91> Punteggio{};
    std::int64_t PunteggioMassimo = 0;
    // The forecast list in its order: every number absent from the latest draws that scores
    // above two thirds of the best, then whole lower levels until five are listed.
    std::vector<NumeroAnnunciato> Previsione;
    bool Interrotto = false; // stopped before the end of the count
};

// lotto is the whole Lotto archive (the wheels, and the draws the 10eLotto derives from),
// superEnalotto the whole SuperEnalotto archive; the game reads one of them, draw d at index
// d - 1, and the period is cut to it. A draw is usable when the draw restrictions accept it
// and the game gives it its numbers (a SuperEnalotto draw all six). On a Lotto wheel a
// missing number at a chosen position makes the draw no outing, a missing number ends a
// look-back where it stands, and the recent presences count only the allowed numbers; the
// Lotto and 10eLotto read their end draw for the recent presences even when the period
// starts after it. Every 50 draws of the count avanzamento, when given, is told how far it
// is on a scale of 90, and then stop is asked: a true answer ends the calculation there,
// marked Interrotto.
RisultatoPrecursori CalcolaPrecursori(std::span<const common::RecordEstrazione> lotto,
                                      std::span<const common::RecordSuperEnalotto> superEnalotto,
                                      const ParametriPrecursori& p, const std::function<void(double)>& avanzamento = {},
                                      const std::function<bool()>& stop = {});

// The forecast sentence under the lists, for N draws after the end date dd/mm/yyyy.
std::string FrasePrevisione(std::int32_t estrazioni, const std::string& dataFine);

} // namespace stats
