/*
 * Turns the configured help file and a topic number into a request to the help viewer. Topics and
 * contents go through NomeFileGuida, which drops a topic attached to the path, while the search
 * opens a window of its own.
 */
#include "common/cHtmlHelp.h"

#include "common/GuidaArgomenti.h"
#include "common/frmCercaArgomento.h"
#include "ui/App.h"
#include "ui/Help.h"
#include "vb/vb.h"

namespace common {

std::string cHtmlHelp::PaginaGuida(std::int32_t TopicNum) const { return ui::HelpPage(NomeFileGuida(), TopicNum); }

std::string cHtmlHelp::NomeFileGuida() const {
    // "guida.chm ::/a.htm" gives "guida.chm"; the blank before the separator goes too.
    auto at = HelpFile.find("::/");
    if (at == std::string::npos) return HelpFile;
    return vb::Trim(std::string_view(HelpFile).substr(0, at));
}

void cHtmlHelp::DisplayContext(std::int32_t TopicNum) const { MostraGuida(NomeFileGuida(), std::to_string(TopicNum)); }

void cHtmlHelp::DisplayTOC() const { MostraGuida(NomeFileGuida(), "0"); }

// The search of the program's help viewer: a word finds the sections of the pages that hold it.
void cHtmlHelp::DisplaySearch() const {
    ui::Form& cerca = ui::form<frmCercaArgomento>();
    if (cerca.Loaded()) cerca.Show();
}

void cHtmlHelp::HelpContext(std::int32_t TopicNum, std::string_view laVentana) const {
    std::string file = NomeFileGuida();
    // A window named "main" makes the file text "guida.chm >main".
    if (!laVentana.empty()) file += " >" + std::string(laVentana);
    MostraGuida(file, std::to_string(TopicNum));
}

} // namespace common
