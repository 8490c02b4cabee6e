#include "stats/tables/StoreTabellone.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"
#include "stats/tables/TabelloneSuper.h"

#include <algorithm>
#include <memory>
#include <optional>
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
    // Whether the records of draw n (one a file) hold what the store could have written.
    std::function<bool(std::int32_t n, const std::vector<const std::uint8_t*>& record)> valido;
    // A stop or a draw that can't be made still writes the draws done before it.
    bool ConservaParziale = false;
};

// What the records may hold: every entry in its range, the entries packed from the first and
// the level counts in step with them. A record overwritten, or a file cut and patched,
// fails here before any window lists a value of it.
bool Vuoto(const std::uint8_t* p, std::size_t n) {
    return std::all_of(p, p + n, [](std::uint8_t b) { return b == 0; });
}

// An entry's numbers: each 0..90 (0 once it came out again), as many still open as its level.
bool NumeriDelLivello(const std::uint8_t* numeri, int quanti, int livello) {
    int aperti = 0;
    for (int i = 0; i < quanti; ++i) {
        if (numeri[i] > 90) return false;
        aperti += numeri[i] != 0;
    }
    return aperti == livello;
}

// The entries of a record, packed from the first: each checked by voce, which gives its
// level (1..livelli) or 0 when it is out of range; per level, how many.
template <typename Voce>
bool Voci(const std::uint8_t* record, int voci, std::size_t lunghezza, int livelli, std::vector<int>& perLivello,
          int& piene, Voce voce) {
    perLivello.assign(static_cast<std::size_t>(livelli) + 1, 0);
    piene = 0;
    for (int i = 0; i < voci; ++i) {
        const std::uint8_t* v = record + static_cast<std::size_t>(i) * lunghezza;
        if (Vuoto(v, lunghezza)) continue;
        if (piene != i) return false; // an entry after an empty one
        const int l = voce(v);
        if (l < 1 || l > livelli) return false;
        ++perLivello[static_cast<std::size_t>(l)];
        ++piene;
    }
    return true;
}

// A draw before the look-back: the empty record, and the level counts all 255.
bool PrimaDelLookBack(const std::vector<const std::uint8_t*>& r, std::size_t tabella, std::size_t livelli) {
    return Vuoto(r[0], tabella) && std::all_of(r[1], r[1] + livelli, [](std::uint8_t b) { return b == 255; });
}

bool ValidoRuota(std::int32_t n, const std::vector<const std::uint8_t*>& r) {
    if (n < LookBackTabellone) return PrimaDelLookBack(r, sizeof(RecordTabellone), sizeof(RecordLivelli));
    std::vector<int> perLivello;
    int piene = 0;
    const bool voci = Voci(r[0], VociTabellone, BytesRigaTabellone, 5, perLivello, piene, [](const std::uint8_t* v) {
        // RC as its digits, left-aligned in three characters.
        int rc = 0, cifre = 0;
        for (int c = 0; c < 3; ++c) {
            if (v[c] >= '0' && v[c] <= '9' && cifre == c) {
                rc = rc * 10 + (v[c] - '0');
                ++cifre;
            } else if (v[c] != ' ') {
                return 0;
            }
        }
        const int livello = v[4] - '0';
        if (cifre == 0 || rc >= LookBackTabellone || livello < 1 || livello > 5) return 0;
        if (!NumeriDelLivello(v + 5, 5, livello) || v[10] > 99 || v[11] > 99) return 0;
        return livello;
    });
    if (!voci) return false;
    // The level file counts every row; the record keeps the oldest sixty of them.
    int righe = 0;
    for (int l = 1; l <= 5; ++l) {
        const int conta = r[1][l - 1];
        if (perLivello[static_cast<std::size_t>(l)] > conta) return false;
        righe += conta;
    }
    return righe <= LookBackTabellone && piene == std::min(righe, VociTabellone) &&
           (righe > VociTabellone || std::equal(perLivello.begin() + 1, perLivello.end(), r[1]));
}

bool ValidoSuper(std::int32_t n, const std::vector<const std::uint8_t*>& r) {
    if (n < LookBackTabelloneSuper)
        return PrimaDelLookBack(r, sizeof(RecordTabelloneSuper), sizeof(RecordLivelliSuper));
    std::vector<int> perLivello;
    int piene = 0;
    const bool voci =
        Voci(r[0], VociTabelloneSuper, BytesRigaTabelloneSuper, 6, perLivello, piene, [n](const std::uint8_t* v) {
            const int livello = v[2] - '0';
            const std::int32_t indice = IndiceDaBytesSuper(v[9], v[10]);
            if (v[0] >= LookBackTabelloneSuper || livello < 1 || livello > 6 || v[10] > 99 || indice > n ||
                indice <= n - LookBackTabelloneSuper || !NumeriDelLivello(v + 3, 6, livello))
                return 0;
            return livello;
        });
    // Every row is in the record: the counts are its entries'.
    return voci && std::equal(perLivello.begin() + 1, perLivello.end(), r[1]);
}

