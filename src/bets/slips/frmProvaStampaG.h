/*
 * Holds the controls of the layout G window as members; the constructor binds the spinners to
 * measures and passes the remaining working controls to the base class, while StampaProva supplies
 * the test dots. The tall picture fills the left side, and the settings stand in two columns
 * beside it.
 */
#pragma once
// Calibration of the second 10eLotto slip (layout G): margins of number 1, distance between
// the panels, dot size, distances between the dots, size of the slip; test slip with every
// box of the five panels and the six amount boxes.
#include "bets/slips/CalibrazioneSchedina.h"

namespace bets {

// Declaration order matters: a frame is constructed before the controls that receive its address,
// so a control moved above its frame would be given a parent not yet built.
class frmProvaStampaG : public CalibrazioneSchedina {
public:
    static constexpr const char* FormName = "frmProvaStampaG";
    frmProvaStampaG();

    // Ends at 60 + 4140 = 4200, which leaves 120 before the first column of frames at 4320.
    ui::Image Image1{*this, "Image1", {60, 75, 4140, 7755}};

    // Both columns are 2340 wide with 120 between them: 4320 + 2340 + 120 = 6780, and the second
    // ends at 9120 within the client width of 9240.
    ui::Frame fraMargini{*this, "fraMargini", {4320, 60, 2340, 1335}, "Margini (del numero 1)"};
    ui::Label Label1{&fraMargini, "Label1", {120, 345, 900, 255}, "Superiore"};
    ui::Label lblMargineSuperiore{&fraMargini, "lblMargineSuperiore", {1080, 315, 735, 285}};
    ui::UpDown UpDownMargineSuperiore{&fraMargini, "UpDownMargineSuperiore", {1815, 315, 255, 285}};
    ui::Label Label2{&fraMargini, "Label2", {120, 825, 900, 255}, "Sinistro"};
    ui::Label lblMargineSinistro{&fraMargini, "lblMargineSinistro", {1080, 795, 735, 285}};
    ui::UpDown UpDownMargineSinistro{&fraMargini, "UpDownMargineSinistro", {1815, 795, 255, 285}};

    ui::Frame fraPannelli{*this, "fraPannelli", {6780, 60, 2340, 1335}, "Distanza del n. 1 tra i pannelli"};
    ui::Label Label3{&fraPannelli, "Label3", {120, 345, 900, 255}, "Verticale"};
    ui::Label lblDistanzaPannelli{&fraPannelli, "lblDistanzaPannelli", {1080, 315, 735, 285}};
    ui::UpDown UpDownDistanzaPannelli{&fraPannelli, "UpDownDistanzaPannelli", {1815, 315, 255, 285}};

    // The second row starts 120 under the first: 60 + 1335 + 120 = 1515.
    ui::Frame fraPunto{*this, "fraPunto", {4320, 1515, 2340, 1935}, "Grandezza del punto"};
    ui::PictureBox Picture1{&fraPunto, "Picture1", {120, 270, 1200, 750}};
    ui::Label lblLato{&fraPunto, "lblLato", {120, 1395, 900, 255}, "Raggio"};
    ui::Label lblLarghezzaPunto{&fraPunto, "lblLarghezzaPunto", {1080, 1365, 735, 285}};
    ui::UpDown UpDownRaggio{&fraPunto, "UpDownRaggio", {1815, 1365, 255, 285}};

    ui::Frame fraDistanza{*this, "fraDistanza", {6780, 1515, 2340, 1935}, "Distanza tra i punti"};
    ui::Label Label4{&fraDistanza, "Label4", {120, 345, 900, 255}, "Verticale"};
    ui::Label lblDistanzaVerticale{&fraDistanza, "lblDistanzaVerticale", {1080, 315, 735, 285}};
    ui::UpDown UpDownDistanzaVerticale{&fraDistanza, "UpDownDistanzaVerticale", {1815, 315, 255, 285}};
    ui::Label Label5{&fraDistanza, "Label5", {120, 825, 900, 255}, "Orizzontale"};
    ui::Label lblDistanzaOrizzontale{&fraDistanza, "lblDistanzaOrizzontale", {1080, 795, 735, 285}};
    ui::UpDown UpDownDIstanzaOrizzontale{&fraDistanza, "UpDownDIstanzaOrizzontale", {1815, 795, 255, 285}};

    // Buttons follow one another every 825, 735 of height and 90 of gap: 3570, 4395, 5220.
    ui::CommandButton cmdReimposta{*this, "cmdReimposta", {4320, 3570, 2340, 735}, "Reimposta"};
    ui::CommandButton cmdOk{*this, "cmdOk", {4320, 4395, 2340, 735}, "OK"};
    ui::CommandButton cmdProva{*this, "cmdProva", {4320, 5220, 2340, 735}, "Prova"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {6780, 3570, 2340, 735}, "?"};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {6780, 4395, 2340, 735}, "Esci"};

    // Covers both columns and the gap: 2340 + 120 + 2340 = 4800.
    ui::Frame fraDimensioni{*this, "fraDimensioni", {4320, 6555, 4800, 1230}, "Dimensioni area di stampa"};
    ui::Label Label6{&fraDimensioni, "Label6", {120, 495, 800, 255}, "Altezza"};
    ui::TextBox txtAltezzaScheda{&fraDimensioni, "txtAltezzaScheda", {960, 435, 1200, 330}};
    ui::Label Label7{&fraDimensioni, "Label7", {2400, 495, 900, 255}, "Larghezza"};
    ui::TextBox txtLarghezzaScheda{&fraDimensioni, "txtLarghezzaScheda", {3360, 435, 1200, 330}};

protected:
    // The number of the step under way is written to riga, which belongs to the caller.
    void StampaProva(int& riga) override;
};

} // namespace bets
