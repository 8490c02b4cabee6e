#pragma once
// Export of the newest SuperEnalotto draws to an update file chosen by the user.
#include "archive/maintenance/EsportazioneArchivio.h"

namespace archive {

class frmEsportazioneSuper : public EsportazioneArchivio {
public:
    static constexpr const char* FormName = "frmEsportazioneSuper";
    frmEsportazioneSuper() : EsportazioneArchivio(FormName, true) {}
};

} // namespace archive
