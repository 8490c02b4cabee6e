#include "shell/Fine.h"

#include "common/Context.h"

#include <algorithm>

namespace shell {

void Termina(int codice) {
    common::Context& c = common::ctx();
    bool prima = !c.ProgrammaTerminato;
    c.ProgrammaTerminato = true;
    c.CodiceUscita = std::max(c.CodiceUscita, codice);
    c.Estrazioni.Chiudi();
    c.Anni.Chiudi();
    c.SuperEnalotto.Chiudi();
    // The process is gone in the original: windows that are still loaded must not
    // write their settings into the file the reset has just deleted.
    c.IniApp.FileName("");
    if (prima && c.AllaFine) c.AllaFine(c.CodiceUscita);
}

void ProgrammaChiuso() {
    common::Context& c = common::ctx();
    if (c.AllaFine) c.AllaFine(c.CodiceUscita);
}

bool Terminato() { return common::ctx().ProgrammaTerminato; }

} // namespace shell
