/*
 * Finds the draws of one wheel that hold chosen numbers or their laterali in enabled positions,
 * and separately colours the matches between two grids of numbers. PulisciLaterali empties slots
 * in the same InputLaterali that RicercaLaterali reads, and the search does not call it, so
 * overlaps left in place are handled position by position. The search goes forward through the
 * draws because each row's delay depends on the row listed before it. The colouring uses only the
 * numbers shown and works in passes, where a later pass paints over an earlier one.
 */
#include "common/SoloCalcolo.h"
#include "archive/browser/NumeriLaterali.h"

#include "common/GruppiNumeri.h"

namespace archive {

std::pair<int, int> LateraliDi(int n) {
    if (n == 1) return {2, 3};
    if (n == 90) return {88, 89};
    return {n - 1, n + 1};
}

// The slots keep their places, since slots 2k - 1 and 2k must stay tied to number k; a dropped
// laterale becomes 0 instead of being removed. With 5 and 6 as the first two numbers and laterali
// 4, 6, 5, 7, slots 2 and 3 are emptied and {2, 3} is returned.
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
// Multiplying before dividing keeps the division exact: after step i, r is the binomial of n - k +
// i over i. For n = 4, k = 2 it goes 1, 3, 6.
long long Binomiale(int n, int k) {
    long long r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}
} // namespace

RisultatoLaterali RicercaLaterali(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t inizio,
                                  std::int32_t fine, const InputLaterali& in,
                                  const std::function<void(std::int32_t)>& avanzamento,
                                  const std::function<bool()>& stop) {
    RisultatoLaterali out;
    if (ruota < 1 || ruota > 11) return out;
    if (inizio < 1) inizio = 1;
    // With both ends clamped, d - 1 is a valid index into archivio; a range that ends up empty
    // skips the loop.
    if (fine > static_cast<std::int32_t>(archivio.size())) fine = static_cast<std::int32_t>(archivio.size());
    int ultimoListato = 0;
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if ((d - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(d - inizio);
            if (stop && stop()) break;
        }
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
            // A draw is counted as soon as its first number is present. A zero further on still
            // drops the row, but the draw stays in the count that the delays are measured with.
            if (p == 1) ++out.Analizzate;
            riga.Numeri[p] = x;
            bool colpo = false;
            for (int k = 1; k <= 5; ++k) {
                // x is not zero here, so an empty slot cannot match. The search stops at the first
                // enabled slot, so a number entered twice gives one hit.
                if (in.NumeriRicerca[k] == x && in.PosizioniAttive[p][k]) {
                    riga.Colpo[p] = 'N';
                    colpo = true;
                    if (k == p) ++isotopiNumeri;
                    break;
                }
            }
            // A laterale is tested on its own: a position can be both, and then it shows as a number.
            for (int k = 1; k <= 5; ++k) {
                // Number k owns slots 2k - 1 and 2k, so k = 3 reads slots 5 and 6, under the same
                // position flag as the number itself.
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
        // The test on h == 0 matters when SorteMinima is below 1: without it, draws with no hit
        // would be listed.
        if (h < in.SorteMinima || h == 0 || !isotopiOk) continue;
        riga.Punti = h;
        // Counts the analysed draws strictly between two listed ones: rows at counts 4 and 9 give
        // 9 - 4 - 1 = 4. For the first row it is the number of analysed draws before it.
        riga.Ritardo = out.Analizzate - ultimoListato - 1;
        ultimoListato = out.Analizzate;
        // Adds the combinations of each size contained in the hits. With SorteMinima 2 and four
        // hits, T2 grows by 6, T3 by 4 and T4 by 1.
        for (int k = in.SorteMinima; k <= h; ++k) out.Totali[k] += Binomiale(h, k);
        out.Righe.push_back(riga);
    }
    return out;
}

namespace {
constexpr std::uint32_t Bianco = 16777215, GialloChiaro = 12648447, Nero = 0, Rosso = 255, Blu = 16711680,
                        Giallo = 65535, Verde = 65280;

// The decine counted from 1 (1-10 is 1); 0 for an empty cell.
int DecadeDi(int n) { return n <= 0 ? 0 : common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n, 1); }
} // namespace

