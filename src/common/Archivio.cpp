/*
 * Reads a record file whole, trimmed to complete records, and replaces it through a journal in the
 * same folder, turning a failed write into an exception.
 */
#include "common/Archivio.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"

namespace common::detail {

bool LeggiRecord(const std::filesystem::path& file, std::size_t length, std::string& bytes, std::size_t& avanzo,
                 ContenutoLetto& letto) {
    avanzo = 0;
    if (!LeggiFileIntero(file, bytes)) return false;
    // Taken before the trim, since it must describe the whole file: 25 bytes in records of 10
    // leave 20 in bytes and 5 in avanzo.
    letto = ContenutoLetto::Di(bytes);
    avanzo = bytes.size() % length;
    bytes.resize(bytes.size() - avanzo);
    return true;
}

bool Mancante(const std::filesystem::path& file) { return !EsisteSulDisco(file); }

void ScriviRecord(const std::filesystem::path& file, std::string_view bytes, const ContenutoLetto& letto) {
    if (file.empty()) SollevaErrore(ErrAccessoFile);
    ScritturaGiornale scrittura(file.parent_path() / NomeGiornale);
    scrittura.Sostituisci(file, std::string(bytes), letto);
    if (!scrittura.Esegui()) SollevaErrore(ErrAccessoFile);
}

} // namespace common::detail
