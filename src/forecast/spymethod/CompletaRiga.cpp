#include "common/SoloCalcolo.h"
#include "forecast/spymethod/CompletaRiga.h"

#include "vb/vb.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>

namespace forecast::metodospia {

Completamento RitardiEScompenso(const spie::TabellaEstrazioni& t, int x, const std::array<int, 3>& gioco, std::int32_t fine,
                                int limite, int insieme) {
    Completamento c;
    const std::int32_t e = std::min(fine, t.Fine), primo = std::max(t.Inizio, 1);
    auto ruote = [&](std::int32_t d) {
        int quante = 0;
        for (int g : gioco) quante += Tiene(t, d, g, x) ? 1 : 0;
        return quante;
    };
    // A draw on which no game wheel drew (the Nazionale before it began, a draw missing from a
    // history) is neither an outing nor a draw without one, as everywhere else.
    auto estratta = [&](std::int32_t d) {
        for (int g : gioco)
            if (g != 0 && t.Estratta(d, g)) return true;
        return false;
    };
    // Delays: the draws between the last four outings of x on any game wheel.
    for (std::int32_t d = e, conta = 0, trovati = 0; d >= primo && trovati < 4; --d) {
        if (!estratta(d)) continue;
        if (ruote(d) == 0) {
            ++conta;
            continue;
        }
        c.Ritardi[static_cast<std::size_t>(trovati++)] = conta;
        conta = 0;
    }
    // Imbalance over the last L outings: 18 draws per outing on one wheel, shared by the wheels.
    int h = 0, senza = 0, lette = 0;
    for (std::int32_t d = e; d >= primo && h < limite; --d) {
        if (!estratta(d)) continue;
        ++lette;
        const int qui = ruote(d);
        if (qui > 0) h += qui;
        else ++senza;
    }
    insieme = std::max(insieme, 1);
    c.Scompenso = insieme == 1 ? 17 * h - senza : static_cast<int>(std::nearbyint(18.0 * h / insieme - lette));
    return c;
}

std::vector<int> PrecursoriNumero(const spie::TabellaEstrazioni& t, int x, const std::array<int, 3>& gioco, std::int32_t fine,
                                  int colpi) {
    std::vector<int> trovati;
    if (colpi <= 0) return trovati;
    const std::int32_t e = std::min(fine, t.Fine), primo = std::max(t.Inizio, 1);
    // What stood on each game wheel in the C draws before each of the last C outings of x; a
    // look-back reaching before the first draw counts the draws that exist.
    std::array<std::array<int, 91>, 3> conta{};
    for (std::int32_t d = e, uscite = 0; d >= primo && uscite < colpi; --d) {
        bool esce = false;
        for (std::size_t k = 0; k < 3; ++k) {
            const int g = gioco[k];
            if (!Tiene(t, d, g, x)) continue;
            esce = true;
            std::bitset<91> segnati;
            for (std::int32_t b = d - 1; b >= d - colpi && b >= primo; --b) {
                const std::uint8_t* v = t.Ruota(b, g);
                for (int q = 0; q < 5; ++q) {
                    if (k == 0) {
                        if (segnati.test(v[q])) continue;
                        segnati.set(v[q]);
                    }
                    ++conta[k][v[q]];
                }
            }
        }
        if (esce) ++uscite;
    }
    for (std::int32_t d = std::max(e - colpi + 1, primo); d <= e; ++d)
        for (int q = 0; q < 5; ++q)
            for (std::size_t k = 0; k < 3; ++k) {
                if (gioco[k] == 0) continue;
                const int n = t.Ruota(d, gioco[k])[q];
                if (n >= 1 && n <= 90 && std::nearbyint(conta[k][static_cast<std::size_t>(n)] * 100.0 / colpi) > 74)
                    trovati.push_back(n);
            }
    return trovati;
}

Completamento CompletaRiga(const ArchivioSpie& a, const RigaValutazione& r, const ParametriCompletamento& p) {
    const spie::TabellaEstrazioni& t = a.Tabella;
    const int s = r.Spia, x = r.Spiato;
    if (s < 1 || s > 90 || x < 1 || x > 90) return {};
    const auto& gioco = r.Config.RuoteGioco;
    Completamento c = RitardiEScompenso(t, x, gioco, p.Fine, p.LimiteScompensi, p.RuoteInsieme);
    const std::int32_t e = std::min(p.Fine, t.Fine), primo = std::max(t.Inizio, 1);
    const int colpi = std::max(p.Colpi, 0);
    // Spy in play: its latest outing in the last C draws on the search wheels at its positions.
    for (std::int32_t d = e; d > e - colpi && d >= primo && c.SpiaUscita == 0; --d)
        for (int w : r.Config.RuoteRicerca)
            if (Tiene(t, d, w, s, r.Config.PostiSpia)) c.SpiaUscita = d;
    if (c.SpiaUscita == 0) return c;
    // Already out: the earliest outing of x at its positions in the same draws.
    std::int32_t y = 0;
    for (std::int32_t d = e; d > e - colpi && d >= primo; --d)
        for (int g : gioco)
            if (Tiene(t, d, g, x, r.Config.PostiSpiati)) y = d;
    if (y > 0 && !(p.SfaldatiDopoSpia && y <= c.SpiaUscita)) {
        c.Sfaldato = true;
        return c;
    }
    c.Precursori = PrecursoriNumero(t, x, gioco, p.Fine, colpi);
    return c;
}

std::string Completamento::Ritardo(int i) const {
    const int v = Ritardi[static_cast<std::size_t>(i)];
    return v < 0 ? " " : vb::ADestra(v, 3);
}

std::string Completamento::TestoScompenso() const {
    return Scompenso > 0 ? "+" + std::to_string(Scompenso) : std::to_string(Scompenso);
}

std::string Completamento::OrdinScompenso() const {
    // Five digits at least, the sign before them: an imbalance of -10000 or below makes the key
    // positive, and it must not gain a sixth digit there.
    const long long v = -10000LL - Scompenso;
    char b[32];
    std::snprintf(b, sizeof b, "%s%05lld", v < 0 ? "-" : "", v < 0 ? -v : v);
    return b;
}

std::string Completamento::SpiaPresente(std::int32_t fine, int colpi, const std::string& dataBreve) const {
    if (SpiaUscita == 0) return "No";
    return dataBreve + " -" + vb::ADestra(colpi - (fine - SpiaUscita), 2) + " colpi";
}

std::string Completamento::PrecursoriPresenti() const {
    if (SpiaUscita == 0) return " ";
    if (Sfaldato) return "già sfaldato";
    if (Precursori.empty()) return "No";
    std::string s;
    for (int n : Precursori) s += std::to_string(n) + " ";
    return s;
}

} // namespace forecast::metodospia
