/*
 * Builds a window out of controls held as members: one group picks a draw and lists its isotopies,
 * one sets the search, and one shows three result lists with a line of cases below. C++ constructs
 * members in declaration order, so each frame stands before the controls that receive its address.
 * The private handlers share their state through the controls, the two public type fields, and the
 * rows and cases line kept for printing.
 */
#pragma once
// "Aurelan Vostrel - Isotopia ambica": the ambo isotopies of one draw, stepped from draw to
// draw, and the cases of one isotopy over the period with what followed them.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "forecast/isotopy/Isotopie.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace forecast::isotopy {

class frmIsotopiaAmbica : public ui::Form {
public:
    static constexpr const char* FormName = "frmIsotopiaAmbica";
    frmIsotopiaAmbica();

    ui::Frame Frame2{*this, "Frame2", {120, 120, 5760, 2520}, "Rilevazione isotopie nelle singole estrazioni"};
    ui::ListBox lstIsotopie{&Frame2, "lstIsotopie", {120, 300, 3780, 2040}};
    ui::Label Label5{&Frame2, "Label5", {4020, 300, 1600, 255}, "Estrazione del"};
    ui::TextBox txtDataRilevazione{&Frame2, "txtDataRilevazione", {4020, 600, 1500, 315}};
    ui::CommandButton cmdPrecedente{&Frame2, "cmdPrecedente", {4020, 1020, 700, 375}, "<"};
    ui::CommandButton cmdSuccessiva{&Frame2, "cmdSuccessiva", {4820, 1020, 700, 375}, ">"};
    ui::CommandButton cmdRileva{&Frame2, "cmdRileva", {4020, 1620, 1500, 435}, "Rileva"};

    ui::Frame Frame4{*this, "Frame4", {6000, 120, 6120, 2520}, "Parametri di ricerca"};
    ui::Label Label1{&Frame4, "Label1", {120, 330, 400, 255}, "dal"};
    ui::TextBox txtDataInizio{&Frame4, "txtDataInizio", {560, 300, 1500, 315}};
    ui::Label Label2{&Frame4, "Label2", {2220, 330, 300, 255}, "al"};
    ui::TextBox txtDataFine{&Frame4, "txtDataFine", {2580, 300, 1500, 315}};
    ui::Label Label3{&Frame4, "Label3", {120, 750, 1300, 255}, "Isotopie in"};
    ui::ComboBox cboTipoFormazione{&Frame4, "cboTipoFormazione", {1440, 720, 1500, 315}};
    ui::ComboBox cboNumeroFormazione{&Frame4, "cboNumeroFormazione", {3060, 720, 1020, 315}};
    ui::Label Label4{&Frame4, "Label4", {120, 1170, 3700, 255}, "Abbinamento tra le ruote consecutive di"};
    ui::ComboBox cboRuote{&Frame4, "cboRuote", {3900, 1140, 2100, 315}};
    ui::Label Label6{&Frame4, "Label6", {120, 1590, 2300, 255}, "Ricerca risultati nel/nei"};
    ui::CommandButton cmdMeno{&Frame4, "cmdMeno", {2460, 1560, 360, 315}, "<"};
    ui::TextBox txtNumeroEstrazioni{&Frame4, "txtNumeroEstrazioni", {2880, 1560, 500, 315}, "9"};
    ui::CommandButton cmdPiu{&Frame4, "cmdPiu", {3440, 1560, 360, 315}, ">"};
    ui::Label Label7{&Frame4, "Label7", {3900, 1590, 1800, 255}, "colpi successivi"};
    ui::CommandButton cmdCalcola{&Frame4, "cmdCalcola", {3900, 1980, 600, 435}};
    ui::CommandButton cmdStampa{&Frame4, "cmdStampa", {4620, 1980, 600, 435}};
    ui::CommandButton cmdHelp{&Frame4, "cmdHelp", {5340, 1980, 600, 435}};

    ui::Frame Frame1{*this, "Frame1", {120, 2760, 12000, 4080}, "Risultati ricerca"};
    ui::Label Label8{&Frame1, "Label8", {120, 300, 3700, 255}, "Numeri più frequenti"};
    // The parent here is the form and not Frame1, so the rectangle is in form coordinates: Frame1
    // starts at 120, 2760, and 240, 3360 lies 120 and 600 inside it. If Frame1 moves, the
    // rectangles of the three lists have to be shifted by hand.
    ui::ListView ListView1{*this, "ListView1", {240, 3360, 3700, 2880}};
    ui::Label Label9{&Frame1, "Label9", {4020, 300, 3700, 255}, "Accoppiam. capogioco"};
    // List numbers don't follow the screen from left to right: ListView3 is the middle column,
    // under Label9, and ListView2 the right one.
    ui::ListView ListView3{*this, "ListView3", {4140, 3360, 3700, 2880}};
    ui::Label Label10{&Frame1, "Label10", {7920, 300, 3900, 255}, "Ambi più frequenti"};
    ui::ListView ListView2{*this, "ListView2", {8040, 3360, 3900, 2880}};
    // Placed relative to Frame1: the lists end at 3360 + 2880 = 6240 on the form, which is 3480
    // inside the frame, so 3600 leaves a gap of 120.
    ui::Label lblCasi{&Frame1, "lblCasi", {120, 3600, 11700, 300}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6960, 12000, 300}};

    // The window's values of the last choices and calculation.
    int TipoFormazione = 0;
    // Goes with the starting TipoFormazione of 0; changing one without the other makes number and
    // name disagree.
    std::string NomeTipoFormazione = "cadenze";

private:
    // The rows each result list shows, beside it.
    common::RigheMostrate<std::vector<std::string>> mostrate1_, mostrate2_, mostrate3_;
    // The cases line as written under the lists: the printout takes it from here.
    std::string casi_;
    // Sets the stored text and the label in one step. A caption set directly on lblCasi would
    // leave casi_ holding the earlier text.
    void MostraCasi(const std::string& testo) {
        casi_ = testo;
        lblCasi.SetCaption(testo);
    }
    void cboTipoFormazione_Click();
    void cmdRileva_Click();
    void Sposta(int passo);
    void lstIsotopie_Click();
    void cmdCalcola_Click();
    void cmdStampa_Click();
};

} // namespace forecast::isotopy
