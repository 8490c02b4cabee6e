#pragma once
// The pairs of a SuperEnalotto formation: current delay, longest delay, mean delay and
// frequency over the analysed draws (six numbers all there, the draw restrictions passed;
// the numbers the restrictions refuse taken out of every draw and every formation).
#include "common/Periodo.h"
#include "common/RecordSuperEnalotto.h"
#include "stats/delays/TabellaAmbi.h"
#include "stats/games/FormazioniGioco.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats {

// By the index of the formation buttons of the pairs window.
enum class TipoCoppie {
    Cadenza = 0, Decina, Figura, Quindicina, Vertibili, Complementari, Simmetrici, Gemelli, Tutti
};

struct ParametriCoppie {
    common::Periodo Periodo; // draw indexes; a start below 1 is draw 1
    TipoCoppie Tipo = TipoCoppie::Tutti;
    int Classe = -1;          // cadenza, decina, figura, quindicina: the class, every class when < 0
    int RisultatiTutti = 50;  // the rows asked for all 90 numbers
    bool Inverso = false;     // the list's "Ordine inverso"
    bool PerMassimo = false;  // the delays list ranked by longest delay, not current delay
    std::vector<AmboTabella> Sezione; // the ambi table's section for vertibili, complementari, simmetrici
    common::Filtro Filtro;
};

struct RigaCoppia {
    int Primo = 0, Secondo = 0; // in the order of the formation
    bool Vergine = false;       // never drawn in the period
    std::int32_t Ritardo = 0, Massimo = 0, Medio = 0, Frequenza = 0;
};

struct RisultatoCoppie {
    std::vector<RigaCoppia> Righe;
    std::int32_t Analizzate = 0;
    bool Interrotto = false; // stopped before the end of the period: no rows
};

// The rows a list of the formation holds (the never-drawn pairs of the delays list may
// go beyond them).
int RigheCoppie(const ParametriCoppie& p);
bool DaTabellaAmbi(TipoCoppie tipo);

// Both lists ask stop, when given, at every 50th draw index: a true answer ends the
// calculation there, marked Interrotto.
// The delays list: the never-drawn pairs in formation order (not for the reversed order
// of the formations worked out by arithmetic), then the other rows from the longest
// current delay (the longest maximum delay with PerMassimo; Inverso turns both), equal
// keys latest in formation order first, a pair listed once.
RisultatoCoppie RitardiCoppie(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCoppie& p,
                              const std::function<void(std::int32_t)>& avanzamento = {},
                              const std::function<bool()>& stop = {});
// The frequencies list: the most frequent pairs first (Inverso: the least, never-drawn
// ones included), equal frequencies in formation order.
RisultatoCoppie FrequenzeCoppie(std::span<const common::RecordSuperEnalotto> archivio, const ParametriCoppie& p,
                                const std::function<void(std::int32_t)>& avanzamento = {},
                                const std::function<bool()>& stop = {});

} // namespace stats
