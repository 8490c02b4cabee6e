#pragma once
// The classic spy formations search: the groups of one classic type as spies on a wheel,
// and how often each group of the outcome types came out in the draws after and before.
#include "common/Filtro.h"
#include "common/GruppiNumeri.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace forecast {

// A ranked line of a run: its count is the key, equal counts by their text.
struct Candidato {
    std::int64_t Chiave = 0;
    std::string Testo;
};
// The best quante candidates, highest key first, equal keys in descending text order.
std::vector<std::string> MiglioriCandidati(std::vector<Candidato> candidati, std::size_t quante);

struct ParametriSpia {
    std::int32_t Inizio = 1, Fine = 0;
    std::string Mese;                   // "01" to "12": only draws of that month are spies
    std::array<bool, 12> Ruote{};       // 1 to 11
    std::array<bool, 6> Posizioni{false, true, true, true, true, true};
    int TipoSpia = 0;                   // 0 to 8
    std::string NomeSpia;               // the type as the list shows it
    std::array<bool, 9> Esiti{};        // the outcome types
    std::int32_t MinimoSpia = 2, MinimoEsito = 2, Successive = 4, Precedenti = 0;
    common::Filtro Filtro;
    std::array<std::int32_t, 12> PrimaEstrazioneRuota{}; // first draw with numbers, by wheel
};

struct RisultatoSpia {
    std::vector<Candidato> Candidati;
    bool Interrotta = false;
};

// fermo is asked at every draw of the period that passes the restrictions; true stops the
// search with no result.
RisultatoSpia CercaFormazioniSpia(std::span<const common::RecordEstrazione> archivio, const ParametriSpia& p,
                                  const std::function<bool(std::int32_t)>& fermo = {});

// "Min. ambo in Decina Naturale. Ricerca di ambi nelle 4 successive" and its kin; the
// draw counts as their boxes show them, nothing for an unticked box (a ticked box left
// empty still names its direction).
std::string DescrizioneSpia(std::int32_t minimoSpia, const std::string& tipo, std::int32_t minimoEsito,
                            const std::optional<std::string>& successive, const std::optional<std::string>& precedenti);

} // namespace forecast
