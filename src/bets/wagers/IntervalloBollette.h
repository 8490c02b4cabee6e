#pragma once
// The modal range dialog of a bet window's slip print: "Dalla" and "alla" list positions,
// handed back through the window's hidden labels lblStampaDalla and lblStampaAlla.
#include "bets/wagers/FinestraGiocate.h"

#include "ui/Controls.h"
#include "ui/Form.h"

namespace bets {

class IntervalloBollette : public ui::Form {
public:
    ui::Label Label1{*this, "Label1", {120, 195, 600, 255}, "Dalla"};
    ui::TextBox txtDalla{*this, "txtDalla", {720, 150, 735, 330}};
    ui::Label Label2{*this, "Label2", {1560, 195, 400, 255}, "alla"};
    ui::TextBox txtAlla{*this, "txtAlla", {2040, 150, 735, 330}};
    ui::CommandButton cmdOk{*this, "cmdOk", {600, 660, 495, 495}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {1680, 660, 495, 495}};

protected:
    IntervalloBollette(const char* name, const char* caption);
    // The bet window whose list is printed.
    virtual FinestraGiocate& Finestra() = 0;

    void Form_Load();
    void cmdOk_Click();
    void cmdEsci_Click();
};

} // namespace bets
