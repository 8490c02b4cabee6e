/*
 * Builds the text report and the printout of a ranking from the cells as shown. The text of the
 * chosen type selects both the table head and the cell layout, and CelleRiFre serves both outputs,
 * so a column changed there changes in the two of them. The report takes the whole list, while the
 * printout stops at a fixed number of rows and adds bold to the candidate.
 */
#include "forecast/methods/StampaMetodoRiFre.h"

#include "common/RapportoTesto.h"
#include "common/TestataRapporto.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <array>

namespace forecast::rifre {

namespace {

constexpr std::size_t RigheStampateRiFre = 50;

std::vector<const char*> TestaRiFre(const std::string& tipo) {
    if (tipo == "Ambate")
        return {"*------*------------*-------*----------*-------*----------*-------*",
                "| Pos. | Ruota      | N.    | Rit.att. | Freq. | Ult.rit. | Punti |",
                "*------*------------*-------*----------*-------*----------*-------*"};
    if (tipo == "Ambi a tutte")
        return {"*------*--------------------*----------*-------*----------*-------*",
                "| Pos. | Ambo a tutte       | Rit.att. | Freq. | Ult.rit. | Punti |",
                "*------*--------------------*----------*-------*----------*-------*"};
    // Some other text gets no table head, yet its rows are still written, in the layout for pairs.
    return {};
}

// A cell of the row, trimmed and right-aligned in its width, with the column it starts
// at and whether it is printed bold.
struct CellaRiFre {
    std::size_t Colonna;
    std::string Testo;
    bool Grassetto;
};

std::vector<CellaRiFre> CelleRiFre(const std::string& tipo, const std::vector<std::string>& r) {
    auto cella = [&](std::size_t i, std::size_t larghezza) {
        // A cell the row does not have is treated as empty text, so a short row leaves a blank
        // field and the later columns keep their places.
        return vb::ADestra(i < r.size() ? vb::Trim(r[i]) : std::string(), larghezza);
    };
    std::vector<CellaRiFre> c{{9, cella(0, 4), false}};
    if (tipo == "Ambate") {
        c.push_back({15, cella(1, 10), true});
        c.push_back({30, cella(2, 2), true});
    } else {
        // The pair is in cell 2; cell 1, the wheel in the other layout, is passed over.
        c.push_back({18, cella(2, 5), true});
    }
    // From here the columns suit both types, because the heads are equally wide: the wheel and
    // number fields, 12 and 7 plus the bar between them, take the 20 characters of the pair field.
    c.push_back({39, cella(3, 4), false});
    c.push_back({48, cella(4, 4), false});
    c.push_back({58, cella(5, 4), false});
    c.push_back({67, cella(6, 4), false});
    return c;
}

} // namespace

// The clock is read at the call. Report and printout use the stored title instead of calling this,
// so all copies of one list bear the same stamp.
std::string TitoloRiFre() { return "Quintara - Metodo Ritardo/frequenza - " + common::DataOraTitolo(); }

std::vector<std::string> RapportoRiFre(const RiFreMostrato& m) {
    std::vector<std::string> righe{common::Dieci, vb::Centrato(m.Titolo), vb::Centrato(m.Cicli + " analizzati"),
                                   common::Dieci};
    for (const char* t : TestaRiFre(m.Tipo)) righe.push_back(std::string(7, ' ') + t);
    righe.push_back(common::Dieci);
    for (const auto& r : m.Righe) {
        // Wide enough for the last cell, which starts at 67 and is 4 wide.
        std::string riga(71, ' ');
        // A value longer than its field is written whole from the field's start.
        for (const CellaRiFre& c : CelleRiFre(m.Tipo, r)) common::MettiInColonna(riga, c.Colonna, c.Testo);
        righe.push_back(std::move(riga));
    }
    return righe;
}

void StampaRiFre(ui::Printer& p, int copie, const RiFreMostrato& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 0; copia < copie; ++copia) {
        p.Font.Bold = true;
        p.Print();
        common::StampaCentrata(p, m.Titolo);
        common::StampaCentrata(p, m.Cicli + " analizzati");
        p.Print();
        p.Font.Bold = false;
        for (const char* t : TestaRiFre(m.Tipo)) {
            p.Tab(7);
            p.Print(t);
        }
        // The smaller of the two counts: a list of 900 rows prints 50, one of 30 prints 30.
        for (std::size_t i = 0; i < std::min(m.Righe.size(), RigheStampateRiFre); ++i) {
            for (const CellaRiFre& c : CelleRiFre(m.Tipo, m.Righe[i])) {
                // Set for each cell, so weight goes back to normal after the bold candidate.
                p.Font.Bold = c.Grassetto;
                p.Tab(static_cast<int>(c.Colonna));
                p.PrintInline(c.Testo);
            }
            p.Font.Bold = false;
            p.Print();
        }
        p.EndDoc();
    }
}

} // namespace forecast::rifre
