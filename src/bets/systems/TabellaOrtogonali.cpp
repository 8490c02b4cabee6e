#include "bets/systems/TabellaOrtogonali.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"

#include <system_error>

namespace bets {

std::string_view TabellaOrtogonaliSpedita() {
    static constexpr unsigned char kTabella[] = {
#include "TabellaOrtogonali.inc"
    };
    return {reinterpret_cast<const char*>(kTabella), sizeof kTabella};
}

std::optional<GruppiDaFormare> CaricaTabellaOrtogonali(const std::filesystem::path& file, int n, std::string& errore) {
    std::error_code ec;
    // A table that can't be told present (a folder that can't be read) is no missing
    // table: the read below says what is wrong with it.
    if (!std::filesystem::exists(file, ec) && !ec) {
        // Made only while still missing: a table another program made or edited meanwhile is read. Not
        // made (another program writing in the folder), the shipped table serves as the file would, and
        // the next run makes it: nothing is lost, so the refusal is not told.
        common::ContenutoLetto mancante = common::ContenutoLetto::Mancante();
        if (!common::SalvaFileLetto(file, std::string(TabellaOrtogonaliSpedita()), mancante) &&
            !common::EsisteSulDisco(file)) {
            common::RifiutoSalvataggio(file);
            return RigaTabellaOrtogonali(TabellaOrtogonaliSpedita(), n, file, errore);
        }
    }
    return LeggiTabellaOrtogonali(file, n, errore);
}

} // namespace bets
