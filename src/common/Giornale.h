#pragma once
// Writes that change several files at once (the Lotto archive and its year index, the
// reset of every archive) and must survive a crash whole: after it the files are either
// all as before or all as after. The journal file lists the temporaries holding the new
// contents and the files they replace; it is written twice, once before any temporary
// (so that a crash then removes them) and once when every temporary is on disk (from
// then on a crash is completed at the next start). One file alone goes the same way, so
// that every archive write leaves nothing behind wherever its file lies.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The journal's name in the archive folder, where every archive write keeps it.
inline constexpr const char* NomeGiornale = "Giornale.dat";

class ScritturaGiornale {
public:
    // giornale: the journal file; its folder must exist.
    explicit ScritturaGiornale(std::filesystem::path giornale) : giornale_(std::move(giornale)) {}

    // The file will hold exactly these bytes.
    void Sostituisci(const std::filesystem::path& file, std::string bytes);
    // The file will be gone (nothing to do when it is already missing).
    void Rimuovi(const std::filesystem::path& file);

    // Runs the changes. False when they could not be made: the files are then as they were,
    // unless the failure came while putting them in place, in which case the journal stays
    // and the next start completes them.
    bool Esegui();

private:
    struct Cambio {
        std::filesystem::path file;
        std::filesystem::path temporaneo; // empty: the file is removed
        std::string bytes;
    };
    std::filesystem::path giornale_;
    std::vector<Cambio> cambi_;
};

// Completes or undoes what a journal left by a crash names, then removes it. Run at
// start-up before the leftover temporaries are swept, and before every journalled write.
// False when a journal was there but some change could not be completed (it stays).
bool CompletaGiornale(const std::filesystem::path& giornale);

// Test hook: called at each step of a journalled write with the step's name
// ("giornale-aperto", "temporaneo-scritto", "giornale-confermato", "file-sostituito",
// "giornale-chiuso"), so a test can stop the process exactly there.
using PassoScrittura = void (*)(std::string_view passo);
void ImpostaPassoScrittura(PassoScrittura passo);

} // namespace common
