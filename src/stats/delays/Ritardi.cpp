#include "common/SoloCalcolo.h"
#include "stats/delays/Ritardi.h"

#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace stats {

namespace {

// The chosen wheels and positions as short lists, read once per calculation.
struct Scelta {
    std::vector<int> ruote;     // 0-based wheel indexes
    std::vector<int> posizioni; // 0-based positions
    const common::Filtro& filtro;
    Scelta(const std::array<bool, 12>& r, const std::array<bool, 6>& p, const common::Filtro& f) : filtro(f) {
        for (int i = 1; i <= 11; ++i)
            if (r[static_cast<std::size_t>(i)]) ruote.push_back(i - 1);
        for (int i = 1; i <= 5; ++i)
            if (p[static_cast<std::size_t>(i)]) posizioni.push_back(i - 1);
    }
};

// Hands every number of the draw at the chosen wheels and positions to visita; true when
// the draw is counted (at least one chosen wheel drawn). A draw the restrictions refuse
// is neither examined nor counted.
template <class Visita>
bool Esamina(const common::RecordEstrazione& rec, const Scelta& s, Visita&& visita) {
    if (!s.filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return false;
    bool contata = false;
    for (int w : s.ruote) {
        bool estratta = true;
        for (int p : s.posizioni) {
            const int n = rec.Ruote[w][p];
            if (n == 0) {
                estratta = false;
                break;
            }
            // A byte beyond 90 is no Lotto number: a damaged record is read past, not indexed.
            if (n <= 90) visita(n);
        }
        contata = contata || estratta;
    }
    return contata;
}

// Current delays read back from fine: the scan ends once every number was seen, tested
// when `marca` records were read and then every 10, or after draw 1.
std::array<std::int32_t, 91> Attuali(std::span<const common::RecordEstrazione> archivio, std::int32_t fine,
                                     const Scelta& s, int marca) {
    std::array<std::int32_t, 91> ritardo{};
    std::array<bool, 91> visto{};
    int visti = 0, letti = 0;
    std::int32_t k = 0;
    fine = std::min<std::int32_t>(fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = fine; d >= 1; --d) {
        if (letti >= marca) {
            if (visti == 90) break;
            marca += 10;
        }
        ++letti;
        const bool contata = Esamina(archivio[static_cast<std::size_t>(d - 1)], s, [&](int n) {
            if (visto[static_cast<std::size_t>(n)]) return;
            visto[static_cast<std::size_t>(n)] = true;
            ritardo[static_cast<std::size_t>(n)] = k;
            ++visti;
        });
        if (contata) ++k;
    }
    for (int n = 1; n <= 90; ++n)
        if (!visto[static_cast<std::size_t>(n)]) ritardo[static_cast<std::size_t>(n)] = k;
    return ritardo;
}

// Numbers 1..90 with greater keys first, equal keys by number ascending.
template <class Chiave>
std::vector<int> Discendenti(const common::Filtro& filtro, Chiave chiave) {
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n)) numeri.push_back(n);
    std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) { return chiave(a) > chiave(b); });
    return numeri;
}

// The five numbers of a wheel as the bytes of one word, position 1 in the lowest byte.
std::uint64_t ParolaRuota(const std::uint8_t* v) {
    std::uint64_t x = 0;
    for (std::size_t q = 0; q < 5; ++q) x |= std::uint64_t{v[q]} << (8 * q);
    return x;
}

constexpr std::uint64_t kAlti = 0x8080808080ULL, kBassi = 0x7F7F7F7F7FULL;

// The bytes of x, among those of maschera, that hold a Lotto number (1 to 90): their high
// bits. No carry crosses a byte, so each byte answers for itself.
std::uint64_t ByteSani(std::uint64_t x, std::uint64_t maschera) {
    const std::uint64_t nonZero = ((x & kBassi) + kBassi) | x;        // high bit: byte != 0
    const std::uint64_t oltre = ((x & kBassi) + 0x2525252525ULL) | x; // high bit: byte >= 91
    return nonZero & ~oltre & kAlti & maschera;
}

