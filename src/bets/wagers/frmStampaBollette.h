#pragma once
// The range dialog of the Lotto bet window's slip print, "Stampa bollette".
#include "bets/wagers/IntervalloBollette.h"

namespace bets {

class frmStampaBollette : public IntervalloBollette {
public:
    static constexpr const char* FormName = "frmStampaBollette";
    frmStampaBollette() : IntervalloBollette(FormName, "Stampa bollette") {}

protected:
    FinestraGiocate& Finestra() override;
};

} // namespace bets
