#pragma once
// The terzine of a SuperEnalotto formation: their delay (the analysed draws since the
// last one that held all three among its six numbers) and their frequency. A draw is
// analysed when its six numbers are all there and the draw restrictions accept it; the
// numbers the restrictions refuse are taken out of every draw and of every formation.
#include "common/Periodo.h"
#include "common/RecordSuperEnalotto.h"
#include "stats/games/FormazioniGioco.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats {

struct ParametriTerzine {
    common::Periodo Periodo; // draw indexes; a start below 1 is draw 1
    TipoFormazione Tipo = TipoFormazione::Tutti;
    int Classe = -1;     // the class number, every class when < 0
    int Risultati = 50;  // rows of the ranked part of a list
    bool Inverso = false; // delay list: shortest delays first, never-drawn terzine left out
    common::Filtro Filtro;
};

struct RigaTerzina {
    std::array<std::uint8_t, 3> Numeri{}; // in the order of its class (decina 0: 90 first)
    bool MaiUscita = false;
    std::int32_t Ritardo = 0, Frequenza = 0;
};

struct RisultatoTerzine {
    std::vector<RigaTerzina> Righe;
    std::int32_t MaiUscite = 0, Totale = 0; // never-drawn terzine of the formation, and all of them
    std::int32_t Analizzate = 0;            // analysed draws
    bool Interrotto = false;                // stopped before the end of the period: no rows
};

// Both lists ask stop, when given, at every 50th draw index: a true answer ends the
// calculation there, marked Interrotto.
// The delay list: the never-drawn terzine in formation order (unless Inverso), then the
// Risultati drawn terzine with the longest delays (Inverso: the shortest), equal delays
// latest in formation order first.
RisultatoTerzine RitardiTerzine(std::span<const common::RecordSuperEnalotto> archivio, const ParametriTerzine& p,
                                const std::function<void(std::int32_t)>& avanzamento = {},
                                const std::function<bool()>& stop = {});
// The frequency list: the Risultati most frequent drawn terzine, equal frequencies in
// formation order.
RisultatoTerzine FrequenzeTerzine(std::span<const common::RecordSuperEnalotto> archivio, const ParametriTerzine& p,
                                  const std::function<void(std::int32_t)>& avanzamento = {},
                                  const std::function<bool()>& stop = {});

} // namespace stats
