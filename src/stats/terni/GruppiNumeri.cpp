/*
 * Turns a kind of group and a digit into lists of numbers: the gemelli and the whole 1 to 90 come
 * back as one list, a digit of 0 or more picks a single group, and a negative one yields the
 * kind's full range.
 */
#include "stats/terni/GruppiNumeri.h"

#include "common/GruppiNumeri.h"

namespace stats {

namespace {

common::TipoGruppi Tabella(TipoGruppo tipo) {
    switch (tipo) {
    case TipoGruppo::Cadenza: return common::TipoGruppi::Cadenza;
    case TipoGruppo::Figura: return common::TipoGruppi::Figura;
    case TipoGruppo::Quindicina: return common::TipoGruppi::Quindicina;
    default: return common::TipoGruppi::DecinaNaturale;
    }
}

} // namespace

std::vector<std::vector<int>> GruppiNumeri(TipoGruppo tipo, int cifra) {
    if (tipo == TipoGruppo::Gemelli) return {common::GruppoDi(common::TipoGruppi::Gemelli, 1)};
    if (tipo == TipoGruppo::Tutti) return {common::SerieNumeri(1, 1, 90)};
    if (cifra >= 0) return {common::GruppoDi(Tabella(tipo), cifra)};
    // Both ends of the range are included, so the result holds ultima - prima + 1 groups, in digit
    // order.
    const int prima = CifreGruppo[static_cast<int>(tipo)][0], ultima = CifreGruppo[static_cast<int>(tipo)][1];
    // Every decina at once is the cabalistic one.
    const common::TipoGruppi t = tipo == TipoGruppo::Decina ? common::TipoGruppi::DecinaCabalistica : Tabella(tipo);
    std::vector<std::vector<int>> gruppi;
    for (int d = prima; d <= ultima; ++d) gruppi.push_back(common::GruppoDi(t, d));
    return gruppi;
}

} // namespace stats
