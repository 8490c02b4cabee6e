#include "forecast/methods/TabelleAmmortizzatori.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace forecast::ammortizzatori {

namespace {

// The records after draw `dopo`: the filler up to the first table (a stop does not cut
// it), then the tables computed.
std::string Contenuto(std::span<const common::RecordEstrazione> archivio, const ParametriAmmortizzatori& p,
                      std::int32_t dopo, const RisultatoAmmortizzatori& calcolo) {
    std::string bytes;
    const std::int32_t ultimoRiempitivo =
        std::min({p.Primo - 1, p.Fino, static_cast<std::int32_t>(archivio.size())});
    for (std::int32_t n = dopo + 1; n <= ultimoRiempitivo; ++n) bytes += Bytes(RecordRiempitivo(archivio, n));
    for (std::size_t i = 0; i < calcolo.Record.size(); ++i) {
        const std::int32_t n = p.Primo + static_cast<std::int32_t>(i);
        if (n > dopo) bytes += Bytes(calcolo.Record[i]);
    }
    return bytes;
}

// The whole file at once: a crash leaves the old table or the new one, and the start-up's
// sweep of \Tabelle removes the temporary it may leave.
bool ScriviTabella(const std::filesystem::path& file, std::string bytes) {
    common::ScritturaGiornale scrittura(file.parent_path() / common::NomeGiornale);
    scrittura.Sostituisci(file, std::move(bytes));
    return scrittura.Esegui();
}

} // namespace

std::filesystem::path PercorsoTabella(const std::filesystem::path& percorsoApp, bool nazionale) {
    return percorsoApp / "Tabelle" / NomeFileTabella(nazionale);
}

InfoTabella EsaminaTabella(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    const auto lunghezza = std::filesystem::file_size(file, ec);
    if (ec) return {StatoTabella::Incongruente, 0};
    if (lunghezza == 0) return {};
    if (lunghezza % LunghezzaRecord != 0) return {StatoTabella::Incongruente, 0};
    const auto record = static_cast<std::int32_t>(lunghezza / LunghezzaRecord);
    std::ifstream in(file, std::ios::binary);
    RecordAmmortizzatori ultimo;
    in.seekg(static_cast<std::streamoff>(lunghezza - LunghezzaRecord));
    if (!in.read(reinterpret_cast<char*>(&ultimo), sizeof ultimo)) return {StatoTabella::Incongruente, 0};
    // Record k holds draw k: a file whose last record says otherwise would be extended
    // at the wrong place.
    if (Valore(ultimo.NumeroEstrazione) != record) return {StatoTabella::Incongruente, 0};
    return {StatoTabella::Pronta, record};
}

RisultatoTabella EstendiTabella(const std::filesystem::path& file, std::span<const common::RecordEstrazione> archivio,
                                const ParametriAmmortizzatori& p) {
    RisultatoTabella r;
    const InfoTabella info = EsaminaTabella(file);
    if (info.Stato == StatoTabella::Incongruente) return r;
    r.Record = info.Record;
    if (p.Fino <= info.Record) {
        r.Esito = EsitoTabella::Pronta;
        return r;
    }
    const RisultatoAmmortizzatori calcolo = CalcolaAmmortizzatori(archivio, p);
    r.Avvisi = calcolo.Avvisi;
    const std::string bytes = Contenuto(archivio, p, info.Record, calcolo);
    if (!bytes.empty()) {
        // The old records and the new ones go whole through a temporary file, never
        // appended in place: a crash or a full disk leaves the table as it was, never part
        // of a record.
        std::string tutto;
        if (info.Record > 0 && !common::LeggiFileIntero(file, tutto)) return r;
        tutto.resize(static_cast<std::size_t>(info.Record) * LunghezzaRecord);
        tutto += bytes;
        if (!ScriviTabella(file, std::move(tutto))) return r;
    }
    r.Record = info.Record + static_cast<std::int32_t>(bytes.size() / LunghezzaRecord);
    r.Esito = calcolo.Fermato ? EsitoTabella::Fermata : EsitoTabella::Pronta;
    return r;
}

RisultatoTabella RicostruisciTabella(const std::filesystem::path& file,
                                     std::span<const common::RecordEstrazione> archivio,
                                     const ParametriAmmortizzatori& p) {
    RisultatoTabella r;
    const InfoTabella info = EsaminaTabella(file);
    r.Record = info.Record;
    const RisultatoAmmortizzatori calcolo = CalcolaAmmortizzatori(archivio, p);
    r.Avvisi = calcolo.Avvisi;
    if (calcolo.Fermato) {
        r.Esito = EsitoTabella::Fermata;
        return r;
    }
    std::string bytes = Contenuto(archivio, p, 0, calcolo);
    const auto record = static_cast<std::int32_t>(bytes.size() / LunghezzaRecord);
    if (!ScriviTabella(file, std::move(bytes))) return r;
    r.Record = record;
    r.Esito = EsitoTabella::Pronta;
    return r;
}

bool LeggiTabella(const std::filesystem::path& file, std::vector<RecordAmmortizzatori>& record) {
    std::string bytes;
    if (!common::LeggiFileIntero(file, bytes)) return false;
    record = RecordDa(bytes);
    return true;
}

} // namespace forecast::ammortizzatori
