/*
 * Searches the stored 10eLotto tables, latest first, for the highest rows at one level.
 * ScorriTabelle drives the walk, RigaDaVoce decodes each matching entry into text cells, and
 * ChiaveOrdine picks the cell that ranks it. Rows go into a list kept sorted from best to worst
 * and cut to size after each draw. At level 1 the search can also hold the list to one row per
 * number, replacing a row when a better one turns up.
 */
#include "common/SoloCalcolo.h"
#include "stats/tables/MassimiStorici10eLotto.h"

#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"
#include "stats/tables/MassimiStorici.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The cells are compared as text, which works because RC and RLS are padded to three characters
// and both blanks and "---" sort below digits.
const std::string& ChiaveOrdine(const RigaMassimo10eLotto& m, OrdineTabellone ordine) {
    return ordine == OrdineTabellone::RC ? m.RC : ordine == OrdineTabellone::RLS ? m.RLS : m.Rapporto;
}

RigaMassimo10eLotto RigaDaVoce(std::string_view voce, const common::RecordEstrazione& estrazione) {
    RigaMassimo10eLotto m;
    const int rc = static_cast<unsigned char>(voce[0]);
    const int rls = static_cast<unsigned char>(voce[1]);
    m.RC = vb::ADestra(rc, 3);
    for (std::size_t p = 3; p < 23; ++p)
        if (const int n = static_cast<unsigned char>(voce[p]); n != 0) m.Residui.push_back(std::to_string(n));
    m.RLS = rls == 0 ? "   " : vb::ADestra(rls, 3);
    m.Rapporto = rc > 0 && rls > 0 ? vb::Format(static_cast<double>(rls) / rc, "0.000", true) : "---";
    m.Data = DataTabellone(estrazione);
    // Bytes 3 to 24, the numbers and the draw index. RC and RLS stay out, since they change from
    // table to table while the row itself is the same.
    m.Chiave = std::string(voce.substr(3, 22));
    return m;
}

} // namespace

RisultatoMassimi10eLotto CercaMassimiStorici10eLotto(std::string_view tabella,
                                                     std::span<const common::RecordEstrazione> archivio,
                                                     const OpzioniMassimi10eLotto& o,
                                                     const std::function<bool(std::int32_t)>& continua) {
    RisultatoMassimi10eLotto r;
    // Only at level 1 does a row have a single residual number to be compared by, so the option
    // has no effect at other levels.
    const bool unoPerNumero = o.SenzaRipetizioni && o.Livello == 1;
    auto& righe = r.Righe;
    r.Fermato = !ScorriTabelle(tabella, sizeof(RecordTabellone10eLotto), archivio.size(), o.Periodo.Inizio, o.Periodo.Fine, continua,
                               r.Raggiunta, [&](std::int32_t k, std::string_view record) {
        for (std::size_t e = 0; e < static_cast<std::size_t>(VociTabellone10eLotto); ++e) {
            const auto voce = record.substr(e * BytesRiga10eLotto, BytesRiga10eLotto);
            if (static_cast<unsigned char>(voce[2]) != o.Livello) continue;
            auto m = RigaDaVoce(voce, archivio[static_cast<std::size_t>(k - 1)]);
            if (std::any_of(righe.begin(), righe.end(), [&](const auto& x) { return x.Chiave == m.Chiave; })) continue;
            if (unoPerNumero && !m.Residui.empty()) {
                const auto stesso = std::find_if(righe.begin(), righe.end(), [&](const auto& x) {
                    return !x.Residui.empty() && x.Residui.front() == m.Residui.front();
                });
                if (stesso != righe.end()) {
                    // The new row's ratio is weighed as a figure even when it has no RLS, so a
                    // row without a ratio gives way to a later find of the same number.
                    const std::string nuovo = o.Ordine == OrdineTabellone::Rapporto && m.Rapporto == "---" && m.RC != "  0"
                                                  ? std::string("0,000")
                                                  : ChiaveOrdine(m, o.Ordine);
                    // Equal cells keep the row already there. Ranked by ratio, a listed "---" is
                    // lower than "0,000" and gives way, while a listed ratio of a quarter stays. A
                    // new row with RC 0 keeps its "---" and so can't displace another.
                    if (ChiaveOrdine(*stesso, o.Ordine) >= nuovo) continue;
                    // Erasing leaves the rest sorted and has to come before the search below,
                    // whose position would otherwise be out of date.
                    righe.erase(stesso);
                }
            }
            // After every row already there with the same cell: they stood there later.
            const auto dove = std::upper_bound(righe.begin(), righe.end(), m, [&](const auto& a, const auto& b) {
                return ChiaveOrdine(a, o.Ordine) > ChiaveOrdine(b, o.Ordine);
            });
            righe.insert(dove, std::move(m));
        }
        // The cut waits for the end of the draw, so the list can exceed Quanti while a record is
        // being read.
        if (righe.size() > o.Quanti) righe.resize(o.Quanti);
    });
    return r;
}

} // namespace stats
