#pragma once
// Export of the newest Lotto draws to an update file.
#include "archive/maintenance/EsportazioneArchivio.h"

namespace archive {

class frmEsportazione : public EsportazioneArchivio {
public:
    static constexpr const char* FormName = "frmEsportazione";
    frmEsportazione() : EsportazioneArchivio(FormName, false) {}
};

} // namespace archive
