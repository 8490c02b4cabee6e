#pragma once
// Betting progressions: the stake of each draw that recovers the outlay with a target
// gain, its theoretical probability kept current by a 500 ms timer, and its two reports.
#include "bets/wagers/RapportoProgressione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace bets {

class frmProgressioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmProgressioni";
    frmProgressioni();

    ui::Frame fraSorte{*this, "Frame1", {120, 60, 3000, 2400}, "Sorte"};
    // On screen the options stand in the order 1, 6, 7, 2, 3, 4, 5; index 0 lies below the frame's visible part.
    ui::ControlArray<ui::OptionButton> optSorte{ui::Range(0, 7), [this](int k) {
        static const int riga[] = {9, 0, 3, 4, 5, 6, 1, 2};
        return std::make_unique<ui::OptionButton>(&fraSorte, "optSorte", ui::Rect{120, 240 + 280 * riga[k], 240, 240}, "", k);
    }};
    ui::ControlArray<ui::Label> Label4{ui::Range(1, 7), [this](int k) {
        static const int riga[] = {0, 0, 3, 4, 5, 6, 1, 2};
        static const char* const testo[] = {"", "Estratto", "Ambo", "Terno", "Quaterna", "Cinquina", "Estr. determ.",
                                            "Ambetto n. non consecutivi"};
        // The row of the ambetto has no list beside it: its caption takes the frame's width, on one line.
        return std::make_unique<ui::Label>(&fraSorte, "Label4", ui::Rect{420, 240 + 280 * riga[k], k == 7 ? 2460 : 1500, 240},
                                           testo[k], k);
    }};
    ui::ComboBox cboPos{&fraSorte, "cboPos", {1980, 500, 900, 300}};

    ui::Frame fraParametri{*this, "Frame2", {3240, 60, 4200, 1700}, "Parametri di gioco"};
    ui::Label lblQuantita{&fraParametri, "Label1", {120, 240, 2600, 260}, "Numeri per scheda"};
    ui::ComboBox cmbQuantita{&fraParametri, "cmbQuantita", {2880, 240, 1100, 300}};
    ui::Label lblDurata{&fraParametri, "Label3", {120, 600, 2600, 260}, "Durata progressione (estrazioni)"};
    ui::ComboBox cmbDurata{&fraParametri, "cmbDurata", {2880, 600, 1100, 300}};
    ui::Label lblBollette{&fraParametri, "Label8", {120, 960, 2600, 260}, "Numero di bollette da giocare"};
    ui::TextBox txtNumeroBollette{&fraParametri, "txtNumeroBollette", {2880, 960, 1100, 300}, "1"};
    ui::Label lblPuntata{&fraParametri, "Label9", {120, 1320, 2600, 260}, "Puntata iniziale Euro"};
    ui::TextBox txtPuntata{&fraParametri, "txtPuntata", {2880, 1320, 1100, 300}};

    ui::Frame fraTipo{*this, "Frame4", {3240, 1800, 4200, 660}, "Tipo di puntata"};
    ui::Label lblRuote{&fraTipo, "Label10", {120, 260, 2600, 260}, "Ruota/e"};
    ui::ComboBox cmbRuote{&fraTipo, "cmbRuote", {2880, 240, 1100, 300}};

    ui::Frame fraObiettivo{*this, "Frame3", {120, 2520, 7320, 1400}, "Obiettivo della progressione :"};
    ui::OptionButton Option1{&fraObiettivo, "Option1", {120, 260, 240, 240}};
    ui::Label Label5{&fraObiettivo, "Label5", {420, 260, 4000, 260}, "% di guadagno sulla puntata totale"};
    ui::ComboBox cmbPercentual{&fraObiettivo, "cmbPercentual", {5400, 240, 1200, 300}};
    ui::OptionButton Option2{&fraObiettivo, "Option2", {120, 620, 240, 240}};
    ui::ControlArray<ui::Label> Label2{ui::Range(0, 1), [this](int i) {
        static const char* const testo[] = {"Somma minima (Euro) .....................................",
                                            "con vincita minima (Euro) ..................."};
        return std::make_unique<ui::Label>(&fraObiettivo, "Label2", ui::Rect{420, 620 + 360 * i, 4800, 260}, testo[i], i);
    }};
    ui::TextBox Text1{&fraObiettivo, "Text1", {5400, 600, 1200, 300}};
    ui::CheckBox Check1{&fraObiettivo, "Check1", {120, 980, 240, 240}};
    ui::TextBox txtMinimo{&fraObiettivo, "txtMinimo", {5400, 960, 1200, 300}};

    ui::Frame fraProbabilita{*this, "Frame5", {7560, 60, 2400, 900}, "Probabilità teoriche"};
    ui::Label Label6{&fraProbabilita, "Label6", {120, 360, 1600, 300}};
    ui::Label Label7{&fraProbabilita, "Label7", {1800, 360, 300, 300}, "%"};
    ui::Frame fraInfo{*this, "Frame6", {7560, 1020, 2400, 1440}, "Informazioni"};
    ui::Label lblInfo{&fraInfo, "lblInfo", {120, 300, 2160, 1000}};

    ui::Frame fraLista{*this, "Frame7", {120, 3960, 9840, 3600}, "Lista delle giocate"};
    ui::ListView ListView1{*this, "ListView1", {240, 4200, 9600, 3240}};
    ui::ListBox List1{*this, "List1", {-9000, -9000, 6000, 2000}};

    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {7560, 2520, 480, 480}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {8100, 2520, 480, 480}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {8640, 2520, 480, 480}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9180, 2520, 480, 480}};
    ui::Timer Timer1{*this, "Timer1", 500, true};

    int NumeroPosizioni = 1;
    // The rows of the last table, 47 characters each; empty beyond its end.
    std::array<std::string, 151> RigheProgressione;

private:
    // What the window shows of its results: the lines of the list (a failed calculation
    // leaves the last table's there) and the probability; the report and the heading of
    // the printout take these.
    std::vector<std::string> righeElenco_;
    std::string probabilita_;

    void Form_Load();
    void VerificaParametri();
    void CalcolaProbabilita();
    void AzzeraRisultati();
    // An item of a parameter list picked: the results go, the parameters are checked again.
    void VoceScelta();
    void AbilitaSorti();
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void txtPuntata_KeyPress(int& KeyAscii);
    int SorteScelta() const;
    ParametriRapporto Parametri() const;
};

} // namespace bets
