#include "common/cHtmlHelp.h"

#include "ui/App.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace common {

namespace {


void Mostra(const std::string& file, std::int32_t context) {
    // A viewer that fails must not stop the window that asked for help.
    try {
        ui::app().platform().ShowHelp(file, context);
    } catch (...) {
    }
}

} // namespace

std::string cHtmlHelp::NomeFileGuida() const {
    auto at = HelpFile.find("::/");
    if (at == std::string::npos) return HelpFile;
    return vb::Trim(std::string_view(HelpFile).substr(0, at));
}

void cHtmlHelp::DisplayContext(std::int32_t TopicNum) const { Mostra(NomeFileGuida(), TopicNum); }

void cHtmlHelp::DisplayTOC() const { Mostra(NomeFileGuida(), 0); }

void cHtmlHelp::DisplaySearch() const { Mostra(NomeFileGuida(), 0); }

void cHtmlHelp::HelpContext(std::int32_t TopicNum, std::string_view laVentana) const {
    std::string file = NomeFileGuida();
    if (!laVentana.empty()) file += " >" + std::string(laVentana);
    Mostra(file, TopicNum);
}

} // namespace common
