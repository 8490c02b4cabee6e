#include "stats/tables/MassimiStorici.h"

#include "stats/tables/CalcoloTabellone.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

bool ScorriTabelle(std::string_view tabella, std::size_t lunghezza, std::size_t draws, std::int32_t inizio,
                   std::int32_t fine, const std::function<bool(std::int32_t)>& continua, std::int32_t& raggiunta,
                   const std::function<void(std::int32_t k, std::string_view record)>& leggi) {
    const auto records = static_cast<std::int32_t>(tabella.size() / lunghezza);
    fine = std::min({fine, records, static_cast<std::int32_t>(draws)});
    for (std::int32_t k = fine; k >= std::max<std::int32_t>(inizio, 1); --k) {
        if (continua && !continua(k)) return false;
        raggiunta = k;
        leggi(k, tabella.substr(static_cast<std::size_t>(k - 1) * lunghezza, lunghezza));
    }
    return true;
}

RisultatoMassimi CercaMassimiStorici(std::string_view tabella, std::span<const common::RecordEstrazione> archivio,
                                     std::int32_t inizio, std::int32_t fine, int livello, OrdineTabellone ordine,
                                     std::size_t quanti, const std::function<bool(std::int32_t)>& continua) {
    RisultatoMassimi r;
    auto chiave = [ordine](const RigaMassimo& m) -> const std::string& {
        return ordine == OrdineTabellone::RC ? m.RC : ordine == OrdineTabellone::RLS ? m.RLS : m.Rapporto;
    };
    const char livelloCifra = static_cast<char>('0' + livello);
    r.Fermato = !ScorriTabelle(tabella, sizeof(RecordTabellone), archivio.size(), inizio, fine, continua, r.Raggiunta,
                               [&](std::int32_t k, std::string_view record) {
        for (std::size_t e = 0; e < static_cast<std::size_t>(VociTabellone); ++e) {
            const auto voce = record.substr(e * BytesRigaTabellone, BytesRigaTabellone);
            if (voce[4] != livelloCifra) continue;
            RigaMassimo m;
            m.Chiave = std::string(voce.substr(5, 7));
            if (std::any_of(r.Righe.begin(), r.Righe.end(), [&](const RigaMassimo& x) { return x.Chiave == m.Chiave; }))
                continue;
            const int rc = static_cast<int>(vb::Val(voce.substr(0, 3)));
            const int rls = static_cast<unsigned char>(voce[3]);
            m.RC = vb::ADestra(rc, 3);
            for (std::size_t p = 0; p < 5; ++p)
                if (const int n = static_cast<unsigned char>(voce[5 + p]); n != 0) m.Numeri[p] = std::to_string(n);
            m.RLS = rls == 0 ? "   " : vb::ADestra(rls, 3);
            m.Rapporto = rc > 0 && rls > 0 ? vb::Format(static_cast<double>(rls) / rc, "0.000", true) : "---";
            m.Data = DataTabellone(archivio[static_cast<std::size_t>(k - 1)]);
            // After every row already there with the same cell: they stood there later.
            const auto dove = std::upper_bound(r.Righe.begin(), r.Righe.end(), m,
                                               [&](const RigaMassimo& a, const RigaMassimo& b) { return chiave(a) > chiave(b); });
            r.Righe.insert(dove, std::move(m));
        }
        if (r.Righe.size() > quanti) r.Righe.resize(quanti);
    });
    return r;
}

} // namespace stats
