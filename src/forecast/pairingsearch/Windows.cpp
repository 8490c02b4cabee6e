// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/pairingsearch/frmCapogiocoAbbinamenti.h"
#include "forecast/pairingsearch/frmMorvela.h"
#include "forecast/pairingsearch/frmMorvelaSuper.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelte.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelteSuper.h"

namespace forecast {

// Hands the form factory this folder's five window classes, each with its rule for repeated opens:
// four are NewPerOpen and the capogioco search is Single. Code such as frmMorvela then opens a
// window through OpenForm with the class's FormName.
QUINTARA_FINESTRE {
    ui::RegisterForm<pairingsearch::frmMorvela>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<pairingsearch::frmVisualizzaEstrazScelte>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<pairingsearch::frmMorvelaSuper>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<pairingsearch::frmVisualizzaEstrazScelteSuper>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<pairingsearch::frmCapogiocoAbbinamenti>(ui::Instancing::Single);
}

} // namespace forecast
