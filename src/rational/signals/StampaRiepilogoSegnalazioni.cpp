#include "rational/signals/StampaRiepilogoSegnalazioni.h"

#include <algorithm>
#include <string_view>

namespace rational::segnali {

namespace {

// The lines the printer takes for the text from column x on: a text longer than the rest of
// the line goes on at that column on the lines below, broken at a blank.
int LineeStampate(const ui::Printer& p, double x, std::string_view t) {
    const double spazio = p.ScaleWidth() - x;
    int linee = 1;
    while (p.TextWidth(t) > spazio + 0.5) {
        std::size_t taglio = 0;
        for (std::size_t i = t.find(' '); i != std::string_view::npos; i = t.find(' ', i + 1)) {
            if (p.TextWidth(t.substr(0, i)) > spazio + 0.5) break;
            taglio = i;
        }
        if (taglio == 0) taglio = std::max<std::size_t>(1, static_cast<std::size_t>(spazio / p.TextWidth("0")));
        t.remove_prefix(std::min(taglio, t.size()));
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        if (t.empty()) break;
        ++linee;
    }
    return linee;
}

} // namespace

void StampaRiepilogo(ui::Printer& p, const std::string& titolo, const std::vector<RigaSegnalati>& righe) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    p.Print();
    p.Tab(3);
    p.Print(titolo);
    p.Print();
    p.Tab(2);
    p.Print("Num.   Perc. Segnalati");
    p.Print();
    // The printer turns the page by itself when it is full; no heading is repeated.
    for (const RigaSegnalati& r : righe) {
        // A row whose numbers take several lines keeps them on one sheet.
        p.KeepLines(LineeStampate(p, p.TextWidth(std::string(15, ' ')), r.Segnalati));
        p.Tab(3);
        p.PrintInline(r.Numero);
        p.Tab(10);
        p.PrintInline(r.Percentuale);
        p.Tab(16);
        p.Print(r.Segnalati);
    }
}

} // namespace rational::segnali
