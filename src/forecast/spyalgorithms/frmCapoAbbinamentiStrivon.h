#pragma once
// The numbers to play after a draw: the capogioco's value, the values of its paired algorithms
// and its paired numbers, on the game wheels for the colpi. A new window opens at every request,
// each a little below and right of the ones already open; it prints its own picture and writes
// a four-line text file.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>
#include <string>

namespace forecast::strivon {

class frmCapoAbbinamentiStrivon : public ui::Form {
public:
    static constexpr const char* FormName = "frmCapoAbbinamentiStrivon";
    frmCapoAbbinamentiStrivon();

    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", i == 0 ? ui::Rect{120, 180, 2400, 255} : ui::Rect{120, 600, 7200, 255},
                                           i == 0 ? "Numeri da giocare su" : "", i);
    }};
    ui::TextBox txtRuote{*this, "txtRuote", {2580, 120, 4740, 315}};
    ui::Label Label2{*this, "Label2", {120, 1080, 1200, 255}, "Capogioco :"};
    ui::TextBox txtCapoGioco{*this, "txtCapoGioco", {1380, 1020, 720, 315}};
    ui::Label lblMultiSegnalazione{*this, "lblMultiSegnalazione", {2220, 1080, 5100, 255}};
    ui::Label Label4{*this, "Label4", {120, 1560, 3300, 255}, "Abbinamenti ricavati da algoritmi :"};
    ui::TextBox txtAbbinamentiAlgoritmi{*this, "txtAbbinamentiAlgoritmi", {3480, 1500, 3840, 315}};
    ui::Label Label5{*this, "Label5", {120, 2040, 3300, 255}, "Abbinamenti ricavati dal capogioco :"};
    ui::TextBox txtAbbinamentiCapogioco{*this, "txtAbbinamentiCapogioco", {3480, 1980, 3840, 315}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {3480, 2580, 1200, 375}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {4800, 2580, 1200, 375}, "File"};
    ui::CommandButton cmdOk{*this, "cmdOk", {6120, 2580, 1200, 375}, "Ok"};

    // The date of the file's first line: the search window's, as it stands when the file is written.
    std::function<std::string()> DataGiocata;

    // The play the search hands over, written in the four boxes and kept for the text file.
    struct Giocata {
        std::string Ruote, CapoGioco, AbbinamentiAlgoritmi, AbbinamentiCapogioco;
    };
    void Mostra(const Giocata& g);

    void cmdStampa_Click();
    void cmdPrintToFile_Click();

private:
    void Form_Load();
    Giocata giocata_;
};

} // namespace forecast::strivon
