// The year index beside a sound Lotto archive: whatever the index holds, the search by
// date finds every draw of the archive at its own place.
#include "Cartella.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RecordEstrazione.h"
#include "vb/vb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Draws every four days from 20/12/2022 to March 2024: three years in the index.
std::vector<common::RecordEstrazione> Archivio() {
    // The last draw, i = 119, falls 476 days after the first, on 09/04/2024.
    std::vector<common::RecordEstrazione> draws;
    std::int32_t d = vb::DateSerial(2022, 12, 20);
    for (int i = 0; i < 120; ++i, d += 4) {
        common::RecordEstrazione r{};
        int y, m, g;
        vb::SplitDate(d, y, m, g);
        // Eight digits and the terminator; only the digits are copied, since Data holds no
        // terminator. The first draw gives 20122022.
        char testo[9];
        std::snprintf(testo, sizeof testo, "%02d%02d%04d", g, m, y);
        std::memcpy(r.Data, testo, 8);
        r.GiornoData = r.GiornoSettimana = static_cast<char>('0' + vb::Weekday(d));
        r.NumeroAnno = static_cast<std::uint8_t>(i % 90 + 1);
        // The five numbers stand 17 apart, so they differ within a draw and stay between 1 and 85:
        // i = 0 gives 1, 18, 35, 52, 69. The other wheels stay zero.
        for (int p = 0; p < 5; ++p) r.Ruote[0][p] = static_cast<std::uint8_t>(p * 17 + i % 17 + 1);
        draws.push_back(r);
    }
    return draws;
}

// Puts the slashes back for the search: 20122022 becomes 20/12/2022.
std::string Testo(const common::RecordEstrazione& r) {
    return std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 4, 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<common::RecordEstrazione> draws = Archivio();
    fuzz::Scrivi("Archivi/Estrazioni.ind",
                 std::string_view(reinterpret_cast<const char*>(draws.data()), draws.size() * sizeof(draws[0])));
    fuzz::Scrivi("Archivi/anni.ind", fuzz::Testo(data, size));
    // Opened after both files are written, so that the search works on this input's index.
    common::ApriArchivi();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // The date looked for is in the archive, so asking for the preceding draw or not must give
        // the same answer.
        for (bool precedente : {false, true}) {
            // Declared anew for each search, so a search refused with a runtime error cannot pass
            // on the hit before it.
            common::RisultatoCercaEstrazione r;
            fuzz::ComeUnaFinestra([&] { r = common::CercaEstrazione(Testo(draws[i]), precedente); });
            // Draws are numbered from 1, the vector from 0: draws[0] must be found at 1.
            if (r.EstrazioneTrovata != static_cast<std::int32_t>(i + 1)) {
                std::fprintf(stderr, "draw %zu (%s) found at %d\n", i + 1, Testo(draws[i]).c_str(),
                             r.EstrazioneTrovata);
                std::abort();
            }
        }
    }
    return 0;
}
