#pragma once
// The mark the demo generator leaves beside the Lotto archive it writes, so that the program
// tells its invented draws from real ones without guessing from the draws: the file
// "Archivi/Dimostrativo.txt" of the program folder, the notice on its first line and, on the second, the bytes of the
// first draw it wrote, in hexadecimal. The archive is the demo's while its first draw is that
// one: draws added or mended later leave it so, while a history loaded in its place (which
// starts with the empty draws of 1871) or an archive copied over it has another first draw.
// A folder without the mark is never the demo's.
#include "common/RecordEstrazione.h"

#include <cstring>
#include <filesystem>
#include <span>
#include <string>

namespace common {

inline constexpr const char* FileDimostrativo = "Archivi/Dimostrativo.txt";

// What the first start of the demo folder tells before any tip.
inline constexpr const char* AvvisoDimostrativo =
    "Le estrazioni della cartella dimostrativa sono inventate. Le estrazioni reali vanno in una cartella del "
    "programma a sé, cominciata da zero con quintara-converti --inizia: \"Estrazioni > Aggiorna da file...\" "
    "aggiunge solo le estrazioni dopo l'ultima dell'archivio, e qui non sostituisce quelle inventate.";

// The notice as demo folders written before said it, whose tips files may still hold it: it is
// no tip, and its advice (an update file loaded into the demo folder) adds no real draw.
inline constexpr const char* AvvisoDimostrativoPrecedente =
    "Le estrazioni della cartella dimostrativa sono inventate. Per lavorare sulle estrazioni reali si carica "
    "un file di aggiornamento con \"Estrazioni > Aggiorna da file...\".";

inline std::string ImprontaEstrazione(const RecordEstrazione& r) {
    unsigned char bytes[sizeof(RecordEstrazione)];
    std::memcpy(bytes, &r, sizeof bytes);
    static constexpr char cifre[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += cifre[b >> 4];
        out += cifre[b & 15];
    }
    return out;
}

// The mark's text for an archive whose first draw is prima.
inline std::string SegnoDimostrativo(const RecordEstrazione& prima) {
    return std::string(AvvisoDimostrativo) + "\r\n" + ImprontaEstrazione(prima) + "\r\n";
}

// Whether the mark's text vouches for the archive: its second line is the archive's first draw.
inline bool ArchivioDelSegno(const std::string& segno, std::span<const RecordEstrazione> archivio) {
    if (archivio.empty()) return false;
    const auto a = segno.find('\n');
    if (a == std::string::npos) return false;
    std::string riga = segno.substr(a + 1);
    riga = riga.substr(0, riga.find_first_of("\r\n"));
    return riga == ImprontaEstrazione(archivio.front());
}

// Whether the program folder's Lotto archive is the one the demo generator wrote, by the mark it
// left beside it.
bool ArchivioDellaDemo();
// The same for a folder on disk by its Lotto archive's first draw, where no archive is open (the
// converter).
bool CartellaDellaDemo(const std::filesystem::path& cartella);

} // namespace common
