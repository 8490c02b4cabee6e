/*
 * Prints the list of terzine as fixed-width text. The analysis number picks both the layout and
 * the heading, so the literal headings and the field positions have to be changed together.
 * StampaTerzine fetches one row at a time through the data's callback, turns it into a padded line
 * and hands the page breaks to a row counter that can repeat the heading. Each copy runs the whole
 * sequence again, rows included.
 */
#include "stats/searches/StampaTerzine.h"

#include "common/RighePagina.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

LayoutTerzine LayoutStampaTerzine(int analisi) {
    if (analisi == 0) return {85, {{2, 0}, {16, 1}, {28, 2}, {43, 3}, {56, 4}, {69, 5}}, 56, 2};
    // List column 3, the start date, has no field here, so column 4 follows column 2 directly.
    if (analisi == 1) return {132, {{2, 0}, {10, 1}, {49, 2}, {58, 4}, {68, 5}}, 86, 1};
    return {50, {{2, 0}, {16, 1}, {33, 2}}, 56, 2};
}

std::string TitoloColonnaStampa(int analisi) {
    return analisi == 2 ? "Frequenza minima" : analisi == 3 ? "Frequenza massima" : "Ritardo max storico";
}

std::string IntestazioneStampaTerzine(int analisi) {
    if (analisi == 0)
        return " Terzina     Ritardo max.  Ruote          Dal          Al           Max attuale e terzina";
    if (analisi == 1)
        return " Terzina  Ritardo max. storico e frequenza      Ruote    Al         Max attuale, frequenza e terzina";
    std::string s = " Terzina                        Ruote";
    const std::string titolo = TitoloColonnaStampa(analisi);
    // Overwrites as many characters as it inserts, so the line keeps its length and Ruote stays
    // above its field.
    s.replace(12, std::min(titolo.size(), s.size() - 12), titolo, 0, std::min(titolo.size(), s.size() - 12));
    return s;
}

std::string RigaStampaTerzine(const LayoutTerzine& l, const std::array<std::string, 6>& riga) {
    std::string s(l.Lunghezza, ' ');
    for (const auto& [posizione, colonna] : l.Campi) {
        const std::string& campo = riga[static_cast<std::size_t>(colonna)];
        const std::size_t da = posizione - 1;
        if (da >= s.size()) continue;
        // A field is cut only at the end of the line, not at the next field: a long one runs on
        // until a later field overwrites it. At position 33 of a 50-character line, 18 characters
        // fit.
        const std::size_t quanti = std::min(campo.size(), s.size() - da);
        s.replace(da, quanti, campo, 0, quanti);
    }
    return s;
}

void StampaTerzine(ui::Printer& p, const DatiStampaTerzine& d, int copie) {
    const LayoutTerzine l = LayoutStampaTerzine(d.Analisi);
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    if (d.Analisi == 1) p.Font.Size = 8;
    const std::string titolo = "Ricerca storica terzine per ambo su " + d.Contemporanee + " - " + d.DataOra;
    const std::string periodo = "Inizio ricerca: " + d.Dal + "  - fine ricerca: " + d.Al + " - " + d.TestoAnalisi;
    const std::string intestazione = IntestazioneStampaTerzine(d.Analisi);
    // Centred over 90 columns; a line wider than that starts at the margin.
    const auto centrata = [&](const std::string& t) {
        const int colonna = std::max(1, static_cast<int>(vb::Round((90.0 - static_cast<double>(vb::Len(t))) / 2)));
        p.Tab(colonna);
        p.Print(t);
    };
    const auto stampaColonna = [&](const std::string& t) {
        p.Tab(l.Colonna);
        p.Print(t);
    };
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        p.Font.Bold = true;
        centrata(titolo);
        centrata(periodo);
        p.Print();
        p.Font.Bold = false;
        p.Print();
        stampaColonna(intestazione);
        p.Print();
        // Made anew for each copy, once the first heading is out; the callback prints the heading
        // again after two or three blank lines.
        common::RigheContate contate(p, l.RighePagina, [&] {
            for (int b = 0; b < (d.Analisi == 1 ? 2 : 3); ++b) p.Print();
            stampaColonna(intestazione);
            p.Print();
        });
        for (std::size_t r = 0; r < d.Quante; ++r) {
            stampaColonna(RigaStampaTerzine(l, d.Riga(r)));
            // The flag is false after the last row, when no further row needs a place.
            contate.DopoRiga(r + 1 < d.Quante);
        }
        p.Print();
    }
    p.Font.Size = 12;
}

} // namespace stats
