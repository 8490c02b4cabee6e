/*
 * Splits pasted text into numbers, proposes the date of the next draw and stores a single draw.
 * Both storing functions keep the same order: take the exclusion, read the archives again, check
 * the date, settle the record number, check for damage and date order, write, and read again. The
 * order matters because the number and the checks rest on the count just read, and the exclusion
 * is held until the function returns so that count stays valid.
 */
#include "archive/maintenance/InputEstrazioni.h"

#include "archive/maintenance/AggiornamentoLotto.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/ControlloArchivi.h"
#include "common/Giornale.h"
#include "common/SuperEnalotto.h"
#include "vb/vb.h"

#include <cstring>
#include <exception>

namespace archive {

using common::RecordEstrazione;

// "12,3 x45" gives "12", "3" and "45". A run is not limited in length here, so a caller has to
// check the size of each token.
std::vector<std::string> TokenTesto(std::string_view testo) {
    std::vector<std::string> token;
    std::string corrente;
    for (char c : testo) {
        if (c >= '0' && c <= '9') {
            corrente += c;
            continue;
        }
        if (!corrente.empty()) token.push_back(std::move(corrente));
        // A moved-from string has no specified content, so it is emptied before the next run.
        corrente.clear();
        if (token.size() == 55) return token;
    }
    // A run that reaches the end of the text has no separator after it and is added here.
    if (!corrente.empty() && token.size() < 55) token.push_back(std::move(corrente));
    return token;
}

std::int32_t ProssimaDataEstrazione(std::int32_t ultima, std::string_view giorni) {
    bool giorno[8] = {};
    bool qualcuno = false;
    // The setting counts from 0 and weekdays from 1, hence the shift: "NNYNYYY" marks 3, 5, 6 and
    // 7, so after a Saturday the next date is three days on, a Tuesday.
    for (std::size_t i = 0; i < 7 && i < giorni.size(); ++i)
        if (giorni[i] == 'Y') giorno[i + 1] = qualcuno = true;
    // Besides giving a default, this guarantees that the loop below ends, within seven steps.
    if (!qualcuno) giorno[7] = true;
    std::int32_t d = ultima;
    do ++d;
    while (!giorno[vb::Weekday(d)]);
    return d;
}

namespace {

int Anno(std::int32_t serial) {
    int y, m, d;
    vb::SplitDate(serial, y, m, d);
    return y;
}

std::string Data(std::int32_t serial) { return vb::FormatData(serial); }
// The refusal for a draw that would not keep the archive in date order, or empty.
template <class Record>
std::string ControllaData(const common::Archivio<Record>& archivio, std::int32_t cod, std::int32_t data, bool nuova) {
    std::int32_t n = archivio.Conta();
    if (nuova) {
        std::int32_t ultima;
        // An equal date is refused too. An empty archive, or a last record whose date does not
        // decode, sets no lower limit.
        if (n > 0 && common::DataRecord(archivio[n], ultima) && data <= ultima)
            return "La data dell'estrazione deve essere successiva a quella dell'ultima estrazione in archivio (" +
                   Data(ultima) + ").";
        return {};
    }
    std::int32_t vecchia, vicina;
    // The range tests come first so that archivio is not indexed with a number outside it.
    if (cod < 1 || cod > n || !common::DataRecord(archivio[cod], vecchia))
        return "Estrazione da correggere non trovata in archivio.";
    if (Anno(data) != Anno(vecchia))
        return "La data corretta deve restare nell'anno " + std::to_string(Anno(vecchia)) + " dell'estrazione.";
    // The first and last records have one neighbour less to respect. Between draws on the 3rd and
    // the 10th of a month, the 4th to the 9th are accepted.
    if (cod > 1 && common::DataRecord(archivio[cod - 1], vicina) && data <= vicina)
        return "La data corretta deve essere successiva a quella dell'estrazione precedente (" + Data(vicina) + ").";
    if (cod < n && common::DataRecord(archivio[cod + 1], vicina) && data >= vicina)
        return "La data corretta deve essere precedente a quella dell'estrazione successiva (" + Data(vicina) + ").";
    return {};
}

} // namespace

std::string MemorizzaEstrazione(std::int32_t cod, const RecordEstrazione& record, bool nuova) {
    common::Context& c = common::ctx();
    // Held from before the reading: a draw another program stores meanwhile is read, never undone.
    const common::EsclusioneGiornale esclusione(common::GiornaleArchivi());
    if (!esclusione.Presa()) return MessaggioScritturaFallita("l'estrazione non è stata memorizzata.");
    // Read what is on disk now: another window may have stored draws since this one was opened.
    if (!common::RicontaArchivi()) return MessaggioArchiviNonLetti("l'estrazione non è stata memorizzata");
    std::int32_t data;
    if (!common::DataRecord(record, data)) return "Data dell'estrazione non valida.";
    // For a new draw the caller's cod is ignored; the number follows the count just read.
    if (nuova) cod = c.Estrazioni.Conta() + 1;
    // Damage stops only a new draw; a correction goes on to its own checks.
    if (std::string danno = common::RifiutoPerDanno(false); nuova && !danno.empty()) return danno;
    if (std::string rifiuto = ControllaData(c.Estrazioni, cod, data, nuova); !rifiuto.empty()) return rifiuto;
    // Boxes a draw of its age does not hold stay missing, whatever they show: its age is told by
    // the archive just read, not by what the window counted before.
    RecordEstrazione r = record;
    // The first-draw table is indexed from 1 and Ruote from 0, so 11 and 10 mean the same row.
    // With a first draw of 7000, draw 6999 has its last five numbers zeroed and 7000 keeps them.
    if (NumeriPerEstrazione(cod, c.PrimaEstrazioneRuota[11]) == 50)
        for (auto& n : r.Ruote[10]) n = 0;

    try {
        // The archive and its year index change together or not at all.
        common::ScriviEstrazioni(cod, std::span<const RecordEstrazione>(&r, 1));
    } catch (const std::exception&) {
        // Reading again after a failed write brings the counts in memory back in line with the
        // files.
        common::RicontaArchivi();
        return MessaggioScritturaFallita("l'estrazione non è stata memorizzata.");
    }
    common::RicontaArchivi();
    return {};
}

std::vector<std::string> TokenTestoSuper(std::string_view testo) {
    std::vector<std::string> token;
    std::string corrente;
    for (char ch : testo) {
        if (ch >= '0' && ch <= '9') {
            corrente += ch;
            // One digit waits for a second, and a pair falls through to be stored: "5 123" gives
            // "5", "12" and "3".
            if (corrente.size() < 2) continue;
        }
        if (!corrente.empty()) token.push_back(std::move(corrente));
        corrente.clear();
        if (token.size() == 8) return token;
    }
    if (!corrente.empty() && token.size() < 8) token.push_back(std::move(corrente));
    return token;
}

std::string MemorizzaEstrazioneSuper(std::int32_t cod, const common::RecordSuperEnalotto& record, bool nuova) {
    common::Context& c = common::ctx();
    const common::EsclusioneGiornale esclusione(common::GiornaleArchivi());
    if (!esclusione.Presa()) return MessaggioScritturaFallita("l'estrazione non è stata memorizzata.");
    if (!common::RicontaArchivi()) return MessaggioArchiviNonLetti("l'estrazione non è stata memorizzata");
    std::int32_t data;
    if (!common::DataRecord(record, data)) return "Data dell'estrazione non valida.";
    if (nuova) cod = c.SuperEnalotto.Conta() + 1;
    if (std::string danno = common::RifiutoPerDanno(true); nuova && !danno.empty()) return danno;
    if (std::string rifiuto = ControllaData(c.SuperEnalotto, cod, data, nuova); !rifiuto.empty()) return rifiuto;
    try {
        // The record is written as received, since no numbers here depend on the draw's age.
        common::ScriviEstrazioniSuper(cod, std::span<const common::RecordSuperEnalotto>(&record, 1));
    } catch (const std::exception&) {
        common::RicontaArchivi();
        return MessaggioScritturaFallita("l'estrazione non è stata memorizzata.");
    }
    common::RicontaArchivi();
    return {};
}

} // namespace archive
