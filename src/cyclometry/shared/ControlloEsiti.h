#pragma once
// The outcome check of the cyclometric search windows ("Controlla esiti"): the numbers to
// play looked for, wheel by wheel, in the draws after (or before) the draw shown, and the
// ambata of a figure with its companions and its last outing.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace cyclometry {

// One wheel of one draw with hits: the numbers found with their positions, in the order
// of the boxes of the numbers to play.
struct RigaEsito {
    int Colpo = 0;
    int Ruota = 0;
    std::vector<std::pair<int, int>> Colpiti; // number, position 1..5
};

struct EsitoControllo {
    std::vector<RigaEsito> Righe;
    std::array<int, 6> Classi{};   // 1 ambata .. 5 cinquina; element 0 unused
    std::array<bool, 6> Caselle{}; // the boxes of the numbers to play whose number was found
};

// The numbers to play of the six boxes (0 or out of 1..90: an empty box) checked over colpi
// draws after indice (before it when precedenti), on the wheels given, in that order in each
// draw, stopping at the archive's edge. A number given twice counts once, so no wheel counts
// more than five hits in a draw. With primaCompleta, a colpo whose draw has no number in
// position 1 of the first wheel is passed over for every wheel (it still uses up its colpo).
EsitoControllo ControllaEsiti(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, int colpi,
                              bool precedenti, std::span<const int> ruote, const std::array<int, 6>& giocare,
                              bool primaCompleta = false);

// The numbers of the six boxes each kept at its first box only (0 elsewhere and for a box
// out of 1..90), so a number given twice is played once.
std::array<int, 6> NumeriUnici(const std::array<int, 6>& giocare);

// The line of lstRisultati: " 45 in 2' pos  su Bari al 3' colpo" or "... su Bari  3 estrazioni fa".
// nomeRuota is the wheel's name without its trailing blanks.
std::string TestoRigaEsito(const RigaEsito& riga, const std::string& nomeRuota, bool precedenti);
// How far the draw of a line stands from the draw shown, as the outcome lists end their lines:
// " al 3' colpo" after it, "  3 estrazioni fa" before it ("  1 estrazione fa": a count of 1
// takes the singular).
std::string TestoColpo(int colpo, bool precedenti);
// The summary of lblVincite: "Vincite:  1 ambata   2 ambi", "Nessuna vincita", "Usciti: ...",
// "Nessuna uscita precedente".
std::string TestoVincite(const std::array<int, 6>& classi, bool precedenti);

// The ambata of the numbers to search: their sum, 90 taken off whenever it passes 90.
int Ambata(std::span<const int> numeri);
// The ambata moved by an offset, within 1..90.
int Compagno(int ambata, int scostamento);
// How far back (1..9 draws before indice) the ambata last stood on one of the wheels;
// 0 when not within nine draws or when the archive starts first.
int UltimaUscita(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, std::span<const int> ruote,
                 int ambata);
// "il  15 è uscito 2 estrazioni addietro" as lblCheckAmbata shows it ("1 estrazione addietro").
std::string TestoUltimaUscita(int ambata, int distanza);

// The four companion offsets: equal ones or a zero are refused, tested pair by pair.
enum class ErroreScostamenti { Nessuno, Uguali, Zero };
ErroreScostamenti ControllaScostamenti(const std::array<int, 4>& scostamenti);
// Their messages.
const char* MessaggioScostamenti(ErroreScostamenti errore);

} // namespace cyclometry
