#include "rational/probtables/frmGeneraTabella.h"
#include "rational/probtables/frmGeneraTabella15.h"
#include "rational/probtables/frmGeneraTabellaSedi.h"
#include "rational/probtables/frmGeneraTabellaSestine.h"
#include "rational/probtables/frmGeneraTabellaSuper.h"
#include "rational/probtables/frmTabellaPR.h"
#include "ui/Registro.h"

namespace rational::probtables {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmGeneraTabella>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabella15>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabellaSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabellaSestine>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabellaSedi>(ui::Instancing::Single);
    // A new grid window for every "T" of the decade table.
    ui::RegisterForm<frmTabellaPR>(ui::Instancing::NewPerOpen);
}

} // namespace rational::probtables
