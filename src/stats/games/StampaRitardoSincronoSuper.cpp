/*
 * Prints two tables on numbered sheets: the groups in Situazione inside a full grid, and the Rls1
 * rows under framed column titles. Both use Blocco for the titles and the page number, and hand
 * their heading to a common::RigheTabella made anew for each copy. PrimaDiRiga is called before a
 * row's first Tab, so that a heading cannot land in the middle of a row.
 */
#include "stats/games/StampaRitardoSincronoSuper.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

const std::string TestaSincroni =
    "*----------*----*----*----*----*----*----*----------*----------*-----*----------*";
const std::string TitoliSincroni =
    "| Rit.cron.| n1 | n2 | n3 | n4 | n5 | n6 | Rit.sinc.| Rapporto | Liv |   Note   |";
// Holds the grid from its second bar on: RigaGriglia prints the first bar at column 3 and this
// text from column 14.
const std::string GrigliaSincroni = "|    |    |    |    |    |    |          |          |     |          |";


// An empty cell stays empty instead of turning into 0; other text is reduced to its whole number,
// as " 12 " to "12".
std::string Intero(const std::string& t) {
    const std::string v = vb::Trim(t);
    return v.empty() ? v : std::to_string(vb::ValTroncato(v, vb::LimiteLng));
}

void Blocco(ui::Printer& p, const SincroniSuperMostrati& m, const std::string& terza, int colonnaPag, int pagina) {
    p.Font.Bold = true;
    p.Print();
    common::StampaCentrata(p, "Ritardi sincroni di livello Superenalotto - " + m.Adesso);
    common::StampaCentrata(p, "Dal " + m.DataDa + " al " + m.DataA);
    common::StampaCentrata(p, terza);
    p.Font.Bold = false;
    p.Tab(colonnaPag);
    p.Print("Pag. " + std::to_string(pagina));
}

void RigaGriglia(ui::Printer& p) {
    p.Tab(3);
    p.PrintInline("|");
    p.Tab(14);
    p.Print(GrigliaSincroni);
}

void TestaSituazione(ui::Printer& p) {
    for (const std::string* r : {&TestaSincroni, &TitoliSincroni, &TestaSincroni}) {
        p.Tab(3);
        p.Print(*r);
    }
    RigaGriglia(p);
}

void Chiusura(ui::Printer& p) {
    RigaGriglia(p);
    p.Tab(3);
    p.Print(TestaSincroni);
}

} // namespace

void StampaSituazioneSuper(ui::Printer& p, int copie, const SincroniSuperMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 0; copia < copie; ++copia) {
        // The 2 equals the lines that Chiusura prints, a grid row and the bottom border; the RLS1
        // table has an empty closing and gives 0.
        common::RigheTabella pagine(
            p, 45, 2,
            [&](int pagina) {
                Blocco(p, m, " Situazione attuale", 73, pagina);
                TestaSituazione(p);
            },
            [&] { Chiusura(p); });
        for (const auto& r : m.Situazione) {
            pagine.PrimaDiRiga();
            p.Tab(3);
            p.PrintInline("|");
            p.Tab(8);
            p.PrintInline(Intero(r[0]));
            p.Tab(14);
            p.PrintInline("|");
            // For k = 1 the number starts at column 16 and its bar stands at 19, for k = 6 at 41
            // and 44, in line with the bars of GrigliaSincroni.
            for (int k = 1; k <= 6; ++k) {
                p.Tab(5 * k + 11);
                p.PrintInline(Intero(r[static_cast<std::size_t>(k)]));
                p.Tab(5 * k + 14);
                p.PrintInline("|");
            }
            p.Tab(49);
            p.PrintInline(Intero(r[7]));
            p.Tab(55);
            p.PrintInline("|");
            p.Tab(57);
            p.PrintInline(r[8]);
            p.Tab(66);
            p.PrintInline("|");
            p.Tab(69);
            // The bar lands on column 72, under the heading's, when the level is one character
            // long.
            p.PrintInline(r[9] + "  |");
            // "Migliore terzina" prints as "Terzina".
            std::string breve = r[10].size() > 9 ? r[10].substr(9) : std::string();
            // Shifts the first letter by its ASCII offset, 't' to 'T', which holds for a
            // lower-case letter only. A note of nine characters or fewer has left breve empty and
            // prints nothing.
            if (!breve.empty()) breve[0] = static_cast<char>(breve[0] - 'a' + 'A');
            if (!breve.empty()) {
                p.Tab(breve == "Ambata" || breve == "Coppia" ? 75 : 74);
                p.PrintInline(breve);
            }
            p.Tab(83);
            p.Print("|");
        }
        pagine.Fine();
    }
}

void StampaRls1GlobaleSuper(ui::Printer& p, int copie, const SincroniSuperMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    // A level above 9 takes the frame whose two middle columns are one character wider, so the
    // third field moves by one, from 45 to 46, and the note, past both, by two, from 63 to 65.
    const bool largo = vb::Val(m.Livello) > 9;
    const std::string separatore = largo ? "*--------*-------------------------*-------------------------*------------*"
                                         : "*--------*------------------------*------------------------*------------*";
    const auto testa = [&] {
        p.Tab(3);
        p.Print(separatore);
        p.Tab(3);
        p.Print("| Numero | " + m.Colonne[0] + " | " + m.Colonne[1] + " |    Note    |");
        p.Tab(3);
        p.Print(separatore);
        p.Print();
    };
    for (int copia = 0; copia < copie; ++copia) {
        common::RigheTabella pagine(
            p, 46, 0,
            [&](int pagina) {
                Blocco(p, m, " Rls1 Globale " + m.Livello, 70, pagina);
                testa();
            },
            [] {});
        for (const auto& r : m.Rls1) {
            pagine.PrimaDiRiga();
            p.Tab(8);
            p.PrintInline(Intero(r[0]));
            p.Tab(21);
            p.PrintInline(r[1]);
            p.Tab(largo ? 46 : 45);
            p.PrintInline(r[2]);
            p.Tab(largo ? 65 : 63);
            p.Print(r[3]);
        }
    }
}

} // namespace stats
