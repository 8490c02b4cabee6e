// The files of the weighted scoring method (parameters, ranking, stored plays) as its
// windows read them, whatever they hold: the same bytes stand for each of the three.
#include "Cartella.h"

#include "forecast/scoring/FileKestrel.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace forecast;
    const std::string_view bytes = fuzz::Testo(data, size);
    const auto parametri = LeggiParametri(bytes);
    if (parametri.size() != size / sizeof(RecordParametriMetodo)) std::abort();
    for (const auto& r : parametri) {
        Valore(r.IndiceDal);
        Valore(r.IndiceAl);
        Valore(r.Quanti);
        Testo(r.DataDal);
    }
    ParametriLeggibili(bytes);
    const auto punteggi = LeggiClassifica(bytes);
    if (ClassificaLeggibile(bytes) && size != 90 * sizeof(RecordPunteggio)) std::abort();
    common::Filtro filtro;
    if (OrdinePerPunteggio(punteggi, filtro).size() > 90 || MiglioriDieci(punteggi, filtro).size() > 10) std::abort();
    const auto giocate = LeggiGiocate(bytes);
    if (giocate.size() != size / sizeof(RecordGiocataMetodo)) std::abort();
    for (const auto& g : giocate) {
        for (GiocoKestrel gioco : {GiocoKestrel::Lotto, GiocoKestrel::DieciELotto, GiocoKestrel::SuperEnalotto})
            GiocataPresente(gioco, g);
        NumeriGiocati(g);
        TestoNumeriGiocati(g);
    }
    return 0;
}
