/*
 * Measures, for each formation and wheel, the counted draws since enough of its numbers came out
 * together, and the longest such wait already closed. The preparation step walks the period once
 * per formation and fills a list shared by the closures; the two sections only format it. It must
 * finish first: while measures and formations differ in number, both sections return nothing.
 */
#include "common/SoloCalcolo.h"
// The delay of at least k numbers of a formation coming out together on a wheel: one pass
// over the period per formation gives the delay in progress and the longest closed one.
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "vb/vb.h"

#include <memory>

namespace forecast::ritardiambata {

using namespace lettura;

namespace {

struct RitardiGruppo {
    // Estrazione is the draw that closed Massimo; it stays 0 only where the formation never came
    // out.
    std::array<std::int32_t, 12> Corrente{}, Massimo{}, Estrazione{};
};

RitardiGruppo MisuraGruppo(Archivio a, const Parametri& p, const GruppoFormazione& g) {
    RitardiGruppo r;
    std::array<std::int32_t, 12> contate{}, ultima{};
    for (std::int32_t d = InizioArchivio(p.Periodo.Inizio); d <= FineArchivio(a, p.Periodo.Fine); ++d) {
        const auto& rec = Record(a, d);
        if (!Valida(p, rec)) continue;
        for (int w = 1; w <= 11; ++w) {
            // The first position alone decides whether the wheel counts this draw.
            if (NumeroIn(rec, w, 1) == 0) continue;
            const auto i = static_cast<std::size_t>(w);
            ++contate[i];
            int colpiti = 0;
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = Posizione(p, pos) ? NumeroIn(rec, w, pos) : 0;
                if (n != 0) colpiti += static_cast<int>(std::count(g.Membri.begin(), g.Membri.end(), n));
            }
            if (colpiti < p.NumeriInFormazione) continue;
            // Of equal closed delays the later one is kept.
            const std::int32_t chiuso = contate[i] - ultima[i] - 1;
            if (chiuso >= r.Massimo[i]) {
                r.Massimo[i] = chiuso;
                r.Estrazione[i] = d;
            }
            ultima[i] = contate[i];
        }
    }
    // With 100 counted draws and outings at the 20th and 75th, the closed delays are 19 and 54 and
    // the current one is 100 - 75 = 25. An outing in the last draw leaves 0, none at all the full
    // count.
    for (std::size_t w = 1; w <= 11; ++w) r.Corrente[w] = contate[w] - ultima[w];
    return r;
}

} // namespace

Analisi RitardoNumeriInFormazione(Archivio a, const Parametri& p) {
    Analisi an;
    an.Titolo = "Ritardo di " + p.TestoNumeri + " n. in " + p.TipoFormazione;
    an.TitoloStorico = an.Titolo + " - Storico";
    if (QuantePosizioni(p) < p.NumeriInFormazione)
        an.Rifiuto = "E' necessario selezionare almeno " + std::to_string(p.NumeriInFormazione) + " posizioni estrattive !";
    // Shared because the closures, and any copy of the Analisi, must see the same measures.
    auto misure = std::make_shared<std::vector<RitardiGruppo>>();
    // The formations are measured before anything is written: a stop leaves no heading.
    an.Prepara = [a, p, misure](const Controllo& c) {
        // Clearing first lets a stopped run show as too few measures, and keeps a second run from
        // adding to the first.
        misure->clear();
        const auto quanti = static_cast<double>(p.Gruppi.size());
        c.Barra(0, quanti);
        for (const GruppoFormazione& g : p.Gruppi) {
            if (c.Stop()) return false;
            misure->push_back(MisuraGruppo(a, p, g));
            c.Barra(static_cast<double>(misure->size()), quanti);
        }
        return true;
    };
    auto righe = [a, p, misure](bool storico) -> Sezione {
        if (misure->size() != p.Gruppi.size()) return std::nullopt;
        std::vector<Candidato> out;
        for (int w = 1; w <= 11; ++w) {
            if (!Scelta(p.Ruote, w)) continue;
            // The measures were stored in the order of Gruppi, so one index serves both.
            for (std::size_t r = 0; r < p.Gruppi.size(); ++r) {
                const auto& g = p.Gruppi[r];
                const auto& m = (*misure)[r];
                const auto i = static_cast<std::size_t>(w);
                const std::int32_t v = storico ? m.Massimo[i] : m.Corrente[i];
                std::string testo = " " + p.TipoFormazione;
                if (p.TipoFormazione != "Gemelli") testo += " " + vb::ADestra(g.Indice, 2);
                testo += ": " + g.Testo + "  su " + Sigla(w) + "  rit." + vb::ADestra(v, 4);
                if (storico) testo += " il " + DataDi(a, m.Estrazione[i]);
                out.push_back({v, testo});
            }
        }
        return out;
    };
    an.Correnti = [righe](const Controllo&) { return righe(false); };
    an.Storico = [righe](const Controllo&) { return righe(true); };
    return an;
}

} // namespace forecast::ritardiambata
