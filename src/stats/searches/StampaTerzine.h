#pragma once
// The printout of the terzine list: one fixed-width line per row in the layout of the
// analysis, pages of a fixed number of rows, every copy after the last on the same pages.
#include "ui/Printer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace stats {

struct DatiStampaTerzine {
    int Analisi = 0;                               // 0 relative delay, 1 total delay, 2 least, 3 most frequent
    std::string Contemporanee;                     // "1 Ruota" ...
    std::string TestoAnalisi;                      // the analysis combo's text
    std::string Dal, Al;                           // dd/mm/yyyy
    std::string DataOra;                           // "dd/mm/yyyy - hh:mm:ss"
    // The rows in the list's order, each as the list's six columns: made one by one as
    // they are printed.
    std::size_t Quante = 0;
    std::function<std::array<std::string, 6>(std::size_t)> Riga;
};

struct LayoutTerzine {
    std::size_t Lunghezza = 0;
    std::vector<std::pair<std::size_t, int>> Campi; // position from 1, list column from 0
    int RighePagina = 0;
    int Colonna = 0; // print column of every line
};
LayoutTerzine LayoutStampaTerzine(int analisi);
// The heading of list column 2 that the printout puts back: "Ritardo max storico" for
// both delay analyses.
std::string TitoloColonnaStampa(int analisi);
std::string IntestazioneStampaTerzine(int analisi);
// A row as printed: fields laid over blanks, the line never longer than its layout.
std::string RigaStampaTerzine(const LayoutTerzine& l, const std::array<std::string, 6>& riga);
void StampaTerzine(ui::Printer& p, const DatiStampaTerzine& d, int copie);

} // namespace stats
