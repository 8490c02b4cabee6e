/*
 * Reads a game's update records as a stream of bytes, judges them against the archive's last date,
 * and appends the newer draws to the archive. Bytes go through Aggiungi, which cuts them into
 * records for Record1; Fine then turns the gathered state into one verdict with the draws to add.
 * The two append functions share one routine that reads the archives, writes, and reads them
 * again, reporting through its answer and riletto. The message functions at the end put those
 * outcomes into words for the user.
 */
#include "archive/maintenance/AggiornamentoLotto.h"

#include "common/ArchivioDimostrativo.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Giornale.h"
#include "common/ControlloArchivi.h"
#include "common/SuperEnalotto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <exception>
#include <type_traits>

namespace archive {

using common::RecordEstrazione;

namespace {
// The two digits are not held to the same standard: giornoSettimana only has to lie in '1'..'7',
// while giornoData must also equal the weekday computed from the date.
std::string MotivoGiorniSettimana(char giornoSettimana, char giornoData, std::int32_t data) {
    auto cifra = [](char c) { return c >= '1' && c <= '7'; };
    if (!cifra(giornoSettimana) || !cifra(giornoData)) return "giorno della settimana non valido";
    if (giornoData - '0' != vb::Weekday(data)) return "giorno della settimana diverso da quello della data";
    return "";
}
} // namespace

// Returns at the first fault met, so the text names one problem even when a record has several.
// The date must already be decoded, since it is passed on to the weekday test.
std::string MotivoRecordNonValido(const RecordEstrazione& r, std::int32_t data) {
    if (r.NumeroAnno < 1) return "numero dell'estrazione 0";
    bool qualcuna = false;
    for (std::size_t w = 0; w < 11; ++w) {
        const auto& ruota = r.Ruote[w];
        std::string sigla(common::SigleRuoteLotto[w + 1]);
        // A wheel of five zeros counts as missing and is skipped before the number tests, which
        // would otherwise call it incomplete.
        if (std::all_of(std::begin(ruota), std::end(ruota), [](std::uint8_t n) { return n == 0; })) continue;
        qualcuna = true;
        for (int p = 0; p < 5; ++p) {
            // Past the skip above, a single 0 means a partly filled wheel: 5, 12, 0, 40, 7 stops
            // at p = 2 as incomplete.
            if (ruota[p] == 0) return "ruota " + sigla + " incompleta";
            if (ruota[p] > 90) return "numero " + std::to_string(ruota[p]) + " sulla ruota " + sigla;
            // Comparing with the earlier positions is enough to find any pair: in 5, 12, 5 the
            // repeat shows at p = 2 against q = 0.
            for (int q = 0; q < p; ++q)
                if (ruota[q] == ruota[p]) return "numero " + std::to_string(ruota[p]) + " ripetuto sulla ruota " + sigla;
        }
    }
    if (!qualcuna) return "tutte le ruote mancanti";
    return MotivoGiorniSettimana(r.GiornoSettimana, r.GiornoData, data);
}

std::string MotivoRecordNonValido(const common::RecordSuperEnalotto& r, std::int32_t data) {
    if (r.Concorso < 1) return "numero dell'estrazione 0";
    auto numero = [](std::uint8_t n) { return n >= 1 && n <= 90; };
    for (int p = 0; p < 6; ++p) {
        if (!numero(r.Numeri[p])) return "numero " + std::to_string(r.Numeri[p]) + " non valido";
        for (int q = 0; q < p; ++q)
            if (r.Numeri[q] == r.Numeri[p]) return "numero " + std::to_string(r.Numeri[p]) + " ripetuto";
    }
    // The range is tested before the search, and the six numbers have passed their own tests by
    // now, so a jolly refused here is either outside 1..90 or equal to one of them.
    if (!numero(r.Jolly) || std::find(std::begin(r.Numeri), std::end(r.Numeri), r.Jolly) != std::end(r.Numeri))
        return "jolly " + std::to_string(r.Jolly) + " non valido";
    // No lower bound is tested because 0 is accepted, meaning no superstar.
    if (r.SuperStar > 90) return "superstar " + std::to_string(r.SuperStar) + " non valido";
    return MotivoGiorniSettimana(r.GiornoSettimana, r.GiornoData, data);
}

// Takes the records one at a time in file order. Date faults set corrotto_, which stops the
// reading; content faults set NonValido and let it go on, because a later date fault must still
// turn the verdict into Corrotto.
template <class Record>
void ControlloFile<Record>::Record1(const Record& r) {
    using Esito = typename FileAggiornamentoDi<Record>::Esito;
    ++records_;
    std::int32_t d;
    const bool datata = common::DataRecord(r, d);
    // precedente_ is 0 until a first record is dated, which exempts that record from the order
    // test. An equal date is refused as well as an earlier one.
    if (!datata || (precedente_ && d <= precedente_)) {
        corrotto_ = true;
        // What the refusal names: the record and why, whatever was wrong before it.
        f_.recordErrato = records_;
        f_.motivo = !datata ? "data non valida"
                            : "data " + vb::FormatData(d) + " non successiva a quella del record precedente";
        return;
    }
    // Moved forward before the contents are judged, so the order test keeps working across records
    // with bad contents.
    precedente_ = d;
    if (records_ == 1) prima_ = d;
    // Past a bad record only the dates still matter: a disordered file is corrupt, whatever it holds.
    if (f_.esito == Esito::NonValido) return;
    // A date after today is a content fault, not a broken file: it gives NonValido, and the
    // contents are then not examined.
    std::string motivo = d > oggi_ ? "data " + vb::FormatData(d) + " successiva a oggi" : MotivoRecordNonValido(r, d);
    if (!motivo.empty()) {
        f_.esito = Esito::NonValido;
        f_.recordErrato = records_;
        f_.motivo = std::move(motivo);
        // One bad record refuses the whole file, so the draws already collected go too; the early
        // return above keeps later ones from being added.
        f_.nuovi.clear();
        return;
    }
    // With an archive date of 0 every dated draw is newer, so an empty archive receives the whole
    // file.
    if (d > ultimaArchivio_) f_.nuovi.push_back(r);
}

namespace {

// "è un file del Lotto" (or "del SuperEnalotto") when the bytes are whole records of the other
// game, the first one dated; "" otherwise.
template <class Record>
std::string AltroGioco(std::size_t byte, std::string_view inizio) {
    constexpr bool lotto = std::is_same_v<Record, common::RecordEstrazione>;
    using Altro = std::conditional_t<lotto, common::RecordSuperEnalotto, common::RecordEstrazione>;
    // The length alone proves little, as 660 bytes are both 10 Lotto records of 66 and 33
    // SuperEnalotto records of 20; hence the date test on the first record. Too few opening bytes
    // give no answer, which also keeps the copy below within bounds.
    if (byte % sizeof(Altro) != 0 || inizio.size() < sizeof(Altro)) return {};
    Altro a;
    std::memcpy(&a, inizio.data(), sizeof a);
    std::int32_t d = 0;
    if (!common::DataRecord(a, d)) return {};
    return lotto ? "è un file del SuperEnalotto" : "è un file del Lotto";
}

} // namespace

template <class Record>
void ControlloFile<Record>::Aggiungi(std::string_view pezzo) {
    constexpr std::size_t L = sizeof(Record);
    // The total and the opening bytes are updated before the loop and regardless of corrotto_,
    // because Fine needs the full length and the file's start even when the records are no longer
    // being read.
    byte_ += pezzo.size();
    constexpr std::size_t inizio = std::max(sizeof(common::RecordEstrazione), sizeof(common::RecordSuperEnalotto));
    if (inizio_.size() < inizio) inizio_.append(pezzo.substr(0, std::min(inizio - inizio_.size(), pezzo.size())));
    while (!pezzo.empty() && !corrotto_) {
        // A whole record is taken straight from the piece only when nothing is pending; otherwise
        // its bytes would be read out of step with those in resto_.
        if (resto_.empty() && pezzo.size() >= L) {
            Record r;
            std::memcpy(&r, pezzo.data(), L);
            pezzo.remove_prefix(L);
            Record1(r);
            continue;
        }
        // Takes just what completes the pending record. A first piece of 65536 bytes holds 992
        // Lotto records and leaves 64 bytes here; the next piece gives 2 to reach 66, then whole
        // records are read directly again.
        std::size_t quanti = std::min(L - resto_.size(), pezzo.size());
        resto_.append(pezzo.substr(0, quanti));
        pezzo.remove_prefix(quanti);
        if (resto_.size() == L) {
            Record r;
            std::memcpy(&r, resto_.data(), L);
            // Emptied before the next round, or the direct path above would stay closed and no
            // room would be left to fill.
            resto_.clear();
            Record1(r);
        }
    }
}

template <class Record>
FileAggiornamentoDi<Record> ControlloFile<Record>::Fine() {
    using Esito = typename FileAggiornamentoDi<Record>::Esito;
    // Tested before the other verdicts, so a date fault outranks bad contents. The result is built
    // afresh: its esito starts as Corrotto and it carries none of the draws collected so far.
    if (corrotto_) {
        FileAggiornamentoDi<Record> f;
        f.recordErrato = f_.recordErrato;
        f.motivo = f_.motivo;
        // Records cut at the wrong length read as nonsense dates: the length is what is wrong. A
        // file of the other game is named so.
        const std::string altro = AltroGioco<Record>(byte_, inizio_);
        f.altroGioco = altro;
        if (byte_ % sizeof(Record) != 0) {
            f.recordErrato = 0;
            f.motivo = "lunghezza di " + std::to_string(byte_) + " byte, non multipla dei " +
                       std::to_string(sizeof(Record)) + " byte di un record";
            if (!altro.empty()) f.motivo += ": " + altro;
        } else if (f.recordErrato == 1 && !altro.empty()) {
            f.motivo += ": " + altro;
        }
        return f;
    }
    // Also comes before NonValido: a file cut short is Corrotto even if a record had bad contents.
    // With 150 bytes of Lotto, 2 records are read and 18 bytes remain, so record 3 is named as
    // incomplete, 18 of 66; an empty file gets 0 instead.
    if (records_ == 0 || !resto_.empty()) {
        FileAggiornamentoDi<Record> f;
        f.recordErrato = records_ + 1;
        f.motivo = records_ == 0 && resto_.empty() ? "file vuoto"
                                                   : "record incompleto (" + std::to_string(resto_.size()) + " byte su " +
                                                         std::to_string(sizeof(Record)) + ")";
        if (records_ == 0 && resto_.empty()) f.recordErrato = 0;
        if (const std::string altro = AltroGioco<Record>(byte_, inizio_); !altro.empty()) {
            f.motivo += ": " + altro;
            f.altroGioco = altro;
        }
        return f;
    }
    FileAggiornamentoDi<Record> f = f_;
    if (f.esito == Esito::NonValido) return f;
    f.dataUltima = precedente_;
    // The file must overlap the archive by one draw date at least, so no draw falls in a gap.
    if (ultimaArchivio_ && prima_ > ultimaArchivio_) {
        // Example: with the archive ending at date 100, a file starting at 101 is refused, while
        // one running from 98 to 103 passes and adds only what follows 100.
        f.nuovi.clear();
        f.esito = Esito::Discontinuo;
        return f;
    }
    // Valid does not imply there is something to add: nuovi is empty when the file ends on or
    // before the archive's last draw.
    f.esito = Esito::Valido;
    return f;
}

template <class Record>
FileAggiornamentoDi<Record> ControllaFile(std::string_view bytes, std::int32_t ultimaArchivio, std::int32_t oggi) {
    ControlloFile<Record> controllo(ultimaArchivio, oggi);
    controllo.Aggiungi(bytes);
    return controllo.Fine();
}
// The template bodies live in this source file, so other sources can link only against the
// instances listed here; another record type needs its own lines.
template class ControlloFile<RecordEstrazione>;
template class ControlloFile<common::RecordSuperEnalotto>;
template FileAggiornamento ControllaFile<RecordEstrazione>(std::string_view, std::int32_t, std::int32_t);
template FileAggiornamentoSuper ControllaFile<common::RecordSuperEnalotto>(std::string_view, std::int32_t,
                                                                          std::int32_t);

std::int32_t DataUltimaLotto() {
    const common::Context& c = common::ctx();
    std::int32_t d = 0;
    // Records are numbered from 1, so the count is also the position of the last one; the empty
    // case must be tested first, as there would be no such record.
    if (c.Estrazioni.Conta() == 0 || !common::DataRecord(c.Estrazioni[c.Estrazioni.Conta()], d)) return 0;
    return d;
}

std::int32_t DataUltimaSuper() {
    const common::Context& c = common::ctx();
    std::int32_t d = 0;
    if (c.SuperEnalotto.Conta() == 0 || !common::DataRecord(c.SuperEnalotto[c.SuperEnalotto.Conta()], d)) return 0;
    return d;
}

namespace {

// The archives read first (a write from what little was read would lose the rest), then the
// draws written by scrivi; once made, read again, riletto telling whether they could be.
template <class Scrivi>
bool Accoda(bool vuote, bool super, bool* riletto, Scrivi&& scrivi) {
    // Set before any return, so the caller can tell the outcomes apart: false with riletto false
    // means unreadable before the write, false with true means refused or failed, true with false
    // means written but not read back.
    if (riletto) *riletto = true;
    if (!common::RicontaArchivi()) {
        if (riletto) *riletto = false;
        return false;
    }
    // Placed after the reading, so even an append of no draws answers false when the archives
    // can't be read.
    if (vuote) return true;
    if (!common::RifiutoPerDanno(super).empty()) return false;
    try {
        scrivi();
    } catch (const std::exception&) {
        // Brings the archives in memory back in line with the disk after the failed write. Its
        // result is not passed on: riletto keeps telling of the reading made before the write.
        common::RicontaArchivi();
        return false;
    }
    // Made: an archive that can't be read back now is said so, never taken for an update not made.
    const bool letti = common::RicontaArchivi();
    if (riletto) *riletto = letti;
    return true;
}

} // namespace

// The write is handed over as a lambda so that Conta() + 1 is worked out after the archives are
// read again; computed earlier, the position could be stale if another program had added draws.
bool AccodaEstrazioni(const std::vector<RecordEstrazione>& nuove, bool* riletto) {
    return Accoda(nuove.empty(), false, riletto, [&] {
        // The archive and its year index change together or not at all.
        common::ScriviEstrazioni(common::ctx().Estrazioni.Conta() + 1, nuove);
    });
}

std::string MessaggioAccodaFatta(bool super, std::int32_t dataFile, std::int32_t quante, bool riletto) {
    std::string testo = std::string(super ? "Aggiornamento archivi SuperEnalotto al " : "Aggiornamento archivi al ") +
                        vb::FormatData(dataFile) + " effettuato (" + std::to_string(quante) +
                        (quante == 1 ? " estrazione aggiunta)" : " estrazioni aggiunte)");
    if (!riletto)
        testo += "\r\n\r\nL'archivio delle estrazioni aggiornato non si è potuto rileggere per un errore del disco: "
                 "chiudere e riaprire il programma per lavorare sulle estrazioni aggiunte.";
    if (const std::string avviso = common::GiornaleNonChiuso(common::GiornaleArchivi()); !avviso.empty())
        testo += "\r\n\r\n" + avviso;
    return testo;
}

// esito lands in mid-sentence, followed by " e l'archivio...", so it must start in lower case and
// carry no full stop. A reduced archive is tested first because its remedy differs: the complete
// one has to be put back before a restart.
std::string MessaggioArchiviNonLetti(std::string_view esito) {
    if (const std::string ridotto = common::ArchivioRidotto(); !ridotto.empty())
        return ridotto + ": " + std::string(esito) +
               " e l'archivio non è stato modificato.\r\nRimettere al suo posto l'archivio completo, quindi "
               "riprovare: chiudendo e riaprendo il programma si lavorerà sull'archivio com'è ora sul disco.";
    return "Impossibile leggere l'archivio delle estrazioni: " + std::string(esito) +
           " e l'archivio non è stato modificato.\r\nChiudere e riaprire il programma, quindi riprovare.";
}

// Here esito closes the sentence, so the caller supplies the full stop, unlike in
// MessaggioArchiviNonLetti.
std::string MessaggioScritturaFallita(std::string_view esito) {
    std::string testo = "Errore scrivendo l'archivio delle estrazioni: " + std::string(esito);
    if (const std::string motivo = common::GiornaleRifiutato(common::GiornaleArchivi()); !motivo.empty())
        testo += "\r\n\r\n" + motivo;
    return testo;
}

// letti is the riletto of the failed append. A pending journal is looked for before saying the
// archive is unchanged, since in that case the change is still to be completed at the next start.
std::string MessaggioAccodaFallita(bool letti) {
    if (!letti) return MessaggioArchiviNonLetti("l'aggiornamento non è stato effettuato");
    if (common::GiornaleInSospeso(common::GiornaleArchivi()))
        return MessaggioScritturaFallita("l'aggiornamento sarà completato al prossimo avvio del programma.");
    return MessaggioScritturaFallita("l'archivio non è stato modificato.");
}

std::string MessaggioNienteDaAggiungere(std::int32_t ultima) {
    std::string testo = "Il file non contiene estrazioni successive all'ultima dell'archivio";
    if (ultima) testo += " (" + vb::FormatData(ultima) + ")";
    testo += ": non c'è nulla da aggiungere.";
    if (common::ArchivioDellaDemo())
        testo += "\r\nLe estrazioni della cartella dimostrativa sono inventate: un file di estrazioni reali non le "
                 "sostituisce e aggiunge solo quelle dopo l'ultima inventata. Le estrazioni reali vanno in una "
                 "cartella del programma a sé, cominciata da zero con quintara-converti --inizia.";
    return testo;
}

// Follows the same steps as the Lotto append; the true passed on selects this game's archive in
// the damage test that can refuse the write.
bool AccodaEstrazioniSuper(const std::vector<common::RecordSuperEnalotto>& nuove, bool* riletto) {
    return Accoda(nuove.empty(), true, riletto, [&] {
        // One rename replaces the archive: it holds either all the new draws or none.
        common::ScriviEstrazioniSuper(common::ctx().SuperEnalotto.Conta() + 1, nuove);
    });
}

} // namespace archive
