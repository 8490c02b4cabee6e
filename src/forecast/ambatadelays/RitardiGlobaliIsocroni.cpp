// A number's delays on the wheels of a pair or triple taken together: their sum (global
// delay) and their equality (isochronous delay), now and along the period.
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "vb/vb.h"

#include <set>

namespace forecast::ritardiambata {

using namespace lettura;

namespace {

using TabellaRuote = std::array<Progressivi, 12>;

TabellaRuote Correnti(Archivio a, const Parametri& p) {
    TabellaRuote t{};
    for (int w = 1; w <= 11; ++w) {
        if (!Scelta(p.Ruote, w)) continue;
        const int ruota[1] = {w};
        t[static_cast<std::size_t>(w)] = RitardiCorrenti(a, p.Fine, ruota, p.Posizioni);
    }
    return t;
}

std::int32_t Ritardo(const TabellaRuote& t, int w, int n) {
    return t[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)];
}

std::int64_t Globale(const TabellaRuote& t, const std::vector<int>& g, int n) {
    std::int64_t s = 0;
    for (int w : g) s += Ritardo(t, w, n);
    return s;
}

// " nnnn su BA (  12) - CA (   3)  rit. globale   15"
std::string RigaGlobale(const TabellaRuote& t, const std::vector<int>& g, int n) {
    std::string s = " " + vb::ADestra(n, 4) + " su ";
    for (std::size_t j = 0; j < g.size(); ++j) s += (j ? ") - " : "") + Sigla(g[j]) + " (" + vb::ADestra(Ritardo(t, g[j], n), 4);
    return s + ")  rit. globale " + vb::ADestra(Globale(t, g, n), 4);
}

// The delay the number has on every wheel of the group, or -1 when they differ.
std::int32_t Isocrono(const TabellaRuote& t, const std::vector<int>& g, int n) {
    const std::int32_t r = Ritardo(t, g[0], n);
    for (int w : g)
        if (Ritardo(t, w, n) != r) return -1;
    return r;
}

std::string RigaIsocrona(const std::vector<int>& g, int n, std::int32_t r) {
    std::string s = " " + vb::ADestra(n, 3) + " su ";
    for (std::size_t j = 0; j < g.size(); ++j) s += (j ? " - " : "") + Sigla(g[j]);
    return s + " rit. isocrono " + vb::ADestra(r, 4);
}

// A history record and who it names: the number and wheels its duplicates are told by.
struct Registrazione {
    Candidato Riga;
    std::vector<int> Chi;
};

// Greatest first, each number and group once, at most quante lines.
std::vector<Candidato> Scegli(std::vector<Registrazione>& registro, int quante) {
    std::sort(registro.begin(), registro.end(),
              [](const Registrazione& x, const Registrazione& y) { return Precede(y.Riga, x.Riga); });
    std::vector<Candidato> righe;
    std::set<std::vector<int>> presi;
    for (auto& r : registro) {
        if (righe.size() >= static_cast<std::size_t>(quante)) break;
        if (presi.insert(r.Chi).second) righe.push_back(std::move(r.Riga));
    }
    return righe;
}

// The forward pass of the history over the counted draws, applying each draw to the chosen
// wheels; registra is told the running delays after each counted draw. False on a stop.
// The global delay moves its bar on counted draws only, the isochronous one on every draw.
bool Scorri(Archivio a, const Parametri& p, const Controllo& c, bool barraSuValide, bool consentiti,
            const std::function<void(const TabellaRuote&, std::int32_t)>& registra) {
    TabellaRuote t{};
    const double massimo = p.Fine - p.Inizio;
    c.Barra(0, massimo);
    for (std::int32_t d = InizioArchivio(p.Inizio); d <= FineArchivio(a, p.Fine); ++d) {
        if (c.Stop()) return false;
        if (!barraSuValide && (d - p.Inizio) % 50 == 0) c.Barra(d - p.Inizio, massimo);
        const auto& r = Record(a, d);
        if (!Valida(p, r)) continue;
        if (barraSuValide && (d - p.Inizio) % 50 == 0) c.Barra(d - p.Inizio, massimo);
        for (int w = 1; w <= 11; ++w) {
            if (!Scelta(p.Ruote, w)) continue;
            std::array<int, 6> estratti{};
            bool completa = true;
            for (int pos = 1; pos <= 5 && completa; ++pos) {
                if (!Posizione(p, pos)) continue;
                const int n = NumeroIn(r, w, pos);
                if (n == 0) completa = false;
                else if (!consentiti || p.Filtro.NumeroConsentito(n)) estratti[static_cast<std::size_t>(pos)] = n;
            }
            if (completa) Avanza(t[static_cast<std::size_t>(w)], estratti);
        }
        registra(t, d);
    }
    c.Barra(massimo, massimo);
    return true;
}

} // namespace

