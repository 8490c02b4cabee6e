#pragma once
// The SuperEnalotto archive: one record per draw, analysed from EstrazioneInizio1947 on.
#include <cstdint>
#include <span>

#include "common/RecordSuperEnalotto.h"

namespace common {

// Stores SuperEnalotto draws from index n on (n up to NumeroEstrazioniSuper + 1 appends),
// through a temporary file, then reopens and recounts. Throws ErroreRuntime on failure.
void ScriviEstrazioniSuper(std::int32_t n, std::span<const RecordSuperEnalotto> records);

// Reads draw n into EstrazioneSuperCorrente, ConcorsoSuper, DataSuper and NumeriSuper.
// 0 when one of the six numbers is missing; else 1 neither jolly nor superstar,
// 2 jolly only, 3 superstar only, 4 both. An index outside the archive throws.
std::int16_t LeggiEstrazioneSuperEnalotto(std::int32_t n);

// Rebuilds TabellaSuperEnalotto from draw EstrazioneInizio1947 on.
void CaricaTabellaSuperEnalotto();

} // namespace common
