#pragma once
// The check of Lotto bets against one draw: every hit priced with the prize table,
// wheel by wheel, then the bet's net total after tax and the grand total of the list.
#include "bets/slips/Importo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bets {

// One Lotto bet as the check reads it.
struct GiocataLotto {
    std::vector<int> Numeri;           // the numbers above 0, in record order
    std::array<bool, 12> Ruote{};      // 1 Bari .. 11 Nazionale
    std::array<Importo, 12> Importi{}; // slots 1..11: 1-5 Estratto..Cinquina, 6-10 determinato 1-5, 11 Ambetto
};

// The prize per unit of stake by numbers played (1..10) and sorte (1..7), with the tax.
struct TabellaPremiLotto {
    std::array<std::array<double, 8>, 11> Premi{};
    double AliquotaTasse = 0; // percent
    double Franchigia = 0;    // euro, never taxed
    double Premio(std::size_t numeri, int sorte) const {
        return numeri >= 1 && numeri <= 10 ? Premi[numeri][static_cast<std::size_t>(sorte)] : 0.0;
    }
};

// A prize field as the verification reads it: the number at its start, to two decimals.
// Prizes below 1 are kept as they are. (These two read the prize file's fields and live
// with its reader, PremiLetti.cpp.)
double PremioVerifica(std::string_view campo);
// A tax or franchise field: trimmed, its first "," read as ".".
double ValoreTassa(std::string_view campo);

struct RigaVincita {
    std::int32_t Giocata = 0; // the bet's record number
    int Ruota = 0;            // 1..11; 0 on a total or note row
    Importo Vincita;
    std::string Descrizione;
    bool Totale = false; // the bet's net total, shown in red
    bool Nota = false;   // a bet that could not be checked
};

struct EsitoVerifica {
    std::vector<RigaVincita> Righe;
    Importo Totale; // grand total of the list, net of tax
};

// Checks one bet (its record number r) and adds its rows and net total to the result.
// A bet with no wheel gets a note row.
void VerificaGiocata(const GiocataLotto& giocata, std::int32_t r, const common::RecordEstrazione& estrazione,
                     const TabellaPremiLotto& premi, EsitoVerifica& esito);
// Checks every bet against the draw, in file order.
EsitoVerifica VerificaGiocate(std::span<const GiocataLotto> giocate, const common::RecordEstrazione& estrazione,
                              const TabellaPremiLotto& premi);

// The net of a gross win: the tax is taken only from the part above the franchise.
Importo NettoTasse(Importo lordo, double aliquota, double franchigia);

} // namespace bets
