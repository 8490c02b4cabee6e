#include "common/SoloCalcolo.h"
#include "forecast/spymethod/ValutaConfigurazione.h"
#include "vb/vb.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <tuple>

namespace forecast::metodospia {

using spie::Posto;

int RigaValutazione::DecimiPercento() const {
    if (Presenze < 1 || Sortite < 1) return -1;
    // Halves round up, as the list's mask does for these positive values.
    return static_cast<int>((static_cast<std::int64_t>(Presenze) * 2000 + Sortite) / (2 * static_cast<std::int64_t>(Sortite)));
}

namespace {

using Parole = std::vector<std::uint64_t>;

void Accendi(Parole& b, std::size_t i) { b[i >> 6] |= std::uint64_t{1} << (i & 63); }

} // namespace

struct ArchivioSpie::Condivisi {
    // Per number 1..90, a bitset over the draws of the period.
    struct PerNumero {
        std::size_t Parole = 0;
        std::vector<std::uint64_t> Bit; // [n * Parole + w]
        const std::uint64_t* Di(int n) const { return Bit.data() + static_cast<std::size_t>(n) * Parole; }
    };
    struct Seguiti {
        PerNumero Finestre;               // bit o: n stands in o+1..o+C on the game wheels at the positions
        // The same turned round, bit n of draw o, and its bits per draw on average: a spy with few
        // outings adds up their numbers faster than it intersects ninety bitsets of every draw.
        std::vector<std::array<std::uint64_t, 2>> Numeri;
        double BitPerEstrazione = 0;
        // [n * Passi + i]: appearances of n in the first i draws; one number's counts lie together,
        // as a row's total reads them at each of its spy's outings.
        std::vector<std::uint32_t> Somme;
        std::size_t Passi = 0;
        const std::uint32_t* Di(int n) const { return Somme.data() + static_cast<std::size_t>(n) * Passi; }
    };
    std::int32_t Inizio = 0, Fine = 0;
    std::map<std::tuple<int, int, std::uint32_t>, PerNumero> Spie;
    std::map<std::tuple<int, int, int, std::uint32_t, int>, Seguiti> Spiati;
};

ArchivioSpie::ArchivioSpie(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                           std::int32_t fine, const common::Filtro& filtro)
    : Tabella(spie::TabellaLotto(archivio, inizio, fine, filtro)), Cache(std::make_unique<Condivisi>()) {}

ArchivioSpie::~ArchivioSpie() = default;

namespace {

using PerNumero = ArchivioSpie::Condivisi::PerNumero;

// The common words of two bitsets, counted with the processor's own instruction where it has one:
// the build targets the oldest x86-64, whose library routine is several times slower.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("popcnt"))) int ComuniVeloce(const std::uint64_t* a, const std::uint64_t* b, std::size_t n) {
    int s = 0;
    for (std::size_t w = 0; w < n; ++w) s += __builtin_popcountll(a[w] & b[w]);
    return s;
}
#endif
int ComuniPortabile(const std::uint64_t* a, const std::uint64_t* b, std::size_t n) {
    int s = 0;
    for (std::size_t w = 0; w < n; ++w) s += std::popcount(a[w] & b[w]);
    return s;
}
int Comuni(const std::uint64_t* a, const std::uint64_t* b, std::size_t n) {
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool veloce = __builtin_cpu_supports("popcnt");
    if (veloce) return ComuniVeloce(a, b, n);
#endif
    return ComuniPortabile(a, b, n);
}
using Seguiti = ArchivioSpie::Condivisi::Seguiti;

bool Presente(const spie::TabellaEstrazioni& t, std::int32_t d, std::span<const int> ruote, std::uint32_t posti, int n) {
    for (int r : ruote) {
        if (r == 0) continue;
        const std::uint8_t* v = t.Ruota(d, r);
        for (int p = 1; p <= 5; ++p)
            if ((posti & Posto(p)) && v[p - 1] == n) return true;
    }
    return false;
}

// The latest of the last C draws of the period where n stands on the wheels at the positions;
// a look-back reaching before the first draw counts the draws that exist.
std::int32_t UltimaUscita(const spie::TabellaEstrazioni& t, std::int32_t fine, int colpi, std::span<const int> ruote,
                          std::uint32_t posti, int n) {
    for (std::int32_t d = fine; d > fine - colpi && d >= t.Inizio; --d)
        if (Presente(t, d, ruote, posti, n)) return d;
    return 0;
}

// The shared tables hold a few search states at most: a search visits its wheel sets in turn.
template <class M>
void Limita(M& mappa) {
    if (mappa.size() > 12) mappa.clear();
}

const PerNumero& SpieDi(ArchivioSpie::Condivisi& k, const spie::TabellaEstrazioni& t, std::int32_t inizio, std::int32_t fine,
                        const Configurazione& c) {
    const auto chiave = std::make_tuple(c.RuoteRicerca[0], c.RuoteRicerca[1], c.PostiSpia);
    if (auto i = k.Spie.find(chiave); i != k.Spie.end()) return i->second;
    Limita(k.Spie);
    PerNumero b;
    const auto d = static_cast<std::size_t>(fine - inizio + 1);
    b.Parole = (d + 63) / 64;
    b.Bit.assign(91 * b.Parole, 0);
    for (std::int32_t e = inizio; e <= fine; ++e)
        for (int r : c.RuoteRicerca) {
            if (r == 0) continue;
            const std::uint8_t* v = t.Ruota(e, r);
            for (int q = 1; q <= 5; ++q)
                if ((c.PostiSpia & Posto(q)) && v[q - 1] >= 1 && v[q - 1] <= 90)
                    Accendi(b.Bit, static_cast<std::size_t>(v[q - 1]) * b.Parole * 64 + static_cast<std::size_t>(e - inizio));
        }
    return k.Spie.emplace(chiave, std::move(b)).first->second;
}

const Seguiti& SpiatiDi(ArchivioSpie::Condivisi& k, const spie::TabellaEstrazioni& t, std::int32_t inizio, std::int32_t fine,
                        const Configurazione& c, int colpi) {
    const auto chiave = std::make_tuple(c.RuoteGioco[0], c.RuoteGioco[1], c.RuoteGioco[2], c.PostiSpiati, colpi);
    if (auto i = k.Spiati.find(chiave); i != k.Spiati.end()) return i->second;
    Limita(k.Spiati);
    Seguiti s;
    const auto d = static_cast<std::size_t>(fine - inizio + 1);
    s.Finestre.Parole = (d + 63) / 64;
    s.Finestre.Bit.assign(91 * s.Finestre.Parole, 0);
    s.Numeri.assign(d, {0, 0});
    s.Passi = d + 1;
    s.Somme.assign(91 * s.Passi, 0);
    for (std::int32_t e = inizio; e <= fine; ++e) {
        const auto i = static_cast<std::size_t>(e - inizio);
        for (int g : c.RuoteGioco) {
            if (g == 0) continue;
            const std::uint8_t* v = t.Ruota(e, g);
            for (int q = 1; q <= 5; ++q) {
                const int m = v[q - 1];
                if (!(c.PostiSpiati & Posto(q)) || m < 1 || m > 90) continue;
                ++s.Somme[static_cast<std::size_t>(m) * s.Passi + i + 1];
                // The outings whose colpi hold draw e: e - C .. e - 1, inside the period.
                for (std::int32_t o = std::max(e - colpi, inizio); o < e; ++o) {
                    Accendi(s.Finestre.Bit, static_cast<std::size_t>(m) * s.Finestre.Parole * 64 + static_cast<std::size_t>(o - inizio));
                    s.Numeri[static_cast<std::size_t>(o - inizio)][static_cast<std::size_t>(m >> 6)] |= std::uint64_t{1}
                                                                                                        << (m & 63);
                }
            }
        }
    }
    for (std::size_t n = 1; n <= 90; ++n)
        for (std::size_t i = 1; i <= d; ++i) s.Somme[n * s.Passi + i] += s.Somme[n * s.Passi + i - 1];
    std::size_t bit = 0;
    for (std::size_t n = 1; n <= 90; ++n)
        bit += static_cast<std::size_t>(
            Comuni(s.Finestre.Di(static_cast<int>(n)), s.Finestre.Di(static_cast<int>(n)), s.Finestre.Parole));
    s.BitPerEstrazione = static_cast<double>(bit) / static_cast<double>(d);
    return k.Spiati.emplace(chiave, std::move(s)).first->second;
}

} // namespace

