#include "stats/shared/TestataRapporto.h"

#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <ctime>

namespace stats {

namespace {

// Characters, not bytes: an accented letter is one column.
std::size_t Caratteri(const std::string& testo) {
    std::size_t n = 0;
    for (unsigned char c : testo) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string Adesso(const char* formato) {
    const std::time_t t = std::chrono::system_clock::to_time_t(ui::app().platform().Now());
    std::tm locale{};
    localtime_r(&t, &locale);
    char testo[32];
    std::strftime(testo, sizeof testo, formato, &locale);
    return testo;
}

} // namespace

int RientroCentrato(const std::string& testo) {
    const double rientro = vb::Round((80.0 - static_cast<double>(Caratteri(testo))) / 2);
    return rientro > 0 ? static_cast<int>(rientro) : 0;
}

std::string Centrato(const std::string& testo) {
    return std::string(static_cast<std::size_t>(RientroCentrato(testo)), ' ') + testo;
}

std::vector<std::string> TestataRapporto(const std::string& titolo, const std::string& riga1,
                                         const std::string& riga2, const std::string& riga3) {
    const std::string dieci(10, ' ');
    return {dieci, Centrato(titolo), dieci, Centrato(riga1), Centrato(riga2), Centrato(riga3), dieci};
}

std::vector<std::string> RigheDiTesto(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = testo.find('\n', inizio);
        std::string riga = testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(std::move(riga));
        if (fine == std::string::npos) return righe;
        inizio = fine + 1;
    }
}

void MettiInColonna(std::string& riga, std::size_t colonna, const std::string& testo) {
    if (colonna < 1) colonna = 1;
    if (riga.size() < colonna - 1 + testo.size()) riga.resize(colonna - 1 + testo.size(), ' ');
    riga.replace(colonna - 1, testo.size(), testo);
}

void MettiAllineato(std::string& riga, std::size_t ultima, const std::string& testo) {
    MettiInColonna(riga, testo.size() >= ultima ? 1 : ultima + 1 - testo.size(), testo);
}

std::string DataOggi() { return Adesso("%d/%m/%Y"); }
std::string OraAdesso() { return Adesso("%H:%M:%S"); }

} // namespace stats
