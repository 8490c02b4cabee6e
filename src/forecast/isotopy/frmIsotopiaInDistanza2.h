/*
 * Holds a window whose upper half leads from detection to calculation and whose lower half shows
 * the outcome. The combo box joins the two steps: Rileva fills it, and the calculation reads its
 * selected text. Dates and the number of following draws live only in their text boxes, so the
 * handlers read them at the moment they run.
 */
#pragma once
// "Aurelan Vostrel - Isotopia ambo in distanza interna": the isotopies at internal distance of
// one draw, and the cases of the chosen one over a period with what followed them.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "forecast/isotopy/Isotopie.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace forecast::isotopy {

class frmIsotopiaInDistanza2 : public ui::Form {
public:
    // Being static, the name can be passed to the base constructor before any member of the object
    // exists.
    static constexpr const char* FormName = "frmIsotopiaInDistanza2";
    frmIsotopiaInDistanza2();

    ui::Frame Frame2{*this, "Frame2", {120, 120, 6480, 1860}, "Rilevazione isotopie nelle singole estrazioni"};
    ui::ComboBox cboIsotopie{&Frame2, "cboIsotopie", {120, 330, 4200, 315}};
    ui::Label lblNumeroIsotopie{&Frame2, "lblNumeroIsotopie", {4440, 360, 700, 255}};
    ui::CommandButton cmdRileva{&Frame2, "cmdRileva", {5220, 300, 1140, 435}, "Rileva"};
    ui::Label Label5{&Frame2, "Label5", {120, 1020, 1600, 255}, "Estrazione del"};
    ui::TextBox txtDataRilevazione{&Frame2, "txtDataRilevazione", {1800, 990, 1500, 315}};
    ui::CommandButton cmdPrecedente{&Frame2, "cmdPrecedente", {3420, 960, 600, 375}, "<"};
    ui::CommandButton cmdSuccessiva{&Frame2, "cmdSuccessiva", {4140, 960, 600, 375}, ">"};

    ui::Frame Frame4{*this, "Frame4", {6720, 120, 5400, 1860}, "Parametri di ricerca"};
    ui::Label Label1{&Frame4, "Label1", {120, 330, 400, 255}, "dal"};
    ui::TextBox txtDataInizio{&Frame4, "txtDataInizio", {560, 300, 1500, 315}};
    ui::Label Label2{&Frame4, "Label2", {2220, 330, 300, 255}, "al"};
    ui::TextBox txtDataFine{&Frame4, "txtDataFine", {2580, 300, 1500, 315}};
    ui::Label Label6{&Frame4, "Label6", {120, 810, 2300, 255}, "Ricerca risultati nel/nei"};
    ui::CommandButton cmdMeno{&Frame4, "cmdMeno", {2460, 780, 360, 315}, "<"};
    // The starting 9 is used until the buttons beside it change it; the calculation limits
    // whatever it reads here to 1 through 18.
    ui::TextBox txtNumeroEstrazioni{&Frame4, "txtNumeroEstrazioni", {2880, 780, 500, 315}, "9"};
    ui::CommandButton cmdPiu{&Frame4, "cmdPiu", {3440, 780, 360, 315}, ">"};
    ui::Label Label7{&Frame4, "Label7", {3900, 810, 1400, 255}, "colpi successivi"};
    ui::CommandButton cmdCalcola{&Frame4, "cmdCalcola", {3060, 1260, 600, 435}};
    ui::CommandButton cmdStampa{&Frame4, "cmdStampa", {3780, 1260, 600, 435}};
    ui::CommandButton cmdHelp{&Frame4, "cmdHelp", {4500, 1260, 600, 435}};

    ui::Frame Frame1{*this, "Frame1", {120, 2100, 12000, 4080}, "Risultati ricerca"};
    ui::Label Label8{&Frame1, "Label8", {120, 300, 3700, 255}, "Numeri più frequenti"};
    // A child of the form, so placed in form coordinates: 240, 2700 is 120 and 600 in from the
    // corner of Frame1 at 120, 2100. The labels and lblCasi are placed relative to the frame
    // instead.
    ui::ListView ListView1{*this, "ListView1", {240, 2700, 3700, 2880}};
    ui::Label Label9{&Frame1, "Label9", {4020, 300, 3700, 255}, "Numeri più freq. stessa dist."};
    // Middle list on screen but last in the printout, where ListView3 comes before it.
    ui::ListView ListView2{*this, "ListView2", {4140, 2700, 3700, 2880}};
    ui::Label Label10{&Frame1, "Label10", {7920, 300, 3900, 255}, "Ambi più frequenti"};
    ui::ListView ListView3{*this, "ListView3", {8040, 2700, 3900, 2880}};
    ui::Label lblCasi{&Frame1, "lblCasi", {120, 3600, 11700, 300}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 6300, 12000, 300}};

private:
    // The rows each result list shows, beside it.
    common::RigheMostrate<std::vector<std::string>> mostrate1_, mostrate2_, mostrate3_;
    // The cases line as written under the lists: the printout takes it from here.
    std::string casi_;
    // Called with an empty string when another isotopy is chosen and when a count begins, which
    // wipes label and stored line together.
    void MostraCasi(const std::string& testo) {
        casi_ = testo;
        lblCasi.SetCaption(testo);
    }
    void cmdRileva_Click();
    // Takes -1 for the previous draw and 1 for the next. It changes only the date and clears the
    // entries; it doesn't detect the isotopies of the new draw.
    void Sposta(int passo);
    void cmdCalcola_Click();
    void cmdStampa_Click();
};

} // namespace forecast::isotopy
