/*
 * Judges draw records at two levels: sound, meaning date, weekday digits and numbers all pass, and
 * merely usable, meaning the date can be read. Both levels share one search that returns a 1-based
 * position, with 0 for no failure. The open archives are checked through the context, while a
 * backup copy arrives as raw bytes that are first cut into records and then put through the same
 * tests. The message builders are shared, so both routes describe a fault in the same words.
 */
#include "common/ControlloArchivi.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace common {
namespace {

// Compares characters, not values: a stored byte 1 fails where the digit '1' passes.
bool GiornoValido(char g) { return g >= '1' && g <= '7'; }

// Taking the array by reference keeps its length, so one test serves both record types. Zero
// passes, as it marks a missing number.
template <std::size_t N>
bool NumeriValidi(const std::uint8_t (&numeri)[N]) {
    return std::all_of(std::begin(numeri), std::end(numeri), [](std::uint8_t n) { return n <= 90; });
}

// The date: every window turns it into a date, and one that is no date is a type mismatch.
template <class Record>
bool DataLeggibile(const Record& r) {
    // The serial is discarded; only whether the conversion succeeds matters here.
    std::int32_t d;
    return DataRecord(r, d);
}

// The date is tested first and the wheels last, so a record with a bad date or weekday is rejected
// without looking at its numbers.
bool RecordSano(const RecordEstrazione& r) {
    if (!DataLeggibile(r) || !GiornoValido(r.GiornoSettimana) || !GiornoValido(r.GiornoData)) return false;
    return std::all_of(std::begin(r.Ruote), std::end(r.Ruote), [](const auto& ruota) { return NumeriValidi(ruota); });
}

bool RecordSano(const RecordSuperEnalotto& r) {
    return DataLeggibile(r) && GiornoValido(r.GiornoSettimana) && GiornoValido(r.GiornoData) &&
           NumeriValidi(r.Numeri) && r.Jolly <= 90 && r.SuperStar <= 90;
}

// Turns the iterator's offset into a record number: a failure in the very first element gives 1,
// which leaves 0 free to mean that none failed.
template <class Record, class Prova>
std::int32_t PrimoFallito(std::span<const Record> records, Prova prova) {
    auto it = std::find_if(records.begin(), records.end(), [&](const Record& r) { return !prova(r); });
    return it == records.end() ? 0 : static_cast<std::int32_t>(it - records.begin()) + 1;
}

template <class Record>
std::int32_t PrimoDanneggiato(std::span<const Record> records) {
    return PrimoFallito(records, [](const Record& r) { return RecordSano(r); });
}

// Only the date counts here, so a record with a number such as 95 is damaged yet still usable. If
// record 5 is the first with an unreadable date the result is 4; if it is record 1 the result is
// 0, even when later records are good.
template <class Record>
std::int32_t Utilizzabili(std::span<const Record> records) {
    const std::int32_t primo = PrimoFallito(records, [](const Record& r) { return DataLeggibile(r); });
    return primo == 0 ? static_cast<std::int32_t>(records.size()) : primo - 1;
}

} // namespace

std::int32_t PrimoRecordDanneggiato(std::span<const RecordEstrazione> records) { return PrimoDanneggiato(records); }
std::int32_t PrimoRecordDanneggiato(std::span<const RecordSuperEnalotto> records) {
    return PrimoDanneggiato(records);
}

std::int32_t RecordUtilizzabili(std::span<const RecordEstrazione> records) { return Utilizzabili(records); }
std::int32_t RecordUtilizzabili(std::span<const RecordSuperEnalotto> records) { return Utilizzabili(records); }

