#pragma once
// The installed ambi table "\Dati\Datiambi.dat": the ambo families that are listed rather
// than worked out by arithmetic (vertibili, simmetrici, complementari and the ambi at
// distance 45). One number a line, an ambo two lines, smaller number first:
//   line 1 title, 2-57 vertibili (28 ambi), 58 separator, 59-148 simmetrici (45),
//   149 separator, 150-237 complementari (44), 238 separator, 239-328 distanza 45 (45).
// Lines past 328 are ignored; title and separators are free text.
// Every window that analyses ambi by family reads it through TabellaAmbiInstallata().
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// Two Lotto numbers, in the order the window shows them (first, then second).
struct AmboTabella {
    int Primo = 0;
    int Secondo = 0;
    bool operator==(const AmboTabella&) const = default;
};

// The sections, numbered as the windows' code numbers them.
enum class SezioneAmbi { Vertibili = 1, Simmetrici = 2, Complementari = 3, Distanza45 = 4 };

inline constexpr const char* FileTabellaAmbi = "\\Dati\\Datiambi.dat";
// The lines a complete table holds.
inline constexpr int RigheTabellaAmbi = 328;

struct DescrizioneSezioneAmbi {
    const char* Nome;   // as the windows name it
    int Ambi;           // how many
    int RigheSaltate;   // lines before the section's first ambo
};
const DescrizioneSezioneAmbi& Descrizione(SezioneAmbi sezione);

class TabellaAmbi {
public:
    // A table from the file's text (CR LF or LF lines). Nothing when it is shorter than
    // 328 lines, or a section line is not a whole number 1..90 (blanks around it are
    // allowed), or an ambo has its larger number first; errore then says which line.
    static std::optional<TabellaAmbi> Leggi(std::string_view testo, std::string* errore = nullptr);

    // The section's ambi in file order.
    const std::vector<AmboTabella>& Sezione(SezioneAmbi sezione) const;

private:
    std::array<std::vector<AmboTabella>, 4> sezioni_;
};

// The table of the program folder, read and checked once and kept (read again only when
// the file changes). A missing or damaged file shows "<path> corrotto o mancante !" and
// answers nullptr, so the family that needs it is refused; quiet leaves the message out.
const TabellaAmbi* TabellaAmbiInstallata(bool quiet = false);

} // namespace stats
