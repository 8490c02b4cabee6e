#pragma once
// " Piramide": sixty number boxes whose two-digit forms make the first row of the digit
// pyramid, and " Sviluppo piramide", the view that shows its rows on a scrolling sheet and
// prints them.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"

#include <string>

namespace forecast::named {

// True while the input window sizes the view: the view's own layout then waits.
inline bool BloccoRidimensionamento = false;

class frmPiramide : public ui::Form {
public:
    static constexpr const char* FormName = "frmPiramide";
    frmPiramide();

    ui::Label Label1{*this, "Label1", {1733, 120, 4215, 255}, "Input numeri"};
    ui::ControlArray<ui::TextBox> txtNumero{ui::Range(0, 59), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtNumero", ui::Rect{240 + 480 * (i % 15), 720 + 720 * (i / 15), 375, 375},
                                             "", i);
    }};
    ui::ControlArray<ui::Label> lblDescrizione{ui::Range(0, 59), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblDescrizione", ui::Rect{240 + 480 * (i % 15), 1080 + 720 * (i / 15), 375, 255},
                                           "", i);
    }};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {1643, 3840, 1875, 375}, "Cancella numeri"};
    ui::CommandButton cmdElabora{*this, "cmdElabora", {4043, 3840, 1875, 375}, "Visualizza piramide"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6840, 3840, 495, 375}, "?"};

private:
    void txtNumero_Change(int Index);
    void cmdElabora_Click();
};

class frmVediPiramide : public ui::Form {
public:
    static constexpr const char* FormName = "frmVediPiramide";
    frmVediPiramide();

    ui::PictureBox Picture1{*this, "Picture1", {120, 120, 8646, 4544}};
    ui::ControlArray<ui::Label> lblPiramide{ui::Range(0, 119), [this](int i) {
        return std::make_unique<ui::Label>(&Picture1, "lblPiramide", ui::Rect{200, 30, 1800, 250}, "", i);
    }};
    ui::FlatScrollBar VScroll1{*this, "VScroll1", {8876, 120, 255, 4544}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {4068, 4794, 495, 495}};

    // The pyramid's rows on the sheet, the first row first.
    void Mostra(const std::string& primaRiga);
    // Each row's text, the first row first.
    std::vector<std::string> Righe() const;

private:
    void Form_Resize();
    void VScroll1_Change();
    void cmdStampa_Click();
    // The rows as written on the sheet, the first row first: the printout takes them.
    std::vector<std::string> righe_;
};

} // namespace forecast::named
