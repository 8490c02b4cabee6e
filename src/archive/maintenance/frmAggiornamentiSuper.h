#pragma once
// Update of the SuperEnalotto archive from an update file.
#include "archive/maintenance/AggiornamentiDaFile.h"

namespace archive {

class frmAggiornamentiSuper : public AggiornamentiDaFile {
public:
    static constexpr const char* FormName = "frmAggiornamentiSuper";
    frmAggiornamentiSuper() : AggiornamentiDaFile(FormName, true) {}
};

} // namespace archive
