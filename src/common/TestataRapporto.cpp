#include "common/TestataRapporto.h"

#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace common {

std::vector<std::string> TestataRapporto(std::initializer_list<std::vector<std::string>> gruppi) {
    std::vector<std::string> righe;
    for (const auto& gruppo : gruppi) {
        righe.push_back(Dieci);
        for (const std::string& testo : gruppo) righe.push_back(vb::Centrato(testo));
    }
    righe.push_back(Dieci);
    return righe;
}

void StampaCentrata(ui::Printer& p, const std::string& testo) {
    p.Tab(std::max(1, vb::RientroCentrato(testo)));
    p.Print(testo);
}

void StampaTestata(ui::Printer& p, std::span<const std::string> centrate, std::span<const std::string> restrizioni,
                   const std::string& posizioni) {
    for (const std::string& testo : centrate) StampaCentrata(p, testo);
    p.Print();
    for (const std::string& r : restrizioni) p.Print(r);
    if (!posizioni.empty()) p.Print(posizioni);
    p.Print();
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

void MettiInColonna(std::string& riga, std::ptrdiff_t colonna, std::string_view testo) {
    const std::size_t da = colonna < 1 ? 0 : static_cast<std::size_t>(colonna - 1);
    if (riga.size() < da + testo.size()) riga.resize(da + testo.size(), ' ');
    riga.replace(da, testo.size(), testo);
}

void MettiAllineato(std::string& riga, std::size_t ultima, const std::string& testo) {
    MettiInColonna(riga, testo.size() >= ultima ? 1 : static_cast<std::ptrdiff_t>(ultima + 1 - testo.size()), testo);
}

} // namespace common
