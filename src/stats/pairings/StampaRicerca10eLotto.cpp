/*
 * Lays out number-search results, already held as display text, by column: the print functions
 * draw on a Printer, and the report functions return lines for the caller to write. The 10eLotto
 * and SuperEnalotto halves run side by side and share PezziNumeri, which splits the numbers line.
 * The analytic printouts list one row per draw and feed a line counter that starts from the
 * heading's height, so heading and counter must agree. The synthetic printouts have a fixed, short
 * table and do no counting. No state is kept between calls, but the printer's font stays as last
 * set.
 */
#include "stats/pairings/StampaRicerca10eLotto.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

// Both analytic printouts build their counter with this value plus one, 68, and PagineAnalitica
// computes with the same 68, so the three have to change together.
constexpr int RighePagina = 67;

std::string Titolo(const Ricerca10eLottoMostrata& m) {
    return "Quintara - Ricerca numeri 10eLotto dal " + m.DataDa + " al " + m.DataA;
}

// The heading lines the first page of the analytic printout counts.
int RigheTestata(const Ricerca10eLottoMostrata& m) {
    // Must equal the lines StampaTitolo prints: three empty ones, the title and the count make 5,
    // plus one for each piece of the numbers line.
    return 5 + static_cast<int>(PezziNumeri(m.Numeri).size());
}

// Leaves bold switched on; the callers turn it off before their own rows. Adding or dropping a
// line here means changing RigheTestata too, or the page count drifts.
void StampaTitolo(ui::Printer& p, const Ricerca10eLottoMostrata& m) {
    p.Print();
    p.Font.Bold = true;
    p.Tab(3);
    p.Print(Titolo(m));
    p.Print();
    for (const std::string& pezzo : PezziNumeri(m.Numeri)) {
        p.Tab(3);
        p.Print(pezzo);
    }
    p.Print();
    p.Tab(3);
    p.Print(m.Conteggio);
}

} // namespace

// The dash goes before every number but the first, so {5, 12, 90} gives "Numeri :  5-12-90" and an
// empty selection gives just the prefix.
std::string LineaNumeri(const std::vector<int>& numeri) {
    std::string s;
    for (int n : numeri) s += (s.empty() ? "" : "-") + vb::ADestra(std::to_string(n), 2);
    return "Numeri : " + s;
}

std::vector<std::string> PezziNumeri(const std::string& linea) {
    std::vector<std::string> pezzi;
    // The da == 0 test lets an empty line through once, so there is at least one piece. With
    // two-character numbers the cuts fall right after a dash: the prefix takes 9 characters and
    // each number 3, so number 24 starts at offset 78. A line of 24 numbers is 80 characters long
    // and splits into 78 and 2.
    for (std::size_t da = 0; da == 0 || da < linea.size(); da += 78) pezzi.push_back(linea.substr(da, 78));
    return pezzi;
}

int PagineAnalitica(const Ricerca10eLottoMostrata& m) {
    const auto righe = static_cast<int>(m.Righe.size());
    // Rows that fit under the heading on page one: with a single piece of numbers, 68 - 6 = 62.
    const int prima = RighePagina + 1 - RigheTestata(m);
    if (righe <= prima) return 1;
    // Rounds the remainder up to whole pages of 68 rows. With 62 rows on the first page, 130 rows
    // give 1 + (68 + 67) / 68 = 2 pages, and 131 give 3.
    return 1 + (righe - prima + RighePagina) / (RighePagina + 1);
}

std::vector<std::string> RapportoRicerca10eLotto(const Ricerca10eLottoMostrata& m) {
    std::vector<std::string> righe = common::TestataRapporto(
        {{"Quintara - Ricerca numeri 10eLotto - ", " Dal " + m.DataDa + " al " + m.DataA, ""}});
    for (const std::string& pezzo : PezziNumeri(m.Numeri)) righe.push_back("  " + pezzo);
    righe.push_back("  " + vb::Trim(m.Conteggio));
    righe.push_back(common::Dieci);
    std::string testa(70, ' ');
    common::MettiInColonna(testa, 4, "Sorte");
    common::MettiInColonna(testa, 16, "Frequenza");
    common::MettiInColonna(testa, 33, "Ritardo");
    common::MettiInColonna(testa, 46, "Ritardo storico");
    righe.push_back(testa);
    righe.push_back(common::Dieci);
    for (const auto& s : m.Statistiche) {
        std::string riga(70, ' ');
        common::MettiInColonna(riga, 4, s[0]);
        common::MettiInColonna(riga, 16, vb::ADestra(s[1], 4));
        common::MettiInColonna(riga, 33, vb::ADestra(s[2], 4));
        common::MettiInColonna(riga, 46, vb::ADestra(s[3], 4));
        righe.push_back(riga);
    }
    righe.push_back(common::Dieci);
    righe.push_back(common::Dieci);
    for (const RigaRicercaMostrata& r : m.Righe) {
        // Number j goes to column 3 * j + 14, from 17 to 74, so twenty two-character numbers stay
        // within the 80 characters.
        std::string riga(80, ' ');
        common::MettiInColonna(riga, 4, r.Data);
        for (std::size_t j = 1; j <= 20; ++j)
            common::MettiInColonna(riga, 3 * j + 14, vb::ADestra(vb::Trim(r.Numeri[j - 1]), 2));
        righe.push_back(riga);
    }
    return righe;
}

