#pragma once
// The export of the newest part of an archive to an update file, and the conversion of
// the Lotto archive to the test files of the older layout and to a semicolon-separated file.
#include "common/Giornale.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace archive {

// The first archive record each export copies.
constexpr std::int32_t PrimaEsportataLotto = 7773;
constexpr std::int32_t PrimaEsportataSuper = 8086;
// The first Lotto draw the conversion carries.
constexpr std::int32_t PrimaConvertita = 3549;

struct EsitoScrittura {
    bool scritto = false;
    std::int32_t records = 0; // records (or draws) written
    std::string dataUltima;   // dd/mm/yyyy of the last one, "" when none
    std::string errore;       // the message for the user when nothing was written
};

// Writes records PrimaEsportata.. to the last of the game's archive, byte for byte, as a
// new file replacing the destination. An archive that does not reach the first record
// writes nothing and says so. With confermato known (what the file the user chose held when asked,
// common::ConfermaSovrascrittura), the file is replaced only while it still holds that: one another
// program wrote since stays, and the refusal says why. A destination that is one of the program's own
// files (common/FileDelProgramma.h) is refused before anything is read.
EsitoScrittura EsportaArchivio(bool super, const std::filesystem::path& destinazione,
                               common::ContenutoLetto confermato = {});

// The three files of the older layout (records 58, 7 and 12 bytes) for the Lotto draws
// from PrimaConvertita on, dated from each record's own field.
struct FileConversione {
    std::string ruote, codLot, anni;
    std::int32_t convertite = 0;
    std::string dataUltima;
    bool Interrotta = false; // stopped: nothing is to be written
};
// Before every 50th draw avanzamento, when given, is told the draw's index, and then stop is
// asked: a true answer ends the conversion there.
FileConversione ConversioneArchivio(const std::function<void(std::int32_t)>& avanzamento = {},
                                    const std::function<bool()>& stop = {});
// The semicolon-separated text of the same draws, lines ending in CR LF.
std::string ArchivioCsv();

} // namespace archive
