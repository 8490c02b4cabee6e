#include "common/SoloCalcolo.h"
// A number's delays on the wheels of a pair or triple taken together: their sum (global
// delay) and their equality (isochronous delay), now and along the period.
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "vb/vb.h"


namespace forecast::ritardiambata {

using namespace lettura;

namespace {

using TabellaRuote = std::array<Progressivi, 12>;

TabellaRuote Correnti(Archivio a, const Parametri& p) {
    TabellaRuote t{};
    for (int w = 1; w <= 11; ++w) {
        if (!Scelta(p.Ruote, w)) continue;
        const int ruota[1] = {w};
        t[static_cast<std::size_t>(w)] = RitardiCorrenti(a, p.Periodo.Fine, ruota, p.Posizioni);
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

using RitardiSulGruppo = std::array<std::int32_t, 3>;

RitardiSulGruppo DelGruppo(const TabellaRuote& t, const std::vector<int>& g, int n) {
    RitardiSulGruppo r{};
    for (std::size_t j = 0; j < g.size(); ++j) r[j] = Ritardo(t, g[j], n);
    return r;
}

// " nnnn su BA (  12) - CA (   3)  rit. globale   15"
std::string RigaGlobale(const std::vector<int>& g, int n, const RitardiSulGruppo& r) {
    std::string s = " " + vb::ADestra(n, 4) + " su ";
    std::int64_t globale = 0;
    for (std::size_t j = 0; j < g.size(); ++j) {
        s += (j ? ") - " : "") + Sigla(g[j]) + " (" + vb::ADestra(r[j], 4);
        globale += r[j];
    }
    return s + ")  rit. globale " + vb::ADestra(globale, 4);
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

// A record of the history: a number on a group at a draw, with its value and delays.
struct VoceStorico {
    std::int64_t Valore = 0;
    int Numero = 0;
    std::size_t Gruppo = 0;
    std::int32_t Estrazione = 0;
    RitardiSulGruppo Ritardi{};
};

// The history's choice: greatest first, each number and group once, at its best record.
// Only the best record of each is kept; lines are made only where two records of one number
// and group tie on their value, and for the records chosen.
class Registro {
public:
    Registro(std::size_t identita, std::function<std::string(const VoceStorico&)> testo)
        : migliori_(identita), testo_(std::move(testo)) {}

    void Aggiungi(std::size_t chi, const VoceStorico& v) {
        auto& m = migliori_[chi];
        if (!m || v.Valore > m->Valore || (v.Valore == m->Valore && testo_(v) > testo_(*m))) m = v;
    }
    std::vector<Candidato> Scegli(int quante) const {
        std::vector<Candidato> righe;
        for (const auto& m : migliori_)
            if (m) righe.push_back({m->Valore, testo_(*m)});
        std::sort(righe.begin(), righe.end(), [](const Candidato& x, const Candidato& y) { return Precede(y, x); });
        if (righe.size() > static_cast<std::size_t>(quante)) righe.resize(static_cast<std::size_t>(quante));
        return righe;
    }

private:
    std::vector<std::optional<VoceStorico>> migliori_;
    std::function<std::string(const VoceStorico&)> testo_;
};

// The forward pass of the history over the counted draws, applying each draw to the chosen
// wheels; registra is told the running delays after each counted draw. False on a stop.
// The global delay moves its bar on counted draws only, the isochronous one on every draw.
bool Scorri(Archivio a, const Parametri& p, const Controllo& c, bool barraSuValide, bool consentiti,
            const std::function<void(const TabellaRuote&, std::int32_t)>& registra) {
    TabellaRuote t{};
    const double massimo = p.Periodo.Fine - p.Periodo.Inizio;
    c.Barra(0, massimo);
    for (std::int32_t d = InizioArchivio(p.Periodo.Inizio); d <= FineArchivio(a, p.Periodo.Fine); ++d) {
        if (c.Stop()) return false;
        if (!barraSuValide && (d - p.Periodo.Inizio) % 50 == 0) c.Barra(d - p.Periodo.Inizio, massimo);
        const auto& r = Record(a, d);
        if (!Valida(p, r)) continue;
        if (barraSuValide && (d - p.Periodo.Inizio) % 50 == 0) c.Barra(d - p.Periodo.Inizio, massimo);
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
            for (int n = 1; n <= 90; ++n) righe.push_back({Globale(t, g, n), RigaGlobale(g, n, DelGruppo(t, g, n))});
        return righe;
    };
    an.Storico = [a, p, ruotePerGruppo](const Controllo& c) -> Sezione {
        const auto gruppi = Gruppi(p.Ruote, ruotePerGruppo);
        // A triple is told by its number and first two wheels.
        Registro registro(91 * 144, [a, &gruppi](const VoceStorico& v) {
            return RigaGlobale(gruppi[v.Gruppo], v.Numero, v.Ritardi) + "  il " + DataDi(a, v.Estrazione);
        });
        std::vector<int> scelte;
        for (int w = 1; w <= 11; ++w)
            if (Scelta(p.Ruote, w)) scelte.push_back(w);
        const bool finito = Scorri(a, p, c, true, false, [&](const TabellaRuote& t, std::int32_t d) {
            // A number's best group sums its greatest delays on the chosen wheels: the leading
            // value comes from 90 numbers, not from every group.
            std::array<std::int64_t, 91> migliore{};
            std::int64_t m = 0;
            for (int n = 1; n <= 90; ++n) {
                std::array<std::int32_t, 11> r{};
                for (std::size_t j = 0; j < scelte.size(); ++j) r[j] = Ritardo(t, scelte[j], n);
                const auto k = static_cast<std::size_t>(ruotePerGruppo);
                std::partial_sort(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(k),
                                  r.begin() + static_cast<std::ptrdiff_t>(scelte.size()), std::greater<>());
                for (std::size_t j = 0; j < k; ++j) migliore[static_cast<std::size_t>(n)] += r[j];
                m = std::max(m, migliore[static_cast<std::size_t>(n)]);
            }
            // The triples record only leaders above 60.
            if (ruotePerGruppo == 3 && m <= 60) return;
            for (int n = 1; n <= 90; ++n) {
                if (migliore[static_cast<std::size_t>(n)] != m) continue;
                for (std::size_t i = 0; i < gruppi.size(); ++i)
                    if (Globale(t, gruppi[i], n) == m)
                        registro.Aggiungi(static_cast<std::size_t>(n * 144 + gruppi[i][0] * 12 + gruppi[i][1]),
                                          {m, n, i, d, DelGruppo(t, gruppi[i], n)});
            }
        });
        if (!finito) return std::nullopt;
        return registro.Scegli(p.QuantiRisultati);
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
        Registro registro(91 * gruppi.size(), [a, &gruppi](const VoceStorico& v) {
            return RigaIsocrona(gruppi[v.Gruppo], v.Numero, static_cast<std::int32_t>(v.Valore)) + " il " +
                   DataDi(a, v.Estrazione);
        });
        // Each group by its wheels, so that the wheels sharing a number's delay name theirs.
        std::vector<int> indice(12 * 12 * 12, -1);
        auto chiave = [](int w1, int w2, int w3) { return static_cast<std::size_t>((w1 * 12 + w2) * 12 + w3); };
        for (std::size_t i = 0; i < gruppi.size(); ++i)
            indice[chiave(gruppi[i][0], gruppi[i][1], gruppi[i].size() == 3 ? gruppi[i][2] : 0)] = static_cast<int>(i);
        const bool finito = Scorri(a, p, c, false, true, [&](const TabellaRuote& t, std::int32_t d) {
            for (int n = 1; n <= 90; ++n) {
                std::array<std::pair<std::int32_t, int>, 11> ruote{};
                std::size_t quante = 0;
                for (int w = 1; w <= 11; ++w)
                    if (Scelta(p.Ruote, w) && Ritardo(t, w, n) > soglia) ruote[quante++] = {Ritardo(t, w, n), w};
                std::sort(ruote.begin(), ruote.begin() + static_cast<std::ptrdiff_t>(quante));
                auto registra = [&](std::size_t k, std::int32_t r) {
                    const int i = indice[k];
                    if (i >= 0) registro.Aggiungi(static_cast<std::size_t>(n) * gruppi.size() + static_cast<std::size_t>(i),
                                                  {r, n, static_cast<std::size_t>(i), d, {}});
                };
                // Within each run of wheels at one delay, every pair or triple of them.
                for (std::size_t x = 0; x < quante; ++x)
                    for (std::size_t y = x + 1; y < quante && ruote[y].first == ruote[x].first; ++y) {
                        if (ruotePerGruppo == 2) {
                            registra(chiave(ruote[x].second, ruote[y].second, 0), ruote[x].first);
                            continue;
                        }
                        for (std::size_t z = y + 1; z < quante && ruote[z].first == ruote[x].first; ++z)
                            registra(chiave(ruote[x].second, ruote[y].second, ruote[z].second), ruote[x].first);
                    }
            }
        });
        if (!finito) return std::nullopt;
        return registro.Scegli(p.QuantiRisultati);
    };
    return an;
}

} // namespace forecast::ritardiambata
