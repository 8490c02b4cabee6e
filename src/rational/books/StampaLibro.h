#pragma once
// The printouts of the books of the 90 numbers, drawn from the book's counts and lists: a list
// under its title, the drawn pages of the book (one block of rows per number), the draws with the
// forecast maps of their numbers, and the detailed form of one draw with its laterals and totals.
#include "rational/books/Libro.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace rational::libri {

// " (entro il 2' colpo)" for a limit of 2; empty without a limit.
std::string SuffissoColpi(int limiteColpi);

// The heading of a book's text report, as the other reports open: the window's title with the
// time of the report, then the game and its wheels, the end date and the parameters of the
// calculation the report shows (the outings examined and the colpi limit).
struct TestataLibro {
    std::string Titolo;  // the window's title, without the program's name
    std::string Gioco;   // "Lotto" or "SuperEnalotto"
    std::string Ruote;   // "Ruota : Bari"; empty for the SuperEnalotto
    std::string DataFine;
    ParametriLibro Parametri;
    std::string Adesso;  // "dd/mm/yyyy - hh:mm:ss"
};
std::vector<std::string> RigheTestataLibro(const TestataLibro& t);

// A list of the lower frame: the title block, then the lines, the title block again at the top
// of each page the lines fill.
void StampaLista(ui::Printer& p, const std::string& titolo, const std::vector<std::string>& righe);
// The drawn pages of the numbers of the chosen groups (ascending). A Lotto book by quindicina
// names its wheel (as the wheel table pads it) before each number's title, a book by decina or by
// Lumira sestina the text given (the wheel's name in capitals, or the wheels' description).
void StampaPagine(ui::Printer& p, const Libro& l, const std::vector<int>& gruppi, const std::string& suffisso,
                  const std::string& ruota = {});

// The drawn pages of the one-wheel tabulato: a page for each chosen quindicina (1..6, ascending),
// a row for each of its numbers against the quindicina.
void StampaPagineQuindicine(ui::Printer& p, const Libro& l, const std::vector<int>& quindicine,
                            const std::string& ruota, const std::string& suffisso);

// One printed draw: its date (dd/mm/yy) and its six numbers (the five of a Lotto wheel, 0 for a
// missing one).
struct EstrazioneStampata {
    std::string Data;
    std::array<int, 6> Numeri{};
    int Quanti = 6;
};
// The page heading of the forecast printout, and whether the ruler's count follows "Estrazione"
// after a single blank (the Quindicine tabulato of the 90 numbers).
struct PaginaPrevisioni {
    std::string Titolo;
    bool RighelloCorto = false;
    // The detailed form keeps the numbers in drawing order (a Lotto wheel), else sorts them.
    bool OrdineEstrazione = false;
};
struct FontStampa {
    std::string Nome = "Arial Narrow";
    double Dimensione = 9;
    int RighePagina = 70;
};
// The draws, each under its ruler lines with a map line for each of its numbers in ascending order.
void StampaPrevisioni(ui::Printer& p, const Libro& l, const std::vector<EstrazioneStampata>& estrazioni, int minimo,
                      const FontStampa& font, const PaginaPrevisioni& pagina = {});
// The detailed form of one draw of a book by Lumira sestina or by decina: its numbers, a map line
// for each drawn number and its two laterals, then the confirmations and frequencies per group.
void StampaPrevisioniDettagliate(ui::Printer& p, const Libro& l, const EstrazioneStampata& e, int minimo,
                                 const FontStampa& font, const PaginaPrevisioni& pagina = {});

} // namespace rational::libri
