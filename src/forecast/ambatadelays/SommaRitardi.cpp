#include "common/SoloCalcolo.h"
// Sums of N consecutive delays of a number on a wheel: the delay in progress with the N - 1
// gaps before it, and the greatest sum of N consecutive closed gaps of the period.
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "vb/vb.h"

namespace forecast::ritardiambata {

using namespace lettura;

namespace {

// The greatest sum of a number on a wheel, its breakdown and the draw that closed it.
struct SommaMassima {
    std::int64_t Valore = 0;
    std::string Dettaglio;
    std::int32_t Estrazione = 0;
};

// " ( 20+ 12+  5)": the gaps oldest first.
std::string Dettaglio(std::span<const std::int32_t> gap) {
    std::string s = " (";
    for (std::size_t i = 0; i < gap.size(); ++i) s += (i ? "+" : "") + vb::ADestra(gap[i], 3);
    return s + ")";
}

std::int64_t Somma(std::span<const std::int32_t> gap) {
    std::int64_t s = 0;
    for (std::int32_t g : gap) s += g;
    return s;
}

// The current sums of wheel w, reading back from the period's end to draw 1: the gaps each
// number's first N outings (newest first) close, the delay in progress the first of them.
std::array<SommaMassima, 91> SommeCorrenti(Archivio a, const Parametri& p, int w) {
    const auto livello = static_cast<std::size_t>(p.Livello);
    std::array<SommaMassima, 91> somme{};
    std::array<std::vector<std::int32_t>, 91> gap{}; // newest first
    std::array<std::int32_t, 91> ultima{};
    std::int32_t valide = 0;
    for (std::int32_t d = FineArchivio(a, p.Periodo.Fine); d >= 1; --d) {
        const auto& r = Record(a, d);
        if (NumeroIn(r, w, 1) == 0) continue;
        for (int pos = 1; pos <= 5; ++pos) {
            const int n = Posizione(p, pos) ? NumeroIn(r, w, pos) : 0;
            if (n == 0) continue;
            auto& g = gap[static_cast<std::size_t>(n)];
            if (g.size() == livello) continue;
            g.push_back(g.empty() ? valide : valide - ultima[static_cast<std::size_t>(n)] - 1);
            ultima[static_cast<std::size_t>(n)] = valide;
            if (g.size() == livello) {
                const std::vector<std::int32_t> vecchi(g.rbegin(), g.rend());
                auto& s = somme[static_cast<std::size_t>(n)];
                if (s.Valore < Somma(vecchi)) {
                    s.Valore = Somma(vecchi);
                    s.Dettaglio = Dettaglio(vecchi);
                }
            }
        }
        ++valide;
    }
    return somme;
}

// From the current sums, the greatest sum of N consecutive gaps of the period: the first
// of equal sums stays.
void SommeStoriche(Archivio a, const Parametri& p, int w, std::array<SommaMassima, 91>& somme) {
    const auto livello = static_cast<std::size_t>(p.Livello);
    std::array<std::vector<std::int32_t>, 91> gap{}; // oldest first, as many as come
    std::array<std::int32_t, 91> ultima{};
    UsciteRuota(a, p, w, [&](int n, std::int32_t valide, std::int32_t d) {
        const auto i = static_cast<std::size_t>(n);
        auto& g = gap[i];
        g.push_back(valide - ultima[i] - 1);
        ultima[i] = valide;
        if (g.size() < livello) return;
        const std::span<const std::int32_t> finestra(g.data() + g.size() - livello, livello);
        if (somme[i].Valore < Somma(finestra)) somme[i] = {Somma(finestra), Dettaglio(finestra), d};
    });
}

std::string RigaSomma(int n, int w, std::int64_t valore) {
    return " " + vb::ADestra(n, 3) + " su " + Sigla(w) + " rit. " + vb::ADestra(valore, 4);
}

} // namespace

Analisi SommaRitardiConsecutivi(Archivio a, const Parametri& p) {
    Analisi an;
    an.Titolo = "Somma di " + vb::ADestra(p.Livello, 2) + " ritardi consecutivi";
    an.TitoloStorico = an.Titolo + " - Storico";
    if (p.Livello < 2) {
        an.Rifiuto = "Inserire un valore uguale o superiore a 2!";
        an.TitoloRifiuto = "Errore";
    }
    an.Correnti = [a, p](const Controllo&) -> Sezione {
        std::vector<Candidato> righe;
        for (int w = 1; w <= 11; ++w) {
            if (!Scelta(p.Ruote, w)) continue;
            const auto somme = SommeCorrenti(a, p, w);
            for (int n = 1; n <= 90; ++n) {
                const auto& s = somme[static_cast<std::size_t>(n)];
                righe.push_back({s.Valore, RigaSomma(n, w, s.Valore) + s.Dettaglio});
            }
        }
        return righe;
    };
    an.Storico = [a, p](const Controllo& c) -> Sezione {
        std::vector<Candidato> righe;
        const bool finito = PerRuotaScelta(p, c, [&](int w) {
            auto somme = SommeCorrenti(a, p, w);
            for (auto& s : somme) s.Estrazione = 0;
            SommeStoriche(a, p, w, somme);
            for (int n = 1; n <= 90; ++n) {
                const auto& s = somme[static_cast<std::size_t>(n)];
                righe.push_back({s.Valore, RigaSomma(n, w, s.Valore) + (s.Estrazione != 0
                                                                             ? " il " + DataDi(a, s.Estrazione) + s.Dettaglio
                                                                             : "  ---> STORICO IN CORSO")});
            }
        });
        if (!finito) return std::nullopt;
        return righe;
    };
    return an;
}

} // namespace forecast::ritardiambata
