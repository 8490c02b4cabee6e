/*
 * Finds which numbers tend to come out in the N usable draws before each number's outings, and
 * from them announces numbers for the next draws. NumeriPeriodo first copies the period into flat
 * arrays, so that the passes need not decode records again. ContaPrecursori then fills a number by
 * precursor table, from which CalcolaPrecursori keeps the five best precursors of each number. It
 * weighs these by their presences in the latest N draws and announces high scores among numbers
 * absent from those draws. A stop during the count discards the table.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/Precursori.h"

#include "stats/games/EstrazioniGioco.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

// The numbers of the draws of the period as the precursor passes read them, gathered once.
class NumeriPeriodo {
public:
    NumeriPeriodo(std::span<const common::RecordEstrazione> lotto,
                  std::span<const common::RecordSuperEnalotto> superEnalotto, const ParametriPrecursori& p)
        : ruota_(p.Gioco == common::GiocoLotto), larghezza_(Larghezza(p.Gioco)) {
        ArchivioGioco gioco;
        // On the Lotto this Tipo is not used: the wheel branches read the records directly.
        gioco.Tipo = p.Gioco == common::GiocoSuperEnalotto ? Gioco::SuperEnalotto : Gioco::DieciELotto;
        gioco.Lotto = lotto;
        gioco.Super = superEnalotto;
        gioco.Filtro = p.Filtro;
        const std::int32_t conta = ruota_ ? static_cast<std::int32_t>(lotto.size()) : gioco.Conta();
        inizio_ = std::max<std::int32_t>(p.Periodo.Inizio, 1);
        fine_ = std::min<std::int32_t>(p.Periodo.Fine, conta);
        // The end draw is read even when the period is reversed: the recent presences of the
        // Lotto and 10eLotto start there.
        primo_ = std::min(inizio_, std::max<std::int32_t>(fine_, 1));
        // A reversed period, start 40 and end 25, gives primo_ 25 and one stored draw. With fine_
        // below 1, as for an empty archive, nothing is stored and the loop below does not run.
        const std::size_t tutte = fine_ >= 1 ? static_cast<std::size_t>(fine_ - primo_ + 1) : 0;
        usabile_.assign(tutte, false);
        quanti_.assign(tutte, 0);
        numeri_.assign(tutte * larghezza_, 0);
        NumeriEstrazione letti;
        for (std::int32_t d = primo_; d <= fine_; ++d) {
            std::int32_t* riga = &numeri_[Posto(d)];
            std::uint8_t& quanti = quanti_[static_cast<std::size_t>(d - primo_)];
            if (ruota_) {
                const common::RecordEstrazione& r = lotto[static_cast<std::size_t>(d - 1)];
                // A refused draw keeps its row but stays unusable with a count of 0, so later
                // passes step over it without asking the filter again. The date is passed with its
                // length, 8, and needs no ending zero.
                if (!p.Filtro.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana)) continue;
                // Wheels count from 1 in the parameters and from 0 in the record, so p.Ruota must
                // be at least 1.
                for (std::size_t q = 0; q < 5; ++q) riga[q] = r.Ruote[static_cast<std::size_t>(p.Ruota - 1)][q];
                quanti = 5;
            } else if (gioco.Leggi(d, letti)) {
                // The draw must not hold more numbers than larghezza_, or the copy would run into
                // the next draw's row.
                std::copy(letti.begin(), letti.end(), riga);
                quanti = static_cast<std::uint8_t>(letti.Quanti);
            } else {
                continue;
            }
            usabile_[static_cast<std::size_t>(d - primo_)] = true;
        }
    }

    bool Ruota() const { return ruota_; }
    std::int32_t Inizio() const { return inizio_; }
    std::int32_t Fine() const { return fine_; }
    // No range check here or in Numeri: callers must keep d between primo_ and fine_.
    bool Usabile(std::int32_t d) const { return usabile_[static_cast<std::size_t>(d - primo_)]; }
    // The draw's numbers in drawing order (a wheel, 0 where missing; the sestina) or
    // ascending (10eLotto).
    std::span<const std::int32_t> Numeri(std::int32_t d) const {
        // The span points into numeri_, so it must not outlive this object.
        return {&numeri_[Posto(d)], quanti_[static_cast<std::size_t>(d - primo_)]};
    }

private:
    static std::size_t Larghezza(std::int16_t gioco) {
        return gioco == common::GiocoLotto ? 5 : gioco == common::GiocoSuperEnalotto ? 6 : 20;
    }
    std::size_t Posto(std::int32_t d) const { return static_cast<std::size_t>(d - primo_) * larghezza_; }
    bool ruota_;
    std::size_t larghezza_;
    std::int32_t inizio_ = 1, fine_ = 0, primo_ = 1;
    std::vector<bool> usabile_;
    std::vector<std::uint8_t> quanti_;
    std::vector<std::int32_t> numeri_;
};

using Conteggi = std::array<std::array<std::int32_t, 91>, 91>; // [number][precursor]

// The allowed numbers of draw d that make it an outing: on a wheel those at the chosen
// positions, none when one of them is missing; each once.
std::size_t Usciti(const NumeriPeriodo& np, const ParametriPrecursori& p, std::int32_t d,
                   std::array<std::int32_t, 20>& usciti) {
    const auto numeri = np.Numeri(d);
    std::size_t quanti = 0;
    for (std::size_t q = 0; q < numeri.size(); ++q) {
        // Posizioni counts from 1, q from 0. A position not chosen is passed over before the zero
        // test, so a number missing there does no harm.
        if (np.Ruota() && !p.Posizioni[q + 1]) continue;
        const std::int32_t n = numeri[q];
        // Drops the numbers already gathered too: with positions 1 and 3 chosen, a 0 at 3 also
        // discards the number at 1.
        if (n == 0) return 0;
        // A number met twice in one damaged record is still one outing.
        if (p.Filtro.NumeroConsentito(n) &&
            std::find(usciti.begin(), usciti.begin() + static_cast<std::ptrdiff_t>(quanti), n) ==
                usciti.begin() + static_cast<std::ptrdiff_t>(quanti))
            usciti[quanti++] = n;
    }
    return quanti;
}

// Adds the look-back of every outing to the counts of the number that came out; false when
// stopped.
bool ContaPrecursori(const NumeriPeriodo& np, const ParametriPrecursori& p, Conteggi& conteggi,
                     const std::function<void(double)>& avanzamento, const std::function<bool()>& stop) {
    // Holds the presences within one look-back. toccati lists the entries in use, so that only
    // those are added and reset instead of all 91 for each outing.
    std::array<std::int32_t, 91> finestra{};
    std::vector<std::int32_t> toccati;
    const double lunghezza = std::max<double>(1, np.Fine() - np.Inizio() + 1);
    for (std::int32_t d = np.Fine(); d >= np.Inizio(); --d) {
        // The first check comes at the end draw itself, so a stop already asked for ends the count
        // before any work.
        if ((np.Fine() - d) % 50 == 0) {
            if (avanzamento) avanzamento(90.0 * (np.Fine() - d) / lunghezza);
            if (stop && stop()) return false;
        }
        if (!np.Usabile(d)) continue;
        std::array<std::int32_t, 20> usciti{};
        const std::size_t quanti = Usciti(np, p, d, usciti);
        if (quanti == 0) continue;
        // The look-back: N usable draws before d, no further than the period's start; on a
        // wheel a missing number ends it, the numbers read before it staying counted.
        toccati.clear();
        std::int32_t k = 0;
        // k counts only usable draws: with N = 2, an outing at draw 100 and draw 99 refused, draws
        // 98 and 97 are read.
        for (std::int32_t e = d - 1; k < p.Estrazioni && e >= np.Inizio(); --e) {
            if (!np.Usabile(e)) continue;
            bool fine = false;
            for (std::int32_t v : np.Numeri(e)) {
                if (v == 0) {
                    fine = true;
                    break;
                }
                if (!p.Filtro.NumeroConsentito(v)) continue;
                // Every presence adds one, but the number enters toccati just at its first, or its
                // count would be added twice below.
                if (finestra[static_cast<std::size_t>(v)]++ == 0) toccati.push_back(v);
            }
            if (fine) break;
            ++k;
        }
        // All numbers that came out share the same look-back: if three came out and 17 was seen
        // twice before, each of the three rows gains 2 for 17.
        for (std::size_t i = 0; i < quanti; ++i) {
            auto& riga = conteggi[static_cast<std::size_t>(usciti[i])];
            for (std::int32_t v : toccati) riga[static_cast<std::size_t>(v)] += finestra[static_cast<std::size_t>(v)];
        }
        // finestra has to be all zero before the next outing, so no path may leave the look-back
        // without passing here.
        for (std::int32_t v : toccati) finestra[static_cast<std::size_t>(v)] = 0;
    }
    return true;
}

} // namespace

RisultatoPrecursori CalcolaPrecursori(std::span<const common::RecordEstrazione> lotto,
                                      std::span<const common::RecordSuperEnalotto> superEnalotto,
                                      const ParametriPrecursori& p, const std::function<void(double)>& avanzamento,
                                      const std::function<bool()>& stop) {
    RisultatoPrecursori r;
    // Filled before the check for an empty archive, so the caller still gets the allowed numbers
    // to list.
    for (std::int32_t n = 1; n <= 90; ++n)
        if (p.Filtro.NumeroConsentito(n)) r.Numeri.push_back(n);
    if ((p.Gioco == common::GiocoSuperEnalotto ? superEnalotto.size() : lotto.size()) == 0) return r;
    const NumeriPeriodo np(lotto, superEnalotto, p);

    // The braces matter: the counts are only ever added to, so they must start at zero.
    Conteggi conteggi{};
    if (!ContaPrecursori(np, p, conteggi, avanzamento, stop)) {
        r.Interrotto = true;
        return r;
    }
    std::vector<Precursore> classifica;
    for (std::int32_t n : r.Numeri) {
        classifica.clear();
        // x may equal n, so a number can be its own precursor.
        for (std::int32_t x : r.Numeri) {
            const std::int32_t c = conteggi[static_cast<std::size_t>(n)][static_cast<std::size_t>(x)];
            if (c > 0) classifica.push_back({x, c});
        }
        // Fewer than five numbers may have a count; the remaining ranks then keep their default
        // entry. Equal counts go to the lower number, which makes the ranking repeatable.
        const std::size_t primi = std::min<std::size_t>(5, classifica.size());
        std::partial_sort(classifica.begin(), classifica.begin() + static_cast<std::ptrdiff_t>(primi),
                          classifica.end(), [](const Precursore& a, const Precursore& b) {
                              return a.Conteggio != b.Conteggio ? a.Conteggio > b.Conteggio : a.Numero < b.Numero;
                          });
        for (std::size_t i = 0; i < primi; ++i) r.Precursori[static_cast<std::size_t>(n)][i + 1] = classifica[i];
    }

    // The N latest usable draws from the end back.
    const bool fineSempre = p.Gioco != common::GiocoSuperEnalotto;
    std::int32_t k = 0;
    // With start 40 and end 25 the Lotto and 10eLotto still read draw 25 and then stop, while the
    // SuperEnalotto reads none.
    for (std::int32_t d = np.Fine(); d >= 1 && k < p.Estrazioni && ((fineSempre && d == np.Fine()) || d >= np.Inizio());
         --d) {
        if (!np.Usabile(d)) continue;
        // A missing number is merely skipped here and the draw still counts towards N, whereas in
        // the look-back it ends the reading.
        for (std::int32_t v : np.Numeri(d))
            if (v != 0 && (!np.Ruota() || p.Filtro.NumeroConsentito(v))) ++r.PresenzeRecenti[static_cast<std::size_t>(v)];
        ++k;
    }

    for (std::int32_t m : r.Numeri) {
        std::int64_t& punti = r.Punteggio[static_cast<std::size_t>(m)];
        // Precursors counted 12 and 9 times and present 2 and 1 times lately give 24 + 9 = 33. The
        // count is widened to 64 bits before the product, so the product can't overflow 32 bits.
        for (std::size_t rango = 1; rango <= 5; ++rango) {
            const Precursore& x = r.Precursori[static_cast<std::size_t>(m)][rango];
            if (x.Numero > 0) punti += std::int64_t{x.Conteggio} * r.PresenzeRecenti[static_cast<std::size_t>(x.Numero)];
        }
        r.PunteggioMassimo = std::max(r.PunteggioMassimo, punti);
    }

    // A candidate must be absent from the recent draws and have a score. Numbers the restrictions
    // refuse were never scored, so they drop out here.
    std::vector<NumeroAnnunciato> candidati;
    for (std::int32_t m = 1; m <= 90; ++m)
        if (r.PresenzeRecenti[static_cast<std::size_t>(m)] == 0 && r.Punteggio[static_cast<std::size_t>(m)] >= 1)
            candidati.push_back({m, r.Punteggio[static_cast<std::size_t>(m)]});
    std::stable_sort(candidati.begin(), candidati.end(),
                     [](const NumeroAnnunciato& a, const NumeroAnnunciato& b) { return a.Punteggio > b.Punteggio; });
    // The maximum covers all allowed numbers, including those present lately, so no candidate need
    // pass the threshold.
    const double soglia = static_cast<double>(r.PunteggioMassimo) / 1.5;
    // Whole levels of equal score are taken while they pass the threshold or fewer than five
    // numbers are listed. With a maximum of 90 the threshold is 60: from 70, 50, 50, 40, 40, 40,
    // 30 the first is above it, the 50s and 40s enter on the second condition, and 30 is refused
    // with six listed.
    for (std::size_t i = 0; i < candidati.size();) {
        const std::int64_t livello = candidati[i].Punteggio;
        if (!(static_cast<double>(livello) > soglia || r.Previsione.size() < 5)) break;
        for (; i < candidati.size() && candidati[i].Punteggio == livello; ++i) r.Previsione.push_back(candidati[i]);
    }
    return r;
}

std::string FrasePrevisione(std::int32_t estrazioni, const std::string& dataFine) {
    // One draw, and also 0 or less, takes the singular sentence, which names no count.
    if (estrazioni >= 2)
        return "I numeri sopra esposti hanno maggiore probabilità di sortita nei " + std::to_string(estrazioni) +
               " colpi successivi al " + dataFine;
    return "I numeri sopra esposti hanno maggiore probabilità di sortita nell'estrazione successiva al " + dataFine;
}

} // namespace stats
