/*
 * Builds the text lines of a statistical report from counts and captions already worked out,
 * keeping no state between calls. RigheChiusura assembles the whole closing part and uses
 * RigaTotalePeriodo for its first total. Shares are taken only over totals above zero, so a period
 * without cases or wins still gives its lines.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/shared/RapportoStatistico.h"

#include "cyclometry/shared/ReportPeriodo.h"
#include "vb/vb.h"

namespace cyclometry {

namespace {

std::string Percento(double valore, const char* pattern) { return vb::Format(valore, pattern, true); }

} // namespace

std::vector<std::string> RigheIntestazioneStatistica(const std::string& colpoDa, const std::string& colpoA,
                                                     const std::string& dataDa, const std::string& dataA) {
    return {RigaLarga("Controllo degli esiti dal " + colpoDa + "' al " + colpoA + "' colpo successivo"),
            RigaLarga("Periodo considerato: dal " + dataDa + " al " + dataA), RigaLarga("")};
}

void RigheDateMese(const std::vector<std::string>& date, std::size_t larghezza, std::vector<std::string>& righe) {
    std::string riga;
    for (const auto& d : date) {
        riga += (riga.empty() ? "" : " - ") + d;
        // The length is tested after the date is added, so a line can pass the width by part of a
        // date: at width 20, two dates of ten characters make 23 and close the line. Lines are
        // appended to righe, which is not emptied.
        if (riga.size() > larghezza) {
            righe.push_back(riga);
            riga.clear();
        }
    }
    if (!riga.empty()) righe.push_back(riga);
}

std::string RigaTotalePeriodo(std::int32_t casi, std::int32_t positivi) {
    const double percentuale = casi > 0 ? positivi * 100.0 / casi : 0.0;
    return RigaLarga("Totale periodo : " + NumeroIn(casi, 5, "####0") + " casi utili e " + NumeroIn(positivi, 5, "####0") +
                     " casi positivi (" + Percento(percentuale, "##0.00") + " %)");
}

std::vector<std::string> RigheChiusura(const ChiusuraStatistica& c) {
    std::vector<std::string> r;
    r.push_back(std::string(85, '='));
    r.push_back(RigaTotalePeriodo(c.Casi, c.Positivi));
    r.push_back(RigaLarga(""));
    std::int64_t totale = 0;
    // Kinds outside the total are still listed with a share of it. Counts 6 and 2 inside and 4
    // outside give a total of 8 and shares of 75, 25 and 50. A zero total drops all these lines.
    for (const auto& v : c.Esiti)
        if (v.NelTotale) totale += v.Conteggio;
    if (totale > 0)
        for (const auto& v : c.Esiti)
            r.push_back(std::to_string(v.Conteggio) + v.Etichetta +
                        Percento(static_cast<double>(v.Conteggio) * 100.0 / static_cast<double>(totale), "#0.00") +
                        "%)");
    std::int64_t vincite = 0;
    // Only wins within the range are summed, so the last cumulative line comes to 100%. ColpoDa
    // and ColpoA must stay within the array's indexes, 0 to 36.
    for (int k = c.ColpoDa; k <= c.ColpoA; ++k) vincite += c.VinciteColpo[static_cast<std::size_t>(k)];
    const auto rigaColpo = [&](int k, std::int64_t valore) {
        return std::to_string(k) + "' colpo " + std::to_string(valore) +
               (vincite > 0 ? " (" +
                                  Percento(static_cast<double>(valore) * 100.0 / static_cast<double>(vincite), "#0.00") +
                                  "%)"
                            : " ( " + Percento(0.0, "#0.00") + "%)");
    };
    r.push_back(RigaLarga(""));
    r.push_back("Previsioni vincenti AL:");
    for (int k = c.ColpoDa; k <= c.ColpoA; ++k) r.push_back(rigaColpo(k, c.VinciteColpo[static_cast<std::size_t>(k)]));
    r.push_back(RigaLarga(""));
    r.push_back("Previsioni vincenti ENTRO IL:");
    // The running sum turns wins of 2, 1 and 1 into 50, 75 and 100%, where the list above shows
    // 50, 25 and 25%.
    std::int64_t somma = 0;
    for (int k = c.ColpoDa; k <= c.ColpoA; ++k) {
        somma += c.VinciteColpo[static_cast<std::size_t>(k)];
        r.push_back(rigaColpo(k, somma));
    }
    r.push_back(std::string(85, '='));
    return r;
}

} // namespace cyclometry
