/*
 * Loads and saves SuperEnalotto bets as raw 22-byte records and converts panels and superstars to
 * and from list texts. A load returns its outcome, the bets and a record of the file's contents
 * together; handing that record back when saving ties the save to the file that was read. Number
 * checks are shared with the other bet files.
 */
#include "bets/wagers/RecordGiocataSuper.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "vb/vb.h"

#include <cstring>
#include <system_error>

namespace bets {

FileGiocateSuper LeggiGiocateSuper(const std::filesystem::path& file) {
    // The outcome starts as Vuoto, so the returns for a missing or empty file leave it as it is.
    FileGiocateSuper letto;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (!common::EsisteSulDisco(file)) letto.Letto = common::ContenutoLetto::Mancante();
        return letto;
    }
    std::string byte;
    if (!common::LeggiFileIntero(file, byte)) {
        letto.Esito = EsitoGiocateSuper::Illeggibile;
        return letto;
    }
    if (byte.empty()) {
        letto.Letto = common::ContenutoLetto::Di(byte);
        return letto;
    }
    if (byte.size() % sizeof(RecordGiocataSuper) != 0) {
        letto.Esito = EsitoGiocateSuper::NonValido;
        return letto;
    }
    letto.Giocate.resize(byte.size() / sizeof(RecordGiocataSuper));
    std::memcpy(letto.Giocate.data(), byte.data(), byte.size());
    for (const RecordGiocataSuper& g : letto.Giocate)
        if (!NumeriGiocata(g.NumeriA) || !NumeriGiocata(g.NumeriB) || !NumeroGiocata(g.SuperstarA) ||
            !NumeroGiocata(g.SuperstarB)) {
            // The bets were copied in before being checked, so they must be emptied here to keep a
            // refused file from showing any.
            letto.Giocate.clear();
            letto.Esito = EsitoGiocateSuper::NonValido;
            return letto;
        }
    letto.Esito = EsitoGiocateSuper::Letto;
    // Set only once every bet has passed, so a refused file leaves Letto at its default.
    letto.Letto = common::ContenutoLetto::Di(byte);
    return letto;
}

bool ScriviGiocateSuper(const std::filesystem::path& file, std::span<const RecordGiocataSuper> giocate,
                        common::ContenutoLetto* letto) {
    const std::string_view bytes(reinterpret_cast<const char*>(giocate.data()), giocate.size_bytes());
    common::ContenutoLetto qualsiasi;
    return common::SalvaFileLetto(file, std::string(bytes), letto ? *letto : qualsiasi);
}

namespace {
std::string DueCifre(int n) { return vb::FormatText(std::to_string(n), "@@"); }
} // namespace

std::string TestoPannello(const std::uint8_t (&numeri)[10]) {
    std::string testo;
    for (std::uint8_t n : numeri) {
        if (n == 0) continue;
        if (!testo.empty()) testo += '.';
        testo += DueCifre(n);
    }
    return testo;
}

std::string TestoSuperstar(std::uint8_t numero, std::string_view nessuno) {
    return numero == 0 ? std::string(nessuno) : DueCifre(numero);
}

void PannelloDaTesto(std::string_view testo, std::uint8_t (&numeri)[10]) {
    std::memset(numeri, 0, sizeof numeri);
    std::size_t posto = 0;
    for (std::size_t i = 0; i < testo.size() && posto < 10; i += 3) {
        // A blank or unreadable pair still uses up a place, as 0; TestoPannello later skips it.
        double n = vb::Val(testo.substr(i, 2));
        numeri[posto++] = (n >= 1 && n <= 255) ? static_cast<std::uint8_t>(n) : 0;
    }
}

std::uint8_t SuperstarDaTesto(std::string_view testo) {
    double n = vb::Val(testo);
    // The range is tested before the cast because converting an out-of-range double to a byte is
    // undefined. Any fraction is cut off.
    return (n >= 1 && n <= 255) ? static_cast<std::uint8_t>(n) : 0;
}

} // namespace bets
