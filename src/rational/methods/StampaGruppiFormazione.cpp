/*
 * Prints the formation-group grids character by character at computed x positions, one slot every
 * 90 twips. The list and the summary open with a heading and a two-row ruler, which a row counter
 * prints again on each new page. The decina grid has a label before each row and its own heading,
 * without a ruler. A printed character leaves the vertical position as it was, so a row ends only
 * at the Print that closes it.
 */
#include "rational/methods/StampaGruppiFormazione.h"

#include "common/CarattereStampa.h"
#include "common/RighePagina.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::metodi {

// Number 10 is in slot 10, 11 in slot 12 and 90 in slot 98, which is also the length of a ruler
// row.
int SlotNumero(int n) { return n + (n - 1) / 10; }

std::string RigaRighello(bool unita) {
    std::string s;
    for (int b = 0; b < 9; ++b) {
        if (b > 0) s += ' ';
        for (int j = 1; j <= 10; ++j) {
            const int n = 10 * b + j;
            // The tens row gives 0 for 1..9 and 1 for 10; the units row gives 0 for 10.
            s += static_cast<char>('0' + (unita ? n % 10 : n / 10 % 10));
        }
    }
    return s;
}

namespace {

// One character at x, the line going on.
void Carattere(ui::Printer& p, double x, char c) {
    // The height is saved and put back, but x is not: it stays where the character ended.
    const double y = p.CurrentY;
    p.CurrentX = x;
    p.PrintInline(std::string(1, c));
    p.CurrentY = y;
}

void Righello(ui::Printer& p, double origine) {
    for (bool unita : {false, true}) {
        const std::string r = RigaRighello(unita);
        // Slots count from 1 and the string from 0, hence s + 1: the digit of number 11 has index
        // 11 and is printed in slot 12, the place SlotNumero gives it.
        for (std::size_t s = 0; s < r.size(); ++s) Carattere(p, origine + 90.0 * static_cast<double>(s + 1), r[s]);
        p.Print();
    }
}

void TestataLista(ui::Printer& p, const TestataGruppi& t) {
    p.Print();
    p.PrintInline("Gruppi di formazione alla " + t.Quante + " - Ruota : ");
    p.Font.Bold = true;
    p.Print(t.Ruota);
    p.Font.Bold = false;
    p.Print();
    Righello(p, 800);
}

void TestataRiepilogo(ui::Printer& p, const TestataGruppi& t) {
    p.Print();
    p.PrintInline(" Riepilogo Gruppi di formazione alla " + t.Quante + " - Ruota : ");
    p.Font.Bold = true;
    p.PrintInline(vb::RTrim(t.Ruota));
    p.Font.Bold = false;
    p.Print(" al " + t.DataFine);
    p.Print();
    Righello(p, 0);
}

} // namespace

void StampaListaGruppi(ui::Printer& p, const TestataGruppi& t, const std::vector<RigaGruppi>& righe) {
    common::CarattereGriglia(p, t.Font, t.Size);
    TestataLista(p, t);
    // RighePagina rows a page, fewer where the sheet is full first: each page opens with the heading.
    common::RigheContate contate(p, std::max(1, t.RighePagina), [&] { TestataLista(p, t); });
    for (std::size_t riga = 0; riga < righe.size(); ++riga) {
        const RigaGruppi& r = righe[riga];
        // Eight characters fill x 0 to 630, clear of the first grid slot at 890.
        const std::string data = r.Data.substr(0, 8);
        for (std::size_t i = 0; i < data.size(); ++i) Carattere(p, 90.0 * static_cast<double>(i), data[i]);
        for (int n = 1; n <= 90 && n <= static_cast<int>(r.Griglia.size()); ++n)
            Carattere(p, 800 + 90.0 * SlotNumero(n), r.Griglia[static_cast<std::size_t>(n - 1)]);
        // Slot 98 of the grid is at 9620, so the five drawn numbers start to its right. A missing
        // number, 0, leaves its place blank.
        static constexpr double x[5] = {9890, 10160, 10430, 10700, 10970};
        for (std::size_t q = 0; q < 5; ++q)
            if (r.Numeri[q] > 0) {
                const double y = p.CurrentY;
                p.CurrentX = x[q];
                p.PrintInline(vb::ADestra(r.Numeri[q], 2));
                p.CurrentY = y;
            }
        p.Print();
        contate.DopoRiga(riga + 1 < righe.size());
    }
}

