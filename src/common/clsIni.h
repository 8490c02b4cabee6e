#pragma once
// The settings store: one text file of [sections] and key=value lines with the
// semantics of the Windows private-profile routines the program was written for:
// names match without regard to letter case, values come back trimmed, a missing
// file, section or key gives the caller's default, a key present with nothing
// after "=" gives the empty text, writing replaces the key's line in place (or
// adds it, its section, or the file), and writing an absent value removes the key.
// Every write rewrites the file through a temporary file renamed over it.
#include <optional>
#include <string>
#include <string_view>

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
    // False when the file can't be written (a missing folder, no permission).
    bool SetValue(std::string_view key, std::optional<std::string_view> value) const;

private:
    static std::string PulisciValore(std::string_view text);

    std::string fileName_;
    std::string applicationKey_;
};

// The program's settings through the one store IniApp of the context. The first
// argument names the application ("Quintara11") and is not used.
std::string LeggiIni(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view defaultValue);
void ScriviIni(std::string_view app, std::string_view section, std::string_view key,
               std::optional<std::string_view> value);

} // namespace common
