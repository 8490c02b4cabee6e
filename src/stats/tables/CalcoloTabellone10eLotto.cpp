/*
 * Builds the 10eLotto table by deriving the twenty numbers of each Lotto draw and replaying them
 * against the older rows. RigheTabellone10eLotto does the replay, and both other functions start
 * from its rows. CalcolaRecordTabellone10eLotto packs a 70-draw window into the store's fixed
 * record, while CalcolaTabelloneClassico10eLotto turns a 250-draw window into text cells for a
 * list.
 */
#include "stats/tables/CalcoloTabellone10eLotto.h"

#include "common/Deriva10eLotto.h"
#include "stats/tables/CalcoloTabellone.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

std::vector<Riga10eLotto> RigheTabellone10eLotto(std::span<const common::RecordEstrazione> archivio,
                                                 std::int32_t primo, std::int32_t ultimo) {
    std::vector<Riga10eLotto> righe;
    primo = std::max<std::int32_t>(primo, 1);
    ultimo = std::min<std::int32_t>(ultimo, static_cast<std::int32_t>(archivio.size()));
    std::array<std::int32_t, 21> derivati{};
    for (std::int32_t d = primo; d <= ultimo; ++d) {
        // A negative result means no numbers for this draw, so it is skipped before it can age or
        // strike a row. The derived numbers are taken from index 1 to 20; index 0 is left out of
        // the copy below.
        if (common::Deriva10eLotto(archivio[static_cast<std::size_t>(d - 1)], derivati) < 0) continue;
        Riga10eLotto nuova;
        std::copy(derivati.begin() + 1, derivati.end(), nuova.Numeri.begin());
        // Both rows are ascending, so one merge finds every number drawn again.
        for (auto& riga : righe) {
            if (riga.Livello == 0) continue;
            bool uscito = false;
            std::size_t j = 0;
            for (auto& numero : riga.Numeri) {
                // Struck numbers are zeros in the middle of an ascending row. Skipping them lets j
                // move only forward, so a row costs one pass over the new draw.
                if (numero == 0) continue;
                while (j < nuova.Numeri.size() && nuova.Numeri[j] < numero) ++j;
                if (j < nuova.Numeri.size() && nuova.Numeri[j] == numero) { numero = 0; uscito = true; --riga.Livello; }
            }
            riga.RLS = uscito ? 0 : riga.RLS + 1;
        }
        nuova.Estrazione = d;
        nuova.Livello = 20;
        righe.push_back(nuova);
    }
    NumeraRC(righe);
    return righe;
}

void CalcolaRecordTabellone10eLotto(std::span<const common::RecordEstrazione> archivio, std::int32_t n,
                                    RecordTabellone10eLotto& record) {
    record.fill(0);
    if (n < LookBackTabellone10eLotto) return;
    int voci = 0;
    for (const auto& riga : RigheTabellone10eLotto(archivio, n - LookBackTabellone10eLotto + 1, n)) {
        if (riga.Livello == 0) continue;
        // Leaving the loop is enough here, as no level counts are kept for the rows beyond the
        // fortieth.
        if (voci == VociTabellone10eLotto) break;
        auto* voce = record.data() + voci * BytesRiga10eLotto;
        // Seventy draws give an RC of at most 69, and RLS never exceeds RC, so both fit a byte as
        // they are.
        voce[0] = static_cast<std::uint8_t>(riga.RC);
        voce[1] = static_cast<std::uint8_t>(riga.RLS);
        voce[2] = static_cast<std::uint8_t>(riga.Livello);
        for (std::size_t p = 0; p < riga.Numeri.size(); ++p) voce[3 + p] = static_cast<std::uint8_t>(riga.Numeri[p]);
        const auto estrazione = BytesEstrazione(riga.Estrazione);
        voce[23] = estrazione[0];
        voce[24] = estrazione[1];
        ++voci;
    }
}

std::vector<VoceTabelloneClassico> CalcolaTabelloneClassico10eLotto(std::span<const common::RecordEstrazione> archivio,
                                                                    std::int32_t fine, int livello) {
    std::vector<VoceTabelloneClassico> voci;
    // RigheTabellone10eLotto would clamp an end draw outside the archive and return a shorter
    // window, so such a draw is turned away first.
    if (fine < DrawsTabelloneClassico || fine > static_cast<std::int32_t>(archivio.size())) return voci;
    for (const auto& riga : RigheTabellone10eLotto(archivio, fine - DrawsTabelloneClassico + 1, fine)) {
        if (riga.Livello == 0 || (livello > 0 && riga.Livello != livello)) continue;
        VoceTabelloneClassico v;
        v.RC = vb::ADestra(riga.RC, 6);
        for (const auto n : riga.Numeri)
            if (n != 0) v.Residui.push_back(std::to_string(n));
        v.RLS = riga.RLS == 0 ? "   " : vb::ADestra(riga.RLS, 3);
        // The newest row has RC 0, which must not become the divisor. A row with RLS 12 and RC 48
        // gives 0.25.
        v.Rapporto = vb::Format(riga.RC == 0 ? 0.0 : static_cast<double>(riga.RLS) / riga.RC, "0.000", true);
        v.Data = DataTabellone(archivio[static_cast<std::size_t>(riga.Estrazione - 1)]);
        v.Livello = riga.Livello;
        voci.push_back(std::move(v));
    }
    return voci;
}

} // namespace stats