std::vector<RigaValutazione> ValutaConfigurazione(const ArchivioSpie& a, const Configurazione& c,
                                                  const ParametriValutazione& p) {
    const spie::TabellaEstrazioni& t = a.Tabella;
    const std::int32_t inizio = std::max(p.Periodo.Inizio, t.Inizio), fine = std::min(p.Periodo.Fine, t.Fine);
    if (fine < inizio || p.Risultati < 1) return {};
    const int colpi = std::max(p.Colpi, 0);
    ArchivioSpie::Condivisi& k = *a.Cache;
    if (k.Inizio != inizio || k.Fine != fine) {
        k.Spie.clear();
        k.Spiati.clear();
        k.Inizio = inizio;
        k.Fine = fine;
    }
    const PerNumero& spie = SpieDi(k, t, inizio, fine, c);
    const Seguiti& seguiti = SpiatiDi(k, t, inizio, fine, c, colpi);
    const std::size_t parole = spie.Parole, d = static_cast<std::size_t>(fine - inizio + 1);

    std::vector<RigaValutazione> ordin;
    // Every spy's outings one after the other, latest first: a row's total reads them again.
    std::vector<std::int32_t> uscite;
    std::array<std::size_t, 92> primaUscita{};
    Parole contate(parole);
    for (int j = 1; j <= 90; ++j) {
        // The outings counted, walking back from the end: the spacing rule and the S limit first.
        primaUscita[static_cast<std::size_t>(j)] = uscite.size();
        const std::uint64_t* bit = spie.Di(j);
        std::int32_t ultima = fine + 1 + 100; // the spacing counter starts at 100
        int sortite = 0;
        for (std::size_t w = parole; w-- > 0;) {
            std::uint64_t parola = bit[w];
            while (parola) {
                const int alto = 63 - std::countl_zero(parola);
                parola &= ~(std::uint64_t{1} << alto);
                const std::int32_t e = inizio + static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(alto));
                if (p.DoppieSfaldature && ultima - e <= colpi) continue;
                if (!t.Ammessa(e)) continue;
                ultima = e;
                uscite.push_back(e);
                Accendi(contate, static_cast<std::size_t>(e - inizio));
                if (p.Sortite > 0 && ++sortite >= p.Sortite) break;
            }
            if (p.Sortite > 0 && sortite >= p.Sortite) break;
        }
        const std::size_t prima = primaUscita[static_cast<std::size_t>(j)];
        sortite = static_cast<int>(uscite.size() - prima);
        if (sortite == 0) continue;
        // Presences: the outings whose colpi hold the number, over the words the outings lie in,
        // or added up outing by outing when that reads fewer bits.
        const std::size_t alta = static_cast<std::size_t>(uscite[prima] - inizio) >> 6,
                          bassa = static_cast<std::size_t>(uscite.back() - inizio) >> 6;
        std::array<int, 91> presenze{};
        if (static_cast<double>(sortite) * seguiti.BitPerEstrazione < 90.0 * static_cast<double>(alta - bassa + 1)) {
            for (std::size_t u = prima; u < uscite.size(); ++u)
                for (std::size_t w = 0; w < 2; ++w)
                    for (std::uint64_t x = seguiti.Numeri[static_cast<std::size_t>(uscite[u] - inizio)][w]; x != 0;
                         x &= x - 1)
                        ++presenze[w * 64 + static_cast<std::size_t>(std::countr_zero(x))];
        } else {
            for (int n = 1; n <= 90; ++n)
                presenze[static_cast<std::size_t>(n)] =
                    Comuni(contate.data() + bassa, seguiti.Finestre.Di(n) + bassa, alta - bassa + 1);
        }
        std::fill(contate.begin() + static_cast<std::ptrdiff_t>(bassa),
                  contate.begin() + static_cast<std::ptrdiff_t>(alta) + 1, 0);
        // The N most present, equal presences by number ascending.
        std::bitset<91> presi;
        for (int r = 0; r < p.Risultati && r < 90; ++r) {
            int n = 0;
            for (int x = 1; x <= 90; ++x)
                if (!presi.test(static_cast<std::size_t>(x)) &&
                    (n == 0 || presenze[static_cast<std::size_t>(x)] > presenze[static_cast<std::size_t>(n)]))
                    n = x;
            if (presenze[static_cast<std::size_t>(n)] < 1) break;
            presi.set(static_cast<std::size_t>(n));
            RigaValutazione riga;
            riga.Config = c;
            riga.Spia = j;
            riga.Spiato = n;
            riga.Presenze = presenze[static_cast<std::size_t>(n)];
            riga.Sortite = sortite;
            ordin.push_back(riga);
        }
    }
    primaUscita[91] = uscite.size();

    // Only the rows whose "%" reaches the N-th best can be listed: the totals are read for them alone.
    std::vector<int> decimi;
    decimi.reserve(ordin.size());
    for (const RigaValutazione& r : ordin) decimi.push_back(r.DecimiPercento());
    int soglia = std::numeric_limits<int>::min();
    if (ordin.size() > static_cast<std::size_t>(p.Risultati)) {
        std::vector<int> ordinati = decimi;
        std::nth_element(ordinati.begin(), ordinati.begin() + p.Risultati - 1, ordinati.end(), std::greater<>());
        soglia = ordinati[static_cast<std::size_t>(p.Risultati) - 1];
    }
    std::vector<RigaValutazione> candidate;
    for (std::size_t i = 0; i < ordin.size(); ++i) {
        if (decimi[i] < soglia) continue;
        RigaValutazione riga = ordin[i];
        const std::uint32_t* somme = seguiti.Di(riga.Spiato);
        for (std::size_t u = primaUscita[static_cast<std::size_t>(riga.Spia)];
             u < primaUscita[static_cast<std::size_t>(riga.Spia) + 1]; ++u) {
            const auto da = static_cast<std::size_t>(uscite[u] - inizio) + 1;
            riga.Quantita += static_cast<int>(somme[std::min(da + static_cast<std::size_t>(colpi), d)] - somme[da]);
        }
        candidate.push_back(riga);
    }
    ordin = std::move(candidate);

    // "%" and then the total compared as numbers: as text 100.0 would fall between 10.9 and 11.0.
    std::stable_sort(ordin.begin(), ordin.end(), [](const RigaValutazione& x, const RigaValutazione& y) {
        const int px = x.DecimiPercento(), py = y.DecimiPercento();
        return px != py ? px > py : x.Quantita > y.Quantita;
    });
    std::vector<RigaValutazione> righe;
    for (std::size_t r = 0; r < ordin.size() && r < static_cast<std::size_t>(p.Risultati); ++r) {
        RigaValutazione riga = ordin[r];
        if (p.SoloInGioco) {
            // A row left out here is not replaced by a later one.
            const std::int32_t x = UltimaUscita(t, fine, colpi, c.RuoteRicerca, c.PostiSpia, riga.Spia);
            if (x == 0) continue;
            if (p.SfaldatiDopoSpia || p.EsclusioneSfaldati) {
                const std::int32_t y = UltimaUscita(t, fine, colpi, c.RuoteGioco, c.PostiSpiati, riga.Spiato);
                if (y > 0 && (!p.SfaldatiDopoSpia || y >= x)) continue;
            }
        }
        // Position counts only for the rows listed, over the spy's outings found above.
        for (std::size_t u = primaUscita[static_cast<std::size_t>(riga.Spia)];
             u < primaUscita[static_cast<std::size_t>(riga.Spia) + 1]; ++u) {
            const std::int32_t e = uscite[u];
            for (std::int32_t f = e + 1; f <= std::min(e + colpi, fine); ++f)
                for (int g : c.RuoteGioco) {
                    if (g == 0) continue;
                    const std::uint8_t* v = t.Ruota(f, g);
                    for (int q = 1; q <= 5; ++q)
                        if ((c.PostiSpiati & Posto(q)) && v[q - 1] == riga.Spiato) ++riga.PerPosizione[static_cast<std::size_t>(q)];
                }
        }
        righe.push_back(riga);
    }
    return righe;
}

