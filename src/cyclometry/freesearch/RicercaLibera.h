#pragma once
// The free searches over one to four wheels: the numbers to search spread over the wheels
// of one draw, the check of the numbers typed, the verification of the stored formulas,
// the formula taken from the window's boxes, and the period report of a formula.
#include "common/RecordEstrazione.h"
#include "cyclometry/shared/FormuleTesto.h"
#include "cyclometry/shared/InsiemiRuote.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace cyclometry::freesearch {

// The numbers to search of the boxes: the values above 0, in box order.
std::vector<int> ListaNumeri(std::span<const int> caselle);

// A list of numbers refused before a search: too few for the wheels, or three equal.
enum class RifiutoNumeri { Nessuno, Pochi, TreUguali, Uguali };
// The search over one draw refuses too few numbers only when it steps to the next draw
// with a combination (scorri false); the report always does. On one wheel two equal
// numbers are refused already.
RifiutoNumeri ControllaNumeri(std::span<const int> numeri, int ruote, bool richiediTutti);
// "Devono essere valorizzati almeno 2 numeri!" and its kin; report adds " da ricercare".
std::string MessaggioNumeri(RifiutoNumeri rifiuto, int ruote, bool report);

// Every combination of the draw, in the search's order.
std::vector<InsiemeRuote> CercaCombinazioni(const common::RecordEstrazione& estrazione, std::span<const int> numeri,
                                            const OpzioniInsiemi& opzioni);
// True when a stored formula comes out in the draw over the wheels of the options; a
// formula the windows never write is never found.
bool FormulaPresente(const common::RecordEstrazione& estrazione, const FormulaRicerca& formula,
                     const OpzioniInsiemi& opzioni);

// A formula from the boxes of a search window, or the refusal that names its box.
struct NuovaFormula {
    FormulaRicerca Formula;
    std::string Messaggio;     // "" when accepted
    bool Avvertimento = false; // the message carries the warning icon
    bool DaGiocare = false;    // the focus goes to a box of the numbers to play
    int Casella = 0;           // that box: txtDistanza 1..4 or txtAmbata 0..5
};
// On one wheel (ruote 1) two equal numbers to search are refused already.
NuovaFormula FormulaDaCaselle(const std::array<int, 4>& cercare, const std::array<int, 6>& giocare,
                              const std::string& gruppo, int ruote = 2);

// The period report of a formula over the chosen wheels (1..11).
struct ParametriReportLibero {
    int Ruote = 2;
    std::vector<int> Numeri;      // the list to search
    std::array<int, 6> Giocare{}; // G(1) the ambata .. G(6); 0 an empty box
    std::array<bool, 12> Scelte{};
    ParametriReport Periodo;
};
// avanzamento and stop as CorpoReport.
RisultatoReport ReportRicercaLibera(std::span<const common::RecordEstrazione> archivio, const ParametriReportLibero& p,
                                    const std::function<void(std::int32_t)>& avanzamento = {},
                                    const std::function<bool()>& stop = {});
// The outcomes of the numbers to play on the wheels of a case in one draw.
bool EsitiRicercaLibera(const std::array<int, 6>& giocare, const CasoReport& caso, const common::RecordEstrazione& e,
                        EsitiReport& esiti);

// The heading of the report, lines 1 to 5: the texts of the boxes and labels as they stand.
struct IntestazioneLibera {
    std::array<std::string, 4> Cercare; // texts of the four boxes
    std::array<int, 6> Giocare{};
    std::string ColpoDa, ColpoA; // captions
    std::string DataDa, DataA;   // dd/mm/yyyy
};
std::vector<std::string> RigheIntestazione(const IntestazioneLibera& i);

} // namespace cyclometry::freesearch
