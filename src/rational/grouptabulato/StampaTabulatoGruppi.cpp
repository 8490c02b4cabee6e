/*
 * Draws the group tabulato on a printer, one page per chosen group that has members. Each page
 * carries a heading and then a band per member: a boxed number, an arrow into a long rule, the
 * group's members above the rule and their percentages below it. The members come from MembriDi
 * and the counts from the tabulato passed in, so its family decides both the heading and the
 * layout. Positions are absolute, and only the heading relies on the printer's running line.
 */
#include "rational/grouptabulato/StampaTabulatoGruppi.h"

#include "vb/vb.h"

namespace rational::tabulatogruppi {

namespace {

constexpr ui::Color Bianco = 0xFFFFFF, Nero = 0;

// A number printed as a number: a blank in the sign's place and one after the digits.
std::string ComeNumero(long long v) { return vb::Str(static_cast<double>(v)) + " "; }

// The point is there to set the print position; being white, it leaves no mark on white paper.
void Scrivi(ui::Printer& p, double x, double y, const std::string& testo) {
    p.PSet(x, y, Bianco);
    p.PrintInline(testo);
}

} // namespace

// A decina outside 1..9 leaves the range out of the heading instead of reading past the table. The
// suffix appears only for limits 1 to 3, so 0, meaning no limit, adds nothing.
std::string TitoloStampa(Famiglia f, int g, const std::string& descrizioneRuote, int limiteColpi) {
    static const char* const decine[] = {" 1 a 10 ", "11 a 20 ", "21 a 30 ", "31 a 40 ", "41 a 50 ",
                                         "51 a 60 ", "61 a 70 ", "71 a 80 ", "81 a 90 "};
    std::string t = descrizioneRuote;
    switch (f) {
    case Famiglia::Cadenze: t += "   Probabilità d'uscita dei numeri in cadenza  " + std::to_string(g); break;
    case Famiglia::Figure: t += "   Probabilità d'uscita dei numeri in figura  " + std::to_string(g); break;
    case Famiglia::SestineLumira: t += "   Probabilità d'uscita dei numeri in sestina  " + std::to_string(g); break;
    default: t += std::string("   Probabilità d'uscita dei numeri da ") + (g >= 1 && g <= 9 ? decine[g - 1] : ""); break;
    }
    if (limiteColpi >= 1 && limiteColpi <= 3) t += " (entro il " + std::to_string(limiteColpi) + "' colpo)";
    return t;
}

void StampaTabulato(ui::Printer& p, const TabulatoGruppi& t, const std::vector<int>& gruppi,
                    const std::string& descrizioneRuote, int limiteColpi) {
    p.Font.Name = "Arial";
    p.Font.Size = 11;
    bool primo = true;
    for (int g : gruppi) {
        const auto& membri = MembriDi(t.Tipo, g);
        // An unknown group is passed over before the page break, so it costs no blank page; primo
        // stays true until a group is really printed.
        if (membri.empty()) continue;
        if (!primo) p.NewPage();
        primo = false;
        p.Print();
        p.Tab(4);
        p.Print(TitoloStampa(t.Tipo, g, descrizioneRuote, limiteColpi));
        p.Print();
        for (std::size_t r = 0; r < membri.size(); ++r) {
            // Bands are 900 units apart: the box of the first member spans 1000 to 1500, that of
            // the second 1900 to 2400.
            const double y = 900.0 * static_cast<double>(r);
            const int n = membri[r];
            p.Line(350, y + 1000, 350, y + 1500, Nero);
            p.Line(350, y + 1500, 850, y + 1500, Nero);
            p.Line(850, y + 1500, 850, y + 1000, Nero);
            p.Line(850, y + 1000, 350, y + 1000, Nero);
            p.Line(850, y + 1500, 1200, y + 1220, Nero);
            p.Line(1200, y + 1250, 850, y + 1000, Nero);
            p.Line(1200, y + 1250, 8000, y + 1250, Nero);
            p.Font.Size = 16;
            // A single digit starts 100 units further right, to sit near the middle of the box.
            // The larger font serves this number only and is set back to 11 for the cells.
            Scrivi(p, n <= 9 ? 535 : 435, y + 1080, std::to_string(n));
            p.Font.Size = 11;
            for (std::size_t k = 0; k < membri.size(); ++k) {
                const int x = membri[k];
                // Columns are 600 units apart, so a tenth member falls at 1500 + 5400 = 6900,
                // still left of the percent sign at 7700.
                const double cx = 1500 + 600.0 * static_cast<double>(k);
                Scrivi(p, cx, y + 920, x <= 9 ? "  " + std::to_string(x) : ComeNumero(x));
                const std::int32_t c = t.Conteggio(n, x);
                // A count below 1 prints "S" instead of a percentage.
                Scrivi(p, cx, y + 1300, c < 1 ? "  S" : ComeNumero(seguito::PercentualeTabulato(c)));
            }
            Scrivi(p, 7700, y + 1300, "%");
        }
    }
}

} // namespace rational::tabulatogruppi
