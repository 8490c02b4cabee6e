/*
 * Rates sliding windows of k consecutive numbers for ambo by rereading the archive. One pass
 * stores the last outing of each pair in a table shared by the whole search; each window then
 * takes its mean delay from that table and makes its own pass for frequency and absences. Both
 * passes leave out draws whose chosen wheels are all empty, so their delays count the same draws.
 */
#include "common/SoloCalcolo.h"
#include "stats/formationdelays/FormazioniConsecutive.h"

#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace stats::ritformazioni {

EsitoConsecutive CercaFormazioniConsecutive(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriFormazioni& p, const std::function<bool(int)>& controllo) {
    EsitoConsecutive esito;
    const int k = std::clamp(p.Dimensione, 3, 15);
    const int quanteRuote = p.QuanteRuote();

    // First pass: the last outing of every ambo, every number counted.
    TabelleFormazioni t(2);
    PerOgniEstrazione(archivio, p, [&](std::int32_t, const common::RecordEstrazione& rec) {
        // Counted before the wheels are read because Segna stores this 1-based position; an
        // all-empty draw gives it back below.
        ++t.EstrazioniValide;
        const int vuote = PerOgniRuota(p, rec, [&](const std::uint8_t* r) {
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 5; ++j)
                    if (r[i] <= 90 && r[j] <= 90 && r[i] != r[j]) {
                        const int coppia[2] = {r[i], r[j]};
                        t.Segna(coppia, 2, t.EstrazioniValide);
                    }
            return true;
        });
        if (vuote == quanteRuote) --t.EstrazioniValide;
    });
    esito.EstrazioniValide = t.EstrazioniValide;
    const std::int32_t tot = t.EstrazioniValide;
    const int quantiAmbi = k * (k - 1) / 2;

    // The last start is 91 - k, so a window ends at 90 at most and never wraps: with k = 3 it is
    // 88-89-90.
    for (int s = 1; s <= 91 - k; ++s) {
        if (controllo && controllo(s)) {
            esito.Interrotta = true;
            break;
        }
        std::vector<int> numeri;
        for (int i = 0; i < k; ++i) numeri.push_back(s + i);
        RigaFormazione riga;
        riga.Testo = TestoFormazione(numeri);
        std::int64_t somma = 0;
        for (int i = 0; i < k; ++i)
            for (int j = i + 1; j < k; ++j) somma += tot - t.Ultima(numeri[static_cast<std::size_t>(j)], numeri[static_cast<std::size_t>(i)]);
        // Rounded to the nearest whole number, halves to the even one.
        riga.RitardoMedio = somma == 0 ? 0 : vb::CLng(static_cast<double>(somma) / quantiAmbi);

        // Second pass: outings of the run, stretches between them.
        std::int32_t corrente = 0, massimo = 0, frequenza = 0;
        PerOgniEstrazione(archivio, p, [&](std::int32_t, const common::RecordEstrazione& rec) {
            bool uscita = false;
            const int vuote = PerOgniRuota(p, rec, [&](const std::uint8_t* r) {
                int m = 0;
                for (int i = 0; i < 5; ++i) m += r[i] >= s && r[i] < s + k ? 1 : 0;
                if (m >= 2) {
                    // Three hits on one wheel add 3 ambi, and wheels add up, while the absence
                    // closes once per draw.
                    frequenza += m * (m - 1) / 2;
                    uscita = true;
                }
                return true;
            });
            if (vuote == quanteRuote) return;
            if (uscita) {
                massimo = std::max(massimo, corrente);
                corrente = 0;
            } else {
                ++corrente;
            }
        });
        // The open stretch is not folded into massimo, so Ritardo can exceed RitardoMassimo.
        riga.Ritardo = corrente;
        riga.Frequenza = frequenza;
        riga.RitardoMassimo = massimo;
        esito.Righe.push_back(std::move(riga));
    }
    return esito;
}

} // namespace stats::ritformazioni
