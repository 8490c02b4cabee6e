#pragma once
// A technique replayed over a period: every case of the capogioco's spy, whether its value came
// out as ambata on the game wheels within the colpi and which paired algorithm values came with
// it; the counts of the summary and the rows of the win detail.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "forecast/algorithms/Algoritmo.h"
#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace forecast::strivon {

struct ParametriReplica {
    common::Periodo Periodo;
    int Colpi = 1;
    int Sortite = 0; // by outings: the cases to replay counting back from Fine
    std::array<bool, 12> RuoteRicerca{}, RuoteGioco{};
    std::array<bool, 6> PosizioniValide{}; // 1..5, the outcome positions of a spy number
};

// One row of the detail: the case's date, its wheels, the numbers in play, the ambata, the
// ambo, the outcome's date, its colpo, its wheel and the row's number.
using RigaDettaglio = std::array<std::string, 9>;

struct EsitoReplica {
    int Casi = 0, Favorevoli = 0, InGioco = 0;
    int Ambate = 0, AmbiSecchi = 0, SommaAttese = 0;
    std::vector<RigaDettaglio> Righe;
    std::string Rifiuto; // an unusable code: the message, and no replay
};

// testoPosizioni ends the "C:" part of the numbers in play; abbinati are the paired algorithms'
// nine-character codes (an empty one is no algorithm). The codes are checked once, before the
// replay: a code that cannot be evaluated stops it with its message.
EsitoReplica ReplicaTecnica(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                            const ParametriReplica& par, const std::string& capogioco,
                            const std::vector<std::string>& abbinati, const std::string& testoPosizioni,
                            const ContinuaRicerca& continua = {});

// " in  1'  3' pos." for the ticked validity boxes, "" when all five are.
std::string TestoPosizioniValide(const std::array<bool, 6>& posizioni);
// "Condizione di gioco: sortita del n. 23 in qualsiasi posizione" and the like.
std::string TestoCondizione(const algoritmi::Algoritmo& capogioco, const std::string& codice);
// "Solo nelle estrazioni del " and the allowed days among Tuesday, Wednesday, Thursday and
// Saturday; "" when every day is allowed (giorni 1..7, 1 Sunday).
std::string TestoGiorni(const std::array<bool, 8>& giorni);
// The closing lines of the summary.
std::vector<std::string> RigheRisultato(const EsitoReplica& e);

// The six header lines of the detail's printout and file.
std::vector<std::string> IntestazioneDettaglio(const std::string& descrizione, const std::string& descrizione2);
// The columns (from 1) of the detail's fields in the printout and file.
inline constexpr std::array<int, 8> ColonneDettaglio{4, 18, 26, 65, 72, 81, 94, 101};
// A detail row as a file line: 110 blanks with the fields written over them from their columns.
std::string LineaDettaglio(const RigaDettaglio& riga);

} // namespace forecast::strivon