Analisi RitardoGlobale(Archivio a, const Parametri& p, int ruotePerGruppo) {
    Analisi an;
    an.Titolo = "Ritardo globale di 1 n. in " + std::to_string(ruotePerGruppo) + " ruote";
    an.TitoloStorico = an.Titolo + " - Storico ";
    an.Rifiuto = RuoteInsufficienti(p, ruotePerGruppo);
    an.StoricoIntestatoPrima = true;
    an.StoricoElencato = true;
    an.Correnti = [a, p, ruotePerGruppo](const Controllo&) -> Sezione {
        const TabellaRuote t = Correnti(a, p);
        std::vector<Candidato> righe;
        for (const auto& g : Gruppi(p.Ruote, ruotePerGruppo))
            for (int n = 1; n <= 90; ++n) righe.push_back({Globale(t, g, n), RigaGlobale(t, g, n)});
        return righe;
    };
    an.Storico = [a, p, ruotePerGruppo](const Controllo& c) -> Sezione {
        const auto gruppi = Gruppi(p.Ruote, ruotePerGruppo);
        std::vector<Registrazione> registro;
        const bool finito = Scorri(a, p, c, true, false, [&](const TabellaRuote& t, std::int32_t d) {
            std::int64_t m = 0;
            for (const auto& g : gruppi)
                for (int n = 1; n <= 90; ++n) m = std::max(m, Globale(t, g, n));
            // The triples record only leaders above 60.
            if (ruotePerGruppo == 3 && m <= 60) return;
            for (int n = 1; n <= 90; ++n)
                for (const auto& g : gruppi)
                    if (Globale(t, g, n) == m)
                        // A triple is told by its first two wheels.
                        registro.push_back({{m, RigaGlobale(t, g, n) + "  il " + DataDi(a, d)}, {n, g[0], g[1]}});
        });
        if (!finito) return std::nullopt;
        return Scegli(registro, p.QuantiRisultati);
    };
    return an;
}

Analisi RitardoIsocrono(Archivio a, const Parametri& p, int ruotePerGruppo) {
    Analisi an;
    an.Titolo = "Isocroni: 1 numero in " + std::to_string(ruotePerGruppo) + " ruote";
    an.TitoloStorico = an.Titolo + " - Storico ";
    an.Rifiuto = RuoteInsufficienti(p, ruotePerGruppo);
    an.StoricoElencato = true;
    if (ruotePerGruppo == 3) an.NessunCorrente = "  Nessun risultato utile";
    an.Correnti = [a, p, ruotePerGruppo](const Controllo&) -> Sezione {
        const TabellaRuote t = Correnti(a, p);
        std::vector<Candidato> righe;
        for (const auto& g : Gruppi(p.Ruote, ruotePerGruppo))
            for (int n = 1; n <= 90; ++n) {
                const std::int32_t r = Isocrono(t, g, n);
                if (r > 0) righe.push_back({r, RigaIsocrona(g, n, r)});
            }
        return righe;
    };
    an.Storico = [a, p, ruotePerGruppo](const Controllo& c) -> Sezione {
        const auto gruppi = Gruppi(p.Ruote, ruotePerGruppo);
        // The pairs record only equal delays above 50.
        const std::int32_t soglia = ruotePerGruppo == 2 ? 50 : 0;
        std::vector<Registrazione> registro;
        const bool finito = Scorri(a, p, c, false, true, [&](const TabellaRuote& t, std::int32_t d) {
            for (const auto& g : gruppi)
                for (int n = 1; n <= 90; ++n) {
                    const std::int32_t r = Isocrono(t, g, n);
                    if (r <= soglia) continue;
                    std::vector<int> chi{n};
                    chi.insert(chi.end(), g.begin(), g.end());
                    registro.push_back({{r, RigaIsocrona(g, n, r) + " il " + DataDi(a, d)}, std::move(chi)});
                }
        });
        if (!finito) return std::nullopt;
        return Scegli(registro, p.QuantiRisultati);
    };
    return an;
}

} // namespace forecast::ritardiambata
