/*
 * Lays out one table of cyclic frequencies in two ways: on a printer, page by page, and as lines
 * of text for a file. Both take their positions from Colonne and their first period from
 * PrimaColonnaCicli, so a table too wide for the line loses its leading periods and keeps the last
 * ones. List columns are counted from 1: the row's text, the delay, the total, then the periods
 * from 4 on. OrizzontaleCicli decides the sheet's direction, and the rows per page and the page
 * count follow from it.
 */
#include "stats/figures/StampaFrequenzeCicliche.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

struct ColonneCicli {
    std::size_t P2, P3, P4;
};
// Character columns where the delay, the total and the first period start. Formations need room
// for a longer first text: 16, 22 and 30 against 6, 12 and 20 for the numbers.
ColonneCicli Colonne(const DatiStampaCicli& d) {
    const std::size_t p2 = d.Formazioni ? 16 : 6;
    return {p2, p2 + 6, p2 + 14};
}

// A short period header takes blanks up to five characters.
std::string Intestazione(const std::string& h) {
    std::string r = h;
    common::RiempiFinoAColonna(r, 6);
    return r;
}

// The column counts from 1, and a row shorter than the headings gives an empty text instead of an
// access past its end. The empty string is static because the result is a reference and must
// outlive the call.
const std::string& Cella(const std::vector<std::string>& riga, std::size_t colonna) {
    static const std::string vuota;
    return colonna - 1 < riga.size() ? riga[colonna - 1] : vuota;
}

} // namespace

std::string TitoloFrequenzeCicliche(const std::string& testoRuote) {
    return "Quintara - Frequenze cicliche su " + testoRuote;
}

std::string NomeRapportoFrequenzeCicliche(const std::string& testoRuote) {
    return "Quintara Frequenze cicliche su " + testoRuote;
}

// With 20 columns and room for 10 periods the answer is 11, so 11 to 20 are shown; with 12 columns
// and room for 15 it stays 4. The test adds on both sides because the unsigned subtraction would
// wrap when the room exceeds the columns.
std::size_t PrimaColonnaCicli(std::size_t colonne, std::size_t quante) {
    return colonne + 1 > quante + 4 ? colonne + 1 - quante : 4;
}

// For the numbers an upright line of 100 characters holds (100 - 20) / 8 = 10 periods, that is 13
// columns with the three fixed ones; the fourteenth turns the sheet.
bool OrizzontaleCicli(const DatiStampaCicli& d) { return d.Intestazioni.size() >= (d.Formazioni ? 13u : 14u); }

int RighePerPaginaCicli(const DatiStampaCicli& d) { return OrizzontaleCicli(d) ? 40 : 60; }

// The division drops the remainder and one page is added: 59 upright rows give 1, 60 give 2, and
// an empty list still gives 1.
std::size_t PagineCicli(const DatiStampaCicli& d) {
    return d.Righe.size() / static_cast<std::size_t>(RighePerPaginaCicli(d)) + 1;
}

