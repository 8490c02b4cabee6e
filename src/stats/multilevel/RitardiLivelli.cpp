/*
 * Computes level delays by walking draws backwards from an end draw. The walk is a template over
 * the number of levels and knows nothing of the archive: a reader callback fills in the numbers of
 * each draw and says whether it counts, so Lotto records and other sources share the same loop.
 * The public functions clamp the end draw, build the reader and run the walk; its results then go
 * to the row builder, which relies on their availability flag. The mean delay is a separate
 * formula that reads no draws.
 */
#include "common/SoloCalcolo.h"
#include "stats/multilevel/RitardiLivelli.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

// Where the walk looks at its progress: after 30 draws read, then every 10 more.
constexpr std::int32_t PrimoControllo = 30;
constexpr std::int32_t PassoControllo = 10;

// One level being walked.
struct StatoLivello {
    int livello = 1;
    std::array<int, 91> uscite{}; // scores of each number, up to the level
    int arrivati = 0;             // allowed numbers that reached the level
    bool finito = false;
    RitardiLivello risultato;
};

// The walk of every level given, all at once: they read the same draws, each stopping at
// its own first successful look.
template <std::size_t N>
std::array<RitardiLivello, N> Cammina(std::int32_t fine, const common::Filtro& filtro, const LettoreLivelli& leggi,
                                      const std::array<int, N>& livelli) {
    int consentiti = 0;
    // The target for arrivati. The two are compared for equality, so a reader must deliver only
    // numbers this same filter allows, or a level could close with an allowed number still short.
    for (int n = 1; n <= 90; ++n) consentiti += filtro.NumeroConsentito(n) ? 1 : 0;

    std::array<StatoLivello, N> stati;
    for (std::size_t i = 0; i < N; ++i) stati[i].livello = std::max(1, livelli[i]);

    // letti includes skipped draws and sets when the looks happen; contate leaves them out and
    // becomes the delay. With 4 of the first 30 draws skipped, the first look comes at contate 26.
    std::int32_t letti = 0, controllo = PrimoControllo, contate = 0;
    std::size_t aperti = N;
    std::vector<int> numeri; // the allowed numbers of the draw in hand, each once
    numeri.reserve(55);
    while (aperti > 0) {
        // The look comes before the end test, so a walk of exactly 30 draws still gets its look.
        // With fine 35 and the last number arriving at draw 32, the level stays unavailable,
        // because the next look would be at 40.
        if (letti == controllo) {
            for (auto& s : stati)
                if (!s.finito && s.arrivati == consentiti) {
                    s.finito = true;
                    s.risultato.Disponibile = true;
                    --aperti;
                }
            controllo += PassoControllo;
            continue;
        }
        if (letti >= fine) break;
        numeri.clear();
        const LetturaLivelli letta = leggi(fine - letti, numeri);
        ++letti;
        if (letta == LetturaLivelli::Saltata) continue;
        for (auto& s : stati) {
            // A closed level is frozen while deeper ones keep reading.
            if (s.finito) continue;
            for (int v : numeri) {
                int& u = s.uscite[static_cast<std::size_t>(v)];
                if (u >= s.livello) continue;
                if (++u == s.livello) {
                    // contate is not yet increased for this draw, so it holds only the more recent
                    // counted ones. At level 2, a number out in the 4th and 9th counted draws back
                    // gets delay 8.
                    s.risultato.Ritardo[static_cast<std::size_t>(v)] = contate;
                    ++s.arrivati;
                }
            }
        }
        ++contate;
    }

    std::array<RitardiLivello, N> risultati;
    for (std::size_t i = 0; i < N; ++i) risultati[i] = stati[i].risultato;
    return risultati;
}

