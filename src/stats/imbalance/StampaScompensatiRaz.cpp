/*
 * Draws a table of ten rows, each a line of numbers above a line of their values, with the group
 * in front and the sum at the end. The report builds whole lines in memory, while the printout
 * moves by tabs so that it can change colour from cell to cell. Both place cell c at column 6 * c
 * + 6, so a change to the grid has to be made in both. The wheel text for the title is worked out
 * separately from the ticked boxes.
 */
#include "stats/imbalance/StampaScompensatiRaz.h"

#include "common/TestataRapporto.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

const char* const Cornice = "*--------*-------------------------------------------------------------*-----------*";
const char* const Somma = "|   Somma   |";
constexpr std::size_t Larga = 90;
constexpr ui::Color ColoreNegativo = ui::RossoMedio;

void Metti(std::string& riga, std::size_t colonna, const std::string& testo) {
    // A column below 1 is raised to 1, and the line is then cut or padded to 90 characters.
    common::MettiInColonna(riga, std::max<std::size_t>(1, colonna), testo);
    riga.resize(Larga, ' ');
}

// With c from 1 to 10 the cells start at columns 12, 18 and so on up to 66.
std::size_t ColonnaCella(int c) { return static_cast<std::size_t>(6 * c + 6); }

} // namespace

std::string DescrizioneRuoteScompensati(const std::array<bool, 12>& s, const std::array<std::string, 12>& nomi,
                                        const std::array<std::string, 12>& sigle) {
    int conta = 0, prima = 0;
    for (int i = 1; i <= 11; ++i)
        if (s[static_cast<std::size_t>(i)]) {
            ++conta;
            if (prima == 0) prima = i;
        }
    // With box 0 ticked the single ticks are not counted and w is 10 or 11. A lone wheel's name is
    // therefore given only when box 0 is clear.
    const int w = s[0] ? (s[11] ? 11 : 10) : conta;
    if (w == 1 && prima > 0) {
        std::string nome = nomi[static_cast<std::size_t>(prima)];
        // For a name of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole
        // text is erased.
        return nome.erase(nome.find_last_not_of(' ') + 1);
    }
    const auto esattamente = [&](std::initializer_list<int> ruote) {
        std::array<bool, 12> attese{};
        for (int r : ruote) attese[static_cast<std::size_t>(r)] = true;
        // The match is exact over boxes 1 to 11: one tick more or less than the seat's wheels
        // fails. Box 0 is left out of the comparison.
        return std::equal(s.begin() + 1, s.end(), attese.begin() + 1);
    };
    if (esattamente({2, 3, 8, 11})) return "Sede estraz. di Roma";
    if (esattamente({4, 5, 9, 10})) return "Sede estraz. di Milano";
    if (esattamente({1, 6, 7})) return "Sede estraz. di Napoli";
    if (s[0]) return s[11] ? "Tutte + NZ" : "Tutte";
    std::string codici;
    for (int i = 1; i <= 11; ++i)
        if (s[static_cast<std::size_t>(i)]) codici += sigle[static_cast<std::size_t>(i)] + " ";
    return codici;
}

std::string IntestazioneScompensatiRaz(const TabellaScompensatiMostrata& t) {
    return "Ricerca dei numeri scompensati per " + t.Volte + " volte a retrocedere dal " + t.DataFine;
}

std::vector<std::string> RapportoScompensatiRaz(const TabellaScompensatiMostrata& t) {
    std::vector<std::string> out{common::Dieci};
    std::string h(Larga, ' ');
    Metti(h, 3, IntestazioneScompensatiRaz(t));
    out.insert(out.end(), {h, common::Dieci, Cornice});
    std::string testata(Larga, ' ');
    Metti(testata, 1, "|" + t.Formazione);
    // Titles under 50 characters end at column 50: "Scompensati Tutte" has 17, so it starts at 34.
    // Longer ones start at column 1.
    Metti(testata, vb::Len(t.Titolo) < 50 ? 51 - vb::Len(t.Titolo) : 1, t.Titolo);
    Metti(testata, 72, Somma);
    out.insert(out.end(), {testata, Cornice, common::Dieci});
    for (const RigaTabellaMostrata& r : t.Righe) {
        std::string numeri(Larga, ' '), valori(Larga, ' ');
        Metti(valori, 2, r.Gruppo);
        for (int c = 1; c <= 10; ++c) {
            const auto k = static_cast<std::size_t>(c - 1);
            Metti(numeri, ColonnaCella(c), r.Numeri[k]);
            Metti(valori, ColonnaCella(c) - (r.Valori[k].Negativo ? 1 : 0), r.Valori[k].Testo);
        }
        Metti(valori, 76, r.Somma.Testo);
        out.insert(out.end(), {numeri, valori, common::Dieci});
    }
    return out;
}

void StampaScompensatiRaz(ui::Printer& p, int copie, const TabellaScompensatiMostrata& t) {
    const std::string h = IntestazioneScompensatiRaz(t);
    const auto inColonna = [&p](int colonna, const std::string& testo, bool negativo) {
        // An empty cell changes neither the colour nor the position, so the next cell's tab starts
        // from where the last text ended.
        if (testo.empty()) return;
        p.ForeColor = negativo ? ColoreNegativo : ui::Nero;
        p.Tab(colonna);
        p.PrintInline(testo);
    };
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        p.ForeColor = ui::Nero;
        p.Print();
        p.Print();
        p.Tab(3);
        p.Print(h);
        p.Print();
        p.Print(Cornice);
        p.PrintInline("|" + t.Formazione);
        p.Tab(12);
        // The title is padded on the left to 46 characters from column 12, so it ends at column
        // 57. One of 46 or more gets no padding.
        p.PrintInline(std::string(vb::Len(t.Titolo) < 46 ? 46 - vb::Len(t.Titolo) : 0, ' ') + t.Titolo);
        p.Tab(72);
        p.Print(Somma);
        p.Print(Cornice);
        p.Print();
        for (const RigaTabellaMostrata& r : t.Righe) {
            for (int c = 1; c <= 10; ++c) inColonna(6 * c + 6, r.Numeri[static_cast<std::size_t>(c - 1)], false);
            // The cells are printed without ending the line, so this call closes the line of
            // numbers before the values begin.
            p.Print();
            inColonna(5, r.Gruppo, false);
            for (int c = 1; c <= 10; ++c) {
                const CellaMostrata& v = r.Valori[static_cast<std::size_t>(c - 1)];
                // For c = 3 a positive value starts at column 24 and a negative one at 23, which
                // leaves the sign outside the column of digits.
                inColonna(6 * c + (v.Negativo ? 5 : 6), v.Testo, v.Negativo);
            }
            inColonna(r.Somma.Negativo ? 75 : 76, r.Somma.Testo, r.Somma.Negativo);
            p.Print();
            p.Print();
            // The last text of the row may have been red.
            p.ForeColor = ui::Nero;
        }
    }
}

} // namespace stats
