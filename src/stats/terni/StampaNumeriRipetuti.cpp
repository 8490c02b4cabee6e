/*
 * Produces two listings, each as text lines and as a printout: the repeated formations, set in two
 * columns, and the draws in which a chosen one came out, one per line. The Super flag of
 * RipetutiMostrati switches both between the Lotto and the SuperEnalotto layout, changing
 * headings, numbers per draw and column positions and dropping the wheel column. Blocco does the
 * two-column layout for report and printer alike; only the number of lines it is given differs. In
 * the printouts bold is a printer setting that stays until changed, so each section sets it before
 * printing.
 */
#include "stats/terni/StampaNumeriRipetuti.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

const std::string TestaEstrazioni = "       Data       Numeri estratti     Ruota       Progressivo";
const std::string TestaRipetuti = "   Ricorrenze     Numeri    Ruote      Ricorrenze     Numeri    Ruote";
const std::string TestaEstrazioniSuper = "       Data       Numeri estratti        Progressivo";
const std::string TestaRipetutiSuper = "   Ricorrenze     Numeri         Ricorrenze     Numeri";

const std::string& TestaE(const RipetutiMostrati& m) { return m.Super ? TestaEstrazioniSuper : TestaEstrazioni; }
const std::string& TestaR(const RipetutiMostrati& m) { return m.Super ? TestaRipetutiSuper : TestaRipetuti; }
std::size_t NumeriRiga(const RipetutiMostrati& m) { return m.Super ? 6 : 5; }
constexpr std::size_t RigheBlocco = 50;

// The linee lines (50 in the text file) of the block of rows from primo: two columns, each
// opening with its group's count and showing it again where the count changes.
std::vector<std::string> Blocco(const RipetutiMostrati& m, std::size_t primo, std::size_t linee = RigheBlocco) {
    std::vector<std::string> righe(linee, std::string(m.Super ? 60 : 70, ' '));
    // corrente is the count of the group being read, scritto the one of the row before; comparing
    // them writes a count once, where its group opens.
    std::string corrente, scritto;
    for (std::size_t colonna = 0; colonna < 2; ++colonna)
        for (std::size_t i = 0; i < linee; ++i) {
            // Rows run down the left column and then the right: with primo 100 and 50 lines, rows
            // 100 to 149 go left and 150 to 199 right, so row 150 stands beside row 100.
            const std::size_t r = primo + colonna * linee + i;
            // A list that ends inside the block leaves the remaining places blank; the block still
            // has its full number of lines.
            if (r >= m.Ripetuti.size()) return righe;
            const auto& riga = m.Ripetuti[r];
            // A text of one blank marks a further row of the same group, so the count read before
            // stays in force.
            if (riga.Testo != " ") corrente = riga.Testo;
            const std::size_t x = colonna == 0 ? 0 : m.Super ? 30 : 36;
            // i == 0 repeats the count at the top of the right column when a group runs over from
            // the left one.
            if (corrente != scritto || i == 0) common::MettiInColonna(righe[i], (m.Super ? 4 : 2) + x, corrente);
            scritto = corrente;
            common::MettiInColonna(righe[i], 19 + x, riga.Numeri);
            if (!m.Super) common::MettiInColonna(righe[i], 29 + x, riga.Ruote);
        }
    return righe;
}

std::string RigaEstrazione(const RipetutiMostrati& m, const RipetutiMostrati::Estrazione& e) {
    std::string r(60, ' ');
    common::MettiInColonna(r, 6, e.Data);
    // Numbers start at columns 19, 22, 25, 28 and 31, with 34 for the sixth of the SuperEnalotto:
    // two characters and a blank each. StampaEstrazioniRipetute places them by the same formula.
    for (std::size_t k = 1; k <= NumeriRiga(m); ++k)
        common::MettiInColonna(r, 16 + 3 * k, vb::ADestra(vb::Trim(e.Numeri[k - 1]), 2));
    if (m.Super) {
        common::MettiInColonna(r, 47, vb::Trim(e.Prog));
        return r;
    }
    common::MettiInColonna(r, 39, vb::Trim(e.Ruota));
    common::MettiInColonna(r, 56, vb::Trim(e.Prog));
    return r;
}

void Testata(std::vector<std::string>& righe, const RipetutiMostrati& m) {
    righe.push_back("");
    for (std::string& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(std::move(r));
    // The SuperEnalotto has no positions line.
    if (!m.Super) righe.push_back(m.Posizioni);
}

void StampaRighe(ui::Printer& p, const std::string& testo) {
    for (const std::string& r : common::RigheDiTesto(testo)) p.Print(r);
}

} // namespace

std::string TitoloRipetuti(const std::string& sorte, int opzione, const std::string& quante, const std::string& dal,
                           const std::string& al, bool super) {
    // An opzione other than 0, 1 and 2 gives the two dates; quante is used for 0 alone, as in
    // "ultime 100 estrazioni".
    const std::string periodo = opzione == 0   ? "ultime " + quante + " estrazioni"
                                : opzione == 1 ? "ultimo anno"
                                : opzione == 2 ? "dall'inizio dell'anno"
                                               : "dal " + dal + " al " + al;
    if (super) return "Lista " + sorte + " ripetuti Superenalotto " + periodo;
    return "Quintara - Lista " + sorte + " ripetuti " + periodo;
}

