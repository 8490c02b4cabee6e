/*
 * Sets up the quindicine window; the base class does the work, given the Excel button.
 */
#include "rational/probtables/frmGeneraTabella15.h"

namespace rational::probtables {

frmGeneraTabella15::frmGeneraTabella15()
    : FinestraTabellaRuota(FormName, "Tabella probabilistica (quindicine)", Variante::Quindicine) {
    excel_ = &cmdExcel;
}

} // namespace rational::probtables
