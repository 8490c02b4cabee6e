#pragma once
// The reports of the pairing search: the pair table of a wheel (printed in colour or written
// as fixed 100-character text lines), the analytic print and text report (one table per
// chosen wheel), and the synthetic print of the window's current view with its bar chart.
#include "forecast/pairingsearch/ListeAbbinamenti.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace forecast::pairingsearch {

// A text at a character column (from 1) of a printed line, in its colour.
struct PezzoAbbinamenti {
    int Colonna = 1;
    std::string Testo;
    std::uint32_t Colore = 0;
    bool Grassetto = false;
};
using RigaStampaAbbinamenti = std::vector<PezzoAbbinamenti>; // no piece: an empty line

// What the reports take from the window besides the pair table.
struct IntestazioneAbbinamenti {
    std::string DataDa, DataA;       // the pickers' dates, dd/mm/yyyy
    std::string DescrizioneRuote;    // "Sede di Roma", "Bari", "BA NA ", ...
    bool Totale = false;             // view "Totale"
    int Ampiezza = 15;               // 10 or 15
    Scostamenti Scelte{};            // the recent draws' flags
    std::array<std::string, 12> NomiRuote; // wheel names, trimmed
    std::string Gioco;               // "Superenalotto" for the SuperEnalotto search, which
                                     // labels its columns "(Superenalotto)"
};

// The heading of the rows shown: the period and the wheels of the run they come from (corsa),
// the view as the window shows it now (vista: the groups, the total, the recent draws chosen).
IntestazioneAbbinamenti IntestazioneDellaCorsa(IntestazioneAbbinamenti vista, const IntestazioneAbbinamenti& corsa);

// The derived columns of one wheel's table: partners' text (cut with "+" past 35
// characters), their count T and how many were recently drawn S, and the group totals.
struct ValoriTabella {
    std::array<std::string, 91> Testo;
    std::array<int, 91> T{}, S{};
    std::array<std::int32_t, 9> Totali{};
};
ValoriTabella ValoriTabellaAbbinamenti(std::span<const common::RecordEstrazione> archivio, const AbbinamentiTrovati& a,
                                       int ruota, const IntestazioneAbbinamenti& t);

// "(Singola ruota)", "(Totale Sede di Roma)" or "(Totale Ruote selez.)".
std::string EtichettaVista(bool totale, const std::string& descrizione);
// The column headers with the view label written over them at their two places.
std::string IntestazioneAnalitica(const std::string& etichetta);  // 95 characters
std::string IntestazioneSintetica(const std::string& etichetta);  // 118 characters
std::string RighelloGruppi(int ampiezza);
// "Ricerca dal ... - Sestina del ...: n-n-n-n-n-n", the SuperEnalotto report's title (on
// paper it starts "Morvela Superenalotto - ").
std::string TitoloSestina(const IntestazioneAbbinamenti& t, const std::array<std::string, 6>& numeri, bool carta);
// The SuperEnalotto text report: the title, then the group totals, the header and the
// rows of the pair table, whose S column holds the reference ties of each number.
std::vector<std::string> RapportoAbbinamenti(const AbbinamentiSuper& a, const IntestazioneAbbinamenti& t,
                                             const std::array<std::string, 6>& numeri);
// "Ricerca dal ... - Ruota: ... - Cinquina del ...: n-n-n-n-n".
std::string TitoloRuota(const IntestazioneAbbinamenti& t, const std::string& ruota, const std::array<std::string, 5>& numeri);
// The five numbers of wheel w in draw d, read from the archive ("0" for a missing one).
std::array<std::string, 5> NumeriEstrazione(std::span<const common::RecordEstrazione> archivio, std::int32_t d, int ruota);

// The pair table of a wheel as text lines (ScriviTabellaAbbinamenti) and as printed lines
// (StampaTabellaAbbinamenti).
std::vector<std::string> ScriviTabellaAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                                  const AbbinamentiTrovati& a, int ruota,
                                                  const IntestazioneAbbinamenti& t);
std::vector<RigaStampaAbbinamenti> StampaTabellaAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                                            const AbbinamentiTrovati& a, int ruota,
                                                            const IntestazioneAbbinamenti& t);

// The analytic print: one page per chosen wheel, in the order of ElencoRuote.
std::vector<std::vector<RigaStampaAbbinamenti>> PagineAnalitiche(std::span<const common::RecordEstrazione> archivio,
                                                                 const AbbinamentiTrovati& a,
                                                                 const IntestazioneAbbinamenti& t);
// The text report's lines and its default name "Morvela_" + DescrizioneRuote + ".txt".
std::vector<std::string> RapportoAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                             const AbbinamentiTrovati& a, const IntestazioneAbbinamenti& t);
std::string NomeRapportoAbbinamenti(const std::string& descrizione);

// The synthetic print of what the window shows.
struct VistaMostrata {
    std::string Titolo;                    // when set, the title in place of the wheel's
    std::string Ruota;                     // the text of the wheel box on view
    std::array<std::string, 5> Numeri;     // the reference cinquina's captions
    std::array<std::string, 9> Totali;     // the group totals' captions
    std::array<std::vector<RigaAbbinamenti>, 2> Liste;
};
struct PaginaSintetica {
    std::vector<RigaStampaAbbinamenti> Righe; // Courier New 8
    std::vector<std::string> Grafico;         // Courier New 9, each from column 3
};
PaginaSintetica StampaSintetica(const IntestazioneAbbinamenti& t, const VistaMostrata& v);
// The bar chart of the partner counts: two rulers, an empty line, fifteen bar lines and a
// line of "+" for the counts above fifteen.
std::vector<std::string> GraficoAbbinamenti(const std::array<int, 91>& conteggi, int ampiezza);

} // namespace forecast::pairingsearch
