/*
 * Ties the shared highlight dialog to the choices and the grid of the 10eLotto, with ten sorte
 * captions from one number to ten.
 */
#include "archive/drawlists/frmEvidenziaElenco10eLotto.h"

#include "archive/drawlists/frmElenco10eLotto.h"

namespace archive {

frmEvidenziaElenco10eLotto::frmEvidenziaElenco10eLotto()
    : DialogoEvidenziaElenco(FormName, Scelta10eLotto(), frmElenco10eLotto::FormName,
                             {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove", "Dieci"}) {
    SetCaption("Evidenzia in elenco estrazioni 10eLotto");
    Frame3.SetCaption("Sorte minima da rilevare");
}

} // namespace archive
