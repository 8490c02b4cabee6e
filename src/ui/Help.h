#pragma once
// Where a help topic is shown. The help that goes with the program is a folder "Help" of
// pages: "Help" beside the help file, or else the one installed beside the executable. The
// folder's "argomenti.txt" maps topics to pages, one "<topic> <page>[#section]" a line
// (lines starting with '#' are comments). A topic is a context number, a window's name (what
// F1 opens in a window without a help button of its own) or a page itself ("page.html#section",
// as the help search offers them). A topic the map does not list opens "<topic>.html" when
// the folder has it, otherwise the contents "index.html".
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// The largest help file read (a page, the map): far more than any page of the program's.
inline constexpr std::uintmax_t MaxHelpFile = std::uintmax_t{4} << 20;

// The page to show for the topic (0 or "" the contents), with its "#section" when the map
// names one; "" when neither folder holds the page or the contents. helpFile may be followed
// by "::/<topic>" or " ><window>", as help calls name them.
std::string HelpPage(const std::string& helpFile, int context);
std::string HelpPage(const std::string& helpFile, const std::string& topic);

// A section of the help that holds every word searched for.
struct HelpMatch {
    std::string Topic; // "page.html#section", or "page.html" for the page's opening text
    std::string Title; // "Page title › Section title"
};

// The sections of the help pages whose title or text hold every word of the text (case,
// accents and the last vowel of a longer word left aside: "lunghetta" finds "lunghette"):
// the sections whose titles hold the words first, each kind by how often the words stand in
// it, then in the order of the contents. Empty for a text without words or without help.
std::vector<HelpMatch> SearchHelp(const std::string& helpFile, const std::string& text);

// The help files the calls above could not read since this was last asked (a pipe, a device,
// a folder or a file larger than MaxHelpFile in a page's or the map's place: read as nothing,
// never waited on), each as "<file> (<why>)", and the pages refused for lying outside the help
// folder, named by the map's line or the page and link that lead there; asking empties the list.
std::vector<std::string> HelpFaults();
// The message that tells the user those files: "Impossibile leggere il file della guida …" for
// one, "… i file della guida …" for several; "" for none.
std::string HelpFaultsMessage(const std::vector<std::string>& faults);

// The page a link of a help page leads to (fromPage the page shown, href the link as the page
// writes it, "page.html#section", "#section", or as a browser placed it, in full), with its
// section; "" when it leads outside the help folder that page lies in (through "..", or to a
// place outside it named in full), which HelpFaults then names with the page and the link, or to
// a page that can't be read. A place inside the folder that a link of the system leads out of
// (a folder "doc" that stands for "/") is outside too. Links to the web are not pages of the help
// and never come here.
std::string HelpLink(const std::string& fromPage, const std::string& href);

// Whether a link of a help page that names a scheme of its own ("https://…", "smb://…") goes to
// the desktop: a web page (http, https) or a mail (mailto) does; any other opens nothing, and
// HelpFaults names it with the page and the link.
bool HelpWebLink(const std::string& fromPage, const std::string& url);

// The title and text of one section of a help page, tags out, as the search reads it: from
// the heading that carries the id to the next heading that carries one ("" the page's opening
// text). "" when the page has no such section.
std::string HelpSectionText(const std::string& pagePath, const std::string& section);

} // namespace ui
