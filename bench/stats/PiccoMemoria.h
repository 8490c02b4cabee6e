#pragma once
// The peak resident memory of a stretch of a benchmark: the process's peak is put back to
// what it holds now before the stretch (Linux), and read after it.
#include <fstream>
#include <string>

namespace statsbench {

inline void AzzeraPicco() {
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

// The peak resident memory since the last AzzeraPicco, in MB (0 where it cannot be read).
inline double PiccoMB() {
    std::ifstream f("/proc/self/status");
    std::string riga;
    while (std::getline(f, riga))
        if (riga.rfind("VmHWM:", 0) == 0) return std::stod(riga.substr(6)) / 1024.0;
    return 0;
}

} // namespace statsbench
