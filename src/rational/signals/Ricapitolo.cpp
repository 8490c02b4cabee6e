#include "common/SoloCalcolo.h"
#include "rational/signals/Ricapitolo.h"

#include "vb/vb.h"

namespace rational::segnali {

std::vector<RigaRicapitolo> RigheRicapitolo(int ruota, const Riepilogo& r) {
    std::vector<RigaRicapitolo> righe;
    if (r.Sommario.size() <= RigaScompenso) return righe;
    for (std::size_t i = 0; i < r.Membri.size(); ++i) {
        if (r.Sommario[RigaSomma].Membri[i].Testo == " ") continue;
        righe.push_back({ruota, r.Membri[i], r.Sommario[RigaDeiSegnalati].Membri[i], r.Sommario[RigaSomma].Membri[i],
                         r.Sommario[RigaRitardo].Membri[i], r.Sommario[RigaScompenso].Membri[i]});
    }
    return righe;
}

Ricapitolo CalcolaRicapitolo(const seguito::StatoArchivio& archivio, ParametriRiepilogo p,
                             const std::vector<int>& ruote, const std::function<bool()>& stop,
                             const std::function<void(int)>& avanzamento) {
    Ricapitolo ric;
    const DatiFormazione dati = DatiDi(p.Tipo);
    int fatti = 0;
    for (const int ruota : ruote) {
        p.Ruota = ruota;
        for (int g = dati.PrimoGruppo; g <= dati.UltimoGruppo; ++g) {
            p.Gruppo = g;
            const auto righe = RigheRicapitolo(ruota, CalcolaRiepilogo(archivio, p));
            ric.Righe.insert(ric.Righe.end(), righe.begin(), righe.end());
            if (avanzamento) avanzamento(++fatti);
            // A stop asked during a wheel ends the run once the wheel is whole.
            if (!ric.Fermato && stop && stop()) ric.Fermato = true;
        }
        if (ric.Fermato) break;
    }
    return ric;
}

std::vector<std::string> CelleRicapitolo(const RigaRicapitolo& r) {
    return {vb::FormatText(std::to_string(r.Numero), "@@"),
            vb::FormatText(r.Segnalati.Testo, "@@@"),
            vb::FormatText(r.Somma.Testo, "@@@@@@@"),
            vb::FormatText(r.Ritardo.Testo, "@@@"),
            r.Scompenso.Testo,
            vb::Format(static_cast<double>(r.Scompenso.Valore) + 10000.0, "000000")};
}

} // namespace rational::segnali
