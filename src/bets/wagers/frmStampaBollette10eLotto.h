#pragma once
// The range dialog of the 10eLotto bet window's slip print, "Stampa bollette 10eLotto".
#include "bets/wagers/IntervalloBollette.h"

namespace bets {

class frmStampaBollette10eLotto : public IntervalloBollette {
public:
    static constexpr const char* FormName = "frmStampaBollette10eLotto";
    frmStampaBollette10eLotto() : IntervalloBollette(FormName, "Stampa bollette 10eLotto") {}

protected:
    FinestraGiocate& Finestra() override;
};

} // namespace bets