std::vector<std::string> RapportoRipetuti(const RipetutiMostrati& m) {
    std::vector<std::string> righe{"", m.Titolo + "    ", "    Ruote : " + m.Ruote};
    Testata(righe, m);
    righe.insert(righe.end(), {"", TestaR(m), ""});
    // Each block takes 2 * 50 rows, so 230 rows start blocks at 0, 100 and 200, the last one still
    // 50 lines long. An empty list leaves the headings alone.
    for (std::size_t primo = 0; primo < m.Ripetuti.size(); primo += 2 * RigheBlocco) {
        if (primo > 0) righe.insert(righe.end(), 3, "");
        for (std::string& r : Blocco(m, primo)) righe.push_back(std::move(r));
    }
    return righe;
}

std::vector<std::string> RapportoEstrazioniRipetute(const RipetutiMostrati& m) {
    std::vector<std::string> righe{"", m.Titolo + "    "};
    Testata(righe, m);
    righe.insert(righe.end(), {"     " + m.RigaScelta, "", TestaE(m), ""});
    for (const auto& e : m.Estrazioni) righe.push_back(RigaEstrazione(m, e));
    return righe;
}

void StampaRipetuti(ui::Printer& p, int copie, const RipetutiMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        int pagina = 0;
        std::size_t primo = 0;
        // An empty list prints no page header; the copy then consists of the closing empty line.
        while (primo < m.Ripetuti.size()) {
            if (primo > 0) p.NewPage();
            p.Font.Bold = true;
            p.Print();
            p.Tab(4);
            p.Print(m.Titolo);
            if (!m.Super) {
                p.Tab(4);
                p.Print("Ruote : " + m.Ruote);
            }
            p.Print();
            StampaRighe(p, m.Restrizioni);
            if (!m.Posizioni.empty()) p.Print(m.Posizioni);
            p.Print();
            p.PrintInline(TestaR(m));
            // The SuperEnalotto prints the page as a number, a blank before its digits. The
            // number stays on the sheet, also where column 84 is past its edge.
            const std::string numero = (m.Super ? "Pag. " : "Pag.") + std::to_string(++pagina);
            p.Tab(m.Super ? 60 : std::min(84, common::ColonnaPagina(p, numero)));
            p.Print(numero);
            p.Print();
            p.Font.Bold = false;
            // The block's two columns pair the lines the sheet holds under its header.
            const auto linee = static_cast<std::size_t>(common::RigheCheStanno(p, static_cast<int>(RigheBlocco)));
            for (const std::string& r : Blocco(m, primo, linee)) p.Print(r);
            // The step has to use the same linee that Blocco was given: with 40 lines the page
            // shows 80 rows and the next one starts at row 80, with none skipped or repeated.
            primo += 2 * linee;
        }
        p.Print();
        if (copia < copie) p.NewPage();
    }
}

void StampaEstrazioniRipetute(ui::Printer& p, int copie, const RipetutiMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        int pagina = 1;
        const int contatore = m.Posizioni.empty() ? 4 : 5;
        // testa reads pagina by reference, so the page callback below stores the new number before
        // calling it.
        auto testa = [&] {
            p.Font.Bold = true;
            p.Print(TestaE(m) + (m.Super ? "    Pag. " : "    Pag.") + std::to_string(pagina));
            p.Print();
        };
        p.Font.Bold = true;
        p.Print();
        p.Print(m.Titolo);
        p.Print();
        StampaRighe(p, m.Restrizioni);
        if (!m.Posizioni.empty()) p.Print(m.Posizioni);
        p.Print();
        testa();
        // 55 rows a page, or what the sheet holds under the header when fewer.
        common::RigheContate contate(
            p, 55,
            [&](int numero) {
                pagina = numero;
                p.Print();
                testa();
            },
            contatore);
        for (std::size_t i = 0; i < m.Estrazioni.size(); ++i) {
            const auto& e = m.Estrazioni[i];
            p.Font.Bold = true;
            p.Tab(6);
            p.PrintInline(e.Data);
            for (std::size_t k = 1; k <= NumeriRiga(m); ++k) {
                p.Font.Bold = e.Colpito[k - 1];
                p.Tab(static_cast<int>(16 + 3 * k));
                p.PrintInline(vb::ADestra(vb::Trim(e.Numeri[k - 1]), 2));
            }
            p.Font.Bold = false;
            if (!m.Super) {
                p.Tab(39);
                p.PrintInline(vb::Trim(e.Ruota));
            }
            p.Tab(m.Super ? 47 : 56);
            p.Print(vb::Trim(e.Prog));
            // The argument turns false at the last row, when no further row needs a place.
            contate.DopoRiga(i + 1 < m.Estrazioni.size());
        }
        p.Font.Bold = false;
        p.Print();
        if (copia < copie) p.NewPage();
    }
}

} // namespace stats
