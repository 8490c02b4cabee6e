#pragma once
// The decade follow-up search over the six main numbers of the SuperEnalotto draws: the same
// window as on Lotto, without wheels, seats, sums panel or comparison.
#include "rational/probtables/FinestraRicerca9_18_27.h"

namespace rational::probtables {

class frmRicerca9_18_27Super : public FinestraRicerca9_18_27 {
public:
    static constexpr const char* FormName = "frmRicerca9_18_27Super";
    frmRicerca9_18_27Super();

    ui::Image imgLogo{&Frame1[1], "imgLogo", {240, 360, 5610, 735}};

protected:
    bool LeggiRuote(std::vector<int>& ruote) override;
    std::string DescrizioneRuote() override { return "SuperEnalotto"; }
    std::vector<ui::Control*> UsabiliInRicerca() override { return {}; }

private:
    void Form_Load();
};

} // namespace rational::probtables
