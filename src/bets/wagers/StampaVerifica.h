#pragma once
// The cells and the printed lines of the win-verification windows, built from the rows the
// windows keep: the bet list rows as read from the bet file, the rows of the check.
#include "bets/wagers/VerificaBollette.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bets {

// What the page headers name: the bet file, the total staked (Lotto), the draw checked and
// the grand total won (Lotto), as the window shows them.
struct TestiVerifica {
    std::string NomeArchivio, TotaleGiocate, Estrazione, VincitaTotale;
};

// The cells of a row of the list of wins, its "N." first; sigle are the wheel codes 0..11.
std::vector<std::string> CelleVincita(std::int16_t gioco, const RigaVerifica& r,
                                      const std::array<std::string, 12>& sigle);

// The printed bet list: the line of a bet list row (its cells, "N." first) and a page's header.
std::string RigaTabulatoVerifica(std::int16_t gioco, const std::vector<std::string>& celle);
std::vector<std::string> TestataTabulatoVerifica(std::int16_t gioco, const TestiVerifica& t, int pagina);

// The printed list of wins: the line of a row's cells and a page's header.
std::string RigaVinciteVerifica(std::int16_t gioco, const std::vector<std::string>& celle);
std::vector<std::string> TestataVinciteVerifica(std::int16_t gioco, const TestiVerifica& t, int pagina);

} // namespace bets
