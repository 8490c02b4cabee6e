#include "common/SoloCalcolo.h"
#include "stats/delays/SpaziDeterminati.h"

#include "common/ArchivioLotto.h"
#include "vb/vb.h"

#include <algorithm>
#include <limits>

namespace stats {

namespace {

using RigaRuote = std::array<SpazioNumero, RuoteSpazi + 1>;

bool Contata(const common::RecordEstrazione& r, const common::Filtro& filtro) {
    return filtro.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana);
}

int Estratto(const common::RecordEstrazione& r, int ruota, int posizione) {
    return r.Ruote[ruota - 1][posizione - 1];
}

// Current delays at draw inizio, wheel by wheel, reading backwards. After 100 draws back,
// and then every 10, the reading stops once all 90 numbers have come out on the wheel.
void RitardiIniziali(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                     const std::vector<int>& posizioni, const common::Filtro& filtro, TabellaSpazi& t) {
    for (int w = 1; w <= RuoteSpazi; ++w) {
        auto& ritardo = t.RitardoRuota[static_cast<std::size_t>(w)];
        std::array<bool, 91> visto{};
        int visti = 0;
        std::int32_t conta = 0, limite = 100;
        for (std::int32_t n = 0; n < inizio; ++n) {
            if (n >= limite) {
                if (visti == 90) break;
                limite += 10;
            }
            const auto& r = archivio[static_cast<std::size_t>(inizio - n - 1)];
            // A draw the wheel did not draw is no draw of the wheel.
            if (!Contata(r, filtro) || !common::RuotaEstratta(r, w)) continue;
            for (int p : posizioni) {
                const int x = Estratto(r, w, p);
                if (x == 0) break;
                if (x > 90 || visto[static_cast<std::size_t>(x)]) continue;
                visto[static_cast<std::size_t>(x)] = true;
                ++visti;
                ritardo[static_cast<std::size_t>(x)] = conta;
            }
            ++conta;
        }
        for (int x = 1; x <= 90; ++x)
            if (!visto[static_cast<std::size_t>(x)]) ritardo[static_cast<std::size_t>(x)] = conta;
    }
}

// Spaces 1..10 of every number: wheels by delay, greatest first, the higher wheel first
// between equal delays.
void OrdinaSpazi(TabellaSpazi& t) {
    for (int x = 1; x <= 90; ++x) {
        std::array<int, RuoteSpazi> ruote{};
        for (int w = 1; w <= RuoteSpazi; ++w) ruote[static_cast<std::size_t>(w - 1)] = w;
        std::sort(ruote.begin(), ruote.end(), [&](int a, int b) {
            const auto ra = t.RitardoRuota[static_cast<std::size_t>(a)][static_cast<std::size_t>(x)];
            const auto rb = t.RitardoRuota[static_cast<std::size_t>(b)][static_cast<std::size_t>(x)];
            return ra != rb ? ra > rb : a > b;
        });
        RigaRuote& riga = t.Spazi[static_cast<std::size_t>(x)];
        for (int s = 1; s <= RuoteSpazi; ++s) riga[static_cast<std::size_t>(s)] = {0, ruote[static_cast<std::size_t>(s - 1)]};
    }
}

// The ten wheels of the spaces, Nazionale left out.
constexpr std::array<bool, 12> DieciRuote{false, true, true, true, true, true, true, true, true, true, true, false};

std::string DataDi(const common::RecordEstrazione& r) {
    return std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 4, 4);
}

} // namespace

std::int32_t LunghezzaFinestraSpazi(int posizioni) {
    switch (posizioni) {
    case 1: return 1500;
    case 2: return 1250;
    case 3: return 1000;
    case 4: return 750;
    default: return 300;
    }
}

