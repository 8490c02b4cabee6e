/*
 * Holds the controls of the layout F window as members, built in place with their parent, name and
 * rectangle. The constructor passes them to the base class through Spinner and Collega, and
 * StampaProva supplies the dots of the test print. A spinner added here has no tie to a measure
 * until the constructor makes one.
 */
#pragma once
// Calibration of the second SuperEnalotto slip (layout F), a form that lies on its long
// side and is printed turned onto a portrait page: margins of number 1, distance between
// the two panels, dot size, distances between the dots, size of the slip; test slip with
// every box of both panels and their SuperStar grids.
#include "bets/slips/CalibrazioneSchedina.h"

namespace bets {

// Members are constructed in the order written, after the base class. A frame must therefore stand
// above the controls that take its address, and the base constructor cannot use any control yet.
class frmProvaStampaF : public CalibrazioneSchedina {
public:
    // Static, so it can be passed to the base constructor before the members exist.
    static constexpr const char* FormName = "frmProvaStampaF";
    frmProvaStampaF();

    // Spans the top of the window; the frames below start at 60 + 3075 + 120 = 3255.
    ui::Image Image1{*this, "Image1", {120, 60, 9540, 3075}};

    // Four frames 2310 wide stand 100 apart: 120 + 2310 + 100 = 2530, then 4940 and 7350, ending
    // at 9660 within the client width of 9780. Widening one means moving those to its right.
    ui::Frame fraMargini{*this, "fraMargini", {120, 3255, 2310, 1935}, "Margini (del numero 1)"};
    ui::Label Label1{&fraMargini, "Label1", {120, 345, 900, 255}, "Superiore"};
    ui::Label lblMargineSup{&fraMargini, "lblMargineSup", {1020, 315, 735, 285}};
    // Placed from the frame's corner and touching its label: 1020 + 735 = 1755.
    ui::UpDown UpDownMargineSuperiore{&fraMargini, "UpDownMargineSuperiore", {1755, 315, 255, 285}};
    ui::Label Label2{&fraMargini, "Label2", {120, 825, 900, 255}, "Sinistro"};
    ui::Label lblMargineSin{&fraMargini, "lblMargineSin", {1020, 795, 735, 285}};
    ui::UpDown UpDownMargineSinistro{&fraMargini, "UpDownMargineSinistro", {1755, 795, 255, 285}};

    ui::Frame fraPannelli{*this, "fraPannelli", {2530, 3255, 2310, 1935}, "Distanza del n. 1 tra i pannelli"};
    ui::Label Label3{&fraPannelli, "Label3", {120, 345, 900, 255}, "Verticale"};
    ui::Label lblDistanzaPannelli{&fraPannelli, "lblDistanzaPannelli", {1020, 315, 735, 285}};
    ui::UpDown UpDownDistanzaPannelli{&fraPannelli, "UpDownDistanzaPannelli", {1755, 315, 255, 285}};

    ui::Frame fraPunto{*this, "fraPunto", {4940, 3255, 2310, 1935}, "Grandezza del punto"};
    ui::PictureBox Picture1{&fraPunto, "Picture1", {120, 270, 1200, 750}};
    ui::Label lblLato{&fraPunto, "lblLato", {120, 1395, 900, 255}, "Raggio"};
    ui::Label lblLarghezzaPunto{&fraPunto, "lblLarghezzaPunto", {1020, 1365, 735, 285}};
    ui::UpDown UpDownRaggio{&fraPunto, "UpDownRaggio", {1755, 1365, 255, 285}};

    ui::Frame fraDistanza{*this, "fraDistanza", {7350, 3255, 2310, 1935}, "Distanza tra i punti"};
    ui::Label Label4{&fraDistanza, "Label4", {120, 345, 900, 255}, "Verticale"};
    ui::Label lblDistanzaVerticale{&fraDistanza, "lblDistanzaVerticale", {1020, 315, 735, 285}};
    ui::UpDown UpDownDistanzaVerticale{&fraDistanza, "UpDownDistanzaVerticale", {1755, 315, 255, 285}};
    ui::Label Label5{&fraDistanza, "Label5", {120, 825, 900, 255}, "Orizzontale"};
    ui::Label lblDistanzaOrizzontale{&fraDistanza, "lblDistanzaOrizzontale", {1020, 795, 735, 285}};
    ui::UpDown UpDownDIstanzaOrizzontale{&fraDistanza, "UpDownDIstanzaOrizzontale", {1755, 795, 255, 285}};

    ui::Frame fraDimensioni{*this, "fraDimensioni", {120, 5340, 4720, 1230}, "Dimensioni area di stampa"};
    ui::Label Label6{&fraDimensioni, "Label6", {120, 495, 800, 255}, "Altezza"};
    ui::TextBox txtAltezzaScheda{&fraDimensioni, "txtAltezzaScheda", {960, 435, 1200, 330}};
    ui::Label Label7{&fraDimensioni, "Label7", {2400, 495, 900, 255}, "Larghezza"};
    ui::TextBox txtLarghezzaScheda{&fraDimensioni, "txtLarghezzaScheda", {3360, 435, 1200, 330}};

    ui::CommandButton cmdReimposta{*this, "cmdReimposta", {4940, 5580, 900, 735}, "Reimposta"};
    ui::CommandButton cmdOk{*this, "cmdOk", {5900, 5580, 900, 735}, "OK"};
    ui::CommandButton cmdProva{*this, "cmdProva", {6860, 5580, 900, 735}, "Prova"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7820, 5580, 900, 735}, "?"};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {8780, 5580, 900, 735}, "Esci"};

protected:
    // Takes riga by reference, so the step number outlives an exception thrown while printing.
    void StampaProva(int& riga) override;
};

} // namespace bets
