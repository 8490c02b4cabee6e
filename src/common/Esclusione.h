#pragma once
// The hold of a folder the program writes in, shared by every write of common (the whole-file
// writes and the note of temporaries of common/FileAtomico.h, the journalled writes of
// common/Giornale.h), so that two programs working on one folder never write there at once.
#include "common/CMouse.h"

#include <chrono>
#include <filesystem>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace common {

// Writes are exclusive across the programs working on one folder (two copies of the program, the
// converter): each journalled write holds the folders of its journal and of its files from its start
// to its end, settling a journal left there first; a write made from files read first holds the
// journal's folder from before that reading, so that what it writes over is what it read, and a
// change another program made meanwhile is read rather than undone. Readers take nothing: a second
// program opens and reads the folder as ever. The hold is an advisory lock of the folder itself,
// so nothing is written for it, and a program that ends, killed too, lets it go at once. A folder
// this program holds already is held again at once; one another program holds is waited for at
// most AttesaEsclusione. Where nothing can be held (a missing folder, a file system without locks)
// the write goes on as it always did.
inline constexpr std::chrono::milliseconds AttesaEsclusione{2000};

// One wait for locks: for a folder's hold (EsclusioneScrittura, all its folders within it) or a
// temporary's lock. It gives up AttesaEsclusione after it began, whatever keeps the lock from being
// taken (another program holding it, or a call interrupted again and again), or sooner when it runs
// inside AttesaUnica. While it waits the mouse pointer is the hourglass, put back when it ends.
class AttesaBlocco {
public:
    // massimo: a wait shorter than that (none: one try).
    explicit AttesaBlocco(std::chrono::milliseconds massimo = AttesaEsclusione);
    ~AttesaBlocco();
    AttesaBlocco(const AttesaBlocco&) = delete;
    AttesaBlocco& operator=(const AttesaBlocco&) = delete;

    // Whether its time is over.
    bool Scaduta() const;
    // Waits a little before the next try; the first time it shows the hourglass.
    void Aspetta();

private:
    std::chrono::steady_clock::time_point entro_;
    std::chrono::steady_clock::time_point inizio_{};
    bool attesa_ = false;
    CMouse puntatore_;
};

// While it lives (a start), the waits for locks share one AttesaEsclusione between them, each
// taking from it the time it waited: a start that finds several folders held by another program
// (three during its reset) waits for them together, once, rather than for each in turn, and one
// that finds none held keeps the whole wait however long it runs.
class AttesaUnica {
public:
    AttesaUnica();
    ~AttesaUnica();
    AttesaUnica(const AttesaUnica&) = delete;
    AttesaUnica& operator=(const AttesaUnica&) = delete;
};

class EsclusioneScrittura {
public:
    // Holds the folders, in the order of their paths (so that two programs never wait for each
    // other's), all within one wait (attesa; none: one try). Not held: another program held one of
    // them all the wait, and none is held.
    explicit EsclusioneScrittura(std::vector<std::filesystem::path> cartelle,
                                 std::chrono::milliseconds attesa = AttesaEsclusione);
    ~EsclusioneScrittura();
    EsclusioneScrittura(const EsclusioneScrittura&) = delete;
    EsclusioneScrittura& operator=(const EsclusioneScrittura&) = delete;

    bool Presa() const { return presa_; }
    // The folder another program held, when that is why it was not held.
    const std::filesystem::path& Occupata() const { return occupata_; }

protected:
    // Lets every folder go: no longer held.
    void Lascia();

private:
    std::vector<std::pair<dev_t, ino_t>> prese_;
    std::filesystem::path occupata_;
    bool presa_ = true;
};

} // namespace common
