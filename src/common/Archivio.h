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

namespace common {

namespace detail {
// The file's whole records; a partial trailing record is not a record.
// Whole records only; avanzo gets the bytes past the last of them.
bool LeggiRecord(const std::filesystem::path& file, std::size_t length, std::string& bytes, std::size_t& avanzo);
// Writes the bytes over the file through a journalled write whose journal lies beside
// it (common/Giornale.h); throws ErroreRuntime on failure.
void ScriviRecord(const std::filesystem::path& file, std::string_view bytes);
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
    // Reads the file again. A missing file gives an empty archive; one there that can't be read
    // (a read error) leaves the records as they were, not Letto: a failed read empties nothing a
    // window still counts on, and nothing is written from them.
    bool Riapri() {
        std::string bytes;
        std::size_t avanzo = 0;
        if (file_.empty() || !detail::LeggiRecord(file_, Lunghezza, bytes, avanzo)) {
            letto_ = file_.empty() || detail::Mancante(file_);
            if (letto_) {
                records_.clear();
                avanzo_ = 0;
            }
            return false;
        }
        letto_ = true;
        avanzo_ = avanzo;
        records_.clear();
        records_.resize(bytes.size() / Lunghezza);
        if (!records_.empty()) std::memcpy(records_.data(), bytes.data(), records_.size() * Lunghezza);
        return true;
    }
    void Chiudi() {
        records_.clear();
        avanzo_ = 0;
        file_.clear();
        letto_ = true;
    }
    // Whether the records in memory are all the file holds: read whole, or no file there. One
    // there but not read (a read error) is never written over: a write from the records in
    // memory would lose the rest.
    bool Letto() const { return letto_; }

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
        detail::ScriviRecord(file_,
                             std::string_view(reinterpret_cast<const char*>(tutti.data()), tutti.size() * Lunghezza));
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
    std::filesystem::path file_;
    std::vector<Record> records_;
    std::size_t avanzo_ = 0;
    bool letto_ = true;
};

} // namespace common
