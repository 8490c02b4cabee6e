#pragma once
// The settings store: one text file of [sections] and key=value lines with the
// semantics of the Windows private-profile routines the program was written for:
// names match without regard to letter case, values come back trimmed, a missing
// file, section or key gives the caller's default, a key present with nothing
// after "=" gives the empty text, writing replaces the key's line in place (or
// adds it, its section, or the file), and writing an absent value removes the key.
// Every write rewrites the file through a temporary file renamed over it, holding the file's folder
// (common::EsclusioneScrittura) from its reading to its rename, so that programs sharing the file
// keep each other's keys. A write changes only its key, and a value this program read or wrote
// before is no change of its own: written again over what another program stored there since, it
// leaves the other program's value. Keys that make one setting together (a period's start, end and
// "last draw" flag; a window's place) are written together whenever one of them changes, with this
// program's values, so that the setting in the file is the whole of what one program chose.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class clsIni {
public:
    // Values longer than this come back cut to it (a 1000-character buffer with its terminator).
    static constexpr std::size_t MaxCaratteri = 999;

    const std::string& FileName() const { return fileName_; }
    void FileName(std::string_view value); // trims blanks at both ends
    const std::string& ApplicationKey() const { return applicationKey_; }
    void ApplicationKey(std::string_view value); // trims blanks at both ends

    // Reads one key of the current section.
    std::string GetValue(std::string_view key, std::string_view defaultValue) const;
    // Writes one key of the current section; std::nullopt removes the key.
    // False when the file can't be written (a missing folder, no permission), or when another
    // program held its folder all the wait: Occupata then names the folder.
    bool SetValue(std::string_view key, std::optional<std::string_view> value) const;
    // Several keys of the current section in one write of the file, as SetValue writes one.
    struct Valore {
        std::string chiave;
        std::optional<std::string> valore;
    };
    bool SetValues(const std::vector<Valore>& valori) const;
    // Keys of several sections in one write of the file, as SetValues writes those of one.
    struct ValoreInSezione {
        std::string sezione;
        Valore valore;
    };
    bool SetValues(const std::vector<ValoreInSezione>& valori) const;
    const std::filesystem::path& Occupata() const { return occupata_; }

private:
    // Knows every key the file holds, the first time this run reads it.
    void Fotografa(const std::vector<std::string>& righe) const;

    std::string fileName_;
    std::string applicationKey_;
    // What this program knows of each key ("section\nkey" in lower case): the text after "=" as it
    // last read or wrote it (none: the key was missing), and the value that gave. The keys the file
    // held when this run first read it are known from then on.
    struct Noto {
        std::optional<std::string> testo;
        std::string valore;
    };
    mutable std::map<std::string, Noto> noti_;
    mutable bool fotografato_ = false;
    mutable std::filesystem::path occupata_;
};

// The program's settings through the one store IniApp of the context. The first
// argument names the application ("Quintara11") and is not used.
std::string LeggiIni(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view defaultValue);
// A setting that can't be written is told, the first time in a run, with the file and why.
// One key that makes a setting by itself: a key of a setting of several keys (ChiaviInsieme) is
// refused with std::logic_error, as two of its keys written one after the other would leave the
// file, between the two, holding half of the new setting. Those go through ScriviImpostazioni,
// every key the caller changes in the one call.
void ScriviIni(std::string_view app, std::string_view section, std::string_view key,
               std::optional<std::string_view> value);
// What that message says.
std::string MessaggioImpostazioniNonSalvate(const std::filesystem::path& file);
// Several keys of one section written at once, in one write of the file: a crash leaves all of them
// as they were or all as written, never some. The keys of a setting of several keys are written so.
void ScriviImpostazioni(std::string_view section, const std::vector<clsIni::Valore>& valori);
// What one press stores, written as one setting: while one is open, the settings written (by
// ScriviIni and ScriviImpostazioni, any section) are gathered, read back by LeggiIni as gathered,
// and written when the outermost one closes, all in one write of the file. A press that stores
// keys which the user chose together (a slip's margins, the options of a dialog, the state of a
// window it closes) opens one, so that a program killed between two of its keys, or another
// program reading the file meanwhile, never meets half of what was chosen.
class ImpostazioneUnica {
public:
    ImpostazioneUnica();
    ~ImpostazioneUnica();
    ImpostazioneUnica(const ImpostazioneUnica&) = delete;
    ImpostazioneUnica& operator=(const ImpostazioneUnica&) = delete;
};
// A slip layout's calibration is one setting: in its section, a measure's name followed by the
// layout's letter ("MargineSupC"), every measure of the one letter together.
inline constexpr std::string_view SezioneCalibrazioneSchedina = "Schedina";
inline constexpr std::array<std::string_view, 10> MisureCalibrazioneSchedina{
    "MargineSup",       "MargineSx",        "DistanzaVert", "DistanzaOrizz", "MargineSupGiocate",
    "MargineSxGiocate", "DistanzaPannelli", "Raggio",       "Altezza",       "Larghezza"};
// The keys of the section that make one setting with key (key among them); key alone when it
// makes a setting by itself.
std::vector<std::string> ChiaviInsieme(std::string_view section, std::string_view key);
// A setting is written under the hold of the settings folder (common::EsclusioneScrittura), waiting for
// another program writing there as every write does. Refused so, it is told once until a setting
// lands again (meanwhile the next ones do not wait), and kept: the settings kept are written with the
// next setting that lands, or by this, called as the program ends, which waits for the other program
// as every write does and tells, once, the settings it still could not write.
void ScriviImpostazioniInSospeso();

// File paths the settings keep (the bet files of the bet and verification windows, the
// formations file of a method). A file inside the program folder is kept relative to it
// ("Giocate/Default.gio"), so a folder copied or moved elsewhere (a backup put back, a new
// machine) finds its files at once; a file elsewhere is kept whole.
// The text the settings keep for a file.
std::string PercorsoPerIni(const std::filesystem::path& file);

// What follows the last folder named cartella (any letter case) in a path written with
// "/" or "\" ("Default.gio" of "C:\Quintara\Giocate\Default.gio" for "Giocate"); nothing
// when no such folder stands in it or nothing follows it.
std::optional<std::filesystem::path> CodaInCartella(std::string_view testo, std::string_view cartella);

// A path the settings keep, read in the program folder where it now stands: a relative one
// lies under PercorsoApp. An absolute one outside the folder was written before the paths
// were kept relative, at an older place of the folder, perhaps on another system: when it
// lies in a folder named cartella, it is that file of this folder's cartella, provided this
// folder holds it or the old place holds nothing any more; else it stays as written. The
// empty text gives the empty path.
std::filesystem::path PercorsoDaIni(std::string_view testo, std::string_view cartella);

// The pair over the settings store. predefinito is written as the program writes its data
// paths ("\Giocate\Default.gio").
std::filesystem::path LeggiPercorsoIni(std::string_view sezione, std::string_view chiave, std::string_view predefinito,
                                       std::string_view cartella);
void ScriviPercorsoIni(std::string_view sezione, std::string_view chiave, const std::filesystem::path& file);

} // namespace common
