/*
 * Opens, rereads and writes the Lotto draws, their index of years and the SuperEnalotto draws, all
 * held in the shared context, and answers requests for dates and numbers from the records in
 * memory. The index is derived from the draws: it is rebuilt on opening when it disagrees with
 * them, and a change of draws that alters it stores both in one journalled write. The counts of
 * usable draws bound the readers further down, so they are taken again after each reopening. Dates
 * follow the current game, while the wheel readers use the Lotto archive alone.
 */
#include "common/ArchivioLotto.h"

#include "common/Context.h"
#include "common/ControlloArchivi.h"
#include "common/Giornale.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace common {

namespace {

// An archive that already has a path is left alone, even if its last read failed; its Letto state
// then decides whether it may be written.
template <class Record>
void ApriSeChiuso(Archivio<Record>& archivio, std::string_view file) {
    if (archivio.Percorso().empty()) archivio.Apri(PercorsoFile(file));
}

std::string PrimaMinuscola(std::string nome) {
    if (!nome.empty() && nome[0] >= 'A' && nome[0] <= 'Z') nome[0] = static_cast<char>(nome[0] + 32);
    return nome;
}

// Elements 1..ub (at most five) in ascending order. A sorting network without branches:
// the analyses sort every wheel of every draw, and random numbers defeat branch prediction.
void OrdinaCinque(NumeriRuota& r) {
    std::array<std::int32_t, 5> t;
    // Unused places hold the largest value, so they sink to the end and the real numbers fill the
    // first ub places: 50, 12, 33 with ub = 3 come back as 12, 33, 50, and v[4] and v[5] are not
    // touched.
    t.fill(std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < r.ub && i < 5; ++i) t[static_cast<std::size_t>(i)] = r.v[static_cast<std::size_t>(i + 1)];
    auto cx = [&t](std::size_t a, std::size_t b) {
        std::int32_t lo = std::min(t[a], t[b]), hi = std::max(t[a], t[b]);
        t[a] = lo;
        t[b] = hi;
    };
    // The pairs and their order form the network: the result is sorted only if all nine exchanges
    // run in this sequence.
    cx(0, 3), cx(1, 4), cx(0, 2), cx(1, 3), cx(0, 1), cx(2, 4), cx(1, 2), cx(3, 4), cx(2, 3);
    for (int i = 0; i < r.ub && i < 5; ++i) r.v[static_cast<std::size_t>(i + 1)] = t[static_cast<std::size_t>(i)];
}

void ContaUtilizzabili(Context& c) {
    c.NumeroEstrazioni = RecordUtilizzabili(c.Estrazioni.Tutti());
    c.NumeroEstrazioniSuper = RecordUtilizzabili(c.SuperEnalotto.Tutti());
}

std::string BytesDi(std::span<const RecordAnno> anni) {
    return std::string(reinterpret_cast<const char*>(anni.data()), anni.size() * sizeof(RecordAnno));
}

} // namespace

std::filesystem::path GiornaleArchivi() { return PercorsoFile("\\Archivi") / NomeGiornale; }
std::filesystem::path GiornaleProgramma() { return ctx().PercorsoApp / NomeGiornale; }

// One entry for each year that is later than those already entered, with the number of its first
// draw. Draws dated 1871, 1871 and 1872 give 1871 at 1 and 1872 at 3. A date that goes back to an
// earlier year adds nothing, so the index keeps rising.
std::vector<RecordAnno> IndiceAnni(std::span<const RecordEstrazione> estrazioni) {
    std::vector<RecordAnno> anni;
    int ultimo = 0;
    for (std::size_t i = 0; i < estrazioni.size(); ++i) {
        std::int32_t data;
        // A record without a readable date is skipped but still counted in i, so the entries keep
        // pointing at real record numbers.
        if (!DataRecord(estrazioni[i], data)) continue;
        int y, m, d;
        vb::SplitDate(data, y, m, d);
        if (y <= ultimo) continue;
        anni.push_back(NuovoRecordAnno(y, static_cast<std::int32_t>(i + 1)));
        ultimo = y;
    }
    return anni;
}

