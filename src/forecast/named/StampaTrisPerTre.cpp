/*
 * Lays out the tris per tre list as pages of plain text lines for a fixed-pitch font. PagineTris
 * builds the title block and column heading of the first page, then deals the rows out in the
 * order given, opening a page with a repeated heading whenever the current one is full. Nothing is
 * printed here.
 */
#include "common/SoloCalcolo.h"
#include "forecast/named/StampaTrisPerTre.h"

#include "common/RecordEstrazione.h"
#include "common/TestataRapporto.h"

#include <algorithm>

namespace forecast::named {

namespace {

// Writes text from character column colonna (from 1); a line already reaching it is continued.
void Colloca(std::string& riga, std::size_t colonna, const std::string& testo) {
    common::RiempiFinoAColonna(riga, colonna);
    riga += testo;
}

std::string CentratoCento(const std::string& testo) {
    // The column counts from 1, so one less is the number of leading blanks; a column below 1
    // would wrap to a huge count.
    return std::string(static_cast<std::size_t>(common::ColonnaCentrataSuCento(testo) - 1), ' ') + testo;
}

std::string Intestazione(const StampaTris& s) {
    std::string r;
    Colloca(r, 4, "Numero/i");
    Colloca(r, 19, "Ruota/e");
    Colloca(r, 30, "Frequenza");
    Colloca(r, 42, "Rit. att.");
    Colloca(r, 54, "Rit. max");
    Colloca(r, 66, s.IntestazioneGlobale);
    return r;
}

} // namespace

std::string RigaRuoteTris(const std::array<bool, 12>& spuntate) {
    // Box 0 overrides boxes 1 to 10, and box 11 then only picks the ending.
    if (spuntate[0]) return spuntate[11] ? "Su tutte le ruote + Naz." : "Su tutte le ruote senza Naz.";
    std::string r = "Sulla/e ruota/e di";
    for (std::size_t i = 1; i <= 11; ++i)
        if (spuntate[i]) r += " " + std::string(common::SigleRuoteLotto[i]);
    return r;
}

std::vector<PaginaTris> PagineTris(const StampaTris& s, std::size_t righeFoglio) {
    std::vector<PaginaTris> pagine(1);
    auto& prima = pagine[0].Righe;
    for (const std::string& t : {std::string("Quintara by Verdane - Statistiche 3x1"), s.Ruote, std::string()})
        prima.push_back(CentratoCento(t));
    if (!s.Posizioni.empty()) prima.push_back(CentratoCento(s.Posizioni));
    prima.push_back("");
    prima.push_back("  " + s.Limitazioni);
    prima.push_back("  " + s.Descrizione);
    prima.push_back("");
    // Taken before the heading is added, so bold stops at the title block: 7 lines, or 8 with a
    // positions line.
    pagine[0].Grassetto = static_cast<int>(prima.size());
    prima.push_back(Intestazione(s));
    prima.push_back("");
    // 62 rows under the title, 68 under the column heading of the next pages, or what the
    // sheet holds when it holds fewer.
    const auto spazio = [&](std::size_t testata, std::size_t righe) {
        // A 60-line sheet under a 9-line heading takes 51 rows. With a limit of 0 the equality
        // test in the loop would match once and never again, hence the floor of 1.
        return std::max<std::size_t>(1, std::min(righe, righeFoglio > testata ? righeFoglio - testata : 0));
    };
    std::size_t limite = spazio(prima.size(), 62), sullaPagina = 0;
    for (const auto& c : s.Righe) {
        // Tested before the row is counted, so a page opens only when a row needs it; prima may
        // dangle after the push_back.
        if (sullaPagina++ == limite) {
            pagine.push_back({0, {"", Intestazione(s), ""}});
            limite = spazio(3, 68);
            sullaPagina = 1;
        }
        std::string r;
        static constexpr std::size_t colonne[] = {3, 19, 32, 44, 56, 68};
        for (std::size_t k = 0; k < 6; ++k) Colloca(r, colonne[k], c[k]);
        pagine.back().Righe.push_back(r);
    }
    return pagine;
}

} // namespace forecast::named