namespace {

int Binomiale(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return static_cast<int>(r);
}

std::vector<int> Elenco(const std::array<bool, 12>& flag) {
    std::vector<int> v;
    for (int i = 1; i <= 11; ++i)
        if (flag[static_cast<std::size_t>(i)]) v.push_back(i);
    return v;
}

std::vector<int> Elenco(std::uint32_t posti) {
    std::vector<int> v;
    for (int q = 1; q <= 5; ++q)
        if (posti & Posto(q)) v.push_back(q);
    return v;
}

// Every ascending subset of k elements, in lexicographic order.
void Sottoinsiemi(const std::vector<int>& da, int k, const std::function<void(const std::vector<int>&)>& f) {
    std::vector<int> scelti;
    std::function<void(std::size_t)> passo = [&](std::size_t i) {
        if (static_cast<int>(scelti.size()) == k) {
            f(scelti);
            return;
        }
        for (std::size_t j = i; j < da.size(); ++j) {
            scelti.push_back(da[j]);
            passo(j + 1);
            scelti.pop_back();
        }
    };
    if (k >= 1) passo(0);
}

} // namespace

std::int32_t ContaIterazioni(const SceltaRicerca& s) {
    const int nr = static_cast<int>(Elenco(s.RuoteRicerca).size()), ng = static_cast<int>(Elenco(s.RuoteGioco).size());
    std::int64_t n = s.StessaRuota ? nr : static_cast<std::int64_t>(Binomiale(nr, s.InsiemeRicerca)) * Binomiale(ng, s.InsiemeGioco);
    if (s.RuotaPostiSpiati) n *= Binomiale(static_cast<int>(Elenco(s.PostiSpiati).size()), std::clamp(s.GruppoSpiati, 1, 3));
    if (s.RuotaPostiSpia) n *= static_cast<std::int64_t>(Elenco(s.PostiSpia).size());
    return static_cast<std::int32_t>(n);
}

