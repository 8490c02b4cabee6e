/*
 * Copies the text fields of the prize table into number tables, rereading the file on each call.
 * PremiDisponibili() goes through ApriVincite(), which shows the messages; the two loaders say
 * nothing and return a default table when nothing could be read.
 */
#include "bets/wagers/PremiLetti.h"

#include "bets/wagers/Premio.h"
#include "vb/vb.h"

namespace bets {

double PremioVerifica(std::string_view campo) { return vb::Round(NumeroPremio(campo), 2); }

// Unlike a prize, this field may hold a decimal comma: "12,5" gives 12.5 here, but PremioVerifica
// would stop at the comma and give 12.
double ValoreTassa(std::string_view campo) { return NumeroConVirgola(vb::Trim(campo)); }

bool PremiDisponibili() { return ApriVincite().has_value(); }

TabellaPremiLotto PremiVerifica() {
    TabellaPremiLotto t;
    const auto letta = CaricaPremio();
    if (!letta) return t;
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= 7; ++k)
            t.Premi[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = PremioVerifica(CampoPremio(letta->Riga(n), k));
    t.AliquotaTasse = ValoreTassa(CampoPremio(letta->Riga(RecordTasse), 1));
    t.Franchigia = ValoreTassa(CampoPremio(letta->Riga(RecordTasse), 2));
    return t;
}

TabellaPremiProgressione PremiProgressioni() {
    TabellaPremiProgressione t;
    const auto letta = CaricaPremio();
    if (!letta) return t;
    for (int n = 1; n <= 10; ++n)
        for (int k = 1; k <= 7; ++k)
            t.Premi[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)] =
                ValorePremioProgressione(CampoPremio(letta->Riga(n), k));
    t.Aliquota = ValorePremioProgressione(CampoPremio(letta->Riga(RecordTasse), 1));
    t.Franchigia = ValorePremioProgressione(CampoPremio(letta->Riga(RecordTasse), 2));
    return t;
}

} // namespace bets
