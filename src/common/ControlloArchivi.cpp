#include "common/ControlloArchivi.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"

#include <algorithm>

namespace common {
namespace {

bool GiornoValido(char g) { return g >= '1' && g <= '7'; }

template <std::size_t N>
bool NumeriValidi(const std::uint8_t (&numeri)[N]) {
    return std::all_of(std::begin(numeri), std::end(numeri), [](std::uint8_t n) { return n <= 90; });
}

// The date: every window turns it into a date, and one that is no date is a type mismatch.
template <class Record>
bool DataLeggibile(const Record& r) {
    std::int32_t d;
    return DataRecord(r, d);
}

bool RecordSano(const RecordEstrazione& r) {
    if (!DataLeggibile(r) || !GiornoValido(r.GiornoSettimana) || !GiornoValido(r.GiornoData)) return false;
    return std::all_of(std::begin(r.Ruote), std::end(r.Ruote), [](const auto& ruota) { return NumeriValidi(ruota); });
}

bool RecordSano(const RecordSuperEnalotto& r) {
    return DataLeggibile(r) && GiornoValido(r.GiornoSettimana) && GiornoValido(r.GiornoData) &&
           NumeriValidi(r.Numeri) && r.Jolly <= 90 && r.SuperStar <= 90;
}

template <class Record, class Prova>
std::int32_t PrimoFallito(std::span<const Record> records, Prova prova) {
    auto it = std::find_if(records.begin(), records.end(), [&](const Record& r) { return !prova(r); });
    return it == records.end() ? 0 : static_cast<std::int32_t>(it - records.begin()) + 1;
}

template <class Record>
std::int32_t PrimoDanneggiato(std::span<const Record> records) {
    return PrimoFallito(records, [](const Record& r) { return RecordSano(r); });
}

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

std::string MessaggioArchivioDanneggiato(const std::string& gioco, std::int32_t record, const char (&data)[8]) {
    // The raw bytes are shown as they stand; unprintable ones would garble the box.
    std::string d;
    for (int i = 0; i < 8; ++i) {
        if (i == 2 || i == 4) d += '/';
        const unsigned char ch = static_cast<unsigned char>(data[i]);
        d += ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?';
    }
    return "L'archivio delle estrazioni del " + gioco + " è danneggiato: il record " + std::to_string(record) +
           " (data " + d + ") non è valido. Ripristinare l'archivio dal Backup o aggiornarlo di nuovo.";
}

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
    return "L'archivio delle estrazioni del " + gioco + " è danneggiato: dopo il record " + std::to_string(record) +
           " restano " + std::to_string(avanzo) +
           " byte, parte di un record incompleto, che non vengono letti. Ripristinare l'archivio dal Backup o "
           "aggiornarlo di nuovo.";
}

std::vector<std::string> ControllaArchivi() {
    const Context& c = ctx();
    std::vector<std::string> messaggi;
    if (c.Estrazioni.Avanzo())
        messaggi.push_back(MessaggioRecordIncompleto("Lotto", c.Estrazioni.Conta(), c.Estrazioni.Avanzo()));
    if (c.SuperEnalotto.Avanzo())
        messaggi.push_back(MessaggioRecordIncompleto("SuperEnalotto", c.SuperEnalotto.Conta(), c.SuperEnalotto.Avanzo()));
    if (std::int32_t n = PrimoRecordDanneggiato(c.Estrazioni.Tutti()))
        messaggi.push_back(MessaggioArchivioDanneggiato("Lotto", n, c.Estrazioni[n].Data));
    if (std::int32_t n = PrimoRecordDanneggiato(c.SuperEnalotto.Tutti()))
        messaggi.push_back(MessaggioArchivioDanneggiato("SuperEnalotto", n, c.SuperEnalotto[n].Data));
    return messaggi;
}

} // namespace common