bool Valido10eLotto(std::int32_t n, const std::vector<const std::uint8_t*>& r) {
    if (n < LookBackTabellone10eLotto) return Vuoto(r[0], sizeof(RecordTabellone10eLotto));
    std::vector<int> perLivello;
    int piene = 0;
    return Voci(r[0], VociTabellone10eLotto, BytesRiga10eLotto, 20, perLivello, piene, [](const std::uint8_t* v) {
        const int livello = v[2];
        if (v[0] >= LookBackTabellone10eLotto || livello < 1 || livello > 20 || v[23] > 99 || v[24] > 99 ||
            !NumeriDelLivello(v + 3, 20, livello))
            return 0;
        return livello;
    });
}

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
            },
            ValidoRuota};
}

Store Store10eLotto(const std::filesystem::path& f, std::span<const common::RecordEstrazione> archivio) {
    return {{f},
            {sizeof(RecordTabellone10eLotto)},
            [archivio](std::int32_t n, std::vector<std::string>& c) {
                RecordTabellone10eLotto record;
                CalcolaRecordTabellone10eLotto(archivio, n, record);
                c[0].append(reinterpret_cast<const char*>(record.data()), record.size());
                return true;
            },
            Valido10eLotto};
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
            },
            ValidoSuper};
    s.ConservaParziale = true;
    return s;
}

std::filesystem::path GiornaleDi(const Store& s) { return s.file.front().parent_path() / common::NomeGiornale; }

// The files' contents (a missing file is empty) after a crashed write was settled; nothing
// when a file is there but can't be read, or is longer than a record for each of the
// archive's totale draws: the store disagrees, told by the size on disk before reading.
std::optional<std::vector<std::string>> Leggi(const Store& s, std::size_t totale,
                                              std::vector<common::ContenutoLetto>* letti = nullptr) {
    common::CompletaGiornale(GiornaleDi(s));
    std::vector<std::string> contenuti(s.file.size());
    if (letti) letti->assign(s.file.size(), common::ContenutoLetto::Mancante());
    for (std::size_t i = 0; i < s.file.size(); ++i) {
        std::error_code ec;
        if (!std::filesystem::exists(s.file[i], ec)) continue;
        const std::uintmax_t massimo = std::uintmax_t{totale} * s.lunghezza[i];
        if (!common::LeggiFileIntero(s.file[i], contenuti[i], massimo)) return std::nullopt;
        if (letti) (*letti)[i] = common::ContenutoLetto::Di(contenuti[i]);
    }
    return contenuti;
}

std::int32_t Draws(const Store& s, const std::optional<std::vector<std::string>>& letti, std::size_t totale) {
    if (!letti) return -1;
    const std::vector<std::string>& contenuti = *letti;
    if (contenuti[0].size() % s.lunghezza[0] != 0) return -1;
    const std::size_t draws = contenuti[0].size() / s.lunghezza[0];
    for (std::size_t i = 1; i < s.file.size(); ++i)
        if (contenuti[i].size() != draws * s.lunghezza[i]) return -1;
    if (draws > totale) return -1;
    if (draws == 0) return 0;
    std::vector<const std::uint8_t*> record(s.file.size());
    for (std::size_t d = 0; d < draws; ++d) {
        for (std::size_t i = 0; i < s.file.size(); ++i)
            record[i] = reinterpret_cast<const std::uint8_t*>(contenuti[i].data()) + d * s.lunghezza[i];
        if (!s.valido(static_cast<std::int32_t>(d + 1), record)) return -1;
    }
    // A store made over an archive since corrected no longer matches its last draw.
    std::vector<std::string> ultimo(s.file.size());
    if (!s.aggiungi(static_cast<std::int32_t>(draws), ultimo)) return -1;
    for (std::size_t i = 0; i < s.file.size(); ++i)
        if (contenuti[i].compare(contenuti[i].size() - s.lunghezza[i], s.lunghezza[i], ultimo[i]) != 0) return -1;
    return static_cast<std::int32_t>(draws);
}

EsitoStore Estendi(const Store& s, std::vector<std::string> contenuti, std::int32_t presenti, std::int32_t fino,
                   const AvanzamentoStore& avanzamento, std::vector<common::ContenutoLetto> letti = {}) {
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
    common::ScritturaGiornale scrittura(GiornaleDi(s));
    // Extended from what was read: a store another program changed meanwhile is left as it is.
    letti.resize(s.file.size());
    for (std::size_t i = 0; i < s.file.size(); ++i)
        scrittura.Sostituisci(s.file[i], std::move(contenuti[i]), std::move(letti[i]));
    return scrittura.Esegui() ? esito : EsitoStore::Errore;
}

EsitoStore Aggiorna(const Store& s, std::size_t totale, std::int32_t fino, const AvanzamentoStore& avanzamento) {
    std::vector<common::ContenutoLetto> letti;
    auto contenuti = Leggi(s, totale, &letti);
    const std::int32_t presenti = Draws(s, contenuti, totale);
    if (presenti < 0) return EsitoStore::Incongruente;
    return Estendi(s, std::move(*contenuti), presenti, std::min<std::int32_t>(fino, static_cast<std::int32_t>(totale)),
                   avanzamento, std::move(letti));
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
    return Draws(s, Leggi(s, archivio.size()), archivio.size());
}

std::int32_t DrawsTabellone10eLotto(const std::filesystem::path& file,
                                    std::span<const common::RecordEstrazione> archivio) {
    const Store s = Store10eLotto(file, archivio);
    return Draws(s, Leggi(s, archivio.size()), archivio.size());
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
    return Draws(s, Leggi(s, archivio.size()), archivio.size());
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
