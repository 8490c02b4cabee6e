/*
 * Prints one of three tables of the synchronous delay window: the situation list, the global RLS1
 * list or the RLS1 by wheel, chosen by indice. Each table is a function that hands RigheTabella
 * its rows per page and the closures for the page's head and foot, then calls PrimaDiRiga ahead of
 * every row. All text goes through Foglio, which sets pieces at columns and restores the bold
 * state after each. The same indice also selects the page label's column and weight, so it has to
 * match the table being printed.
 */
#include "stats/delays/StampaRitardoSincrono.h"

#include "common/RighePagina.h"
#include "vb/vb.h"

#include <algorithm>
#include <initializer_list>

namespace stats {

namespace {

// A text and the column, counted from 1, where it starts. An empty text is skipped by
// Foglio::Riga, which is how blank cells are made.
struct Pezzo {
    int Colonna;
    std::string Testo;
    bool Grassetto = false; // bold for this piece alone
};

const std::string RegolaSituazione =
    "*----------*----*----*----*----*----*----------*----------*-----*----------*";
const std::string IntestazioneSituazione =
    "| Rit.cron.| n1 | n2 | n3 | n4 | n5 | Rit.sinc.| Rapporto | Liv |   Note   |";
// Printed at column 14, its bars fall at 14, 19, 24, 29, 34, 39, 50, 61, 67 and 78, the columns
// the data rows use one by one in StampaSituazione; the rule and the heading have their dividers
// there too.
const std::string BarreSituazione = "|    |    |    |    |    |          |          |     |          |";
const std::string RegolaMultiruota =
    "*--------*----*----*----*----*----*----*----*----*----*----*--------------*";
const std::string IntestazioneMultiruota =
    "| Numero | BA | CA | FI | GE | MI | NA | PA | RO | TO | VE | Rapp. totale |";

constexpr int RigheSituazione = 45;
constexpr int RigheRls1 = 46;

// The note of a situation row of level livello as the table has room for it: its word
// and column.
Pezzo NotaBreve(int livello) {
    switch (livello) {
    case 1: return {70, "Ambata"};
    case 2: return {70, "Coppia"};
    case 3: return {69, "Terzina"};
    case 4: return {69, "Quartina"};
    case 5: return {69, "Cinquina"};
    // Column 0 means no note; the caller tests it before adding the piece.
    default: return {0, ""};
    }
}

// Keeps references to the printer and to the three heading lines, so both must outlive it; the
// heading must not be a temporary.
class Foglio {
public:
    Foglio(ui::Printer& p, int indice, const std::array<std::string, 3>& testata)
        : p_(p), indice_(indice), testata_(testata) {}

    // One line of pieces at their columns; a line that would pass the foot of the page goes
    // to a new one, as the printer puts it.
    void Riga(std::initializer_list<Pezzo> pezzi) { Riga(std::vector<Pezzo>(pezzi)); }
    void Riga(const std::vector<Pezzo>& pezzi) {
        // The state on entry is the base for the line: inside the heading every piece is bold, in
        // a table row only the pieces that ask for it.
        const bool grassetto = p_.Font.Bold;
        for (const Pezzo& pz : pezzi) {
            if (pz.Testo.empty()) continue;
            // A heading line too wide to centre could ask for a column below 1, so the column is
            // raised to 1.
            p_.Tab(std::max(1, pz.Colonna));
            p_.Font.Bold = grassetto || pz.Grassetto;
            p_.PrintInline(pz.Testo);
            p_.Font.Bold = grassetto;
        }
        // Runs for an empty list too, so Riga({}) is a blank line.
        p_.Print();
    }

    // The heading block of page numero of the copy: the three lines centred, then the
    // page label (bold alone on the multi-wheel table).
    void Testata(int numero) {
        // One column for each value of indice_, which therefore has to be 0, 1 or 2.
        static const int colonnaPagina[] = {73, 70, 72};
        p_.Font.Bold = true;
        Riga({});
        for (const std::string& t : testata_) Riga({{vb::RientroCentrato(t), t}});
        if (indice_ != 2) p_.Font.Bold = false;
        Riga({{colonnaPagina[indice_], "Pag. " + std::to_string(numero)}});
        p_.Font.Bold = false;
    }