// The Lotto draws at the chosen wheels (taken together) and positions.
LettoreLivelli LettoreLotto(std::span<const common::RecordEstrazione> archivio, const ParametriRitardiLivelli& p) {
    std::vector<int> ruote, posizioni; // 0-based
    for (int w = 1; w <= 11; ++w)
        if (p.Ruote[static_cast<std::size_t>(w)]) ruote.push_back(w - 1);
    for (int q = 1; q <= 5; ++q)
        if (p.Posizioni[static_cast<std::size_t>(q)]) posizioni.push_back(q - 1);
    // The wheel and position lists are copied, but the filter is held by reference and the archive
    // as a span: the reader must not outlive p or the records.
    return [archivio, ruote, posizioni, scelte = p.Ruote, &filtro = p.Filtro](std::int32_t d, std::vector<int>& numeri) {
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (!filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) return LetturaLivelli::Saltata;
        if (!common::UnaRuotaEstratta(rec, scelte)) return LetturaLivelli::Saltata;
        // Shared by all the wheels, since the walk adds one score per entry: a number listed twice
        // would climb two levels in one draw.
        std::array<bool, 91> nelRecord{};
        for (int w : ruote)
            for (int q : posizioni) {
                const int v = rec.Ruote[w][q];
                if (v == 0) break; // the wheel did not draw, or its reading ends at a gap
                // A byte beyond 90 is no Lotto number: a damaged record is read past, not indexed.
                if (v > 90 || !filtro.NumeroConsentito(v) || nelRecord[static_cast<std::size_t>(v)]) continue;
                nelRecord[static_cast<std::size_t>(v)] = true;
                numeri.push_back(v);
            }
        return LetturaLivelli::Contata;
    };
}

std::int32_t FineLotto(std::span<const common::RecordEstrazione> archivio, const ParametriRitardiLivelli& p) {
    // An end draw of 0 or less passes through, and the walk then stops before reading anything.
    return std::min<std::int32_t>(p.Fine, static_cast<std::int32_t>(archivio.size()));
}

} // namespace

RitardiLivello CalcolaRitardiLivello(std::span<const common::RecordEstrazione> archivio,
                                     const ParametriRitardiLivelli& p, int livello) {
    return Cammina<1>(FineLotto(archivio, p), p.Filtro, LettoreLotto(archivio, p), {livello})[0];
}

std::array<RitardiLivello, LivelliMostrati> CalcolaRitardiLivelli(std::span<const common::RecordEstrazione> archivio,
                                                                 const ParametriRitardiLivelli& p,
                                                                 const std::array<int, LivelliMostrati>& livelli) {
    return Cammina<LivelliMostrati>(FineLotto(archivio, p), p.Filtro, LettoreLotto(archivio, p), livelli);
}

std::array<RitardiLivello, LivelliMostrati> CalcolaRitardiLivelli(std::int32_t fine, const common::Filtro& filtro,
                                                                 const LettoreLivelli& leggi,
                                                                 const std::array<int, LivelliMostrati>& livelli) {
    return Cammina<LivelliMostrati>(fine, filtro, leggi, livelli);
}

std::vector<std::pair<int, std::int32_t>> OrdinaRitardiLivello(const RitardiLivello& r, bool perNumero,
                                                               const common::Filtro& filtro) {
    std::vector<std::pair<int, std::int32_t>> righe;
    // An unfinished level may hold delays for some numbers and zeros for the rest, so its values
    // must not be listed.
    if (!r.Disponibile) return righe;
    for (int n = 1; n <= 90; ++n)
        if (filtro.NumeroConsentito(n)) righe.emplace_back(n, r.Ritardo[static_cast<std::size_t>(n)]);
    // Rows were added by ascending number, and the stable sort keeps that order among equal
    // delays.
    if (!perNumero)
        std::stable_sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return righe;
}

double MediaLivello(int livello, int ruote, bool posizioniDeterminate, int posizioni) {
    if (ruote <= 0) return 0;
    // Level 3 on 2 wheels gives 27; with one determined position, 5 times that, 135.
    const double m = static_cast<double>(livello) * 18.0 / ruote;
    if (!posizioniDeterminate) return m;
    return posizioni > 0 ? (5.0 / posizioni) * m : 0;
}

} // namespace stats
