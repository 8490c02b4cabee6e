#pragma once
// What the shock-absorber window shows of one stored table: its rows with the first later
// draw in which each row's capolista numbers all came out, the nearest hits marked, and
// how many draws in a row the same wheel has headed the table.
#include "forecast/methods/Ammortizzatori.h"

namespace forecast::ammortizzatori {

enum class Segno { Nessuno, Rosso, Arancione };

struct RigaVista {
    std::string Testo;     // "7 . 45  ", with " (+ 3)" when marked at a distance of 3
    int Ruota = 0;         // 1..11, 0 when the row has none
    int Rpd = 0, Ritardo = 0;
    std::string ScalaA, ScalaB; // the stored places, trimmed
    int Distanza = 0;           // draws to the first later draw holding all the numbers, 0 = none
    Segno Riga = Segno::Nessuno; // text coloured and bold
    Segno CellaA = Segno::Nessuno, CellaB = Segno::Nessuno;
};

struct Vista {
    std::vector<RigaVista> Righe;
    bool DataNota = false;  // the record names a draw of the archive
    std::string Data;       // "dd/mm/yyyy"
    std::string NumeroAnno; // "45 / 2009"
    std::int32_t InVetta = 0;
};

// The table of draw `richiesta` (1 .. tabella.size()) of a set of `ruote` wheels.
Vista VistaTabella(std::span<const RecordAmmortizzatori> tabella, std::span<const common::RecordEstrazione> archivio,
                   std::int32_t richiesta, int ruote);

} // namespace forecast::ammortizzatori
