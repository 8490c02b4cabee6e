#pragma once
// "Tabella probabilistica (quindicine)": the probabilistic table of one Lotto wheel in six
// quindicine, with its file and its printout.
#include "rational/probtables/FinestraTabellaRuota.h"

namespace rational::probtables {

class frmGeneraTabella15 : public FinestraTabellaRuota {
public:
    static constexpr const char* FormName = "frmGeneraTabella15";
    frmGeneraTabella15();

    ui::CommandButton cmdExcel{&fraContenitore, "cmdExcel", {12000, 540, 900, 435}, "Excel"};
};

} // namespace rational::probtables
