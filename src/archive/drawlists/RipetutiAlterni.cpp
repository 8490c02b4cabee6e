/*
 * Looks for numbers that return in the same column two draws later, then scans forward on the same
 * wheel for their next outing and writes the texts into the note table. The table is rebuilt whole
 * when the draw count differs from the one stored, and Nota reads single entries from it.
 */
#include "common/SoloCalcolo.h"
#include "archive/drawlists/RipetutiAlterni.h"

#include "common/ArchivioLotto.h"
#include "vb/vb.h"

#include <algorithm>

namespace archive {

namespace {
std::string DataDi(const common::RecordEstrazione& r) {
    std::int32_t serial = 0;
    return common::DataRecord(r, serial) ? vb::FormatData(serial) : "";
}
} // namespace

const std::string& NoteRipetutiAlterni::Nota(std::int32_t d, int c) const {
    static const std::string vuota;
    // Widened to 64 bits so that the subtraction can't overflow for any d.
    const std::int64_t i = std::int64_t{d} - PrimaEstrazione;
    if (i < 0 || i >= static_cast<std::int64_t>(Note.size()) || c < 1 || c > 55) return vuota;
    return Note[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
}

void CalcolaRipetutiAlterni(NoteRipetutiAlterni& t, std::span<const common::RecordEstrazione> archivio,
                            std::int32_t primaNazionale) {
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    auto estrazione = [&](std::int32_t d) -> const common::RecordEstrazione& {
        return archivio[static_cast<std::size_t>(d - 1)];
    };
    if (t.ConteggioNote == ultima) return;
    const std::int32_t primo = NoteRipetutiAlterni::PrimaEstrazione;
    // Old notes are dropped; an archive that ends before PrimaEstrazione gives an empty table.
    t.Note.assign(static_cast<std::size_t>(std::max(0, ultima - primo + 1)), {});
    auto nota = [&](std::int32_t d, int c) -> std::string& {
        return t.Note[static_cast<std::size_t>(d - primo)][static_cast<std::size_t>(c)];
    };
    auto numero = [&](std::int32_t d, int c) {
        return int(estrazione(d).Ruote[static_cast<std::size_t>((c - 1) / 5)][static_cast<std::size_t>((c - 1) % 5)]);
    };
    for (std::int32_t d = primo; d + 2 <= ultima; ++d) {
        const int colonne = d >= primaNazionale ? 55 : 50;
        for (int c = 1; c <= colonne; ++c) {
            const int n = numero(d, c);
            // A missing number repeated is no outing: it is never noted.
            if (n < 1 || n != numero(d + 2, c)) continue;
            // Stays if no later outing is found. Draws are taken in ascending order, so a later
            // pair overwrites notes left on its cells by an earlier one.
            nota(d, c) = nota(d + 2, c) = "Attesa sortita...";
            const int ruota = (c - 1) / 5;
            for (std::int32_t e = d + 3; e <= ultima; ++e) {
                int p = 0;
                for (int q = 1; q <= 5 && p == 0; ++q)
                    if (numero(e, ruota * 5 + q) == n) p = q;
                if (p == 0) continue;
                // The wait counts from the second draw of the pair: d = 4000 and e = 4010 give +8.
                // Column 7 is the second place of the second wheel, since (7 - 1) / 5 = 1 and (7 -
                // 1) % 5 + 1 = 2.
                nota(d, c) = nota(d + 2, c) =
                    DataDi(estrazione(e)) + " (" + std::to_string(p) + "' p.) +" + std::to_string(e - d - 2);
                nota(e, ruota * 5 + p) = DataDi(estrazione(d + 2)) + " (" + std::to_string((c - 1) % 5 + 1) + "' p.)";
                break;
            }
        }
    }
    t.ConteggioNote = ultima;
}

} // namespace archive