std::vector<Configurazione> EnumeraConfigurazioni(const SceltaRicerca& s) {
    std::vector<std::pair<std::array<int, 2>, std::array<int, 3>>> ruote;
    const std::vector<int> ricerca = Elenco(s.RuoteRicerca), gioco = Elenco(s.RuoteGioco);
    if (s.StessaRuota) {
        for (int w : ricerca) ruote.push_back({{w, 0}, {w, 0, 0}});
    } else {
        Sottoinsiemi(ricerca, s.InsiemeRicerca, [&](const std::vector<int>& r) {
            Sottoinsiemi(gioco, s.InsiemeGioco, [&](const std::vector<int>& g) {
                std::array<int, 2> a{};
                std::array<int, 3> b{};
                std::copy(r.begin(), r.end(), a.begin());
                std::copy(g.begin(), g.end(), b.begin());
                ruote.push_back({a, b});
            });
        });
    }
    std::vector<std::uint32_t> spia, spiati;
    if (s.RuotaPostiSpia)
        for (int q : Elenco(s.PostiSpia)) spia.push_back(Posto(q));
    else spia.push_back(s.PostiSpia);
    if (s.RuotaPostiSpiati)
        Sottoinsiemi(Elenco(s.PostiSpiati), std::clamp(s.GruppoSpiati, 1, 3), [&](const std::vector<int>& g) {
            std::uint32_t m = 0;
            for (int q : g) m |= Posto(q);
            spiati.push_back(m);
        });
    else spiati.push_back(s.PostiSpiati);
    std::vector<Configurazione> out;
    for (const auto& [r, g] : ruote)
        for (std::uint32_t ps : spia)
            for (std::uint32_t pd : spiati) out.push_back({r, g, ps, pd});
    return out;
}

