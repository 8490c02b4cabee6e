/*
 * Declares the hooks through which the SuperEnalotto form fills and prints the pages of
 * ConsultaDieci, together with its own column headings and help context.
 */
#pragma once
// The SuperEnalotto archive ten draws at a time: six numbers, jolly and superstar a row.
#include "archive/drawlists/ConsultaDieci.h"

namespace archive {

class frm10EstrazioniSuperEnaLotto : public ConsultaDieci {
public:
    static constexpr const char* FormName = "frm10EstrazioniSuperEnaLotto";
    frm10EstrazioniSuperEnaLotto();

    // The index i picks both the place and the caption, so the two tables need one entry for each
    // index from 0 to 4. Index 4, the draw number, stands leftmost at 915 although it comes last.
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 4), [this](int i) {
        static const int x[] = {2040, 3600, 6840, 7560, 915};
        static const char* testi[] = {"Data", "Sestina vincente", "Jolly", "SuperStar", "N. Estraz."};
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{x[i], 1320, i == 1 ? 2000 : i == 2 ? 700 : 900, 300}, testi[i], i);
    }};

protected:
    std::int32_t Totale() const override;
    void Intestazione(std::int32_t n, std::string& numeroAnno, std::string& data) override;
    void RiempiRiga(std::int32_t n, int r) override;
    ui::Color ColoreTesto(int k) const override;
    int ContestoGuida() const override { return 21020; }
    std::string TitoloStampa() const override { return "Quintara - Stampa estrazioni Superenalotto"; }
    void StampaTesta() override;
    void StampaRiga(int r) override;
};

} // namespace archive
