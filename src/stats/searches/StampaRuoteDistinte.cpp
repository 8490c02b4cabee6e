/*
 * Writes the wheel-by-wheel search as a printed table and as text lines, both from one
 * DatiRuoteDistinte and with the same border, heading, column starts and widths. It also holds the
 * title and the text cutter that the number and lunghetta outputs use. Values arrive as finished
 * strings and are only aligned here. The wheel codes are the exception: they are read from the
 * shared context while the rows are written, so that context must be set up before either output
 * is produced.
 */
#include "stats/searches/StampaRuoteDistinte.h"

#include "common/Context.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// The table is set from column 3 in both outputs, which puts its vertical bars at columns 3, 11,
// 20, 34, 50, 64 and 78.
const char* const BordoRuoteDistinte = "*-------*--------*-------------*---------------*-------------*-------------*";
const char* const TestataRuoteDistinte = "| Ruota | Estraz.| Uscite teor.| Uscite effett.| Ritardo max | Ritardo att.|";
// Where each value of a row starts, and its width.
constexpr std::array<std::size_t, 5> ColonneRuoteDistinte{13, 25, 39, 54, 69};
// Each field has to fit between two bars: the draws take columns 13 to 17, between the bars at 11
// and 20, and the current delay takes 69 to 74, between 64 and 78. Change these together with the
// border and the heading.
constexpr std::array<std::size_t, 5> LarghezzeRuoteDistinte{5, 6, 6, 6, 6};

// Row r is wheel r + 1, so rows 0 to 9 read elements 1 to 10. The code set in the context wins,
// and the built-in one stands in when that is empty.
std::string SiglaRiga(std::size_t r) {
    const auto& sigle = common::ctx().SigleRuote;
    return sigle[r + 1].empty() ? std::string(common::SigleRuoteLotto[r + 1]) : sigle[r + 1];
}

} // namespace

std::string TitoloRicercaNumeri(const std::string& dataOra) {
    return "Quintara by Verdane - Ricerca numeri - " + dataOra;
}

std::string TestoNumeriCercati(const std::vector<int>& numeri, const std::string& prefisso) {
    if (numeri.empty()) return "";
    std::string s = prefisso;
    // Numbers 5 and 12 build "Numeri :  5 -12 -", and the final pop_back removes the closing dash.
    // Past the 39th number it removes the last blank of "... " instead.
    for (std::size_t i = 0; i < numeri.size(); ++i) s += i < 39 ? vb::ADestra(numeri[i], 2) + " -" : "... ";
    s.pop_back();
    return s;
}

// With lengths 77, 76, 76 and 80, a text of 200 characters gives pieces of 77, 76 and 47. What
// remains after quanti pieces is dropped. The list of lengths must hold at least one, since its
// first element is read without a check.
std::vector<std::string> PezziDiTesto(const std::string& testo, std::initializer_list<std::size_t> lunghezze,
                                      std::size_t quanti) {
    std::vector<std::string> pezzi;
    std::size_t da = 0;
    auto l = lunghezze.begin();
    while (da < testo.size() && pezzi.size() < quanti) {
        pezzi.push_back(testo.substr(da, *l));
        da += *l;
        if (std::next(l) != lunghezze.end()) ++l;
    }
    // An empty text still gives one empty piece, so callers always write a line for it.
    if (pezzi.empty()) pezzi.emplace_back();
    return pezzi;
}

void StampaRuoteDistinte(ui::Printer& p, const DatiRuoteDistinte& d, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const std::string titolo = TitoloRicercaNumeri(d.DataOra);
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        p.Font.Bold = true;
        p.Tab(3);
        p.Print(titolo);
        p.Print();
        p.Tab(3);
        p.Print(d.Descrizione);
        for (const std::string& pezzo : PezziDiTesto(d.Numeri, {77, 76, 76, 80}, 4)) {
            p.Tab(3);
            p.Print(pezzo);
        }
        p.Print();
        for (const std::string& riga : common::RigheDiTesto(d.Restrizioni)) p.Print(riga);
        p.Print();
        for (const char* riga : {BordoRuoteDistinte, TestataRuoteDistinte, BordoRuoteDistinte}) {
            p.Tab(3);
            p.Print(riga);
        }
        p.Print();
        // Title, description, numbers, restrictions and table heading are bold; the wheel rows are
        // plain.
        p.Font.Bold = false;
        for (std::size_t r = 0; r < 10; ++r) {
            p.Tab(6);
            p.PrintInline(SiglaRiga(r));
            for (std::size_t c = 0; c < 5; ++c) {
                p.Tab(static_cast<int>(ColonneRuoteDistinte[c]));
                const std::string valore = vb::ADestra(d.Righe[r][c], LarghezzeRuoteDistinte[c]);
                // The last column ends the row, the others leave the line open.
                if (c == 4) p.Print(valore);
                else p.PrintInline(valore);
            }
        }
    }
}

std::vector<std::string> RapportoRuoteDistinte(const DatiRuoteDistinte& d) {
    const std::string titolo = TitoloRicercaNumeri(d.DataOra);
    std::vector<std::string> righe{common::Dieci, vb::Centrato(titolo), vb::Centrato(d.Descrizione), common::Dieci};
    for (const std::string& pezzo : PezziDiTesto(d.Numeri, {78}, 4)) righe.push_back("  " + pezzo);
    righe.push_back(common::Dieci);
    for (const std::string& riga : common::RigheDiTesto(d.Restrizioni)) righe.push_back(riga);
    righe.emplace_back();
    righe.push_back(common::Dieci);
    for (const char* riga : {BordoRuoteDistinte, TestataRuoteDistinte, BordoRuoteDistinte})
        righe.push_back("  " + std::string(riga));
    righe.push_back(common::Dieci);
    for (std::size_t r = 0; r < 10; ++r) {
        // The last field ends at column 69 + 6 - 1 = 74, inside the 75 blanks.
        std::string riga(75, ' ');
        common::MettiInColonna(riga, 6, SiglaRiga(r));
        for (std::size_t c = 0; c < 5; ++c) {
            // A value wider than its field is cut to it, so the columns never shift.
            const std::size_t l = LarghezzeRuoteDistinte[c];
            const std::string campo = vb::ADestra(d.Righe[r][c].substr(0, l), l);
            common::MettiInColonna(riga, ColonneRuoteDistinte[c], campo);
        }
        righe.push_back(riga);
    }
    return righe;
}

} // namespace stats
