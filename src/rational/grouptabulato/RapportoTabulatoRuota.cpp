/*
 * Builds the report's default name by cutting fixed positions out of the date text; separators are
 * skipped without being checked.
 */
#include "common/SoloCalcolo.h"

#include "rational/grouptabulato/RapportoTabulatoRuota.h"

namespace rational::grouptabulato {

std::string FileTabulatoRuota(std::string_view sigla, std::string_view data) {
    std::string f(sigla);
    f += data.substr(0, 2);
    if (data.size() > 3) f += data.substr(3, 2);
    if (data.size() >= 2) f += data.substr(data.size() - 2);
    return f;
}

} // namespace rational::grouptabulato
