/*
 * Copies archive records into memory buffers and turns them into an export file, the older layout
 * or separated text. EsportaArchivio re-counts the archives before reading and writes the file
 * itself, while ConversioneArchivio and ArchivioCsv read the archive as it stands and hand their
 * buffers back. Record indexes start at 1, so the loops run up to and including Conta().
 */
#include "archive/maintenance/Esportazione.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/FileDelProgramma.h"
#include "common/Giornale.h"

#include <system_error>

namespace archive {

namespace {

// Reads exactly eight characters, so the field needs no terminator: "07012023" becomes
// "07/01/2023".
std::string DataTesto(const char* ddmmyyyy) {
    std::string d(ddmmyyyy, 8);
    return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4);
}

// A single character that is not a digit makes the whole result 0, not the digits before it; an
// empty view also gives 0.
int Cifre(std::string_view s) {
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

const char* Intestazione() {
    return "Progressivo;Data;N.;BA1;BA2;BA3;BA4;BA5;CA1;CA2;CA3;CA4;CA5;FI1;FI2;FI3;FI4;FI5;GE1;GE2;GE3;GE4;GE5;"
           "MI1;MI2;MI3;MI4;MI5;NA1;NA2;NA3;NA4;NA5;PA1;PA2;PA3;PA4;PA5;RO1;RO2;RO3;RO4;RO5;TO1;TO2;TO3;TO4;TO5;"
           "VE1;VE2;VE3;VE4;VE5;NZ1;NZ2;NZ3;NZ4;NZ5";
}

} // namespace

EsitoScrittura EsportaArchivio(bool super, const std::filesystem::path& destinazione, common::ContenutoLetto confermato) {
    EsitoScrittura e;
    e.errore = common::RifiutoFileDelProgramma(destinazione);
    if (!e.errore.empty()) return e;
    common::RicontaArchivi();
    const common::Context& c = common::ctx();
    std::string bytes;
    if (super) {
        // An archive ending before the first exported record never enters the loop, so bytes stays
        // empty and the count below comes out as 0.
        for (std::int32_t r = PrimaEsportataSuper; r <= c.SuperEnalotto.Conta(); ++r) {
            const auto& rec = c.SuperEnalotto[r];
            bytes.append(reinterpret_cast<const char*>(&rec), sizeof rec);
            e.dataUltima = DataTesto(rec.Data);
        }
    } else {
        for (std::int32_t r = PrimaEsportataLotto; r <= c.Estrazioni.Conta(); ++r) {
            const auto& rec = c.Estrazioni[r];
            bytes.append(reinterpret_cast<const char*>(&rec), sizeof rec);
            e.dataUltima = DataTesto(rec.Data);
        }
    }
    // The divisors must equal the size of the records appended above: 132 Lotto bytes make 2
    // records. The count is taken here because bytes is moved away by the write.
    e.records = static_cast<std::int32_t>(bytes.size() / (super ? 20 : 66));
    if (e.records == 0) {
        e.errore = "Nessuna estrazione da esportare: l'archivio non contiene estrazioni dalla n. " +
                   std::to_string(super ? PrimaEsportataSuper : PrimaEsportataLotto) + ".";
        return e;
    }
    if (!common::SalvaFileLetto(destinazione, std::move(bytes), confermato)) {
        e.errore = "Impossibile scrivere il file " + destinazione.string() + ": esportazione non effettuata.";
        if (const std::string motivo = common::RifiutoSalvataggio(destinazione); !motivo.empty())
            e.errore += "\r\n\r\n" + motivo;
        return e;
    }
    // A failed write returns with records and dataUltima already filled, so callers must test
    // scritto.
    e.scritto = true;
    return e;
}

FileConversione ConversioneArchivio(const std::function<void(std::int32_t)>& avanzamento,
                                    const std::function<bool()>& stop) {
    const common::Context& c = common::ctx();
    FileConversione f;
    // The day number of draw 3548, the one before the first converted.
    long giorno = 55 * 256 + 165;
    std::int32_t precedente = 0;
    // The base date is read only when that record exists; in a shorter archive the loop below does
    // not run either.
    if (c.Estrazioni.Conta() >= PrimaConvertita - 1) common::DataRecord(c.Estrazioni[PrimaConvertita - 1], precedente);
    int ultimoAnno = 0;
    for (std::int32_t r = PrimaConvertita; r <= c.Estrazioni.Conta(); ++r) {
        if ((r - PrimaConvertita) % 50 == 0) {
            if (avanzamento) avanzamento(r);
            if (stop && stop()) {
                f.Interrotta = true;
                return f;
            }
        }
        const auto& rec = c.Estrazioni[r];
        const std::int32_t k = ++f.convertite;
        // Ten rows of five numbers, leaving out the eleventh; with the eight date characters this
        // makes the 58-byte record.
        f.ruote.append(reinterpret_cast<const char*>(rec.Ruote), 50);
        f.ruote.append(rec.Data, 8);
        std::int32_t data = 0;
        if (common::DataRecord(rec, data)) {
            // An unreadable date leaves both values alone, so the next readable one adds the whole
            // gap: 100, unreadable, 107 adds 7.
            if (precedente) giorno += data - precedente;
            precedente = data;
        }
        // A 16-bit count stored low byte first, as the older layout keeps it.
        const auto n = static_cast<std::uint16_t>(giorno);
        std::string_view d(rec.Data, 8);
        f.codLot += static_cast<char>(Cifre(d.substr(0, 2)));
        f.codLot += static_cast<char>(Cifre(d.substr(2, 2)));
        f.codLot += static_cast<char>(Cifre(d.substr(4, 2)));
        f.codLot += static_cast<char>(Cifre(d.substr(6, 2)));
        f.codLot += static_cast<char>(rec.NumeroAnno);
        // For 14245, the starting value of giorno, the two bytes would be 165 and then 55.
        f.codLot += static_cast<char>(n & 0xFF);
        f.codLot += static_cast<char>(n >> 8);
        int anno = Cifre(d.substr(4, 4));
        if (anno != ultimoAnno) {
            // The entry is 4 + 7 + 1 characters: year 2005 starting at converted draw 120 gives
            // "2005", " 120   " and a carriage return.
            std::string primo = " " + std::to_string(k);
            primo.resize(7, ' ');
            f.anni += std::string(d.substr(4, 4)) + primo + '\r';
            ultimoAnno = anno;
        }
        f.dataUltima = DataTesto(rec.Data);
    }
    return f;
}

std::string ArchivioCsv() {
    const common::Context& c = common::ctx();
    std::string t = std::string(Intestazione()) + "\r\n";
    std::int32_t k = 0;
    for (std::int32_t r = PrimaConvertita; r <= c.Estrazioni.Conta(); ++r) {
        const auto& rec = c.Estrazioni[r];
        t += std::to_string(++k) + ";" + DataTesto(rec.Data) + ";" + std::to_string(rec.NumeroAnno);
        // Eleven rows of five fill the 55 number columns in the order Intestazione names them.
        for (const auto& ruota : rec.Ruote)
            for (std::uint8_t n : ruota) t += ";" + std::to_string(n);
        t += "\r\n";
    }
    return t + Intestazione() + "\r\n";
}

} // namespace archive
