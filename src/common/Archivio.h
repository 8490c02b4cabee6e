#pragma once
// A file of fixed-length records held whole in memory. Opening reads the file once;
// every write rewrites it through a temporary file and reads it back, so the records
// in memory are always those on disk. Record numbers start at 1, as on disk.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/Errore.h"
#include "common/Giornale.h"

namespace common {

namespace detail {
// The file's whole records; a partial trailing record is not a record.
// Whole records only; avanzo gets the bytes past the last of them, letto what the whole file held.
bool LeggiRecord(const std::filesystem::path& file, std::size_t length, std::string& bytes, std::size_t& avanzo,
                 ContenutoLetto& letto);
// Writes the bytes over the file through a journalled write whose journal lies beside
// it (common/Giornale.h), while the file is still letto; throws ErroreRuntime on failure.
void ScriviRecord(const std::filesystem::path& file, std::string_view bytes, const ContenutoLetto& letto);
// Whether nothing at all is there (a link not followed).
bool Mancante(const std::filesystem::path& file);
} // namespace detail

template <class Record>
class Archivio {
    static_assert(std::is_trivially_copyable_v<Record>);

public:
    static constexpr std::size_t Lunghezza = sizeof(Record);

    // Reads the whole file. A missing or unreadable file gives an empty archive and false.
    bool Apri(const std::filesystem::path& file) {
        Chiudi();
        file_ = file;
        return Riapri();
    }
    // Reads the file again. A file that can't be read whole again leaves the records as they
    // were, not Letto: a read error, or a file now missing, empty or holding fewer records than
    // this run read or wrote there (emptied, removed or cut from outside, Ridotto). A failed read
    // empties nothing a window still counts on, and nothing is written from it or over the file
    // until it reads whole again. A missing file where no record was ever read is an empty archive.
    bool Riapri() {
        std::string bytes;
        std::size_t avanzo = 0;
        ridotto_ = false;
        if (file_.empty()) {
            Svuota();
            return false;
        }
        ContenutoLetto contenuto;
        const bool letti = detail::LeggiRecord(file_, Lunghezza, bytes, avanzo, contenuto);
        if (!letti && !detail::Mancante(file_)) {
            letto_ = false;
            return false;
        }
        const std::size_t trovati = letti ? bytes.size() / Lunghezza : 0;
        if (trovati < attesi_) {
            letto_ = false;
            ridotto_ = true;
            sulDisco_ = letti ? static_cast<std::int32_t>(trovati) : -1;
            return false;
        }
        if (!letti) {
            Svuota();
            return false;
        }
        letto_ = true;
        contenuto_ = std::move(contenuto);
        avanzo_ = avanzo;
        records_.clear();
        records_.resize(trovati);
        if (!records_.empty()) std::memcpy(records_.data(), bytes.data(), records_.size() * Lunghezza);
        attesi_ = trovati;
        return true;
    }
    void Chiudi() {
        Svuota();
        file_.clear();
        ridotto_ = false;
    }
    // Whether the records in memory are all the file holds: read whole, or no file there. One
    // there but not read (a read error) is never written over: a write from the records in
    // memory would lose the rest.
    bool Letto() const { return letto_; }
    // Whether the last read found the file missing, empty or shorter than what this run read or
    // wrote there; then SulDisco is how many whole records it holds (-1: no file) and Attesi how
    // many were expected.
    bool Ridotto() const { return ridotto_; }
    std::int32_t SulDisco() const { return sulDisco_; }
    std::int32_t Attesi() const { return static_cast<std::int32_t>(attesi_); }
    // A write of the program's own, made outside Scrivi (a journal changing several files), left
    // the file with this many records: the next read expects them, and no more.
    void Scritto(std::size_t records) { attesi_ = records; }
    // What the file held when it was last read whole: a write made from the records replaces it only
    // while it still holds that (another program's draws stored since are read first, never undone).
    const ContenutoLetto& Contenuto() const { return contenuto_; }

    const std::filesystem::path& Percorso() const { return file_; }
    // Whole records only: file length / record length, rounded down.
    std::int32_t Conta() const { return static_cast<std::int32_t>(records_.size()); }
    // The bytes after the last whole record (part of a record a damaged file ends with).
    std::size_t Avanzo() const { return avanzo_; }

    // Record n, 1 to Conta(); any other number is the runtime's "bad record number".
    const Record& Leggi(std::int32_t n) const {
        if (n < 1 || n > Conta()) SollevaErrore(ErrNumeroRecord);
        return records_[static_cast<std::size_t>(n - 1)];
    }
    // Unchecked access for loops that have already bounded n.
    const Record& operator[](std::int32_t n) const { return records_[static_cast<std::size_t>(n - 1)]; }
    std::span<const Record> Tutti() const { return records_; }

    // Stores records from number n on (n from 1 to Conta() + 1), replacing those already
    // there and appending the rest, then reads the file back. On failure (throws
    // ErroreRuntime) both the file and the records in memory are unchanged.
    void Scrivi(std::int32_t n, std::span<const Record> nuovi) {
        const std::vector<Record> tutti = ConNuovi(n, nuovi);
        detail::ScriviRecord(
            file_, std::string_view(reinterpret_cast<const char*>(tutti.data()), tutti.size() * Lunghezza), contenuto_);
        Scritto(tutti.size());
        Riapri();
    }
    // The records as Scrivi would leave them, nothing written; an archive not read can't tell.
    std::vector<Record> ConNuovi(std::int32_t n, std::span<const Record> nuovi) const {
        if (!letto_) SollevaErrore(ErrAccessoFile);
        if (n < 1 || n > Conta() + 1) SollevaErrore(ErrNumeroRecord);
        std::vector<Record> tutti = records_;
        std::size_t at = static_cast<std::size_t>(n - 1);
        if (tutti.size() < at + nuovi.size()) tutti.resize(at + nuovi.size());
        std::copy(nuovi.begin(), nuovi.end(), tutti.begin() + static_cast<std::ptrdiff_t>(at));
        return tutti;
    }
    void Scrivi(std::int32_t n, const Record& record) { Scrivi(n, std::span<const Record>(&record, 1)); }
    void Aggiungi(const Record& record) { Scrivi(Conta() + 1, record); }

private:
    void Svuota() {
        records_.clear();
        avanzo_ = 0;
        attesi_ = 0;
        letto_ = true;
        contenuto_ = ContenutoLetto::Mancante();
    }

    std::filesystem::path file_;
    std::vector<Record> records_;
    ContenutoLetto contenuto_;
    std::size_t avanzo_ = 0;
    // The records this run last read whole or wrote: a file found with fewer was cut from outside.
    std::size_t attesi_ = 0;
    std::int32_t sulDisco_ = 0;
    bool letto_ = true;
    bool ridotto_ = false;
};

} // namespace common
