/*
 * Builds a text report that tests a forecast rule on past draws. For each draw of the period it
 * computes the summary of the 55 numbers, skips the draw if no coinciding numbers come out, and
 * otherwise looks for hits in the draws that follow. Cases gather in one Mese, which is written
 * and added to the period totals when the month changes and once more after the loop. Hits are
 * also counted per colpo for the two closing tables.
 */
#include "common/SoloCalcolo.h"
#include "archive/browser/ReportDecCadFig.h"

#include "archive/browser/RiepilogoDecCadFig.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>

namespace archive {

namespace {

constexpr std::size_t Larghezza = 85;

// A report line: the text from the second character of 85 blanks.
std::string Riga(const std::string& testo) {
    // The replaced and inserted lengths are equal, so the line stays 85 characters long; text
    // beyond 84 characters is cut.
    std::string r(Larghezza, ' ');
    r.replace(1, std::min(testo.size(), Larghezza - 1), testo.substr(0, Larghezza - 1));
    return r;
}

std::string DataTesto(const common::RecordEstrazione& r) {
    return std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 4, 4);
}

struct Mese {
    std::string Codice; // "mmyyyy"
    int Casi = 0;
    long long Ambi = 0;
    std::vector<std::string> Date;
};

void ScriviMese(std::vector<std::string>& out, const Mese& m, const std::array<std::string, 13>& nomi) {
    // The clamp keeps the index inside nomi; a code that does not start with digits gives 0, the
    // entry without a name.
    const int mm = std::clamp(std::atoi(m.Codice.substr(0, 2).c_str()), 0, 12);
    out.push_back(Riga("Mese " + nomi[static_cast<std::size_t>(mm)] + "/" + m.Codice.substr(2) + ":" +
                       vb::ADestra(m.Casi, 3) +
                       (m.Ambi < 1 ? " Casi utili. Nessun esito positivo." : " Casi utili. Date ed esito:")));
    std::string linea;
    for (const std::string& d : m.Date) {
        linea = linea.empty() ? d : linea + " - " + d;
        // A date takes 10 characters and a separator 3, so five dates make 62 and six make 75: a
        // full line holds six dates.
        if (linea.size() > 73) {
            out.push_back(linea);
            linea.clear();
        }
    }
    if (!linea.empty()) out.push_back(linea);
    if (m.Ambi >= 1) out.push_back(Riga(vb::ADestra(m.Ambi, 5) + " ambi secchi a tutte"));
    out.push_back(std::string(Larghezza, '-'));
}

std::string Percentuale(long long parte, long long totale, const char* modello) {
    // Nothing won: the blank before "0,00" keeps the width of a two-digit percentage.
    if (totale == 0) return " " + vb::Format(0.0, modello, true);
    return vb::Format(static_cast<double>(parte) * 100.0 / static_cast<double>(totale), modello, true);
}

} // namespace

void ImpostaMesi(std::array<std::string, 13>& nomiMesi) {
    for (int m = 1; m <= 12; ++m) {
        std::string s = vb::NomeMeseBreve(m);
        // The cast to unsigned char is required, as toupper is undefined for negative values other
        // than EOF.
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        nomiMesi[static_cast<std::size_t>(m)] = s;
    }
}

