#pragma once
// The formula archive of the free searches: three parallel text files (numbers to search,
// numbers to play, group) whose line i together make formula i. Every window that uses
// one file set works on one list shared while any of them is open, so one window's save
// carries the formulas another window added.
#include "common/Giornale.h"
#include "cyclometry/shared/FormuleTesto.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cyclometry {

// The three files of a formula set, as paths under the program folder.
struct FileFormule {
    std::array<const char*, 3> Nomi;
};
// The set of the free searches over two, three and four wheels.
inline constexpr FileFormule FormuleMultiruota{
    {"\\Formule\\Formule1.ind", "\\Formule\\Formule2.ind", "\\Formule\\Formule3.ind"}};

struct LetturaFormule {
    std::vector<FormulaRicerca> Formule;
    std::string Avviso; // what went wrong, "" when the files were read whole
    // The first file of the set that is there but was not read whole (or that is missing
    // beside the others): a save would lose what it holds. Empty when the set may be saved.
    std::filesystem::path NonLetto;
    // What each file held as read, for the save back (ScriviFormule).
    std::array<common::ContenutoLetto, 3> Letti;
};
// Reads the set under the program folder. Three missing files are an empty archive. A file
// that can't be read, or files of unequal length, are told in Avviso and the rows all three
// files hold are loaded; rows the windows never write are passed over.
LetturaFormule LeggiFormule(const std::filesystem::path& cartella, const FileFormule& file);
// Writes the three files through temporaries put in place together; false when they could
// not be written, with the files as they were. With letti given, only while each file is still
// what was read (another program's save since is kept, and the journal's refusal tells it); then
// letti are what was written.
bool ScriviFormule(const std::filesystem::path& cartella, const FileFormule& file,
                   const std::vector<FormulaRicerca>& formule, std::array<common::ContenutoLetto, 3>* letti = nullptr);

// The list of a file set while windows have it open.
class ElencoFormule {
public:
    struct Voce {
        std::uint64_t Id;
        FormulaRicerca Formula;
    };
    const std::vector<Voce>& Voci() const { return voci_; }
    bool Modificato() const { return modificato_; }
    // Grows at every change, so a window knows when to show the list again.
    std::uint64_t Versione() const { return versione_; }

    void Aggiungi(const FormulaRicerca& f);
    void Rimuovi(std::uint64_t id);
    void Svuota();
    // Puts the formulas in the order given (the order the saving window shows; ids not
    // named keep their place after them) and writes them; the list stays modified when
    // the write fails, or when a file of the set was not read whole (then nothing is written).
    bool Salva(const std::vector<std::uint64_t>& ordine);
    // Why Salva writes nothing: the message naming the file not read whole, or why the last Salva
    // was refused with nothing touched (a journal in the folder it may not carry out); "" otherwise.
    std::string Rifiuto() const;

    ElencoFormule(std::filesystem::path cartella, const FileFormule& file, std::vector<FormulaRicerca> formule,
                  std::filesystem::path nonLetto = {}, std::array<common::ContenutoLetto, 3> letti = {});

private:
    std::filesystem::path cartella_;
    FileFormule file_;
    std::filesystem::path nonLetto_;
    std::string rifiutoScrittura_;
    std::array<common::ContenutoLetto, 3> letti_;
    std::vector<Voce> voci_;
    std::uint64_t prossimo_ = 1, versione_ = 1;
    bool modificato_ = false;
};

// The shared list of the file set under the program folder: read when no window holds it,
// else the one in use. avviso gets the reading's message when it was read now.
std::shared_ptr<ElencoFormule> ApriElencoFormule(const std::filesystem::path& cartella, const FileFormule& file,
                                                 std::string& avviso);

} // namespace cyclometry
