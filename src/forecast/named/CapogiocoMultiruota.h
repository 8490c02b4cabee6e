#pragma once
// The capogioco multiruota: for each of five numbers, its last N appearances on one wheel
// before the chosen draw, and for every wheel how many of them were followed by the number on
// that wheel within the next K draws.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace forecast::named {

struct ParametriCapogioco {
    std::int32_t Estrazione = 0; // D, from 1: only the draws before it are read
    int Ruota = 1;               // W
    std::int32_t Cicli = 10;     // N
    std::int32_t Colpi = 6;      // K
};

struct EsitoCapogioco {
    int Numero = 0;
    std::int32_t Cicli = 0;              // N asked: every share divides by it
    std::int32_t Apparizioni = 0;        // occ: N unless the archive ran out first
    std::array<std::int32_t, 12> Sortite{}; // by wheel, 1 to 11
};

EsitoCapogioco CalcolaCapogioco(std::span<const common::RecordEstrazione> archivio, const ParametriCapogioco& p, int numero);

// A wheel's row of a number's list: its code, the percentage text and the count text.
struct RigaCapogioco {
    std::string Sigla, Percentuale, Conteggio;
};
// The eleven rows by decreasing percentage, equal ones in wheel order. The shares divide by N
// even when the archive gave fewer appearances: the count text shows how many were found.
std::vector<RigaCapogioco> RigheCapogioco(const EsitoCapogioco& e);

// What the printout and the report read: the three headings, the five boxes' texts and the
// lists' rows (wheel code and the "Sortite" text shown) in their order.
struct DatiCapogioco {
    std::array<std::string, 3> Titoli;
    std::array<std::string, 5> Numeri;
    std::array<std::vector<std::pair<std::string, std::string>>, 5> Liste;
};
// Blanks before a text centred over 95 columns, a half to the even number.
int RientroCapogioco(const std::string& testo);
// The table head: dash line, names, dash line.
std::array<std::string, 3> TestataCapogioco();
// The pieces of row i (1 to 11): column from 1, text, bold.
struct PezzoCapogioco {
    std::size_t Colonna;
    std::string Testo;
    bool Grassetto;
};
std::vector<PezzoCapogioco> PezziRigaCapogioco(const DatiCapogioco& d, int i);
std::vector<std::string> RapportoCapogioco(const DatiCapogioco& d);

} // namespace forecast::named
