#pragma once
// What the single-wheel tabulato windows add to the sfaldamenti of the group tabulato: the
// sfaldati numbers of one wheel, the signalled numbers of a grid row, and the texts of their
// result windows.
#include "common/TabellaEstrazioni.h"
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rational::grouptabulato {

// The sfaldati numbers of group `gruppo` on one wheel: those whose last `sortite` completed
// outings (at least one) were each followed by the group within `colpi` draws, ascending. An
// outing the group has not followed up to fine is passed over and does not count.
std::vector<int> SfaldatiDellaRuota(const common::TabellaEstrazioni& t, int ruota, seguito::Famiglia f, int gruppo,
                                    std::int32_t fine, int colpi, int sortite);

// The numbers heading the highlighted cells of a grid row, left to right, at most six: the
// signalled numbers the same-seat check offers for the spia of that row.
std::vector<int> NumeriSegnalati(const tabulatogruppi::GrigliaGruppo& g, int riga);

// The caption and title of a number's sfaldamenti window: "Sfaldamento cadenza  3 - n.  13" and
// "Analisi n.13 in cadenza su Bari".
struct TitoliSfaldamento {
    std::string Caption, Titolo;
};
TitoliSfaldamento TitoliDelNumero(seguito::Famiglia f, int gruppo, int n, std::string_view ruota);

// The title and parameter lines of the sfaldati numbers' window, and whether an empty result
// says "Nessun numero presente" (every kind but the figure).
struct ElencoSfaldati {
    std::string Titolo, Parametri;
    bool AvvisoSeVuoto = true;
};
ElencoSfaldati ElencoNumeriSfaldati(seguito::Famiglia f, std::string_view gruppo, std::string_view ruota, int colpi,
                                    int sortite);

} // namespace rational::grouptabulato
