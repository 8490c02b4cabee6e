#pragma once
// The decade follow-up search: for each number, its last 27 outings on the chosen wheels (or
// on SuperEnalotto) back from an end draw, and after how many of them each decina (or
// cadenza) stood on the same wheel in the next draw, in three blocks of nine outings and in
// total. The comparison sets one number's counts beside those begun a few outings further back.
//
// The outings are read from the follow-up engine's per-number lists, so a number costs its 27
// outings whatever the archive's length.
#include "common/Periodo.h"
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"
#include "rational/followup/StatoArchivio.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rational::probtables {

// The class a number is counted by: its decina 1 to 9 (shown "0" to "8") or its cadenza 0 to 9
// (shown 1 to 9, then 0).
enum class Disposizione { Decine = 0, Cadenze = 1 };

inline constexpr int UsciteCercate = 27;
inline constexpr int UsciteBlocco = 9;

// The classes of a layout in screen order.
std::vector<int> ClassiInOrdine(Disposizione d);
int ClasseDi(int numero, Disposizione d);

// One number's counts. Block 2 holds its most recent nine outings, block 1 the 10th to 18th,
// block 0 the 19th to 27th. With fewer than 27 outings the blocks fill from the most recent;
// the outings of a block left incomplete count nowhere, neither in a block nor in the total.
struct Blocchi {
    std::array<std::array<std::int32_t, 10>, 3> Conteggi{}; // [block][class]
    std::int32_t Uscite = 0;                                 // outings found, at most 27

    std::int32_t Totale(int classe) const;
};

// The draws searched: the Lotto table, or the SuperEnalotto table as one wheel of six, with the
// engine's outing lists over all its wheels; the wheels a search reads are its own parameter,
// so that choosing others needs no new index. The table and lists are those of a state of the
// archive, shared with every window built on the engine (rational/followup/ArchiviAperti.h).
class Fonte9_18_27 {
public:
    explicit Fonte9_18_27(std::shared_ptr<const seguito::StatoArchivio> stato);
    // A state of its own, made of the table.
    explicit Fonte9_18_27(common::TabellaEstrazioni tabella);
    const common::TabellaEstrazioni& Tabella() const { return stato_->Tabella(); }
    const seguito::Indici& Indici() const { return *indici_; }

private:
    std::shared_ptr<const seguito::StatoArchivio> stato_;
    const seguito::Indici* indici_;
};

// The wheels flagged 1 to 11 (element 0 unused), in wheel order.
std::vector<int> ElencoRuote(const std::array<bool, 12>& ruote);

struct ParametriRicerca9_18_27 {
    common::Periodo Periodo; // Fine: the end draw; the search goes back as far as it needs
    std::vector<int> Ruote;  // the wheels searched; empty: every wheel of the source
    Disposizione Classi = Disposizione::Decine;
};

// The counts of number n (1..90) back from the end draw, after leaving out its first
// `salta` outings met. An outing in the end draw itself counts and marks no class; several
// chosen wheels of one draw give one outing each, in wheel order, each followed on its own wheel.
Blocchi ContaBlocchi(const Fonte9_18_27& fonte, std::span<const int> ruote, int n, std::int32_t fine, Disposizione d,
                     int salta = 0);

// The 90 numbers, [n] for n 1..90. fermo is asked between numbers; true ends the search with
// the numbers done so far.
std::array<Blocchi, 91> CercaSeguiti9_18_27(const Fonte9_18_27& fonte, const ParametriRicerca9_18_27& p,
                                             const std::function<bool()>& fermo = {});

struct ParametriComparativa {
    common::Periodo Periodo;
    std::vector<int> Ruote; // as in the search
    Disposizione Classi = Disposizione::Decine;
    int Numero = 1;     // N, 1..90
    int Differenza = 1; // D, 1..10: the previous state starts D outings further back
};
struct Comparativa {
    Blocchi Attuale, Precedente;
};
Comparativa ConfrontaSeguiti9_18_27(const Fonte9_18_27& fonte, const ParametriComparativa& p);

// ---- What the windows show.

// "0".."9" for 0 to 9, then "A" for 10 up to "Z" for 35.
char CarattereConteggio(std::int32_t v);

// A row of the result list: its text and sub-items 1 to 17 (Decine) or 1 to 19 (Cadenze).
struct RigaGriglia {
    std::string Testo;
    std::vector<std::string> Celle;
};
// The column titles of the list: an untitled narrow column before each class's column.
std::vector<std::string> TitoliColonne(Disposizione d);
// The header row, a spacer, then per group of numbers its three blocks (oldest first), the
// total (below the minimum "."), a spacer: 52 rows for the Decine, 47 for the Cadenze.
std::vector<RigaGriglia> RigheGriglia(const std::array<Blocchi, 91>& t, Disposizione d, int minimo);

// The sums panel: per class in screen order, the totals of the marked numbers.
std::vector<std::int32_t> SommeSegnati(const std::array<Blocchi, 91>& t, Disposizione d,
                                       const std::array<bool, 91>& segnati);

// The comparison grid: rows 0..2 blocks 0..2, row 3 the totals; a column per class in screen order.
enum class VistaComparativa { Confronto = 0, Attuale = 1, Precedente = 2 };
struct CellaComparativa {
    std::string Testo; // "-" for 0, else the mark ("+" or "-" in the comparison) and the count character
    int Segno = 0;     // +1 shown green, -1 red, 0 black
};
CellaComparativa CellaDi(const Comparativa& c, VistaComparativa v, int riga, int classe);

} // namespace rational::probtables