RisultatoSpazi CalcolaSpaziDeterminati(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                                       std::int32_t fine, const std::array<bool, 6>& posizioni, bool storici,
                                       const common::Filtro& filtro,
                                       const std::function<void(std::int32_t)>& avanzamento,
                                       const std::function<bool()>& stop) {
    RisultatoSpazi out;
    TabellaSpazi& t = out.Tabella;
    fine = std::min<std::int32_t>(fine, static_cast<std::int32_t>(archivio.size()));
    if (inizio < 1 || inizio >= fine) return out;
    std::vector<int> scelte;
    for (int p = 1; p <= 5; ++p)
        if (posizioni[static_cast<std::size_t>(p)]) scelte.push_back(p);

    RitardiIniziali(archivio, inizio, scelte, filtro, t);
    OrdinaSpazi(t);

    // Every delay grows by one with each draw that takes part, so each is kept as the
    // count of such draws at its last reset: a draw then costs only its hits. The oldest
    // reset of the spaces, first cell first, is the greatest space delay. Cell x * 11 + s
    // is number x, space s; the cells of row 0 and column 0 never count.
    constexpr int Colonne = RuoteSpazi + 1;
    std::array<std::int32_t, 91 * Colonne> azzeramento;
    azzeramento.fill(std::numeric_limits<std::int32_t>::max());
    for (int x = 1; x <= 90; ++x)
        for (int s = 1; s <= RuoteSpazi; ++s) azzeramento[static_cast<std::size_t>(x * Colonne + s)] = 0;
    // A wheel's current delays count its own draws: tirate[w] are the draws it drew since the
    // start, uscita[w][x] their count when it last drew x (-1 not since the start).
    std::array<std::int32_t, RuoteSpazi + 1> tirate{};
    std::array<std::array<std::int32_t, 91>, RuoteSpazi + 1> uscita{};
    for (auto& u : uscita) u.fill(-1);
    // The spaces of a number follow how recently each wheel drew it: a wheel's key is
    // s - 11 for its starting space s, then 16 * (draws taken part) + wheel when it draws
    // the number, so the later draw, and in one draw the higher wheel, takes the later
    // space (renumbered after a draw some wheel did not draw). A wheel's space is one more
    // than the keys below its own.
    std::array<std::array<std::int32_t, RuoteSpazi>, 91> chiave{};
    for (int x = 1; x <= 90; ++x)
        for (int s = 1; s <= RuoteSpazi; ++s)
            chiave[static_cast<std::size_t>(x)][static_cast<std::size_t>(
                t.Spazi[static_cast<std::size_t>(x)][static_cast<std::size_t>(s)].Ruota - 1)] = s - 11;
    auto spazio = [&chiave](int x, int w) {
        const auto& k = chiave[static_cast<std::size_t>(x)];
        const std::int32_t propria = k[static_cast<std::size_t>(w - 1)];
        int sotto = 0;
        for (std::int32_t v : k) sotto += v < propria;
        return sotto + 1;
    };

    // The first cell of the oldest reset; only a hit on it can move it, since a hit gives
    // a cell the newest reset of all.
    auto primo = azzeramento.begin() + Colonne + 1;
    std::int32_t& partecipanti = out.Partecipanti;
    for (std::int32_t c = inizio + 1; c <= fine; ++c) {
        if ((c - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(c - inizio);
            if (stop && stop()) {
                out.Interrotta = true;
                return out;
            }
        }
        const auto& r = archivio[static_cast<std::size_t>(c - 1)];
        // A draw takes part where one of the ten wheels drew; a wheel that did not draw in it
        // gives no number and its delays stay.
        if (!Contata(r, filtro) || !common::UnaRuotaEstratta(r, DieciRuote)) continue;
        ++partecipanti;
        bool tutteEstratte = true;
        for (int w = 1; w <= RuoteSpazi; ++w) {
            const bool estratta = common::RuotaEstratta(r, w);
            tirate[static_cast<std::size_t>(w)] += estratta ? 1 : 0;
            tutteEstratte = tutteEstratte && estratta;
        }

        // The spaces hit are those the drawing wheels held before this draw moved them.
        std::array<CellaSpazio, RuoteSpazi * 5> colpiti{};
        std::size_t quanti = 0;
        for (int w = 1; w <= RuoteSpazi; ++w)
            for (int p : scelte) {
                const int x = Estratto(r, w, p);
                if (x < 1 || x > 90) continue; // a gap in a wheel that drew: nothing to apply
                colpiti[quanti++] = {x, spazio(x, w)};
            }

        // A drawn number's wheel moves to space 10, the wheels after it move up one
        // space; the space delays stay where they are.
        for (int w = 1; w <= RuoteSpazi; ++w)
            for (int p : scelte) {
                const int x = Estratto(r, w, p);
                if (x < 1 || x > 90) continue;
                uscita[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)] = tirate[static_cast<std::size_t>(w)];
                chiave[static_cast<std::size_t>(x)][static_cast<std::size_t>(w - 1)] = 16 * partecipanti + w;
            }
        // When every wheel drew, the moves keep the spaces in order of delay. A wheel that did
        // not draw kept its delays while the others' grew: each number's wheels are put back in
        // order of delay, greatest first, equal delays keeping their order, and their keys
        // renumbered below those of the draws to come.
        if (!tutteEstratte)
            for (int x = 1; x <= 90; ++x) {
                auto& k = chiave[static_cast<std::size_t>(x)];
                std::array<int, RuoteSpazi> ordine{};
                for (int w = 1; w <= RuoteSpazi; ++w) ordine[static_cast<std::size_t>(w - 1)] = w;
                std::sort(ordine.begin(), ordine.end(),
                          [&k](int a, int b) { return k[static_cast<std::size_t>(a - 1)] < k[static_cast<std::size_t>(b - 1)]; });
                auto ritardo = [&](int w) {
                    const auto u = uscita[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)];
                    const auto n = tirate[static_cast<std::size_t>(w)];
                    return u < 0 ? t.RitardoRuota[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)] + n : n - u;
                };
                std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) { return ritardo(a) > ritardo(b); });
                for (int s = 0; s < RuoteSpazi; ++s)
                    k[static_cast<std::size_t>(ordine[static_cast<std::size_t>(s)] - 1)] = 16 * partecipanti - RuoteSpazi + s;
            }

        bool primoColpito = false;
        for (std::size_t i = 0; i < quanti; ++i) {
            const auto cella = azzeramento.begin() + colpiti[i].Numero * Colonne + colpiti[i].Spazio;
            *cella = partecipanti;
            primoColpito = primoColpito || cella == primo;
        }

        if (storici) {
            if (primoColpito) primo = std::min_element(azzeramento.begin(), azzeramento.end());
            const auto cella = static_cast<int>(primo - azzeramento.begin());
            out.Candidati.push_back({partecipanti - *primo, c, cella / Colonne, cella % Colonne});
        }
    }

    for (int x = 1; x <= 90; ++x) {
        RigaRuote& riga = t.Spazi[static_cast<std::size_t>(x)];
        for (int w = 1; w <= RuoteSpazi; ++w) riga[static_cast<std::size_t>(spazio(x, w))].Ruota = w;
        for (int s = 1; s <= RuoteSpazi; ++s)
            riga[static_cast<std::size_t>(s)].RitardoSpazio = partecipanti - azzeramento[static_cast<std::size_t>(x * Colonne + s)];
    }
    for (int w = 1; w <= RuoteSpazi; ++w)
        for (int x = 1; x <= 90; ++x) {
            auto& ritardo = t.RitardoRuota[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)];
            const auto u = uscita[static_cast<std::size_t>(w)][static_cast<std::size_t>(x)];
            const auto n = tirate[static_cast<std::size_t>(w)];
            ritardo = u < 0 ? ritardo + n : n - u;
        }
    return out;
}

