#pragma once
// The printout and the text report of the five-level delays, from the lists as the
// window shows them: five blocks side by side, rows 1-45 of a list on the left of its
// block and rows 46-90 on the right.
//
// A delay takes three places; when a list holds a longer one (1000 or more) every delay
// field of the table widens to the longest and the table with them, so that no value is
// cut or pushes the next one. "N.D." takes the delay field and the blank after it, under
// the heading "Rit.".
#include "common/TestataRapporto.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace stats {

// One list as shown: its level box's text and its rows (cells "N." and "Rit.").
struct ListaLivelloMostrata {
    std::string Livello;
    std::vector<std::pair<std::string, std::string>> Righe;
};
using ListeLivelliMostrate = std::array<ListaLivelloMostrata, 5>;

// The report's proposed name, without extension: "Ritardi_multilivello__Tutte",
// "Ritardi_multilivello__BA_CA".
std::string NomeRapportoRitardiLivelli(const common::IntestazioneAnalisi& t);

// The four lines that head the table: border, levels, column titles, border.
std::vector<std::string> TestataTabellaLivelli(const ListeLivelliMostrate& liste);

// The report's lines; adesso is the title's "dd/mm/yyyy - hh:mm:ss".
std::vector<std::string> RapportoRitardiLivelli(const common::IntestazioneAnalisi& t, const ListeLivelliMostrate& liste,
                                                const std::string& adesso);

// Every copy in Courier New 10, each copy a document of its own.
void StampaRitardiLivelli(ui::Printer& p, int copie, const common::IntestazioneAnalisi& t,
                          const ListeLivelliMostrate& liste, const std::string& adesso);

} // namespace stats