std::vector<std::string> ReportDecCadFig(std::span<const common::RecordEstrazione> archivio,
                                         const ParametriReportDecCadFig& par,
                                         const std::function<void(std::int32_t)>& avanzamento,
                                         const std::function<bool()>& stop) {
    std::array<std::string, 13> nomi;
    ImpostaMesi(nomi);
    // Both ends index esitiColpo, which has ColpiMassimi + 1 entries. If da exceeds a, the loops
    // over the colpi do nothing.
    const int da = std::clamp(par.Da, 1, ColpiMassimi), a = std::clamp(par.A, 1, ColpiMassimi);
    const auto ultimaEstrazione = static_cast<std::int32_t>(archivio.size());
    const std::int32_t primo = std::max<std::int32_t>(par.Primo, 1);
    const std::int32_t ultimo = std::min(par.Ultimo, ultimaEstrazione);

    std::vector<std::string> out;
    out.push_back(Riga("Report per somme di decine-cadenze-figure"));
    out.push_back(Riga("Controllo degli esiti dal " + std::to_string(par.Da) + "' al " + std::to_string(par.A) +
                       "' colpo successivo"));
    out.push_back(Riga("Periodo considerato: dal " + par.DataDa + " al " + par.DataA));
    out.push_back(Riga(""));

    std::array<long long, ColpiMassimi + 1> esitiColpo{};
    long long casiUtili = 0, casiPositivi = 0, ambiPeriodo = 0;
    Mese mese;
    // The month is set before any case is known, and the guard avoids reading past the archive
    // when the period starts after its end.
    if (primo <= ultimaEstrazione) mese.Codice = std::string(archivio[static_cast<std::size_t>(primo - 1)].Data + 2, 6);

    for (std::int32_t k = primo; k <= ultimo; ++k) {
        const auto& rec = archivio[static_cast<std::size_t>(k - 1)];
        if (k % 50 == 0) {
            if (avanzamento) avanzamento(k);
            // Stopping here leaves out the month still being gathered as well as the totals, since
            // neither has been written yet.
            if (stop && stop()) return out;
        }
        std::array<int, 55> numeri{};
        for (std::size_t w = 0; w < 11; ++w)
            for (std::size_t p = 0; p < 5; ++p) numeri[w * 5 + p] = rec.Ruote[w][p];
        const RiepilogoDecCadFig r = CalcolaRiepilogoDecCadFig(numeri);
        if (r.NumeriCoincidenti.empty()) continue;

        const std::string codice(rec.Data + 2, 6);
        // The old month must be closed before the case is counted, or the case would land in the
        // wrong block. Only useful draws reach this test, so later months without cases get no
        // block.
        if (codice != mese.Codice) {
            ScriviMese(out, mese, nomi);
            casiUtili += mese.Casi;
            ambiPeriodo += mese.Ambi;
            mese = Mese{codice, 0, 0, {}};
        }
        ++mese.Casi;

        auto coincidente = [&](int n) {
            // The binary search needs NumeriCoincidenti in ascending order; the search in
            // SommeInGioco needs no order.
            return std::binary_search(r.NumeriCoincidenti.begin(), r.NumeriCoincidenti.end(), n);
        };
        auto somma = [&](int n) {
            return n >= 1 && std::find(r.SommeInGioco.begin(), r.SommeInGioco.end(), n) != r.SommeInGioco.end();
        };
        bool positivo = false;
        for (int o = da; o <= a; ++o) {
            const std::int32_t t = k + o;
            // The limit is the end of the archive, not of the period: a case on the period's last
            // draw is still followed beyond it. Near the archive's end fewer colpi are examined,
            // yet the case counts as useful.
            if (t > ultimaEstrazione || t < 1) break;
            const auto& dopo = archivio[static_cast<std::size_t>(t - 1)];
            bool colpito = false;
            for (const auto& ruota : dopo.Ruote) {
                if (std::find(std::begin(ruota), std::end(ruota), 0) != std::end(ruota)) continue;
                const auto l = std::count_if(std::begin(ruota), std::end(ruota), coincidente);
                if (l < 1) continue;
                const auto s = std::count_if(std::begin(ruota), std::end(ruota), somma);
                if (s < 1) continue;
                // Each coinciding number is paired with each sum number on the same wheel: two of
                // the first and one of the second add 2 ambi.
                mese.Ambi += l * s;
                colpito = true;
            }
            // A colpo counts once per case however many wheels hit. A case that hits at colpi 2
            // and 5 raises both counters but is a single positive case.
            if (colpito) {
                ++esitiColpo[static_cast<std::size_t>(o)];
                positivo = true;
            }
        }
        if (positivo) ++casiPositivi;
        mese.Date.push_back(DataTesto(rec));
    }
    // The loop writes a month only when another begins, so the last one is still pending. With no
    // useful case in the whole period, no month is written.
    if (casiUtili + mese.Casi > 0) {
        ScriviMese(out, mese, nomi);
        casiUtili += mese.Casi;
        ambiPeriodo += mese.Ambi;
    }

    out.push_back(std::string(Larghezza, '='));
    // Zero cases are formatted directly because Percentuale would put an extra blank in front.
    const std::string pct = casiUtili == 0 ? vb::Format(0.0, "##0.00", true) : Percentuale(casiPositivi, casiUtili, "##0.00");
    out.push_back(Riga("Totale periodo : " + vb::ADestra(casiUtili, 5) + " casi utili e " + vb::ADestra(casiPositivi, 5) +
                       " casi positivi (" + pct + " %)"));
    out.push_back(Riga(""));
    if (ambiPeriodo > 0) out.push_back(std::to_string(ambiPeriodo) + " ambi secchi a tutte ");
    out.push_back(Riga(""));
    // The base of both tables is the sum of the colpo counters, which can exceed the positive
    // cases. Counters 3 and 1 give 75 and 25 per cent.
    long long h = 0;
    for (int o = da; o <= a; ++o) h += esitiColpo[static_cast<std::size_t>(o)];
    out.push_back(Riga("Previsioni vincenti AL:"));
    for (int o = da; o <= a; ++o)
        out.push_back(std::to_string(o) + "' colpo " + std::to_string(esitiColpo[static_cast<std::size_t>(o)]) + " (" +
                      Percentuale(esitiColpo[static_cast<std::size_t>(o)], h, "#0.00") + "%)");
    out.push_back(Riga(""));
    out.push_back(Riga("Previsioni vincenti ENTRO IL:"));
    long long cumulati = 0;
    for (int o = da; o <= a; ++o) {
        // The running sum makes each line include the earlier colpi: counters 3 and 1 show 75,
        // then 100 per cent.
        cumulati += esitiColpo[static_cast<std::size_t>(o)];
        out.push_back(std::to_string(o) + "' colpo " + std::to_string(cumulati) + " (" +
                      Percentuale(cumulati, h, "#0.00") + "%)");
    }
    out.push_back(std::string(Larghezza, '='));
    return out;
}

} // namespace archive
