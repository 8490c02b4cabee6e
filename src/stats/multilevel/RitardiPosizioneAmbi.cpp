#include "common/SoloCalcolo.h"
#include "stats/multilevel/RitardiPosizioneAmbi.h"

#include "vb/vb.h"

#include <algorithm>
#include <numeric>

namespace stats {

namespace {

// The pairs of drawing positions, in the order a wheel's ambi are taken.
constexpr int Coppie[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};

// A wheel takes part in a draw only with all five numbers; a byte that is no Lotto
// number counts as missing.
bool RuotaCompleta(const std::uint8_t (&n)[5]) {
    return std::all_of(std::begin(n), std::end(n), [](std::uint8_t x) { return x >= 1 && x <= 90; });
}

std::size_t Cella(int a, int b) { return static_cast<std::size_t>(a * 91 + b); }
// The cell of a drawn ambo: smaller number first.
std::size_t CellaEstratta(const std::uint8_t (&n)[5], int k) {
    const int x = n[Coppie[k][0]], y = n[Coppie[k][1]];
    return x < y ? Cella(x, y) : Cella(y, x);
}

std::vector<int> IndiciRuote(const std::array<bool, 12>& ruote) {
    std::vector<int> scelte;
    for (int w = 1; w <= 11; ++w)
        if (ruote[static_cast<std::size_t>(w)]) scelte.push_back(w - 1);
    return scelte;
}

} // namespace

std::vector<AmboTabella> AmbiFormazione(FamigliaAmbi formazione, int numero, const TabellaAmbi* tabella) {
    // The members of cadenze, decine, figure and quindicine.
    static constexpr int membri[4][2] = {{0, 9}, {0, 8}, {1, 9}, {1, 6}};
    const int f = static_cast<int>(formazione);
    if (f < 0 || f > 3) return AmbiFamiglia(formazione, -1, tabella);
    const auto [primo, ultimo] = membri[f];
    if (numero >= primo && numero <= ultimo) return AmbiFamiglia(formazione, numero, nullptr);
    std::vector<AmboTabella> tutti;
    for (int d = primo; d <= ultimo; ++d) {
        const auto membro = AmbiFamiglia(formazione, d, nullptr);
        tutti.insert(tutti.end(), membro.begin(), membro.end());
    }
    return tutti;
}

std::int32_t InizioRitardiPosizioneAmbi(std::span<const common::RecordEstrazione> archivio, std::int32_t fine,
                                    const std::array<bool, 12>& ruote) {
    const auto scelte = IndiciRuote(ruote);
    // Latest outing of each ambo as a counted-draw number from 0, -1 for never; and the
    // draw index of each counted draw, so that the start is a draw, not a count.
    std::vector<std::int32_t> ultima(91 * 91, -1);
    std::vector<std::int32_t> indice;
    const auto a = std::min<std::int32_t>(fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t t = 1; t <= a; ++t) {
        const auto& r = archivio[static_cast<std::size_t>(t - 1)];
        const auto c = static_cast<std::int32_t>(indice.size());
        bool contata = false;
        for (int w : scelte) {
            const auto& n = r.Ruote[w];
            if (!RuotaCompleta(n)) continue;
            contata = true;
            for (int k = 0; k < 10; ++k) ultima[CellaEstratta(n, k)] = c;
        }
        if (contata) indice.push_back(t);
    }
    if (indice.empty()) return 1;
    std::int32_t piuVecchia = static_cast<std::int32_t>(indice.size());
    for (int x = 1; x <= 89; ++x)
        for (int y = x + 1; y <= 90; ++y) piuVecchia = std::min(piuVecchia, ultima[Cella(x, y)]);
    return indice[static_cast<std::size_t>(std::max(piuVecchia, 0))];
}

RisultatoPosizioneAmbi CalcolaRitardiPosizioneAmbi(std::span<const common::RecordEstrazione> archivio,
                                                      std::span<const AmboTabella> formazione,
                                                      const ParametriPosizioneAmbi& p,
                                                      const AvvisiPosizioneAmbi& avvisi) {
    const auto n = static_cast<std::int32_t>(formazione.size());
    // The row of each ambo as the formation writes it; a drawn ambo is looked up smaller
    // number first, so a row with its larger number first never moves.
    std::vector<std::int32_t> riga(91 * 91, -1);
    for (std::int32_t i = 0; i < n; ++i) {
        const auto& x = formazione[static_cast<std::size_t>(i)];
        if (x.Primo < 1 || x.Primo > 90 || x.Secondo < 1 || x.Secondo > 90) continue;
        auto& r = riga[Cella(x.Primo, x.Secondo)];
        if (r < 0) r = i;
    }

    // The queue: coda[k] is the row in place k; posto is its inverse. RC = J - uscita and
    // RP = J - fermo, J being the counted draws so far: a row's counters then move only
    // when it comes out or its place changes.
    std::vector<std::int32_t> coda(static_cast<std::size_t>(n)), posto(static_cast<std::size_t>(n));
    std::iota(coda.begin(), coda.end(), 0);
    std::iota(posto.begin(), posto.end(), 0);
    std::vector<std::int32_t> uscita(static_cast<std::size_t>(n), 0), fermo(static_cast<std::size_t>(n), 0);
    std::vector<std::int32_t> mossa(static_cast<std::size_t>(n), 0), occorrenza(static_cast<std::size_t>(n), -1);
    std::vector<std::int32_t> trovate, mosse;
    trovate.reserve(110);

    RisultatoPosizioneAmbi out;
    out.Inizio = p.Periodo.Inizio;
    out.Fine = out.Ultima = p.Periodo.Fine;
    const auto scelte = IndiciRuote(p.Ruote);
    std::int32_t j = 0;
    const std::int32_t da = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    const std::int32_t a = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t t = da; t <= a; ++t) {
        if (avvisi.Fermata && avvisi.Fermata()) {
            out.Interrotta = true;
            out.Ultima = t;
            break;
        }
        if (avvisi.Avanzamento && (t - p.Periodo.Inizio) % 50 == 0) avvisi.Avanzamento(t - p.Periodo.Inizio, j);

        const auto& r = archivio[static_cast<std::size_t>(t - 1)];
        trovate.clear();
        bool conDati = false;
        for (int w : scelte) {
            const auto& numeri = r.Ruote[w];
            if (!RuotaCompleta(numeri)) continue;
            conDati = true;
            for (int k = 0; k < 10; ++k)
                if (const std::int32_t x = riga[CellaEstratta(numeri, k)]; x >= 0) trovate.push_back(x);
        }
        if (!conDati || (p.SoloFormazione && trovate.empty())) continue;
        ++j;
        if (trovate.empty()) continue;

        // An ambo out twice in the draw ends at the place of its later outing.
        for (std::size_t i = 0; i < trovate.size(); ++i) occorrenza[static_cast<std::size_t>(trovate[i])] = static_cast<std::int32_t>(i);
        mosse.clear();
        std::int32_t primo = n;
        for (std::size_t i = 0; i < trovate.size(); ++i) {
            const auto x = static_cast<std::size_t>(trovate[i]);
            if (occorrenza[x] != static_cast<std::int32_t>(i)) continue;
            mosse.push_back(trovate[i]);
            mossa[x] = j;
            primo = std::min(primo, posto[x]);
        }
        // Rows above the highest one that moved keep their place; every row below it moves up.
        std::int32_t w = primo;
        for (std::int32_t k = primo; k < n; ++k) {
            const auto x = static_cast<std::size_t>(coda[static_cast<std::size_t>(k)]);
            if (mossa[x] == j) continue;
            coda[static_cast<std::size_t>(w)] = static_cast<std::int32_t>(x);
            posto[x] = w++;
            fermo[x] = j;
        }
        for (std::int32_t m : mosse) {
            const auto x = static_cast<std::size_t>(m);
            coda[static_cast<std::size_t>(w)] = m;
            posto[x] = w++;
            uscita[x] = fermo[x] = j;
        }
    }

    out.Contate = j;
    out.Righe.reserve(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        const auto x = static_cast<std::size_t>(coda[static_cast<std::size_t>(k)]);
        out.Righe.push_back({formazione[x], j - fermo[x], j - uscita[x], k + 1});
    }
    return out;
}

std::string TestoAmboPosizione(const AmboTabella& ambo) {
    return vb::FormatText(std::to_string(ambo.Primo), "@@") + "-" + vb::FormatText(std::to_string(ambo.Secondo), "@@");
}

std::string RapportoPosizioneAmbo(std::int32_t rp, std::int32_t rc) {
    return vb::Format(rc != 0 ? static_cast<double>(rp) / rc : 0.0, "0.000", true);
}

} // namespace stats