void StampaRiepilogoGruppi(ui::Printer& p, const TestataGruppi& t, const RiepilogoGruppi& r, int minimo) {
    common::CarattereGriglia(p, t.Font, t.Size);
    TestataRiepilogo(p, t);
    common::RigheContate contate(p, std::max(1, t.RighePagina), [&] { TestataRiepilogo(p, t); });
    for (std::size_t i = 0; i < r.Righe.size(); ++i) {
        const std::string& riga = r.Righe[i];
        for (int n = 1; n <= 90 && n <= static_cast<int>(riga.size()); ++n) {
            const char c = riga[static_cast<std::size_t>(n - 1)];
            // Presenze is indexed by the number itself, while the row's text is indexed by the
            // number less one.
            const bool segnata = c != '.' && c != 'x' && r.Presenze[static_cast<std::size_t>(n)] >= minimo;
            p.ForeColor = segnata ? ui::RGB(255, 0, 0) : ui::vbBlack;
            p.Font.Underline = segnata;
            Carattere(p, 90.0 * SlotNumero(n), c);
        }
        // Colour and underline are reset before DopoRiga, which may print the heading of the next
        // page; otherwise a mark on number 90 would carry over into it.
        p.ForeColor = ui::vbBlack;
        p.Font.Underline = false;
        p.Print();
        contate.DopoRiga(i + 1 < r.Righe.size());
    }
    p.Print();
    p.ForeColor = ui::RGB(255, 0, 0);
    p.Tab(2);
    p.Print(r.Risultato);
    p.ForeColor = ui::vbBlack;
}

void StampaGruppiEstrazione(ui::Printer& p, const std::string& descrizione, const std::string& volte,
                            const std::string& font, double size, const std::vector<RigaGriglia>& righe) {
    StampaGrigliaDecine(p, descrizione, "Gruppi di formazione - Range " + volte + " sortite ", font, size, righe);
}

void StampaGrigliaDecine(ui::Printer& p, const std::string& descrizione, const std::string& seconda,
                         const std::string& font, double size, const std::vector<RigaGriglia>& righe) {
    common::CarattereGriglia(p, font, size);
    p.Print();
    p.Print();
    p.Tab(10);
    p.Print(vb::Trim(descrizione));
    p.Print();
    p.Tab(10);
    p.Print(seconda);
    p.Print();
    p.Print();
    for (const RigaGriglia& r : righe) {
        // The whole label, which says which number, which year or which position a row is: from
        // its usual place, or as far to the left as a longer one needs to end before the grid.
        const std::size_t lunghezza = r.Testo.size();
        // Up to 9 characters start at 450. One of 12 starts at 180 and its last character is at
        // 1170, one slot short of the grid's 1340. From 14 characters on the label starts at 0.
        const double inizio = std::max(0.0, std::min(450.0, 1170.0 - 90.0 * static_cast<double>(lunghezza) + 90.0));
        for (std::size_t i = 0; i < lunghezza; ++i) Carattere(p, inizio + 90.0 * static_cast<double>(i), r.Testo[i]);
        for (int d = 0; d < 9; ++d) {
            const std::string& cella = r.Decine[static_cast<std::size_t>(d)];
            for (int j = 1; j <= 10; ++j) {
                const char c = j <= static_cast<int>(cella.size()) ? cella[static_cast<std::size_t>(j - 1)] : ' ';
                // Decina d, place j has slot 5 + 11d + j: the first cell is at 1340 and the last,
                // slot 103, at 10070. Short cells are filled with blanks, so the text printed
                // after the grid follows the last slot on every row.
                Carattere(p, 800 + 90.0 * (5 + 11 * d + j), c);
            }
            if (d < 8) Carattere(p, 800 + 90.0 * (5 + 11 * d + 11), ' ');
        }
        p.Print(" " + r.Ultima);
    }
}

} // namespace rational::metodi
