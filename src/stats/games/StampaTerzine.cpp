/*
 * Sets two lists side by side, Ritardi on the left and Frequenze on the right, as lines of text or
 * on a printer. RigheTerzine gives the row count to the report, the printout and the page count,
 * so the three agree when one list is longer than the other. The paper heading comes from
 * StampaTestataListeSuper, while RapportoTerzine builds its own.
 */
#include "stats/games/StampaTerzine.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "stats/games/StampaListeSuper.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

std::size_t RigheTerzine(const TerzineMostrate& m) { return std::max(m.Ritardi.size(), m.Frequenze.size()); }

void StampaTestataTerzine(ui::Printer& p, const TerzineMostrate& m, int pagina) {
    // The values fill TestataListeSuper by position, so their order has to follow its members; 69
    // and 5 are the page number's and the column titles' columns.
    StampaTestataListeSuper(p, {"Quintara - Analisi dele terzine Superenalotto",
                             m.Descrizione, m.Restrizioni, m.DataRitardi, m.DataDa, m.DataA,
                                69, 5, "   Terzina   Ritardo   (Frequenza)    -    Terzina  Frequenza    (Ritardo)"},
                            pagina);
}

} // namespace

int PagineTerzine(const TerzineMostrate& m) {
    // Plain arithmetic on the rows: restriction lines that leave less room on a sheet do not enter
    // into it.
    return PagineListe(RigheTerzine(m), RigheTerzinePerPagina);
}

std::vector<std::string> RapportoTerzine(const TerzineMostrate& m) {
    std::vector<std::string> righe{common::Dieci, vb::Centrato("Quintara - Analisi delle terzine Superenalotto"),
                                   vb::Centrato("Elaborazione effettuata su" + m.Descrizione), std::string(40, ' '),
                                   common::Dieci};
    for (auto& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(r);
    righe.insert(righe.end(),
                 {"", common::Dieci,
                  std::string(11, ' ') + "Ritardi al " + m.DataRitardi + std::string(12, ' ') + "Frequenze dal " +
                      m.DataDa + " al " + m.DataA,
                  common::Dieci,
                  std::string(5, ' ') + "   Terzina  Ritardo  (Frequenza)    -   Terzina  Frequenza  (Ritardo)",
                  common::Dieci});
    for (std::size_t i = 0; i < RigheTerzine(m); ++i) {
        std::string riga(80, ' ');
        if (i < m.Ritardi.size()) {
            const auto& r = m.Ritardi[i];
            // This half is 8 + 2 + 7 + 7 = 24 characters wide and takes columns 5 to 28, clear of
            // the right half, which starts at 42.
            common::MettiInColonna(
                riga, 5, vb::ADestra(r[0], 8) + "  " + vb::ADestra(vb::Trim(r[1]), 7) + vb::ADestra(vb::Trim(r[2]), 7));
        }
        if (i < m.Frequenze.size()) {
            const auto& r = m.Frequenze[i];
            common::MettiInColonna(riga, 42,
                                   vb::ADestra(r[0], 8) + vb::ADestra(vb::Trim(r[1]), 7) + std::string(6, ' ') +
                                       vb::ADestra(vb::Trim(r[2]), 7));
        }
        // RTrim cuts the unused rest of the 80 columns; a row with no left half keeps its leading
        // blanks, and so its right half stays in place.
        righe.push_back(vb::RTrim(riga));
    }
    return righe;
}

void StampaTerzine(ui::Printer& p, int copie, const TerzineMostrate& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const std::size_t righe = RigheTerzine(m);
    for (int copia = 0; copia < copie; ++copia) {
        if (copia > 0) p.NewPage();
        StampaTestataTerzine(p, m, 1);
        common::RigheContate contate(p, RigheTerzinePerPagina, [&](int pagina) { StampaTestataTerzine(p, m, pagina); });
        for (std::size_t i = 0; i < righe; ++i) {
            if (i < m.Ritardi.size()) {
                const auto& r = m.Ritardi[i];
                // The pairs hold the address of each cell, so no text is copied. Texts are aligned
                // to the right in six columns: a delay of "85" printed from column 18 has its
                // digits at 22 and 23.
                for (auto [colonna, testo] : {std::pair{4, &r[0]}, std::pair{18, &r[1]}, std::pair{31, &r[2]}}) {
                    p.Tab(colonna);
                    p.PrintInline(vb::ADestra(*testo, 6));
                }
            }
            if (i < m.Frequenze.size()) {
                const auto& r = m.Frequenze[i];
                for (auto [colonna, testo] : {std::pair{44, &r[0]}, std::pair{58, &r[1]}, std::pair{71, &r[2]}}) {
                    p.Tab(colonna);
                    p.PrintInline(vb::ADestra(*testo, 6));
                }
            }
            p.Print();
            contate.DopoRiga(i + 1 < righe);
        }
    }
}

} // namespace stats
