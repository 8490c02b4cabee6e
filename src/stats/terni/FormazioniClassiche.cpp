#include "stats/terni/FormazioniClassiche.h"

#include "stats/terni/GruppiNumeri.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

const std::array<std::vector<int>, 9> CifrePure{{{1, 11, 13, 15, 17, 19, 31, 51, 71},
                                                 {2, 20, 22, 24, 26, 28, 42, 62, 82},
                                                 {3, 13, 31, 33, 35, 37, 39, 53, 73},
                                                 {4, 24, 40, 42, 44, 46, 48, 64, 84},
                                                 {5, 15, 35, 51, 53, 55, 57, 59, 75},
                                                 {6, 26, 46, 60, 62, 64, 66, 68, 86},
                                                 {7, 17, 37, 57, 71, 73, 75, 77, 79},
                                                 {8, 28, 48, 68, 80, 82, 84, 86, 88},
                                                 {9, 19, 39, 59, 79, 20, 40, 60, 80}}};
const std::array<std::vector<int>, 9> CifreImpure{{{10, 12, 14, 16, 18, 21, 41, 61, 81},
                                                   {12, 21, 23, 25, 27, 29, 32, 52, 72},
                                                   {23, 30, 32, 34, 36, 38, 43, 63, 83},
                                                   {14, 34, 41, 43, 45, 47, 49, 54, 74},
                                                   {25, 45, 50, 52, 54, 56, 58, 65, 85},
                                                   {16, 36, 56, 61, 63, 65, 67, 69, 76},
                                                   {27, 47, 67, 70, 72, 74, 76, 78, 87},
                                                   {18, 38, 58, 78, 81, 83, 85, 87, 89},
                                                   {10, 30, 50, 70, 90, 29, 49, 69, 89}}};

constexpr auto Serie = SerieNumeri;

// What a wheel did over the period for one kind of hit.
struct Colpi {
    std::int32_t Contatore = 0, Ultima = 0, Storico = 0;
    std::int64_t Frequenza = 0;
    std::int32_t Attuale() const { return Contatore - Ultima; }
};

// Walks the period on wheel w: a draw counts when the wheel was drawn and, with a filter,
// the draw passes it; peso(numbers) > 0 is a hit adding that much to the frequency.
template <class Peso>
Colpi Percorri(std::span<const common::RecordEstrazione> archivio, const ParametriFormazioniClassiche& p, int w,
               const common::Filtro* filtro, Peso peso) {
    Colpi c;
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = inizio; d <= fine; ++d) {
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        const std::uint8_t* numeri = rec.Ruote[w - 1];
        if (numeri[0] == 0) continue;
        if (filtro && !filtro->ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        ++c.Contatore;
        const std::int64_t q = peso(numeri);
        if (q <= 0) continue;
        c.Storico = std::max(c.Storico, c.Contatore - c.Ultima - 1);
        c.Ultima = c.Contatore;
        c.Frequenza += q;
    }
    return c;
}

CellaClassica Cella(const Colpi& c, TipoRicercaClassica tipo) {
    CellaClassica cella;
    switch (tipo) {
    case TipoRicercaClassica::RitardoAttuale:
        cella.Valore = c.Attuale();
        cella.Rosso = c.Attuale() > c.Storico;
        break;
    case TipoRicercaClassica::RitardoStorico:
        cella.Valore = c.Storico;
        cella.Trattino = c.Storico < 1;
        break;
    case TipoRicercaClassica::Frequenza: cella.Valore = c.Frequenza; break;
    }
    return cella;
}

int Presenti(const std::uint8_t* numeri, int n) { return static_cast<int>(std::count(numeri, numeri + 5, n)); }

// The greatest value of the list: every cell holding it, and every "--", red and bold.
void MarcaMassimo(RisultatoClassiche& r, bool ambi) {
    double massimo = 0;
    bool primo = true;
    for (const RigaClassica& riga : r.Righe)
        for (int w = 1; w <= 11; ++w) {
            const double v = riga.Celle[static_cast<std::size_t>(w)].Numero();
            massimo = primo ? v : std::max(massimo, v);
            primo = false;
        }
    for (RigaClassica& riga : r.Righe)
        for (std::size_t w = 1; w <= 11; ++w) {
            CellaClassica& c = riga.Celle[w];
            if (ambi && c.Trattino) c.Rosso = c.Grassetto = true;
            if (c.Numero() == massimo) {
                c.Rosso = c.Grassetto = true;
                r.ColonnaMassimo[w] = true;
            }
        }
}

} // namespace

std::vector<std::pair<int, int>> AmbiGemelli() {
    std::vector<std::pair<int, int>> a;
    for (int i = 1; i <= 8; ++i)
        for (int j = i + 1; j <= 8; ++j) a.emplace_back(11 * i, 11 * j);
    return a;
}

