#pragma once
// The greatest-delay search over wheel sets: for a type of classic formation and a number
// k of wheels, every set of k wheels among Bari..Venezia is measured, and the 50
// (formation, wheel set) results with the greatest current delay for ambo or terno are
// kept. Delays count the draws in which at least one wheel of the set was drawn.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats::maggiorritardo {

enum class Sorte { Ambo, Terno };

enum class Tipo {
    Cadenze,
    DecineIntere,
    DecineDispari,
    DecinePari,
    Figure,
    TerzineSimmetriche,
    QuartineRadicali,
    CinquinePentagonali,
    SestineEsagonali,
    Gemelli,
    AmbiGenerici,
    TerzineGeneriche,
    QuartineGeneriche,
};

struct TipoOfferto {
    const char* Testo; // "le cadenze" ...
    Tipo Formazione;
    double Ciclo;      // draws per wheel of one cycle
};

// The types a window offers, in list order.
std::vector<TipoOfferto> TipiOfferti(Sorte sorte);

// The first draw a run counts from: the whole archive for single wheels where the type
// asks for it, draw 3966 otherwise.
std::int32_t InizioRicerca(Sorte sorte, Tipo tipo, int ruote);

struct Parametri {
    Sorte Gioco = Sorte::Ambo;
    Tipo Formazione = Tipo::Cadenze;
    int Ruote = 1;                    // k, 1 to 5
    common::Periodo Periodo;          // first and last draw index
    common::Filtro Filtro;            // the draws the restrictions accept
};

// The 50 result lines (80 characters: delay 1-5, cycles 6-12, label 13-32, numbers 35-64,
// wheel set 65-79) in ascending text order, the greatest delays last.
struct Risultato {
    std::vector<std::string> Righe;
    int InsiemiMisurati = 0;
    bool Interrotta = false;
};

// The number of wheel sets of k wheels: C(10, k).
int NumeroInsiemi(int ruote);

// dopoInsieme runs after each wheel set with the count done so far; true stops the walk,
// leaving the lines of the sets already measured.
Risultato CercaMaggiorRitardo(std::span<const common::RecordEstrazione> archivio, const Parametri& p,
                              const std::function<bool(int)>& dopoInsieme = {});

// The fields of a result line as its list shows them.
struct CampiRiga {
    std::string Tipo, Numeri, Ruote; // trimmed
    std::string Ritardo;             // columns 1-5
    std::string Cicli;               // columns 6-12
};
CampiRiga Campi(const std::string& riga);

} // namespace stats::maggiorritardo
