#pragma once
// What the three win-verification windows share: the draw-choice buttons, the text of
// the draw checked, opening a bet file of fixed-length records, and the paged lists they print.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ui {
class Printer;
}

namespace bets {

// The new draw index of cmdCambioData(indice): 0 last, 1 one back, 2 ten back, 3 one on, 4 ten on.
std::int32_t IndiceCambioData(int indice, std::int32_t attuale, std::int32_t ultima);
inline const char* const CaptionCambioData[] = {">|", "<", "<<", ">", ">>"};
inline const char* const TooltipCambioData[] = {"Ultima estrazione", "-1 Estrazione", "-10 Estrazioni", "+1 Estrazione",
                                                "+10 Estrazioni"};

// "n. " + the draw's number in its year with a blank for its sign + " di " + weekday + " " + dd/mm/yyyy.
std::string TestoEstrazione(int numeroAnno, std::string_view ddmmyyyy);

// The weekday's name as the system writes it in a sentence: "martedì".
std::string NomeGiornoData(std::int32_t serial);

// A bet file opened for a check: 0 empty, 1 records present, 2 not valid and left as it is.
struct ArchivioGiocate {
    int Risultato = 0;
    std::string Bytes;
};
// Reads the whole file; a missing file is created empty. A length that is not a whole number
// of records (or that valido refuses) is told to the user and the file is kept untouched.
ArchivioGiocate ApriArchivioGiocate(const std::string& percorso, std::size_t lunghezzaRecord,
                                    const std::function<bool(std::string_view)>& valido = {});
// The file name without its folder and its last four characters; "" for a path of four or fewer.
std::string NomeArchivio(const std::string& percorso);

// A paged list on the printer: the printer dialog, then for each copy the header of page 1,
// the rows, a new page and header after every 64 rows, a new page between copies. A
// cancelled dialog prints nothing; a printer failure is thrown to the caller.
void StampaElenco(int righe, const std::function<void(ui::Printer&, int pagina)>& intestazione,
                  const std::function<void(ui::Printer&, int riga)>& stampaRiga);
// Text at character column n, on the current line.
void Colonna(ui::Printer& p, int colonna, std::string_view testo);
// Right-aligned in n characters ("@@@@@").
std::string Destra(std::string_view testo, std::size_t n);
// The column where a title is centred on a 96-column line.
int ColonnaCentrata(std::string_view titolo);

} // namespace bets
