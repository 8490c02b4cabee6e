#pragma once
// The two outputs of a developed reduced system: the tabulato printed two columns a page
// and the plain-text report. Both list every scheda, numbered from 1, under a heading that
// names the development, the guarantee and the numbers in play.
#include "bets/systems/Sistemi.h"
#include "ui/Printer.h"

#include <string>

namespace bets {

inline constexpr const char* TitoloTabulatoSistema = "Quintara by Verdane - Sviluppo sistema ridotto ";
inline constexpr int RigheTabulato = 60;

struct DatiTabulato {
    std::string Sviluppo;      // "Terzine" .. "Sestine"
    std::string Garanzia;      // "Integrale", "Ambo" .. "Cinquina"
    std::string NumeriInGioco; // " 1, 5,23"
    const ElencoSchede* Schede = nullptr;
};

// The number of scheda n right-aligned in five characters, or as wide as the list's
// largest number, so every entry of one list lines up.
std::string NumeroScheda(std::size_t n, std::size_t quante);

// The page header of page `pagina`: title, development, numbers in play, column headings.
void StampaIntestazioneTabulato(ui::Printer& p, const DatiTabulato& d, int pagina);
// Every copy of the tabulato, each from a new page numbered 1; the document is left open.
void StampaTabulato(ui::Printer& p, const DatiTabulato& d, int copie);

// The text report "Sistemi ridotti.txt", every line ended by CR LF: built as one text,
// since a list of 3.8 million schede makes a report of 200 MB.
std::string TestoRapportoSistema(const DatiTabulato& d);

} // namespace bets
