#pragma once
// The program's help file: each window's help button opens the window's own topic by
// its context number, the main window's help menu the contents and the search. The
// platform's help viewer stands in for the HTML Help control: it shows the program's own
// pages (ui/Help.h: the folder "Help" beside the help file or beside the program, whose
// map gives each topic its page). When no page is there the user is told so in a
// message; a failing viewer never reaches the user.
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class Form;
}

namespace common {

class cHtmlHelp {
public:
    // Owner of the help window: the main window.
    ui::Form* hwnd = nullptr;
    // Full path of the help file, possibly followed by "::/" and a topic inside it.
    std::string HelpFile;

    // The topic of that context number.
    void DisplayContext(std::int32_t TopicNum) const;
    // The contents; the search of the help ("Cerca argomento"), a window that finds the
    // sections of the pages holding a word. F1 in a window: common/GuidaArgomenti.h.
    void DisplayTOC() const;
    void DisplaySearch() const;
    // What a window's help button calls: the topic, in the named help window when
    // laVentana is not empty.
    void HelpContext(std::int32_t TopicNum, std::string_view laVentana = {}) const;

    // HelpFile up to "::/", blanks trimmed; HelpFile whole when it has none.
    std::string NomeFileGuida() const;
    // The page the viewer shows for that context number (0 the contents), with its
    // "#section", "" when none.
    std::string PaginaGuida(std::int32_t TopicNum) const;
};

} // namespace common
