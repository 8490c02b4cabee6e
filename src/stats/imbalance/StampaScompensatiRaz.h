#pragma once
// The title, printout and text report of the imbalanced numbers over their last
// outings, built from the table's texts as the window shows them.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// The wheel text of the table's title from the ticked boxes 0 ("Tutte") to 11: one wheel's
// name, a drawing seat, "Tutte", "Tutte + NZ" or the codes each followed by a blank.
std::string DescrizioneRuoteScompensati(const std::array<bool, 12>& spuntate, const std::array<std::string, 12>& nomi,
                                        const std::array<std::string, 12>& sigle);

struct CellaMostrata {
    std::string Testo;
    bool Negativo = false; // shown in dark red
};
struct RigaTabellaMostrata {
    std::array<std::string, 10> Numeri;
    std::array<CellaMostrata, 10> Valori;
    std::string Gruppo;
    CellaMostrata Somma;
};
struct TabellaScompensatiMostrata {
    std::string Formazione; // the header of the group column: "Decina", ..
    std::string Titolo;     // "Scompensati Tutte"
    std::string Volte, DataFine; // the two boxes' texts
    std::array<RigaTabellaMostrata, 10> Righe;
};

// "Ricerca dei numeri scompensati per 36 volte a retrocedere dal 05/01/2021"
std::string IntestazioneScompensatiRaz(const TabellaScompensatiMostrata& t);
std::vector<std::string> RapportoScompensatiRaz(const TabellaScompensatiMostrata& t);
// Every copy on a page of its own in Courier New 10, negative values in dark red a
// column to the left so that their digits stand under the others'.
void StampaScompensatiRaz(ui::Printer& p, int copie, const TabellaScompensatiMostrata& t);

} // namespace stats