// Works out the index afresh and compares the year and the first draw entry by entry, not the raw
// bytes of the records.
bool IndiceAnniCoerente(std::span<const RecordAnno> anni, std::span<const RecordEstrazione> estrazioni) {
    const std::vector<RecordAnno> atteso = IndiceAnni(estrazioni);
    if (anni.size() != atteso.size()) return false;
    for (std::size_t i = 0; i < anni.size(); ++i) {
        // Read as the date search reads it.
        if (std::string_view(anni[i].Anno, 4) != std::string_view(atteso[i].Anno, 4) ||
            PrimaDellAnno(anni[i]) != PrimaDellAnno(atteso[i]))
            return false;
    }
    return true;
}

void ApriArchivi() {
    Context& c = ctx();
    c.Estrazioni.Apri(PercorsoFile("\\Archivi\\Estrazioni.ind"));
    c.Anni.Apri(PercorsoFile("\\Archivi\\anni.ind"));
    c.SuperEnalotto.Apri(PercorsoFile("\\Archivi\\SuperEnalotto.ind"));
    if (c.Estrazioni.Conta() > 0 && !IndiceAnniCoerente(c.Anni.Tutti(), c.Estrazioni.Tutti())) {
        // Rebuilt from the archive as it stands while no other program writes there; one writing
        // now leaves the index as its own write makes it.
        const EsclusioneScrittura esclusione(std::vector<std::filesystem::path>{GiornaleArchivi().parent_path()});
        if (esclusione.Presa()) {
            // Both are read again under the exclusion, because another program may have written
            // between the first read and this point; the test below is then repeated on the fresh
            // records and may find nothing left to do.
            c.Estrazioni.Riapri();
            c.Anni.Riapri();
        }
        if (esclusione.Presa() && c.Estrazioni.Letto() && c.Estrazioni.Conta() > 0 &&
            !IndiceAnniCoerente(c.Anni.Tutti(), c.Estrazioni.Tutti())) {
            const std::vector<RecordAnno> anni = IndiceAnni(c.Estrazioni.Tutti());
            ScritturaGiornale scrittura(GiornaleArchivi());
            scrittura.Sostituisci(c.Anni.Percorso(), BytesDi(anni));
            // A folder that can't be written keeps the old index: the search does not trust it blindly.
            if (scrittura.Esegui()) c.Anni.Scritto(anni.size());
            // Scritto has to come before this read: an index rebuilt with fewer entries than were
            // read earlier would otherwise be taken for a file cut from outside, and refused.
            c.Anni.Riapri();
        }
    }
    ContaUtilizzabili(c);
    InizializzaPrimaEstrazioneRuote();
}

std::filesystem::path FileEstrazioni() {
    const std::filesystem::path& aperto = ctx().Estrazioni.Percorso();
    return aperto.empty() ? PercorsoFile("\\Archivi\\Estrazioni.ind") : aperto;
}

bool RicontaArchivi() {
    Context& c = ctx();
    // A failed read is tried once more. Letto then accepts the case where Riapri returns false
    // without an error: a missing file from which no record was ever read.
    const auto rileggi = [](auto& archivio) { return archivio.Riapri() || archivio.Riapri() || archivio.Letto(); };
    // Each result is stored before they are combined, so a failure in one archive does not keep
    // the others from being reread.
    const bool estrazioni = rileggi(c.Estrazioni), anni = rileggi(c.Anni), super = rileggi(c.SuperEnalotto);
    ContaUtilizzabili(c);
    InizializzaPrimaEstrazioneRuote();
    return estrazioni && anni && super;
}

// Describes the first shortened archive found, in the order draws, index, SuperEnalotto; the text
// is empty when none is.
std::string ArchivioRidotto() {
    const Context& c = ctx();
    const auto descrivi = [](const auto& archivio) -> std::string {
        if (!archivio.Ridotto()) return {};
        return "L'archivio " + archivio.Percorso().string() +
               " è stato svuotato, eliminato o accorciato mentre il programma era aperto (" +
               (archivio.SulDisco() < 0 ? std::string("file mancante")
                                        : std::to_string(archivio.SulDisco()) + " record sul disco") +
               ", " + std::to_string(archivio.Attesi()) + " letti)";
    };
    for (std::string testo : {descrivi(c.Estrazioni), descrivi(c.Anni), descrivi(c.SuperEnalotto)})
        if (!testo.empty()) return testo;
    return {};
}

