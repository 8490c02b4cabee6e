#pragma once
// The spy and spied numbers method: for one configuration (search wheels, game wheels, spy
// positions, spied positions) every spy 1..90 is walked back from the end of the period; each of
// its outings opens a window of the next C draws on the game wheels, and the spied numbers most
// often present in those windows are ranked. The search enumerates configurations as values.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "forecast/spies/UsciteSpia.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace forecast::metodospia {

struct Configurazione {
    std::array<int, 2> RuoteRicerca{}; // R1, R2 (0 = none), ascending
    std::array<int, 3> RuoteGioco{};   // G1..G3 (0 = none), ascending
    std::uint32_t PostiSpia = spie::TuttiIPosti(5);
    std::uint32_t PostiSpiati = spie::TuttiIPosti(5);
};

struct ParametriValutazione {
    common::Periodo Periodo;           // the period's draws
    int Colpi = 5;                     // C
    int Sortite = 0;                   // S, the most outings counted per spy; 0 or less: no limit
    int Risultati = 3;                 // N, rows kept per configuration
    bool DoppieSfaldature = false;     // outings counted only more than C draws apart
    bool SoloInGioco = false;          // only spies out in the last C draws
    bool EsclusioneSfaldati = false;   // ... whose spied number is not out in the last C draws
    bool SfaldatiDopoSpia = false;     // ... whose spied number is not out since the spy's last outing
    common::Filtro Filtro;
};

struct RigaValutazione {
    Configurazione Config;
    int Spia = 0, Spiato = 0;
    int Presenze = 0;                       // outings whose window held the spied number
    int Sortite = 0;                        // k, the outings counted
    int Quantita = 0;                       // every appearance over all windows
    std::array<int, 6> PerPosizione{};      // 1..5: appearances by spied position
    // Tenths of a percent of Presenze over Sortite, rounded as the list shows it.
    int DecimiPercento() const;
};

// The draws in one shape, built once for every evaluation over them, with what the evaluations of
// one search share: per (search wheels, spy positions) the draws where each spy stands, per (game
// wheels, spied positions, colpi) the draws followed by each number within the colpi and the
// running count of its appearances. Not for use from two threads at once.
struct ArchivioSpie {
    ArchivioSpie(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio, std::int32_t fine,
                 const common::Filtro& filtro);
    ~ArchivioSpie();
    ArchivioSpie(const ArchivioSpie&) = delete;
    ArchivioSpie& operator=(const ArchivioSpie&) = delete;
    spie::TabellaEstrazioni Tabella;

    struct Condivisi;
    std::unique_ptr<Condivisi> Cache;
};

// The rows of one configuration: at most N, the best by "%" and then by Quantità as numbers,
// equal keys in the evaluation's order (spy ascending, then presences descending, number ascending).
std::vector<RigaValutazione> ValutaConfigurazione(const ArchivioSpie& a, const Configurazione& c,
                                                  const ParametriValutazione& p);

// The user's choice the search turns into configurations.
struct SceltaRicerca {
    std::array<bool, 12> RuoteRicerca{}; // 1..11
    std::array<bool, 12> RuoteGioco{};   // 1..11
    int InsiemeRicerca = 1;              // search wheels together, 1 or 2
    int InsiemeGioco = 1;                // game wheels together, 1 to 3
    bool StessaRuota = false;            // each search wheel alone, played on itself
    std::uint32_t PostiSpia = spie::TuttiIPosti(5);
    bool RuotaPostiSpia = false;         // each spy position alone
    std::uint32_t PostiSpiati = spie::TuttiIPosti(5);
    bool RuotaPostiSpiati = false;       // spied positions in groups of GruppoSpiati
    int GruppoSpiati = 1;                // 1 to 3
};

// How many configurations the search evaluates.
std::int32_t ContaIterazioni(const SceltaRicerca& s);
// The configurations in the search's order: wheel sets, then spy positions, then spied groups.
std::vector<Configurazione> EnumeraConfigurazioni(const SceltaRicerca& s);

// Cell texts of a row.
std::string TestoRuote(std::span<const int> ruote);   // "BA NA"
std::string ChiaveRuote(std::span<const int> ruote);  // "0106", "030000"
std::string TestoPosti(std::uint32_t posti);          // "1 3 ", "tutte" for all five
// The result list sorts its "%" and "Valutaz." cells as text: every row of one list takes the
// same widths, the percentage right-aligned in the width of the largest ("100,0" above " 95,0")
// and the appearances with the mask's three figures or as many as the largest count needs, so
// that the text order is the order of the values.
struct LarghezzeValutazione {
    std::size_t Percento = 4;
    std::size_t Quantita = 3;
};
LarghezzeValutazione Larghezze(std::span<const RigaValutazione> righe);
std::string TestoPercento(int presenze, int sortite, std::size_t larghezza = 4); // "05,0", "100,0", "-"
// The "%" text then Quantità as "000".
std::string Classificazione(const RigaValutazione& r, const LarghezzeValutazione& l = {});
std::string TagPosizioni(const RigaValutazione& r);    // the five position counts, "0000" each

} // namespace forecast::metodospia
