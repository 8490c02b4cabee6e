#pragma once
// What the chart windows read of their game's archive: the last draw, the date of a draw,
// the date search and the draws in the one shape the chart calculation takes. The 10eLotto
// draws carry the index of the Lotto draw they derive from.
#include "common/CercaEstrazione.h"
#include "stats/charts/Grafico.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stats {

std::int32_t UltimaEstrazione(GiocoGrafico gioco);
// dd/mm/yyyy of draw n, 1 to UltimaEstrazione.
std::string DataEstrazioneGrafico(GiocoGrafico gioco, std::int32_t n);
// The game's date search, told which neighbour a date between two draws gives.
common::RisultatoCercaEstrazione CercaEstrazioneGrafico(GiocoGrafico gioco, const std::string& data,
                                                        bool precedente);
// Draws 1 to ultimo; those before primo are left as no draw (never read).
std::vector<EstrazioneGrafico> EstrazioniGrafico(GiocoGrafico gioco, std::int32_t primo, std::int32_t ultimo);

} // namespace stats