void StampaFrequenzeCicliche(ui::Printer& p, const DatiStampaCicli& d, int copie) {
    const std::size_t C = d.Intestazioni.size();
    const bool orizzontale = OrizzontaleCicli(d);
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    p.SetOrientation(orizzontale ? ui::vbPRORLandscape : ui::vbPRORPortrait);
    const std::size_t W = orizzontale ? 140 : 100;
    const int R = RighePerPaginaCicli(d);
    const ColonneCicli c = Colonne(d);
    // Each period takes 8 characters. A landscape sheet of numbers holds (140 - 20) / 8 = 15 of
    // them, so with 20 columns the first one printed is 6.
    const std::size_t F = PrimaColonnaCicli(C, (W - c.P4) / 8);
    const auto centrata = [&](const std::string& testo) {
        p.Tab(common::ColonnaCentrataSuCento(testo));
        p.Print(testo);
    };
    // Called directly for the first page of a copy and handed to RigheContate for the following
    // ones, so it must leave the font as the rows need it: bold is switched off again after the
    // titles.
    const auto testata = [&](int pagina) {
        p.Font.Bold = true;
        p.Print();
        centrata(TitoloFrequenzeCicliche(d.TestoRuote));
        centrata(d.Descrizione);
        if (!d.Posizioni.empty()) centrata(d.Posizioni);
        p.Print();
        p.Font.Bold = false;
        for (const std::string& r : common::RigheDiTesto(d.Restrizioni)) p.Print(r);
        common::StampaNumeroPagina(p, pagina);
        p.Print();
        p.Tab(3);
        p.PrintInline(C > 0 ? d.Intestazioni[0] : "");
        p.Tab(static_cast<int>(c.P2));
        p.PrintInline(" Rit. ");
        p.Tab(static_cast<int>(c.P3));
        p.PrintInline(" Sort.");
        // With fewer than four columns F is 4 and the loop does not run, leaving only the fixed
        // headings. The rows below use the same F and the same step of 8, which keeps them under
        // their headings.
        for (std::size_t k = F; k <= C; ++k) {
            p.Tab(static_cast<int>(c.P4 + 8 * (k - F)));
            p.PrintInline(Intestazione(d.Intestazioni[k - 1]));
        }
        p.Print();
        p.Print();
    };
    for (int copia = 1; copia <= copie; ++copia) {
        // Each copy opens a sheet of its own, numbered from 1; R rows a page, or the rows the
        // sheet holds under its header when they are fewer.
        p.NewPage();
        testata(1);
        // Built anew for each copy, after its first heading, so that the row count does not carry
        // over from the copy before.
        common::RigheContate contate(p, R, testata);
        for (std::size_t r = 0; r < d.Righe.size(); ++r) {
            const auto& riga = d.Righe[r];
            p.Tab(1);
            p.PrintInline(Cella(riga, 1));
            p.Tab(static_cast<int>(c.P2));
            p.PrintInline(Cella(riga, 2));
            p.Tab(static_cast<int>(c.P3));
            p.PrintInline(Cella(riga, 3));
            for (std::size_t k = F; k <= C; ++k) {
                p.Tab(static_cast<int>(c.P4 + 8 * (k - F)));
                p.PrintInline(Cella(riga, k));
            }
            p.Print();
            // The argument tells whether another row follows; it is false on the last one.
            contate.DopoRiga(r + 1 < d.Righe.size());
        }
    }
}

std::vector<std::string> RapportoFrequenzeCicliche(const DatiStampaCicli& d) {
    const std::size_t C = d.Intestazioni.size();
    const ColonneCicli c = Colonne(d);
    // The text line has a fixed room of 16 periods, whatever the printed sheet would hold. For the
    // numbers the last one starts at 20 + 8 * 15 = 140, within the 150 characters.
    const std::size_t F = PrimaColonnaCicli(C, 16);
    // Each text over a line of 150 blanks from its column, cut at the line's end.
    const auto riga = [&](const std::vector<std::pair<std::size_t, std::string>>& testi) {
        std::string r(150, ' ');
        for (const auto& [colonna, testo] : testi) common::MettiInColonna(r, colonna, testo);
        common::TagliaACaratteri(r, 150);
        return r;
    };
    // The positions keep their line here even when empty, while the printout leaves the line out.
    std::vector<std::string> righe{common::Dieci, TitoloFrequenzeCicliche(d.TestoRuote), d.Descrizione, d.Posizioni};
    for (const std::string& r : common::RigheDiTesto(d.Restrizioni)) righe.push_back(r);
    righe.push_back(common::Dieci);
    std::vector<std::pair<std::size_t, std::string>> testata{
        {3, C > 0 ? d.Intestazioni[0] : ""}, {c.P2, " Rit. "}, {c.P3, " Sort."}};
    for (std::size_t k = F; k <= C; ++k) testata.emplace_back(c.P4 + 8 * (k - F), Intestazione(d.Intestazioni[k - 1]));
    righe.push_back(riga(testata));
    righe.push_back(common::Dieci);
    for (const auto& r : d.Righe) {
        std::vector<std::pair<std::size_t, std::string>> testi{
            {1, Cella(r, 1)}, {c.P2, Cella(r, 2)}, {c.P3, Cella(r, 3)}};
        for (std::size_t k = F; k <= C; ++k) testi.emplace_back(c.P4 + 8 * (k - F), Cella(r, k));
        righe.push_back(riga(testi));
    }
    return righe;
}

} // namespace stats
