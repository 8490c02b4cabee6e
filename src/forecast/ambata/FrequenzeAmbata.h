#pragma once
// The frequency-type searches of the ambata: numbers by how often they came out on the
// chosen wheels and positions, alone or on two or three wheels, in pairs and triples of one
// wheel or of different wheels; and the groups of a formation by how often k of their
// numbers came out together.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "forecast/ambata/FormazioniSpia.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace forecast {

struct ParametriFrequenzeAmbata {
    common::Periodo Periodo;
    std::string Mese;                   // "01" to "12": only draws of that month count
    std::array<bool, 12> Ruote{};       // 1 to 11
    std::array<bool, 6> Posizioni{false, true, true, true, true, true};
    common::Filtro Filtro;
};

// Outings by wheel 1 to 11 and number 1 to 90 over the period. Every 50 draws avanzamento,
// when given, is told the draws passed, and then stop is asked: a true answer ends the count
// there, with the counts so far.
using TabellaFrequenzeAmbata = std::array<std::array<std::int32_t, 91>, 12>;
TabellaFrequenzeAmbata ContaFrequenzeNumeri(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriFrequenzeAmbata& p,
                                            const std::function<void(std::int32_t)>& avanzamento = {},
                                            const std::function<bool()>& stop = {});

// The title line of search 0 to 6, and how many wheels it needs.
const char* TitoloRicerca(int tipo);
int RuoteNecessarie(int tipo);
// The candidates of search 0 to 6, each with its total as key.
std::vector<Candidato> CandidatiFrequenza(const TabellaFrequenzeAmbata& t, const std::array<bool, 12>& ruote, int tipo);

// A group of a formation: its index as the lines show it, its member text and members.
struct GruppoFormazione {
    int Indice = 0;
    std::string Testo;
    std::vector<std::int32_t> Membri;
};
// For each group, by wheel 1 to 11: the sum over the counted draws of C(h, k), h the
// wheel's numbers in the chosen positions that belong to the group (h up to 5); one pass
// over the period for all the groups. The number restriction takes no part. stop, when given,
// is asked every 50 draws: a true answer ends the count there, with the counts so far.
std::vector<std::array<std::int64_t, 12>> ContaFormazioni(std::span<const common::RecordEstrazione> archivio,
                                                          const ParametriFrequenzeAmbata& p,
                                                          const std::vector<GruppoFormazione>& gruppi, int k,
                                                          const std::function<bool()>& stop = {});
// The lines of the counts above 0 on the chosen wheels.
std::vector<Candidato> CandidatiFormazione(const std::vector<GruppoFormazione>& gruppi,
                                           const std::vector<std::array<std::int64_t, 12>>& conteggi,
                                           const std::array<bool, 12>& ruote, const std::string& tipo);

} // namespace forecast
