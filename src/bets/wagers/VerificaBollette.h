#pragma once
// The check of a bet file against one draw, for the three games: the bets and the draw in,
// the rows of the list of wins out (for the Lotto with their grand total and the bets whose
// check failed). The windows read the file and the draw; this decides what was won.
#include "bets/slips/Importo.h"
#include "bets/wagers/VerificaVincite.h"
#include "bets/wagers/VerificaVincite10eLotto.h"
#include "bets/wagers/VerificaVinciteSuper.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace bets {

struct ParametriVerifica {
    std::int16_t Gioco = 0; // common::GiocoLotto, Gioco10eLotto or GiocoSuperEnalotto
    // The bets of the game, in file order (the others stay empty).
    std::vector<GiocataLotto> Lotto;
    std::vector<GiocataSuper> Super;
    std::vector<Giocata10eLotto> DieciELotto;
    // The draw: the Lotto record with the prize table; the SuperEnalotto six numbers, jolly
    // and superstar; the twenty 10eLotto numbers (entries 1..20).
    common::RecordEstrazione Estrazione{};
    TabellaPremiLotto Premi;
    std::array<std::int32_t, 8> NumeriSuper{};
    std::array<std::int32_t, 21> Numeri10eLotto{};
};

// One row of the list of wins.
struct RigaVerifica {
    std::int32_t Giocata = 0; // the bet's number in the list of bets
    int Ruota = 0;            // Lotto: 1..11; 0 on a total or note row and in the other games
    Importo Vincita;          // Lotto: the gross win or the net total; 10eLotto: the prize (0 shows "-")
    // Lotto: what was won; SuperEnalotto: the categories hit; 10eLotto: the points.
    std::string Descrizione;
    bool Totale = false; // Lotto: the bet's net total
    bool Nota = false;   // Lotto: a bet that could not be checked
};

// A Lotto bet whose check failed: its rows left out, with the rows and the grand total the
// bets before it gave.
struct GuastoVerifica {
    std::int32_t Giocata = 0;
    std::size_t Righe = 0;
    Importo Totale;
    std::exception_ptr Errore;
};

struct EsitoVerificaBollette {
    std::vector<RigaVerifica> Righe;
    Importo Totale; // Lotto: the grand total, net of tax
    std::vector<GuastoVerifica> Guasti;
};

EsitoVerificaBollette VerificaBollette(const ParametriVerifica& p);

} // namespace bets
