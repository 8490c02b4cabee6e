/*
 * Lays out the classic formations as a table of eleven wheel columns, once as text lines and once
 * on the printer. Both outputs share the border, the wheel-code heading and the centring of a
 * row's text, and both give a row three lines: a spacer, its text and its cells. On the printer
 * contate receives the heading routine as a callback, and its PrimaDiRiga and DopoRiga calls have
 * to enclose the printing of each row.
 */
#include "stats/terni/StampaFormazioniClassiche.h"

#include "common/Context.h"
#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

// Eleven cells of five characters and a closing star. The " BA |" of TestataRuote and the cell
// values, 4 wide plus a blank, keep the same step of five, so the three change together.
const std::string Bordo = "*----*----*----*----*----*----*----*----*----*----*----*";

std::string TestataRuote() {
    std::string s = "|";
    for (std::size_t w = 1; w <= 11; ++w) s += " " + std::string(common::ctx().SigleRuote[w]) + " |";
    return s;
}

// The row's text, centred over 55 columns from column 10 (never before it).
std::size_t RientroTesto(const std::string& testo) {
    // A text of 41 characters gives 10 + 14 / 2 = 17; at 55 or more the test yields 10 before the
    // difference can go below zero.
    return 10 + (vb::Len(testo) < 55 ? (55 - vb::Len(testo)) / 2 : 0);
}

void StampaIntestazioneTabella(ui::Printer& p) {
    p.Print();
    p.Font.Bold = false;
    p.Tab(10);
    p.Print(Bordo);
    p.Tab(10);
    p.Print(TestataRuote());
    p.Tab(10);
    p.Print(Bordo);
}

} // namespace

std::string TitoloFormazioni(const std::string& formazione, const std::string& tipo, const std::string& sorte) {
    // A sorte other than Estratti and Terni gets the ambo wording.
    const std::string per = sorte == "Estratti" ? " per estratto" : sorte == "Terni" ? " per terno" : " per ambo";
    return formazione + " - " + tipo + per;
}

std::vector<std::string> RapportoFormazioni(const FormazioniClassicheMostrate& m) {
    std::vector<std::string> righe =
        common::TestataRapporto({{"Quintara"}, {m.Titolo}, {"", "Dal " + m.DataDa + " al " + m.DataA}});
    righe.push_back(common::Dieci + Bordo);
    righe.push_back(common::Dieci + TestataRuote());
    righe.push_back(common::Dieci + Bordo);
    for (const RigaClassicaMostrata& r : m.Righe) {
        righe.push_back(common::Dieci);
        righe.push_back(std::string(RientroTesto(r.Testo), ' ') + r.Testo);
        std::string valori(11, ' ');
        for (std::size_t w = 1; w <= 11; ++w) valori += vb::ADestra(r.Celle[w], 4) + " ";
        righe.push_back(valori);
    }
    righe.push_back(common::Dieci);
    return righe;
}

void StampaFormazioni(ui::Printer& p, int copie, const FormazioniClassicheMostrate& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Font.Bold = true;
        for (const std::string& t : {std::string("Quintara"), m.Titolo, std::string(), "Dal " + m.DataDa + " al " + m.DataA})
            common::StampaCentrata(p, t);
        StampaIntestazioneTabella(p);
        // 17 rows of three lines a page, or the rows the sheet holds under the table's header;
        // a row is never split.
        common::RigheContate contate(p, 17, [&p] { StampaIntestazioneTabella(p); });
        for (std::size_t i = 0; i < m.Righe.size(); ++i) {
            const RigaClassicaMostrata& r = m.Righe[i];
            contate.PrimaDiRiga(3);
            p.Print();
            p.Font.Bold = true;
            p.Tab(static_cast<int>(RientroTesto(r.Testo)));
            p.Print(r.Testo);
            for (std::size_t w = 1; w <= 11; ++w) {
                p.Font.Bold = r.Grassetto[w];
                // Wheel 1 starts at column 11 and wheel 11 at 61, each one past its cell's star,
                // as the border starts at column 10.
                p.Tab(static_cast<int>(5 * w + 6));
                p.PrintInline(vb::ADestra(r.Celle[w], 4));
            }
            p.Font.Bold = false;
            p.Print();
            contate.DopoRiga(i + 1 < m.Righe.size());
        }
        p.Print();
        p.NewPage();
    }
}

} // namespace stats
