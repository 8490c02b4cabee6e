#pragma once
// The ten draws behind a pair: the reference draw and the nine before it on one wheel (or
// in the SuperEnalotto), as the draw viewer shows them, and the semicolon-separated export
// of the rows it shows.
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace forecast::pairingsearch {

template <std::size_t N>
struct RigaEstrazioneSceltaN {
    std::string NumeroAnno, Data;        // the draw's number within its year, dd/mm/yyyy
    std::array<std::string, N> Numeri;   // in drawing order
};
using RigaEstrazioneScelta = RigaEstrazioneSceltaN<5>;      // a Lotto wheel
using RigaEstrazioneSceltaSuper = RigaEstrazioneSceltaN<6>; // a SuperEnalotto sestina

// Row k of the viewer: draw R - k on wheel w; empty texts when the draw does not exist.
RigaEstrazioneScelta RigaEstrazione(std::span<const common::RecordEstrazione> archivio, std::int32_t riferimento,
                                    int ruota, int k);
// The same for the SuperEnalotto: the sestina of draw R - k.
RigaEstrazioneSceltaSuper RigaEstrazione(std::span<const common::RecordSuperEnalotto> archivio,
                                         std::int32_t riferimento, int k);

// The pieces a pair text highlights: its numbers, or the single piece 0 when it is empty.
std::vector<int> PezziAbbinamenti(const std::string& testo);

// The export's lines (without line ends): the number and the wheel, ten semicolons, then
// the ticked rows from "- 9" down to "- 0" with the texts the viewer shows.
// The SuperEnalotto export names "Superenalotto" where the Lotto one names the wheel.
template <std::size_t N>
std::vector<std::string> RigheEsportazione(const std::string& numero, const std::string& ruota,
                                           const std::array<RigaEstrazioneSceltaN<N>, 10>& righe,
                                           const std::array<bool, 10>& spuntate);
// "Morvela_" + the trimmed wheel name + ".csv".
std::string NomeEsportazione(const std::string& ruota);

} // namespace forecast::pairingsearch
