#pragma once
// The numbers of one's choice: up to ten typed numbers as the rows of the grid against the members
// of one group as its columns, each row counting after the number's last outings on the wheels
// which members came out first. Counted by the follow-up engine with the group as a free group.
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::tabulatogruppi {

// What the typed boxes hold: 0 for an empty box.
using Scelti = std::array<int, 10>;

// The first box above 90 ("Numero non valido !"), else the later box of the first pair of equal
// numbers ("Non è possibile inserire numeri doppi !"); -1 for none.
struct VerificaScelti {
    int NonValido = -1, Doppio = -1;
};
VerificaScelti Verifica(const Scelti& scelti);

struct ParametriScelti {
    std::vector<int> Ruote;
    std::vector<int> Membri; // the column heads, 0 for an empty head
    Scelti Numeri{};
    std::int32_t Fine = 0;
    int Volte = 27;
    int LimiteColpi = 0;
};

// The grid of the typed numbers: cell 10 r + c the percentage ("S" for no count) of column c's
// member after row r's number, "" for an empty box; the totals of the shown values.
struct GrigliaScelti {
    std::array<std::string, 100> Celle{};
    std::array<bool, 100> Evidenziate{};
    std::array<std::int32_t, 10> TotaliColonne{}, TotaliRighe{};
};

struct RisultatoScelti {
    ParametriScelti Parametri;
    std::array<std::array<std::int32_t, 10>, 10> Conteggi{}; // [row][column]
};

RisultatoScelti ContaNumeriScelti(const SorgenteTabulato& s, const ParametriScelti& p);
GrigliaScelti GrigliaDeiScelti(const RisultatoScelti& r, bool verticale);
// The text list: the heading, then four lines per typed number.
std::vector<std::string> RigheScelti(const RisultatoScelti& r, const GrigliaScelti& g, const std::string& descrizioneRuote);

} // namespace rational::tabulatogruppi
