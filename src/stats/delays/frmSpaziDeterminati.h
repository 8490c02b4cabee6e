#pragma once
// "Spazi determinati": for each of the 90 numbers the delays of its ten determined
// spaces up to a chosen draw, the greatest of them, the historical maxima since draw
// 4123, stepping draw by draw, the printouts and the text reports.
#include "common/BarraAvanzamento.h"
#include "common/DataScritta.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/delays/SpaziDeterminatiStampe.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stats {

class frmSpaziDeterminati : public ui::Form {
public:
    static constexpr const char* FormName = "frmSpaziDeterminati";
    frmSpaziDeterminati();

    // --- Date, positions and commands
    ui::Label Label2{*this, "Label2", {120, 180, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {420, 120, 1300, 315}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {1740, 120, 300, 315}, "<"};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {2040, 120, 300, 315}, ">"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {2340, 120, 300, 315}, ">|"};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {2820, 150, 1900, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int p) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{4740 + 420 * (p - 1), 150, 400, 255},
                                              std::to_string(p), p);
    }};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {7020, 90, 1100, 375}, "Calcola"};
    ui::CommandButton cmdMaxStorici{*this, "cmdMaxStorici", {8160, 90, 1500, 375}, "Massimi Storici"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9780, 90, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {10170, 90, 375, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {10560, 90, 375, 375}};

    // --- The table
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{800 + 1690 * i, 600, 1650, 255},
                                           "SPAZIO " + std::to_string(i + 1), i);
    }};
    ui::ListView ListView1{*this, "ListView1", {120, 900, 17700, 6600}};
    ui::Label lblMax{*this, "lblMax", {120, 7560, 15000, 255}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7860, 17700, 255}};

    // --- Historical maxima, hidden until a historical run lists something
    ui::Frame fraStorici{*this, "fraStorici", {4800, 1500, 6600, 4200}, "Massimi storici"};
    ui::ListBox lstStorici{&fraStorici, "lstStorici", {120, 300, 6360, 3240}};
    ui::CommandButton Command1{&fraStorici, "Command1", {5400, 3660, 1080, 375}, "Ok"};
    ui::CommandButton cmdStampaStorici{&fraStorici, "cmdStampaStorici", {120, 3660, 375, 375}};
    ui::CommandButton cmdPrintTofileStorici{&fraStorici, "cmdPrintTofileStorici", {510, 3660, 375, 375}};

    // Window state.
    bool ModoMassimiStorici = false;
    // "" with all five positions, else "posizione" and each chosen position after a blank.
    std::string TestoPosizioni;
    // The draw of each entry of lstStorici, in list order.
    std::vector<std::int32_t> EstrazioniStorici;
    // The text of each entry of lstStorici, in list order, as its printout and report take it.
    std::vector<std::string> TestiStorici;

    // The table's rows in their current order, as the printout and the report read them.
    std::vector<RigaStampaSpazi> RigheTabella() const;
    std::vector<std::string> VociStorici() const;

private:
    // The table's rows beside the list, which the user may sort.
    common::RigheMostrate<RigaStampaSpazi> righe_;
    common::DataScritta data_;
    // What heads the table and the historical list of the runs that filled them: the date, the
    // positions and the restrictions each ran with, whatever is set since.
    struct Testata {
        std::string DataFine, Posizioni, Restrizioni;
    };
    Testata TestataOra() const;
    common::RisultatoCorsa<Testata> tabella_, storici_;

    void Form_Load();
    void chkPosDet_Click();
    void cmdCalcola_Click();
    void cmdMaxStorici_Click();
    void Sposta(int passo);
    void cmdUltima_Click();
    void ListView1_ColumnClick(int colonna);
    void lstStorici_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void cmdStampaStorici_Click();
    void cmdPrintTofileStorici_Click();
    std::string DataFine() const;
};

} // namespace stats
