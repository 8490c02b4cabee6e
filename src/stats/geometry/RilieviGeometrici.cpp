/*
 * Slides the marked figure along one wheel's draws and turns the outcome into display rows.
 * CalcolaRilievi measures the mask with SagomaDi, has Figura collect the numbers for a start draw,
 * then walks forward with Comuni until a draw matches enough of them. RigheRilievi later rebuilds
 * figures from the start draws kept in the result, so it needs the same archive and parameters as
 * the scan.
 */
#include "common/SoloCalcolo.h"
#include "stats/geometry/RilieviGeometrici.h"

#include "vb/vb.h"

#include <algorithm>
#include <optional>

namespace stats {

namespace {

struct Sagoma {
    int Prima = 0, Altezza = 0; // first marked grid row, rows spanned
};

// Blank rows above the first mark are ignored, but blank rows between marks count: marks in rows 3
// and 6 give Prima 3 and Altezza 4. An empty grid leaves both at 0, which CalcolaRilievi takes as
// nothing to search.
Sagoma SagomaDi(const CaselleGriglia& c) {
    Sagoma s;
    int ultima = 0;
    for (int r = 1; r <= 10; ++r)
        for (int q = 1; q <= 5; ++q)
            if (c[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)]) {
                if (s.Prima == 0) s.Prima = r;
                ultima = r;
            }
    s.Altezza = s.Prima == 0 ? 0 : ultima - s.Prima + 1;
    return s;
}

// The caller keeps d within 1 and the archive's size and ruota within 1 and 11; the limits in
// CalcolaRilievi see to both.
const std::uint8_t* Ruota(std::span<const common::RecordEstrazione> a, std::int32_t d, int ruota) {
    return a[static_cast<std::size_t>(d - 1)].Ruote[ruota - 1];
}

int Comuni(const std::uint8_t* estratti, const std::vector<int>& numeri) {
    int quanti = 0;
    for (int q = 0; q < 5; ++q) quanti += static_cast<int>(std::count(numeri.begin(), numeri.end(), estratti[q]));
    return quanti;
}

// The figure laid on start draw j, or none when a missing number, an early break-up
// inside its own span or two equal numbers drop it.
std::optional<std::vector<int>> Figura(std::span<const common::RecordEstrazione> a, const ParametriRilievi& p,
                                       const Sagoma& s, std::int32_t j) {
    std::vector<int> numeri;
    for (int k = 0; k < s.Altezza; ++k) {
        const auto* estratti = Ruota(a, j + k, p.Ruota);
        for (int q = 1; q <= 5; ++q) {
            if (!p.Caselle[static_cast<std::size_t>(s.Prima + k)][static_cast<std::size_t>(q)]) continue;
            if (estratti[q - 1] == 0) return std::nullopt;
            numeri.push_back(estratti[q - 1]);
        }
        // The numbers gathered so far are tested against the later draws of the span: with three
        // rows, row 0 is checked in draws j+1 and j+2, rows 0 and 1 together in j+2. A match would
        // break the figure up before it is complete.
        for (int m = k + 1; m < s.Altezza; ++m)
            if (Comuni(Ruota(a, j + m, p.Ruota), numeri) >= p.SorteMinima) return std::nullopt;
    }
    auto ordinati = numeri;
    std::sort(ordinati.begin(), ordinati.end());
    // A repeated number would count twice in Comuni and reach SorteMinima too early.
    if (std::adjacent_find(ordinati.begin(), ordinati.end()) != ordinati.end()) return std::nullopt;
    return numeri;
}

std::string DataRiga(const common::RecordEstrazione& e) {
    const std::string d(e.Data, 8);
    return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4);
}

std::string Quattro(std::int32_t v) { return vb::FormatText(std::to_string(v), "@@@@"); }

RigaRilievo RigaEstrazione(std::span<const common::RecordEstrazione> a, const ParametriRilievi& p, std::int32_t d,
                           TipoRigaRilievo tipo, const std::string& testo) {
    RigaRilievo r;
    r.Tipo = tipo;
    r.Celle[0] = DataRiga(a[static_cast<std::size_t>(d - 1)]);
    const auto* estratti = Ruota(a, d, p.Ruota);
    for (int q = 0; q < 5; ++q) r.Celle[static_cast<std::size_t>(q + 1)] = vb::FormatText(std::to_string(estratti[q]), "@@");
    r.Celle[6] = "";
    r.Celle[7] = testo;
    return r;
}

void AggiungiFigura(std::vector<RigaRilievo>& righe, std::span<const common::RecordEstrazione> a,
                    const ParametriRilievi& p, const Sagoma& s, std::int32_t inizio, const std::string& testo) {
    for (int k = 0; k < s.Altezza; ++k) {
        auto r = RigaEstrazione(a, p, inizio + k, TipoRigaRilievo::Figura, testo);
        for (std::size_t q = 0; q < 5; ++q) r.Grassetto[q] = p.Caselle[static_cast<std::size_t>(s.Prima + k)][q + 1];
        righe.push_back(r);
    }
}

