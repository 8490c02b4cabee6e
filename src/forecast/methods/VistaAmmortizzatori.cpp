/*
 * Builds the display form of one stored table in two passes. The first turns each row of the
 * requested record into text and numbers, and PrimaUscita looks ahead in the archive for the draw
 * that completes its numbers, while the smallest distance found is kept. The second pass goes back
 * over the finished rows to mark those at that distance and the scale cells that lead to them, so
 * it can run only once the minimum is known.
 */
#include "common/SoloCalcolo.h"
#include "forecast/methods/VistaAmmortizzatori.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast::ammortizzatori {

namespace {

// Draws after `da` to the first one holding every number on the wheel; 0 when none does.
int PrimaUscita(std::span<const common::RecordEstrazione> archivio, std::int32_t da, int ruota,
                const std::vector<int>& numeri) {
    // The wheel is used as an index below; a row without one gets 0, the same answer as numbers
    // that never came out.
    if (ruota < 1 || ruota > 11) return 0;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    // Draw k sits at index k - 1, so with da = 100 the first step reads index 100, which is draw
    // 101: the table's own draw is never counted.
    for (std::int32_t s = 1; da + s <= ultima; ++s) {
        const auto& estratti = archivio[static_cast<std::size_t>(da + s - 1)].Ruote[ruota - 1];
        std::size_t trovati = 0;
        for (const std::uint8_t e : estratti)
            for (const int x : numeri)
                if (e == x) ++trovati;
        if (trovati >= numeri.size()) return s;
    }
    return 0;
}

} // namespace

Vista VistaTabella(std::span<const RecordAmmortizzatori> tabella, std::span<const common::RecordEstrazione> archivio,
                   std::int32_t richiesta, int ruote) {
    Vista v;
    if (richiesta < 1 || richiesta > static_cast<std::int32_t>(tabella.size())) return v;
    const RecordAmmortizzatori& r = tabella[static_cast<std::size_t>(richiesta - 1)];
    const int testa = Valore(r.Posizioni[0].NumeroRuota);
    const int n = Valore(r.NumeroEstrazione);
    // Two indices are checked because both are used: the record's own number gives the date, the
    // requested one gives the number within the year.
    if (n >= 1 && n <= static_cast<int>(archivio.size()) && richiesta <= static_cast<std::int32_t>(archivio.size())) {
        v.DataNota = true;
        v.Data = DataDi(archivio, n);
        v.NumeroAnno = std::to_string(archivio[static_cast<std::size_t>(richiesta - 1)].NumeroAnno) + " / " +
                       v.Data.substr(v.Data.size() - 4);
    }
    // The count includes the requested table itself: heads 5, 3, 3, 3 ending at the requested draw
    // give 3.
    v.InVetta = 1;
    for (std::int32_t f = richiesta - 1; f >= 1; --f) {
        if (Valore(tabella[static_cast<std::size_t>(f - 1)].Posizioni[0].NumeroRuota) != testa) break;
        ++v.InVetta;
    }

    const int w = std::clamp(ruote, 1, 11);
    int minima = 0;
    for (int rango = 1; rango <= w; ++rango) {
        const RigaAmmortizzatori& riga = r.Posizioni[rango - 1];
        RigaVista rv;
        std::vector<int> numeri;
        std::string testo;
        for (const auto& campo : riga.NumeriCapolista) {
            const int x = Valore(campo);
            if (x < 1) continue;
            testo += numeri.empty() ? std::to_string(x) : " . " + std::to_string(x) + " ";
            numeri.push_back(x);
        }
        rv.Testo = vb::Trim(testo) + "  ";
        rv.Ruota = Valore(riga.NumeroRuota);
        rv.Rpd = Valore(riga.RPD);
        rv.Ritardo = Valore(riga.RitardoCronologico);
        rv.ScalaA = vb::Trim(std::string_view(riga.ScalaA, 2));
        rv.ScalaB = vb::Trim(std::string_view(riga.ScalaB, 2));
        rv.Distanza = PrimaUscita(archivio, richiesta, rv.Ruota, numeri);
        if (rv.Distanza > 0 && (minima == 0 || rv.Distanza < minima)) minima = rv.Distanza;
        v.Righe.push_back(std::move(rv));
    }
    if (minima == 0) return v;
    const Segno segno = minima == 1 ? Segno::Rosso : Segno::Arancione;
    for (int i = 1; i <= w; ++i) {
        RigaVista& colpita = v.Righe[static_cast<std::size_t>(i - 1)];
        if (colpita.Distanza != minima) continue;
        if (minima >= 2) colpita.Testo += " (+ " + std::to_string(minima) + ")";
        colpita.Riga = segno;
        // The places of scale A holding the hit rank, and the places of scale B pointing at them.
        for (int a = 1; a <= w; ++a) {
            RigaVista& ra = v.Righe[static_cast<std::size_t>(a - 1)];
            // If rank 3 is hit and row 5 has 3 in scale A, that cell is marked, and so is scale B
            // in the rows holding 5.
            if (ValoreCampo(ra.ScalaA.data(), ra.ScalaA.size()) != i) continue;
            ra.CellaA = segno;
            for (RigaVista& rb : v.Righe)
                if (ValoreCampo(rb.ScalaB.data(), rb.ScalaB.size()) == a) rb.CellaB = segno;
        }
    }
    return v;
}

} // namespace forecast::ammortizzatori
