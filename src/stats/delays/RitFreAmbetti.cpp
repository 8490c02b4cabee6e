#include "common/SoloCalcolo.h"
#include "stats/delays/RitFreAmbetti.h"

#include "common/mAmbetto.h"
#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

// The pairs of one group of numbers primo, primo + passo, ... ultimo, in scan order.
void ScandisciGruppo(int primo, int ultimo, int passo, bool filtro, std::vector<CoppiaScansione>& coppie) {
    for (int n = primo; n <= ultimo - passo; n += passo)
        for (int o = n + passo; o <= ultimo; o += passo)
            if (!filtro || o - n != 1) coppie.push_back({n, o});
}

void ScandisciMembro(int famiglia, int d, bool filtro, std::vector<CoppiaScansione>& coppie) {
    switch (famiglia) {
    case Cadenza: ScandisciGruppo(d == 0 ? 10 : d, d == 0 ? 90 : d + 80, 10, filtro, coppie); break;
    case Decina: ScandisciGruppo(10 * d + 1, 10 * d + 10, 1, filtro, coppie); break;
    case Figura: ScandisciGruppo(d, d + 81, 9, filtro, coppie); break;
    case Quindicina: ScandisciGruppo(15 * d - 14, 15 * d, 1, filtro, coppie); break;
    default: break;
    }
}

} // namespace

std::vector<CoppiaScansione> CoppieFamiglia(int famiglia, int membro, bool soloDistanzaMaggiore) {
    std::vector<CoppiaScansione> coppie;
    switch (famiglia) {
    case Cadenza:
    case Figura:
    case Quindicina:
        if (membro >= 0) {
            ScandisciMembro(famiglia, membro, soloDistanzaMaggiore, coppie);
        } else {
            const int primo = famiglia == Cadenza ? 0 : 1, ultimo = famiglia == Quindicina ? 6 : 9;
            for (int d = primo; d <= ultimo; ++d) ScandisciMembro(famiglia, d, soloDistanzaMaggiore, coppie);
        }
        break;
    case Decina:
        if (membro >= 0) {
            ScandisciMembro(Decina, membro, soloDistanzaMaggiore, coppie);
        } else {
            // Every decina: the groups 0..9, 10..19, ..., 80..89, the scan number 0 standing
            // for 90, so the first group pairs 90 (written first) with 1 to 9.
            for (int g = 0; g <= 8; ++g) {
                std::vector<CoppiaScansione> gruppo;
                ScandisciGruppo(10 * g, 10 * g + 9, 1, soloDistanzaMaggiore, gruppo);
                for (CoppiaScansione c : gruppo) coppie.push_back({c.Primo == 0 ? 90 : c.Primo, c.Secondo});
            }
        }
        break;
    case Gemelli: ScandisciGruppo(11, 88, 11, soloDistanzaMaggiore, coppie); break;
    case TuttiINumeri: ScandisciGruppo(1, 90, 1, soloDistanzaMaggiore, coppie); break;
    default: break;
    }
    return coppie;
}

int RigheFamiglia(int famiglia, int risultatiTutti) {
    switch (famiglia) {
    case Cadenza: return 36;
    case Decina: return 45;
    case Figura: return 45;
    case Quindicina: return 50;
    case Gemelli: return 28;
    default: return risultatiTutti;
    }
}

RisultatoRitFreAmbetti CalcolaRitFreAmbetti(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriRitFreAmbetti& p,
                                            const std::function<void(std::int32_t)>& avanzamento,
                                            const std::function<bool()>& stop) {
    RisultatoRitFreAmbetti r;
    // Indexed by (smaller, larger) number of an ambo: the counted draw of its latest
    // outing (from 1; 0 never) and its outings.
    std::vector<std::int32_t> ultima(91 * 91, 0), uscite(91 * 91, 0);
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    std::int32_t d = 0;
    for (std::int32_t n = inizio; n <= fine; ++n) {
        if ((n - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(n - inizio);
            if (stop && stop()) {
                RisultatoRitFreAmbetti fermato;
                fermato.Interrotto = true;
                return fermato;
            }
        }
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(n - 1)];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        bool contata = false;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* numeri = rec.Ruote[w - 1];
            if (std::all_of(numeri, numeri + 5, [](std::uint8_t x) { return x == 0; })) continue;
            if (!contata) {
                contata = true;
                ++d;
            }
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j) {
                    const int a = numeri[i], b = numeri[j];
                    if (a == 0 || b == 0 || a > 90 || b > 90) continue;
                    const std::size_t k = static_cast<std::size_t>(std::min(a, b) * 91 + std::max(a, b));
                    ultima[k] = d;
                    ++uscite[k];
                }
        }
    }
    r.Conteggiate = d;

    for (const CoppiaScansione c : CoppieFamiglia(p.Famiglia, p.Membro, p.SoloDistanzaMaggiore)) {
        RigaCoppiaAmbetto riga;
        riga.Primo = c.Primo;
        riga.Secondo = c.Secondo;
        riga.Ritardo = d;
        const std::int16_t serie[] = {0, static_cast<std::int16_t>(c.Primo), static_cast<std::int16_t>(c.Secondo)};
        const common::TabellaAmbetti ambetti = common::GeneraAmbetti(serie, 0);
        for (std::size_t k = 1; k < ambetti.size(); ++k) {
            const int x = ambetti[k][0], y = ambetti[k][1];
            const std::size_t chiave = static_cast<std::size_t>(x * 91 + y);
            const AmbettoCoppia a{x, y, d - ultima[chiave], uscite[chiave]};
            riga.Ritardo = std::min(riga.Ritardo, a.Ritardo);
            riga.Frequenza += a.Frequenza;
            riga.Ambetti.push_back(a);
        }
        r.Classifica.push_back(std::move(riga));
    }
    std::stable_sort(r.Classifica.begin(), r.Classifica.end(),
                     [freq = p.PrioritaFrequenza](const RigaCoppiaAmbetto& a, const RigaCoppiaAmbetto& b) {
                         return freq ? a.Frequenza > b.Frequenza : a.Ritardo > b.Ritardo;
                     });
    return r;
}

std::string TestoCoppia(int primo, int secondo) {
    return " " + vb::ADestra(primo, 2) + "." + vb::ADestra(secondo, 2);
}

std::string TestoValore(std::int32_t valore) { return vb::ADestra(valore, 5); }

std::string TestoAmbetti(const RigaCoppiaAmbetto& riga, bool perFrequenza) {
    std::string s;
    for (const AmbettoCoppia& a : riga.Ambetti) {
        if (!s.empty()) s += ", ";
        s += vb::ADestra(a.Minore, 2) + "-" + vb::ADestra(a.Maggiore, 2) + " (" +
             std::to_string(perFrequenza ? a.Frequenza : a.Ritardo) + ")";
    }
    return s;
}

} // namespace stats
