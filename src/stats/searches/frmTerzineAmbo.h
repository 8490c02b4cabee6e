#pragma once
// "Ricerca storica terzine per ambo": the triples of the 90 numbers followed as bets for
// ambo over one, two or three wheels at a time; the extreme triples of each wheel group
// listed, sorted and printed.
#include "common/BarraAvanzamento.h"
#include "common/RisultatoCorsa.h"
#include "stats/searches/ElencoTerzine.h"
#include "stats/searches/StampaTerzine.h"
#include "stats/searches/TerzineAmbo.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace stats {

class frmTerzineAmbo : public ui::Form {
public:
    static constexpr const char* FormName = "frmTerzineAmbo";
    frmTerzineAmbo();

    ui::ControlArray<ui::Label> Label{ui::Range(0, 1), [this](int i) {
                                          return std::make_unique<ui::Label>(
                                              *this, "Label", ui::Rect{120 + 3000 * (1 - i), 120, 1400, 255},
                                              i == 1 ? "Tipo di analisi" : "Ricerca su", i);
                                      }};
    ui::ComboBox cboAnalisi{*this, "cboAnalisi", {120, 420, 2700, 315}};
    ui::ComboBox cboContemporanee{*this, "cboContemporanee", {3120, 420, 1500, 315}};
    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 360 * i, 900, 345, 435}, "", i);
        }};
    ui::ControlArray<ui::Label> Label2{ui::Range(5, 6), [this](int i) {
                                           return std::make_unique<ui::Label>(
                                               *this, "Label2", ui::Rect{4800 + (i == 6 ? 0 : 1800), 480, 300, 255},
                                               i == 6 ? "dal" : "al", i);
                                       }};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {5100, 420, 1300, 315}};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {6900, 420, 1300, 315}};
    ui::TextBox txtDataInizio{*this, "txtDataInizio", {5100, 780, 1300, 285}};
    ui::TextBox txtDataFine{*this, "txtDataFine", {6900, 780, 1300, 285}};
    ui::CheckBox chkSommaMinima{*this, "chkSommaMinima", {4800, 1440, 255, 255}};
    ui::TextBox txtSommaMinima{*this, "txtSommaMinima", {7200, 1440, 900, 285}, "2000"};
    ui::ControlArray<ui::Label> lblSommaMinima{
        ui::Range(0, 1), [this](int i) {
            return std::make_unique<ui::Label>(*this, "lblSommaMinima", ui::Rect{5100 + 1000 * i, 1440, 1000, 255},
                                               i == 0 ? "Minima somma attuale" : "da rilevare ---->", i);
        }};
    ui::Label lblElabRuote{*this, "lblElabRuote", {120, 1500, 4500, 255}};
    ui::ListView ListView{*this, "ListView", {120, 1860, 11000, 5400}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 7380, 8000, 255}};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8400, 7320, 780, 375}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {9300, 7320, 495, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {9900, 7320, 495, 375}};

    // A search of this window is running (the runner keeps the record).
    bool RicercaInCorso() const;

private:
    // The rows of the run listed.
    ElencoTerzine elenco_;
    // The analysis, wheels and period of the run listed, which head its rows.
    common::RisultatoCorsa<DatiStampaTerzine> corsa_;
    void Form_Load();
    void cboAnalisi_Click();
    void cboContemporanee_Click();
    void MostraSommaMinima(bool mostra);
    void cmdCalcola_Click();
    void cmdStampa_Click();
    void AbilitaOpzioni(bool abilita);
    // The rows shown or sorted: a sort that cannot get its memory leaves them in the order they
    // had and says so in the window's words, and the window goes on.
    void MostraOrdinato(const std::function<void()>& mostra);
    // The close box pressed during a search: no stop, and the close is refused.
    void RifiutaChiusura();
    bool chiusuraRifiutata_ = false;
};

} // namespace stats
