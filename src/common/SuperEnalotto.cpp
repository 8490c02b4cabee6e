/*
 * Writes draws to the SuperEnalotto archive held in the shared Context and reads them back. Each
 * write refreshes the count of usable draws, which then sizes and bounds the in-memory table.
 * Loading that table goes through the context's current-draw fields, so it overwrites whichever
 * draw was current.
 */
#include "common/SuperEnalotto.h"

#include "common/Context.h"
#include "common/ControlloArchivi.h"

#include <string>

namespace common {

void ScriviEstrazioniSuper(std::int32_t n, std::span<const RecordSuperEnalotto> records) {
    Context& c = ctx();
    if (c.SuperEnalotto.Percorso().empty()) c.SuperEnalotto.Apri(PercorsoFile("\\Archivi\\SuperEnalotto.ind"));
    c.SuperEnalotto.Scrivi(n, records);
    // The table in memory is not rebuilt here; a caller that needs the new draws in it runs
    // CaricaTabellaSuperEnalotto afterwards.
    c.NumeroEstrazioniSuper = RecordUtilizzabili(c.SuperEnalotto.Tutti());
}

std::int16_t LeggiEstrazioneSuperEnalotto(std::int32_t n) {
    Context& c = ctx();
    c.NumeriSuper.fill(0);
    c.EstrazioneSuperCorrente = c.SuperEnalotto.Leggi(n);
    const RecordSuperEnalotto& r = c.EstrazioneSuperCorrente;
    c.ConcorsoSuper = std::to_string(r.Concorso);
    std::string data(r.Data, 8);
    c.DataSuper = data.substr(0, 2) + "/" + data.substr(2, 2) + "/" + data.substr(4, 4);
    for (int i = 0; i < 6; ++i) {
        c.NumeriSuper[static_cast<std::size_t>(i)] = r.Numeri[i];
        // With the third number missing, the first two stay in NumeriSuper and the rest, jolly and
        // superstar included, keep the zeros set above.
        if (r.Numeri[i] < 1) return 0;
    }
    c.NumeriSuper[6] = r.Jolly;
    c.NumeriSuper[7] = r.SuperStar;
    bool jolly = r.Jolly > 0, superstar = r.SuperStar > 0;
    if (jolly && superstar) return 4;
    if (superstar) return 3;
    if (jolly) return 2;
    return 1;
}

void CaricaTabellaSuperEnalotto() {
    Context& c = ctx();
    // Rows are indexed by draw number, hence the extra row 0. Skipped draws keep their blank row.
    c.TabellaSuperEnalotto.assign(static_cast<std::size_t>(c.NumeroEstrazioniSuper) + 1, {});
    for (std::int32_t i = EstrazioneInizio1947; i <= c.NumeroEstrazioniSuper; ++i) {
        if (LeggiEstrazioneSuperEnalotto(i) == 0) continue;
        auto& riga = c.TabellaSuperEnalotto[static_cast<std::size_t>(i)];
        for (int k = 0; k < 8; ++k) riga[static_cast<std::size_t>(k + 1)] = c.NumeriSuper[static_cast<std::size_t>(k)];
    }
}

} // namespace common
