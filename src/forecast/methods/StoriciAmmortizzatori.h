#pragma once
// The historical values of the shock-absorber tables: over the stored tables of a period,
// the largest RPD of one rank, the longest waits for the capolista of one rank (or of any)
// to come out, and for up to four scale conditions the largest RPD and the longest runs of
// draws in which they all held.
#include "forecast/methods/Ammortizzatori.h"

namespace forecast::ammortizzatori {

enum class MisuraStorico { RpdMassimo, AttesaMassima };

// Some rank up to Limite holds Valore in scale A (or B).
struct CondizioneScala {
    bool ScalaB = false;
    int Valore = 1;
    int Limite = 1;
};

struct ParametriStorici {
    int Ruote = 10;
    std::int32_t Da = 0, A = 0; // draws, both stored in the table
    MisuraStorico Misura = MisuraStorico::RpdMassimo;
    int Posizione = 1; // without conditions: the rank 1..Ruote; Ruote + 1 = any rank (waits only)
    std::vector<CondizioneScala> Condizioni;
    std::function<bool(std::int32_t estrazione)> Stop;
};

struct RigaStorico {
    std::string Data;
    std::string Tag;    // the draw's index as text, the link to its table
    std::string Misura; // right-aligned in four characters
    std::string ScalaA, ScalaB;
};

struct RisultatoStorici {
    std::vector<RigaStorico> Righe; // descending by Misura, earlier rows first among equals
    bool Fermato = false;
};

RisultatoStorici CercaStorici(std::span<const RecordAmmortizzatori> tabella,
                              std::span<const common::RecordEstrazione> archivio, const ParametriStorici& p);

} // namespace forecast::ammortizzatori
