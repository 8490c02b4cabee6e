/*
 * Turns the list of late formations, already formatted as text cells, into a text report, a report
 * name and a printout. CelleFormazioni places the cells for both report and printout, so their
 * rows share one set of columns. The two differ in the wording of the wheels line, in their
 * frames, and in how they treat an empty list: the report still gives its heading, the printout
 * gives nothing.
 */
#include "forecast/methods/StampaFormazioniInRitardo.h"

#include "common/TestataRapporto.h"
#include "ui/Printer.h"
#include "vb/vb.h"

namespace forecast::formazioni {

namespace {

std::string TitoloFormazioni(const FormazioniMostrate& m) {
    return std::string("Quintara by Verdane - Previsione sortita ") +
           (m.Sorte == SorteFormazioni::Terno ? "terni" : "ambi") + " dopo il " + m.Data;
}

std::string CellaFormazioni(const std::vector<std::string>& r, std::size_t i) {
    // A row with fewer than six cells yields blanks for the rest instead of being read past its
    // end.
    return i < r.size() ? vb::Trim(r[i]) : std::string();
}

// The cells of a row at their columns: type, numbers, delay, mean, difference, cycles.
struct CellaStampata {
    std::size_t Colonna;
    std::string Testo;
};

std::vector<CellaStampata> CelleFormazioni(const std::vector<std::string>& r) {
    // The cut keeps the type out of the next cell: from column 3, 18 characters end at column 20
    // and the numbers begin at 21. The four figures are right-aligned so that their units line up.
    return {{3, CellaFormazioni(r, 0).substr(0, 18)},
            {21, CellaFormazioni(r, 1).substr(0, 31)},
            {50, vb::ADestra(CellaFormazioni(r, 2), 6)},
            {58, vb::ADestra(CellaFormazioni(r, 3), 6)},
            {67, vb::ADestra(CellaFormazioni(r, 4), 6)},
            {74, vb::ADestra(CellaFormazioni(r, 5), 5)}};
}

} // namespace

std::string NomeRapportoFormazioni(const FormazioniMostrate& m) {
    std::string nome = m.Sorte == SorteFormazioni::Terno ? "Previsioni_x_terno" : "Previsioni_x_ambo";
    // With all wheels chosen the single codes are ignored, even if the list holds some. Otherwise
    // codes BA and MI for terno give "Previsioni_x_terno_BA_MI".
    if (m.Tutte) return nome + "_Tutte";
    for (const auto& s : m.Sigle) nome += "_" + s;
    return nome;
}

std::vector<std::string> RapportoFormazioni(const FormazioniMostrate& m) {
    std::string ruote = "Ruota/e :";
    if (m.Tutte) {
        ruote += " Tutte";
    } else {
        for (const auto& s : m.Sigle) ruote += " " + s;
    }
    // This frame starts with a blank and has one dash less in its first field than the printed
    // one, so the remaining bars fall in the same columns in both: the second is the 20th
    // character in either.
    const std::string cornice = " *-----------------*----------------------------*--------*-------*------*------*";
    std::vector<std::string> righe{common::Dieci,
                                   vb::Centrato(TitoloFormazioni(m)),
                                   vb::Centrato(ruote),
                                   common::Dieci,
                                   cornice,
                                   " |Tipo             |Numeri                      |Ritardo | Media | Diff.| Cicli|",
                                   cornice,
                                   common::Dieci};
    for (const auto& r : m.Righe) {
        std::string riga(80, ' ');
        for (const CellaStampata& c : CelleFormazioni(r)) common::MettiInColonna(riga, c.Colonna, c.Testo);
        // Brings the line back to 80 characters if a cell written near its end made it longer.
        riga.resize(80, ' ');
        righe.push_back(std::move(riga));
    }
    return righe;
}

void StampaFormazioni(ui::Printer& p, int copie, const FormazioniMostrate& m) {
    // Leaves before the printer is touched, so an empty list does not produce a document holding
    // just a heading.
    if (m.Righe.empty()) return;
    std::string ruote = m.Tutte ? "Su tutte le ruote" : "Sulla/e ruota/e di";
    if (!m.Tutte)
        for (const auto& s : m.Sigle) ruote += " " + s;
    const char* cornice = "*------------------*----------------------------*--------*-------*------*------*";
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 0; copia < copie; ++copia) {
        p.Print();
        p.Print();
        p.Font.Bold = true;
        common::StampaCentrata(p, TitoloFormazioni(m));
        common::StampaCentrata(p, ruote);
        p.Print();
        p.Print(cornice);
        p.Print("|Tipo              |Numeri                      |Ritardo | Media | Diff.| Cicli|");
        p.Print(cornice);
        p.Print();
        // The heading and the table head are bold, the rows are not; the next copy turns bold on
        // again for itself.
        p.Font.Bold = false;
        for (const auto& r : m.Righe) {
            for (const CellaStampata& c : CelleFormazioni(r)) {
                // Cells are placed on one open line, which the empty Print after the loop closes.
                p.Tab(static_cast<int>(c.Colonna));
                p.PrintInline(c.Testo);
            }
            p.Print();
        }
        p.Print();
        p.EndDoc();
    }
}

} // namespace forecast::formazioni
