/*
 * Turns archive draws into rows of text and writes the ticked ones as semicolon-separated lines.
 * Each RigaEstrazione reads the draw k steps before a reference draw, and RigheEsportazione takes
 * ten such rows indexed by that k. A draw outside the archive gives a row left as constructed
 * instead of an error.
 */
#include "common/SoloCalcolo.h"
#include "forecast/pairingsearch/EstrazioniScelte.h"

#include "vb/vb.h"

namespace forecast::pairingsearch {

RigaEstrazioneScelta RigaEstrazione(std::span<const common::RecordEstrazione> archivio, std::int32_t riferimento,
                                    int ruota, int k) {
    RigaEstrazioneScelta r;
    // Draws count from 1 and the span from 0: reference 100 with k = 3 means draw 97, read at
    // position 96.
    const std::int32_t d = riferimento - k;
    if (d < 1 || d > static_cast<std::int32_t>(archivio.size()) || ruota < 1 || ruota > 11) return r;
    const auto& e = archivio[static_cast<std::size_t>(d - 1)];
    r.NumeroAnno = std::to_string(e.NumeroAnno);
    // The length is given, so no terminator is needed after the eight characters; "05012024"
    // becomes "05/01/2024".
    const std::string_view data(e.Data, 8);
    r.Data = std::string(data.substr(0, 2)) + "/" + std::string(data.substr(2, 2)) + "/" + std::string(data.substr(4, 4));
    for (std::size_t p = 0; p < 5; ++p) r.Numeri[p] = std::to_string(e.Ruote[ruota - 1][p]);
    return r;
}

RigaEstrazioneSceltaSuper RigaEstrazione(std::span<const common::RecordSuperEnalotto> archivio,
                                         std::int32_t riferimento, int k) {
    RigaEstrazioneSceltaSuper r;
    const std::int32_t d = riferimento - k;
    if (d < 1 || d > static_cast<std::int32_t>(archivio.size())) return r;
    const auto& e = archivio[static_cast<std::size_t>(d - 1)];
    r.NumeroAnno = std::to_string(e.Concorso);
    const std::string_view data(e.Data, 8);
    r.Data = std::string(data.substr(0, 2)) + "/" + std::string(data.substr(2, 2)) + "/" + std::string(data.substr(4, 4));
    for (std::size_t p = 0; p < 6; ++p) r.Numeri[p] = std::to_string(e.Numeri[p]);
    return r;
}

// Splits at the dashes, so "3-12-40" gives 3, 12, 40. The result has at least one element, a
// single 0 for an empty text.
std::vector<int> PezziAbbinamenti(const std::string& testo) {
    if (testo.empty()) return {0};
    std::vector<int> pezzi;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find('-', inizio);
        // With no dash left, fine is npos and the length runs past the end, so substr takes the
        // rest.
        pezzi.push_back(vb::ValTroncato(testo.substr(inizio, fine - inizio), vb::LimiteLng));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return pezzi;
}

template <std::size_t N>
std::vector<std::string> RigheEsportazione(const std::string& numero, const std::string& ruota,
                                           const std::array<RigaEstrazioneSceltaN<N>, 10>& righe,
                                           const std::array<bool, 10>& spuntate) {
    std::vector<std::string> r{";" + numero + ";    " + vb::Trim(ruota) + ";;;;;;;", std::string(10, ';')};
    // Runs from the farthest draw back to the reference one, so the lines come out in archive
    // order.
    for (int k = 9; k >= 0; --k) {
        if (!spuntate[static_cast<std::size_t>(k)]) continue;
        const auto& x = righe[static_cast<std::size_t>(k)];
        // Shortens the year: "05/01/2024" becomes "05/01/24". The length check lets the empty date
        // of a row outside the archive through.
        const std::string data = x.Data.size() >= 2 ? x.Data.substr(0, 6) + x.Data.substr(x.Data.size() - 2) : x.Data;
        std::string riga = "- " + std::to_string(k) + ";" + x.NumeroAnno + ";" + data + ";";
        for (const auto& n : x.Numeri) riga += n + ";";
        r.push_back(riga);
    }
    return r;
}

// The template's body is visible only in this file, so other files can link just the sizes
// instantiated here; a new size needs its own line.
template std::vector<std::string> RigheEsportazione<5>(const std::string&, const std::string&,
                                                      const std::array<RigaEstrazioneScelta, 10>&,
                                                      const std::array<bool, 10>&);
template std::vector<std::string> RigheEsportazione<6>(const std::string&, const std::string&,
                                                      const std::array<RigaEstrazioneSceltaSuper, 10>&,
                                                      const std::array<bool, 10>&);

std::string NomeEsportazione(const std::string& ruota) { return "Morvela_" + vb::Trim(ruota) + ".csv"; }

} // namespace forecast::pairingsearch
