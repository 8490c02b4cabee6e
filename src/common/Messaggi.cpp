#include "common/Messaggi.h"

#include <utility>

namespace common {

namespace {
MostraMessaggio& Mostra() {
    static MostraMessaggio mostra;
    return mostra;
}

std::int16_t PrimoPulsante(std::int32_t stile) {
    switch (stile & 7) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}
} // namespace

void ImpostaMsgBox(MostraMessaggio mostra) { Mostra() = std::move(mostra); }

std::int16_t MsgBox(std::string_view testo, std::int32_t stile, std::string_view titolo) {
    if (Mostra()) return Mostra()(testo, stile, titolo);
    return PrimoPulsante(stile);
}

} // namespace common
