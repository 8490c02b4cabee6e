#pragma once
// The draws of the two games that are not Lotto, read alike by their statistics: the
// SuperEnalotto archive for one part of the draw (the sestina, the jolly or the
// superstar), or the 10eLotto draws derived from the Lotto archive, twenty numbers each.
// A draw is valid when the draw restrictions accept its date and weekday and the game
// gives it the numbers asked for; an invalid draw neither counts nor breaks a run.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

enum class Gioco { SuperEnalotto, DieciELotto };

// The part of a SuperEnalotto draw a statistic counts.
enum class TipoSuper { Sestina, Jolly, Superstar };
// From the text of the kind list: "Jolly", "Superstar", anything else the sestina.
TipoSuper TipoSuperDaTesto(std::string_view testo);

// The numbers one valid draw gives a statistic, in the record's order (the sestina in
// its field order, the 10eLotto ascending); each 1..90.
struct NumeriEstrazione {
    std::array<std::uint8_t, 20> Numeri{};
    int Quanti = 0;
    const std::uint8_t* begin() const { return Numeri.data(); }
    const std::uint8_t* end() const { return Numeri.data() + Quanti; }
};

struct ArchivioGioco {
    Gioco Tipo = Gioco::SuperEnalotto;
    TipoSuper Parte = TipoSuper::Sestina;                 // SuperEnalotto only
    std::span<const common::RecordSuperEnalotto> Super;   // SuperEnalotto draws 1..n
    std::span<const common::RecordEstrazione> Lotto;      // the Lotto draws the 10eLotto derives from
    common::Filtro Filtro;

    // The last draw index.
    std::int32_t Conta() const;
    // The numbers of draw n (from 1) when it is valid; false for an invalid draw or an
    // index outside the archive. A stored number outside 1..90 is passed over.
    bool Leggi(std::int32_t n, NumeriEstrazione& numeri) const;
    // The date of draw n as "dd/mm/yyyy", "" outside the archive.
    std::string Data(std::int32_t n) const;
};

// Hands visita the index and the numbers (as Leggi gives them) of each valid draw of
// inizio..fine, a start below 1 being draw 1 and an end beyond the archive its last draw;
// avanzamento is told n - inizio at every 50th draw index, valid or not, and then stop is
// asked: a true answer ends the walk there. True when it was stopped.
bool PerOgniEstrazioneLetta(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                            const std::function<void(std::int32_t)>& avanzamento,
                            const std::function<void(std::int32_t, const NumeriEstrazione&)>& visita,
                            const std::function<bool()>& stop = {});

// The same walk handing visita the numbers of each valid draw that the restrictions allow,
// each once and ascending.
bool PerOgniEstrazione(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                       const std::function<void(std::int32_t)>& avanzamento,
                       const std::function<void(const std::vector<int>&)>& visita,
                       const std::function<bool()>& stop = {});

} // namespace stats
