/*
 * Works out delay, frequency and index for the 90 numbers by reading the archive backwards from
 * the end draw, then turns one of the three into table texts with marks. CalcolaValoriOggettivi
 * makes two separate backward passes, one of fixed depth for the delays and one for the
 * frequencies that ends after N accepted draws; column 0, all wheels, is finished last because it
 * needs both. TabellaValoriOggettivi works on that result and compares the numbers read back from
 * the cell texts, so rounding decides ties.
 */
#include "common/SoloCalcolo.h"
#include "stats/geometry/ValoriOggettivi.h"

#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The scan's lower bound is inclusive, and draws the filter refuses use up this depth too.
constexpr std::int32_t ScansioneRitardi = 2000;

bool Accettata(const common::RecordEstrazione& e, const common::Filtro& f) {
    return f.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
}

// A byte outside 1..90 is no number: the wheel's reading ends there as at a missing one.
int NumeroIn(const common::RecordEstrazione& e, int ruota, int posizione) {
    const int n = e.Ruote[ruota - 1][posizione - 1];
    return n >= 1 && n <= 90 ? n : 0;
}

std::string TestoValore(const RisultatoValoriOggettivi& r, int n, int w, ValoreMostrato tipo) {
    const auto ni = static_cast<std::size_t>(n);
    const auto wi = static_cast<std::size_t>(w);
    switch (tipo) {
    case ValoreMostrato::Ritardi: return vb::FormatText(std::to_string(r.Ritardo[ni][wi]), "@@@");
    case ValoreMostrato::Frequenze: return vb::FormatText(std::to_string(r.Frequenza[ni][wi]), "@@@");
    case ValoreMostrato::Indici: break;
    }
    return vb::Format(r.Indice(n, w), "0.00", true);
}

} // namespace

// The divisor is the N asked for, even if fewer draws were counted. Frequency 4 over N 20 with
// delay 15 gives 0.2 x 15 = 3; with delay 0 it stays 0.2 instead of falling to 0. N below 1
// returns 0 ahead of the division.
double RisultatoValoriOggettivi::Indice(int numero, int ruota) const {
    if (N < 1) return 0;
    const auto ni = static_cast<std::size_t>(numero);
    const auto wi = static_cast<std::size_t>(ruota);
    const double base = static_cast<double>(Frequenza[ni][wi]) / N;
    return Ritardo[ni][wi] >= 1 ? base * Ritardo[ni][wi] : base;
}

RisultatoValoriOggettivi CalcolaValoriOggettivi(std::span<const common::RecordEstrazione> archivio,
                                                const ParametriValoriOggettivi& p) {
    RisultatoValoriOggettivi r;
    r.N = p.N;
    // Capping at the archive's size keeps i - 1 a valid index; with an end draw of 0 neither loop
    // runs.
    const std::int32_t fine = std::min<std::int32_t>(p.Fine, static_cast<std::int32_t>(archivio.size()));
    std::array<std::array<bool, 12>, 91> incontrato{};
    std::array<std::int32_t, 12> contatore{};

    for (std::int32_t i = fine; i >= std::max(1, fine - ScansioneRitardi); --i) {
        const auto& e = archivio[static_cast<std::size_t>(i - 1)];
        if (!Accettata(e, p.Filtro)) continue;
        const std::array<std::int32_t, 12> prima = contatore;
        for (int w = 1; w <= 11; ++w) {
            const auto wi = static_cast<std::size_t>(w);
            int pos = 1;
            for (; pos <= 5; ++pos) {
                const int n = NumeroIn(e, w, pos);
                if (n == 0) break;
                const auto ni = static_cast<std::size_t>(n);
                if (p.Posizioni[static_cast<std::size_t>(pos)] && !incontrato[ni][wi]) {
                    incontrato[ni][wi] = true;
                    // contatore does not yet include the draw being read, so a number in the end
                    // draw gets 0 and one first met in the third counted draw back gets 2.
                    r.Ritardo[ni][wi] = contatore[wi];
                    if (!incontrato[ni][0]) {
                        incontrato[ni][0] = true;
                        r.Ritardo[ni][0] = contatore[0];
                    }
                }
            }
            // pos reaches 6 only when all five positions were read; numbers ahead of a missing one
            // are recorded although the draw is not counted.
            if (pos > 5) ++contatore[wi];
        }
        // All wheels count a draw where one of the wheels drew: a wheel that stopped drawing
        // lends no outing of its last draw to the draws after it.
        if (contatore != prima) ++contatore[0];
    }

    // This pass has no depth limit besides the archive's start, so it can go back further than the
    // delay scan.
    for (std::int32_t i = fine; i >= 1 && r.EstrazioniContate < p.N; --i) {
        const auto& e = archivio[static_cast<std::size_t>(i - 1)];
        if (!Accettata(e, p.Filtro)) continue;
        for (int w = 1; w <= 11; ++w)
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = NumeroIn(e, w, pos);
                if (n == 0) break;
                if (p.Posizioni[static_cast<std::size_t>(pos)])
                    ++r.Frequenza[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)];
            }
        ++r.EstrazioniContate;
    }

    // All wheels: never more than the draws the frequency count took; a number met on no
    // wheel in the scan takes that count.
    for (std::size_t n = 1; n <= 90; ++n) {
        for (std::size_t w = 1; w <= 11; ++w) r.Frequenza[n][0] += r.Frequenza[n][w];
        r.Ritardo[n][0] = incontrato[n][0] ? std::min(r.Ritardo[n][0], r.EstrazioniContate) : r.EstrazioniContate;
    }
    return r;
}

double ValoreCella(const std::string& testo) {
    std::string t = testo;
    // Val stops at a comma, so 3,50 would read as 3 without the replacement.
    std::replace(t.begin(), t.end(), ',', '.');
    return vb::Val(t);
}

std::vector<RigaValoriOggettivi> TabellaValoriOggettivi(const RisultatoValoriOggettivi& r, ValoreMostrato tipo) {
    std::vector<RigaValoriOggettivi> righe(90);
    double massimoTabella = 0;
    for (int n = 1; n <= 90; ++n) {
        auto& riga = righe[static_cast<std::size_t>(n - 1)];
        riga.Numero = vb::FormatText(std::to_string(n), "@@@@@");
        double massimo = 0, minimo = 10000;
        for (std::size_t w = 0; w <= 11; ++w) riga.Celle[w] = TestoValore(r, n, static_cast<int>(w), tipo);
        for (std::size_t w = 1; w <= 11; ++w) {
            const double v = ValoreCella(riga.Celle[w]);
            minimo = std::min(minimo, v);
            massimo = std::max(massimo, v);
        }
        for (std::size_t w = 1; w <= 11; ++w) {
            const double v = ValoreCella(riga.Celle[w]);
            // The maximum is tested first, so a row of equal values is all maximum and has no
            // minimum.
            riga.Segni[w] = v >= massimo   ? SegnoCella::MassimoRiga
                            : v == minimo ? SegnoCella::MinimoRiga
                                          : SegnoCella::Nessuno;
        }
        massimoTabella = std::max(massimoTabella, massimo);
    }
    // The table's maximum is known only after all 90 rows, hence this further pass, which replaces
    // the row's mark.
    for (auto& riga : righe)
        for (std::size_t w = 1; w <= 11; ++w)
            if (ValoreCella(riga.Celle[w]) >= massimoTabella) riga.Segni[w] = SegnoCella::MassimoTabella;
    return righe;
}

} // namespace stats
