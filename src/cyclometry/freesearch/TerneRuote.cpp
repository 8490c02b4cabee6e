#include "common/SoloCalcolo.h"
#include "cyclometry/freesearch/TerneRuote.h"

namespace cyclometry::freesearch {

namespace {

// Places each number of the list on the fifteen numbers of the triple, position by
// position, then number by number, then wheel by wheel, each drawn number used once.
// False when a number finds no place.
bool Assegna(const common::RecordEstrazione& e, std::span<const int> numeri, InsiemeRuote& terna) {
    std::array<std::array<bool, 5>, 3> usato{};
    std::array<bool, 4> posto{};
    terna.Posizioni = {};
    for (int p = 0; p < 5; ++p)
        for (std::size_t k = 0; k < numeri.size(); ++k)
            for (std::size_t r = 0; r < 3 && !posto[k]; ++r) {
                const int n = e.Ruote[terna.Ruote[r] - 1][p];
                if (usato[r][static_cast<std::size_t>(p)] || n != numeri[k]) continue;
                usato[r][static_cast<std::size_t>(p)] = true;
                posto[k] = true;
                terna.Posizioni[r][k] = p + 1;
            }
    for (std::size_t k = 0; k < numeri.size(); ++k)
        if (!posto[k]) return false;
    return true;
}

} // namespace

std::vector<InsiemeRuote> CercaTerneRuote(const common::RecordEstrazione& estrazione, std::span<const int> numeri,
                                          const OpzioniInsiemi& opzioni, FonteIsotopia fonte) {
    OpzioniInsiemi o = opzioni;
    o.Ruote = 3;
    o.Isotopi = opzioni.Isotopi && fonte == FonteIsotopia::Rivendicazione;
    std::vector<InsiemeRuote> terne;
    TrovaInsiemiRuote(estrazione, numeri, o, [&](const InsiemeRuote& trovata) {
        InsiemeRuote terna = trovata;
        if (!Assegna(estrazione, numeri, terna)) return true;
        if (fonte == FonteIsotopia::Assegnazione && opzioni.Isotopi && !Isotopo(terna, static_cast<int>(numeri.size())))
            return true;
        if (fonte == FonteIsotopia::Rivendicazione) terna.Posizioni = trovata.Posizioni;
        terne.push_back(terna);
        return true;
    });
    return terne;
}

} // namespace cyclometry::freesearch
