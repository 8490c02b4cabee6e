/*
 * Scans a period of the table draw by draw and lists either the highest R.P.D. values or the
 * longest waits, in descending order. With no conditions a position in the ranking is followed;
 * otherwise all scale conditions must hold together. For waits, prosegui lengthens the current run
 * and fineAttesa closes it and adds its row, so the draws have to be visited in ascending order.
 * ElencoStorici keeps the rows sorted and within a maximum.
 */
#include "common/SoloCalcolo.h"
#include "forecast/methods/StoriciAmmortizzatori.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast::ammortizzatori {

namespace {

int ValoreTesto(const std::string& t) { return ValoreCampo(t.data(), t.size()); }

// The result list as the window keeps it: sorted on the measure, descending.
class ElencoStorici {
public:
    explicit ElencoStorici(std::size_t massimo) : massimo_(massimo) {}

    void Aggiungi(RigaStorico r) {
        const int v = ValoreTesto(r.Misura);
        // The new row goes before the first strictly smaller one, so equal values stay in order of
        // arrival. In a full list a row no greater than the last is therefore added at the end and
        // cut off at once.
        const auto dove = std::find_if(righe_.begin(), righe_.end(), [v](const RigaStorico& x) { return ValoreTesto(x.Misura) < v; });
        righe_.insert(dove, std::move(r));
        if (righe_.size() > massimo_) righe_.resize(massimo_);
    }
    // The row of the same run one draw earlier gives way to the new one.
    void TogliPrecedente(std::int32_t d, int v) {
        // Within a run the value grows by one per draw, so both draw and measure must be one less:
        // a row for draw 500 with 60 removes the one for draw 499 with 59.
        const auto it = std::find_if(righe_.begin(), righe_.end(), [&](const RigaStorico& x) {
            return ValoreTesto(x.Tag) == d - 1 && ValoreTesto(x.Misura) == v - 1;
        });
        if (it != righe_.end()) righe_.erase(it);
    }
    std::size_t Quante() const { return righe_.size(); }
    const RigaStorico& Riga(std::size_t i) const { return righe_[i]; }
    // Callable on an expiring list only, since it moves the rows out and leaves the list spent.
    std::vector<RigaStorico> Righe() && { return std::move(righe_); }

private:
    std::size_t massimo_;
    std::vector<RigaStorico> righe_;
};

// The length is passed because the array is a fixed-width field, not a string closed by a zero.
std::string Campo(const char (&c)[2]) { return std::string(c, 2); }
std::string Campo(const char (&c)[5]) { return std::string(c, 5); }

// The smallest rank up to the limit holding the value in the scale; 0 when none does.
int RangoTrovato(const RecordAmmortizzatori& r, const CondizioneScala& c, int w) {
    char atteso[2];
    const std::string t = std::to_string(c.Valore);
    // The scale is compared as two characters, with a blank in front of a single digit: 7 is
    // sought as " 7", 12 as "12".
    atteso[0] = t.size() >= 2 ? t[0] : ' ';
    atteso[1] = t.back();
    // A limit above the number of wheels is cut to it; a limit below 1 finds nothing.
    for (int rango = 1; rango <= std::min(c.Limite, w); ++rango) {
        const auto& riga = r.Posizioni[rango - 1];
        const char* campo = c.ScalaB ? riga.ScalaB : riga.ScalaA;
        if (campo[0] == atteso[0] && campo[1] == atteso[1]) return rango;
    }
    return 0;
}

} // namespace

