#pragma once
// The spy-outing engine of the spy windows and methods. A game's draws are first put in one
// shape (wheels of values with each draw's restriction verdict); a presence index per (wheel,
// value) tells at which positions of which draws a value stands. Over them:
// - TrovaUscite: the spy outings, the draws and wheels where at least k chosen spies (numbers,
//   or pair sums through TabellaSomme) stand at chosen positions, optionally again in the next draw;
// - ContaSpiati: what comes out with an outing, in the same draw or in the next N usable draws,
//   as numbers, ambi or terni at chosen positions;
// - ElencaSpiati and RaggruppaCombinazioni: the ranked rows of both.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"
#include "common/TabellaEstrazioni.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast::spie {

// The draw table and its presence indexes (common/TabellaEstrazioni.h), by the names the spy
// engine reads them.
using common::IndicePresenze;
using common::IndiceProssimaPresenza;
using common::Posto;
using common::Presenza;
using common::PresenzaPesata;
using common::PresenzeInRuote;
using common::Tabella10eLotto;
using common::TabellaEstrazioni;
using common::TabellaLotto;
using common::TabellaSomme;
using common::TabellaSuperEnalotto;
using common::TuttiIPosti;
using common::ValoriPossibili;

struct CriteriSpie {
    std::vector<int> Spie;                   // distinct values, in the order the outing texts list them
    int Minimo = 1;                          // k
    std::uint32_t Posti = ~std::uint32_t{0}; // the positions the spies are searched at
    std::array<bool, 12> Ruote{false, true}; // wheels 1 to 11
    bool Consecutive = false;                // k of the found spies again in the next draw
    common::Periodo Periodo;                 // the draws that may be spy draws
};

struct UscitaSpia {
    std::int32_t Estrazione = 0;
    int Ruota = 0;
    // The values of its combination text: the spies found, in the order of CriteriSpie::Spie; in
    // the consecutive mode the found entries seen again, in position order (a value twice
    // when two positions hold it).
    std::vector<int> Valori;
};

struct EsitoUscite {
    std::vector<UscitaSpia> Uscite; // by draw, then wheel
    std::int32_t Considerate = 0;   // admitted draws where a chosen wheel holds values
    bool Interrotta = false;
};

// fermo is asked once per admitted draw, in draw order; true ends the search with the outings
// found so far dropped and the draws considered so far counted.
EsitoUscite TrovaUscite(const TabellaEstrazioni& t, const CriteriSpie& c, const std::function<bool()>& fermo = {});
// The same: the outings are read straight from the table, the index is not needed (kept for the
// callers that hold one).
EsitoUscite TrovaUscite(const TabellaEstrazioni& t, const IndicePresenze& indice, const CriteriSpie& c,
                        const std::function<bool()>& fermo = {});

enum class Sorte { Estratti = 1, Ambi = 2, Terni = 3 };

struct CriteriSpiati {
    Sorte Tipo = Sorte::Estratti;
    std::int32_t Successive = 0;   // N; 0 counts the outing's own draw
    std::uint32_t Posti = ~std::uint32_t{0}; // the spied positions
    std::int32_t Fine = 0;         // the following draws are read up to this draw
    bool DopoConsecutiva = false;  // the following draws start two draws after the outing
    bool SoloUltima = false;       // only the N-th following draw is counted
    bool VuotaNonConta = false;    // a following draw missing a spied number does not count toward N
    std::array<bool, 91> Escluse{}; // numbers never counted in the outing's own draw
};

// Only the table of the kind counted is held (the terni table is some three million bytes).
struct ConteggiSpiati {
    explicit ConteggiSpiati(Sorte tipo);
    std::vector<std::int32_t> Estratti; // [n * 6 + p]: p 1..5 by position, 0 the total
    std::vector<std::int32_t> Ambi;     // [a * 91 + b], a < b
    std::vector<std::int32_t> Terni;    // [(a * 91 + b) * 91 + c], a < b < c
};

// Adds what comes out with one outing to the counts, made for c.Tipo. t holds the numbers (never sums); a
// number the filter refuses is never counted.
void ContaSpiati(const TabellaEstrazioni& t, const UscitaSpia& u, const CriteriSpiati& c, const common::Filtro& filtro,
                 ConteggiSpiati& conteggi);
// The same for all the outings at once: each following draw is read once, weighted by the
// outings whose following draws it is among.
void ContaSpiatiTutte(const TabellaEstrazioni& t, std::span<const UscitaSpia> uscite, const CriteriSpiati& c,
                      const common::Filtro& filtro, ConteggiSpiati& conteggi);

struct RigaSpiata {
    std::array<int, 3> Numeri{};
    int Quanti = 1;
    std::int32_t Sortite = 0;
    std::array<std::int32_t, 6> PerPosizione{}; // 1..5, Estratti only
};
// Every counted formation of the kind, highest count first, equal counts by the numbers ascending.
std::vector<RigaSpiata> ElencaSpiati(const ConteggiSpiati& conteggi, Sorte tipo, const common::Filtro& filtro);
// What ElencaSpiati lists from the counts ContaSpiatiTutte makes of the outings, the terni
// counted in a table of the terni alone (a sixth of the size, so it stays in the cache).
std::vector<RigaSpiata> ElencaSpiatiTutte(const TabellaEstrazioni& t, std::span<const UscitaSpia> uscite,
                                          const CriteriSpiati& c, const common::Filtro& filtro);

struct RigaCombinazione {
    std::string Testo;
    std::int32_t Sortite = 0;
};
// Values right-aligned in two characters joined by "-": 5 and 12 give " 5-12".
std::string TestoCombinazione(const std::vector<int>& valori);
// Equal texts as one row with their count, highest count first, equal counts in descending text order.
std::vector<RigaCombinazione> RaggruppaCombinazioni(std::vector<std::string> testi);
// The same for the outings' combination texts (TestoCombinazione of their values).
std::vector<RigaCombinazione> RaggruppaUscite(std::span<const UscitaSpia> uscite);

} // namespace forecast::spie
