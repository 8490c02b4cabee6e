#include "rational/signals/StampaRiepilogoSegnalazioni.h"

namespace rational::segnali {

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
        p.Tab(3);
        p.PrintInline(r.Numero);
        p.Tab(10);
        p.PrintInline(r.Percentuale);
        p.Tab(16);
        p.Print(r.Segnalati);
    }
}

} // namespace rational::segnali