void AggiungiSfaldamento(std::vector<RigaRilievo>& righe, std::span<const common::RecordEstrazione> a,
                         const ParametriRilievi& p, const Sagoma& s, const MassimoRilievo& m, const std::string& testo) {
    auto r = RigaEstrazione(a, p, m.Sfaldamento, TipoRigaRilievo::Sfaldamento, testo);
    // The result does not store the figure's numbers, so they are worked out again from its start
    // draw; if Figura gave none, no cell would be bold.
    const auto figura = Figura(a, p, s, m.Inizio).value_or(std::vector<int>{});
    const auto* estratti = Ruota(a, m.Sfaldamento, p.Ruota);
    for (std::size_t q = 0; q < 5; ++q)
        r.Grassetto[q] = std::find(figura.begin(), figura.end(), estratti[q]) != figura.end();
    r.Celle[6] = Quattro(m.Ritardo);
    righe.push_back(r);
}

RigaRilievo RigaRitardo(std::int32_t ritardo, const std::string& testo) {
    RigaRilievo r;
    r.Tipo = TipoRigaRilievo::Ritardo;
    r.Celle[6] = Quattro(ritardo);
    r.Celle[7] = testo;
    return r;
}

} // namespace

RisultatoRilievi CalcolaRilievi(std::span<const common::RecordEstrazione> archivio, const ParametriRilievi& p,
                                const std::function<bool(std::int32_t)>& fermati) {
    RisultatoRilievi r;
    const Sagoma s = SagomaDi(p.Caselle);
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    if (s.Altezza == 0 || p.Ruota < 1 || p.Ruota > 11) return r;
    // Leaves at least one draw after the figure: with fine 100 and three rows the last start is
    // 97, covering 97 to 99 and followed in 100.
    for (std::int32_t j = std::max(1, p.Periodo.Inizio); j <= fine - s.Altezza; ++j) {
        if (fermati && fermati(j - p.Periodo.Inizio)) {
            r.Interrotto = true;
            return r;
        }
        const auto figura = Figura(archivio, p, s, j);
        if (!figura) continue;
        std::int32_t sfaldamento = 0;
        bool scartata = false;
        for (std::int32_t d = j + s.Altezza; d <= fine; ++d) {
            const auto* estratti = Ruota(archivio, d, p.Ruota);
            // The zero test comes before the match test, so an incomplete draw discards the start
            // even if it also holds enough of the figure's numbers.
            if (std::find(estratti, estratti + 5, 0) != estratti + 5) {
                scartata = true;
                break;
            }
            if (Comuni(estratti, *figura) >= p.SorteMinima) {
                sfaldamento = d;
                break;
            }
        }
        if (scartata) continue;
        if (sfaldamento > 0) {
            // The break-up draw itself is not counted: start 10 with three rows ends at 12, so a
            // break-up at 20 gives 20 - 13 = 7 and one at 13 gives 0. A delay of 0 never becomes
            // the record, and equal delays keep the earlier start.
            const std::int32_t ritardo = sfaldamento - (j + s.Altezza);
            if (ritardo > r.Massimo.Ritardo) {
                r.Precedente = r.Massimo;
                r.Massimo = {ritardo, j, sfaldamento};
                r.InCorso = false;
            }
        } else {
            // Here the last draw counts too, as it was waited through: start 10, three rows and
            // fine 20 give 20 - 13 + 1 = 8. This limit shrinks as j grows, so once a running
            // figure holds the record no later start can beat it.
            const std::int32_t ritardo = fine - (j + s.Altezza) + 1;
            if (ritardo > r.Massimo.Ritardo) {
                r.Precedente = r.Massimo;
                r.Massimo = {ritardo, j, -1};
                r.InCorso = true;
            } else if (ritardo > r.AttesaRitardo) {
                r.AttesaInizio = j;
                r.AttesaRitardo = ritardo;
            }
        }
    }
    return r;
}

std::vector<RigaRilievo> RigheRilievi(std::span<const common::RecordEstrazione> archivio, const ParametriRilievi& p,
                                      const RisultatoRilievi& r) {
    std::vector<RigaRilievo> righe;
    const Sagoma s = SagomaDi(p.Caselle);
    // A running record has no break-up to show, so the record it replaced is listed first with its
    // own, and the list ends at the running delay.
    if (r.InCorso) {
        if (r.Precedente.Inizio > 0) {
            AggiungiFigura(righe, archivio, p, s, r.Precedente.Inizio, "<--- figura (max storico prec.)");
            righe.emplace_back();
        }
        if (r.Precedente.Sfaldamento > 0)
            AggiungiSfaldamento(righe, archivio, p, s, r.Precedente, "Sfaldamento (max storico prec.)");
        righe.emplace_back();
    }
    if (r.Massimo.Inizio > 0) AggiungiFigura(righe, archivio, p, s, r.Massimo.Inizio, "<--- figura (max storico)");
    righe.emplace_back();
    if (r.InCorso) {
        righe.push_back(RigaRitardo(r.Massimo.Ritardo, "Max in corso"));
        return righe;
    }
    // Running records have returned above, so a value below 1 here means no record was set.
    if (r.Massimo.Sfaldamento < 1) {
        RigaRilievo nessuno;
        nessuno.Tipo = TipoRigaRilievo::Nessuno;
        nessuno.Celle[7] = "Nessun risultato";
        righe.push_back(nessuno);
    } else {
        AggiungiSfaldamento(righe, archivio, p, s, r.Massimo, "Sfaldamento (max storico)");
    }
    if (r.AttesaInizio > 0) {
        righe.emplace_back();
        AggiungiFigura(righe, archivio, p, s, r.AttesaInizio, "<--- figura (attualmente in rit.)");
    }
    righe.emplace_back();
    righe.push_back(RigaRitardo(r.AttesaRitardo, "Ritardo attuale"));
    return righe;
}

} // namespace stats
