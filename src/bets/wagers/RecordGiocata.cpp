/*
 * Converts fixed-length bet records to and from list texts, and loads or saves them as raw file
 * bytes. Both games share one template for loading, which checks length, optional wheel flags and
 * numbers before handing over any record. Text fields are padded with spaces and carry no
 * terminator, so reading them goes through a step that also turns zero bytes into blanks. Saving
 * passes along what the load recorded about the file, so a caller should keep that object between
 * the two. The path helpers decide which names count as bet files.
 */
#include "bets/wagers/RecordGiocata.h"

#include "bets/slips/modStampaSchedina.h"
#include "common/Context.h"
#include "common/FileAtomico.h"
#include "vb/vb.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstring>
#include <system_error>

namespace bets {

namespace {

// The two-letter codes of the wheels 1 to 11, as the wheel table has them.
constexpr std::array<std::string_view, 12> SigleRuote = {"Tu", "BA", "CA", "FI", "GE", "MI", "NA",
                                                         "PA", "RO", "TO", "VE", "NZ"};

template <std::size_t N>
void Riempi(std::array<char, N>& campo, std::string_view testo) {
    // Filling first clears what a longer earlier text left behind: "2,50" in an 8-character field
    // ends in four spaces. A text of the full width leaves no room for a terminator, so readers
    // must use the field's size.
    campo.fill(' ');
    std::memcpy(campo.data(), testo.data(), std::min(N, testo.size()));
}

std::string SenzaZeri(std::string_view testo) {
    std::string s(testo);
    // A slot never written holds zero bytes, which would otherwise end up inside the texts shown
    // or parsed.
    std::replace(s.begin(), s.end(), '\0', ' ');
    return s;
}

bool FiniscePerSenzaMaiuscole(const std::filesystem::path& file, std::string_view coda) {
    std::string s = file.string();
    if (s.size() < coda.size()) return false;
    return std::equal(coda.begin(), coda.end(), s.end() - static_cast<std::ptrdiff_t>(coda.size()),
                      [](char a, char b) {
                          // The casts matter for accented letters: tolower on a negative char is
                          // undefined behaviour.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

template <class Record>
EsitoFileGiocate LeggiTutto(const std::filesystem::path& file, std::vector<Record>& records,
                            bool (*valido)(const Record&), common::ContenutoLetto* letto) {
    // Both outputs are reset before the first check, so every refusal leaves an empty list and no
    // trace of an earlier load.
    records.clear();
    if (letto) *letto = {};
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // exists also gives false when the lookup itself fails, so the file is recorded as missing
        // only if the second check does not find it either. The result is Vuoto in both cases.
        if (letto && !common::EsisteSulDisco(file)) *letto = common::ContenutoLetto::Mancante();
        return EsitoFileGiocate::Vuoto;
    }
    std::string bytes;
    if (!common::LeggiFileIntero(file, bytes)) return EsitoFileGiocate::Illeggibile;
    if (bytes.empty()) {
        if (letto) *letto = common::ContenutoLetto::Di(bytes);
        return EsitoFileGiocate::Vuoto;
    }
    // For Lotto, 236 bytes make two records and 237 are refused. Since empty files have already
    // returned, at least one record exists from here on and front() is valid.
    if (bytes.size() % sizeof(Record) != 0) return EsitoFileGiocate::NonValido;
    std::vector<Record> letti(bytes.size() / sizeof(Record));
    // The bytes can be copied straight in because the records consist only of byte and char
    // arrays, with their sizes fixed by static_assert.
    std::memcpy(letti.data(), bytes.data(), bytes.size());
    if (valido && !valido(letti.front())) return EsitoFileGiocate::NonValido;
    for (const Record& r : letti)
        if (!NumeriGiocata(r.Numeri)) return EsitoFileGiocate::NonValido;
    // The records reach the caller only after each one has passed, so a bad bet late in the file
    // cannot leave a partial list.
    records = std::move(letti);
    if (letto) *letto = common::ContenutoLetto::Di(bytes);
    return EsitoFileGiocate::Valido;
}

bool PrimoRecordValido(const RecordGiocata& r) {
    // The count stops at 11 because the twelfth character is padding, a space in files written
    // here.
    return std::all_of(r.Ruote.begin(), r.Ruote.begin() + 11, [](char c) { return c == '0' || c == '1'; });
}

template <class Record>
std::string Bytes(std::span<const Record> records) {
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

} // namespace

std::vector<int> NumeriRecord(std::span<const std::uint8_t, 10> numeri) {
    std::vector<int> v;
    for (std::uint8_t b : numeri)
        if (b != 0) v.push_back(b);
    return v;
}

bool NumeroGiocata(std::uint8_t numero) { return numero <= 90; }

bool NumeriGiocata(std::span<const std::uint8_t> numeri) {
    std::bitset<91> visti;
    for (std::uint8_t b : numeri) {
        if (b == 0) continue;
        // The range test must come first: visti has places 0 to 90, and a larger byte would index
        // outside it.
        if (!NumeroGiocata(b) || visti[b]) return false;
        visti[b] = true;
    }
    return true;
}

void ImpostaNumeriRecord(std::span<std::uint8_t, 10> numeri, std::span<const int> valori) {
    std::fill(numeri.begin(), numeri.end(), std::uint8_t{0});
    for (std::size_t i = 0; i < valori.size() && i < numeri.size(); ++i)
        numeri[i] = static_cast<std::uint8_t>(valori[i] & 0xFF);
}

void ImpostaRuoteRecord(RecordGiocata& record, std::string_view codice) { Riempi(record.Ruote, codice); }

std::string CodiceRuoteRecord(const RecordGiocata& record) {
    return SenzaZeri(std::string_view(record.Ruote.data(), record.Ruote.size()));
}

bool RuotaGiocata(const RecordGiocata& record, int ruota) {
    return ruota >= 1 && ruota <= 11 && record.Ruote[static_cast<std::size_t>(ruota - 1)] == '1';
}

void ImpostaImportoRecord(RecordGiocata& record, int slot, std::string_view testo) {
    // Slot 0 is refused as well, which keeps its bytes zero as the file layout expects.
    if (slot < 1 || slot > NumeroSorti) return;
    Riempi(record.Importi[static_cast<std::size_t>(slot)], testo);
}

std::string TestoImportoRecord(const RecordGiocata& record, int slot) {
    if (slot < 1 || slot > NumeroSorti) return {};
    const auto& campo = record.Importi[static_cast<std::size_t>(slot)];
    return vb::Trim(SenzaZeri(std::string_view(campo.data(), campo.size())));
}

Importo ImportoRecord(const RecordGiocata& record, int slot) {
    return ImportoDaTesto(TestoImportoRecord(record, slot));
}

void ImpostaImportoRecord(RecordGiocata10eLotto& record, std::string_view testo) { Riempi(record.Importo, testo); }

std::string TestoImportoRecord(const RecordGiocata10eLotto& record) {
    return SenzaZeri(std::string_view(record.Importo.data(), record.Importo.size()));
}

std::string TestoNumeri(std::span<const int> numeri) {
    std::string testo;
    for (int n : numeri) {
        if (!testo.empty()) testo += '.';
        // The first format gives the digits, the second pads them to two characters. The fixed
        // width is what lets NumeriDaTesto step by three.
        testo += vb::FormatText(vb::Format(n, "##"), "@@");
    }
    return testo;
}

std::vector<int> NumeriDaTesto(std::string_view testo) {
    std::vector<int> numeri;
    // Two characters and a dot make one step: " 5.12.90" is read at offsets 0, 3 and 6. The loop
    // condition keeps substr within the text even when the last piece is a single character.
    for (std::size_t i = 0; i < testo.size(); i += 3)
        numeri.push_back(vb::ValTroncato(testo.substr(i, 2), vb::LimiteLng));
    return numeri;
}

std::string TestoRuote(std::string_view codice) {
    // Only the ten regional flags are compared, so one test covers both full codes and the
    // eleventh flag picks the wording. A code of just ten characters counts as "Tutte".
    if (codice.size() >= 10 && codice.substr(0, 10) == CodiceTutte.substr(0, 10))
        return codice.size() >= 11 && codice[10] == '1' ? "Tutte e NZ" : "Tutte";
    std::string testo;
    for (std::size_t i = 0; i < 11 && i < codice.size(); ++i)
        if (codice[i] == '1') {
            // Flags count from 0 but the table's wheels from 1, with a different entry in place 0;
            // flag 0 therefore gives "BA".
            testo += SigleRuote[i + 1];
            testo += ' ';
        }
    return testo;
}

std::string TestoImportoLotto(Importo importo) { return vb::Format(importo.Euro(), "##0.00", true); }

Importo ImportoDaTesto(std::string_view testo) {
    auto valore = NumeroDaTesto(SenzaZeri(testo));
    return valore ? Importo::Da(*valore) : Importo();
}

EsitoFileGiocate LeggiFileGiocate(const std::filesystem::path& file, std::vector<RecordGiocata>& records,
                                  common::ContenutoLetto* letto) {
    return LeggiTutto<RecordGiocata>(file, records, &PrimoRecordValido, letto);
}

EsitoFileGiocate LeggiFileGiocate10eLotto(const std::filesystem::path& file,
                                          std::vector<RecordGiocata10eLotto>& records, common::ContenutoLetto* letto) {
    return LeggiTutto<RecordGiocata10eLotto>(file, records, nullptr, letto);
}

std::string BytesGiocate(std::span<const RecordGiocata> records) { return Bytes(records); }
std::string BytesGiocate10eLotto(std::span<const RecordGiocata10eLotto> records) { return Bytes(records); }

bool ScriviFileGiocate(const std::filesystem::path& file, std::span<const RecordGiocata> records,
                       common::ContenutoLetto* letto) {
    // A call without letto passes this default object instead, and whatever it holds is dropped on
    // return.
    common::ContenutoLetto qualsiasi;
    return common::SalvaFileLetto(file, BytesGiocate(records), letto ? *letto : qualsiasi);
}

bool ScriviFileGiocate10eLotto(const std::filesystem::path& file, std::span<const RecordGiocata10eLotto> records,
                               common::ContenutoLetto* letto) {
    common::ContenutoLetto qualsiasi;
    return common::SalvaFileLetto(file, BytesGiocate10eLotto(records), letto ? *letto : qualsiasi);
}

std::filesystem::path PercorsoSegnaposto() { return common::PercorsoFile("\\Giocate\\XXX"); }

bool EPercorsoSegnaposto(const std::filesystem::path& file) {
    // The comparison is on the normalised text alone, without looking at the disk, so it works
    // though no such file need exist.
    return file.lexically_normal() == PercorsoSegnaposto().lexically_normal();
}

std::string RifiutoPercorsoImpostazioni(const std::filesystem::path& file) {
    std::error_code ec;
    // weakly_canonical follows links in the part of a path that exists and accepts a tail that
    // does not, so a list file since deleted can still be placed.
    const auto programma = std::filesystem::weakly_canonical(common::ctx().PercorsoApp, ec);
    const auto percorso = std::filesystem::weakly_canonical(file, ec);
    const auto rel = percorso.lexically_relative(programma);
    // With the program in C:\App, C:\App\Giocate\a.gio becomes Giocate\a.gio and passes, while
    // C:\Altro\a.gio starts with ".." and is refused. A single "." is the program folder itself,
    // and an empty result means no relative path exists, as between two drives.
    if (ec || rel.empty() || *rel.begin() == ".." || *rel.begin() == ".")
        return "Il file delle giocate " + file.string() +
               " indicato nelle impostazioni è fuori dalle cartelle del programma: non viene aperto.";
    if (NomeFileTesto(file))
        return "Il file delle giocate " + file.string() + " indicato nelle impostazioni è un file di testo: non viene aperto.";
    return {};
}

bool EstensioneGio(const std::filesystem::path& file) { return FiniscePerSenzaMaiuscole(file, ".gio"); }

// The ending has no dot, so a name such as "listatxt" counts as text too.
bool NomeFileTesto(const std::filesystem::path& file) { return FiniscePerSenzaMaiuscole(file, "txt"); }

bool SenzaFileGiocate(const std::filesystem::path& file) { return EPercorsoSegnaposto(file) || NomeFileTesto(file); }

std::string NomeElenco(const std::filesystem::path& file) {
    if (file.empty() || EPercorsoSegnaposto(file)) return {};
    return file.stem().string();
}

} // namespace bets
