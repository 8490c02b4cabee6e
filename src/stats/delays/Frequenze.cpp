/*
 * CalcolaFrequenze counts outings number by number, and the other functions grade or list its
 * tables. For colours, SortitaMedia turns the per-wheel draw counts into an expected frequency,
 * ClasseColore measures a frequency against it, and ColoreClasse gives the colour of the class.
 * NumeriPerFrequenza and the two splits work straight from one frequency table. The draw counts
 * are kept in the normal count alone, so after a Top15 count the expected frequency is 0 and the
 * class is 0 too.
 */
#include "common/SoloCalcolo.h"
#include "stats/delays/Frequenze.h"

#include "common/Lotto.h"
#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace stats {

std::uint32_t ColoreClasse(int classe) {
    static constexpr std::array<std::uint32_t, 13> colori{1179783,  6851,     15585,    26367,    3974399,
                                                          7929855,  12105912, 16777080, 14134272, 16718336,
                                                          14745600, 12779539, 8847400};
    // A class outside the range takes the colour of the nearest end.
    return colori[static_cast<std::size_t>(std::clamp(classe, 0, 12))];
}

RisultatoFrequenze CalcolaFrequenze(std::span<const common::RecordEstrazione> archivio, const ParametriFrequenze& p,
                                    const std::function<void(std::int32_t)>& avanzamento,
                                    const std::function<bool()>& stop) {
    RisultatoFrequenze r;
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    // Top15 has one table per wheel and ten tables, so wheel 11 must stay out of its loop.
    const int ultimaRuota = p.Top15 ? 10 : 11;
    int scelte = 0;
    for (int w = 1; w <= 11; ++w) scelte += p.Ruote[static_cast<std::size_t>(w)] ? 1 : 0;
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if ((d - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(d - inizio);
            // The counts gathered so far are returned, with nothing in the result to tell a
            // stopped count from a finished one.
            if (stop && stop()) break;
        }
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        // Chosen wheels that did not draw; compared with scelte below to tell whether the draw
        // counts.
        int mancanti = 0;
        for (int w = 1; w <= ultimaRuota; ++w) {
            // Top15 ignores the wheel flags.
            if (!p.Top15 && !p.Ruote[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* numeri = rec.Ruote[w - 1];
            if (numeri[0] == 0) {
                ++mancanti;
                continue;
            }
            TabellaNumeri& t = r.Frequenze[p.Top15 ? static_cast<std::size_t>(w - 1) : 0];
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = numeri[pos - 1];
                // The range check keeps the index inside the 91 entries; a position that is not
                // chosen is passed over, whatever its number.
                if (n == 0 || n > 90 || !p.Posizioni[static_cast<std::size_t>(pos)]) continue;
                // Raised together with the count, so it is the greatest entry over all the tables,
                // not over one wheel.
                r.FrequenzaMassima = std::max(r.FrequenzaMassima, ++t[static_cast<std::size_t>(n)]);
            }
            // The wheel counts as drawn even when no chosen position added a number.
            if (!p.Top15) ++r.EstrazioniRuota[static_cast<std::size_t>(w)];
        }
        // With three chosen wheels, two missing still make a considered draw and three do not.
        // With none chosen, 0 < 0 is false and nothing is considered.
        if (!p.Top15 && mancanti < scelte) ++r.EstrazioniConsiderate;
    }
    return r;
}

// Five numbers of 90 come out per draw, so a given number is expected once in 18. Two wheels with
// 180 and 181 draws average 180.5, rounded to 180; with five positions that makes 180 / 18 x 2 x 1
// = 20. ruote must be the number of wheels the count was made on, since the sum covers those and
// unchosen wheels add 0.
double SortitaMedia(const RisultatoFrequenze& r, int ruote, int posizioni) {
    if (ruote <= 0) return 0;
    double somma = 0;
    for (int w = 1; w <= 11; ++w) somma += r.EstrazioniRuota[static_cast<std::size_t>(w)];
    const double media = vb::Round(somma / ruote);
    return media / 18 * ruote * (posizioni / 5.0);
}

int ClasseColore(std::int32_t frequenza, double sortitaMedia) {
    // Without an expected frequency there is nothing to divide by.
    if (sortitaMedia == 0) return 0;
    struct Fascia {
        double da, a;
    };
    static constexpr std::array<Fascia, 13> fasce{{{30, 2000},
                                                   {19, 29.9999},
                                                   {14, 19.9999},
                                                   {8, 13.9999},
                                                   {4, 7.9999},
                                                   {1, 3.9999},
                                                   {-0.9999, 0.9999},
                                                   {-3.9999, -1},
                                                   {-7.9999, -4},
                                                   {-13.9999, -8},
                                                   {-19.9999, -14},
                                                   {-29.9999, -20},
                                                   {-2000, -30}}};
    // Percent above or below the expected frequency: 24 outings against 20 give +20, and no
    // outings give -100, which lies in class 12.
    const double scarto = frequenza * 100.0 / sortitaMedia - 100;
    for (int c = 12; c >= 0; --c)
        if (scarto >= fasce[static_cast<std::size_t>(c)].da && scarto <= fasce[static_cast<std::size_t>(c)].a) return c;
    // Between two ranges the one nearer to the mean holds; beyond the last, the hottest.
    if (scarto < 0) {
        // From the coldest range towards the mean, the first whose upper end is not below the
        // deviation. For -3.99995, class 8 ends at -4 and fails, and class 7 ends at -1 and is
        // taken.
        for (int c = 12; c >= 6; --c)
            if (fasce[static_cast<std::size_t>(c)].a >= scarto) return c;
        return 6;
    }
    // The mirror case, by lower ends: 3.99995 is short of class 4, which starts at 4, and goes to
    // class 5. A deviation above 2000 stops at class 0.
    for (int c = 0; c <= 6; ++c)
        if (fasce[static_cast<std::size_t>(c)].da <= scarto) return c;
    return 6;
}

std::vector<int> NumeriPerFrequenza(const TabellaNumeri& frequenze, const common::Filtro& filtro, bool piuFrequenti,
                                    std::size_t quanti) {
    // Starting from ascending numbers, the stable sort keeps equal frequencies in that order.
    // Numbers that never came out stay in, with frequency 0.
    std::vector<int> numeri = NumeriConsentitiInOrdine(filtro);
    std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) {
        const auto fa = frequenze[static_cast<std::size_t>(a)], fb = frequenze[static_cast<std::size_t>(b)];
        return piuFrequenti ? fa > fb : fa < fb;
    });
    if (numeri.size() > quanti) numeri.resize(quanti);
    return numeri;
}

