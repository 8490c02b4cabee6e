#include "cyclometry/distances/ReportDistanzeMetriche.h"

#include "cyclometry/shared/RapportoStatistico.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <algorithm>

namespace cyclometry::distances {

namespace {

std::string DataCaso(const common::RecordEstrazione& e) {
    const std::string_view d(e.Data, 8);
    return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
}

struct MeseMetrico {
    std::string MeseAnno; // mmyyyy
    std::int32_t Casi = 0;
    std::array<std::int32_t, 5> Esiti{};
    std::vector<std::string> Date;

    std::string Intestazione() const { return RigaMeseReport(MeseAnno, Casi, "Date ed esito:"); }
    std::string RigaEsiti() const {
        return RigaLarga(NumeroIn(Esiti[1], 5, "####0") + " ambate, " + NumeroIn(Esiti[2], 5, "####0") +
                         " ambi secchi, " + NumeroIn(Esiti[3], 5, "####0") + " ambi in terzina, " +
                         NumeroIn(Esiti[4], 4, "###0") + " terni in terzina. ");
    }
};

} // namespace

EsitoColpoMetrico GiocaColpoMetrico(const FiguraMetrica& f, const common::RecordEstrazione& e, bool isotopi,
                                    std::array<std::int32_t, 5>& esiti, std::int32_t& ambate) {
    const auto giocata = GiocataMetrica(f);
    const int ambata = giocata[0];
    // Numbers to play given twice count once: a component equal to another, or to the
    // ambata, is played once.
    std::vector<int> componenti;
    for (std::size_t c = 1; c <= 3; ++c)
        if (giocata[c] != ambata && std::find(componenti.begin(), componenti.end(), giocata[c]) == componenti.end())
            componenti.push_back(giocata[c]);
    EsitoColpoMetrico r;
    for (const int w : {f.RuotaI, f.RuotaJ}) {
        const auto& ruota = e.Ruote[w - 1];
        if (ruota[0] == 0) {
            if (w == f.RuotaJ && !isotopi) r.Continua = false;
            continue;
        }
        int uscite = 0, uguali = 0;
        for (const std::uint8_t n : ruota) {
            if (n == ambata) ++uscite;
            uguali += static_cast<int>(std::count(componenti.begin(), componenti.end(), n));
        }
        esiti[1] += uscite;
        ambate += uscite;
        if (uscite > 0) esiti[2] += uguali;
        if (uguali == 2) ++esiti[3];
        if (uguali == 3) ++esiti[4];
        r.Contato = r.Contato || uscite > 0 || uguali >= 2;
        if (!r.Continua) break;
    }
    return r;
}

ReportMetriche CalcolaReportMetriche(std::span<const common::RecordEstrazione> archivio,
                                     const ParametriReportMetriche& p,
                                     const std::function<void(std::int32_t)>& avanzamento,
                                     const std::function<bool()>& stop) {
    ReportMetriche r;
    r.Righe.push_back("     Distanze metriche");
    for (auto& riga : RigheIntestazioneStatistica(p.TestoColpoDa, p.TestoColpoA, p.DataDa, p.DataA))
        r.Righe.push_back(std::move(riga));
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const int da = std::clamp(p.ColpoDa, 1, ColpoMassimo), a = std::clamp(p.ColpoA, 1, ColpoMassimo);
    const std::int32_t inizio = std::max<std::int32_t>(p.Inizio, 1), fine = std::min(p.Fine, ultima);
    MeseMetrico mese;
    if (inizio <= fine) mese.MeseAnno = std::string(archivio[static_cast<std::size_t>(inizio - 1)].Data + 2, 6);
    const auto chiudi = [&] {
        for (std::size_t k = 1; k <= 4; ++k) r.Esiti[k] += mese.Esiti[k];
        mese.Esiti = {};
        r.Casi += mese.Casi;
        mese.Casi = 0;
        mese.Date.clear();
    };
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (InterrompiReport(d, avanzamento, stop)) {
            r.Interrotto = true;
            return r;
        }
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        const std::string meseAnno(e.Data + 2, 6);
        if (meseAnno != mese.MeseAnno) {
            if (mese.Casi > 0) {
                r.Righe.push_back(mese.Intestazione());
                RigheDateMese(mese.Date, 73, r.Righe);
                r.Righe.push_back(mese.RigaEsiti());
                r.Righe.push_back(std::string(85, '-'));
            }
            chiudi();
            mese.MeseAnno = meseAnno;
        }
        for (const FiguraMetrica& f : TrovaFigureMetriche(e, p.Opzioni)) {
            ++mese.Casi;
            mese.Date.push_back(DataCaso(e));
            bool positivo = false;
            for (int k = da; k <= a; ++k) {
                const std::int32_t j = d + k;
                if (j > ultima) continue;
                const auto esito = GiocaColpoMetrico(f, archivio[static_cast<std::size_t>(j - 1)], p.Opzioni.Isotopi,
                                                     mese.Esiti, r.VinciteColpo[static_cast<std::size_t>(k)]);
                positivo = positivo || esito.Contato;
                if (!esito.Continua) break;
            }
            if (positivo) ++r.Positivi;
        }
    }
    if (inizio <= fine) {
        r.Righe.push_back(mese.Intestazione());
        r.Righe.push_back(mese.RigaEsiti());
        RigheDateMese(mese.Date, 73, r.Righe);
        chiudi();
    }
    const std::vector<ChiusuraStatistica::Voce> esiti = {{r.Esiti[1], " ambate (", true},
                                                         {r.Esiti[2], " ambi secchi (", true},
                                                         {r.Esiti[3], " ambi in terzina (", false},
                                                         {r.Esiti[4], " terni in terzina (", false}};
    for (auto& riga : RigheChiusura({r.Casi, r.Positivi, esiti, r.VinciteColpo, da, a})) r.Righe.push_back(std::move(riga));
    return r;
}

} // namespace cyclometry::distances