void StampaAnalitica10eLotto(ui::Printer& p, int copie, const Ricerca10eLottoMostrata& m) {
    // The columns rely on a fixed-pitch font, since every field is placed by character position.
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        // Copies are separated by a page break within the same print job, so the first one must
        // not ask for a new page.
        if (copia > 1) p.NewPage();
        StampaTitolo(p, m);
        p.Print();
        p.Font.Bold = false;
        // The following pages open with an empty line, where a page holds what fits.
        common::RigheContate contate(
            p, RighePagina + 1, [&p] { p.Print(); }, RigheTestata(m));
        for (std::size_t i = 0; i < m.Righe.size(); ++i) {
            const RigaRicercaMostrata& r = m.Righe[i];
            p.Font.Bold = true;
            p.Tab(3);
            p.PrintInline(vb::Trim(r.Data));
            for (std::size_t j = 1; j <= 20; ++j) {
                // Bold marks the chosen numbers, so it is set afresh before each number; otherwise
                // the state of the date or of the previous number would carry over.
                p.Font.Bold = r.Scelto[j - 1];
                p.Tab(static_cast<int>(3 * j + 14));
                p.PrintInline(vb::ADestra(vb::Trim(r.Numeri[j - 1]), 2));
            }
            p.Font.Bold = false;
            p.Print();
            // The flag tells the counter whether another row follows; it is false on the last one.
            contate.DopoRiga(i + 1 < m.Righe.size());
        }
    }
}

void StampaSintetica10eLotto(ui::Printer& p, int copie, const Ricerca10eLottoMostrata& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        StampaTitolo(p, m);
        p.Font.Bold = false;
        p.Print();
        const std::array<std::pair<int, const char*>, 4> testa{
            {{3, "Sorte"}, {15, "Frequenza"}, {32, "Ritardo"}, {45, "Ritardo storico"}}};
        for (const auto& [colonna, testo] : testa) {
            p.Tab(colonna);
            p.PrintInline(testo);
        }
        p.Print();
        p.Print();
        for (const auto& s : m.Statistiche) {
            p.Tab(3);
            p.PrintInline(s[0]);
            // Value columns differ from the heading columns because the figures are right-aligned
            // in 4 characters under wider words.
            p.Tab(18);
            p.PrintInline(vb::ADestra(s[1], 4));
            p.Tab(33);
            p.PrintInline(vb::ADestra(s[2], 4));
            p.Tab(50);
            p.Print(vb::ADestra(s[3], 4));
        }
    }
}

namespace {

std::string TitoloSuper(const RicercaSuperMostrata& m) {
    return "Quintara - Ricerca numeri Superenalotto dal " + m.DataDa + " al " + m.DataA;
}

// The heading every SuperEnalotto printout opens with; the lines it takes.
int TestataSuper(ui::Printer& p, const RicercaSuperMostrata& m) {
    p.Print();
    p.Font.Bold = true;
    p.Tab(3);
    p.Print(TitoloSuper(m));
    p.Print();
    const auto pezzi = PezziNumeri(m.Numeri);
    for (const std::string& pezzo : pezzi) {
        p.Tab(3);
        p.Print(pezzo);
    }
    p.Print();
    p.Tab(3);
    p.Print(m.Conteggio);
    // Returns the height actually printed, so the analytic printout can start its counter from it;
    // bold is still on at this point.
    return 5 + static_cast<int>(pezzi.size());
}

} // namespace

