#include "common/SoloCalcolo.h"
// The most delayed numbers of different wheels taken together: at the end of the period,
// and at every draw of it, the two (or three) greatest wheel maxima and their total.
#include "forecast/ambatadelays/LetturaRitardi.h"
#include "vb/vb.h"

#include <set>
#include <tuple>

namespace forecast::ritardiambata {

using namespace lettura;

namespace {

// A number holding its wheel's greatest delay. Entries rank by delay, then number, then
// the wheel's code as text, as their lines sort.
struct VoceMassimo {
    std::int32_t Ritardo = 0;
    int Numero = 0, Ruota = 0;
};

bool VocePrecede(const VoceMassimo& a, const VoceMassimo& b) {
    if (a.Ritardo != b.Ritardo) return a.Ritardo < b.Ritardo;
    if (a.Numero != b.Numero) return a.Numero < b.Numero;
    return Sigla(a.Ruota) < Sigla(b.Ruota);
}

// " nnn rit. vvvv su WW" (" rit." for the trios): the entry without its key.
std::string Voce(const VoceMassimo& v, int quanti) {
    return " " + vb::ADestra(v.Numero, 3) + (quanti == 2 ? " rit. " : " rit.") + vb::ADestra(v.Ritardo, 4) + " su " +
           Sigla(v.Ruota);
}

// The quanti greatest entries of the wheels' maxima, greatest first; fewer when there are
// fewer entries. Only a wheel's highest numbers at its maximum can be among them.
std::vector<VoceMassimo> Migliori(std::vector<VoceMassimo>& voci, int quanti) {
    std::sort(voci.begin(), voci.end(), [](const VoceMassimo& a, const VoceMassimo& b) { return VocePrecede(b, a); });
    if (voci.size() > static_cast<std::size_t>(quanti)) voci.resize(static_cast<std::size_t>(quanti));
    return voci;
}

// Adds the entries of wheel w: its greatest delay, held by its highest quanti numbers.
template <class Ritardo>
void VociRuota(std::vector<VoceMassimo>& voci, int w, int quanti, Ritardo ritardo) {
    std::int32_t massimo = 0;
    for (int n = 1; n <= 90; ++n) massimo = std::max(massimo, ritardo(n));
    int presi = 0;
    for (int n = 90; n >= 1 && presi < quanti; --n)
        if (ritardo(n) == massimo) {
            voci.push_back({massimo, n, w});
            ++presi;
        }
}

// The group's identity in the history: numbers and wheels of its entries.
using Identita = std::vector<int>;

} // namespace

Analisi RitardoNumeriRuoteDiverse(Archivio a, const Parametri& p, int quanti) {
    Analisi an;
    an.Titolo = "Ritardo cronologico assoluto " + std::to_string(quanti) + " numeri in ruote diverse";
    an.TitoloStorico = an.Titolo + " - Storico";
    an.Rifiuto = RuoteInsufficienti(p, quanti);
    an.StoricoIntestatoPrima = true;
    an.StoricoElencato = true;
    an.Correnti = [a, p, quanti](const Controllo&) -> Sezione {
        std::vector<VoceMassimo> voci;
        for (int w = 1; w <= 11; ++w) {
            if (!Scelta(p.Ruote, w)) continue;
            const int ruota[1] = {w};
            const auto r = RitardiCorrenti(a, p.Periodo.Fine, ruota, p.Posizioni);
            VociRuota(voci, w, quanti, [&r](int n) { return r[static_cast<std::size_t>(n)]; });
        }
        const auto migliori = Migliori(voci, quanti);
        if (migliori.size() < static_cast<std::size_t>(quanti)) return std::vector<Candidato>{};
        std::int64_t totale = 0;
        std::string testo;
        for (std::size_t j = 0; j < migliori.size(); ++j) {
            totale += migliori[j].Ritardo;
            testo += j == 0 ? Voce(migliori[j], quanti) : " -" + Voce(migliori[j], quanti).substr(1);
        }
        return std::vector<Candidato>{{totale, vb::ADestra(totale, 4) + " :" + testo}};
    };
    an.Storico = [a, p, quanti](const Controllo& c) -> Sezione {
        const std::int32_t inizio = InizioArchivio(p.Periodo.Inizio), fine = FineArchivio(a, p.Periodo.Fine);
        const double massimo = p.Periodo.Fine - p.Periodo.Inizio;
        std::array<RitardiInCorso, 12> ritardi{};
        // The draws before the period only bring the delays up to date.
        for (std::int32_t d = 1; d < inizio; ++d)
            for (int w = 1; w <= 11; ++w)
                if (Scelta(p.Ruote, w)) ritardi[static_cast<std::size_t>(w)].Leggi(Record(a, d), w, p.Posizioni);
        struct Gruppo {
            Candidato Riga;
            Identita Chi;
        };
        std::vector<Gruppo> gruppi;
        for (std::int32_t d = inizio; d <= fine; ++d) {
            if ((d - p.Periodo.Inizio) % 50 == 0) c.Barra(d - p.Periodo.Inizio, massimo);
            if (c.Stop()) return std::nullopt;
            std::vector<VoceMassimo> voci;
            for (int w = 1; w <= 11; ++w) {
                if (!Scelta(p.Ruote, w)) continue;
                auto& rw = ritardi[static_cast<std::size_t>(w)];
                rw.Leggi(Record(a, d), w, p.Posizioni);
                if (p.PrimaEstrazioneRuota[static_cast<std::size_t>(w)] > d) continue;
                VociRuota(voci, w, quanti, [&rw](int n) { return rw.Ritardo(n); });
            }
            const auto migliori = Migliori(voci, quanti);
            if (migliori.size() < static_cast<std::size_t>(quanti)) continue;
            Gruppo g;
            std::string testo;
            for (std::size_t j = 0; j < migliori.size(); ++j) {
                g.Riga.Chiave += migliori[j].Ritardo;
                const std::string voce = Voce(migliori[j], quanti);
                // Every entry but the last loses its date: the trios keep the blank before it.
                // The last entry drops its leading blank; the middle one of a trio keeps it.
                const bool ultima = j + 1 == migliori.size();
                const std::string pezzo = ultima ? voce + " il " + DataDi(a, d) : quanti == 2 ? voce : voce + " ";
                testo += j == 0 ? pezzo : " -" + (ultima ? pezzo.substr(1) : pezzo);
                g.Chi.push_back(migliori[j].Numero);
                g.Chi.push_back(migliori[j].Ruota);
            }
            g.Riga.Testo = testo;
            gruppi.push_back(std::move(g));
        }
        c.Barra(massimo, massimo);
        // Greatest total first, each group once at the best it reached; the smallest line
        // of all is never visited.
        std::sort(gruppi.begin(), gruppi.end(), [](const Gruppo& x, const Gruppo& y) { return Precede(x.Riga, y.Riga); });
        std::vector<Candidato> righe;
        std::set<Identita> mostrati;
        for (std::size_t i = gruppi.size(); i-- > 1 && righe.size() < static_cast<std::size_t>(p.QuantiRisultati);) {
            if (!mostrati.insert(gruppi[i].Chi).second) continue;
            const auto& r = gruppi[i].Riga;
            righe.push_back({r.Chiave, vb::ADestra(r.Chiave, 4) + " :" + r.Testo});
        }
        return righe;
    };
    return an;
}

} // namespace forecast::ritardiambata
