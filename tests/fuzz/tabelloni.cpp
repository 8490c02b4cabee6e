// The stored tables "Tabelle/*_Tab.ind" and "*_Liv.ind" as the historical-maxima windows
// read them before they add the draws missing: built whole over a small archive, then one
// file damaged as the input says. Input: the store (byte 0: a Lotto wheel, the 10eLotto,
// the SuperEnalotto), the file and whether it is cut there (byte 1), an offset (bytes 2-3,
// little-endian), then the bytes written there. A store found not to agree with its
// archive is refused with nothing written; one left whole holds the draws it was built with.
#include "Cartella.h"

#include "stats/tables/StoreTabellone.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string, so a missing file and an empty one compare
// equal here.
std::string Contenuto(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites bytes at offset and grows the file where they run past its end: 5 bytes at 98 in a
// file of 100 leave 103. An offset beyond the end is brought back to it, so the bytes are
// appended. With taglia the file ends at offset, whatever was written there.
void Danneggia(const std::filesystem::path& file, bool taglia, std::size_t offset, std::string_view bytes) {
    std::string c = Contenuto(file);
    if (offset > c.size()) offset = c.size();
    if (c.size() < offset + bytes.size()) c.resize(offset + bytes.size());
    std::memcpy(c.data() + offset, bytes.data(), bytes.size());
    if (taglia) c.resize(offset);
    // The stream is a temporary, closed at the end of this statement, so the next reading finds
    // the bytes on disk.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(c.data(), static_cast<std::streamsize>(c.size()));
}

// One date for each of the four draws, in rising order. The archives copy 8 characters and leave
// out the closing zero.
const char* Date[] = {"02042024", "04042024", "06042024", "09042024"};

std::vector<common::RecordEstrazione> ArchivioLotto() {
    std::vector<common::RecordEstrazione> a(4);
    for (std::size_t d = 0; d < a.size(); ++d) {
        common::RecordEstrazione& r = a[d];
        r.GiornoSettimana = r.GiornoData = '3';
        r.NumeroAnno = static_cast<std::uint8_t>(d + 1);
        std::memcpy(r.Data, Date[d], 8);
        // Steps of 13 reach 52 at most, so the five numbers of a wheel never repeat, and the
        // remainder plus 1 keeps them in 1 to 90. Wheel 10, k 4, draw 3 gives 70 + 52 + 9 = 131,
        // remainder 41, number 42.
        for (int w = 0; w < 11; ++w)
            for (int k = 0; k < 5; ++k)
                r.Ruote[w][k] = static_cast<std::uint8_t>((w * 7 + k * 13 + static_cast<int>(d) * 3) % 90 + 1);
    }
    return a;
}

std::vector<common::RecordSuperEnalotto> ArchivioSuper() {
    std::vector<common::RecordSuperEnalotto> a(4);
    for (std::size_t d = 0; d < a.size(); ++d) {
        common::RecordSuperEnalotto& r = a[d];
        std::memset(&r, 0, sizeof r);
        r.Concorso = static_cast<std::uint8_t>(d + 1);
        std::memcpy(r.Data, Date[d], 8);
        // The highest value is 65 + 15 + 1 = 81, in the last draw, whose Jolly is 83: no number of
        // a draw repeats and none equals its Jolly.
        for (int k = 0; k < 6; ++k) r.Numeri[k] = static_cast<std::uint8_t>((k * 13 + static_cast<int>(d) * 5) % 90 + 1);
        r.Jolly = static_cast<std::uint8_t>(d + 80);
        r.SuperStar = static_cast<std::uint8_t>(d + 2);
        r.GiornoSettimana = r.GiornoData = '3';
    }
    return a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Four bytes are the header; an input of exactly four carries no bytes to write.
    if (size < 4) return 0;
    // Built once and shared by every input, which is sound only because they are const.
    static const auto lotto = ArchivioLotto();
    static const auto super = ArchivioSuper();
    const auto cartella = fuzz::Cartella() / "Tabelle";
    std::error_code ec;
    // The build below must start with no store: one damaged by the last input could be refused,
    // and the check for Aggiornato would then abort.
    std::filesystem::remove_all(cartella, ec);
    std::filesystem::create_directories(cartella);
    // The remainder makes every byte choose a store: 7 gives 1, the 10eLotto.
    const int store = data[0] % 3;
    // Bit 0 picks the file of levels, bit 1 the cut, so 3 asks for both. The 10eLotto has a single
    // file and ignores livelli.
    const bool livelli = (data[1] & 1) != 0, taglia = (data[1] & 2) != 0;
    // Bytes 0x10 and 0x02 give 0x0210, that is 528; the highest offset is 65535.
    const std::size_t offset = data[2] | (static_cast<std::size_t>(data[3]) << 8);
    const std::string_view bytes = fuzz::Testo(data + 4, size - 4);
    const std::int32_t fino = 3; // the fourth draw is the one a later update adds
    // Only here is the exact count of draws known beforehand. Any other input may still leave a
    // store that reads well, so nothing is asked of its count.
    const bool intatto = !taglia && bytes.empty();
    fuzz::ComeUnaFinestra([&] {
        if (store == 0) {
            stats::FileTabellone f;
            if (!stats::PercorsiTabellone(cartella, 1, "", f)) std::abort();
            if (stats::AggiornaTabellone(f, lotto, 1, fino) != stats::EsitoStore::Aggiornato) std::abort();
            Danneggia(livelli ? f.Livelli : f.Tabella, taglia, offset, bytes);
            // Taken after the damage: a refusal must leave the files as the damage left them, not
            // as they were built.
            const std::string tab = Contenuto(f.Tabella), liv = Contenuto(f.Livelli);
            if (intatto && stats::DrawsTabellone(f, lotto, 1) != fino) std::abort();
            // A negative count means the store does not agree with the archive. The update to 4
            // draws stands first in the condition because the files are read again after it, to
            // show that it wrote to neither.
            if (stats::DrawsTabellone(f, lotto, 1) < 0 &&
                (stats::AggiornaTabellone(f, lotto, 1, 4) != stats::EsitoStore::Incongruente ||
                 Contenuto(f.Tabella) != tab || Contenuto(f.Livelli) != liv))
                std::abort();
        } else if (store == 1) {
            const auto file = stats::PercorsoTabellone10eLotto(cartella);
            if (stats::AggiornaTabellone10eLotto(file, lotto, fino) != stats::EsitoStore::Aggiornato) std::abort();
            Danneggia(file, taglia, offset, bytes);
            const std::string prima = Contenuto(file);
            if (intatto && stats::DrawsTabellone10eLotto(file, lotto) != fino) std::abort();
            // The same rule as for a wheel, with one file to compare.
            if (stats::DrawsTabellone10eLotto(file, lotto) < 0 &&
                (stats::AggiornaTabellone10eLotto(file, lotto, 4) != stats::EsitoStore::Incongruente ||
                 Contenuto(file) != prima))
                std::abort();
        } else {
            const auto f = stats::PercorsiTabelloneSuper(cartella);
            if (stats::AggiornaTabelloneSuper(f, super, fino) != stats::EsitoStore::Aggiornato) std::abort();
            Danneggia(livelli ? f.Livelli : f.Tabella, taglia, offset, bytes);
            const std::string tab = Contenuto(f.Tabella), liv = Contenuto(f.Livelli);
            if (intatto && stats::DrawsTabelloneSuper(f, super) != fino) std::abort();
            // Both files are compared even though only one was damaged, since an update could
            // write to either.
            if (stats::DrawsTabelloneSuper(f, super) < 0 &&
                (stats::AggiornaTabelloneSuper(f, super, 4) != stats::EsitoStore::Incongruente ||
                 Contenuto(f.Tabella) != tab || Contenuto(f.Livelli) != liv))
                std::abort();
        }
    });
    return 0;
}
