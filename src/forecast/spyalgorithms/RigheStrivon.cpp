#include "common/SoloCalcolo.h"
#include "forecast/spyalgorithms/RigheStrivon.h"

#include "vb/vb.h"

namespace forecast::strivon {

TestiRigaStrivon TestiRiga(const RigaAlgoritmoSpia& riga, int valore, int casi) {
    TestiRigaStrivon t;
    t.Descrizione = algoritmi::DescrizioneAlgoritmo(riga.Algoritmo);
    t.PresQuantita = vb::ADestra(riga.Presenze, 5) + " / " + vb::ADestra(riga.Quantita, 5);
    // A row exists only for a spy with cases, so the share always has a divisor.
    const double quota = casi > 0 ? riga.Presenze * 100.0 / casi : 0.0;
    // The decimal separator is the system's, a comma on the Italian settings the program runs on.
    t.Percentuale = vb::ADestra(vb::Format(quota, "00.0", true), 5) + " %";
    t.Valore = vb::ADestra(valore, 2);
    t.Casi = vb::ADestra(casi, 4);
    t.Codice = algoritmi::CodiceAlgoritmo(riga.Algoritmo);
    return t;
}

std::string TestoSortiteSpia(algoritmi::TipoSpia tipo, int valore, int sortite) {
    const char* cosa = tipo == algoritmi::TipoSpia::Numero  ? "Sortite del numero "
                       : tipo == algoritmi::TipoSpia::Somma ? "Sortite della somma "
                                                            : "Sortite della differenza ";
    return cosa + vb::Str(valore) + " sulle ruote di ricerca nel periodo considerato: " + vb::Str(sortite);
}

} // namespace forecast::strivon
