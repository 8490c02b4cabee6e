/*
 * Turns the raw bytes of the stored bet files and of the prize table into typed values. Bet files
 * are runs of fixed-length records, so each reader divides the size by its record length, cuts one
 * record at a time and takes the fields at fixed offsets; a trailing fragment shorter than a
 * record is ignored. The prize table is read apart: ApriVincite loads its bytes, CampoPremio cuts
 * one field, and the two table builders convert the fields for different calculations. Apart from
 * ApriVincite, which reads a file and may show a message, these functions work on the bytes they
 * are handed.
 */
#include "bets/GiocateLette.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <filesystem>
#include <fstream>

namespace bets {

namespace {

// Record r counts from 0. substr throws when the start lies beyond the bytes, so callers keep r
// below the number of whole records.
std::string_view Record(std::string_view bytes, std::size_t lunghezza, std::size_t r) {
    return bytes.substr(r * lunghezza, lunghezza);
}

// A zero byte is an empty place and is dropped, so the bytes 5, 0, 12 give 5 and 12. The casts
// keep a byte above 127 from turning negative where char is signed.
std::vector<std::int16_t> Numeri(std::string_view campo) {
    std::vector<std::int16_t> n;
    for (char c : campo)
        if (static_cast<std::uint8_t>(c) > 0) n.push_back(static_cast<std::uint8_t>(c));
    return n;
}

std::string Due(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

} // namespace

// Two places for each number keep the lists aligned: ten numbers below 100 take 29 characters, 20
// for digits and 9 for dots.
std::string TestoNumeri(const std::vector<std::int16_t>& numeri) {
    std::string t;
    for (std::int16_t x : numeri) t += (t.empty() ? "" : ".") + Due(x);
    return t;
}

// Places in a record: numbers at 0 to 9, one wheel flag each at 10 to 20, then from 30 eleven
// amounts of eight characters, ending at 118. Wheels and amounts are stored from index 1, so
// amount k starts at 30 + 8 * (k - 1): the third is at 46.
std::vector<GiocataLotto> GiocateLotto(std::string_view bytes) {
    std::vector<GiocataLotto> out;
    for (std::size_t r = 0; r < bytes.size() / LunghezzaGiocataLotto; ++r) {
        const std::string_view rec = Record(bytes, LunghezzaGiocataLotto, r);
        GiocataLotto g;
        g.Numeri = Numeri(rec.substr(0, 10));
        for (std::size_t w = 1; w <= 11; ++w) g.Ruote[w] = rec[10 + w - 1] == '1';
        for (std::size_t k = 1; k <= 11; ++k) g.Importi[k] = ImportoGiocata10eLotto(rec.substr(30 + 8 * (k - 1), 8));
        out.push_back(std::move(g));
    }
    return out;
}

// Unlike GiocateLotto, zeros stay in their places, so position i of the result is byte i of the
// record.
std::vector<std::array<std::uint8_t, 10>> NumeriGiocateLotto(std::string_view bytes) {
    std::vector<std::array<std::uint8_t, 10>> out;
    for (std::size_t r = 0; r < bytes.size() / LunghezzaGiocataLotto; ++r) {
        std::array<std::uint8_t, 10> n{};
        for (std::size_t i = 0; i < 10; ++i) n[i] = static_cast<std::uint8_t>(bytes[r * LunghezzaGiocataLotto + i]);
        out.push_back(n);
    }
    return out;
}

// The length test comes first because the loop indexes up to byte 20 without a check of its own.
bool GiocateLottoValide(std::string_view bytes) {
    if (bytes.size() < LunghezzaGiocataLotto) return false;
    for (std::size_t i = 10; i < 21; ++i)
        if (bytes[i] != '0' && bytes[i] != '1') return false;
    return true;
}

// Builds each row from both the decoded bet and its raw record: the total adds the parsed amounts,
// while the single stakes are shown as the text stored in the file.
std::vector<std::vector<std::string>> RigheElencoLotto(std::string_view bytes) {
    const common::Context& c = common::ctx();
    std::vector<std::vector<std::string>> righe;
    const auto giocate = GiocateLotto(bytes);
    for (std::size_t r = 0; r < giocate.size(); ++r) {
        const std::string_view rec = Record(bytes, LunghezzaGiocataLotto, r);
        const GiocataLotto& g = giocate[r];
        std::string codice(rec.substr(10, 11)), ruote;
        // With the first ten flags set, the list shows a short word instead of ten abbreviations,
        // and the eleventh flag picks between the two wordings. With any of the ten missing, the
        // set wheels are listed one by one.
        if (codice.substr(0, 10) == "1111111111") {
            ruote = codice[10] == '1' ? "Tutte e NZ" : "Tutte";
        } else {
            for (std::size_t w = 1; w <= 11; ++w)
                if (g.Ruote[w]) ruote += (ruote.empty() ? "" : " ") + c.SigleRuote[w];
        }
        Importo totale;
        // Twelve places leave index 0 unused, so poste[k] and g.Importi[k] speak of the same
        // stake. The row puts stake 11 right after stake 1, so column order is not stake order.
        std::vector<std::string> poste(12);
        for (std::size_t k = 1; k <= 11; ++k) {
            poste[k] = vb::Trim(rec.substr(30 + 8 * (k - 1), 8));
            totale += g.Importi[k];
        }
        // Columns: N., Numeri, CodiceRuote, Ruote, Totale, Estratto, Ambetto, Ambo .. Cinquina, 1'..5' Estratto.
        righe.push_back({std::to_string(r + 1), TestoNumeri(g.Numeri), codice, ruote,
                         vb::Format(totale.Euro(), "##0.00", true), poste[1], poste[11], poste[2], poste[3], poste[4],
                         poste[5], poste[6], poste[7], poste[8], poste[9], poste[10]});
    }
    return righe;
}

std::vector<GiocataSuper> GiocateSuper(std::string_view bytes) {
    std::vector<GiocataSuper> out;
    for (std::size_t r = 0; r < bytes.size() / LunghezzaGiocataSuper; ++r) {
        const std::string_view rec = Record(bytes, LunghezzaGiocataSuper, r);
        // Bytes 20 and 21 are taken as plain binary values, not as digit characters.
        out.push_back({Numeri(rec.substr(0, 10)), Numeri(rec.substr(10, 10)), static_cast<std::uint8_t>(rec[20]),
                       static_cast<std::uint8_t>(rec[21])});
    }
    return out;
}

std::vector<Giocata10eLotto> Giocate10eLotto(std::string_view bytes) {
    std::vector<Giocata10eLotto> out;
    for (std::size_t r = 0; r < bytes.size() / LunghezzaGiocata10eLotto; ++r) {
        const std::string_view rec = Record(bytes, LunghezzaGiocata10eLotto, r);
        // The stake stays as its five characters; ImportoGiocata10eLotto parses it when the bet is
        // checked.
        out.push_back({Numeri(rec.substr(0, 10)), std::string(rec.substr(10, 5))});
    }
    return out;
}

// An empty file counts as missing, so true means that there is at least one byte, not that the
// table is complete; CampoPremio copes with a short one.
bool ApriVincite(std::string& bytes) {
    const auto file = common::PercorsoFile("\\Dati\\Premio.ind");
    bytes.clear();
    if (!common::LeggiFileIntero(file, bytes) || bytes.empty()) {
        ui::MsgBox("Archivio PREMIO.IND mancante", ui::vbCritical, "Errore");
        return false;
    }
    return true;
}

std::string CampoPremio(std::string_view bytes, int record, int campo) {
    // Records are 71 bytes apart but hold seven fields of 10, so the last byte of each is skipped.
    // Record 2, field 3 starts at 71 + 20 = 91. Both arguments count from 1; a 0 would give a
    // wrong offset.
    const std::size_t inizio = static_cast<std::size_t>(record - 1) * 71 + static_cast<std::size_t>(campo - 1) * 10;
    if (inizio + 10 > bytes.size()) return {};
    return std::string(bytes.substr(inizio, 10));
}

// Records 1 to 10 fill Premi by record and then field; record 11 holds the tax rate and the exempt
// amount in its first two fields.
TabellaPremiLotto TabellaPremiVerifica(std::string_view bytes) {
    TabellaPremiLotto t;
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= 7; ++k)
            t.Premi[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = PremioVerifica(CampoPremio(bytes, n, k));
    t.AliquotaTasse = ValoreTassa(CampoPremio(bytes, 11, 1));
    t.Franchigia = ValoreTassa(CampoPremio(bytes, 11, 2));
    return t;
}

// Reads the same fields as TabellaPremiVerifica, but Premi is indexed the other way round, field
// first and then record, and the values go through another conversion. The two tables cannot be
// exchanged.
TabellaPremiProgressione TabellaPremiProgressioni(std::string_view bytes) {
    TabellaPremiProgressione t;
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= 7; ++k)
            t.Premi[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)] =
                ValorePremioProgressione(CampoPremio(bytes, n, k));
    t.Aliquota = ValorePremioProgressione(CampoPremio(bytes, 11, 1));
    t.Franchigia = ValorePremioProgressione(CampoPremio(bytes, 11, 2));
    return t;
}

} // namespace bets
