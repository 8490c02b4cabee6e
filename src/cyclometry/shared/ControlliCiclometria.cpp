/*
 * Gives the cyclometric windows their number box rules and colpi controls, the usable Lotto draws,
 * and the printing and saving of report lines.
 */
#include "cyclometry/shared/ControlliCiclometria.h"

#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "vb/vb.h"

#include <algorithm>

namespace cyclometry {

void CasellaNumero(ui::TextBox& casella) {
    casella.GotFocus = [&casella] {
        casella.SelStart = 0;
        casella.SelLength = 3;
    };
    casella.KeepsReturn = true;
    casella.KeyPress = [&casella](int& tasto) {
        if (ui::AvantiConInvio(casella, tasto)) return;
        // Codes below 32 are control keys such as Backspace, which editing needs; setting the code
        // to 0 drops the key.
        if (tasto < 32 || (tasto >= '0' && tasto <= '9') || tasto == '+' || tasto == '-') return;
        tasto = 0;
    };
}

std::span<const common::RecordEstrazione> ArchivioLotto() {
    const auto& c = common::ctx();
    const auto tutti = c.Estrazioni.Tutti();
    // Held at both ends: a negative count gives an empty span, and a count of 5000 over 4800
    // records gives 4800.
    return tutti.first(std::min(tutti.size(), static_cast<std::size_t>(std::max(c.NumeroEstrazioni, 0))));
}

void StampaListaReport(const std::vector<std::string>& righe) {
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        // The font is set before this because lines per page and characters per line are measured
        // with it; one "X" serves for all characters as Courier New has a fixed width.
        StampaRighe(p, StampaReport(righe, copie, static_cast<std::size_t>(common::RigheCheStanno(p, 1000)),
                                    static_cast<std::size_t>(p.ScaleWidth() / p.TextWidth("X"))));
    });
}

void SalvaListaReport(const std::vector<std::string>& righe) {
    const std::string file = common::ChiediFileRapporto(righe.empty(), "Report");
    if (file.empty()) return;
    common::ScriviRapporto(file, righe);
}

void StampaRighe(ui::Printer& p, const std::vector<RigaStampaReport>& righe) {
    for (const auto& r : righe) {
        // The page changes before the line is printed, so the marked line opens the new page.
        if (r.NuovaPagina) p.NewPage();
        p.Font.Bold = r.Grassetto;
        p.Print(r.Testo);
    }
}

void ImpostaColpi(ui::UpDown& da, ui::Label& etichettaDa, ui::UpDown& a, ui::Label& etichettaA) {
    for (ui::UpDown* u : {&da, &a}) {
        u->SetMin(1);
        u->SetMax(ColpoMassimo);
    }
    da.Buddy = &etichettaDa;
    a.Buddy = &etichettaA;
    da.SetValue(1);
    a.SetValue(9);
}

} // namespace cyclometry
