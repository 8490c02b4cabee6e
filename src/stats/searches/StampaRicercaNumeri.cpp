/*
 * Turns a filled DatiRicercaNumeri into the number search's text report, its row-by-row printout
 * and its printed summary. The text side builds fixed-width lines by laying values over blanks
 * with Sovrapponi, while the print side reaches its columns with Tab and leaves a line open with
 * PrintInline until a Print ends it. The two sides keep separate column tables, so a change of
 * layout in one has to be made in the other by hand. The smaller pieces are also used by the
 * lunghetta outputs, so changing them alters those as well.
 */
#include "stats/searches/StampaRicercaNumeri.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "stats/searches/StampaRuoteDistinte.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

// Overwrites in place and never changes the line's length, which is what keeps the later columns
// where they are. On a 70-column line, column 62 leaves room for 70 - 61 = 9 characters and the
// rest is dropped. A column past the end writes nothing, and neither does column 0, whose
// subtraction wraps to the largest size_t.
void Sovrapponi(std::string& riga, std::size_t colonna, const std::string& testo) {
    if (colonna - 1 >= riga.size()) return;
    const std::size_t quanti = std::min(testo.size(), riga.size() - (colonna - 1));
    riga.replace(colonna - 1, quanti, testo, 0, quanti);
}

std::string NomeRapportoRicercaNumeri(const DatiRicercaNumeri& d) {
    std::string nome = "Ricerca_numeri";
    // With Tutte set the wheel codes are ignored, here and in the headings.
    if (d.Tutte) return nome + "_Tutte";
    for (const std::string& s : d.Ruote) nome += "_" + s;
    return nome;
}

std::vector<std::string> TestataRapportoRicerca(const DatiRicercaNumeri& d) {
    std::string ruote = "Ruota/e :";
    if (d.Tutte) ruote += " Tutte";
    else
        for (const std::string& s : d.Ruote) ruote += " " + s;
    return {common::Dieci, vb::Centrato(TitoloRicercaNumeri(d.DataOra)), vb::Centrato(" Dal " + d.Dal + " al " + d.Al),
            vb::Centrato(ruote), common::Dieci};
}

std::vector<std::string> RapportoRicercaNumeri(const DatiRicercaNumeri& d) {
    std::vector<std::string> righe = TestataRapportoRicerca(d);
    for (const std::string& r : common::RigheDiTesto(d.Restrizioni)) righe.push_back(r);
    righe.push_back(d.Posizioni);
    righe.push_back(common::Dieci);
    const std::string numeri = TestoNumeriRapporto(d.Numeri);
    // Both forms add two blanks, so a piece has the same length whichever side they are on.
    for (const std::string& pezzo : PezziDiTesto(numeri, {78}, 4))
        righe.push_back(d.BianchiDopo ? pezzo + "  " : "  " + pezzo);
    righe.push_back(vb::RTrim("  " + vb::Trim(d.EtichettaEstrazioni) + "  " + vb::Trim(d.Estrazioni)));
    righe.push_back(common::Dieci);
    for (const std::string& r : RigheStatisticheRapporto(d)) righe.push_back(r);
    righe.push_back(common::Dieci);
    righe.push_back(common::Dieci);
    const std::string testata = "   Data     Numeri  estratti   Ritardo  Ruota";
    righe.push_back(d.BianchiDopo ? testata + "      " : "      " + testata);
    righe.push_back(common::Dieci);
    for (const auto& r : d.Righe) righe.push_back(RigaRisultatoRapporto(r));
    return righe;
}

std::vector<std::string> RigheStatisticheRapporto(const DatiRicercaNumeri& d) {
    std::vector<std::string> righe;
    for (const auto& s : d.Statistiche) {
        std::string riga(80, ' ');
        // The first three columns match StampaStatistiche, the last two do not (42 and 61 here, 45
        // and 65 there). Values are laid from left to right, so one that runs past its column is
        // overwritten by the next: the second has 7 characters before column 22.
        const std::size_t colonne[] = {3, 15, 22, 42, 61};
        for (std::size_t c = 0; c < 5; ++c) Sovrapponi(riga, colonne[c], s[c]);
        righe.push_back(riga);
    }
    return righe;
}

std::string RigaRisultatoRapporto(const std::array<std::string, 8>& r) {
    std::string riga(56, ' ');
    // Each value is cut to its field, so a long one never shifts the columns.
    Sovrapponi(riga, 7, vb::Trim(r[0]).substr(0, 10));
    // The five numbers start at columns 19, 22, 25, 28 and 31, each two characters wide with a
    // blank after it.
    for (std::size_t i = 1; i <= 5; ++i) Sovrapponi(riga, 16 + 3 * i, vb::ADestra(vb::Trim(r[i]).substr(0, 2), 2));
    Sovrapponi(riga, 39, vb::ADestra(vb::Trim(r[6]).substr(0, 4), 4));
    Sovrapponi(riga, 46, vb::Trim(r[7]).substr(0, 10));
    return riga;
}

