#include "common/SoloCalcolo.h"
#include "cyclometry/distances/ReportDistanzeScelte.h"

#include "cyclometry/shared/RapportoStatistico.h"

#include <algorithm>

namespace cyclometry::distances {

GiocataScelta GiocataCaso(std::span<const common::RecordEstrazione> archivio, const UsciteRuote& uscite,
                          std::int32_t e, const Triangolo& t, const ParametriReportScelte& p) {
    if (p.Libera) return GiocataLibera(t, p.Scostamenti);
    const int ambata = AmbataTriangolo(t);
    // Near the start of the archive the count covers the draws there are.
    const std::int32_t primo = std::max<std::int32_t>(e - p.Precedenti + 1, 1);
    return GiocataAbbinamenti(ambata, OrdineAbbinamenti(Abbinamenti(archivio, uscite, primo, e, t.R1, t.R2, ambata), ambata));
}

bool GiocaColpoScelto(const GiocataScelta& g, bool libera, const Triangolo& t, const common::RecordEstrazione& e,
                      EsitiReport& esiti) {
    // A companion given twice (two offsets 90 apart) is played once.
    std::array<int, 5> compagni{};
    std::size_t quanti = 0;
    for (std::size_t i = 1; i <= 5; ++i) {
        const int n = g.Numeri[i];
        if (n >= 1 && n <= 90 && std::find(compagni.begin(), compagni.begin() + static_cast<std::ptrdiff_t>(quanti), n) ==
                                     compagni.begin() + static_cast<std::ptrdiff_t>(quanti))
            compagni[quanti++] = n;
    }
    const auto tra = [&](int n) {
        return std::find(compagni.begin(), compagni.begin() + static_cast<std::ptrdiff_t>(quanti), n) !=
               compagni.begin() + static_cast<std::ptrdiff_t>(quanti);
    };
    bool contato = false;
    for (const int w : {t.R1, t.R2}) {
        const auto& ruota = e.Ruote[w - 1];
        if (ruota[0] == 0) continue;
        const bool ambata = std::find(std::begin(ruota), std::end(ruota), g.Numeri[0]) != std::end(ruota);
        int m = 0;
        for (const std::uint8_t n : ruota) {
            if (n == 0) continue;
            if (tra(n)) ++m;
            if (!libera && g.Vertibile > 0 && n == g.Vertibile) {
                ++esiti[1];
                contato = true;
            }
        }
        if (ambata) {
            ++esiti[1];
            esiti[2] += m;
            contato = true;
        }
        if (m >= 2) {
            ++esiti[static_cast<std::size_t>(m + 1)];
            contato = true;
        }
    }
    return contato;
}

ReportScelte CalcolaReportScelte(std::span<const common::RecordEstrazione> archivio, const ParametriReportScelte& p,
                                 const std::function<void(std::int32_t)>& avanzamento,
                                 const std::function<bool()>& stop) {
    ReportScelte r;
    r.Righe.push_back(RigaLarga("Report per la formula: " + p.TestiDistanze[0] + "-" + p.TestiDistanze[1] + "-" +
                                p.TestiDistanze[2]));
    if (p.Libera) {
        std::string s;
        for (const int o : p.Scostamenti) s += (s.empty() ? "" : ",") + std::to_string(o);
        r.Righe.push_back(RigaLarga("Ricerca dei 4 numeri da giocare:" + s + " rispetto all'ambata principale"));
    } else {
        r.Righe.push_back(RigaLarga("Ricerca degli abbinamenti nelle " + p.TestoPrecedenti + " estrazioni precedenti"));
    }
    r.Righe.push_back(RigaLarga("Controllo degli esiti dal " + p.TestoColpoDa + "' al " + p.TestoColpoA +
                                "' colpo successivo"));
    r.Righe.push_back(RigaLarga("Periodo considerato: dal " + p.Periodo.DataInizio + " al " + p.Periodo.DataFine));
    r.Righe.push_back(RigaLarga(""));

    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const int da = std::clamp(p.ColpoDa, 1, ColpoMassimo), a = std::clamp(p.ColpoA, 1, ColpoMassimo);
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1), fine = std::min(p.Periodo.Fine, ultima);
    // The companions need only the draws up to the period's end.
    const UsciteRuote uscite(p.Libera ? archivio.first(0) : archivio.first(static_cast<std::size_t>(std::max(fine, 0))));
    std::string meseAnno;
    std::int32_t casiMese = 0;
    EsitiReport esitiMese{};
    const auto chiudiMese = [&](bool ultimo) {
        if (casiMese > 0) {
            r.Righe.push_back(RigaMeseReport(meseAnno, casiMese, "Esito:"));
            r.Righe.push_back(RigaEsitiReport(esitiMese));
            r.Righe.push_back(ultimo ? RigaLarga("") : std::string(85, '-'));
        }
        for (std::size_t k = 1; k <= 6; ++k) r.Esiti[k] += esitiMese[k];
        r.Casi += casiMese;
        esitiMese = {};
        casiMese = 0;
    };
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (InterrompiReport(d, avanzamento, stop)) {
            r.Interrotto = true;
            return r;
        }
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        const auto casi = TrovaTriangoli(e, p.Distanze);
        if (casi.empty()) continue;
        const std::string mese(e.Data + 2, 6);
        if (mese != meseAnno) {
            chiudiMese(false);
            meseAnno = mese;
        }
        for (const Triangolo& t : casi) {
            const GiocataScelta g = GiocataCaso(archivio, uscite, d, t, p);
            ++casiMese;
            bool positivo = false;
            for (int k = da; k <= a && d + k <= ultima; ++k)
                positivo = GiocaColpoScelto(g, p.Libera, t, archivio[static_cast<std::size_t>(d + k - 1)], esitiMese) ||
                           positivo;
            if (positivo) ++r.Positivi;
        }
    }
    chiudiMese(true);
    r.Righe.push_back(std::string(85, '='));
    r.Righe.push_back(RigaTotalePeriodo(r.Casi, r.Positivi));
    r.Righe.push_back(RigaEsitiReport(r.Esiti));
    r.Righe.push_back(std::string(85, '='));
    return r;
}

} // namespace cyclometry::distances
