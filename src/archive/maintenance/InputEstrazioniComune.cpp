/*
 * Reads the leading number of a text, so "12a" gives 12, and resets the remembered draw when the
 * program folder has changed.
 */
#include "archive/maintenance/InputEstrazioniComune.h"

namespace archive::inputcomune {

int Numero(const std::string& testo) {
    int v = 0;
    for (char c : testo) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 1000) break;
    }
    return v;
}

Memoria& Aggiorna(Memoria& m) {
    std::string percorso = common::ctx().PercorsoApp.string();
    if (m.percorso != percorso) m = Memoria{percorso};
    return m;
}

} // namespace archive::inputcomune
