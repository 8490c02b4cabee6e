#include "common/TestataRapporto.h"

#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace common {

std::vector<std::string> TestataRapporto(std::initializer_list<std::vector<std::string>> gruppi) {
    const std::string dieci(10, ' ');
    std::vector<std::string> righe;
    for (const auto& gruppo : gruppi) {
        righe.push_back(dieci);
        for (const std::string& testo : gruppo) righe.push_back(vb::Centrato(testo));
    }
    righe.push_back(dieci);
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

} // namespace common