// An estimate from the row count alone, without the heading: 0 to 66 rows give 1, 67 give 2.
int PagineStimateSuper(std::size_t righe) { return static_cast<int>(righe / 67) + 1; }

void StampaAnaliticaSuper(ui::Printer& p, int copie, const RicercaSuperMostrata& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        // The following pages open with an empty line, where a page holds what fits.
        common::RigheContate contate(
            p, RighePagina + 1, [&p] { p.Print(); }, TestataSuper(p, m));
        // The heading is already on the page here, because TestataSuper runs while the counter's
        // arguments are evaluated.
        p.Print();
        p.Font.Bold = false;
        for (std::size_t i = 0; i < m.Righe.size(); ++i) {
            const RigaRicercaSuperMostrata& r = m.Righe[i];
            p.Font.Bold = true;
            p.Tab(3);
            p.PrintInline(vb::RTrim(r.Data));
            for (std::size_t j = 1; j <= 6; ++j) {
                p.Font.Bold = r.Scelto[j - 1];
                p.Tab(static_cast<int>(3 * j + 14));
                p.PrintInline(vb::ADestra(vb::Trim(r.Numeri[j - 1]), 2));
            }
            // The Jolly has its own flag, separate from the six numbers, and the delay that
            // follows is printed with the same weight.
            p.Font.Bold = r.JollyScelto;
            p.Tab(35);
            p.PrintInline("  J: " + vb::ADestra(vb::Trim(r.Jolly), 2));
            p.Tab(44);
            p.PrintInline(" Rit: " + vb::ADestra(vb::Trim(r.Ritardo), 2));
            p.Font.Bold = false;
            p.Print();
            contate.DopoRiga(i + 1 < m.Righe.size());
        }
    }
}

void StampaSinteticaSuper(ui::Printer& p, int copie, const RicercaSuperMostrata& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        TestataSuper(p, m);
        p.Font.Bold = false;
        p.Print();
        for (const auto& s : m.Statistiche) {
            p.Tab(3);
            // Drops the caption's last character, so "Uno :" loses its colon; an empty caption
            // stays empty.
            p.PrintInline(s[0].substr(0, s[0].empty() ? 0 : s[0].size() - 1));
            p.Tab(18);
            p.PrintInline(vb::ADestra(s[1], 4));
            p.Tab(28);
            p.PrintInline(vb::ADestra(s[2], 4));
            p.Tab(50);
            p.Print(vb::ADestra(s[3], 4));
        }
    }
}

std::vector<std::string> RapportoRicercaSuper(const RicercaSuperMostrata& m) {
    std::vector<std::string> righe{
        common::Dieci, vb::Centrato("Quintara - Ricerca numeri superenalotto Dal " + m.DataDa + " al " + m.DataA),
        std::string(40, ' '), common::Dieci};
    for (const std::string& pezzo : PezziNumeri(m.Numeri)) righe.push_back("  " + pezzo);
    // The outer trim turns an empty count into an empty line instead of two blanks.
    righe.push_back(vb::RTrim("  " + vb::Trim(m.Conteggio)));
    righe.push_back(common::Dieci);
    for (const auto& s : m.Statistiche) {
        std::string riga(55, ' ');
        common::MettiInColonna(riga, 3, s[0]);
        common::MettiInColonna(riga, 15, s[1]);
        common::MettiInColonna(riga, 22, s[2]);
        common::MettiInColonna(riga, 42, s[3]);
        // Holds the row to 55 characters even if a long label has made it grow.
        righe.push_back(riga.substr(0, 55));
    }
    righe.push_back(common::Dieci);
    righe.push_back(common::Dieci);
    righe.push_back("      " + std::string("   Data     Numeri   Estratti     Jolly       Rit."));
    righe.push_back(common::Dieci);
    for (const RigaRicercaSuperMostrata& r : m.Righe) {
        std::string riga(60, ' ');
        // Keeps the ten characters of the date and leaves out the blanks that pad it in the list.
        common::MettiInColonna(riga, 7, r.Data.substr(0, 10));
        for (std::size_t j = 1; j <= 6; ++j)
            common::MettiInColonna(riga, static_cast<std::ptrdiff_t>(3 * j + 16), vb::ADestra(vb::Trim(r.Numeri[j - 1]), 2));
        common::MettiInColonna(riga, 42, vb::ADestra(vb::Trim(r.Jolly), 2));
        common::MettiInColonna(riga, 50, r.Ritardo.substr(0, 6));
        righe.push_back(riga);
    }
    return righe;
}

} // namespace stats
