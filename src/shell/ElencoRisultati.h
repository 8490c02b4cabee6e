#pragma once
// The print and the text report of a result list with its title, as the shared result
// windows of the tabulato windows make them.
#include <string>
#include <vector>

namespace ui {
class ListBox;
}

namespace shell {

// Prints an empty line, the title, an empty line and the list's lines in Courier New
// 12 after the print dialog; nothing for an empty list or a cancelled dialog. A failure
// while printing still ends the document, so what was printed comes out.
void StampaElenco(const std::string& titolo, const ui::ListBox& lista);
void StampaElenco(const std::string& titolo, const std::vector<std::string>& elenco);

// Writes ten blanks, the title, the list's lines and 50 "_" as lines of a text file
// chosen in the save dialog, proposing the default name with the characters a file
// name cannot hold turned into "_". An existing file is added to or rewritten, as the
// user answers. A file that cannot be written gets a message and is left as it was. Refused
// before the dialog when vuoto (the window has nothing to write).
void SalvaElenco(bool vuoto, const std::string& nomePredefinito, const std::string& titolo, const ui::ListBox& lista);
void SalvaElenco(bool vuoto, const std::string& nomePredefinito, const std::string& titolo,
                 const std::vector<std::string>& elenco);

} // namespace shell
