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

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast::spie {

// Values are numbers 1 to 90 or pair sums 1 to 179; 0 is a missing number.
inline constexpr int ValoriPossibili = 180;

// The draws Inizio..Fine of a game: Ruote wheels (from 1) of Posizioni values (from 1) each.
struct TabellaSpie {
    int Ruote = 11, Posizioni = 5;
    std::int32_t Inizio = 1, Fine = 0;
    std::vector<std::uint8_t> Valori; // [((d - Inizio) * Ruote + r - 1) * Posizioni + p - 1]
    std::vector<std::uint8_t> Valida; // [d - Inizio]: readable and passing the draw restrictions

    bool Contiene(std::int32_t d) const { return d >= Inizio && d <= Fine; }
    bool Ammessa(std::int32_t d) const { return Contiene(d) && Valida[static_cast<std::size_t>(d - Inizio)] != 0; }
    // The Posizioni values of wheel r in draw d.
    const std::uint8_t* Ruota(std::int32_t d, int r) const {
        return Valori.data() +
               (static_cast<std::size_t>(d - Inizio) * static_cast<std::size_t>(Ruote) + static_cast<std::size_t>(r - 1)) *
                   static_cast<std::size_t>(Posizioni);
    }
};

// Lotto: 11 wheels of 5 numbers; ordinate sorts each wheel ascending (a missing number stays 0
// and makes the wheel empty). Numbers outside 1..90 are stored as missing.
TabellaSpie TabellaLotto(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio, std::int32_t fine,
                         const common::Filtro& filtro, bool ordinate = false);
// 10eLotto: one wheel of the twenty numbers derived from each Lotto draw, ascending; a draw
// they can't be derived from is not readable.
TabellaSpie Tabella10eLotto(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                            std::int32_t fine, const common::Filtro& filtro);
// SuperEnalotto: one wheel of the six main numbers; a draw missing one is not readable.
TabellaSpie TabellaSuperEnalotto(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t inizio,
                                 std::int32_t fine, const common::Filtro& filtro);
// The ten pair sums of every wheel of a five-number table, in the order (1,2), (1,3), (1,4),
// (1,5), (2,3), (2,4), (2,5), (3,4), (3,5), (4,5); a sum above massimo loses massimo (massimo
// 90 keeps 90 and turns 91..179 into 1..89). A wheel missing a number gives ten zeros.
TabellaSpie TabellaSomme(const TabellaSpie& numeri, int massimo);

// Bit p - 1 for position p.
constexpr std::uint32_t Posto(int p) { return std::uint32_t{1} << (p - 1); }
constexpr std::uint32_t TuttiIPosti(int posizioni) {
    return posizioni >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << posizioni) - 1;
}

struct Presenza {
    std::int32_t Estrazione = 0;
    std::uint32_t Posti = 0; // the positions the value stands at in that draw
};

// Where each value stands: per (wheel, value), the draws in ascending order.
class IndicePresenze {
public:
    // Every value of the table, or only the values asked for (the others are never found).
    explicit IndicePresenze(const TabellaSpie& t, std::span<const int> soloValori = {});
    std::span<const Presenza> Di(int ruota, int valore) const;
    // The first admitted draw after dopo, up to fino, where the value stands on the wheel at
    // one of the positions posti; 0 when there is none.
    std::int32_t Prossima(int ruota, int valore, std::uint32_t posti, std::int32_t dopo, std::int32_t fino) const;
    const TabellaSpie& Tabella() const { return *tabella_; }

private:
    const TabellaSpie* tabella_;
    std::vector<std::uint32_t> inizio_, fine_; // [(r * ValoriPossibili + v)]
    std::vector<Presenza> voci_;
};

// One draw where a value stands on a pool of wheels, with how many wheel positions hold it.
struct PresenzaPesata {
    std::int32_t Estrazione = 0;
    std::int32_t Volte = 0;
};
// The draws, ascending, where the value stands on one of the wheels ruote (readable or not: a
// missing number is never there). A wheel named twice counts twice, as a pooled wheel set asks.
std::vector<PresenzaPesata> PresenzeInRuote(const IndicePresenze& indice, std::span<const int> ruote, int valore);

// For a set of values on a pool of wheels, where the next and the previous draw holding one of
// them lie: Prossima(d) is the first draw d or later holding one (Fine + 1 when none),
// Precedente(d) the last draw d or earlier (0 when none). Built once, it answers in one read.
class IndiceProssimaPresenza {
public:
    IndiceProssimaPresenza(const IndicePresenze& indice, std::span<const int> ruote, std::span<const int> valori);
    // The same from the draws holding one, as flags [d - inizio] for the draws inizio..fine.
    IndiceProssimaPresenza(std::int32_t inizio, std::int32_t fine, std::span<const std::uint8_t> presente);
    std::int32_t Prossima(std::int32_t d) const;
    std::int32_t Precedente(std::int32_t d) const;
    // The memory the index takes.
    std::size_t Byte() const {
        return sizeof *this + (prossima_.capacity() + precedente_.capacity()) * sizeof(std::int32_t);
    }

private:
    std::int32_t inizio_ = 1, fine_ = 0;
    std::vector<std::int32_t> prossima_, precedente_; // [d - inizio_ + 1], d from inizio_ - 1 to fine_ + 1
};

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
EsitoUscite TrovaUscite(const TabellaSpie& t, const CriteriSpie& c, const std::function<bool()>& fermo = {});
// The same: the outings are read straight from the table, the index is not needed (kept for the
// callers that hold one).
EsitoUscite TrovaUscite(const TabellaSpie& t, const IndicePresenze& indice, const CriteriSpie& c,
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
void ContaSpiati(const TabellaSpie& t, const UscitaSpia& u, const CriteriSpiati& c, const common::Filtro& filtro,
                 ConteggiSpiati& conteggi);
// The same for all the outings at once: each following draw is read once, weighted by the
// outings whose following draws it is among.
void ContaSpiatiTutte(const TabellaSpie& t, std::span<const UscitaSpia> uscite, const CriteriSpiati& c,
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
std::vector<RigaSpiata> ElencaSpiatiTutte(const TabellaSpie& t, std::span<const UscitaSpia> uscite,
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
