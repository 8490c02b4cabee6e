#pragma once
// Positional delays of the ambi: the ambi of a formation stand in a ranking that works as
// a queue (an ambo that comes out on a chosen wheel leaves its place and goes to the end),
// and each ambo gets its chronological delay RC (counted draws since it last came out),
// its place, and its positional delay RP (counted draws, up to the last, in which it kept
// the same place).
//
// A draw counts when a chosen wheel has all five numbers in it (and, with soloFormazione,
// when an ambo of the formation came out in it); other draws change nothing. The search
// restrictions play no part.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "stats/delays/Ambi.h"
#include "stats/delays/TabellaAmbi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

// The formation's ambi in list order. FamigliaAmbi numbers the nine formation buttons
// (TuttiGliAmbi = all 4005 ambi). numero picks one member of the families 0..3; outside
// the family's members the whole family is taken, member by member. The table families
// need the table (none without it).
std::vector<AmboTabella> AmbiFormazione(FamigliaAmbi formazione, int numero, const TabellaAmbi* tabella);

// Where the positional pass has to start so that it ends in the same state as a pass
// from the first draw: the draw in which the ambo (of all 4005) with the largest current
// delay last came out, or the first counted draw when some ambo never came out; 1 when
// no draw up to fine counts. Draws 1..fine, chosen wheels ruote[1..11].
std::int32_t InizioRitardiPosizioneAmbi(std::span<const common::RecordEstrazione> archivio, std::int32_t fine,
                                    const std::array<bool, 12>& ruote);

struct RigaPosizioneAmbo {
    AmboTabella Ambo;
    std::int32_t RP = 0, RC = 0, Posizione = 0;
};

struct RisultatoPosizioneAmbi {
    std::vector<RigaPosizioneAmbo> Righe; // in ranking order; Posizione is the row number
    std::int32_t Inizio = 0, Fine = 0;       // the draws of the pass
    std::int32_t Ultima = 0;                 // fine, or the draw at which the pass was stopped
    std::int32_t Contate = 0;                // J, counted draws of the pass
    bool Interrotta = false;
};

struct ParametriPosizioneAmbi {
    common::Periodo Periodo;
    std::array<bool, 12> Ruote{}; // 1..11
    bool SoloFormazione = false;  // count only draws in which an ambo of the formation came out
};

struct AvvisiPosizioneAmbi {
    // Asked before each draw of the pass; true stops it there.
    std::function<bool()> Fermata;
    // Told at every 50th draw of the pass (0 included): draws walked, counted draws J.
    std::function<void(std::int32_t passo, std::int32_t contate)> Avanzamento;
};

// The positional pass over draws p.Inizio..p.Fine. Each counted draw costs the rows from
// the highest one that moved down to the end of the list. A formation that lists an ambo
// twice moves only its first row.
RisultatoPosizioneAmbi CalcolaRitardiPosizioneAmbi(std::span<const common::RecordEstrazione> archivio,
                                                      std::span<const AmboTabella> formazione,
                                                      const ParametriPosizioneAmbi& p,
                                                      const AvvisiPosizioneAmbi& avvisi = {});

// The list's ambo text: the first number, "-", the second, each in two characters.
std::string TestoAmboPosizione(const AmboTabella& ambo);
// RP / RC with three decimals and the decimal comma; "0,000" when RC is 0.
std::string RapportoPosizioneAmbo(std::int32_t rp, std::int32_t rc);

} // namespace stats