namespace {

// What is wrong with a damaged record, and with a file ending with part of one: the start's
// messages and the reset's refusal of a backup copy say it alike.
std::string RecordNonValido(std::int32_t record, const char (&data)[8]) {
    // The raw bytes are shown as they stand; unprintable ones would garble the box.
    std::string d;
    // The separators go in before the third and fifth bytes, so "01022003" shows as 01/02/2003; a
    // control byte or one above ASCII becomes a question mark.
    for (int i = 0; i < 8; ++i) {
        if (i == 2 || i == 4) d += '/';
        const unsigned char ch = static_cast<unsigned char>(data[i]);
        d += ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?';
    }
    return "il record " + std::to_string(record) + " (data " + d + ") non è valido";
}

std::string RecordIncompleto(std::int32_t record, std::size_t avanzo) {
    return "dopo il record " + std::to_string(record) + " restano " + std::to_string(avanzo) +
           " byte, parte di un record incompleto";
}

// The division drops a trailing partial record, so callers must test the remainder themselves.
// Copying into a vector gives properly aligned records, which a cast of the raw bytes would not
// guarantee.
template <class Record>
std::vector<Record> RecordDi(std::string_view bytes) {
    std::vector<Record> records(bytes.size() / sizeof(Record));
    if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    return records;
}

// Whether the year index the draws give is where the index read begins, and the index read names more:
// the years and first draws of a longer archive, as the archive's copy cut short by whole records leaves
// them beside it.
bool IndiceDiPiuEstrazioni(std::span<const RecordAnno> anni, std::span<const RecordEstrazione> estrazioni) {
    // The size comparison must come first, because first(proprio) is only defined when the span
    // holds that many entries. If the draws give 3 entries and the index holds 5, the first 3 are
    // compared and a match means the index describes a longer archive.
    const std::size_t proprio = IndiceAnni(estrazioni).size();
    return anni.size() > proprio && IndiceAnniCoerente(anni.first(proprio), estrazioni);
}

// The checks run from the file's shape to its contents, and the first fault found is the one
// returned. The second member of the result stays false while the archive copy is to blame and is
// true when the index copy is.
template <class Record>
DannoCopia Danno(std::string_view bytes, const std::string* anni) {
    const std::vector<Record> records = RecordDi<Record>(bytes);
    // Bytes too few for one record are not treated as an empty copy: they fall through to the next
    // check, which reports them as left over after record 0.
    if (records.empty() && bytes.empty()) return {"non contiene nessuna estrazione"};
    if (const std::size_t avanzo = bytes.size() % sizeof(Record))
        return {RecordIncompleto(static_cast<std::int32_t>(records.size()), avanzo)};
    // n counts from 1, hence the step back when indexing the vector.
    if (const std::int32_t n = PrimoDanneggiato(std::span<const Record>(records)))
        return {RecordNonValido(n, records[static_cast<std::size_t>(n - 1)].Data)};
    if constexpr (std::is_same_v<Record, RecordEstrazione>) {
        // Without an index copy there is nothing to compare, and the draws alone decide.
        if (!anni) return {};
        if (const std::size_t avanzo = anni->size() % sizeof(RecordAnno))
            return {RecordIncompleto(static_cast<std::int32_t>(anni->size() / sizeof(RecordAnno)), avanzo), true};
        const std::vector<RecordAnno> indice = RecordDi<RecordAnno>(*anni);
        if (IndiceAnniCoerente(indice, records)) return {};
        // Asked only after the full comparison has failed. A match on the leading entries puts the
        // fault on the archive copy, so the flag stays false; any other mismatch is charged to the
        // index below.
        if (IndiceDiPiuEstrazioni(indice, records))
            return {"l'indice degli anni di backup accanto non corrisponde alle sue " + std::to_string(records.size()) +
                    " estrazioni: la copia è stata accorciata o l'indice è danneggiato"};
        return {"non corrisponde alle " + std::to_string(records.size()) + " estrazioni della copia dell'archivio accanto",
                true};
    }
    return {};
}

} // namespace

std::string MessaggioArchivioDanneggiato(const std::string& gioco, std::int32_t record, const char (&data)[8]) {
    return "L'archivio delle estrazioni del " + gioco + " è danneggiato: " + RecordNonValido(record, data) +
           ". Ripristinare l'archivio dal Backup o aggiornarlo di nuovo.";
}

// The year index belongs to the Lotto alone, so one passed along with super is ignored.
DannoCopia DannoCopiaArchivio(std::string_view bytes, bool super, const std::string* anni) {
    return super ? Danno<RecordSuperEnalotto>(bytes, nullptr) : Danno<RecordEstrazione>(bytes, anni);
}

// Tests dates only: a record with a wrong weekday or number is reported by ControllaArchivi but
// does not cause a refusal here. With 10 records and an unreadable date in the seventh, n is 6 and
// record 7 is named.
std::string RifiutoPerDanno(bool super) {
    const Context& c = ctx();
    if (super) {
        const std::int32_t n = RecordUtilizzabili(c.SuperEnalotto.Tutti());
        if (n < c.SuperEnalotto.Conta())
            return MessaggioArchivioDanneggiato("SuperEnalotto", n + 1, c.SuperEnalotto[n + 1].Data);
    } else {
        const std::int32_t n = RecordUtilizzabili(c.Estrazioni.Tutti());
        if (n < c.Estrazioni.Conta()) return MessaggioArchivioDanneggiato("Lotto", n + 1, c.Estrazioni[n + 1].Data);
    }
    return {};
}

std::string MessaggioRecordIncompleto(const std::string& gioco, std::int32_t record, std::size_t avanzo) {
    return "L'archivio delle estrazioni del " + gioco + " è danneggiato: " + RecordIncompleto(record, avanzo) +
           ", che non vengono letti. Ripristinare l'archivio dal Backup o aggiornarlo di nuovo.";
}

// Leftover bytes are reported before damaged records, Lotto ahead of SuperEnalotto each time. The
// checks are independent, so one archive can add two messages; an empty list means that none of
// them found anything.
std::vector<std::string> ControllaArchivi() {
    const Context& c = ctx();
    std::vector<std::string> messaggi;
    if (c.Estrazioni.Avanzo())
        messaggi.push_back(MessaggioRecordIncompleto("Lotto", c.Estrazioni.Conta(), c.Estrazioni.Avanzo()));
    if (c.SuperEnalotto.Avanzo())
        messaggi.push_back(MessaggioRecordIncompleto("SuperEnalotto", c.SuperEnalotto.Conta(), c.SuperEnalotto.Avanzo()));
    // The archive is indexed from 1 like the returned position, so n is used without adjustment,
    // unlike in the vector of a backup copy.
    if (std::int32_t n = PrimoRecordDanneggiato(c.Estrazioni.Tutti()))
        messaggi.push_back(MessaggioArchivioDanneggiato("Lotto", n, c.Estrazioni[n].Data));
    if (std::int32_t n = PrimoRecordDanneggiato(c.SuperEnalotto.Tutti()))
        messaggi.push_back(MessaggioArchivioDanneggiato("SuperEnalotto", n, c.SuperEnalotto[n].Data));
    return messaggi;
}

} // namespace common