std::array<std::vector<int>, 11> GruppiFormazione(int formazione) {
    std::array<std::vector<int>, 11> g;
    switch (formazione) {
    case DecinaNaturale:
        for (int b = 0; b <= 8; ++b) g[static_cast<std::size_t>(b)] = Serie(10 * b + 1, 1, 10);
        break;
    case DecinaCabalistica:
        g[0] = {90, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int b = 1; b <= 8; ++b) g[static_cast<std::size_t>(b)] = Serie(10 * b, 1, 10);
        break;
    case FiguraClassica:
        for (int f = 1; f <= 9; ++f) g[static_cast<std::size_t>(f)] = Serie(f, 9, 10);
        break;
    case Controfigura:
        for (int c = 1; c <= 10; ++c) {
            g[static_cast<std::size_t>(c)] = Serie(c, 11, c <= 2 ? 9 : 8);
            if (c >= 3) g[static_cast<std::size_t>(c)].push_back(11 * (c - 2));
        }
        break;
    case CadenzaClassica:
        g[0] = Serie(10, 10, 9);
        for (int c = 1; c <= 9; ++c) g[static_cast<std::size_t>(c)] = Serie(c, 10, 9);
        break;
    case CifraPura:
    case CifraImpura:
        for (std::size_t c = 1; c <= 9; ++c) g[c] = (formazione == CifraPura ? CifrePure : CifreImpure)[c - 1];
        break;
    case Radicali:
        for (int c = 1; c <= 8; ++c) g[static_cast<std::size_t>(c)] = {c, 10 * c, 11 * c, 10 * c + 9};
        break;
    default: break;
    }
    return g;
}

RisultatoClassiche CalcolaGruppiClassici(std::span<const common::RecordEstrazione> archivio,
                                         const std::array<std::vector<int>, 11>& gruppi,
                                         const ParametriFormazioniClassiche& p) {
    RisultatoClassiche r;
    const int s = p.Sorte;
    for (const std::vector<int>& gruppo : gruppi) {
        if (gruppo.empty()) continue;
        std::array<bool, 91> dentro{};
        for (int n : gruppo) dentro[static_cast<std::size_t>(n)] = true;
        // A group scores at level s with at least s of its numbers, the estratti, ambi or
        // terni it then holds adding to its frequency.
        auto peso = [&](const std::uint8_t* numeri) -> std::int64_t {
            std::int64_t m = 0;
            for (int k = 0; k < 5; ++k) m += numeri[k] <= 90 && dentro[numeri[k]] ? 1 : 0;
            if (m < s) return 0;
            return s == 1 ? m : s == 2 ? m * (m - 1) / 2 : m * (m - 1) * (m - 2) / 6;
        };
        RigaClassica riga;
        riga.Testo = TestoNumeri(gruppo);
        for (int w = 1; w <= 11; ++w)
            riga.Celle[static_cast<std::size_t>(w)] = Cella(Percorri(archivio, p, w, &p.Filtro, peso), p.Tipo);
        r.Righe.push_back(std::move(riga));
    }
    MarcaMassimo(r, false);
    return r;
}

RisultatoClassiche CalcolaAmbiClassici(std::span<const common::RecordEstrazione> archivio,
                                       const std::vector<std::pair<int, int>>& ambi,
                                       const ParametriFormazioniClassiche& p) {
    RisultatoClassiche r;
    for (const auto& [x, y] : ambi) {
        RigaClassica riga;
        riga.Testo = TestoNumeri({x, y});
        for (int w = 1; w <= 11; ++w) {
            CellaClassica& cella = riga.Celle[static_cast<std::size_t>(w)];
            if (p.Sorte == 2) {
                const Colpi c = Percorri(archivio, p, w, &p.Filtro, [x, y](const std::uint8_t* numeri) -> std::int64_t {
                    return Presenti(numeri, x) > 0 && Presenti(numeri, y) > 0 ? 1 : 0;
                });
                cella = Cella(c, p.Tipo);
                continue;
            }
            auto estratto = [x, y](const std::uint8_t* numeri) -> std::int64_t {
                return Presenti(numeri, x) + Presenti(numeri, y);
            };
            // The historical delay of the estratto counts every drawn draw, restrictions or not.
            const Colpi c = Percorri(archivio, p, w, p.Tipo == TipoRicercaClassica::RitardoStorico ? nullptr : &p.Filtro,
                                     estratto);
            cella = Cella(c, p.Tipo);
            cella.Trattino = false;
        }
        r.Righe.push_back(std::move(riga));
    }
    MarcaMassimo(r, true);
    return r;
}

} // namespace stats