std::string TestoRuote(std::span<const int> ruote) {
    std::string s;
    for (int r : ruote) {
        if (r == 0) continue;
        if (!s.empty()) s += ' ';
        s += common::SigleRuoteLotto[static_cast<std::size_t>(r)];
    }
    return s;
}

std::string ChiaveRuote(std::span<const int> ruote) {
    std::string s;
    char b[4];
    for (int r : ruote) {
        std::snprintf(b, sizeof b, "%02d", r);
        s += b;
    }
    return s;
}

std::string TestoPosti(std::uint32_t posti) {
    if ((posti & spie::TuttiIPosti(5)) == spie::TuttiIPosti(5)) return "tutte";
    std::string s;
    for (int q = 1; q <= 5; ++q)
        if (posti & Posto(q)) s += std::to_string(q) + " ";
    return s;
}

LarghezzeValutazione Larghezze(std::span<const RigaValutazione> righe) {
    LarghezzeValutazione l;
    int decimi = 0, quantita = 0;
    for (const RigaValutazione& r : righe) {
        decimi = std::max(decimi, r.DecimiPercento());
        quantita = std::max(quantita, r.Quantita);
    }
    l.Percento = vb::LarghezzaNumeri(decimi / 10, 2) + 2;
    l.Quantita = vb::LarghezzaNumeri(quantita, l.Quantita);
    return l;
}

std::string TestoPercento(int presenze, int sortite, std::size_t larghezza) {
    RigaValutazione r;
    r.Presenze = presenze;
    r.Sortite = sortite;
    const int d = r.DecimiPercento();
    if (d < 0) return "-";
    char b[16];
    std::snprintf(b, sizeof b, "%02d,%d", d / 10, d % 10); // the system's decimal comma
    return vb::ADestra(b, larghezza);
}

std::string Classificazione(const RigaValutazione& r, const LarghezzeValutazione& l) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*d", static_cast<int>(l.Quantita), r.Quantita);
    return TestoPercento(r.Presenze, r.Sortite, l.Percento) + b;
}

std::string TagPosizioni(const RigaValutazione& r) {
    std::string s;
    char b[16];
    for (int q = 1; q <= 5; ++q) {
        std::snprintf(b, sizeof b, "%04d", r.PerPosizione[static_cast<std::size_t>(q)] % 10000);
        s += b;
    }
    return s;
}

} // namespace forecast::metodospia
