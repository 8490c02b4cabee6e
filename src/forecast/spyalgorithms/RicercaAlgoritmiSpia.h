#pragma once
// The spy-case algorithm search: the draws where a spy number, sum or difference came out on the
// search wheels are the cases; on each case every algorithm built from the case's numbers is
// judged against the numbers drawn on the game wheels in the following colpi, counting in how
// many cases its value came out (presences) and how many times (quantities).
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "forecast/algorithms/Algoritmo.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::strivon {

struct ParametriRicercaSpia {
    common::Periodo Periodo; // the last draw already lowered by the colpi when asked
    int Colpi = 1;
    std::array<bool, 12> RuoteRicerca{}, RuoteGioco{};        // 1..11
    std::array<bool, 6> PosizioniSpia{}, PosizioniValide{};   // 1..5
    algoritmi::TipoSpia Tipo = algoritmi::TipoSpia::Numero;
    int Sortite = 0; // by outings: the cases to find counting back from Fine; 0 searches by dates
};

struct RigaAlgoritmoSpia {
    algoritmi::Algoritmo Algoritmo;
    int Presenze = 0, Quantita = 0;
};

struct EsitoValoreSpia {
    int Valore = 0;
    int CasiTrovati = 0, SortiteSpia = 0;
    // Every algorithm with a quantity, best first: presences, then quantities, ties in the
    // order constant algorithms (sum, difference, product per constant), two-place sums and
    // differences, two-place products.
    std::vector<RigaAlgoritmoSpia> Righe;
};

// Asked once per draw examined; false stops the search, which then returns nothing.
using ContinuaRicerca = std::function<bool(std::int32_t estrazione)>;

// The draws of the archive are 1-based: draw d is archivio[d - 1].
bool CercaAlgoritmiSpia(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                        const ParametriRicercaSpia& parametri, int valore, EsitoValoreSpia& esito,
                        const ContinuaRicerca& continua = {});

// The rows a value passes to the result list: the first quante, or only those among them tied
// with the first (all values: five; the date mode: three).
std::vector<RigaAlgoritmoSpia> MiglioriRighe(const std::vector<RigaAlgoritmoSpia>& righe, std::size_t quante,
                                             bool soloPari);

// The date mode's spy values from one wheel of a draw: its five numbers by position, or the sums
// or differences (earlier minus later) of its ten pairs (1,2), (1,3) .. (4,5). Equal values stay
// separate entries; a silent wheel gives 0 for numbers and sums, 90 for differences.
std::vector<int> SpieDelGiorno(const common::RecordEstrazione& estrazione, int ruota, algoritmi::TipoSpia tipo);

// One spy searched by the many-value search: its value and, for spy numbers, the positions in
// which it counts (the date mode gives each entry its own).
struct SpiaCercata {
    int Valore = 0;
    std::array<bool, 6> PosizioniSpia{}; // 1..5
};

// The entries of every value in ascending order: 1..90, or 1..89 for differences.
std::vector<SpiaCercata> TuttiIValori(const ParametriRicercaSpia& parametri);

// Many spies in one walk of the archive: each draw's colpi window and its hits per algorithm are
// the same for every spy, so they are worked out once per draw and added to every entry whose
// case the draw is. Per entry the rows are those MiglioriRighe(quante, soloPari) takes from
// CercaAlgoritmiSpia's full list for that spy. continua is asked once per draw; false stops the
// search, which then returns nothing.
bool CercaAlgoritmiSpie(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                        const ParametriRicercaSpia& parametri, std::span<const SpiaCercata> voci, std::size_t quante,
                        bool soloPari, std::vector<EsitoValoreSpia>& esiti, const ContinuaRicerca& continua = {});

// Whether the spy came out on one of the wheels of a draw (positions 1..5 count for numbers).
bool SpiaPresente(const common::RecordEstrazione& estrazione, const std::array<bool, 12>& ruote, algoritmi::TipoSpia tipo,
                  const std::array<bool, 6>& posizioni, int valore);

// The capogioco code read for the operations that pair numbers or algorithms with it: the
// algorithm with its spy fields, or the message that refuses it (prefisso begins the messages of
// a missing or ill-sized code; the field messages are CalcolaAlgoritmo's, their opening words
// replaced by campi when it is not empty).
algoritmi::CodiceLetto LeggiCapogioco(std::string_view codice, const std::string& prefisso, const std::string& campi = {});

// The algorithms that pair with a capogioco for ambo. Over the cases of the capogioco's own spy
// (kind, value and positions from its code) each outing of its value on a game wheel within the
// colpi (any position, restrictions not applied, the archive's end the only limit) gives a point
// to every algorithm whose value on the case draw is one of the other four numbers of that wheel.
struct AlgoritmoAbbinato {
    algoritmi::Algoritmo Algoritmo;
    int Punti = 0;
    int Percentuale = 0; // of the capogioco's outings, halves to even
};
struct EsitoAbbinati {
    int UsciteCapogioco = 0;
    std::vector<AlgoritmoAbbinato> Righe; // at most quanti, best first, ties in listing order
};
// par.PosizioniValide, Tipo and PosizioniSpia are not read: the spy comes from the capogioco.
bool CercaAlgoritmiAbbinati(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                            const ParametriRicercaSpia& par, const algoritmi::Algoritmo& capogioco, std::size_t quanti,
                            EsitoAbbinati& esito, const ContinuaRicerca& continua = {});

} // namespace forecast::strivon
