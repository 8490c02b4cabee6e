#pragma once
// Where a help topic is shown. The help that goes with the program is a folder "Help" of
// pages: "Help" beside the help file, or else the one installed beside the executable. The
// folder's "argomenti.txt" maps topic numbers to pages, one "<topic> <page>[#section]" a
// line (lines starting with '#' are comments); a topic it does not list opens
// "<topic>.html" when the folder has it, otherwise the contents "index.html".
#include <string>

namespace ui {

// The page to show for the topic (0 the contents), with its "#section" when the map names
// one; "" when neither folder holds the page or the contents. helpFile may be followed by
// "::/<topic>" or " ><window>", as help calls name them.
std::string HelpPage(const std::string& helpFile, int context);

} // namespace ui
