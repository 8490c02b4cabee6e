#pragma once
// The delay shock absorbers: for every draw from a fixed first one, the wheels ranked by
// how long their capolista (the numbers with the largest delay over the last 401 draws)
// has led them, with two rank scales recording in which order the ranks had their
// capolista drawn. One 247-byte text record per draw, as the table files hold them.
#include "common/RecordEstrazione.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::ammortizzatori {

// One rank of a table. Every field is text; numbers are read back with ValoreCampo.
struct RigaAmmortizzatori {
    char RPD[3];                // draws since the capolista leads, left-aligned
    char RitardoCronologico[3]; // its delay, left-aligned
    char NumeroRuota[2];        // wheel 1..11, right-aligned
    char NumeriCapolista[4][2]; // ascending, left-aligned, "  " when unused
    char ScalaA[2];             // right-aligned, "  " until scale A reaches this place
    char ScalaB[2];
    char Fine; // carriage return
};
static_assert(sizeof(RigaAmmortizzatori) == 21);

struct RecordAmmortizzatori {
    char Data[10];            // "dd/mm/yyyy"
    char NumeroEstrazione[5]; // draw index, left-aligned
    char Fine;                // carriage return
    RigaAmmortizzatori Posizioni[11]; // rank 1 first; rank 11 blank with ten wheels
};
static_assert(sizeof(RecordAmmortizzatori) == 247);
inline constexpr std::size_t LunghezzaRecord = sizeof(RecordAmmortizzatori);

// Fields wider than three characters do not exist: larger delays are stored as this.
inline constexpr int ValoreMassimoCampo = 999;
// Only four numbers fit a row: with more tied capolista numbers the smallest four are kept.
inline constexpr std::size_t CapolistaInRiga = 4;

// The decimal value of a field; blanks, and a field that is no number ("1d999"), read as 0.
int ValoreCampo(const char* campo, std::size_t larghezza);
template <std::size_t N>
int Valore(const char (&campo)[N]) {
    return ValoreCampo(campo, N);
}

// A scale's last blank place is filled by a fixed rule at one draw of each set.
struct Completamento {
    std::int32_t Estrazione = 0;
    bool ScalaB = false;
    int Valore = 0;
};

struct ParametriAmmortizzatori {
    int Ruote = 10;              // 10: Bari..Venezia; 11: with Nazionale
    std::int32_t Primo = 3966;   // first draw with a table; the records before it are filler
    std::int32_t Fino = 0;       // last draw to compute (at most the archive's last)
    std::int32_t Finestra = 400; // the delays look back over this many draws before each one
    std::vector<Completamento> Completamenti;
    // Asked once per draw before computing it; true stops the work there.
    std::function<bool(std::int32_t estrazione)> Stop;
};

// The two wheel sets as the table files are built: ten wheels from draw 3966, eleven from 7552.
ParametriAmmortizzatori ParametriInsieme(bool nazionale, std::int32_t fino);
// "Ammortizzatori10.ind" or "Ammortizzatori11.ind".
const char* NomeFileTabella(bool nazionale);

struct RisultatoAmmortizzatori {
    std::vector<RecordAmmortizzatori> Record; // draws Primo .. Raggiunta
    std::int32_t Raggiunta = 0;               // last draw computed; Primo - 1 when none
    bool Fermato = false;
    // The messages of scales that came out with the wrong number of places, in draw order.
    std::vector<std::string> Avvisi;
};

// The tables of draws Primo .. Fino, each from the archive and the table before it.
RisultatoAmmortizzatori CalcolaAmmortizzatori(std::span<const common::RecordEstrazione> archivio,
                                              const ParametriAmmortizzatori& p);

// The record of draw n (1..) before the first table: its date and index, the rows blank.
RecordAmmortizzatori RecordRiempitivo(std::span<const common::RecordEstrazione> archivio, std::int32_t n);

// "dd/mm/yyyy" of draw n of the archive; the first or last draw's date outside it.
std::string DataDi(std::span<const common::RecordEstrazione> archivio, std::int32_t n);

// The stored records as bytes, and back (a trailing part record is dropped).
std::string_view Bytes(const RecordAmmortizzatori& r);
std::vector<RecordAmmortizzatori> RecordDa(std::string_view bytes);

} // namespace forecast::ammortizzatori
