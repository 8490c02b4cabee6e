#pragma once
// The evolution of a group forecast on one wheel over the 18 draws ending at the tabulato's end
// date: for each draw and each of the first three members of the group drawn in it, the members
// that the count up to that draw foresees after it, their percentage, and after how many draws
// each came out, followed to the archive's last draw.
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rational::tabulatogruppi {

struct ParametriEvoluzione {
    Famiglia Tipo = Famiglia::Decine;
    int Gruppo = 1;
    std::int32_t Fine = 0;  // the draw of the last row
    int Ruota = 1;          // 1..11
    int Volte = 27;         // outings counted per member
    bool Verticale = false; // reading 2: after which members the drawn one came most often
};

struct PrevisioneEvoluzione {
    int Uscito = 0;                 // the member drawn, 0 for none
    std::vector<int> Previsti;      // foreseen members, in member order
    std::int32_t Percentuale = 0;
    std::vector<std::int32_t> Colpi; // [i]: colpo of Previsti[i], 0 when it has not come out
};

struct RigaEvoluzione {
    std::int32_t Estrazione = 0;  // below 1: a row before the archive's first draw, left empty
    std::array<int, 5> Numeri{};  // the wheel's numbers in drawing order
    std::array<int, 10> Presenze{}; // [j]: member j when drawn in the row, else 0
    std::array<PrevisioneEvoluzione, 3> Blocchi{};
};

struct Evoluzione {
    std::vector<int> Membri;
    std::string Descrizione; // "Decina 3", "Cadenza 0", "Figura 5", "Sestina Lumira 12"
    std::vector<RigaEvoluzione> Righe; // 18, oldest first
};

Evoluzione CalcolaEvoluzione(const SorgenteTabulato& s, const ParametriEvoluzione& p);

// The wheel name as the evolution's title and file name write it: ASCII letters in capitals.
std::string Maiuscolo(std::string s);
// The outcome entry of one foreseen member: "Ic " when not out, "9' ", "10'".
std::string EsitoColpo(std::int32_t colpo);
// The text file's lines (the printout prints the same layout); date gives a draw's dd/mm/yyyy.
std::vector<std::string> RigheEvoluzione(const Evoluzione& e, const std::string& ruota,
                                         const std::function<std::string(std::int32_t)>& data);

} // namespace rational::tabulatogruppi
