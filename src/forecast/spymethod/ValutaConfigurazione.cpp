#include "forecast/spymethod/ValutaConfigurazione.h"

#include <algorithm>
#include <bitset>
#include <cstdio>

namespace forecast::metodospia {

using spie::Posto;

int RigaValutazione::DecimiPercento() const {
    if (Presenze < 1 || Sortite < 1) return -1;
    // Halves round up, as the list's mask does for these positive values.
    return static_cast<int>((static_cast<std::int64_t>(Presenze) * 2000 + Sortite) / (2 * static_cast<std::int64_t>(Sortite)));
}

ArchivioSpie::ArchivioSpie(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                           std::int32_t fine, const common::Filtro& filtro)
    : Tabella(spie::TabellaLotto(archivio, inizio, fine, filtro)) {}

namespace {

bool Presente(const spie::TabellaSpie& t, std::int32_t d, std::span<const int> ruote, std::uint32_t posti, int n) {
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
std::int32_t UltimaUscita(const spie::TabellaSpie& t, std::int32_t fine, int colpi, std::span<const int> ruote,
                          std::uint32_t posti, int n) {
    for (std::int32_t d = fine; d > fine - colpi && d >= t.Inizio; --d)
        if (Presente(t, d, ruote, posti, n)) return d;
    return 0;
}

} // namespace

std::vector<RigaValutazione> ValutaConfigurazione(const ArchivioSpie& a, const Configurazione& c,
                                                  const ParametriValutazione& p) {
    const spie::TabellaSpie& t = a.Tabella;
    std::vector<RigaValutazione> ordin;
    const std::int32_t inizio = std::max(p.Inizio, t.Inizio), fine = std::min(p.Fine, t.Fine);
    if (fine < inizio || p.Risultati < 1) return {};
    const int colpi = std::max(p.Colpi, 0);

    // Which numbers stand on the search wheels at the spy positions, per draw: one read of the period.
    std::vector<std::bitset<91>> spie(static_cast<std::size_t>(fine - inizio + 1));
    for (std::int32_t d = inizio; d <= fine; ++d)
        for (int r : c.RuoteRicerca) {
            if (r == 0) continue;
            const std::uint8_t* v = t.Ruota(d, r);
            for (int q = 1; q <= 5; ++q)
                if ((c.PostiSpia & Posto(q)) && v[q - 1] >= 1 && v[q - 1] <= 90) spie[static_cast<std::size_t>(d - inizio)].set(v[q - 1]);
        }

    for (int j = 1; j <= 90; ++j) {
        int k = 0, maxPresenze = 0;
        std::array<int, 91> presenze{};
        std::array<std::array<int, 91>, 6> conta{};
        int spaziatura = 100;
        for (std::int32_t d = fine; d >= inizio; --d) {
            ++spaziatura;
            const bool saltata = (p.DoppieSfaldature && spaziatura <= colpi) || !t.Ammessa(d);
            if (!saltata && spie[static_cast<std::size_t>(d - inizio)].test(static_cast<std::size_t>(j))) {
                spaziatura = 0;
                ++k;
                std::bitset<91> visti;
                for (std::int32_t e = d + 1; e <= std::min(d + colpi, fine); ++e)
                    for (int g : c.RuoteGioco) {
                        if (g == 0) continue;
                        const std::uint8_t* v = t.Ruota(e, g);
                        for (int q = 1; q <= 5; ++q) {
                            if (!(c.PostiSpiati & Posto(q))) continue;
                            const int m = v[q - 1];
                            ++conta[static_cast<std::size_t>(q)][static_cast<std::size_t>(m)];
                            if (!visti.test(static_cast<std::size_t>(m))) {
                                maxPresenze = std::max(maxPresenze, ++presenze[static_cast<std::size_t>(m)]);
                                visti.set(static_cast<std::size_t>(m));
                            }
                        }
                    }
            }
            if (p.Sortite > 0 && k >= p.Sortite) break;
        }
        int righe = 0;
        for (int v = maxPresenze; v >= 1 && righe < p.Risultati; --v)
            for (int n = 1; n <= 90 && righe < p.Risultati; ++n) {
                if (presenze[static_cast<std::size_t>(n)] != v) continue;
                RigaValutazione r;
                r.Config = c;
                r.Spia = j;
                r.Spiato = n;
                r.Presenze = v;
                r.Sortite = k;
                for (int q = 1; q <= 5; ++q) {
                    r.PerPosizione[static_cast<std::size_t>(q)] = conta[static_cast<std::size_t>(q)][static_cast<std::size_t>(n)];
                    r.Quantita += r.PerPosizione[static_cast<std::size_t>(q)];
                }
                ordin.push_back(r);
                ++righe;
            }
    }

    // "%" and then the total compared as numbers: as text 100.0 would fall between 10.9 and 11.0.
    std::stable_sort(ordin.begin(), ordin.end(), [](const RigaValutazione& x, const RigaValutazione& y) {
        const int px = x.DecimiPercento(), py = y.DecimiPercento();
        return px != py ? px > py : x.Quantita > y.Quantita;
    });
    std::vector<RigaValutazione> righe;
    for (std::size_t r = 0; r < ordin.size() && r < static_cast<std::size_t>(p.Risultati); ++r) {
        const RigaValutazione& riga = ordin[r];
        if (p.SoloInGioco) {
            // A row left out here is not replaced by a later one.
            const std::int32_t x = UltimaUscita(t, fine, colpi, c.RuoteRicerca, c.PostiSpia, riga.Spia);
            if (x == 0) continue;
            if (p.SfaldatiDopoSpia || p.EsclusioneSfaldati) {
                const std::int32_t y = UltimaUscita(t, fine, colpi, c.RuoteGioco, c.PostiSpiati, riga.Spiato);
                if (y > 0 && (!p.SfaldatiDopoSpia || y >= x)) continue;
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

std::string TestoPercento(int presenze, int sortite) {
    RigaValutazione r;
    r.Presenze = presenze;
    r.Sortite = sortite;
    const int d = r.DecimiPercento();
    if (d < 0) return "-";
    char b[16];
    std::snprintf(b, sizeof b, "%02d.%d", d / 10, d % 10);
    return b;
}

std::string Classificazione(const RigaValutazione& r) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d", std::min(r.Quantita, 999));
    return TestoPercento(r.Presenze, r.Sortite) + (r.Quantita > 999 ? std::to_string(r.Quantita) : std::string(b));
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
