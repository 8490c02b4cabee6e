#pragma once
// The ambo delays in nine kinds of classic formations: for one draw, on each wheel, the
// formation of each kind whose ambi have all been absent the longest, and the numbers of
// the formations shown, wheel by wheel.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast::quarnel {

inline constexpr int TipiAmbiQuarnel = 9;

// The kinds by the index of their check box: 0 terzine simmetriche, 1 cinquine
// pentagonali, 2 sestine esagonali, 3 cadenze, 4 decine, 5 figure, 6 quindicine, 7
// diciottine, 8 diametral ambi. They are worked, and listed, in the order of OrdineTipi.
inline constexpr std::array<int, 9> OrdineTipi{8, 0, 1, 2, 3, 4, 5, 6, 7};
extern const std::array<const char*, 9> DidascalieTipi; // the check boxes' captions
extern const std::array<const char*, 9> EtichetteTipi;  // the list rows' labels

// How many formations a kind has, the numbers of formation i (from 1) and the text its
// cell shows.
int QuanteFormazioni(int tipo);
std::vector<int> MembriFormazione(int tipo, int i);
std::string TestoFormazione(int tipo, int i);

struct ParametriAmbiQuarnel {
    common::Periodo Periodo;           // the period, both included
    std::array<bool, 9> Tipi{};        // by check-box index
};

struct RisultatoAmbiQuarnel {
    std::vector<int> Tipi; // the kinds ticked, in list order
    // By kind and wheel (1..11): the most delayed formation (from 1) and its cell text.
    std::array<std::array<int, 12>, 9> Formazione{};
    std::array<std::array<std::string, 12>, 9> Celle{};
    std::array<std::array<bool, 91>, 12> NumeriSegnati{}; // by wheel and number
    std::array<int, 12> Totali{};                         // numbers marked per wheel
    bool Interrotto = false;                              // stopped before the last wheel
};

// Before each wheel avanzamento, when given, is told the wheels done, and then stop is
// asked: a true answer ends the calculation there, marked Interrotto.
RisultatoAmbiQuarnel CalcolaAmbiQuarnel(std::span<const common::RecordEstrazione> archivio,
                                        const ParametriAmbiQuarnel& p, const std::function<void(int)>& avanzamento = {},
                                        const std::function<bool()>& stop = {});

// The flagged numbers in ascending order, each followed by a blank, with a line break
// (CR LF) after the append that brings the text to 30-32, 60-62, ... 150-152 characters;
// quanti gets their count.
std::string TestoNumeriSegnati(const std::array<bool, 91>& segnati, int& quanti);

} // namespace forecast::quarnel
