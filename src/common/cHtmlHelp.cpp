#include "common/cHtmlHelp.h"

#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Help.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace common {

namespace {

void Mostra(const cHtmlHelp& guida, const std::string& file, std::int32_t context) {
    // A viewer that fails must not stop the window that asked for help.
    try {
        ui::app().platform().ShowHelp(file, context);
    } catch (...) {
    }
    // Without a page the viewer shows nothing: a help command must not seem to do nothing.
    if (guida.PaginaGuida(context).empty())
        ui::MsgBox("La guida non è disponibile: nessuna pagina di aiuto per questo argomento.", ui::vbInformation,
                   "Aiuto");
}

} // namespace

std::string cHtmlHelp::PaginaGuida(std::int32_t TopicNum) const { return ui::HelpPage(NomeFileGuida(), TopicNum); }

std::string cHtmlHelp::NomeFileGuida() const {
    auto at = HelpFile.find("::/");
    if (at == std::string::npos) return HelpFile;
    return vb::Trim(std::string_view(HelpFile).substr(0, at));
}

void cHtmlHelp::DisplayContext(std::int32_t TopicNum) const { Mostra(*this, NomeFileGuida(), TopicNum); }

void cHtmlHelp::DisplayTOC() const { Mostra(*this, NomeFileGuida(), 0); }

void cHtmlHelp::DisplaySearch() const { Mostra(*this, NomeFileGuida(), 0); }

void cHtmlHelp::HelpContext(std::int32_t TopicNum, std::string_view laVentana) const {
    std::string file = NomeFileGuida();
    if (!laVentana.empty()) file += " >" + std::string(laVentana);
    Mostra(*this, file, TopicNum);
}

} // namespace common
