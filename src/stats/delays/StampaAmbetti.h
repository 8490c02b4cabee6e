#pragma once
// The printouts and text reports of the two ambetti windows: the ranked pairs of the
// ambetto delays and frequencies, 50 rows a page; the ambetti of a series of numbers
// in a grid of four columns of 45.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// --- Delays and frequencies of the ambetto pairs

struct RigaCoppiaStampa {
    std::string Coppia, Ritardo, Frequenza, Ambetti; // the list's four cells
};

struct DatiCoppieAmbetto {
    std::string Descrizione;          // the family caption, beginning with a blank
    std::array<bool, 12> Ruote{};     // the wheel boxes 0..11 as ticked
    std::string Dal, Al;              // dd/mm/yyyy
    std::string TitoloAmbetti;        // the detail column's header
    std::vector<std::string> Restrizioni; // the restrictions the run was made with, a line each
    std::vector<RigaCoppiaStampa> Righe; // in the list's order
    std::string DataOra;              // "dd/mm/yyyy - hh:mm:ss" of the output
};

constexpr int RigheCoppiePerPagina = 50;
// Pages of one copy, a part page counting whole.
int PagineCoppieAmbetto(std::size_t righe);
// "CoppiePerAmbetto_Tutte", "CoppiePerAmbetto_BA_NA": no extension.
std::string NomeRapportoCoppieAmbetto(const std::array<bool, 12>& ruote);
// Every copy from page 1, each copy after the first on a new sheet; the document stays open.
void StampaCoppieAmbetto(ui::Printer& p, const DatiCoppieAmbetto& d, int copie);
std::vector<std::string> RapportoCoppieAmbetto(const DatiCoppieAmbetto& d);

// --- Ambetti of a series of numbers

constexpr int RigheGrigliaAmbetti = 45;
// "Numeri : " and each box's text right-aligned in two characters and a blank.
std::string RigaNumeriAmbetti(const std::vector<std::string>& testiCaselle);
// 45 lines of 80 characters: line r holds entries r, r + 45, r + 90, r + 135 from
// columns 5, 20, 35 and 50.
std::vector<std::string> GrigliaAmbetti(const std::vector<std::string>& voci);
// Each copy on a page of its own.
void StampaGenerazioneAmbetti(ui::Printer& p, const std::string& numeri, const std::string& conteggio,
                              const std::vector<std::string>& voci, int copie);
std::vector<std::string> RapportoGenerazioneAmbetti(const std::string& numeri, const std::string& conteggio,
                                                    const std::vector<std::string>& voci);

} // namespace stats