std::vector<int> NumeriConsentitiInOrdine(const common::Filtro& filtro) {
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n)) numeri.push_back(n);
    return numeri;
}

namespace {

// Groups of numbers 1 to 90 told apart by gruppo(n), from primo to ultimo, each row
// labelled by its group less scarto.
template <class Gruppo>
std::vector<RigaGruppo> Suddivisione(const TabellaNumeri& frequenze, bool quantita, int primo, int ultimo, int scarto,
                                     Gruppo gruppo) {
    std::vector<RigaGruppo> righe;
    // Every group gets its row, even one with no outings, whose number list is empty and whose
    // total is 0. A number whose group falls outside primo to ultimo would appear in no row.
    for (int g = primo; g <= ultimo; ++g) {
        RigaGruppo riga;
        long long totale = 0;
        for (int n = 1; n <= 90; ++n) {
            const std::int32_t f = frequenze[static_cast<std::size_t>(n)];
            if (gruppo(n) != g || f <= 0) continue;
            // The second format pads to two characters: 5 with 12 outings is written " 5 (12)."
            // with quantita and " 5." without.
            riga.Numeri += vb::FormatText(vb::Format(n, "#0"), "@@");
            if (quantita) riga.Numeri += " (" + std::to_string(f) + ")";
            riga.Numeri += ".";
            totale += f;
        }
        riga.Etichetta = "    " + std::to_string(g - scarto);
        riga.Totale = vb::FormatText(vb::Format(static_cast<double>(totale), "###0"), "@@@@");
        righe.push_back(std::move(riga));
    }
    return righe;
}

} // namespace

std::vector<RigaGruppo> SuddivisioneDecine(const TabellaNumeri& frequenze, bool quantita) {
    // The groups run from 1 but the labels from 0, so the scarto of 1 turns group 1 into label 0
    // and group 9 into label 8.
    return Suddivisione(frequenze, quantita, 1, 9, 1, common::Decina);
}

std::vector<RigaGruppo> SuddivisioneQuindicine(const TabellaNumeri& frequenze, bool quantita) {
    // Labels equal the group numbers here, 1 to 6.
    return Suddivisione(frequenze, quantita, 1, 6, 0, common::Quindicina);
}

} // namespace stats
