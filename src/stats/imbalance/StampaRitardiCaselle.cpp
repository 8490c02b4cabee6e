/*
 * Turns the 90 entries of the box grid and the window's texts into lines of 80 characters, for a
 * text report and for the printer. Both outputs get an entry's line from RigaVoceCaselle: the
 * report takes it whole, the printout cuts it in two so that the first part can be bold. Entries
 * are taken by index from 0 to 89, whatever the size of the list. Nothing is kept between calls,
 * so the report and the printout can be made in either order.
 */
#include "stats/imbalance/StampaRitardiCaselle.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

const char* const Regola = "  *----*----*----------*---------*----------*---------*----------*----------*";
const char* const Titoli = "  | P. | N. | Freq.(P) | Rit.(P) | Freq.(N) | Rit.(N) | Stor.(N) | Rapp.(N) |";
constexpr std::size_t Larghezza = 80;

std::string Testata1(const IntestazioneCaselle& t) {
    return "Quintara by Verdane - Ritardi dal " + t.Dal + " al " + t.Al;
}

std::string Testata2(const IntestazioneCaselle& t) {
    if (t.Tutte) return "Su tutte le ruote";
    std::string s = "Sulla/e ruota/e di";
    for (const std::string& c : t.Sigle) s += " " + c;
    return s;
}

void MettiInRiga(std::string& riga, std::size_t colonna, const std::string& testo) {
    // The resize brings the line back to exactly 80 characters after each text, so a long one is
    // cut at the edge and later columns still fall in place.
    common::MettiInColonna(riga, colonna, testo);
    riga.resize(Larghezza, ' ');
}

} // namespace

std::string NomeRapportoCaselle(const IntestazioneCaselle& t) {
    if (t.Tutte) return "Ritardi_Tutte.txt";
    std::string nome = "Ritardi";
    for (const std::string& c : t.Sigle) nome += "_" + c;
    return nome + ".txt";
}

std::string RigaVoceCaselle(const VoceCaselle& v) {
    std::string riga(Larghezza, ' ');
    // Only Numero decides whether an entry is empty; the other texts are not looked at.
    if (vb::Trim(v.Numero).empty()) return riga;
    // Each "@" stands for one character and the text is filled in from the right, so "7" becomes "
    // 7" and units stay under units.
    MettiInRiga(riga, 5, vb::FormatText(v.Posizione, "@@"));
    MettiInRiga(riga, 10, vb::FormatText(v.Numero, "@@"));
    MettiInRiga(riga, 16, vb::FormatText(v.Frequenza, "@@@@"));
    MettiInRiga(riga, 27, v.RitardoCasella);
    MettiInRiga(riga, 38, v.FrequenzaNumero);
    MettiInRiga(riga, 49, v.Ritardo);
    MettiInRiga(riga, 60, v.Storico);
    MettiInRiga(riga, 70, vb::FormatText(v.Rapporto, "@@@@") + "%");
    return riga;
}

std::vector<std::string> RapportoCaselle(const IntestazioneCaselle& t, const std::vector<VoceCaselle>& voci) {
    const std::string t1 = Testata1(t);
    std::string ruote = " Sulla ruota/e di ";
    if (t.Tutte) ruote += "Tutte";
    else
        for (const std::string& c : t.Sigle) ruote += c + " ";
    std::string ordine(Larghezza, ' '), estrazioni(Larghezza, ' ');
    MettiInRiga(ordine, 5, t.Ordinamento);
    MettiInRiga(estrazioni, 5, t.Estrazioni);
    // Posizioni goes in even when it is "", so the heading keeps its 12 elements and the report
    // its 102.
    std::vector<std::string> out{common::Dieci, vb::Centrato(t1), common::Dieci, vb::Centrato(ruote),
                                 t.Posizioni,   ordine,           estrazioni,    common::Dieci,
                                 Regola,        Titoli,           Regola,        common::Dieci};
    // A short list is made up to 90 with blank lines.
    for (std::size_t k = 0; k < 90; ++k) out.push_back(k < voci.size() ? RigaVoceCaselle(voci[k]) : std::string(Larghezza, ' '));
    return out;
}

void StampaCaselle(ui::Printer& p, int copie, const IntestazioneCaselle& t, const std::vector<VoceCaselle>& voci) {
    const auto voce = [&](std::size_t k) {
        // An empty entry prints nothing, not even a blank line, yet the loop below still passes it
        // to DopoRiga.
        if (k >= voci.size() || vb::Trim(voci[k].Numero).empty()) return;
        const std::string riga = RigaVoceCaselle(voci[k]);
        // The box and the number in bold, the rest plain.
        p.Font.Bold = true;
        // The number stands in columns 10 and 11, so the cut after 11 characters falls just behind
        // it.
        p.PrintInline(riga.substr(0, 11));
        p.Font.Bold = false;
        p.Print(vb::RTrim(riga.substr(11)));
    };
    const auto tabella = [&] {
        // The titles leave bold switched on, so it has to be cleared before the first table
        // heading.
        p.Font.Bold = false;
        p.Print(Regola);
        p.Print(Titoli);
        p.Print(Regola);
        p.Print();
    };
    for (int copia = 1; copia <= copie; ++copia) {
        p.Font.Name = "Courier New";
        p.Font.Size = 12;
        p.Font.Bold = true;
        for (const std::string& s : {Testata1(t), Testata2(t)}) {
            p.Tab(std::max(1, vb::RientroCentrato(s)));
            p.Print(s);
        }
        p.Print();
        p.Tab(6);
        p.Print(t.Ordinamento);
        p.Tab(6);
        p.Print(t.Estrazioni);
        if (!t.Posizioni.empty()) p.Print(t.Posizioni);
        p.Print();
        tabella();
        // 45 boxes a page; a page the boxes fill first goes on on the next under the table's
        // header, and the count starts again there.
        common::RigheContate contate(p, 45, [&] {
            p.Print();
            p.Print();
            tabella();
        });
        for (std::size_t k = 0; k < 90; ++k) {
            voce(k);
            // The argument is true while another box follows and false for the last one, k = 89.
            contate.DopoRiga(k + 1 < 90);
        }
        if (copia < copie) p.NewPage();
    }
}

} // namespace stats
