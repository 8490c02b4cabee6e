#include "common/SoloCalcolo.h"
#include "stats/terni/FormazioniClassiche.h"

#include "common/GruppiNumeri.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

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
// The progress and stop check before a row.
bool Ferma(RisultatoClassiche& r, std::int32_t fatti, const std::function<void(std::int32_t)>& avanzamento,
           const std::function<bool()>& stop) {
    if (avanzamento) avanzamento(fatti);
    r.Interrotto = stop && stop();
    return r.Interrotto;
}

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

RisultatoClassiche CalcolaGruppiClassici(std::span<const common::RecordEstrazione> archivio,
                                         const std::array<std::vector<int>, 11>& gruppi,
                                         const ParametriFormazioniClassiche& p,
                                         const std::function<void(std::int32_t)>& avanzamento,
                                         const std::function<bool()>& stop) {
    RisultatoClassiche r;
    const int s = p.Sorte;
    std::int32_t fatti = 0;
    for (const std::vector<int>& gruppo : gruppi) {
        // The progress counts the groups in use, one per label that shows one.
        if (gruppo.empty()) continue;
        if (Ferma(r, fatti++, avanzamento, stop)) return r;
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
        riga.Testo = common::TestoGruppo(gruppo);
        for (int w = 1; w <= 11; ++w)
            riga.Celle[static_cast<std::size_t>(w)] = Cella(Percorri(archivio, p, w, &p.Filtro, peso), p.Tipo);
        r.Righe.push_back(std::move(riga));
    }
    MarcaMassimo(r, false);
    return r;
}

RisultatoClassiche CalcolaAmbiClassici(std::span<const common::RecordEstrazione> archivio,
                                       const std::vector<std::pair<int, int>>& ambi,
                                       const ParametriFormazioniClassiche& p,
                                       const std::function<void(std::int32_t)>& avanzamento,
                                       const std::function<bool()>& stop) {
    RisultatoClassiche r;
    std::int32_t fatti = 0;
    for (const auto& [x, y] : ambi) {
        if (Ferma(r, fatti++, avanzamento, stop)) return r;
        RigaClassica riga;
        riga.Testo = common::TestoGruppo({x, y});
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
