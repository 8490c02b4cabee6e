#pragma once
// "Tabella probabilistica (decine)": the probabilistic table of one Lotto wheel in nine
// decine, with its file, its printout and any number of grid windows over it.
#include "rational/probtables/FinestraTabellaRuota.h"

namespace rational::probtables {

class frmGeneraTabella : public FinestraTabellaRuota {
public:
    static constexpr const char* FormName = "frmGeneraTabella";
    frmGeneraTabella();

    ui::CommandButton cmdExcel{&fraContenitore, "cmdExcel", {12000, 540, 900, 435}, "Excel"};
    ui::CommandButton cmdTabella{&fraContenitore, "cmdTabella", {13800, 540, 495, 435}, "T"};

private:
    void ApriTabellaPR();
};

} // namespace rational::probtables