// Stores draws from number n on, together with the index they lead to. ConNuovi throws before
// anything is written if the archive was not read whole or n is outside 1 to Conta() + 1. Both
// files go through one journal, so draws and index change together.
void ScriviEstrazioni(std::int32_t n, std::span<const RecordEstrazione> records) {
    Context& c = ctx();
    ApriSeChiuso(c.Estrazioni, "\\Archivi\\Estrazioni.ind");
    ApriSeChiuso(c.Anni, "\\Archivi\\anni.ind");
    const std::vector<RecordEstrazione> tutte = c.Estrazioni.ConNuovi(n, records);
    ScritturaGiornale scrittura(GiornaleArchivi());
    // Passing the content last read makes the replacement depend on the file still holding it, so
    // draws stored meanwhile by another program are not overwritten.
    scrittura.Sostituisci(
        c.Estrazioni.Percorso(),
        std::string(reinterpret_cast<const char*>(tutte.data()), tutte.size() * sizeof(RecordEstrazione)),
        c.Estrazioni.Contenuto());
    // Written once per change, and only when the change moved a year's first draw.
    std::optional<std::size_t> anni;
    if (!IndiceAnniCoerente(c.Anni.Tutti(), tutte)) {
        const std::vector<RecordAnno> indice = IndiceAnni(tutte);
        scrittura.Sostituisci(c.Anni.Percorso(), BytesDi(indice), c.Anni.Contenuto());
        anni = indice.size();
    }
    // A failed write left the files as they were: so are the records in memory.
    if (!scrittura.Esegui()) SollevaErrore(ErrAccessoFile);
    // The new sizes are declared before the rereading, which would otherwise judge a shorter index
    // as cut from outside.
    c.Estrazioni.Scritto(tutte.size());
    if (anni) c.Anni.Scritto(*anni);
    c.Estrazioni.Riapri();
    c.Anni.Riapri();
    ContaUtilizzabili(c);
}

RecordAnno NuovoRecordAnno(int anno, std::int32_t primaEstrazione) {
    RecordAnno r;
    std::string a = vb::Format(anno, "0000");
    std::string p = std::to_string(primaEstrazione);
    // The field has a fixed width and no terminating zero: draw 1 becomes "1" followed by blanks.
    p.resize(sizeof r.PrimaEstrazione, ' ');
    std::memcpy(r.Anno, a.data(), sizeof r.Anno);
    std::memcpy(r.PrimaEstrazione, p.data(), sizeof r.PrimaEstrazione);
    r.Fine = '\r';
    return r;
}

void CaricaNomiRuote() {
    // Each name is padded to ten characters. "Tutte" takes place 0, so wheels 1 to 11 index the
    // array directly.
    static const std::array<std::string, 12> nomi{"Tutte     ", "Bari      ", "Cagliari  ", "Firenze   ",
                                                  "Genova    ", "Milano    ", "Napoli    ", "Palermo   ",
                                                  "Roma      ", "Torino    ", "Venezia   ", "Nazionale "};
    ctx().NomiRuote = nomi;
    for (std::size_t w = 0; w < SigleRuoteLotto.size(); ++w) ctx().SigleRuote[w] = SigleRuoteLotto[w];
}

// Inherits the rules of DataEstrazione: n is brought into range, and an empty archive yields the
// serial of the default date.
std::int32_t SerialeEstrazione(std::int32_t n) {
    std::int32_t s = 0;
    vb::ParseData(DataEstrazione(n), s);
    return s;
}

std::string DataEstrazione(std::int32_t n, bool annoBreve, bool dataLunga, bool annoPrima) {
    static const std::string predefinita = "07/01/1871";
    Context& c = ctx();
    try {
        std::string data;
        // Brings n into the archive: with 100 draws, 0 reads draw 1 and 500 reads draw 100. With
        // no draws, n = 5 becomes 0, Leggi throws, and the handler at the end returns the default
        // date.
        auto indice = [](std::int32_t i, std::int32_t conta) { return i > conta ? conta : (i < 1 ? 1 : i); };
        if (c.GiocoCorrente == GiocoLotto || c.GiocoCorrente == Gioco10eLotto) {
            data.assign(c.Estrazioni.Leggi(indice(n, c.NumeroEstrazioni)).Data, 8);
        } else if (c.GiocoCorrente == GiocoSuperEnalotto) {
            // The draw also stays in the context as the current one, so asking for a date in this
            // game changes shared state.
            c.EstrazioneSuperCorrente = c.SuperEnalotto.Leggi(indice(n, c.NumeroEstrazioniSuper));
            data.assign(c.EstrazioneSuperCorrente.Data, 8);
        } else {
            return predefinita;
        }
        // The stored date is eight digits without separators: "07011871" gives 07, 01 and 1871. If
        // several flags are set, annoPrima wins over annoBreve, and annoBreve over dataLunga.
        std::string dd = data.substr(0, 2), mm = data.substr(2, 2), yyyy = data.substr(4, 4);
        if (annoPrima) return yyyy + "/" + mm + "/" + dd;
        if (annoBreve) return dd + "/" + mm + "/" + yyyy.substr(2, 2);
        if (dataLunga) {
            // The long date of the Italian systems the program serves: "domenica 7 gennaio 1871".
            std::int32_t serial;
            if (!vb::ParseData(dd + "/" + mm + "/" + yyyy, serial)) return predefinita;
            int y, m, d;
            vb::SplitDate(serial, y, m, d);
            return PrimaMinuscola(vb::NomeGiorno(vb::Weekday(serial))) + " " + std::to_string(d) + " " +
                   PrimaMinuscola(vb::NomeMese(m)) + " " + std::to_string(y);
        }
        return dd + "/" + mm + "/" + yyyy;
    } catch (...) {
        return predefinita;
    }
}

