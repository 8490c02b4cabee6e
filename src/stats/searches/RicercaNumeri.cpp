/*
 * Walks the draws of a period once and, for each chosen wheel, counts the hits of the chosen
 * numbers, of their figures, or of the ambetti pairs made from them. One result record carries
 * everything through the pass: the rows, the hits by sorte, the delays and the counts of draws and
 * wheels analysed. The delays are measured in analysed draws, so a draw has to be counted before
 * its hits are recorded. The expected hits are worked out afterwards from the counts in that
 * finished record, and then turned into text.
 */
#include "common/SoloCalcolo.h"
#include "stats/searches/RicercaNumeri.h"

#include "common/GruppiNumeri.h"
#include "common/Lotto.h"
#include "common/mAmbetto.h"
#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

// The divisors C(90, j) / C(5, j) of the expected hits, by sorte.
constexpr std::array<double, 6> DivisoriSorte{0, 18, 400.5, 11748, 511038, 43949268};

// Moving delay j to the analysed draw a: the gap since its last hit may raise its maximum.
void MuoviRitardo(RisultatoRicercaNumeri& r, std::size_t j) {
    // A hit at analysed draw 10 followed by one at 15 gives a gap of 4, the draws in between.
    // Draws that the filters leave out do not lengthen it, because the count moves only on
    // analysed ones.
    const std::int32_t gap = r.Analizzate - r.Ultima[j] - 1;
    if (gap >= r.Massimo[j]) r.Massimo[j] = gap;
    r.Ultima[j] = r.Analizzate;
}

} // namespace

bool MeseScelto(const std::array<bool, 13>& mesi, const common::RecordEstrazione& rec) {
    // The month is read from the third and fourth characters of the date: "15071990" gives 7.
    const int mese = (rec.Data[2] - '0') * 10 + (rec.Data[3] - '0');
    // A damaged date has no month to be chosen.
    return mese >= 1 && mese <= 12 && mesi[static_cast<std::size_t>(mese)];
}

// The result is the index used in the table of chosen entries, so plain numbers and both kinds of
// figure share the same hit test.
int ClasseNumero(int n, TipoFigura tipo) {
    switch (tipo) {
    case TipoFigura::Classica: return common::EtichettaDi(common::TipoGruppi::Figura, n);
    case TipoFigura::Estesa: return common::SommaDecinaCadenza(n);
    default: return n;
    }
}

double Combinazioni(std::size_t n, int k) {
    if (k < 0 || static_cast<std::size_t>(k) > n) return 0;
    double c = 1;
    // Multiplying before dividing keeps each intermediate value whole: C(5, 2) goes 1 * 4 / 1 = 4,
    // then 4 * 5 / 2 = 10. With k = 0 the loop is skipped and the answer is 1.
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<double>(n - static_cast<std::size_t>(k) + static_cast<std::size_t>(i)) / i;
    return c;
}

