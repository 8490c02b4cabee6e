/*
 * Finds pairs of number pairs on two wheels of a draw that meet the metric formula, and follows
 * each through to its played numbers and their outcome. TrovaFigureMetriche builds the figures,
 * GiocataMetrica derives the numbers to play, and the code functions turn a figure into a short
 * tag and back with the help of the draw. ControllaEsitiMetriche then scans later or earlier draws
 * for those numbers. Nothing is kept between calls; wheels, positions and draw indexes count from
 * 1, so array accesses subtract 1.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/distances/DistanzeMetriche.h"


#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace cyclometry::distances {

namespace {

// Zero stands for a missing number, and one zero rules out the whole wheel.
bool Completa(const common::RecordEstrazione& e, int w) {
    return std::all_of(std::begin(e.Ruote[w - 1]), std::end(e.Ruote[w - 1]), [](std::uint8_t n) { return n > 0; });
}

int Distanza(int a, int b) {
    const int d = std::abs(a - b);
    return d >= 46 ? 90 - d : d;
}

// Expects i below j, since the difference is not taken as absolute; the wheel order of the buckets
// provides that.
bool Vicine(int i, int j) { return j - i <= 1 || (i == 1 && j == 11); }

// The conditions in the order the formula states them.
bool Figura(int a1, int a2, int b1, int b2) {
    // For numbers from 1 to 90, equal sums with equal plain differences would mean the same pair,
    // which the inequalities exclude, so the two plain differences must add up to 90. Example: 35
    // and 55 against 10 and 80 both sum to 90, differ by 20 and 70, and so both have distance 20;
    // the crossed differences are 25 and 25, then 45 and 45.
    return Distanza(a1, a2) == Distanza(b1, b2) && a1 != b1 && a1 != b2 && std::abs(a1 - b1) == std::abs(a2 - b2) &&
           std::abs(a1 - b2) == std::abs(a2 - b1) && a1 + a2 == b1 + b2;
}

} // namespace

std::vector<FiguraMetrica> TrovaFigureMetriche(const common::RecordEstrazione& e, const OpzioniMetriche& o) {
    // The ten pairs of each complete wheel, positions ascending, put in buckets by their sum:
    // two pairs of a figure have the same sum, so only pairs of one bucket are compared.
    struct Coppia {
        // Indice numbers the position pairs from 0 for (1,2) to 9 for (4,5), so equal values on
        // two wheels mean the same two positions.
        std::uint8_t Ruota, Indice, P, Q, A, B;
    };
    constexpr std::size_t SommaMassima = 180;
    // Eleven wheels of ten pairs each give at most 110 entries, which also fits the one-byte
    // indexes in ordine.
    std::array<Coppia, 110> coppie{};
    std::array<std::uint8_t, 110> somma{};
    std::size_t n = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!Completa(e, w)) continue;
        std::uint8_t k = 0;
        for (int p = 1; p <= 4; ++p)
            for (int q = p + 1; q <= 5; ++q, ++k) {
                const std::uint8_t a = e.Ruote[w - 1][p - 1], b = e.Ruote[w - 1][q - 1];
                coppie[n] = {static_cast<std::uint8_t>(w), k, static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(q), a, b};
                // The cap keeps the bucket index inside the table even for numbers above 90;
                // Figura compares the real sums again, so sharing the last bucket creates no false
                // match.
                somma[n++] = static_cast<std::uint8_t>(std::min<int>(a + b, SommaMassima));
            }
    }
    // Counting sort by sum keeps each bucket in wheel and position order.
    std::array<std::uint16_t, SommaMassima + 2> inizio{};
    // Counts go one slot up, so after the running sum inizio[s] is the start of bucket s and
    // inizio[s + 1] its end. That is why the table has two slots more than the highest sum.
    for (std::size_t k = 0; k < n; ++k) ++inizio[somma[k] + 1u];
    for (std::size_t s = 1; s < inizio.size(); ++s) inizio[s] = static_cast<std::uint16_t>(inizio[s] + inizio[s - 1]);
    std::array<std::uint8_t, 110> ordine{};
    {
        // The positions advance as entries are placed, so a copy is used; the bucket loop below
        // still needs the original starts.
        auto posto = inizio;
        for (std::size_t k = 0; k < n; ++k) ordine[posto[somma[k]]++] = static_cast<std::uint8_t>(k);
    }
    std::vector<FiguraMetrica> figure;
    for (std::size_t s = 0; s <= SommaMassima; ++s)
        for (std::size_t x = inizio[s]; x + 1 < inizio[s + 1]; ++x)
            for (std::size_t y = x + 1; y < inizio[s + 1]; ++y) {
                // The stable order means x comes from the same wheel as y or an earlier one, so
                // RuotaI ends up below RuotaJ once equal wheels are skipped.
                const Coppia &a = coppie[ordine[x]], &b = coppie[ordine[y]];
                if (a.Ruota == b.Ruota || (o.Consecutive && !Vicine(a.Ruota, b.Ruota)) ||
                    (o.Isotopi && a.Indice != b.Indice) || !Figura(a.A, a.B, b.A, b.B))
                    continue;
                figure.push_back({a.Ruota, b.Ruota, a.P, a.Q, b.P, b.Q, a.A, a.B, b.A, b.B});
            }
    // The search's order: first wheel, second wheel, then the positions.
    std::sort(figure.begin(), figure.end(), [](const FiguraMetrica& f, const FiguraMetrica& g) {
        // Buckets yield figures by sum, so they must be reordered. Wheels and positions identify a
        // figure uniquely, so no ties are left to an unstable sort.
        return std::tie(f.RuotaI, f.RuotaJ, f.P, f.Q, f.R, f.S) < std::tie(g.RuotaI, g.RuotaJ, g.P, g.Q, g.R, g.S);
    });
    return figure;
}

// For 35, 55 and 10, 80 the components are 25, 45 and 90. The first two cannot be zero, because
// Figura requires a1 to differ from both b1 and b2, and a sum of two numbers up to 90 needs at
// most one subtraction.
std::array<int, 4> GiocataMetrica(const FiguraMetrica& f) {
    const int c1 = std::abs(f.A1 - f.B1), c2 = std::abs(f.A1 - f.B2);
    const int c3 = f.A1 + f.A2 > 90 ? f.A1 + f.A2 - 90 : f.A1 + f.A2;
    const std::array<int, 3> componenti{c1, c2, c3};
    return {Ambata(componenti), c1, c2, c3};
}

std::string TestoFiguraMetrica(const FiguraMetrica& f) {
    return std::string(common::SigleRuoteLotto[static_cast<std::size_t>(f.RuotaI)]) + " - " +
           std::string(common::SigleRuoteLotto[static_cast<std::size_t>(f.RuotaJ)]);
}

// Two digits for each wheel and one for each position make eight characters: wheels 1 and 3 with
// positions 1, 2 and 4, 5 give "01031245". LeggiCodiceFiguraMetrica relies on this fixed layout.
std::string CodiceFiguraMetrica(const FiguraMetrica& f) {
    const auto due = [](int w) { return std::string(w < 10 ? "0" : "") + std::to_string(w); };
    return due(f.RuotaI) + due(f.RuotaJ) + std::to_string(f.P) + std::to_string(f.Q) + std::to_string(f.R) +
           std::to_string(f.S);
}

// The tag holds no drawn numbers, so they are taken from e, which must be the draw the tag was
// made from. Ranges are checked before the wheels are indexed, and f is written only on success.
bool LeggiCodiceFiguraMetrica(std::string_view codice, const common::RecordEstrazione& e, FiguraMetrica& f) {
    if (codice.size() != 8 || codice.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto cifra = [&codice](std::size_t k) { return codice[k] - '0'; };
    FiguraMetrica l{cifra(0) * 10 + cifra(1), cifra(2) * 10 + cifra(3), cifra(4), cifra(5), cifra(6), cifra(7)};
    if (l.RuotaI < 1 || l.RuotaI > 11 || l.RuotaJ < 1 || l.RuotaJ > 11) return false;
    for (int p : {l.P, l.Q, l.R, l.S})
        if (p < 1 || p > 5) return false;
    l.A1 = e.Ruote[l.RuotaI - 1][l.P - 1];
    l.A2 = e.Ruote[l.RuotaI - 1][l.Q - 1];
    l.B1 = e.Ruote[l.RuotaJ - 1][l.R - 1];
    l.B2 = e.Ruote[l.RuotaJ - 1][l.S - 1];
    f = l;
    return true;
}

EsitoControllo ControllaEsitiMetriche(std::span<const common::RecordEstrazione> archivio, std::int32_t indice,
                                      int colpi, bool precedenti, std::span<const int> ruote,
                                      const std::array<int, 6>& giocare) {
    EsitoControllo esito;
    // A companion equal to the ambata is the ambata.
    const std::array<int, 6> numeri = NumeriUnici(giocare);
    // Compares with the numbers as given, not with the reduced list, so a number entered in boxes
    // 0 and 2 marks both boxes while counting once.
    const auto segna = [&](int n) {
        for (std::size_t c = 0; c < 6; ++c) esito.Caselle[c] = esito.Caselle[c] || giocare[c] == n;
    };
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    for (int k = 1; k <= colpi; ++k) {
        const std::int32_t d = precedenti ? indice - k : indice + k;
        // Draw k = 1 is the neighbour of the starting draw, which is itself never checked. Each
        // further k only moves farther away, so the first index outside the archive ends the loop.
        if (d < 1 || d > ultima) break;
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        for (int w : ruote) {
            if (w < 1 || w > 11) continue;
            RigaEsito riga{k, w, {}};
            bool ambata = false;
            // The ambata gets a pass of its own because a companion may stand in an earlier
            // position and counts only once the ambata is known to be out. The zero test keeps an
            // empty box from matching a missing number.
            for (int p = 0; p < 5; ++p)
                if (numeri[0] != 0 && e.Ruote[w - 1][p] == numeri[0]) {
                    ++esito.Classi[1];
                    riga.Colpiti.emplace_back(numeri[0], p + 1);
                    segna(numeri[0]);
                    ambata = true;
                }
            if (ambata)
                for (int p = 0; p < 5; ++p)
                    for (std::size_t b = 1; b < 6; ++b)
                        if (numeri[b] != 0 && e.Ruote[w - 1][p] == numeri[b]) {
                            // Each companion adds one ambo: the ambata with two companions on a
                            // wheel gives one ambata, two ambi and a row with three hits.
                            ++esito.Classi[2];
                            riga.Colpiti.emplace_back(numeri[b], p + 1);
                            segna(numeri[b]);
                        }
            if (!riga.Colpiti.empty()) esito.Righe.push_back(std::move(riga));
        }
    }
    return esito;
}

} // namespace cyclometry::distances
