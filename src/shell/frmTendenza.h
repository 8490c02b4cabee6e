#pragma once
// "  Tendenza a breve": the short-term tendency of one tabulato window; a new window
// for every request. Its Tag holds the wheel index 0 to 11.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <string>
#include <vector>

namespace shell {

class frmTendenza : public ui::Form {
public:
    static constexpr const char* FormName = "frmTendenza";
    frmTendenza();
    // A new tendency window with its description, the wheel of its report name (Tag) and its lines.
    static frmTendenza& Apri(const std::string& descrizione, const std::string& ruota,
                             const std::vector<std::string>& righe);

    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 120, 5400, 255}};
    ui::Frame EstrazioneNumero{*this, "EstrazioneNumero", {120, 420, 5400, 4300}};
    ui::ListBox lstPronostico{&EstrazioneNumero, "lstPronostico", {120, 240, 5160, 3400}};
    ui::CommandButton cmdStampa{&EstrazioneNumero, "cmdStampa", {120, 3780, 700, 400}};
    ui::CommandButton cmdPrintToFile{&EstrazioneNumero, "cmdPrintToFile", {900, 3780, 700, 400}};
    ui::CommandButton cmdOk{&EstrazioneNumero, "cmdOk", {4080, 3780, 1200, 400}, "Ok"};

private:
    std::vector<std::string> righe_;
};

} // namespace shell