RisultatoRicercaNumeri CercaNumeri(std::span<const common::RecordEstrazione> archivio, const ParametriRicercaNumeri& p,
                                   const std::function<void(std::int32_t)>& avanzamento,
                                   const std::function<bool()>& stop,
                                   const std::function<void(std::int32_t)>& ogniEstrazione) {
    RisultatoRicercaNumeri r;
    // As flags, a repeated entry counts once and one outside 1 to 90 is dropped. In a figure
    // search the entries are figures, not drawn numbers.
    std::array<bool, 91> scelto{};
    for (int n : p.Numeri)
        if (n >= 1 && n <= 90) scelto[static_cast<std::size_t>(n)] = true;
    std::vector<int> posizioni;
    for (int i = 1; i <= 5; ++i)
        if (p.Posizioni[static_cast<std::size_t>(i)]) posizioni.push_back(i - 1);
    r.Posizioni = static_cast<int>(posizioni.size());

    // The ambetti pairs as membership flags: a pair the generator yields twice counts twice.
    std::vector<std::array<std::int16_t, 2>> coppie;
    r.Ambetti = p.Ambetti;
    if (p.Ambetti) {
        // The list starts with a placeholder at index 0, and the table that comes back is likewise
        // read from index 1.
        std::vector<std::int16_t> numeri{0};
        for (int n : p.Numeri) numeri.push_back(static_cast<std::int16_t>(n));
        const common::TabellaAmbetti t = common::GeneraAmbetti(numeri, 0);
        coppie.assign(t.begin() + 1, t.end());
        r.CoppieAmbetti = static_cast<std::int32_t>(coppie.size());
    }

    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    for (std::int32_t d = inizio; d <= fine; ++d) {
        // This stands before the filters so that progress and stop are still served through long
        // runs of excluded draws. A stop returns what was gathered so far with no mark of it in
        // this function, so the caller has to know that it asked for one.
        if ((d - p.Periodo.Inizio) % 50 == 0) {
            if (avanzamento) avanzamento(d - p.Periodo.Inizio);
            if (stop && stop()) return r;
        }
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        // Called for draws the filter admits, before the month test, so it also hears of draws
        // that are then not analysed.
        if (ogniEstrazione) ogniEstrazione(d - p.Periodo.Inizio);
        if (!MeseScelto(p.Mesi, rec)) continue;
        // Keeps a draw from being counted once per wheel: three analysed wheels in one draw add 3
        // to RuoteAnalizzate but 1 to Analizzate.
        bool contata = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* ruota = rec.Ruote[w - 1];
            int k = 0, diversi = 0;
            std::array<bool, 5> colpiti{};
            std::array<bool, 91> visto{};
            if (p.Ambetti) {
                // The allowed numbers in draw order, up to the first missing one.
                std::array<int, 5> presenti{};
                int quanti = 0;
                for (int q = 0; q < 5 && ruota[q] != 0; ++q)
                    if (p.Filtro.NumeroConsentito(ruota[q])) presenti[static_cast<std::size_t>(quanti++)] = ruota[q];
                // A wheel with nothing drawn, or with no allowed number, is not counted as
                // analysed.
                if (quanti == 0) continue;
                const auto presente = [&](int n) {
                    return std::find(presenti.begin(), presenti.begin() + quanti, n) != presenti.begin() + quanti;
                };
                for (const auto& c : coppie) {
                    if (!presente(c[0]) || !presente(c[1])) continue;
                    // Here k grows by two for each pair, not by hit cells: two pairs sharing a
                    // number make 4 although three cells are marked. Halving it later gives back
                    // the number of pairs.
                    k += 2;
                    for (int q = 0; q < 5; ++q)
                        if (ruota[q] == c[0] || ruota[q] == c[1]) colpiti[static_cast<std::size_t>(q)] = true;
                }
            } else {
                bool estratta = true;
                for (int q : posizioni) {
                    const int n = ruota[q];
                    if (n == 0) {
                        estratta = false;
                        break;
                    }
                    // A byte beyond 90 is no Lotto number: read past, never used as an index.
                    if (n > 90) continue;
                    const auto classe = static_cast<std::size_t>(ClasseNumero(n, p.Figure));
                    if (scelto[classe]) {
                        ++k;
                        // Two drawn numbers of the same figure raise k twice but diversi once.
                        if (!visto[classe]) ++diversi;
                        visto[classe] = true;
                        colpiti[static_cast<std::size_t>(q)] = true;
                    }
                }
                // The wheel counts as analysed once its first position in play is drawn.
                if (posizioni.empty() || ruota[posizioni.front()] == 0) continue;
                // A gap in a later position in play discards the hits already found on this wheel,
                // yet the wheel still counts as analysed.
                if (!estratta) {
                    ++r.RuoteAnalizzate;
                    if (!contata) ++r.Analizzate;
                    contata = true;
                    continue;
                }
            }
            ++r.RuoteAnalizzate;
            // This must come before the delays are moved, since they take Analizzate as the
            // current draw.
            if (!contata) ++r.Analizzate;
            contata = true;
            // The test on k == 0 keeps wheels without a hit out of the list even when the minimum
            // sorte is 0.
            if (k < p.Sorte || k == 0) continue;
            // Figures: as many different chosen figures as the sorte, or every one chosen.
            if (!p.Ambetti && diversi < p.Sorte && diversi < static_cast<int>(p.Numeri.size())) continue;

            if (p.Ambetti) {
                r.Uscite[2] += k / 2;
                MuoviRitardo(r, 2);
            } else {
                // Three hits count as 3 estratti, 3 ambi and 1 terno, and the delay of each of
                // these sorti restarts. Hits below the minimum sorte never get here, so with a
                // minimum of 3 a wheel with two hits adds no ambo.
                for (int j = 1; j <= k; ++j) {
                    r.Uscite[static_cast<std::size_t>(j)] +=
                        static_cast<std::int64_t>(Combinazioni(static_cast<std::size_t>(k), j));
                    MuoviRitardo(r, static_cast<std::size_t>(j));
                }
            }
            RigaRicercaNumeri riga;
            riga.Estrazione = d;
            riga.Ruota = w;
            for (int q = 0; q < 5; ++q) riga.Numeri[static_cast<std::size_t>(q)] = ruota[q];
            riga.Colpiti = colpiti;
            // Element 0 remembers the last listed row of whatever sorte, so this is the delay
            // between rows. A second wheel listed in the same draw gets -1.
            riga.Ritardo = r.Analizzate - r.Ultima[0] - 1;
            r.Ultima[0] = r.Analizzate;
            r.Righe.push_back(riga);
        }
    }
    return r;
}

double UsciteTeoriche(const RisultatoRicercaNumeri& r, std::size_t numeri, int sorte, bool ambetti) {
    if (sorte < 1 || sorte > 5) return 0;
    // Ambetti use the number of pairs the generator gave in place of C(numeri, 2), matching how
    // their hits are counted.
    const double combinazioni = ambetti && sorte == 2 ? r.CoppieAmbetti : Combinazioni(numeri, sorte);
    const double w = static_cast<double>(r.RuoteAnalizzate);
    const double fattore = r.Posizioni / 5.0;
    // With all five positions, 180 analysed wheels and 2 numbers give 180 / 18 * 2 = 20 expected
    // estratti. By the general formula below, 801 wheels and 2 numbers give 1 / 400.5 * 801 = 2
    // ambi.
    if (sorte == 1) return w / 18 * static_cast<double>(numeri) * fattore;
    return combinazioni / DivisoriSorte[static_cast<std::size_t>(sorte)] * w * fattore;
}

std::string TestoUsciteTeoriche(double valore, int sorte) {
    // Sorte 1 is brought to a whole number by Format alone, the others by Round first, so the
    // treatment of an exact half rests on different helpers.
    if (sorte == 1) return vb::Format(valore, "0");
    return vb::Format(vb::Round(valore), "0");
}

} // namespace stats
