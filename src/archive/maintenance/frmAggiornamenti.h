#pragma once
// Update of the Lotto archive from an update file exported by another installation or
// downloaded from the site.
#include "archive/maintenance/AggiornamentiDaFile.h"

namespace archive {

class frmAggiornamenti : public AggiornamentiDaFile {
public:
    static constexpr const char* FormName = "frmAggiornamenti";
    frmAggiornamenti() : AggiornamentiDaFile(FormName, false) {}
};

} // namespace archive
