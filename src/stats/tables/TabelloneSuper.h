#pragma once
// The SuperEnalotto analytic board: at a draw, every earlier complete draw of a look-back
// whose six numbers have not all come out again, with its chronological delay (RC), the
// draws since one of its numbers last came out again (RLS) and its open numbers; the
// 660-byte record and 6-byte level record the SuperEnalotto table store keeps for each
// draw; and the board as its window lists it.
//
// A number of a row is struck out by the first later draw that holds it, so each row
// follows from where each of its six numbers comes out next: the rows of any window are
// read off in six steps a row instead of comparing every draw with every earlier row.
#include "common/RecordSuperEnalotto.h"
#include "stats/tables/TabelloneAnalitico.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace stats {

struct RigaSuper {
    std::array<std::int32_t, 6> Numeri{}; // record order, 0 once the number came out again
    std::int32_t RLS = 0;
    std::int32_t Estrazione = 0; // the row's draw index
    int Livello = 0;             // open numbers, 0 when none (the row is never shown)
    std::int32_t RC = 0;         // complete draws after the row up to the newest one
};

// The complete draws (all six numbers 1..90) of draws primo..ultimo of the archive and, for
// each number of each, the next of them that holds it.
class UsciteSuper {
public:
    explicit UsciteSuper(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t primo = 1,
                         std::int32_t ultimo = std::numeric_limits<std::int32_t>::max());
    // The rows of the draws primo..ultimo (clamped to those above), oldest first, rows
    // without open numbers included (level 0).
    std::vector<RigaSuper> Righe(std::int32_t primo, std::int32_t ultimo) const;

private:
    std::vector<std::int32_t> estrazioni_;              // the complete draws, ascending
    std::vector<std::array<std::int32_t, 6>> numeri_;   // their numbers
    std::vector<std::array<std::int32_t, 6>> prossima_; // place in estrazioni_ of the next draw holding it
    std::int32_t totale_ = 0;
};

inline constexpr std::int32_t LookBackTabelloneSuper = 230;
inline constexpr int VociTabelloneSuper = 60;
inline constexpr int BytesRigaTabelloneSuper = 11;
// The two index bytes hold index div 100 and index mod 100.
inline constexpr std::int32_t UltimaEstrazioneTabelloneSuper = 255 * 100 + 99;

using RecordTabelloneSuper = std::array<std::uint8_t, VociTabelloneSuper * BytesRigaTabelloneSuper>;
using RecordLivelliSuper = std::array<std::uint8_t, 6>;

// The two index bytes of an entry and the index they give back.
std::array<std::uint8_t, 2> BytesEstrazioneSuper(std::int32_t indice);
inline std::int32_t IndiceDaBytesSuper(std::uint8_t alto, std::uint8_t basso) { return alto * 100 + basso; }

// The record and level counts of draw n over draws n - 229 to n. Below draw 230 the record
// is zero bytes and the levels six 255s. False, with nothing set, when the draw has more
// rows than the record's sixty entries or a row's index does not fit its two bytes.
bool CalcolaRigaTabelloneSuper(const UsciteSuper& uscite, std::int32_t n, RecordTabelloneSuper& record,
                               RecordLivelliSuper& livelli);

inline constexpr std::int32_t EstrazioniTabelloneSuper = 250;

// The draw's date as the board shows it, dd/mm/yyyy.
inline std::string DataTabellone(const common::RecordSuperEnalotto& r) {
    return std::string(r.Data, 2) + "/" + std::string(r.Data + 2, 2) + "/" + std::string(r.Data + 4, 4);
}

// The board at draw fine over draws fine - 249 to fine; livello 0 lists every level, 1..6
// only that one. Rows in row order, oldest first.
RisultatoTabelloneSuper CalcolaTabelloneSuper(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t fine,
                                              int livello);

} // namespace stats
