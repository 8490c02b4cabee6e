#include "cyclometry/distances/DistanzeScelte.h"

#include "cyclometry/shared/ControlloEsiti.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace cyclometry::distances {

namespace {

int DistanzaScelta(int a, int b) {
    const int d = std::abs(a - b);
    return d >= 46 ? 90 - d : d;
}

std::string DueCifre(int n, char riempi) { return (n < 10 ? std::string(1, riempi) : std::string()) + std::to_string(n); }

} // namespace

std::vector<Triangolo> TrovaTriangoli(const common::RecordEstrazione& e, const std::array<int, 3>& d) {
    std::vector<Triangolo> out;
    std::array<int, 91> presenze{};
    for (const auto& ruota : e.Ruote)
        for (const std::uint8_t n : ruota)
            if (n >= 1 && n <= 90) ++presenze[n];
    for (int w1 = 1; w1 <= 11; ++w1) {
        const auto& r1 = e.Ruote[w1 - 1];
        if (std::find(std::begin(r1), std::end(r1), 0) != std::end(r1)) continue;
        for (int p = 0; p < 4; ++p)
            for (int q = p + 1; q < 5; ++q) {
                const int a = r1[p], b = r1[q], g = DistanzaScelta(a, b);
                for (int k = 0; k < 3; ++k) {
                    if (d[static_cast<std::size_t>(k)] != g) continue;
                    const int e1 = d[k == 0 ? 1u : 0u], e2 = d[k == 2 ? 1u : 2u];
                    for (int w2 = 1; w2 <= 11; ++w2) {
                        if (w2 == w1) continue;
                        for (const std::uint8_t c : e.Ruote[w2 - 1]) {
                            if (c == 0 || c > 90 || presenze[c] != 1) continue;
                            const int ac = DistanzaScelta(a, c), bc = DistanzaScelta(b, c);
                            if ((ac == e1 && bc == e2) || (ac == e2 && bc == e1)) out.push_back({a, b, c, w1, w2});
                        }
                    }
                }
            }
    }
    return out;
}

std::string TestoTriangolo(const Triangolo& t) {
    return DueCifre(t.A, ' ') + " - " + DueCifre(t.B, ' ') + " - " + DueCifre(t.C, ' ');
}

std::string CodiceTriangolo(const Triangolo& t) { return DueCifre(t.R1, '0') + DueCifre(t.R2, '0'); }

bool LeggiTriangolo(std::string_view testo, std::string_view codice, Triangolo& t) {
    if (testo.size() != 12 || codice.size() != 4 || codice.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const auto numero = [](std::string_view s) {
        int v = 0;
        for (const char c : s) {
            if (c == ' ') continue;
            if (c < '0' || c > '9') return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    Triangolo l{numero(testo.substr(0, 2)), numero(testo.substr(5, 2)), numero(testo.substr(10, 2)),
                numero(codice.substr(0, 2)), numero(codice.substr(2, 2))};
    for (const int n : {l.A, l.B, l.C})
        if (n < 1 || n > 90) return false;
    if (l.R1 < 1 || l.R1 > 11 || l.R2 < 1 || l.R2 > 11) return false;
    t = l;
    return true;
}

int AmbataTriangolo(const Triangolo& t) {
    const std::array<int, 3> numeri{t.A, t.B, t.C};
    return Ambata(numeri);
}

std::array<std::int32_t, 91> Abbinamenti(std::span<const common::RecordEstrazione> archivio, std::int32_t primo,
                                         std::int32_t ultimo, int r1, int r2, int ambata) {
    std::array<std::int32_t, 91> conteggi{};
    ultimo = std::min(ultimo, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = std::max<std::int32_t>(primo, 1); d <= ultimo; ++d) {
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        for (const int w : {r1, r2}) {
            const auto& ruota = e.Ruote[w - 1];
            if (std::find(std::begin(ruota), std::end(ruota), 0) != std::end(ruota)) {
                if (w == r1) break;
                continue;
            }
            if (std::find(std::begin(ruota), std::end(ruota), ambata) == std::end(ruota)) continue;
            for (const std::uint8_t n : ruota)
                if (n <= 90) ++conteggi[n];
        }
    }
    return conteggi;
}

std::vector<int> OrdineAbbinamenti(const std::array<std::int32_t, 91>& conteggi, int ambata) {
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (n != ambata) numeri.push_back(n);
    std::stable_sort(numeri.begin(), numeri.end(), [&conteggi](int x, int y) {
        return conteggi[static_cast<std::size_t>(x)] > conteggi[static_cast<std::size_t>(y)];
    });
    return numeri;
}

int Vertibile(int n) {
    if (n < 1 || n > 90) return 0;
    const int decine = n / 10, unita = n % 10;
    if (decine == unita) return 0;
    const int v = unita * 10 + decine;
    return v > 90 ? 0 : v;
}

ControlloDistanze ControllaDistanze(const std::array<int, 3>& distanze) {
    if (std::find(distanze.begin(), distanze.end(), 0) != distanze.end()) return ControlloDistanze::Zero;
    const int somma = std::accumulate(distanze.begin(), distanze.end(), 0);
    if (somma > 90) return ControlloDistanze::OltreNovanta;
    return somma < 90 ? ControlloDistanze::SottoNovanta : ControlloDistanze::Valide;
}

} // namespace cyclometry::distances
