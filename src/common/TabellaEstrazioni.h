#pragma once
// The draws of a game in one shape: wheels of values with each draw's restriction verdict, and a
// presence index per (wheel, value) telling at which positions of which draws a value stands. The
// spy engine, the spy methods and the rational family's follow-up tables all read draws through it.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <cstdint>
#include <span>
#include <vector>

namespace common {

// Values are numbers 1 to 90 or pair sums 1 to 179; 0 is a missing number.
inline constexpr int ValoriPossibili = 180;

// The draws Inizio..Fine of a game: Ruote wheels (from 1) of Posizioni values (from 1) each.
struct TabellaEstrazioni {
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
    // Whether wheel r drew in draw d: one that did not (the Nazionale before it began, a draw
    // missing from a history) holds only missing values.
    bool Estratta(std::int32_t d, int r) const {
        if (!Contiene(d)) return false;
        const std::uint8_t* v = Ruota(d, r);
        for (int q = 0; q < Posizioni; ++q)
            if (v[q] != 0) return true;
        return false;
    }
};

// Lotto: 11 wheels of 5 numbers; ordinate sorts each wheel ascending (a missing number stays 0
// and makes the wheel empty). Numbers outside 1..90 are stored as missing.
TabellaEstrazioni TabellaLotto(std::span<const RecordEstrazione> archivio, std::int32_t inizio, std::int32_t fine,
                         const Filtro& filtro, bool ordinate = false);
// 10eLotto: one wheel of the twenty numbers derived from each Lotto draw, ascending; a draw
// they can't be derived from is not readable.
TabellaEstrazioni Tabella10eLotto(std::span<const RecordEstrazione> archivio, std::int32_t inizio,
                            std::int32_t fine, const Filtro& filtro);
// SuperEnalotto: one wheel of the six main numbers; a draw missing one is not readable.
TabellaEstrazioni TabellaSuperEnalotto(std::span<const RecordSuperEnalotto> archivio, std::int32_t inizio,
                                 std::int32_t fine, const Filtro& filtro);
// The ten pair sums of every wheel of a five-number table, in the order (1,2), (1,3), (1,4),
// (1,5), (2,3), (2,4), (2,5), (3,4), (3,5), (4,5); a sum above massimo loses massimo (massimo
// 90 keeps 90 and turns 91..179 into 1..89). A wheel missing a number gives ten zeros.
TabellaEstrazioni TabellaSomme(const TabellaEstrazioni& numeri, int massimo);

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
    explicit IndicePresenze(const TabellaEstrazioni& t, std::span<const int> soloValori = {});
    std::span<const Presenza> Di(int ruota, int valore) const;
    // The first admitted draw after dopo, up to fino, where the value stands on the wheel at
    // one of the positions posti; 0 when there is none.
    std::int32_t Prossima(int ruota, int valore, std::uint32_t posti, std::int32_t dopo, std::int32_t fino) const;
    const TabellaEstrazioni& Tabella() const { return *tabella_; }

private:
    const TabellaEstrazioni* tabella_;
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

} // namespace common
