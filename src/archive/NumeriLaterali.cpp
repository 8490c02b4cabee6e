/*
 * Searches one wheel's draws for up to five chosen numbers and their laterali, two for each
 * number, and lists the draws with enough hits. The helpers prepare the input: LateraliDi proposes
 * the pair for a number and PulisciLaterali clears laterali that duplicate a searched number.
 * RicercaLaterali then scans the draws once, carrying the count of analysed draws from which each
 * row's delay is worked out. Input slots count from 1 and 0 marks an empty one; laterali 2k-1 and
 * 2k belong to number k.
 */
#include "archive/NumeriLaterali.h"

namespace archive {

// The ends do not wrap round: 1 takes the two numbers above it and 90 the two below, so both
// results stay within 1 to 90 and differ from n.
std::pair<int, int> LateraliDi(int n) {
    if (n == 1) return {2, 3};
    if (n == 90) return {88, 89};
    return {n - 1, n + 1};
}

// Changes the input in place and returns the cleared slots, so the caller can tell which ones
// went.
std::vector<int> PulisciLaterali(InputLaterali& in) {
    std::vector<int> tolti;
    for (int j = 1; j <= 10; ++j) {
        if (in.Laterali[j] == 0) continue;
        for (int k = 1; k <= 5; ++k) {
            if (in.NumeriRicerca[k] != 0 && in.NumeriRicerca[k] == in.Laterali[j]) {
                in.Laterali[j] = 0;
                tolti.push_back(j);
                break;
            }
        }
    }
    return tolti;
}

int ConteggioNumeri(const InputLaterali& in) {
    int c = 0;
    for (int k = 1; k <= 5; ++k) c += in.NumeriRicerca[k] != 0;
    return c;
}

int ConteggioLaterali(const InputLaterali& in) {
    int c = 0;
    for (int j = 1; j <= 10; ++j) c += in.Laterali[j] != 0;
    return c;
}

const char* LetteraSorte(int h) {
    static const char* const lettere[] = {"", "E", "A", "T", "Q", "C"};
    return h >= 1 && h <= 5 ? lettere[h] : "";
}

namespace {
long long Binomiale(int n, int k) {
    long long r = 1;
    // The division is exact at each step, because r is then itself a binomial: for 5 over 3 it
    // goes 3, 6, 10.
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}
} // namespace

RisultatoLaterali RicercaLaterali(std::span<const common::RecordEstrazione> archivio, int ruota,
                                  std::int32_t inizio, std::int32_t fine, const InputLaterali& in) {
    RisultatoLaterali out;
    if (ruota < 1 || ruota > 11) return out;
    // Draws are numbered from 1 but stored from 0. After both limits are clamped an empty archive
    // gives 1 to 0, and the loop does not run.
    if (inizio < 1) inizio = 1;
    if (fine > static_cast<std::int32_t>(archivio.size())) fine = static_cast<std::int32_t>(archivio.size());
    int ultimoListato = 0;
    for (std::int32_t d = inizio; d <= fine; ++d) {
        const auto& rec = archivio[static_cast<std::size_t>(d - 1)];
        RigaLaterale riga;
        riga.Estrazione = d;
        int isotopiNumeri = 0, isotopiLaterali = 0, h = 0;
        bool mancante = false;
        for (int p = 1; p <= 5; ++p) {
            const int x = rec.Ruote[ruota - 1][p - 1];
            if (x == 0) {
                mancante = true;
                break;
            }
            if (p == 1) ++out.Analizzate;
            riga.Numeri[p] = x;
            bool colpo = false;
            for (int k = 1; k <= 5; ++k) {
                if (in.NumeriRicerca[k] == x && in.PosizioniAttive[p][k]) {
                    riga.Colpo[p] = 'N';
                    colpo = true;
                    if (k == p) ++isotopiNumeri;
                    break;
                }
            }
            // A laterale is tested on its own: a position can be both, and then it shows as a number.
            for (int k = 1; k <= 5; ++k) {
                const bool uguale = (in.Laterali[2 * k - 1] != 0 && in.Laterali[2 * k - 1] == x) ||
                                    (in.Laterali[2 * k] != 0 && in.Laterali[2 * k] == x);
                if (uguale && in.PosizioniAttive[p][k]) {
                    if (!colpo) riga.Colpo[p] = 'L';
                    colpo = true;
                    if (k == p) ++isotopiLaterali;
                    break;
                }
            }
            h += colpo;
        }
        if (mancante) continue;
        bool isotopiOk = in.MinimoIsotopi <= 0 ||
                         (in.IsotopiLaterali ? isotopiNumeri + isotopiLaterali : isotopiNumeri) >= in.MinimoIsotopi;
        if (h < in.SorteMinima || h == 0 || !isotopiOk) continue;
        riga.Punti = h;
        // Counts the analysed draws between two listed ones: hits on the 4th and the 9th give 9 -
        // 4 - 1 = 4.
        riga.Ritardo = out.Analizzate - ultimoListato - 1;
        ultimoListato = out.Analizzate;
        // A row also counts for the smaller formations it contains: 4 hits with a minimum of 2 add
        // 6, 4 and 1 to totals 2, 3 and 4.
        for (int k = in.SorteMinima; k <= h; ++k) out.Totali[k] += Binomiale(h, k);
        out.Righe.push_back(riga);
    }
    return out;
}

} // namespace archive
