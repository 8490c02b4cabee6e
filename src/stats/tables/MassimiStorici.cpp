/*
 * Scans stored tables backwards in time and keeps the rows with the highest delays at one level.
 * ScorriTabelle walks the records and hands each to a callback; Cerca supplies that callback,
 * reading entries through a FormatoVoci so that one body serves both the Lotto and the
 * SuperEnalotto layouts. The two public functions only choose the layout, the row width and the
 * archive that gives the dates. The result list stays sorted from best to worst throughout, which
 * both the early rejection and the insertion rely on.
 */
#include "common/SoloCalcolo.h"
#include "stats/tables/MassimiStorici.h"

#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/TabelloneSuper.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace stats {

bool ScorriTabelle(std::string_view tabella, std::size_t lunghezza, std::size_t draws, std::int32_t inizio,
                   std::int32_t fine, const std::function<bool(std::int32_t)>& continua, std::int32_t& raggiunta,
                   const std::function<void(std::int32_t k, std::string_view record)>& leggi) {
    // Integer division drops an incomplete record at the end of the bytes. With 720 bytes a
    // record, 1500 bytes count as two draws.
    const auto records = static_cast<std::int32_t>(tabella.size() / lunghezza);
    fine = std::min({fine, records, static_cast<std::int32_t>(draws)});
    for (std::int32_t k = fine; k >= std::max<std::int32_t>(inizio, 1); --k) {
        // Asked before raggiunta moves, so a draw refused by continua isn't reported as reached. A
        // range with no draws leaves raggiunta untouched and still returns true.
        if (continua && !continua(k)) return false;
        raggiunta = k;
        leggi(k, tabella.substr(static_cast<std::size_t>(k - 1) * lunghezza, lunghezza));
    }
    return true;
}

