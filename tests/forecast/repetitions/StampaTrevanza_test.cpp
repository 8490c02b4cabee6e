// The repetition method's report and printout built from what the window shows: the header
// texts of each kind, the rows line on one or two lines, the counts blocks, the table rows
// on their columns and the printout's pages.
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "forecast/repetitions/StampaTrevanza.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>

namespace {

namespace tz = forecast::trevanza;

// Baseline input for the tests below: each one takes its own copy and overrides just the fields
// its case depends on, so changing a value here shifts expected strings in several tests.
tz::TrevanzaMostrata Mostrata() {
    tz::TrevanzaMostrata m;
    m.Titolo = "Quintara - Ricerca precursori e spie - 05/03/2024 - 10:11:12";
    // The 0 stands for an unfilled slot and is left out of the text: these five values print as "5
    // - 23 - 7 - 90", with no gap or doubled dash.
    m.Numeri = {5, 0, 23, 7, 90};
    m.DataConsiderata = "02/03/2024";
    m.NomeRuota = "Napoli    ";
    m.DataDa = "01/01/2020";
    m.DataA = "02/03/2024";
    m.Ripetizioni = "8";
    m.NumeroDeterminato = "45";
    m.DecinaRicerca = "DEC 2 (21-30)";
    m.Carichi = "0";
    // Distances run 0, then 12 down to 1 for indices 1-12, then 1 up to 12 for indices 13-24.
    // Indices 12 and 13, ticked below, are thus both at distance 1; the sign comes from the side,
    // giving "(L) -1" and "(N) +1".
    for (int r = 0; r < 25; ++r) m.Distanze[static_cast<std::size_t>(r)] = std::to_string(r == 0 ? 0 : r <= 12 ? 13 - r : r - 12);
    m.Quale[12] = m.Quale[13] = true;
    return m;
}

// Runs one set of inputs through both header variants, the report (false) and the printout (true),
// because they differ in blanks: the printout closes up the rows line, and for terni and decina it
// has an empty numbers line where the report keeps ten blanks.
TEST(TrevanzaStampa, HeaderTextsOfEachKind) {
    struct Caso {
        const char* nome;
        int tipoScelto, eseguita, singolo;
        const char* numeriRapporto;
        const char* numeriStampa;
        const char* ricerca;
    };
    const std::string numeri = " Numeri cercati :  5 - 23 - 7 - 90 (Estrazione del 02/03/2024)";
    // Singolo changes the ending only in the first three cases: 0 gives "tutti i selezionati", 2
    // gives "in totale", and 3 replaces the whole phrase with the single number taken from
    // NumeroDeterminato.
    const std::vector<Caso> casi{
        {"numbers", 0, 1, 0, numeri.c_str(), numeri.c_str(), "Estratti isotopi - 8 ripetizioni  tutti i selezionati"},
        {"numbers in total", 0, 1, 2, numeri.c_str(), numeri.c_str(), "Estratti isotopi - 8 ripetizioni  in totale"},
        {"one given number", 0, 1, 3, "  ", "  ", "8 ripetizioni del n. 45"},
        {"ambi", 1, 2, 0, numeri.c_str(), numeri.c_str(), "I 10 ambi dell'estrazione considerata"},
        {"terni", 2, 7, 0, "          ", "", "I 10 terni dell'estrazione considerata - Ricerca decine"},
        {"decina", 3, 3, 0, "          ", "", "Ricerca ambi in DEC 2 (21-30)"},
    };
    for (const Caso& c : casi) {
        tz::TrevanzaMostrata m = Mostrata();
        m.TipoScelto = c.tipoScelto;
        m.TipoRicercaEseguita = c.eseguita;
        m.Singolo = c.singolo;
        const auto rapporto = tz::Testate(m, false), stampa = tz::Testate(m, true);
        EXPECT_EQ(rapporto.Numeri, c.numeriRapporto) << c.nome;
        EXPECT_EQ(stampa.Numeri, c.numeriStampa) << c.nome;
        EXPECT_EQ(rapporto.Ricerca, c.ricerca) << c.nome;
        EXPECT_EQ(rapporto.Ruota, "Ruota: Napoli     - Dal 01/01/2020 al 02/03/2024") << c.nome;
        EXPECT_EQ(rapporto.Righe, " Alla/e (L) -1, (N) +1, ") << c.nome;
        EXPECT_EQ(stampa.Righe, " Alla/e (L)-1,(N)+1,") << c.nome;
        // A count of "0" yields ten blanks rather than "0 casi considerati"; the "3" further down
        // shows the worded form.
        EXPECT_EQ(rapporto.Carichi, "          ") << c.nome;
    }
    // No chosen number: an empty line, nothing cut.
    tz::TrevanzaMostrata vuota = Mostrata();
    vuota.Numeri = {};
    EXPECT_EQ(tz::Testate(vuota, false).Numeri, "");
    vuota.Carichi = "3";
    EXPECT_EQ(tz::Testate(vuota, false).Carichi, "3 casi considerati");
}

// The indent is (120 - length) / 2, so 10 characters give 55. Text wider than 120 gives a negative
// indent instead of being clamped to 0: (120 - 130) / 2 = -5.
TEST(TrevanzaStampa, CentresOver120ColumnsWithHalvesToEven) {
    EXPECT_EQ(tz::RientroCentrato120(std::string(10, 'x')), 55);
    EXPECT_EQ(tz::RientroCentrato120(std::string(69, 'x')), 26); // 25.5
    EXPECT_EQ(tz::RientroCentrato120(std::string(67, 'x')), 26); // 26.5
    EXPECT_EQ(tz::RientroCentrato120(std::string(130, 'x')), -5);
}

TEST(TrevanzaStampa, ReportWithEveryRowTickedAndTheAmbiCounts) {
    tz::TrevanzaMostrata m = Mostrata();
    m.TipoScelto = 1;
    m.TipoRicercaEseguita = 2;
    // Ticking all 25 rows makes the rows line longer than 118 characters, which forces the second
    // line checked below.
    m.Quale.fill(true);
    m.TipiAmbo = {false, false, false, false, true};
    m.RicorrenzeAmbi[4] = "12";
    m.TotaleRicorrenzeAmbi = "12";
    // Cells 0 and 1 are the label and the total, and the letters start at cell 2. Cell 3 is
    // therefore B and cell 14 is M.
    m.Voci = {{" 5-23", "   3", " ", "  2", " ", " ", " ", " ", " ", " ", " ", " ", " ", " ", "  1"}};
    const auto righe = tz::RapportoTrevanza(m);
    const std::string tutte = tz::Testate(m, false).Righe;
    ASSERT_GT(tutte.size(), 118u);
    EXPECT_EQ(righe[6], "   " + tutte.substr(0, 118));
    // The continuation is indented by 11 blanks against 3 for the first line, and picks up exactly
    // at character 118, so no text is lost or repeated at the break.
    EXPECT_EQ(righe[7], std::string(11, ' ') + tutte.substr(118, 118));
    std::string tipo(80, ' ');
    tipo.replace(4, 19, "Un Isotopo e uno no");
    tipo.replace(27, 2, "12");
    // Of the five ambo types only the ticked one gets a line. The fixed indices that follow rely
    // on this: another ticked type would push the total and the table down.
    EXPECT_EQ(righe[10], tipo);
    EXPECT_EQ(righe[11], std::string(10, ' '));
    EXPECT_EQ(righe[12].substr(0, 24), "    Totale ricorrenze ->");
    EXPECT_EQ(righe[14], "   Numero  Sortite     A   B   C   D   E   F   G   H   I   J   K   L   M   N   O   P   Q   R   S   "
                         "T   U   V   W   X   Y");
    // Letter k, counted from A = 0, has its units digit at column 23 + 4k: B lands on 27 and M on
    // 71, under their letters in the heading.
    std::string riga(120, ' ');
    riga.replace(4, 5, " 5-23");
    riga.replace(15, 1, "3");
    riga.replace(27, 1, "2");
    riga.replace(71, 1, "1"); // row M
    EXPECT_EQ(righe[16], riga);
    EXPECT_EQ(righe[17], std::string(120, '-'));
    EXPECT_EQ(righe.size(), 18u);
    // The decina headings.
    EXPECT_EQ(tz::IntestazioneTabella(3).substr(0, 8), " Decina ");
    EXPECT_EQ(tz::IntestazioneTabella(6).substr(0, 8), " Decina ");
    EXPECT_EQ(tz::IntestazioneTabella(7).substr(0, 8), " Numero ");
}

// Keeps a copy of each document handed to it, so the pages can be examined after printing has
// finished.
struct RaccoltaTrevanza : ui::PrintSink {
    std::vector<ui::PrintDocument> Documenti;
    void Print(const ui::PrintDocument& d) override { Documenti.push_back(d); }
};

TEST(TrevanzaStampa, TheFirstPageEndsAfterItsCountedRowsAndEveryLaterPageOpensWithTheTableHeader) {
    for (bool dueRighe : {false, true}) {
        tz::TrevanzaMostrata m = Mostrata();
        // With every row ticked the rows line takes two lines, which costs the first page one
        // table row.
        if (dueRighe) m.Quale.fill(true);
        constexpr int Righe = 130;
        for (int i = 1; i <= Righe; ++i) m.Voci.push_back({std::to_string(i), "1"});
        ui::Printer p;
        RaccoltaTrevanza raccolta;
        p.SetSink(&raccolta);
        tz::StampaTrevanza(p, 2, m);
        // The pages themselves are landscape, as the width check below shows, yet the printer must
        // be back in portrait once the call returns.
        EXPECT_EQ(p.Orientation(), ui::vbPRORPortrait);
        ASSERT_EQ(raccolta.Documenti.size(), 1u);
        const auto& documento = raccolta.Documenti[0];
        EXPECT_EQ(prova::TestiFuoriPagina(documento), std::vector<std::string>{});
        EXPECT_GT(documento.Pages[0].Width, documento.Pages[0].Height);
        // Each page: whether it opens with the report title, whether the table header is on
        // it, and its rows in order.
        std::vector<std::vector<int>> righePagine;
        // Both copies arrive in one document, so a page bearing the report title is what marks the
        // start of a copy. Later pages add their rows to the list that page opened.
        int copieIniziate = 0;
        for (const auto& pagina : documento.Pages) {
            const auto righe = prova::RigheStampate(pagina);
            const bool titolo = std::any_of(righe.begin(), righe.end(),
                                            [](const std::string& r) { return r.find("Ricerca precursori") != std::string::npos; });
            copieIniziate += titolo;
            const auto header = std::find_if(righe.begin(), righe.end(), [](const std::string& r) {
                return r.rfind("   Numero  Sortite     A   B", 0) == 0;
            });
            ASSERT_NE(header, righe.end()) << "a page without the table header";
            if (!titolo) {
                // Two empty lines, the header, an empty line, then the rows.
                EXPECT_EQ(header - righe.begin(), 2) << dueRighe;
            }
            // Labels are right-aligned in columns 4-6, so a digit at column 6 identifies a table
            // row whether the number has one, two or three figures.
            std::vector<int> numeri;
            for (auto r = header + 1; r != righe.end(); ++r)
                if (r->size() > 7 && std::isdigit(static_cast<unsigned char>((*r)[6]))) numeri.push_back(std::stoi(r->substr(4, 3)));
            if (titolo) righePagine.emplace_back();
            righePagine.back().insert(righePagine.back().end(), numeri.begin(), numeri.end());
            // No page holds a stub of one or two rows.
            EXPECT_GT(numeri.size(), 2u) << dueRighe;
        }
        EXPECT_EQ(copieIniziate, 2);
        std::vector<int> tutte(Righe);
        std::iota(tutte.begin(), tutte.end(), 1);
        // Comparing with the full sequence 1 to 130 catches a row dropped, doubled or moved at a
        // page break.
        for (const auto& copia : righePagine) EXPECT_EQ(copia, tutte) << dueRighe;
        // The first page of each copy still ends after its 30th row (29th with a two-line rows line).
        const auto primaPagina = prova::RigheStampate(documento.Pages[0]);
        std::string ultima;
        for (const auto& r : primaPagina)
            if (r.size() > 7 && std::isdigit(static_cast<unsigned char>(r[6])) && r.find("Numero") == std::string::npos) ultima = r;
        EXPECT_EQ(std::stoi(ultima.substr(4, 3)), dueRighe ? 29 : 30);
    }
}

TEST(TrevanzaStampa, TitlesCentreOnCharactersNotBytes) {
    // "Città " is 6 characters but 7 bytes in UTF-8. With the eight x's, 14 characters give an
    // indent of 53, whereas 15 bytes would give 52.5, rounded to 52.
    EXPECT_EQ(tz::RientroCentrato120("Citt\u00e0 " + std::string(8, 'x')), tz::RientroCentrato120(std::string(14, 'x')));
}

} // namespace
