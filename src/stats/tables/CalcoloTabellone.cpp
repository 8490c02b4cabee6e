/*
 * Replays a wheel's draws to rebuild its table, then packs that table into the byte records of the
 * store. RigheTabellone opens a row for each valid draw, strikes out the numbers that later draws
 * bring back and lets NumeraRC fill in the delays at the end. CalcolaRecordTabellone runs it over
 * a 280-draw window and writes the rows still waiting as 12-byte entries, with BytesEstrazione
 * coding their draw index.
 */
#include "common/SoloCalcolo.h"
#include "stats/tables/CalcoloTabellone.h"

#include <algorithm>
#include <string>

namespace stats {

std::vector<RigaAnalitica> RigheTabellone(std::span<const common::RecordEstrazione> archivio, std::int32_t primo,
                                          std::int32_t ultimo, int ruota) {
    std::vector<RigaAnalitica> righe;
    if (ruota < 1 || ruota > 11) return righe;
    primo = std::max<std::int32_t>(primo, 1);
    ultimo = std::min<std::int32_t>(ultimo, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t b = primo; b <= ultimo; ++b) {
        const auto& estratti = archivio[static_cast<std::size_t>(b - 1)].Ruote[ruota - 1];
        RigaAnalitica nuova;
        bool valida = true;
        for (int p = 0; p < 5; ++p) {
            if (estratti[p] == 0) { valida = false; break; }
            nuova.Numeri[static_cast<std::size_t>(p)] = estratti[p];
        }
        // A draw with a zero among its numbers is passed over whole: it opens no row, strikes
        // nothing and ages no row, so RC and RLS count valid draws only.
        if (!valida) continue;
        for (auto& riga : righe) {
            // A row with nothing left waiting is never shown: its delays no longer matter.
            if (riga.Livello == 0) continue;
            bool uscito = false;
            for (auto& numero : riga.Numeri)
                for (const auto nuovo : nuova.Numeri)
                    if (numero != 0 && numero == nuovo) { numero = 0; uscito = true; --riga.Livello; }
            riga.RLS = uscito ? 0 : riga.RLS + 1;
        }
        nuova.Estrazione = b;
        nuova.Livello = 5;
        // Added after the loop over the older rows, so a draw never strikes its own numbers.
        righe.push_back(nuova);
    }
    // Rows at level 0 must still be in the list here, because RC counts the rows that follow:
    // three rows get 2, 1 and 0.
    NumeraRC(righe);
    return righe;
}

std::array<std::uint8_t, 2> BytesEstrazione(std::int32_t indice) {
    std::string cifre = std::to_string(indice);
    if (cifre.size() < 4) cifre.insert(0, 4 - cifre.size(), '0');
    return {static_cast<std::uint8_t>(std::stoi(cifre.substr(0, 2))),
            static_cast<std::uint8_t>(std::stoi(cifre.substr(cifre.size() - 2)))};
}

void CalcolaRecordTabellone(std::span<const common::RecordEstrazione> archivio, std::int32_t n, int ruota,
                            RecordTabellone& record, RecordLivelli& livelli) {
    record.fill(0);
    livelli.fill(255);
    if (n < LookBackTabellone) return;
    livelli.fill(0);
    int voci = 0;
    for (const auto& riga : RigheTabellone(archivio, n - LookBackTabellone + 1, n, ruota)) {
        if (riga.Livello == 0) continue;
        ++livelli[static_cast<std::size_t>(riga.Livello - 1)];
        // A full record doesn't end the loop, since livelli still has to count the remaining rows.
        if (voci == VociTabellone) continue;
        auto* voce = record.data() + voci * BytesRigaTabellone;
        const std::string rc = std::to_string(riga.RC);
        for (int c = 0; c < 3; ++c)
            voce[c] = static_cast<std::uint8_t>(c < static_cast<int>(rc.size()) ? rc[static_cast<std::size_t>(c)] : ' ');
        // Within 280 draws RLS can reach 279, more than a byte holds, so it stops at 255.
        voce[3] = static_cast<std::uint8_t>(std::min(riga.RLS, 255));
        voce[4] = static_cast<std::uint8_t>('0' + riga.Livello);
        for (int p = 0; p < 5; ++p) voce[5 + p] = static_cast<std::uint8_t>(riga.Numeri[static_cast<std::size_t>(p)]);
        const auto estrazione = BytesEstrazione(riga.Estrazione);
        voce[10] = estrazione[0];
        voce[11] = estrazione[1];
        ++voci;
    }
}

} // namespace stats
