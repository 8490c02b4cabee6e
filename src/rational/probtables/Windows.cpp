// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "rational/probtables/frmGeneraTabella.h"
#include "rational/probtables/frmGeneraTabella15.h"
#include "rational/probtables/frmGeneraTabellaSedi.h"
#include "rational/probtables/frmGeneraTabellaSestine.h"
#include "rational/probtables/frmGeneraTabellaSuper.h"
#include "rational/probtables/frmRicerca9_18_27.h"
#include "rational/probtables/frmRicerca9_18_27Super.h"
#include "rational/probtables/frmRicerca9_18_27_Comparativa.h"
#include "rational/probtables/frmTabellaPR.h"

namespace rational::probtables {

// Only the grid window is NewPerOpen, and frmGeneraTabella relies on it: each press of "T" opens
// frmTabellaPR by name, connects the result to the current table and places it 400 twips further
// on for every grid already open. With Single, there could not be several grids side by side. The
// table windows and searches are each registered as one instance.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmGeneraTabella>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabella15>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabellaSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabellaSestine>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabellaSedi>(ui::Instancing::Single);
    // A new grid window for every "T" of the decade table.
    ui::RegisterForm<frmTabellaPR>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<frmRicerca9_18_27>(ui::Instancing::Single);
    ui::RegisterForm<frmRicerca9_18_27Super>(ui::Instancing::Single);
    ui::RegisterForm<frmRicerca9_18_27_Comparativa>(ui::Instancing::Single);
}

} // namespace rational::probtables
