#pragma once
// The weighted scoring run of the three games: each criterion row of the parameters ranks
// the 90 numbers by its own statistic and gives the points of its first places, times its
// weight; the totals rank the numbers for the forecast draw. One engine serves the three
// games: the rules on which 10eLotto and SuperEnalotto differ from Lotto are the game's
// RegoleKestrel.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"
#include "forecast/scoring/FileKestrel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast {

// One draw as the method reads it: on Lotto the five numbers of the run's wheel in drawing
// order (0 for a missing number; the wheel was drawn when the first is not 0), on 10eLotto
// the twenty derived numbers in ascending order, on SuperEnalotto the six main numbers in
// stored order.
struct EstrazioneKestrel {
    std::array<std::uint8_t, 20> Numeri{};
    std::uint8_t Quanti = 0; // 5, 20 or 6
    bool Valida = false;     // drawn on the wheel, derivable, all six numbers present
};
// Element d is draw d; element 0 is never read.
using EstrazioniKestrel = std::vector<EstrazioneKestrel>;

EstrazioneKestrel EstrazioneLotto(const common::RecordEstrazione& r, int ruota);
EstrazioneKestrel Estrazione10eLotto(const common::RecordEstrazione& r);
EstrazioneKestrel EstrazioneSuperEnalotto(const common::RecordSuperEnalotto& r);
// Every draw of the archive, at its index.
EstrazioniKestrel EstrazioniLotto(std::span<const common::RecordEstrazione> archivio, int ruota);
EstrazioniKestrel Estrazioni10eLotto(std::span<const common::RecordEstrazione> archivio);
EstrazioniKestrel EstrazioniSuperEnalotto(std::span<const common::RecordSuperEnalotto> archivio);

// The points of ranking positions 0 to 14.
inline constexpr std::array<std::int32_t, 15> TabellaPunti{25, 20, 18, 16, 14, 12, 10, 9, 8, 7, 6, 5, 4, 3, 2};

// The criteria's captions, row k at element k; the other games name row 1 "Numeri spia".
const std::string& DescrizioneCriterio(GiocoKestrel gioco, int k);
// Whether the game's run scores row k (the other games never score rows 2, 12 and 13).
bool CriterioAttivo(GiocoKestrel gioco, int k);

struct RisultatoKestrel {
    std::array<std::int32_t, 91> Punteggi{}; // by number 1..90
    // What a criterion could not do (the draws it needed lie before the first of the
    // archive, no group to choose): it gave no points, and the play says why.
    std::vector<std::string> Note;
};

struct InputKestrel {
    GiocoKestrel Gioco = GiocoKestrel::Lotto;
    const EstrazioniKestrel* Estrazioni = nullptr;
    ParametriKestrel Parametri{};         // records 1 to 15 at elements 0 to 14
    std::int32_t InizioRicerca = 1;       // "InizioRicerca" of the game's settings section
    common::Filtro Filtro;                // the number restriction
    std::function<void(int)> Avanzamento; // told the criterion being scored
};

// Scores the criteria in row order. Before each, stop, when given, is asked: a true answer
// ends the run there, with the points of the criteria scored so far.
RisultatoKestrel EseguiKestrel(const InputKestrel& input, const std::function<bool()>& stop = {});

} // namespace forecast