RisultatoStorici CercaStorici(std::span<const RecordAmmortizzatori> tabella,
                              std::span<const common::RecordEstrazione> archivio, const ParametriStorici& p) {
    RisultatoStorici ris;
    const int w = std::clamp(p.Ruote, 1, 11);
    const auto l = static_cast<std::int32_t>(tabella.size());
    const bool posizione = p.Condizioni.empty();
    const bool rpd = p.Misura == MisuraStorico::RpdMassimo;
    ElencoStorici elenco(posizione && rpd ? 10 : 50);
    std::int32_t corrente = 0, massimo = 0;
    auto fineAttesa = [&](std::int32_t d, int piu) {
        // With no run open there is nothing to list, so consecutive failing draws add no rows. The
        // peak is cleared after use so that the next run starts from zero.
        corrente = 0;
        if (massimo < 1) return;
        elenco.Aggiungi({DataDi(archivio, d), std::to_string(d), vb::ADestra(massimo + piu, 4), " - ", " - "});
        massimo = 0;
    };
    auto prosegui = [&] {
        ++corrente;
        massimo = std::max(massimo, corrente);
    };
    auto rigaRpd = [&](const RecordAmmortizzatori& r, int rango) {
        const auto& riga = r.Posizioni[rango - 1];
        return RigaStorico{std::string(r.Data, 10), Campo(r.NumeroEstrazione), vb::ADestra(Valore(riga.RPD), 4),
                           Campo(riga.ScalaA), Campo(riga.ScalaB)};
    };
    // The period is cut to the draws the table holds. If stopped, the rows found so far are still
    // returned, with Fermato set.
    for (std::int32_t d = std::max(1, p.Da); d <= std::min(p.A, l); ++d) {
        if (p.Stop && p.Stop(d)) {
            ris.Fermato = true;
            break;
        }
        const RecordAmmortizzatori& r = tabella[static_cast<std::size_t>(d - 1)];
        if (posizione && rpd) {
            const int rango = std::clamp(p.Posizione, 1, w);
            const int v = Valore(r.Posizioni[rango - 1].RPD);
            if (elenco.Quante() < 10) {
                elenco.Aggiungi(rigaRpd(r, rango));
            } else if (ValoreTesto(elenco.Riga(9).Misura) < v) {
                elenco.TogliPrecedente(d, v);
                elenco.Aggiungi(rigaRpd(r, rango));
            }
        } else if (posizione && p.Posizione <= w) {
            const auto& riga = r.Posizioni[std::max(1, p.Posizione) - 1];
            const int ruota = Valore(riga.NumeroRuota);
            std::vector<int> numeri;
            for (const auto& c : riga.NumeriCapolista)
                if (Valore(c) >= 1) numeri.push_back(Valore(c));
            std::size_t trovati = 0;
            // Draw d is stored at index d - 1, so index d is the following draw, the one in which
            // the numbers are looked for.
            const bool leggibile = d + 1 <= l && d + 1 <= static_cast<std::int32_t>(archivio.size());
            if (leggibile && ruota >= 1 && ruota <= 11)
                for (const std::uint8_t e : archivio[static_cast<std::size_t>(d)].Ruote[ruota - 1])
                    for (const int x : numeri)
                        if (e == x) ++trovati;
            // The wait lasts until all the numbers come out together: with two numbers, one alone
            // does not end it. The draw that ends it counts too, hence the 1 added: three draws of
            // waiting give 4.
            if (d + 1 <= l && trovati < numeri.size())
                prosegui();
            else
                fineAttesa(d, 1);
        } else if (posizione) {
            // A position beyond the number of wheels leads here: the run lasts while the last rank
            // has a nonzero R.P.D. It is listed under the draw before the one that broke it.
            if (Valore(r.Posizioni[w - 1].RPD) != 0)
                prosegui();
            else
                fineAttesa(d - 1, 1);
        } else {
            std::vector<int> ranghi;
            for (const CondizioneScala& c : p.Condizioni) ranghi.push_back(RangoTrovato(r, c, w));
            // Rank 0 marks a condition not met, so a single 0 rejects the draw. The list of ranks
            // has at least one entry here, which front() below relies on.
            const bool vale = std::find(ranghi.begin(), ranghi.end(), 0) == ranghi.end();
            if (rpd) {
                if (!vale) continue;
                const int v = Valore(r.Posizioni[ranghi.front() - 1].RPD);
                // Removing before adding leaves a run represented by its latest row; the value is
                // read at the rank found for the first condition.
                elenco.TogliPrecedente(d, v);
                elenco.Aggiungi(rigaRpd(r, ranghi.front()));
            } else if (vale) {
                prosegui();
            } else {
                // The breaking draw is not counted here: three draws that meet the conditions give
                // 3.
                fineAttesa(d - 1, 0);
            }
        }
    }
    ris.Righe = std::move(elenco).Righe();
    return ris;
}

} // namespace forecast::ammortizzatori
