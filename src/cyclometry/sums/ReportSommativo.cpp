#include "cyclometry/sums/ReportSommativo.h"

#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/sums/MetodiSommativi.h"

#include <algorithm>

namespace cyclometry::somme {

namespace {

int Numero(const common::RecordEstrazione& e, int estratto) {
    return e.Ruote[(estratto - 1) / 5][(estratto - 1) % 5];
}

std::string Posto(int estratto) {
    return std::to_string((estratto - 1) % 5 + 1) + "' estratto su " +
           std::string(common::SigleRuoteLotto[static_cast<std::size_t>((estratto - 1) / 5 + 1)]);
}

// Adds the outcomes of the case's numbers on one wheel of one draw; true when the colpo won.
bool EsitiRuota(const std::uint8_t (&n)[5], const std::array<int, 6>& g, EsitiReport& esiti) {
    bool vinto = false;
    const bool ambata = std::find(std::begin(n), std::end(n), g[0]) != std::end(n);
    int c = 0;
    for (const int x : n)
        if (x != 0 && std::find(g.begin() + 1, g.end(), x) != g.end()) ++c;
    if (ambata) {
        ++esiti[1];
        esiti[2] += c; // each companion drawn with the ambata is one ambo secco
        vinto = true;
    }
    if (c >= 2) {
        ++esiti[static_cast<std::size_t>(c + 1)];
        vinto = true;
    }
    return vinto;
}

} // namespace

std::array<int, 6> NumeriInGioco(int x, int y, const std::array<int, 4>& o) {
    const int a = Compagno(x, y);
    const int v = CalcolaVertibile(a);
    std::array<int, 6> g{a, Compagno(a, o[0]), Compagno(a, o[1]), Compagno(v, o[2]), Compagno(v, o[3]), v};
    for (std::size_t i = 1; i <= 4; ++i) {
        const bool doppio = g[i] == a || g[i] == v || std::find(g.begin() + 1, g.begin() + static_cast<std::ptrdiff_t>(i),
                                                                g[i]) != g.begin() + static_cast<std::ptrdiff_t>(i);
        if (doppio) g[i] = 0;
    }
    return g;
}

std::vector<std::string> IntestazioneSommativo(int e1, int e2, int da, int a, const std::string& dataDa,
                                               const std::string& dataA) {
    return {RigaLarga("Metodo sommativo - " + Posto(e1) + " e " + Posto(e2)),
            RigaLarga("Controllo degli esiti dal " + std::to_string(da) + "' al " + std::to_string(a) +
                      "' colpo successivo"),
            RigaLarga("Periodo considerato: dal " + dataDa + " al " + dataA), RigaLarga("")};
}

RisultatoReport ReportSommativo(std::span<const common::RecordEstrazione> archivio, const ParametriSommativo& p,
                                const std::function<bool(std::int32_t)>& avanzamento) {
    RisultatoReport r;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const int da = std::clamp(p.Periodo.ColpoDa, 1, ColpoMassimo), a = std::clamp(p.Periodo.ColpoA, 1, ColpoMassimo);
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1), fine = std::min(p.Periodo.Fine, ultima);
    const int w1 = (p.Estratto1 - 1) / 5 + 1, w2 = (p.Estratto2 - 1) / 5 + 1;

    std::string chiave;
    std::int32_t casiMese = 0;
    EsitiReport esitiMese{};
    const auto righeMese = [&](bool regola) {
        const int m = std::clamp(std::stoi(chiave.substr(0, 2)), 1, 12);
        r.Righe.push_back(RigaLarga("Mese " + std::string(NomiMesi()[static_cast<std::size_t>(m)]) + "/" +
                                    chiave.substr(2) + ":" + NumeroIn(casiMese, 3, "##0") + " estrazioni. Esito:"));
        r.Righe.push_back(RigaLarga(NumeroIn(esitiMese[1], 5, "####0") + " ambate, " +
                                    NumeroIn(esitiMese[2], 5, "####0") + " ambi secchi, " +
                                    NumeroIn(esitiMese[3], 5, "####0") + " ambi, " + NumeroIn(esitiMese[4], 4, "###0") +
                                    " terni, " + NumeroIn(esitiMese[5], 3, "##0") + " quaterne, " +
                                    NumeroIn(esitiMese[6], 2, "#0") + " cinquine."));
        if (regola) r.Righe.push_back(std::string(85, '-'));
    };
    const auto chiudiMese = [&] {
        for (std::size_t k = 1; k <= 6; ++k) r.Esiti[k] += esitiMese[k];
        esitiMese = {};
        r.Casi += casiMese;
        casiMese = 0;
    };
    if (inizio <= ultima) chiave.assign(archivio[static_cast<std::size_t>(inizio - 1)].Data + 2, 6);
    for (std::int32_t d = inizio; d <= fine; ++d) {
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        if (avanzamento && avanzamento(d)) return {};
        // The month ends at the first draw of the next, whether or not that draw is a case.
        if (const std::string k(e.Data + 2, 6); k != chiave) {
            if (casiMese > 0) righeMese(true);
            chiave = k;
            chiudiMese();
        }
        const int x = Numero(e, p.Estratto1), y = Numero(e, p.Estratto2);
        if (x == 0 || y == 0) continue;
        ++casiMese;
        const auto g = NumeriInGioco(x, y, p.Offset);
        bool positivo = false;
        for (int k = da; k <= a; ++k) {
            const std::int32_t t = d + k;
            // The end of the period does not bound the check; the end of the archive does.
            if (t > ultima) break;
            const auto& esito = archivio[static_cast<std::size_t>(t - 1)];
            bool vinto = false;
            // The first wheel, then the second when it is another; a wheel not drawn is passed over.
            if (esito.Ruote[w1 - 1][0] != 0) vinto = EsitiRuota(esito.Ruote[w1 - 1], g, esitiMese) || vinto;
            if (w2 != w1 && esito.Ruote[w2 - 1][0] != 0) vinto = EsitiRuota(esito.Ruote[w2 - 1], g, esitiMese) || vinto;
            if (vinto) {
                ++r.VinciteColpo[static_cast<std::size_t>(k)];
                positivo = true;
            }
        }
        if (positivo) ++r.Positivi;
    }
    // The last month always gets its block, without a rule after it.
    if (inizio <= fine) {
        righeMese(false);
        chiudiMese();
    }
    ChiudiReport(r, da, a);
    return r;
}

} // namespace cyclometry::somme