void ColoraSovrapposizioneLaterale(const std::array<int, 56>& numeriBrowser, const std::array<int, 46>& numeriGriglia,
                                   int decina, bool evidenziaDecina, bool isotopi, bool ambi,
                                   SovrapposizioneLaterale& c) {
    // The grid colours are rebuilt from scratch, while the browser's are changed only where a mark
    // falls. This pass must come first, because the next one looks for the red it leaves.
    for (std::size_t j = 1; j <= 45; ++j) {
        c.SfondoGriglia[j] = j <= 5 ? GialloChiaro : Bianco;
        c.TestoGriglia[j] = Nero;
        if (evidenziaDecina && decina >= 1 && DecadeDi(numeriGriglia[j]) == decina) {
            c.SfondoGriglia[j] = Rosso;
            c.TestoGriglia[j] = Giallo;
        }
    }
    // The same number in the same position of a row of five, on both sides.
    std::array<bool, 56> blu{};
    for (std::size_t i = 1; i <= 55; ++i) {
        if (numeriBrowser[i] == 0) continue;
        for (std::size_t j = 1; j <= 45; ++j) {
            // The remainder is the position in the row: box 7 and cell 12 both give 1, the second
            // position. The rows themselves may differ.
            if ((i - 1) % 5 != (j - 1) % 5 || numeriGriglia[j] != numeriBrowser[i]) continue;
            c.SfondoBrowser[i] = Blu;
            c.TestoBrowser[i] = Giallo;
            blu[i] = true;
            if (isotopi) {
                // A cell can match several browser boxes. Testing for black as well as red keeps a
                // decade cell black on its second match instead of turning it blue.
                const bool scura = c.SfondoGriglia[j] == Rosso || c.SfondoGriglia[j] == Nero;
                c.SfondoGriglia[j] = scura ? Nero : Blu;
                c.TestoGriglia[j] = Giallo;
            }
        }
    }
    if (decina >= 1) {
        for (std::size_t i = 1; i <= 55; ++i) {
            if (numeriBrowser[i] == 0 || DecadeDi(numeriBrowser[i]) != decina) continue;
            c.SfondoBrowser[i] = blu[i] ? Nero : Rosso;
            c.TestoBrowser[i] = Giallo;
        }
    }
    if (!ambi) return;
    // The colours depend only on the number and the decade, so a box belonging to several row
    // pairs gets the same result each time.
    auto colora = [&](int n, std::uint32_t& sfondo, std::uint32_t& testo) {
        const bool inDecina = decina >= 1 && DecadeDi(n) == decina;
        sfondo = inDecina ? Nero : Verde;
        testo = inDecina ? Giallo : Nero;
    };
    for (std::size_t rb = 0; rb < 11; ++rb) {
        for (std::size_t rg = 0; rg < 9; ++rg) {
            std::vector<std::pair<std::size_t, std::size_t>> uguali;
            for (std::size_t a = 1; a <= 5; ++a)
                for (std::size_t b = 1; b <= 5; ++b) {
                    const int n = numeriBrowser[rb * 5 + a];
                    if (n != 0 && n == numeriGriglia[rg * 5 + b]) uguali.emplace_back(rb * 5 + a, rg * 5 + b);
                }
            // One shared number is not an ambo; at least two matches between the same two rows are
            // needed, in whatever positions.
            if (uguali.size() < 2) continue;
            for (const auto& [i, j] : uguali) {
                colora(numeriBrowser[i], c.SfondoBrowser[i], c.TestoBrowser[i]);
                colora(numeriGriglia[j], c.SfondoGriglia[j], c.TestoGriglia[j]);
            }
        }
    }
}

} // namespace archive
