#include "stats/tables/TabelloneAnalitico.h"

#include "vb/vb.h"

#include <algorithm>

namespace stats {

RisultatoTabelloneAnalitico CalcolaTabelloneAnalitico(std::span<const common::RecordEstrazione> archivio,
                                                      std::int32_t fine, int ruota, int livello) {
    RisultatoTabelloneAnalitico r;
    for (const auto& riga : RigheTabellone(archivio, fine - DrawsTabelloneAnalitico + 1, fine, ruota)) {
        if (riga.Livello == 0 || (livello > 0 && riga.Livello != livello)) continue;
        VoceTabelloneAnalitico v;
        v.RC = vb::ADestra(riga.RC, 6);
        for (std::size_t p = 0; p < 5; ++p)
            if (riga.Numeri[p] != 0) v.Numeri[p] = std::to_string(riga.Numeri[p]);
        v.RLS = riga.RLS == 0 ? "   " : vb::FormatText(std::to_string(riga.RLS), "@@@");
        v.Rapporto = vb::Format(riga.RC == 0 ? 0.0 : static_cast<double>(riga.RLS) / riga.RC, "0.000", true);
        v.Data = DataTabellone(archivio[static_cast<std::size_t>(riga.Estrazione - 1)]);
        v.Livello = riga.Livello;
        r.Quantita[static_cast<std::size_t>(riga.Livello)] += riga.Livello;
        r.Voci.push_back(std::move(v));
    }
    OrdinaTabellone(r.Voci, OrdineTabellone::RC);
    return r;
}

void OrdinaTabellone(std::vector<VoceTabelloneAnalitico>& voci, OrdineTabellone ordine) {
    auto chiave = [ordine](const VoceTabelloneAnalitico& v) -> const std::string& {
        return ordine == OrdineTabellone::RC ? v.RC : ordine == OrdineTabellone::RLS ? v.RLS : v.Rapporto;
    };
    std::stable_sort(voci.begin(), voci.end(),
                     [&](const VoceTabelloneAnalitico& a, const VoceTabelloneAnalitico& b) { return chiave(a) > chiave(b); });
    int totale = 0;
    for (auto& v : voci) {
        v.QN = vb::FormatText(std::to_string(totale), "@@");
        totale += v.Livello;
    }
}

std::array<std::string, 6> ScostamentiLivelli(std::string_view fileLivelli, const std::array<int, 6>& quantita,
                                              int livello) {
    std::array<std::string, 6> etichette;
    etichette.fill("-");
    if (fileLivelli.empty() || fileLivelli.size() % 5 != 0) return etichette;
    std::array<long long, 6> somme{};
    long long draws = 0;
    for (std::size_t k = 0; k < fileLivelli.size(); k += 5) {
        const auto record = fileLivelli.substr(k, 5);
        if (std::all_of(record.begin(), record.end(), [](char c) { return static_cast<unsigned char>(c) == 255; }))
            continue;
        ++draws;
        for (std::size_t j = 1; j <= 5; ++j) somme[j] += static_cast<unsigned char>(record[j - 1]);
    }
    // A file of draws without tables only has no mean to compare with.
    if (draws == 0) return etichette;
    for (int j = 1; j <= 5; ++j) {
        if (livello != 0 && livello != j) continue;
        const auto media = vb::CLng(static_cast<double>(somme[static_cast<std::size_t>(j)] * j) / static_cast<double>(draws));
        const long long scarto = quantita[static_cast<std::size_t>(j)] - media;
        etichette[static_cast<std::size_t>(j)] = (scarto > 0 ? "+" : "") + std::to_string(scarto);
    }
    return etichette;
}

} // namespace stats