    ui::Printer& Stampante() { return p_; }

private:
    ui::Printer& p_;
    int indice_;
    const std::array<std::string, 3>& testata_;
};

void StampaSituazione(Foglio& f, const PaginaSituazione& mostrata) {
    // The 2 equals the lines written by the foot closure, a row of bars and the rule; the global
    // table, whose foot is empty, passes 0. Keep the number and the closure in step.
    common::RigheTabella pagine(
        f.Stampante(), RigheSituazione, 2,
        [&](int pagina) {
            f.Testata(pagina);
            f.Riga({{3, RegolaSituazione}});
            f.Riga({{3, IntestazioneSituazione}});
            f.Riga({{3, RegolaSituazione}});
            f.Riga({{3, "|"}, {14, BarreSituazione}});
        },
        [&] {
            f.Riga({{3, "|"}, {14, BarreSituazione}});
            f.Riga({{3, RegolaSituazione}});
        });
    for (const VoceSituazione& v : mostrata.Elenco) {
        // Has to come before the row is printed, so that a page change puts its foot and head
        // between two rows and not inside one.
        pagine.PrimaDiRiga();
        const GruppoSincrono& g = mostrata.Gruppi.at(v.Gruppo);
        std::vector<Pezzo> riga{{3, "|"}, {8, std::to_string(g.RitardoCronologico)}, {14, "|"}};
        for (int p = 1; p <= 5; ++p) {
            const int n = g.Numeri[static_cast<std::size_t>(p - 1)];
            // A number of 0 marks an unused place: its cell stays blank while its bar is still
            // drawn. The first number starts at 16 with its bar at 19, the fifth at 36 with its
            // bar at 39.
            riga.push_back({5 * p + 11, n ? std::to_string(n) : std::string()});
            riga.push_back({5 * p + 14, "|"});
        }
        riga.insert(riga.end(), {{44, std::to_string(g.RitardoSincrono)},
                                 {50, "|"},
                                 {52, g.HaRapporto() ? TestoRapportoSincrono(g.Rapporto()) : "---"},
                                 {61, "|"},
                                 {64, std::to_string(g.Livello) + "  |"}});
        // Only a row marked Migliore gets the word of its level; the others pass 0 and add
        // nothing. The note goes in before the bar at 78 because the pieces are printed from left
        // to right.
        if (const Pezzo nota = NotaBreve(v.Migliore ? g.Livello : 0); nota.Colonna) riga.push_back(nota);
        riga.push_back({78, "|"});
        f.Riga(riga);
    }
    pagine.Fine();
}

void StampaRls1Globale(Foglio& f, const PaginaRls1Globale& mostrata, int livello) {
    // "RLS1 Globale 5 attuale" has 22 characters, 24 with a blank on each side; a two-digit level
    // needs 25. The second value then moves by one column and the note by two, one for each
    // widened cell. The width follows livello and the heading text mostrata.Livello, so the two
    // need the same number of digits.
    const bool largo = livello >= 10;
    const std::string campo(largo ? 25 : 24, '-');
    const std::string regola = "*--------*" + campo + "*" + campo + "*------------*";
    auto intestazione = [&] {
        return "| Numero | " + IntestazioneRls1Attuale(mostrata.Livello) + " | " +
               IntestazioneRls1Storico(mostrata.Livello) + " |    Note    |";
    };
    common::RigheTabella pagine(
        f.Stampante(), RigheRls1, 0,
        [&](int pagina) {
            f.Testata(pagina);
            f.Riga({{3, regola}});
            f.Riga({{3, intestazione()}});
            f.Riga({{3, regola}});
            f.Riga({});
        },
        [] {});
    for (int x : mostrata.Elenco) {
        pagine.PrimaDiRiga();
        const Rls1Numero& n = mostrata.Risultato.Numeri.at(static_cast<std::size_t>(x));
        // These rows have no bars. A value that is not above 0 shows as "---", and the note starts
        // at the first column of its 12-wide cell, which "Max in corso" fills.
        f.Riga({{8, std::to_string(x)},
                {21, n.Attuale > 0 ? TestoRapportoSincrono(n.Attuale) : "---"},
                {largo ? 46 : 45, n.Storico > 0 ? TestoRapportoSincrono(n.Storico) : "---"},
                {largo ? 65 : 63, NotaRls1Globale(mostrata.Risultato, x)}});
    }
}

void StampaRls1Multiruota(Foglio& f, const PaginaRls1Multiruota& mostrata) {
    std::vector<Pezzo> barre{{3, "|"}, {12, "|"}};
    // The bars after the wheels run from 17 to 62, five columns apart, as in RegolaMultiruota. The
    // same vector serves as spacer line under the heading and above the closing rule.
    for (int w = 1; w <= 10; ++w) barre.push_back({5 * w + 12, "|"});
    barre.push_back({77, "|"});
    common::RigheTabella pagine(
        f.Stampante(), RigheRls1, 2,
        [&](int pagina) {
            f.Testata(pagina);
            f.Riga({{3, RegolaMultiruota}});
            f.Riga({{3, IntestazioneMultiruota}});
            f.Riga({{3, RegolaMultiruota}});
            f.Riga(barre);
        },
        [&] {
            f.Riga(barre);
            f.Riga({{3, RegolaMultiruota}});
        });
    const RisultatoRls1Multiruota& r = mostrata.Risultato;
    for (int x : mostrata.Elenco) {
        pagine.PrimaDiRiga();
        const auto ux = static_cast<std::size_t>(x);
        std::vector<Pezzo> riga{{3, "|"}, {8, std::to_string(x)}, {12, "|"}};
        for (int w = 1; w <= 10; ++w) {
            // The wheel of the best ratio stands out, as in the list.
            const bool presente = r.Voci[static_cast<std::size_t>(w)][ux].Presente();
            // The third value is the piece's bold flag. Wheels count from 1 here, so the "X" of
            // wheel 1 is at 15 and that of wheel 10 at 60; without an entry the text is empty and
            // the cell stays blank.
            riga.push_back({5 * w + 10, presente ? "X" : "", r.RuotaMigliore[ux] == w});
            riga.push_back({5 * w + 12, "|"});
        }
        riga.push_back({66, TestoRapportoSincrono(r.Totale[ux])});
        riga.push_back({77, "|"});
        f.Riga(riga);
    }
    pagine.Fine();
}

} // namespace

std::string TestoRapportoSincrono(double v) { return vb::Format(v, "0.0000000", true); }

// StampaRls1Globale sizes its cells on the length of these two texts, which is equal for the same
// level: new wording needs new widths there.
std::string IntestazioneRls1Attuale(int livello) { return "RLS1 Globale " + std::to_string(livello) + " attuale"; }
std::string IntestazioneRls1Storico(int livello) { return "RLS1 Globale " + std::to_string(livello) + " storico"; }

std::string NotaRls1Globale(const RisultatoRls1Globale& r, int x) {
    // Tested first, so a number that is the historical maximum and also has its maximum in
    // progress shows only "Max storico".
    if (x == r.MaxStorico) return "Max storico";
    // Numeri is indexed by the number itself, not by its row in the list.
    if (r.Numeri.at(static_cast<std::size_t>(x)).MaxInCorso()) return "Max in corso";
    return "";
}

void StampaRitardoSincrono(ui::Printer& p, int indice, const PagineSincrone& pagine,
                           const std::array<std::string, 3>& testata, int livello, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    // Foglio::Riga takes the current bold state as its base, so it has to be off before the first
    // table.
    p.Font.Bold = false;
    Foglio f(p, indice, testata);
    // At least one copy is printed, even for 0 or a negative count. Each pass builds a new
    // RigheTabella, so no page state is carried from one copy to the next.
    for (int copia = 1; copia <= std::max(1, copie); ++copia) {
        if (indice == 0) StampaSituazione(f, pagine.Situazione);
        else if (indice == 1) StampaRls1Globale(f, pagine.Globale, livello);
        else StampaRls1Multiruota(f, pagine.Multiruota);
    }
}

} // namespace stats
