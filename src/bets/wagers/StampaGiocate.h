#pragma once
// The printing steps the Lotto and 10eLotto bet windows share: the printer dialog, one
// slip job on a layout, and the plain-paper list of bets in fixed character columns.
#include "bets/slips/modStampaSchedina.h"

#include "ui/Printer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bets {

// One slip print job: the printer dialog (cancelled: nothing happens), the slip page of
// the layout (portrait when asked), segna() marking the slips and starting their pages,
// then the end of the job. The printer gets its settings back whatever happens; an
// error is reported under luogo and drops the job.
void StampaSuSchedina(Schedina schedina, bool verticale, const std::function<void()>& segna, std::string_view luogo);

// The column where a text is centred on the 96-column lines of the bet lists, halves down.
int ColonnaCentrata(std::string_view testo);

// The plain-paper list of a bet window in "Courier New" 10: righe(i) is list row i, the
// header repeated on every page, a page holding the rows that fit under it, each copy from
// page 1, copies one after another in one job. intestazione(page) gives the header's lines.
void StampaTabulato(int righe, const std::function<std::string(int)>& riga,
                    const std::function<std::vector<std::string>(int)>& intestazione, std::string_view luogo,
                    bool copieNelDocumento);

// The header title line: "Quintara by Verdane - Archivio bollette: " and the list name,
// centred on 96 columns.
std::string TitoloTabulato(std::string_view nomeElenco);

} // namespace bets
