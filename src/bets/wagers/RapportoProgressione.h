#pragma once
// The reports of a betting progression: the drawing days that date its rows, the
// parameter lines both reports open with, and the text report's lines.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

// Options / "Giorni estrazione": seven characters Sunday to Saturday, "Y" a drawing day.
// Index 1 (Sunday) to 7; with no "Y" at all Saturday is the only drawing day.
std::array<bool, 8> GiorniEstrazione(std::string_view testo);
// The first drawing day after the date (at least one day on), or on or after it.
std::int32_t ProssimaEstrazione(std::int32_t data, const std::array<bool, 8>& giorni, bool compresa = false);

// What the parameter lines show, as the window's controls read at the moment of the report.
struct ParametriRapporto {
    std::string Numeri, Durata, NomeSorte, Obiettivo, Probabilita;
};
// "Estratto" .. "Ambetto"; Estratto determinato names its positions.
std::string NomeSorteProgressione(int sorte, int posizioni);
std::vector<std::string> RigheParametri(const ParametriRapporto& p);
// The text report: a blank line, the parameters, the heading and the rows.
std::vector<std::string> RigheRapportoProgressione(const ParametriRapporto& p, const std::vector<std::string>& righe);

} // namespace bets
