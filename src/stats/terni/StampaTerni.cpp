/*
 * Turns the two terni lists, received as ready text in a TerniMostrati, into a printed document or
 * into the lines of a text file. Both outputs take their title lines from Intestazione and walk
 * the lists side by side, row i of the delays beside row i of the frequencies, up to the end of
 * the longer list. The shorter list leaves its half of the row blank. The printout adds page
 * headers and page numbers, while the report is one run of lines without pages.
 */
#include "stats/terni/StampaTerni.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

constexpr std::size_t RighePagina = 50;

// The printout puts the blank before each wheel code and the file puts it after: "Ruota/e : BA NZ"
// against "Ruota/e :BA NZ ". Descrizione is joined straight to "su", so it must bring its own
// leading blank.
std::array<std::string, 4> Intestazione(const TerniMostrati& m, bool stampa) {
    std::string ruote = "Ruota/e :";
    if (m.Tutte) ruote += stampa ? " Tutte" : "Tutte";
    else
        for (const std::string& s : m.Sigle) ruote += stampa ? " " + s : s + " ";
    return {"Quintara - Analisi dei terni - " + m.DataOra, "Elaborazione effettuata su" + m.Descrizione, ruote, ""};
}

std::size_t Righe(const TerniMostrati& m) { return std::max(m.Ritardi.size(), m.Frequenze.size()); }

// A cell without its outer blanks, right-aligned in 7 characters; "mai usc." keeps its 8.
std::string Cella7(const std::string& cella) { return vb::ADestra(vb::Trim(cella), 7); }

// Serves the first page and, through the row counter in StampaTerni, each later one. It has to
// leave the font as the rows need it, so bold goes off before the column titles.
void StampaIntestazione(ui::Printer& p, const TerniMostrati& m, int pagina) {
    p.Print();
    p.Font.Bold = true;
    for (const std::string& r : Intestazione(m, true)) common::StampaCentrata(p, r);
    p.Print();
    for (const std::string& r : common::RigheDiTesto(m.Restrizioni)) p.Print(r);
    p.Print();
    p.Tab(69);
    p.Print("Pag. " + std::to_string(pagina));
    p.Print();
    p.Font.Bold = false;
    p.Tab(12);
    p.PrintInline("Ritardi al " + m.DataRitardi);
    p.Tab(38);
    p.Print("Frequenze dal " + m.DataDa + " al " + m.DataA);
    p.Print();
    p.Tab(5);
    p.Print("   Terno     Ritardo   (Frequenza)    -    Terno    Frequenza    (Ritardo)");
    p.Print();
}

} // namespace

std::string NomeRapportoTerni(const TerniMostrati& m) {
    std::string nome = "Terni";
    if (m.Tutte) nome += "_Tutte";
    else
        for (const std::string& s : m.Sigle) nome += "_" + s;
    return nome + ".txt";
}

int PagineTerni(const TerniMostrati& m) {
    // Rounds up: 101 rows give (101 + 49) / 50 = 3. Two empty lists still count as one page,
    // because StampaTerni prints the header even without rows.
    return static_cast<int>(std::max<std::size_t>(1, (Righe(m) + RighePagina - 1) / RighePagina));
}

std::vector<std::string> RapportoTerni(const TerniMostrati& m) {
    const auto t = Intestazione(m, false);
    std::vector<std::string> righe = common::TestataRapporto({{t[0], t[1], t[2], t[3]}});
    for (std::string& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(std::move(r));
    righe.push_back("");
    righe.push_back(common::Dieci);
    righe.push_back(std::string(11, ' ') + "Ritardi al " + m.DataRitardi + std::string(12, ' ') + "Frequenze dal " +
                    m.DataDa + " al " + m.DataA);
    righe.push_back(common::Dieci);
    righe.push_back(std::string(5, ' ') + "   Terno    Ritardo  (Frequenza)    -   Terno    Frequenza  (Ritardo)");
    righe.push_back(common::Dieci);
    for (std::size_t i = 0; i < Righe(m); ++i) {
        // The left half takes 11 + 2 + 7 + 7 = 27 characters from column 5, so it ends before the
        // right half starts at 42, even with an 8-character cell.
        std::string riga(80, ' ');
        if (i < m.Ritardi.size()) {
            const auto& r = m.Ritardi[i];
            common::MettiInColonna(riga, 5, r.Terno + "  " + Cella7(r.Cella1) + Cella7(r.Cella2));
        }
        if (i < m.Frequenze.size()) {
            const auto& r = m.Frequenze[i];
            common::MettiInColonna(riga, 42, r.Terno + Cella7(r.Cella1) + std::string(6, ' ') + Cella7(r.Cella2));
        }
        righe.push_back(vb::RTrim(riga));
    }
    return righe;
}

void StampaTerni(ui::Printer& p, int copie, const TerniMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const std::size_t righe = Righe(m);
    auto cella = [&p](int colonna, const std::string& testo) {
        p.Tab(colonna);
        p.PrintInline(vb::ADestra(testo, 6));
    };
    for (int copia = 1; copia <= copie; ++copia) {
        // Each copy opens a sheet of its own, numbered from 1.
        p.NewPage();
        // Captured by reference by the page callback below, which raises it before printing: the
        // second sheet of a copy is headed 2.
        int pagina = 1;
        StampaIntestazione(p, m, pagina);
        // A page the rows fill before their 50 goes on on the next under the header with the
        // next number, and the count starts again there.
        common::RigheContate contate(p, static_cast<int>(RighePagina), [&] { StampaIntestazione(p, m, ++pagina); });
        for (std::size_t i = 0; i < righe; ++i) {
            if (i < m.Ritardi.size()) {
                cella(4, m.Ritardi[i].Terno);
                cella(18, m.Ritardi[i].Cella1);
                cella(31, m.Ritardi[i].Cella2);
            }
            if (i < m.Frequenze.size()) {
                cella(44, m.Frequenze[i].Terno);
                cella(58, m.Frequenze[i].Cella1);
                cella(71, m.Frequenze[i].Cella2);
            }
            p.Print();
            // Tells the counter whether another row follows, so a page that fills up on the last
            // row can be told from one in mid list.
            contate.DopoRiga(i + 1 < righe);
        }
    }
}

} // namespace stats
