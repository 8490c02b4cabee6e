#pragma once
// The tips window "Suggerimento del giorno": one tip at a time from the tips file
// "\Dati\TIPOFDAY.TXT" of the program folder, or else the one installed beside the
// program, paged forwards and backwards, with the start-up switch.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"

#include <string>
#include <vector>

namespace shell {

class frmTip : public ui::Form {
public:
    static constexpr const char* FormName = "frmTip";
    frmTip();

    // Reads the tips file, one tip per line, and shows the first; false when the name
    // is empty or names no file.
    bool LoadTips(const std::string& file);
    // Shows the current tip; with no tips it changes nothing.
    void DisplayCurrentTip();

    ui::PictureBox Picture1{*this, "Picture1", {120, 120, 5295, 2715}};
    ui::Image Image1{&Picture1, "Image1", {120, 120, 480, 480}};
    ui::Label Label1{&Picture1, "Label1", {720, 180, 4000, 255}, "Lo sapevate che..."};
    ui::Label lblTipText{&Picture1, "lblTipText", {720, 600, 4400, 1900}};
    ui::CommandButton cmdPrevTip{*this, "cmdPrevTip", {120, 3000, 1700, 375}, "<-----  &Precedente"};
    ui::CommandButton cmdNextTip{*this, "cmdNextTip", {1980, 3000, 1700, 375}, "&Successivo  ----->"};
    ui::CheckBox chkLoadTipsAtStartup{*this, "chkLoadTipsAtStartup", {120, 3540, 3500, 255},
                                      "&Mostra i suggerimenti all'avvio"};
    // A caption as well as its picture: the platform may have no picture to show.
    ui::CommandButton cmdOk{*this, "cmdOk", {4200, 3420, 1215, 400}, "OK"};

private:
    void Form_Load();
    void SuggerimentoSuccessivo();
    void SuggerimentoPrecedente();

    std::vector<std::string> tips_;
    int current_ = 0; // from 1; 0 before the first tip is chosen
};

} // namespace shell
