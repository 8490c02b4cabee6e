/*
 * Prints the single-wheel tabulato from a flat table of counts and the family's list of groups.
 * For each requested label it finds the group, opens a page with the heading and draws one band
 * per member, with the group's numbers above the rule and the percentages below. Since the table
 * and the family arrive separately, the caller must pass counts made for that same family. The
 * font name stays as the caller set it; only the size is changed here.
 */
#include "rational/grouptabulato/StampaTabulatoRuota.h"

#include "rational/followup/Prodotti.h"
#include "rational/grouptabulato/RapportoTabulatoRuota.h"

#include <algorithm>
#include <string>

namespace rational::grouptabulato {

namespace {

// A number as the printer writes it: a blank for the sign and one after.
std::string Numero(int n) { return " " + std::to_string(n) + " "; }

// Text at a position: a white point moves the printer there, and the text ends its line.
void Scrivi(ui::Printer& p, double x, double y, const std::string& testo) {
    p.PSet(x, y, ui::Color{0xFFFFFF});
    p.Print(testo);
}

} // namespace

void StampaPagineTabulato(ui::Printer& p, std::span<const std::int32_t> tabella91, const seguito::Gruppi& famiglia,
                          const std::vector<int>& gruppi, std::string_view ruota, int limiteColpi) {
    bool prima = true;
    for (int g : gruppi) {
        // Groups are found by label, not by position, since labels need not start at 0. Etichette
        // and Membri run in parallel, so the place of the label is also the place of its members.
        const auto it = std::find(famiglia.Etichette.begin(), famiglia.Etichette.end(), g);
        if (it == famiglia.Etichette.end()) continue;
        const auto& membri = famiglia.Membri[static_cast<std::size_t>(it - famiglia.Etichette.begin())];
        // The break comes before each page but the first, so the printout neither opens nor ends
        // with an empty page, and a label the family lacks adds none.
        if (!prima) p.NewPage();
        prima = false;
        p.Font.Size = 11;
        p.Print();
        p.Tab(4);
        p.Print(TitoloPaginaTabulato(famiglia.Tipo, g, ruota, limiteColpi));
        p.Print();
        for (std::size_t c = 0; c < membri.size(); ++c) {
            const double y = 900.0 * static_cast<double>(c);
            const int n = membri[c];
            p.Line(350, 1000 + y, 350, 1500 + y, ui::Color{0});
            p.Line(350, 1500 + y, 850, 1500 + y, ui::Color{0});
            p.Line(850, 1500 + y, 850, 1000 + y, ui::Color{0});
            p.Line(850, 1000 + y, 350, 1000 + y, ui::Color{0});
            p.Line(850, 1500 + y, 1200, 1220 + y, ui::Color{0});
            p.Line(1200, 1250 + y, 850, 1000 + y, ui::Color{0});
            p.Line(1200, 1250 + y, 8000, 1250 + y, ui::Color{0});
            // The position is set before the font grows to 16 for the boxed number; the size must
            // return to 11 before the cells, which are spaced for the smaller text.
            p.PSet(n < 10 ? 535 : 435, 1080 + y, ui::Color{0xFFFFFF});
            p.Font.Size = 16;
            p.Print(std::to_string(n));
            p.Font.Size = 11;
            for (std::size_t j = 0; j < membri.size(); ++j) {
                const int m = membri[j];
                const double x = 1500.0 + 600.0 * static_cast<double>(j);
                Scrivi(p, x, 920 + y, m < 10 ? "  " + std::to_string(m) : Numero(m));
                // The table has 91 values per number, with row and column 0 present so that
                // numbers index it directly: n 13 and m 3 read element 13 * 91 + 3 = 1186. The
                // span must therefore hold 91 * 91 values, the last being 90 * 91 + 90 = 8280.
                const std::int32_t v = tabella91[static_cast<std::size_t>(n) * 91 + static_cast<std::size_t>(m)];
                Scrivi(p, x, 1300 + y, v < 1 ? "  S" : Numero(seguito::PercentualeTabulato(v)));
            }
            Scrivi(p, 7700, 1300 + y, "%");
        }
    }
}

} // namespace rational::grouptabulato
