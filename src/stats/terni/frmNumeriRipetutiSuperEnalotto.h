#pragma once
// "Numeri/Coppie/Terzine ripetute" of the SuperEnalotto: the numbers, pairs and triples of
// the six numbers drawn at least twice in a period, and the draws of the one clicked.
#include "stats/terni/frmNumeriRipetuti.h"

namespace stats {

class frmNumeriRipetutiSuperEnalotto : public FinestraNumeriRipetuti {
public:
    static constexpr const char* FormName = "frmNumeriRipetutiSuperEnalotto";
    frmNumeriRipetutiSuperEnalotto() : FinestraNumeriRipetuti(FormName, true) {}
};

} // namespace stats
