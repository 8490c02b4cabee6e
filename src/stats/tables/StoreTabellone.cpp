#include "stats/tables/StoreTabellone.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"
#include "stats/tables/TabelloneSuper.h"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace stats {

namespace {

// One store: its files, each with its record length, and how the records of a draw are made
// (false: they could not be, and nothing was appended).
struct Store {
    std::vector<std::filesystem::path> file;
    std::vector<std::size_t> lunghezza;
    std::function<bool(std::int32_t n, std::vector<std::string>& contenuti)> aggiungi;
    // A stop or a draw that can't be made still writes the draws done before it.
    bool ConservaParziale = false;
};

Store StoreRuota(const FileTabellone& f, std::span<const common::RecordEstrazione> archivio, int ruota) {
    return {{f.Tabella, f.Livelli},
            {sizeof(RecordTabellone), sizeof(RecordLivelli)},
            [archivio, ruota](std::int32_t n, std::vector<std::string>& c) {
                RecordTabellone record;
                RecordLivelli livelli;
                CalcolaRecordTabellone(archivio, n, ruota, record, livelli);
                c[0].append(reinterpret_cast<const char*>(record.data()), record.size());
                c[1].append(reinterpret_cast<const char*>(livelli.data()), livelli.size());
                return true;
            }};
}

Store Store10eLotto(const std::filesystem::path& f, std::span<const common::RecordEstrazione> archivio) {
    return {{f}, {sizeof(RecordTabellone10eLotto)}, [archivio](std::int32_t n, std::vector<std::string>& c) {
                RecordTabellone10eLotto record;
                CalcolaRecordTabellone10eLotto(archivio, n, record);
                c[0].append(reinterpret_cast<const char*>(record.data()), record.size());
                return true;
            }};
}

Store StoreSuper(const FileTabellone& f, std::span<const common::RecordSuperEnalotto> archivio) {
    // Where every number comes out next, once for the whole archive.
    auto uscite = std::make_shared<const UsciteSuper>(archivio);
    Store s{{f.Tabella, f.Livelli},
            {sizeof(RecordTabelloneSuper), sizeof(RecordLivelliSuper)},
            [uscite](std::int32_t n, std::vector<std::string>& c) {
                RecordTabelloneSuper record;
                RecordLivelliSuper livelli;
                if (!CalcolaRigaTabelloneSuper(*uscite, n, record, livelli)) return false;
                c[0].append(reinterpret_cast<const char*>(record.data()), record.size());
                c[1].append(reinterpret_cast<const char*>(livelli.data()), livelli.size());
                return true;
            }};
    s.ConservaParziale = true;
    return s;
}

std::filesystem::path GiornaleDi(const Store& s) { return s.file.front().parent_path() / common::NomeGiornale; }

// The files' contents (a missing file is empty) after a crashed write was settled.
std::vector<std::string> Leggi(const Store& s) {
    common::CompletaGiornale(GiornaleDi(s));
    std::vector<std::string> contenuti(s.file.size());
    for (std::size_t i = 0; i < s.file.size(); ++i) {
        std::error_code ec;
        if (std::filesystem::exists(s.file[i], ec) && !common::LeggiFileIntero(s.file[i], contenuti[i]))
            contenuti[i].clear();
    }
    return contenuti;
}

std::int32_t Draws(const Store& s, const std::vector<std::string>& contenuti, std::size_t totale) {
    if (contenuti[0].size() % s.lunghezza[0] != 0) return -1;
    const std::size_t draws = contenuti[0].size() / s.lunghezza[0];
    for (std::size_t i = 1; i < s.file.size(); ++i)
        if (contenuti[i].size() != draws * s.lunghezza[i]) return -1;
    if (draws > totale) return -1;
    if (draws == 0) return 0;
    // A store made over an archive since corrected no longer matches its last draw.
    std::vector<std::string> ultimo(s.file.size());
    if (!s.aggiungi(static_cast<std::int32_t>(draws), ultimo)) return -1;
    for (std::size_t i = 0; i < s.file.size(); ++i)
        if (contenuti[i].compare(contenuti[i].size() - s.lunghezza[i], s.lunghezza[i], ultimo[i]) != 0) return -1;
    return static_cast<std::int32_t>(draws);
}

EsitoStore Estendi(const Store& s, std::vector<std::string> contenuti, std::int32_t presenti, std::int32_t fino,
                   const AvanzamentoStore& avanzamento) {
    EsitoStore esito = EsitoStore::Aggiornato;
    std::int32_t fatti = presenti;
    for (std::int32_t n = presenti + 1; n <= fino; ++n) {
        if (!s.aggiungi(n, contenuti)) {
            esito = EsitoStore::Incalcolabile;
            break;
        }
        fatti = n;
        if (avanzamento && !avanzamento(n, fino)) {
            esito = EsitoStore::Fermato;
            break;
        }
    }
    if (esito != EsitoStore::Aggiornato && !s.ConservaParziale) return esito;
    if (fatti == presenti && presenti > 0) return esito;
    std::error_code ec;
    std::filesystem::create_directories(s.file.front().parent_path(), ec);
    common::ScritturaGiornale scrittura(GiornaleDi(s));
    for (std::size_t i = 0; i < s.file.size(); ++i) scrittura.Sostituisci(s.file[i], std::move(contenuti[i]));
    return scrittura.Esegui() ? esito : EsitoStore::Errore;
}

EsitoStore Aggiorna(const Store& s, std::size_t totale, std::int32_t fino, const AvanzamentoStore& avanzamento) {
    auto contenuti = Leggi(s);
    const std::int32_t presenti = Draws(s, contenuti, totale);
    if (presenti < 0) return EsitoStore::Incongruente;
    return Estendi(s, std::move(contenuti), presenti, std::min<std::int32_t>(fino, static_cast<std::int32_t>(totale)),
                   avanzamento);
}

EsitoStore Ricostruisci(const Store& s, std::size_t totale, std::int32_t fino, const AvanzamentoStore& avanzamento) {
    common::CompletaGiornale(GiornaleDi(s));
    return Estendi(s, std::vector<std::string>(s.file.size()), 0,
                   std::min<std::int32_t>(fino, static_cast<std::int32_t>(totale)), avanzamento);
}

} // namespace

