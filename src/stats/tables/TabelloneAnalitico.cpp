/*
 * Turns the rows of one wheel's table into lines of text cells and compares the quantities per
 * level with the mean from a level file. CalcolaTabelloneAnalitico filters the rows by level,
 * passes each through VoceDaRiga, and ends with OrdinaTabellone, which sorts the lines and fills
 * the running QN column. The deviation labels are a separate step that takes quantities indexed by
 * level, as counted here. The line templates are instantiated for 5 and 6 numbers, so code that
 * sees only their declarations can link to both.
 */
#include "common/SoloCalcolo.h"
#include "stats/tables/TabelloneAnalitico.h"

#include "vb/vb.h"

#include <algorithm>

namespace stats {

RisultatoTabelloneAnalitico CalcolaTabelloneAnalitico(std::span<const common::RecordEstrazione> archivio,
                                                      std::int32_t fine, int ruota, int livello) {
    RisultatoTabelloneAnalitico r;
    for (const auto& riga : RigheTabellone(archivio, fine - DrawsTabelloneAnalitico + 1, fine, ruota)) {
        if (riga.Livello == 0 || (livello > 0 && riga.Livello != livello)) continue;
        // A row at level 2 adds 2, so the entry counts waiting numbers, not rows: three such rows
        // give 6.
        r.Quantita[static_cast<std::size_t>(riga.Livello)] += riga.Livello;
        r.Voci.push_back(VoceDaRiga<5>(riga.RC, riga.RLS, riga.Numeri, riga.Livello,
                                       DataTabellone(archivio[static_cast<std::size_t>(riga.Estrazione - 1)])));
    }
    // VoceDaRiga leaves QN empty; this call fills it as well as ordering the list.
    OrdinaTabellone(r.Voci, OrdineTabellone::RC);
    return r;
}

template <std::size_t N>
VoceTabellone<N> VoceDaRiga(std::int32_t rc, std::int32_t rls, const std::array<std::int32_t, N>& numeri, int livello,
                            std::string data) {
    VoceTabellone<N> v;
    // The fixed width lets a text comparison follow the numbers: a blank sorts below a digit, so
    // 99 stays below 100.
    v.RC = vb::ADestra(rc, 6);
    for (std::size_t p = 0; p < N; ++p)
        if (numeri[p] != 0) v.Numeri[p] = std::to_string(numeri[p]);
    v.RLS = rls == 0 ? "   " : vb::ADestra(rls, 3);
    // RC is 0 for a row of the end draw itself, so the division is skipped there. The cast keeps
    // the fraction: RLS 3 over RC 12 is 0.25, not 0.
    v.Rapporto = vb::Format(rc == 0 ? 0.0 : static_cast<double>(rls) / rc, "0.000", true);
    v.Data = std::move(data);
    v.Livello = livello;
    return v;
}

template VoceTabellone<5> VoceDaRiga<5>(std::int32_t, std::int32_t, const std::array<std::int32_t, 5>&, int,
                                        std::string);
template VoceTabellone<6> VoceDaRiga<6>(std::int32_t, std::int32_t, const std::array<std::int32_t, 6>&, int,
                                        std::string);

template <std::size_t N>
void OrdinaTabellone(std::vector<VoceTabellone<N>>& voci, OrdineTabellone ordine) {
    auto chiave = [ordine](const VoceTabellone<N>& v) -> const std::string& {
        return ordine == OrdineTabellone::RC ? v.RC : ordine == OrdineTabellone::RLS ? v.RLS : v.Rapporto;
    };
    // Stable, so lines with equal cells keep the order they had before: sorting on RLS after RC
    // leaves ties in RC order.
    std::stable_sort(voci.begin(), voci.end(),
                     [&](const VoceTabellone<N>& a, const VoceTabellone<N>& b) { return chiave(a) > chiave(b); });
    int totale = 0;
    for (auto& v : voci) {
        // Written before the line's own level is added: levels 2, 3, 1 from the top give 0, 2, 5.
        v.QN = vb::FormatText(std::to_string(totale), "@@");
        totale += v.Livello;
    }
}

template void OrdinaTabellone<5>(std::vector<VoceTabellone<5>>&, OrdineTabellone);
template void OrdinaTabellone<6>(std::vector<VoceTabellone<6>>&, OrdineTabellone);

namespace {

// A level file holds N bytes a draw, byte j the rows at level j; a draw without a table is
// N bytes of 255.
template <std::size_t N>
std::array<std::string, N + 1> Scostamenti(std::string_view fileLivelli, const std::array<int, N + 1>& quantita,
                                           int livello) {
    std::array<std::string, N + 1> etichette;
    etichette.fill("-");
    if (fileLivelli.empty() || fileLivelli.size() % N != 0) return etichette;
    std::array<long long, N + 1> somme{};
    long long draws = 0;
    for (std::size_t k = 0; k < fileLivelli.size(); k += N) {
        const auto record = fileLivelli.substr(k, N);
        // Plain char may be signed, in which case byte 255 would read as -1 and never match
        // without the cast.
        if (std::all_of(record.begin(), record.end(), [](char c) { return static_cast<unsigned char>(c) == 255; }))
            continue;
        ++draws;
        for (std::size_t j = 1; j <= N; ++j) somme[j] += static_cast<unsigned char>(record[j - 1]);
    }
    // A file of draws without tables only has no mean to compare with.
    if (draws == 0) return etichette;
    for (int j = 1; j <= static_cast<int>(N); ++j) {
        // The filter must be the one the quantities were counted with, since a filtered level
        // holds 0 there and would show a false shortfall.
        if (livello != 0 && livello != j) continue;
        // The file counts rows, so the sum is multiplied by j to compare numbers with numbers. At
        // level 2, 50 rows over 10 draws give a mean of 10; a quantity of 14 is then labelled
        // "+4".
        const auto media = vb::CLng(static_cast<double>(somme[static_cast<std::size_t>(j)] * j) / static_cast<double>(draws));
        const long long scarto = quantita[static_cast<std::size_t>(j)] - media;
        etichette[static_cast<std::size_t>(j)] = (scarto > 0 ? "+" : "") + std::to_string(scarto);
    }
    return etichette;
}

} // namespace

std::array<std::string, 6> ScostamentiLivelli(std::string_view fileLivelli, const std::array<int, 6>& quantita,
                                              int livello) {
    return Scostamenti<5>(fileLivelli, quantita, livello);
}

std::array<std::string, 7> ScostamentiLivelliSuper(std::string_view fileLivelli, const std::array<int, 7>& quantita,
                                                   int livello) {
    return Scostamenti<6>(fileLivelli, quantita, livello);
}

} // namespace stats