namespace {

// Where an entry of a table record keeps its fields.
struct FormatoVoci {
    // Offsets are bytes from the start of an entry, and FineChiave is one past the key's last
    // byte. For Lotto the key is bytes 5 to 11: five numbers and two draw bytes.
    std::size_t Record, Bytes;
    bool RCTesto;                                 // RC as three digit characters (Lotto) or one byte
    std::size_t RLS, Livello, Numeri, FineChiave; // the key runs from the numbers to FineChiave
};

constexpr FormatoVoci VociLotto{sizeof(RecordTabellone), BytesRigaTabellone, true, 3, 4, 5, 12};
constexpr FormatoVoci VociSuper{sizeof(RecordTabelloneSuper), BytesRigaTabelloneSuper, false, 1, 2, 3, 11};

// The cells of a delay and of a ratio as the list writes them, each made once per scan.
class Celle {
public:
    // An empty string marks a cell not made yet. The first index keeps the two ways of writing
    // zero apart, and v must lie in 0..999, the size of the array.
    const std::string& Ritardo(int v, bool vuotoSeZero) {
        auto& c = ritardi_[static_cast<std::size_t>(vuotoSeZero)][static_cast<std::size_t>(v)];
        if (c.empty()) c = v == 0 && vuotoSeZero ? "   " : vb::ADestra(v, 3);
        return c;
    }
    const std::string& Rapporto(int rc, int rls) {
        // Since rls comes from a single byte, rc * 256 + rls is different for every pair: 12 and 5
        // give 3077. The returned reference stays valid as the map grows, because an unordered_map
        // doesn't move its elements when it rehashes.
        auto [c, nuova] = rapporti_.try_emplace(rc * 256 + rls);
        if (nuova) c->second = rc > 0 && rls > 0 ? vb::Format(static_cast<double>(rls) / rc, "0.000", true) : "---";
        return c->second;
    }

private:
    std::array<std::array<std::string, 1000>, 2> ritardi_;
    std::unordered_map<int, std::string> rapporti_;
};

template <std::size_t N>
RisultatoMassimiGioco<N> Cerca(const FormatoVoci& f, std::string_view tabella, std::size_t draws,
                               const std::function<std::string(std::int32_t)>& data, std::int32_t inizio,
                               std::int32_t fine, int livello, OrdineTabellone ordine, std::size_t quanti,
                               const std::function<bool(std::int32_t)>& continua) {
    RisultatoMassimiGioco<N> r;
    using Riga = RigaMassimoGioco<N>;
    // Ranking compares the cells as text. Padding to three characters makes that agree with the
    // numbers, a blank sorting below a digit (" 87" is below "123"), and "---" sorts below any
    // ratio that starts with a digit.
    auto chiave = [ordine](const Riga& m) -> const std::string& {
        return ordine == OrdineTabellone::RC ? m.RC : ordine == OrdineTabellone::RLS ? m.RLS : m.Rapporto;
    };
    Celle celle;
    const char livelloCifra = static_cast<char>('0' + livello);
    r.Fermato = !ScorriTabelle(
        tabella, f.Record, draws, inizio, fine, continua, r.Raggiunta, [&](std::int32_t k, std::string_view record) {
            for (std::size_t e = 0; e + f.Bytes <= f.Record; e += f.Bytes) {
                const auto voce = record.substr(e, f.Bytes);
                // The level is stored as a digit character, not as a number. The zero bytes that
                // fill the unused entries of a Lotto record match no digit, so they are passed
                // over here.
                if (voce[f.Livello] != livelloCifra) continue;
                // The clamp keeps a text RC inside the array that Ritardo indexes, whatever the
                // three characters hold.
                const int rc = f.RCTesto ? std::clamp(vb::ValTroncato(voce.substr(0, 3), vb::LimiteLng), 0, 999)
                                         : static_cast<unsigned char>(voce[0]);
                const int rls = static_cast<unsigned char>(voce[f.RLS]);
                const std::string& cellaRC = celle.Ritardo(rc, false);
                const std::string& cellaRLS = celle.Ritardo(rls, true);
                const std::string& cellaRapporto = celle.Rapporto(rc, rls);
                // A full list keeps a row only above its last: one no higher would be cut at the
                // end of the draw whatever else the draw adds.
                const std::string& valore = ordine == OrdineTabellone::RC    ? cellaRC
                                            : ordine == OrdineTabellone::RLS ? cellaRLS
                                                                             : cellaRapporto;
                // With quanti 20 and a twentieth cell of " 87", another " 87" is skipped and " 88"
                // goes on. The test for quanti 0 comes first, as there is no last row to index
                // then.
                if (r.Righe.size() >= quanti && (quanti == 0 || valore <= chiave(r.Righe[quanti - 1]))) continue;
                const auto stato = voce.substr(f.Numeri, f.FineChiave - f.Numeri);
                // A row already listed was found in a later table. Going back with the same
                // residual numbers its RC and RLS can only be equal or smaller, so the first find
                // stands. The draw bytes in the key keep apart two rows that are left with the
                // same numbers.
                if (std::any_of(r.Righe.begin(), r.Righe.end(), [&](const Riga& x) { return x.Chiave == stato; }))
                    continue;
                Riga m;
                m.Chiave = std::string(stato);
                m.RC = cellaRC;
                for (std::size_t p = 0; p < N; ++p)
                    if (const int n = static_cast<unsigned char>(voce[f.Numeri + p]); n != 0)
                        m.Numeri[p] = std::to_string(n);
                m.RLS = cellaRLS;
                m.Rapporto = cellaRapporto;
                m.Data = data(k);
                // After every row already there with the same cell: they stood there later.
                const auto dove = std::upper_bound(r.Righe.begin(), r.Righe.end(), m,
                                                   [&](const Riga& a, const Riga& b) { return chiave(a) > chiave(b); });
                r.Righe.insert(dove, std::move(m));
            }
            if (r.Righe.size() > quanti) r.Righe.resize(quanti);
        });
    return r;
}

} // namespace

RisultatoMassimi CercaMassimiStorici(std::string_view tabella, std::span<const common::RecordEstrazione> archivio,
                                     std::int32_t inizio, std::int32_t fine, int livello, OrdineTabellone ordine,
                                     std::size_t quanti, const std::function<bool(std::int32_t)>& continua) {
    return Cerca<5>(
        VociLotto, tabella, archivio.size(),
        [archivio](std::int32_t k) { return DataTabellone(archivio[static_cast<std::size_t>(k - 1)]); }, inizio, fine,
        livello, ordine, quanti, continua);
}

RisultatoMassimiSuper CercaMassimiStoriciSuper(std::string_view tabella,
                                               std::span<const common::RecordSuperEnalotto> archivio,
                                               std::int32_t inizio, std::int32_t fine, int livello,
                                               OrdineTabellone ordine, std::size_t quanti,
                                               const std::function<bool(std::int32_t)>& continua) {
    return Cerca<6>(
        VociSuper, tabella, archivio.size(),
        [archivio](std::int32_t k) { return DataTabellone(archivio[static_cast<std::size_t>(k - 1)]); }, inizio, fine,
        livello, ordine, quanti, continua);
}

} // namespace stats