// The numbers of one wheel in one draw, in v[1] to v[ub]. A draw or wheel out of range gives the
// result as constructed. Without filtra all five are copied, zeros included.
NumeriRuota LeggiNumeriRuota(std::int32_t n, std::int32_t ruota, bool ordina, bool filtra) {
    NumeriRuota r;
    const Context& c = ctx();
    if (n < 1 || n > c.NumeroEstrazioni || ruota < 1 || ruota > 11) return r;
    const std::uint8_t* numeri = c.Estrazioni.Leggi(n).Ruote[ruota - 1];
    if (!filtra) {
        for (int i = 0; i < 5; ++i) r.v[static_cast<std::size_t>(i + 1)] = numeri[i];
        r.ub = 5;
    } else {
        for (int i = 0; i < 5; ++i) {
            // A missing number ends the reading: what was gathered is returned as it is.
            if (numeri[i] == 0) return r;
            // The test against 90 comes first because the number is then used as an index into
            // NumeriConsentiti.
            if (numeri[i] <= 90 && c.NumeriConsentiti[numeri[i]]) r.v[static_cast<std::size_t>(++r.ub)] = numeri[i];
        }
    }
    if (ordina) {
        // Only a filtered reading can get here with ub = 0: five numbers were present and none was
        // allowed. The -1 in v[0] marks that case.
        if (r.ub == 0)
            r.v[0] = -1;
        else
            OrdinaCinque(r);
    }
    return r;
}

// Out-of-range arguments give 0, the same value a missing number has in the archive, so callers
// can't tell the two apart.
std::int16_t LeggiEstratto(std::int32_t n, std::int32_t ruota, std::int32_t posizione) {
    const Context& c = ctx();
    if (n < 1 || n > c.NumeroEstrazioni || ruota < 1 || ruota > 11 || posizione < 1 || posizione > 5) return 0;
    return c.Estrazioni.Leggi(n).Ruote[ruota - 1][posizione - 1];
}

void AggiornaUltimaEstrazione() {
    Context& c = ctx();
    // Stays empty for another game, with the setting off or with no usable draws; the panel is
    // still called, and receives the empty value.
    std::optional<Context::UltimaEstrazione> ultima;
    if (c.GiocoCorrente >= GiocoLotto && c.GiocoCorrente <= GiocoSuperEnalotto &&
        LeggiIni("Quintara11", SezioneSettings(), "UltimaEstrazione", "Y") == "Y") {
        std::int32_t conta;
        std::string data;
        if (c.GiocoCorrente == GiocoSuperEnalotto) {
            conta = c.NumeroEstrazioniSuper;
            if (conta > 0) {
                c.EstrazioneSuperCorrente = c.SuperEnalotto.Leggi(conta);
                data.assign(c.EstrazioneSuperCorrente.Data, 8);
            }
        } else {
            conta = c.NumeroEstrazioni;
            if (conta > 0) data.assign(c.Estrazioni.Leggi(conta).Data, 8);
        }
        // An archive that could not be read has no last draw to move the period to.
        if (conta > 0)
            ultima = Context::UltimaEstrazione{data.substr(0, 2) + "/" + data.substr(2, 2) + "/" + data.substr(4, 4), conta};
    }
    if (c.AggiornaPannelloDati) c.AggiornaPannelloDati(ultima);
}

} // namespace common
