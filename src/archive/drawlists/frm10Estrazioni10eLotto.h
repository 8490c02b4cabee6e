#pragma once
// The 10eLotto draws ten at a time, each formed from the Lotto draw of the same index;
// adds the classes of the numbers drawn, and not drawn, in the previous draw.
#include "archive/drawlists/ConsultaDieci.h"
#include "ui/Palette.h"

#include <set>

namespace archive {

class frm10Estrazioni10eLotto : public ConsultaDieci {
public:
    static constexpr const char* FormName = "frm10Estrazioni10eLotto";
    frm10Estrazioni10eLotto();

    ui::Image imgLogo{*this, "imgLogo", {240, 120, 1488, 864}};
    ui::ControlArray<ui::Label> Label1{{0, 1, 4}, [this](int i) {
        const int x = i == 4 ? 120 : (i == 0 ? 1365 : 2400);
        const char* testo = i == 4 ? "N. Estraz." : (i == 0 ? "Data" : "Numeri estratti");
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{x, 1320, i == 1 ? 2000 : 900, 300}, testo, i);
    }};

    // Forms the 10eLotto draw of Lotto draw n: into row r, or, with r below 0, as the
    // previous draw (its numbers, or nothing when it can't be formed).
    EstrattiPrecedenti CalcolaRiga10eLotto(std::int32_t n, int r);

protected:
    std::int32_t Totale() const override;
    void Intestazione(std::int32_t n, std::string& numeroAnno, std::string& data) override;
    void RiempiRiga(std::int32_t n, int r) override { CalcolaRiga10eLotto(n, r); }
    std::vector<EstrattiPrecedenti> Precedenti() override;
    ui::Color ColoreTesto(int) const override { return ui::BluScuro; }
    int ContestoGuida() const override { return 11010; }
    std::string TitoloStampa() const override { return "Quintara - Stampa estrazioni 10eLotto"; }
    void StampaTesta() override;
    void StampaRiga(int r) override;

private:
    // Draws already told as impossible: the message comes once per draw while the window lives.
    std::set<std::int32_t> avvisate_;
};

} // namespace archive