void StampaRigaRisultato(ui::Printer& p, const DatiRicercaNumeri& d, std::size_t r) {
    const auto& riga = d.Righe[r];
    p.Font.Bold = true;
    p.Tab(6);
    p.PrintInline(vb::Trim(riga[0]));
    for (std::size_t i = 1; i <= 5; ++i) {
        // Column i of the row is position i - 1 of the flags, since element 0 of the row is the
        // date. A row without flags prints its numbers plain.
        p.Font.Bold = r < d.Colpiti.size() && d.Colpiti[r][i - 1];
        p.Tab(static_cast<int>(3 * i + 16));
        p.PrintInline(vb::ADestra(vb::Trim(riga[i]), 2));
    }
    p.Font.Bold = false;
    p.Tab(39);
    p.PrintInline(vb::ADestra(vb::Trim(riga[6]), 4));
    p.Tab(46);
    p.PrintInline(vb::Trim(riga[7]));
}

// Every number is followed by a dash, the last included: 7 and 12 give "Numeri :  7-12-". The text
// reports keep that closing dash, while StampaTestaSintetica removes it.
std::string TestoNumeriRapporto(const std::vector<int>& numeri) {
    std::string testo = "Numeri : ";
    for (int n : numeri) testo += vb::ADestra(n, 2) + "-";
    return testo;
}

std::string RuoteEPeriodo(const DatiRicercaNumeri& d) {
    std::string ruote = d.Tutte ? "Tutte le ruote" : "Ruote di ";
    if (!d.Tutte) {
        for (const std::string& s : d.Ruote) ruote += s + "-";
        // Drops the dash after the last code, as in "Ruote di BA-NA". With no codes it takes the
        // closing blank of "Ruote di " instead, so the string is never empty here.
        ruote.pop_back();
    }
    return ruote + " dal " + d.Dal + " al " + d.Al;
}

void StampaStatistiche(ui::Printer& p, const DatiRicercaNumeri& d) {
    for (const auto& s : d.Statistiche) {
        const int colonne[] = {3, 15, 22, 45, 65};
        for (std::size_t c = 0; c < 5; ++c) {
            p.Tab(colonne[c]);
            // Only the fifth value ends the line; the first four must stay on it.
            if (c < 4) p.PrintInline(s[c]);
            else p.Print(s[c]);
        }
    }
}

// The division drops the remainder: 0 to 56 rows give 2, and 57 give 3.
int PagineRicercaNumeri(std::size_t righe) { return static_cast<int>(righe / 57) + 2; }

void StampaAnaliticaRicercaNumeri(ui::Printer& p, const DatiRicercaNumeri& d, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    // Run directly for page 1 and also handed to RigheContate for the pages that follow. It
    // switches bold off at its end, so the rows do not inherit it.
    const auto intestazione = [&](int pagina) {
        p.Print();
        p.Font.Bold = true;
        const std::vector<std::string> restrizioni = common::RigheDiTesto(d.Restrizioni);
        for (std::size_t i = 0; i < restrizioni.size(); ++i) {
            // The last restriction leaves its line open so that the page number can share it at
            // column 72.
            if (i + 1 < restrizioni.size()) p.Print(restrizioni[i]);
            else p.PrintInline(restrizioni[i]);
        }
        p.Tab(72);
        p.Print("Pag." + std::to_string(pagina));
        if (!d.Posizioni.empty()) p.Print(d.Posizioni);
        p.Print();
        p.Tab(6);
        p.Print("   Data     Numeri  estratti   Ritardo  Ruota  Prog.");
        p.Print();
        p.Font.Bold = false;
    };
    for (int copia = 1; copia <= copie; ++copia) {
        // Each copy opens a sheet of its own, numbered from 1; 57 rows a page, or the rows
        // the sheet holds under its heading when they are fewer.
        p.NewPage();
        intestazione(1);
        common::RigheContate contate(p, 57, intestazione);
        for (std::size_t r = 0; r < d.Righe.size(); ++r) {
            StampaRigaRisultato(p, d, r);
            p.Tab(55);
            // A row without a progressive number still needs this Print, with an empty text, to
            // end the line StampaRigaRisultato left open.
            p.Print(r < d.Progressivi.size() ? vb::Trim(d.Progressivi[r]) : "");
            // The argument tells whether another row follows; it is false after the last one.
            contate.DopoRiga(r + 1 < d.Righe.size());
        }
        p.Print();
    }
}

void StampaTestaSintetica(ui::Printer& p, const DatiRicercaNumeri& d) {
    std::string numeri = TestoNumeriRapporto(d.Numeri);
    // Removes the closing dash. The text always holds at least its "Numeri : " label, so there is
    // a character to remove even without numbers.
    numeri.pop_back();
    p.Print();
    p.Font.Bold = true;
    AColonna(p, 3, TitoloRicercaNumeri(d.DataOra));
    p.Print();
    for (const std::string& pezzo : PezziDiTesto(numeri, {78}, 4)) AColonna(p, 3, pezzo);
    p.Print();
    AColonna(p, 3, RuoteEPeriodo(d));
    p.Print();
    AColonna(p, 3, d.EtichettaEstrazioni + "  " + d.Estrazioni);
}

void AColonna(ui::Printer& p, int colonna, const std::string& testo) {
    p.Tab(colonna);
    p.Print(testo);
}

void StampaSinteticaRicercaNumeri(ui::Printer& p, const DatiRicercaNumeri& d, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        StampaTestaSintetica(p, d);
        p.Print();
        for (const std::string& r : common::RigheDiTesto(d.Restrizioni)) p.Print(r);
        if (!d.Posizioni.empty()) p.Print(d.Posizioni);
        // StampaTestaSintetica returns with bold on, so it is switched off only here, after the
        // restrictions and positions and before the statistics.
        p.Font.Bold = false;
        p.Print();
        StampaStatistiche(p, d);
    }
}

} // namespace stats
