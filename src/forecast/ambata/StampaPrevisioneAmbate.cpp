/*
 * Turns the ambata forecast as shown into a report file name, a list of text lines and a printout.
 * The report and the printout build their title, wheels line and table heading with the same
 * helpers, so a change there reaches both. Column positions are set separately in each, so moving
 * a column means editing both loops. The data comes only from the PrevisioneAmbateMostrata passed
 * in, which is never changed.
 */
#include "forecast/ambata/StampaPrevisioneAmbate.h"

#include "common/TestataRapporto.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

const char* const SeparatoreAmbate = "*-------*-----------------*---------*------------------------*";

// RegolaAmbate::Ciclicita falls to the default heading. The headings are as wide as
// SeparatoreAmbate, and their bars must stay under its asterisks.
const char* TestaAmbate(RegolaAmbate r) {
    switch (r) {
    case RegolaAmbate::RitardoMedio: return "|  N.   |  Ritardo medio  | Ritardo | sortita prevista entro |";
    case RegolaAmbate::RitardoPrevalente: return "|  N.   | Rit. prevalente | Ritardo | sortita prevista entro |";
    default: return "|  N.   |    Frequenza    | Ritardo | sortita prevista entro |";
    }
}

std::string TitoloAmbate(const PrevisioneAmbateMostrata& m) { return "Quintara - Previsione ambate al " + m.DataFine; }

std::string RuoteAmbate(const PrevisioneAmbateMostrata& m) {
    std::string t = m.Cicli + " cicli analizzati sulla ruota/e di ";
    if (m.Tutte) t += "Tutte";
    for (const auto& s : m.Sigle) t += " " + s;
    return t;
}

// A row with fewer cells than expected gives an empty string here instead of a read past its end.
std::string CellaAmbate(const std::vector<std::string>& riga, std::size_t i) {
    return i < riga.size() ? vb::Trim(riga[i]) : std::string();
}

// Caps the report as well as the printout: 90 rows give 50 lines, 12 rows give 12.
constexpr std::size_t RigheAmbate = 50;

} // namespace

std::string NomeRapportoPrevisioneAmbate(const PrevisioneAmbateMostrata& m) {
    std::string nome = "Previsione_ambate";
    if (m.Tutte) nome += "_Tutte";
    for (const auto& s : m.Sigle) nome += "_" + s;
    return nome;
}

std::vector<std::string> RapportoPrevisioneAmbate(const PrevisioneAmbateMostrata& m) {
    std::vector<std::string> righe{common::Dieci, vb::Centrato(TitoloAmbate(m)), vb::Centrato(RuoteAmbate(m)),
                                   common::Dieci};
    const std::string nove(9, ' ');
    for (const char* r : {SeparatoreAmbate, TestaAmbate(m.Regola), SeparatoreAmbate}) righe.push_back(nove + r);
    righe.push_back(common::Dieci);
    for (std::size_t i = 0; i < std::min(m.Righe.size(), RigheAmbate); ++i) {
        const auto& r = m.Righe[i];
        std::string riga(66, ' ');
        common::MettiAllineato(riga, 14, CellaAmbate(r, 0));
        common::MettiAllineato(riga, 27, vb::ADestra(CellaAmbate(r, 1), 4));
        common::MettiAllineato(riga, 42, vb::ADestra(CellaAmbate(r, 2), 4));
        // Fourteen characters from column 52 end at 65, so the last cell stays inside the 66 of
        // the line. It is not trimmed as the other three are.
        common::MettiInColonna(riga, 52, (r.size() > 3 ? r[3] : std::string()).substr(0, 14));
        riga.resize(66, ' ');
        righe.push_back(riga);
    }
    return righe;
}

void StampaPrevisioneAmbate(ui::Printer& p, int copie, const PrevisioneAmbateMostrata& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 0; copia < copie; ++copia) {
        // Set again for each copy, because the rows of the previous one leave bold off.
        p.Font.Bold = true;
        p.Print();
        common::StampaCentrata(p, TitoloAmbate(m));
        common::StampaCentrata(p, RuoteAmbate(m));
        p.Print();
        p.Font.Bold = false;
        for (const char* r : {SeparatoreAmbate, TestaAmbate(m.Regola), SeparatoreAmbate}) {
            p.Tab(9);
            p.Print(r);
        }
        p.Print();
        for (std::size_t i = 0; i < std::min(m.Righe.size(), RigheAmbate); ++i) {
            const auto& r = m.Righe[i];
            p.Font.Bold = true;
            p.Tab(12);
            p.PrintInline(vb::ADestra(CellaAmbate(r, 0), 2));
            p.Font.Bold = false;
            p.Tab(24);
            p.PrintInline(vb::ADestra(CellaAmbate(r, 1), 3));
            p.Tab(38);
            p.PrintInline(vb::ADestra(CellaAmbate(r, 2), 3));
            p.Tab(48);
            // Print, unlike the PrintInline calls before it, ends the line, so it runs even when
            // the fourth cell is absent.
            p.Print(r.size() > 3 ? r[3] : std::string());
        }
        p.EndDoc();
    }
}

} // namespace forecast