// The historical delays of every number in one pass over the period, all wheels and
// positions at once. A draw first writes its count (the counted draws before it) over the
// last reading of each number read in it; then every number moves on together, with no
// branch: one read in the draw ends the run since its reading before, the counted draws
// between the two, which is its new historical delay when longer. The reading before the
// first one is -1, so the run before a number's first outing counts whole; a number read
// twice in a draw, or in a draw that is not counted and again in the next counted one
// (which has the same count, as in CorseStoriche), ends a run of -1, which changes nothing.
// Slot 0 takes every write that reads nothing: a position or a wheel not chosen, a byte past
// 90, what follows a 0 that ended a wheel's reading; it is never read back. The eleven
// wheels are walked whole, the ones not chosen included, so the walk has a fixed length.
// Corsa is wide enough for the period's draws: 16 bits move twice the numbers at a time.
template <class Corsa>
bool StoriciInUnPasso(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio, std::int32_t fine,
                      const Scelta& s, const std::function<void(std::int32_t)>& avanzamento,
                      const std::function<bool()>& stop, std::array<std::int32_t, 91>& storico) {
    constexpr std::size_t kSlot = 96; // 0..90 and a whole number of vector lanes
    alignas(64) std::array<Corsa, kSlot> lettura, precedente, massimo{};
    lettura.fill(-1);
    precedente.fill(-1);
    // For each wheel: its chosen positions' bytes (none for a wheel not chosen), their high
    // bits, and whether the wheel counts a draw when it was drawn.
    std::uint64_t posizioni = 0;
    for (const int q : s.posizioni) posizioni |= std::uint64_t{0xFF} << (8 * q);
    const auto primaScelta = static_cast<std::size_t>(s.posizioni.empty() ? 0 : s.posizioni.front());
    std::array<std::uint64_t, 11> maschera{}, alti{};
    std::array<unsigned, 11> conta{};
    for (const int w : s.ruote) {
        const auto i = static_cast<std::size_t>(w);
        maschera[i] = posizioni;
        alti[i] = posizioni & kAlti;
        conta[i] = 1;
    }

    Corsa c = 0;
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if ((d - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(d - inizio);
            if (stop && stop()) return false;
        }
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (!s.filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        unsigned contata = 0;
        for (std::size_t w = 0; w < 11; ++w) {
            const std::uint64_t x = ParolaRuota(rec.Ruote[w]) & maschera[w];
            const auto numero = [&](std::size_t q) { return static_cast<unsigned>((x >> (8 * q)) & 0xFF); };
            // Nearly every wheel holds its chosen numbers whole, or none at all (not drawn
            // that day, as before Nazionale began): one test settles either.
            if (ByteSani(x, alti[w]) == alti[w]) {
                for (std::size_t q = 0; q < 5; ++q) lettura[numero(q)] = c;
                contata |= conta[w];
                continue;
            }
            if (numero(primaScelta) == 0) continue;
            // Cut short by a 0, or holding a byte past 90: read number by number.
            unsigned vivo = 0xFF;
            for (const int q : s.posizioni) {
                const unsigned n = numero(static_cast<std::size_t>(q));
                vivo = n == 0 ? 0u : vivo;
                const unsigned i = n & vivo;
                lettura[i <= 90 ? i : 0] = c;
            }
            contata |= vivo;
        }
        const auto ultimaContata = static_cast<Corsa>(c - 1);
        for (std::size_t n = 0; n < kSlot; ++n) {
            const Corsa l = lettura[n];
            const auto letto = static_cast<Corsa>(l == c ? -1 : 0);
            massimo[n] = std::max(massimo[n], static_cast<Corsa>((ultimaContata - precedente[n]) & letto));
            precedente[n] = l;
        }
        c = static_cast<Corsa>(c + (contata != 0 ? 1 : 0));
    }
    std::copy_n(massimo.begin() + 1, 90, storico.begin() + 1);
    return true;
}

// The historical delays over a few chosen wheels: each number read ends its run at once,
// wheel by wheel, so a call for one wheel walks that wheel alone, where the pass above
// walks the eleven and moves all 96 slots on at every draw whatever was asked. The runs are
// those of the pass above: the reading before the first one is -1, and a number read again
// with the same count (twice in a draw, or in an uncounted draw and the next counted one)
// ends a run of -1, which changes nothing.
bool StoriciDelleRuote(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio, std::int32_t fine,
                       const Scelta& s, const std::function<void(std::int32_t)>& avanzamento,
                       const std::function<bool()>& stop, std::array<std::int32_t, 91>& storico) {
    // A slot for every byte: one past 90 (a damaged record, read past) indexes a slot that is
    // never read back, so that a wheel held whole is read with no test per number.
    std::array<std::int32_t, 256> ultima;
    ultima.fill(-1);
    std::array<std::int32_t, 256> massimo{};
    if (s.posizioni.empty()) {
        storico.fill(0);
        return true;
    }
    const auto primaScelta = static_cast<std::size_t>(s.posizioni.front());
    // The positions not chosen read as 0xFF, so that only a chosen 0 (a wheel cut short) shows.
    std::uint64_t altre = 0xFFFFFFFFFFULL;
    for (const int q : s.posizioni) altre &= ~(std::uint64_t{0xFF} << (8 * q));
    const bool cinque = s.posizioni.size() == 5;
    std::int32_t c = 0;
    const auto esce = [&](unsigned n) {
        massimo[n] = std::max(massimo[n], c - ultima[n] - 1);
        ultima[n] = c;
    };
    for (std::int32_t blocco = inizio; blocco <= fine; blocco += 50) {
        if (avanzamento) avanzamento(blocco - inizio);
        if (stop && stop()) return false;
        const std::int32_t fineBlocco = std::min(fine, blocco + 49);
        if (s.ruote.size() == 1 && cinque) {
            // One wheel, every position: the walk of the windows that list each wheel apart,
            // as tight as it goes.
            const auto w = static_cast<std::size_t>(s.ruote.front());
            const common::Filtro& filtro = s.filtro;
            for (std::int32_t d = blocco; d <= fineBlocco; ++d) {
                const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
                const std::uint8_t* v = rec.Ruote[w];
                if (v[0] == 0 || !filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
                const std::uint64_t x = ParolaRuota(v);
                if ((((x - 0x0101010101ULL) & ~x) & kAlti) == 0) {
                    esce(v[0]);
                    esce(v[1]);
                    esce(v[2]);
                    esce(v[3]);
                    esce(v[4]);
                    ++c;
                    continue;
                }
                for (std::size_t q = 0; q < 5 && v[q] != 0; ++q) esce(v[q]);
            }
            continue;
        }
        for (std::int32_t d = blocco; d <= fineBlocco; ++d) {
            const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
            // A draw that none of the chosen wheels drew reads nothing and counts nothing,
            // whatever its date: the date is checked only for a draw that has something to read.
            bool daLeggere = false;
            for (const int w : s.ruote) daLeggere = daLeggere || rec.Ruote[w][primaScelta] != 0;
            if (!daLeggere || !s.filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
            bool contata = false;
            for (const int w : s.ruote) {
                const std::uint8_t* v = rec.Ruote[w];
                const std::uint64_t x = ParolaRuota(v) | altre;
                // Nearly every wheel holds its chosen numbers whole (no 0 among them): each read.
                if ((((x - 0x0101010101ULL) & ~x) & kAlti) == 0) {
                    if (cinque)
                        for (std::size_t q = 0; q < 5; ++q) esce(v[q]);
                    else
                        for (const int q : s.posizioni) esce(v[q]);
                    contata = true;
                    continue;
                }
                // Cut short by a 0: read up to it, and the wheel counts no draw.
                for (const int q : s.posizioni) {
                    if (v[q] == 0) break;
                    esce(v[q]);
                }
            }
            if (contata) ++c;
        }
    }
    std::copy_n(massimo.begin() + 1, 90, storico.begin() + 1);
    return true;
}

// Up to this many chosen wheels the wheel-by-wheel walk costs less than the pass that
// walks all eleven.
constexpr std::size_t kRuotePerRuota = 4;

} // namespace

std::int32_t CentesimiDi(std::int32_t attuale, std::int32_t storico) {
    if (storico <= 0 || attuale <= 0) return 0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(attuale) * 100 / storico);
}

RisultatoRitardi CalcolaRitardi(std::span<const common::RecordEstrazione> archivio, const ParametriRitardi& p,
                                const std::function<void(std::int32_t)>& avanzamento,
                                const std::function<bool()>& stop) {
    const Scelta s(p.Ruote, p.Posizioni, p.Filtro);
    RisultatoRitardi r;
    r.Attuale = Attuali(archivio, p.Periodo.Fine, s, 30);

    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const auto passo = s.ruote.size() <= kRuotePerRuota ? StoriciDelleRuote
                       : static_cast<std::int64_t>(fine) - inizio < std::numeric_limits<std::int16_t>::max()
                           ? StoriciInUnPasso<std::int16_t>
                           : StoriciInUnPasso<std::int32_t>;
    if (!passo(archivio, inizio, fine, s, avanzamento, stop, r.Storico)) {
        r.Interrotto = true;
        return r;
    }

    for (std::size_t n = 1; n <= 90; ++n) {
        if (r.Storico[n] <= 0) continue;
        r.Rapporto[n] = static_cast<double>(r.Attuale[n]) / static_cast<double>(r.Storico[n]);
        r.Centesimi[n] = CentesimiDi(r.Attuale[n], r.Storico[n]);
    }
    return r;
}

OrdineRitardi OrdineDaTesto(std::string_view testo) {
    if (testo == "Ordina per ritardo storico") return OrdineRitardi::Storico;
    if (testo == "Ordina per rapporto storico/attuale") return OrdineRitardi::Rapporto;
    if (testo == "Ordina per numero") return OrdineRitardi::Numero;
    return OrdineRitardi::Attuale;
}

std::vector<int> OrdinaRitardi(const RisultatoRitardi& r, OrdineRitardi ordine, const common::Filtro& filtro) {
    switch (ordine) {
    case OrdineRitardi::Storico: return Discendenti(filtro, [&](int n) { return r.Storico[static_cast<std::size_t>(n)]; });
    case OrdineRitardi::Rapporto: return Discendenti(filtro, [&](int n) { return r.Centesimi[static_cast<std::size_t>(n)]; });
    case OrdineRitardi::Numero: return Discendenti(filtro, [](int) { return 0; });
    case OrdineRitardi::Attuale: break;
    }
    return Discendenti(filtro, [&](int n) { return r.Attuale[static_cast<std::size_t>(n)]; });
}

std::array<std::string, 4> TestiRigaRitardi(const RisultatoRitardi& r, const std::vector<int>& numeri, std::size_t i) {
    if (i >= numeri.size()) return {};
    const auto n = static_cast<std::size_t>(numeri[i]);
    return {std::to_string(n), std::to_string(r.Attuale[n]), std::to_string(r.Storico[n]),
            vb::Format(r.Centesimi[n] / 100.0, "0.00", true)};
}

std::vector<std::pair<int, std::int32_t>> Top15Ruota(std::span<const common::RecordEstrazione> archivio,
                                                     std::int32_t fine, int ruota,
                                                     const std::array<bool, 6>& posizioni,
                                                     const common::Filtro& filtro) {
    std::array<bool, 12> ruote{};
    if (ruota >= 1 && ruota <= 11) ruote[static_cast<std::size_t>(ruota)] = true;
    const auto ritardi = Attuali(archivio, fine, Scelta(ruote, posizioni, filtro), 100);
    std::vector<std::pair<int, std::int32_t>> top;
    for (int n : Discendenti(filtro, [&](int x) { return ritardi[static_cast<std::size_t>(x)]; })) {
        if (top.size() == 15) break;
        top.emplace_back(n, ritardi[static_cast<std::size_t>(n)]);
    }
    return top;
}

} // namespace stats
