#pragma once
// The printout and text report of the capogioco search: a title, the two lines that describe
// the search, the outing statistics and the rows in two blocks of 45 (one of 9 for decades).
#include <array>
#include <string>
#include <vector>

namespace forecast::pairingsearch {

struct IntestazioneCapogioco {
    bool PerNumero = false;                  // the base is the typed number
    std::string Numero;                      // its text
    std::array<std::string, 6> Estratti;     // 1..5, the reference draw's numbers as shown
    std::array<bool, 6> Posizioni{};         // 1..5, the positions of the last search
    std::string Tipo;                        // the kind of search's text
    std::string Dalla, Alla;                 // the texts of the window boxes
    std::vector<std::string> Ruote;          // the ticked wheels' names, padded to ten
    bool Decine = false;                     // the list's first heading is "Dec."
    std::vector<std::string> Statistica;     // the outing statistics lines
    std::vector<std::array<std::string, 3>> Righe; // the list's number, count and percentage, as shown
};

std::string LineaBaseCapogioco(const IntestazioneCapogioco& t);
std::string LineaTipoCapogioco(const IntestazioneCapogioco& t);

// The text report's lines; its default name.
std::vector<std::string> RapportoCapogioco(const IntestazioneCapogioco& t);
inline constexpr const char* NomeRapportoCapogioco = "Ricerca_Capogiuoco_Abbinamento";

// One copy of the printout: the lines printed in bold, then the rest, each from column 1.
struct StampaCapogiocoRighe {
    std::vector<std::string> Grassetto, Normali;
};
StampaCapogiocoRighe StampaCapogioco(const IntestazioneCapogioco& t);

} // namespace forecast::pairingsearch