MassimoSpazi MassimoRitardoSpazio(const TabellaSpazi& t) {
    MassimoSpazi m;
    for (int x = 1; x <= 90; ++x)
        for (int s = 1; s <= RuoteSpazi; ++s) {
            const auto rs = t.Spazi[static_cast<std::size_t>(x)][static_cast<std::size_t>(s)].RitardoSpazio;
            if (rs > m.Valore) {
                m.Valore = rs;
                m.Celle.clear();
            }
            if (rs == m.Valore) m.Celle.push_back({x, s});
        }
    return m;
}

std::string TestoMassimoSpazi(const TabellaSpazi& t, const MassimoSpazi& m, const std::array<std::string, 12>& sigle) {
    std::string testo = "Max RS :";
    for (const CellaSpazio& c : m.Celle) {
        const int ruota = t.Spazi[static_cast<std::size_t>(c.Numero)][static_cast<std::size_t>(c.Spazio)].Ruota;
        testo += " n. " + std::to_string(c.Numero) + ", S" + std::to_string(c.Spazio) + " (" +
                 sigle[static_cast<std::size_t>(ruota)] + ") - ";
    }
    if (testo.size() >= 2) testo.resize(testo.size() - 2);
    return testo + "= " + std::to_string(m.Valore);
}

std::vector<VoceStorica> ElencoMassimiStorici(std::span<const common::RecordEstrazione> archivio,
                                               const std::vector<CandidatoStorico>& candidati) {
    std::vector<CandidatoStorico> ordine = candidati;
    std::sort(ordine.begin(), ordine.end(), [](const CandidatoStorico& a, const CandidatoStorico& b) {
        return a.Valore != b.Valore ? a.Valore > b.Valore : a.Estrazione > b.Estrazione;
    });
    auto data = [&](std::int32_t c) {
        std::int32_t serial = 0;
        if (c >= 1 && c <= static_cast<std::int32_t>(archivio.size()))
            common::DataRecord(archivio[static_cast<std::size_t>(c - 1)], serial);
        return serial;
    };
    struct Listato {
        int numero, spazio;
        std::int32_t giorno;
    };
    std::vector<VoceStorica> elenco;
    std::vector<Listato> listati;
    for (const CandidatoStorico& k : ordine) {
        if (elenco.size() >= 11) break;
        if (k.Estrazione < 1 || k.Estrazione > static_cast<std::int32_t>(archivio.size())) continue;
        const std::int32_t giorno = data(k.Estrazione);
        const bool vicino = std::any_of(listati.begin(), listati.end(), [&](const Listato& l) {
            return l.numero == k.Numero && l.spazio == k.Spazio && l.giorno - giorno < 1000;
        });
        if (vicino) continue;
        listati.push_back({k.Numero, k.Spazio, giorno});
        elenco.push_back({"Rit di spazio " + vb::ADestra(k.Valore, 4) + " il " +
                              DataDi(archivio[static_cast<std::size_t>(k.Estrazione - 1)]) + " - n. " +
                              vb::ADestra(k.Numero, 2) + " S " + vb::ADestra(k.Spazio, 2) + " ",
                          k.Estrazione});
    }
    return elenco;
}

} // namespace stats
