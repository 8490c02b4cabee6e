#include "common/SoloCalcolo.h"
#include "cyclometry/distances/ReportDistanzeMetriche.h"

#include "cyclometry/shared/RapportoStatistico.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <algorithm>

namespace cyclometry::distances {

namespace {

std::string RigaEsitiMetriche(const EsitiReport& m) {
    return RigaLarga(NumeroIn(m[1], 5, "####0") + " ambate, " + NumeroIn(m[2], 5, "####0") + " ambi secchi, " +
                     NumeroIn(m[3], 5, "####0") + " ambi in terzina, " + NumeroIn(m[4], 4, "###0") +
                     " terni in terzina. ");
}

} // namespace

ColpoReport GiocaColpoMetrico(const FiguraMetrica& f, const common::RecordEstrazione& e, bool isotopi,
                              EsitiReport& esiti) {
    const auto giocata = GiocataMetrica(f);
    const int ambata = giocata[0];
    // Numbers to play given twice count once: a component equal to another, or to the
    // ambata, is played once.
    std::vector<int> componenti;
    for (std::size_t c = 1; c <= 3; ++c)
        if (giocata[c] != ambata && std::find(componenti.begin(), componenti.end(), giocata[c]) == componenti.end())
            componenti.push_back(giocata[c]);
    ColpoReport r;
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
        r.Vincite += uscite;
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
    // Each figure of a draw is a case; its index leads the outcome check back to it.
    std::vector<FiguraMetrica> figure;
    const auto casi = [&](const common::RecordEstrazione& e, std::vector<CasoReport>& trovati) {
        figure = TrovaFigureMetriche(e, p.Opzioni);
        for (std::size_t i = 0; i < figure.size(); ++i)
            trovati.push_back(CasoReport{2, {figure[i].RuotaI, figure[i].RuotaJ}, i});
    };
    const auto esiti = [&](const CasoReport& c, const common::RecordEstrazione& e, EsitiReport& conta) {
        return GiocaColpoMetrico(figure[c.Indice], e, p.Opzioni.Isotopi, conta);
    };
    FormaReport forma;
    forma.RigaEsiti = RigaEsitiMetriche;
    forma.UltimoMeseSempre = true;
    forma.Chiusura = [](RisultatoReport& r, int da, int a) {
        const std::vector<ChiusuraStatistica::Voce> voci = {{r.Esiti[1], " ambate (", true},
                                                            {r.Esiti[2], " ambi secchi (", true},
                                                            {r.Esiti[3], " ambi in terzina (", false},
                                                            {r.Esiti[4], " terni in terzina (", false}};
        for (auto& riga : RigheChiusura({r.Casi, r.Positivi, voci, r.VinciteColpo, da, a}))
            r.Righe.push_back(std::move(riga));
    };
    const RisultatoReport corpo =
        CorpoReport(archivio, {p.Periodo, p.ColpoDa, p.ColpoA}, casi, esiti, avanzamento, stop, forma);

    ReportMetriche r;
    r.Interrotto = corpo.Interrotto;
    if (r.Interrotto) return r;
    r.Righe.push_back("     Distanze metriche");
    for (auto& riga :
         RigheIntestazioneStatistica(p.TestoColpoDa, p.TestoColpoA, p.Periodo.DataInizio, p.Periodo.DataFine))
        r.Righe.push_back(std::move(riga));
    r.Righe.insert(r.Righe.end(), corpo.Righe.begin(), corpo.Righe.end());
    r.Casi = corpo.Casi;
    r.Positivi = corpo.Positivi;
    std::copy_n(corpo.Esiti.begin(), r.Esiti.size(), r.Esiti.begin());
    r.VinciteColpo = corpo.VinciteColpo;
    return r;
}

} // namespace cyclometry::distances