bool PercorsiTabellone(const std::filesystem::path& cartella, int ruota, std::string_view nomeArchivio,
                       FileTabellone& file) {
    if (ruota < 1 || ruota > 11) return false;
    // The name becomes part of a file name: no separator, drive or control character may
    // carry it out of the folder or make it no name at all.
    for (const char c : nomeArchivio)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
    const std::string base =
        std::string(common::SigleRuoteLotto[static_cast<std::size_t>(ruota)]) + "_" + std::string(nomeArchivio);
    file.Tabella = cartella / (base + "_Tab.ind");
    file.Livelli = cartella / (base + "_Liv.ind");
    return true;
}

std::filesystem::path PercorsoTabellone10eLotto(const std::filesystem::path& cartella) {
    return cartella / "Stor_10eLotto_Tab.ind";
}

FileTabellone PercorsiTabelloneSuper(const std::filesystem::path& cartella) {
    return {cartella / "Superenalotto_Tab.ind", cartella / "Superenalotto_Liv.ind"};
}

std::int32_t DrawsTabellone(const FileTabellone& file, std::span<const common::RecordEstrazione> archivio, int ruota) {
    const Store s = StoreRuota(file, archivio, ruota);
    return Draws(s, Leggi(s), archivio.size());
}

std::int32_t DrawsTabellone10eLotto(const std::filesystem::path& file,
                                    std::span<const common::RecordEstrazione> archivio) {
    const Store s = Store10eLotto(file, archivio);
    return Draws(s, Leggi(s), archivio.size());
}

EsitoStore AggiornaTabellone(const FileTabellone& file, std::span<const common::RecordEstrazione> archivio,
                             int ruota, std::int32_t fino, const AvanzamentoStore& avanzamento) {
    return Aggiorna(StoreRuota(file, archivio, ruota), archivio.size(), fino, avanzamento);
}

EsitoStore RicostruisciTabellone(const FileTabellone& file, std::span<const common::RecordEstrazione> archivio,
                                 int ruota, std::int32_t fino, const AvanzamentoStore& avanzamento) {
    return Ricostruisci(StoreRuota(file, archivio, ruota), archivio.size(), fino, avanzamento);
}

EsitoStore AggiornaTabellone10eLotto(const std::filesystem::path& file,
                                     std::span<const common::RecordEstrazione> archivio, std::int32_t fino,
                                     const AvanzamentoStore& avanzamento) {
    return Aggiorna(Store10eLotto(file, archivio), archivio.size(), fino, avanzamento);
}

EsitoStore RicostruisciTabellone10eLotto(const std::filesystem::path& file,
                                         std::span<const common::RecordEstrazione> archivio, std::int32_t fino,
                                         const AvanzamentoStore& avanzamento) {
    return Ricostruisci(Store10eLotto(file, archivio), archivio.size(), fino, avanzamento);
}

std::int32_t DrawsTabelloneSuper(const FileTabellone& file, std::span<const common::RecordSuperEnalotto> archivio) {
    const Store s = StoreSuper(file, archivio);
    return Draws(s, Leggi(s), archivio.size());
}

EsitoStore AggiornaTabelloneSuper(const FileTabellone& file, std::span<const common::RecordSuperEnalotto> archivio,
                                  std::int32_t fino, const AvanzamentoStore& avanzamento) {
    return Aggiorna(StoreSuper(file, archivio), archivio.size(), fino, avanzamento);
}

EsitoStore RicostruisciTabelloneSuper(const FileTabellone& file, std::span<const common::RecordSuperEnalotto> archivio,
                                      std::int32_t fino, const AvanzamentoStore& avanzamento) {
    return Ricostruisci(StoreSuper(file, archivio), archivio.size(), fino, avanzamento);
}

} // namespace stats
