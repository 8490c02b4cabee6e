#pragma once
// Delays and frequencies of the Lotto terni: a terno comes out when its three numbers are
// all among the five of one chosen wheel in one draw. Delays count the draws in which at
// least one chosen wheel was drawn, all chosen wheels together; frequencies count
// wheel-draws.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

struct ParametriTerni {
    common::Periodo Periodo;           // first and last draw index, from 1
    std::array<bool, 12> Ruote{};      // 1 to 11 (Bari to Nazionale); element 0 unused
    common::Filtro Filtro;             // the search restrictions
};

// The statistics of every terno over one range, looked up by its numbers in any order.
class StatisticheTerni {
public:
    std::int32_t EstrazioniContate = 0;
    bool Interrotta = false;
    // The position (from 0) of the last counted draw with the terno, -1 when never out.
    std::int32_t UltimaUscita(int a, int b, int c) const { return ultima_[Indice(a, b, c)]; }
    std::int32_t Frequenza(int a, int b, int c) const { return frequenza_[Indice(a, b, c)]; }
    // EstrazioniContate - 1 - UltimaUscita: 0 when out in the last counted draw.
    std::int32_t Ritardo(int a, int b, int c) const { return EstrazioniContate - 1 - UltimaUscita(a, b, c); }

    StatisticheTerni() : ultima_(Celle, -1), frequenza_(Celle, 0) {}
    void Uscito(int a, int b, int c, std::int32_t posizione) { // a < b < c
        const std::size_t i = IndiceOrdinato(a, b, c);
        ultima_[i] = posizione;
        ++frequenza_[i];
    }

private:
    static constexpr std::size_t Celle = 91 * 91 * 91;
    static std::size_t IndiceOrdinato(int a, int b, int c) {
        return (static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b)) * 91 + static_cast<std::size_t>(c);
    }
    static std::size_t Indice(int a, int b, int c);
    std::vector<std::int32_t> ultima_, frequenza_;
};

// One scan of the draws Inizio..Fine (cut to the archive) that the restrictions accept.
// stop, when given, is told d - Inizio at every 50th draw d; a true answer ends the scan
// marked Interrotta.
StatisticheTerni CalcolaStatisticheTerni(std::span<const common::RecordEstrazione> archivio, const ParametriTerni& p,
                                         const std::function<bool(std::int32_t)>& stop = {});

// A terno as its list shows it, numbers in walk order.
struct RigaTerno {
    std::array<int, 3> Numeri{};
    bool MaiUscito = false;
    std::int32_t Ritardo = 0, Frequenza = 0;
};

// "·1.·2.90": each number right-aligned in two characters, joined by ".".
std::string TestoTerno(const std::array<int, 3>& numeri);

// Walks the terni of the groups (each in its order, numbers the restriction allows)
// and calls visita(terno) for each, a changing slowest.
template <class Visita>
void PercorriTerni(const std::vector<std::vector<int>>& gruppi, const common::Filtro& filtro, Visita&& visita) {
    for (const std::vector<int>& gruppo : gruppi) {
        std::vector<int> g;
        for (int n : gruppo)
            if (filtro.NumeroConsentito(n)) g.push_back(n);
        for (std::size_t i = 0; i < g.size(); ++i)
            for (std::size_t j = i + 1; j < g.size(); ++j)
                for (std::size_t k = j + 1; k < g.size(); ++k) visita(std::array<int, 3>{g[i], g[j], g[k]});
    }
}

struct ListaRitardiTerni {
    std::vector<RigaTerno> Righe; // the never-drawn first (unless reversed), then the ranks
    std::int64_t MaiUsciti = 0, Terni = 0;
};
// The terni of the groups by delay: the never-drawn in walk order (left out when
// inverso), then up to quanti drawn ones from the greatest delay (the smallest when
// inverso), equal delays in reverse walk order.
ListaRitardiTerni RitardiTerni(const StatisticheTerni& s, const std::vector<std::vector<int>>& gruppi,
                               const common::Filtro& filtro, std::size_t quanti, bool inverso);
// The drawn terni of the groups by frequency, highest first, equal ones in walk order;
// at most quanti.
std::vector<RigaTerno> FrequenzeTerni(const StatisticheTerni& s, const std::vector<std::vector<int>>& gruppi,
                                      const common::Filtro& filtro, std::size_t quanti);

} // namespace stats
