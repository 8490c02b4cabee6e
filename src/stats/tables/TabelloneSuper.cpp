/*
 * Finds which numbers of past SuperEnalotto draws are still open at a given draw, and delivers
 * them as a packed byte record or as a list of text lines. The UsciteSuper constructor reads the
 * complete draws once and links each number to the next draw holding it; Righe then answers for a
 * window from those links alone. Both CalcolaRigaTabelloneSuper and CalcolaTabelloneSuper are
 * built on Righe, with look-backs of 230 and 250 draws. Delays are counted in complete draws, so a
 * skipped draw adds nothing to them.
 */
#include "stats/tables/TabelloneSuper.h"
#include "common/SoloCalcolo.h"

#include "stats/games/EstrazioniGioco.h"

#include <algorithm>
#include <limits>

namespace stats {

UsciteSuper::UsciteSuper(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t primo, std::int32_t ultimo)
    : totale_(std::min(ultimo, static_cast<std::int32_t>(archivio.size()))) {
    ArchivioGioco gioco;
    gioco.Super = archivio;
    NumeriEstrazione letti;
    for (std::int32_t d = std::max<std::int32_t>(primo, 1); d <= totale_; ++d) {
        // A draw missing a number is no row and strikes nothing.
        if (!gioco.Leggi(d, letti) || letti.Quanti != 6) continue;
        std::array<std::int32_t, 6> numeri{};
        for (std::size_t p = 0; p < 6; ++p) numeri[p] = letti.Numeri[p];
        // The three vectors share one index, the place of a complete draw. Draw indices are
        // appended in ascending order, which the binary searches in Righe rely on.
        estrazioni_.push_back(d);
        numeri_.push_back(numeri);
    }
    // Walking back, where each number was last seen is where it comes out next.
    constexpr std::int32_t mai = std::numeric_limits<std::int32_t>::max();
    std::array<std::int32_t, 91> vista;
    vista.fill(mai);
    prossima_.resize(estrazioni_.size());
    for (std::size_t i = estrazioni_.size(); i-- > 0;) {
        // All six links are read before the draw records itself, so a draw never points to itself.
        // If 7 is in places 2 and 5 only, place 5 gets mai and place 2 gets 5.
        for (std::size_t p = 0; p < 6; ++p) prossima_[i][p] = vista[static_cast<std::size_t>(numeri_[i][p])];
        for (std::size_t p = 0; p < 6; ++p)
            vista[static_cast<std::size_t>(numeri_[i][p])] = static_cast<std::int32_t>(i);
    }
}

std::vector<RigaSuper> UsciteSuper::Righe(std::int32_t primo, std::int32_t ultimo) const {
    std::vector<RigaSuper> righe;
    primo = std::max<std::int32_t>(primo, 1);
    ultimo = std::min(ultimo, totale_);
    if (primo > ultimo) return righe;
    // Draw indices become a half-open range of places. With complete draws 10, 11, 13, asking for
    // 11..12 gives places 1 up to but not including 2: one row.
    const auto da = std::lower_bound(estrazioni_.begin(), estrazioni_.end(), primo) - estrazioni_.begin();
    const auto a = std::upper_bound(estrazioni_.begin(), estrazioni_.end(), ultimo) - estrazioni_.begin();
    if (da >= a) return righe;
    // A place, not a draw index; RC and RLS are differences of places.
    const auto ultima = static_cast<std::int32_t>(a - 1);
    righe.reserve(static_cast<std::size_t>(a - da));
    for (auto i = static_cast<std::int32_t>(da); i <= ultima; ++i) {
        const auto k = static_cast<std::size_t>(i);
        RigaSuper riga;
        riga.Estrazione = estrazioni_[k];
        riga.RC = ultima - i;
        std::int32_t colpo = -1; // the last draw of the window that struck one of its numbers
        for (std::size_t p = 0; p < 6; ++p) {
            // A number that returns only after the window's end is still open in it, which is why
            // one UsciteSuper can serve many windows.
            if (prossima_[k][p] > ultima) {
                riga.Numeri[p] = numeri_[k][p];
                ++riga.Livello;
            } else {
                colpo = std::max(colpo, prossima_[k][p]);
            }
        }
        // A row never struck has waited its whole delay. For a row at place 10 with ultima 20 and
        // next places 12, 15, 18, 25, 30 and mai, the level is 3, RC is 10 and RLS is 20 - 18 = 2.
        riga.RLS = colpo < 0 ? riga.RC : ultima - colpo;
        righe.push_back(riga);
    }
    return righe;
}

// Index 1234 gives bytes 12 and 34. Above 25599 the first byte would wrap, so callers must check
// the limit first.
std::array<std::uint8_t, 2> BytesEstrazioneSuper(std::int32_t indice) {
    return {static_cast<std::uint8_t>(indice / 100), static_cast<std::uint8_t>(indice % 100)};
}

bool CalcolaRigaTabelloneSuper(const UsciteSuper& uscite, std::int32_t n, RecordTabelloneSuper& record,
                               RecordLivelliSuper& livelli) {
    // Everything is built in locals and copied out at the end, so a false return leaves the
    // caller's records untouched.
    RecordTabelloneSuper nuovo{};
    RecordLivelliSuper conte;
    // Six 255s are the mark Scostamenti skips as a draw without a table. Real counts cannot be
    // mistaken for it, as they stop at sixty.
    conte.fill(255);
    if (n >= LookBackTabelloneSuper) {
        conte.fill(0);
        int voci = 0;
        for (const auto& riga : uscite.Righe(n - LookBackTabelloneSuper + 1, n)) {
            if (riga.Livello == 0) continue;
            // Tested only when another open row turns up, so exactly sixty rows still succeed.
            if (voci == VociTabelloneSuper || riga.Estrazione > UltimaEstrazioneTabelloneSuper) return false;
            ++conte[static_cast<std::size_t>(riga.Livello - 1)];
            auto* voce = nuovo.data() + voci * BytesRigaTabelloneSuper;
            // The window has 230 draws, so RC is at most 229 and fits the byte; RLS never exceeds
            // RC.
            voce[0] = static_cast<std::uint8_t>(riga.RC);
            voce[1] = static_cast<std::uint8_t>(riga.RLS);
            // The level is stored as a character digit, unlike the plain binary bytes around it.
            voce[2] = static_cast<std::uint8_t>('0' + riga.Livello);
            for (std::size_t p = 0; p < 6; ++p) voce[3 + p] = static_cast<std::uint8_t>(riga.Numeri[p]);
            const auto indice = BytesEstrazioneSuper(riga.Estrazione);
            voce[9] = indice[0];
            voce[10] = indice[1];
            ++voci;
        }
    }
    record = nuovo;
    livelli = conte;
    return true;
}

RisultatoTabelloneSuper CalcolaTabelloneSuper(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t fine,
                                              int livello) {
    RisultatoTabelloneSuper r;
    // Clamped before the window is derived, so an end draw past the archive gives the last draw's
    // full look-back.
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t primo = std::max<std::int32_t>(1, fine - EstrazioniTabelloneSuper + 1);
    // Only the board's own draws decide where a number comes out next.
    const UsciteSuper uscite(archivio, primo, fine);
    for (const auto& riga : uscite.Righe(primo, fine)) {
        if (riga.Livello == 0 || (livello > 0 && riga.Livello != livello)) continue;
        r.Quantita[static_cast<std::size_t>(riga.Livello)] += riga.Livello;
        r.Voci.push_back(VoceDaRiga<6>(riga.RC, riga.RLS, riga.Numeri, riga.Livello,
                                       DataTabellone(archivio[static_cast<std::size_t>(riga.Estrazione - 1)])));
    }
    OrdinaTabellone(r.Voci, OrdineTabellone::RC);
    return r;
}

} // namespace stats
