#pragma once
// What the tabulati make of the follow-up counts: the percentage scale, the pairing lists, the
// richiami and the probable pairings of a shown grid. Plain functions over a 91 x 91 table of
// counts (row n, column x), which Tabella91 makes from a result.
#include "common/GruppiNumeri.h"
#include "rational/followup/Seguito.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace rational::seguito {

// [n * 91 + x]: the count of (n, x) in a family where x has one group (0 elsewhere).
std::vector<std::int32_t> Tabella91(const Indici& ix, const Risultato& r);

// The tabulato scale: 0 for no count, 10 x c for 1..9, c + 81 from 10 (10 shows 91, 19 shows 100).
std::int32_t PercentualeTabulato(std::int64_t c);
// One cell of a value line: "  S " for no count, else the percentage right-aligned in 3 and a blank.
std::string CellaTabulato(std::int64_t c);
// The count class whose percentage is a threshold text's value: "10".."90" are 1..9, "91".."99"
// are 10..18; anything else 0.
int ClasseDellaSoglia(int percentuale);

// The numbers x, ascending, whose count after n is at least the class (the ambata pairing list).
std::vector<int> AbbinamentiAmbata(std::span<const std::int32_t> tabella, int n, int classe);
// The ambi drawn most often after n when that most is above minimo (the ambo pairing list).
std::vector<Ambo> AbbinamentiAmbo(std::span<const Ambo> ambi, std::int32_t massimo, std::int32_t minimo = 2);
// The other members x of n's group, ascending, whose percentage after n and n's after x both
// reach the threshold (a richiamo goes both ways).
std::vector<int> Richiami(std::span<const std::int32_t> tabella, int n, std::span<const int> gruppo, int soglia);

// Probable pairings of a grid of percentages: rows and columns name their numbers (0 for an empty
// label, skipped). Each row's number is paired with the columns holding the row's highest value
// or its second value (the highest other value above a floor of 50, 60 when the highest is 90 or
// more), and each such column's number with the other rows holding that column's highest value.
// A 0 is a value like any other: a row of zeros pairs every column at its highest value 0, and
// a column of zeros brings every other row. No number is listed twice in a line; the row's own
// number may be one of its columns.
struct Griglia {
    std::vector<int> Righe, Colonne;       // the numbers of the rows and columns
    std::vector<std::int32_t> Percentuali; // [r * Colonne.size() + c]
};
struct OpzioniProbabili {
    // The group tabulati's Lumira sestine: the second value stays at its floor, and a paired
    // column's highest value is taken as 0, so the rows whose cell there is 0 join its number.
    bool SestineLumira = false;
};
struct AbbinamentoProbabile {
    int Numero = 0;
    std::vector<int> Con; // in the order found
};
std::vector<AbbinamentoProbabile> AbbinamentiProbabili(const Griglia& g, const OpzioniProbabili& o = {});
// The line of one pairing as the result window lists it, "12: 15,11,18"; empty when it pairs nothing.
std::string RigaProbabile(const AbbinamentoProbabile& a);

// The table of sums of a grid of percentages: each column's and row's sum, the mean of the column
// sums (total over the columns, half to even), each row's deviation from a reference sum, and the
// columns whose sum is the smallest (every tie marked).
struct SommeGriglia {
    std::vector<std::int32_t> Colonne, Righe, Scarti;
    std::int32_t Media = 0;
    std::vector<bool> ColonneMinime;
};
SommeGriglia SommeDellaGriglia(const Griglia& g, std::int32_t riferimento);

// The short-term tendency of the end draw's numbers on one wheel: each drawn number signals the
// one or two numbers of its best percentage at or above the threshold; its two earlier outings are
// followed over three colpi for a signalled number (or, with laterali, a neighbour in its decina).
// SoloDecina is the group window, which reads only the drawn number's decina.
struct OpzioniTendenza {
    int Soglia = 80;
    bool Laterali = false;
    bool SoloDecina = false;
    int Estratti = 5; // numbers of a draw read (6 for the SuperEnalotto)
    // A lateral counts only within the signalled number's group of this kind; the summary marks
    // the neighbours within a hit number's group of its kind and lists the marks group by group.
    common::TipoGruppi GruppoLaterali = common::TipoGruppi::DecinaNaturale;
    common::TipoGruppi Sommario = common::TipoGruppi::DecinaNaturale;
    // With SoloDecina, the drawn number's own group of this kind (the quindicine tabulati read
    // the quindicina).
    common::TipoGruppi GruppoProprio = common::TipoGruppi::DecinaNaturale;
    // A first line of the press made by the second signalled number is listed too.
    bool PrimaDelSecondo = false;
};
// The lines of the tendency list; data gives a draw's date as dd/mm/yyyy.
std::vector<std::string> TendenzaBreve(std::span<const std::int32_t> tabella, const common::TabellaEstrazioni& t,
                                       int ruota, std::int32_t fine, const OpzioniTendenza& o,
                                       const std::function<std::string(std::int32_t)>& data);

} // namespace rational::seguito
