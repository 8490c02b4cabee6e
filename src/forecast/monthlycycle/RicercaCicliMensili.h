#pragma once
// The monthly-cycle algorithm search: every sum algorithm of one family, built from the extracts
// of the wheels of calculation of each base draw, is judged against the numbers of the game wheel
// in the colpi that follow its monthly cycle. Two count tables per algorithm (cycles or draws won,
// and verification draws won) give the best count, the threshold and the listed algorithms.
#include "forecast/monthlycycle/mBrenvoli.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast::brenvoli {

enum class TipoAlgoritmi : int { Tipo1 = 0, Terzine = 1, Coppie = 2 };

// The families of the search; Nessuna is a type-1 combination that counts nothing.
enum class Famiglia : int { Ambata1, Ambata2, Ambata3, Ambo1, Ambo2, Terno, Terzine, Coppie, Nessuna };

struct ParametriCicliMensili {
    TipoAlgoritmi Tipo = TipoAlgoritmi::Tipo1;
    int Sorte = 1;     // 1 ambata, 2 ambo, 3 terno
    int Addendi = 1;
    int Variabile = 0; // 0: every variable 1..90
    int Colpi = 10, Cicli = 10;
    bool PerMese = true; // false: by monthly index
    int Mese = 1;        // 1..12
    int Indice = 1;      // 0 "ultima", 1..22
    bool DalMeseSuccessivo = true;
    std::array<bool, 12> RuoteCalcolo{}; // 1..11
    int RuotaGioco = 1;
    std::int32_t Inizio = 1; // the draw the walk starts from
    std::int32_t PrimaNazionale = 1; // the archive's first draw with Nazionale numbers
};

// Whether draw n belongs to the chosen cycles: its month, its monthly index, or (index 0) the
// month's last draw.
bool EstrazioneSelezionata(const CalendarioMensile& cal, bool perMese, int mese, int indice, std::int32_t n);
// The colpi of the cycle begun at draw n: the draws after it, or from the first draw of the month
// after (the chosen month's, or n's own with the monthly index) on, whatever their month; fewer
// when the archive ends.
std::vector<std::int32_t> EstrazioniVerifica(const CalendarioMensile& cal, std::int32_t n, bool perMese, int mese,
                                             bool dalMeseSuccessivo, int colpi);

Famiglia FamigliaDi(const ParametriCicliMensili& p);

// Dense numbering of the extract pairs e1 < e2 and triples e1 < e2 < e3 of 1..55 in
// lexicographic order, from 0.
inline constexpr int CoppieEstratti = 1485, TerneEstratti = 26235;
int IndiceCoppiaEstratti(int e1, int e2);
int IndiceTernaEstratti(int e1, int e2, int e3);
// Algorithm numbers of the wheel pairs (1..55) and triples (1..165) of wheels 1..11, lexicographic.
int IndiceCoppia(int i, int j);
int IndiceTerzina(int i, int j, int k);
// The wheels of an algorithm number, false when it names none.
bool RuoteCoppia(int a, int& i, int& j);
bool RuoteTerzina(int a, int& i, int& j, int& k);

// Layout of the count tables by family (v, w variables 1..90, P and Q pair indexes, T a triple index):
//   Ambata1 (e-1)*90+v-1; Ambata2 P*90+v-1; Ambata3 and Terno T*90+v-1; Ambo1 (P*90+v-1)*90+w-1;
//   Ambo2 P*1485+Q. Type 2: Totali (a-1)*90+v-1; Esiti (((a-1)*90+v-1)*4+gruppo)*5+h-1.
std::size_t DimensioneTabella(Famiglia f);

// A listed type-1 algorithm: its extracts (0 when unused) and variables as the key names them.
struct RigaTipo1 {
    int E1 = 0, E2 = 0, E3 = 0, E4 = 0, V = 0, W = 0;
    int Frequenza = 0, Quantita = 0;
};
// A listed type-2 algorithm: wheel group a and variable v with the counts of its whole group.
struct RigaTipo2 {
    int Algoritmo = 0, V = 0, Totale = 0;
    std::array<int, 5> Esiti{}; // ambate .. cinquine
};

struct EsitoCicliMensili {
    std::string Rifiuto;      // non-empty: the search did not run
    bool RifiutoVariabile = false; // the refusal is about the variable (the focus goes there)
    bool Interrotta = false;
    bool InterrottaDopoIlCammino = false; // stopped while "Ambo" with one addend counted after the walk
    Famiglia Tipologia = Famiglia::Nessuna;
    int CicliTrovati = 0;
    int Massimo = 0, Soglia = 0;
    int PrimaVariabile = 1, UltimaVariabile = 90;
    std::vector<std::uint16_t> Esiti, Totali;
    std::array<int, 56> EstrattiBase{}; // the last base draw's extracts
    std::vector<RigaTipo1> Righe1;
    std::vector<RigaTipo2> Righe2;
    std::array<int, 56> QuantiPerAlgoritmo{}; // pairs of wheels: listed variables of each pair
    std::array<int, 91> QuantiPerVariabile{}; // listed pairs of each variable
};

// Asked before each draw of the walk with the draw, the cycles begun and the base draws judged so
// far; false stops the search, which then lists nothing.
using AvanzamentoCicli = std::function<bool(std::int32_t estrazione, int cicliTrovati)>;

// The first setting the search refuses, in the order it checks them; Variabile when the
// refusal is about the variable. An empty message: the search can run.
struct RifiutoRicerca {
    std::string Messaggio;
    bool Variabile = false;
};
RifiutoRicerca RifiutoCicliMensili(const ParametriCicliMensili& p);
// The refusals about the wheels of calculation alone: the window asks them before it reads the
// start date, and the rest (the Nazionale limit first) after it.
RifiutoRicerca RifiutoRuoteCicliMensili(const ParametriCicliMensili& p);

// The draws are 1-based: draw d is archivio[d - 1]; the calendar covers the same draws.
EsitoCicliMensili CercaAlgoritmiMensili(std::span<const common::RecordEstrazione> archivio,
                                        const CalendarioMensile& calendario, const ParametriCicliMensili& p,
                                        const AvanzamentoCicli& avanzamento = {});

// The threshold a count must reach for the largest count m.
int SogliaFamiglia(Famiglia f, int m);

// The number x brought back by the fuori-90 sum: the v in 1..90 with AlgoSomma(s, v) = x.
constexpr int VariabilePer(int x, int s) { return ((x - s + 179) % 90) + 1; }

} // namespace forecast::brenvoli
