/*
 * Declares a window made of a parameter frame, two combos and one text box for the resulting list.
 * The controls are built by their initialisers in declaration order, and the counts of the last
 * calculation stay in the window, so that the combos can list another number or percentage from
 * them.
 */
#pragma once
// "Quintara - Visualizza abbinamenti (P.R.)": the follow-up counts of the 90 numbers against the
// nine decine on chosen wheels, and the numbers that came first after a chosen number at least
// as often as a chosen percentage asks.
#include "common/BarraAvanzamento.h"
#include "rational/lunghette/ControlliTabulati.h"
#include "rational/lunghette/TabulatoLibero.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <memory>
#include <string>
#include <vector>

namespace rational::lunghette {

class frmVediAbbinamentiPercentuale : public ui::Form {
public:
    static constexpr const char* FormName = "frmVediAbbinamentiPercentuale";
    frmVediAbbinamentiPercentuale();

    ui::Frame fraParametri{*this, "fraParametri", {120, 60, 7900, 2400}, "Parametri di ricerca"};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), CaselleRuote(fraParametri, 260)};
    ui::ControlArray<ui::CommandButton> cmdSede{ui::Range(0, 2), PulsantiSede(fraParametri, 780)};
    ui::Frame fraColpi{&fraParametri, "fraColpi", {120, 1220, 5400, 560}, "Limite colpi"};
    ui::Label lblEntro{&fraColpi, "lblEntro", {120, 240, 700, 255}, "Entro il:"};
    // The options belong to fraColpi, not to fraParametri, so their positions are relative to the
    // inner frame.
    ui::ControlArray<ui::OptionButton> optColpi{ui::Range(0, 3), OpzioniColpi(fraColpi, 900, 2300, 1000)};
    ui::ControlArray<ui::Label> Label1{
        ui::Range(0, 1), [this](int i) {
            return std::make_unique<ui::Label>(
                &fraParametri, "Label1", ui::Rect{i == 0 ? 120 : 4300, 1920, i == 0 ? 3500 : 1200, 255},
                i == 0 ? "Ricerca del primo sortito in decina per " : "volte fino al", i);
        }};
    ui::TextBox txtNumeroVolte{&fraParametri, "txtNumeroVolte", {3640, 1880, 600, 315}, "27"};
    ui::TextBox txtDataFine{&fraParametri, "txtDataFine", {5520, 1880, 1150, 315}};
    ui::CommandButton cmdDataPrec{&fraParametri, "cmdDataPrec", {6720, 1880, 380, 315}, "<"};
    ui::CommandButton cmdDataSucc{&fraParametri, "cmdDataSucc", {7120, 1880, 380, 315}, ">"};
    // Placed to the right of fraColpi, which ends at 120 + 5400 = 5520.
    ui::CommandButton cmdCalcola{&fraParametri, "cmdCalcola", {7000, 1240, 495, 440}};

    ui::Label lblAbbinamenti{*this, "lblAbbinamenti", {120, 2600, 2000, 255}, "Abbinamenti del numero"};
    ui::ComboBox cboNumero{*this, "cboNumero", {2160, 2560, 800, 315}};
    ui::Label lblPercentuale{*this, "lblPercentuale", {3100, 2600, 2400, 255}, "con percentuale minima di"};
    ui::ComboBox cboPercentuale{*this, "cboPercentuale", {5500, 2560, 800, 315}};
    ui::TextBox txtVediAbbinamenti{*this, "txtVediAbbinamenti", {120, 3000, 7900, 1200}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 4300, 7900, 255}};

    // The window's state.
    IndiciInMemoria Indici;
    // A flat table of 91 * 91 = 8281 zeros. The parentheses matter: with braces the vector would
    // hold just the two values 8281 and 0. The size stays fixed, since AzzeraAbbinamenti
    // overwrites the entries and does not remove them.
    std::vector<std::int32_t> ConteggiAbbinamenti = std::vector<std::int32_t>(91 * 91, 0);
    // Kept up to date by the wheel clicks and by the loading; a calculation stops when it is 0.
    int NumeroRuote = 0;
    // While true, chkRuota_Click returns at once, so a seat button can change several boxes
    // without one reaction per box.
    bool BloccoSede = false;
    // True while the saved wheels are being ticked; the wheel count is then taken without a
    // warning.
    bool InCaricamento = false;
    std::int32_t EstrazioneFine = 0;
    int NumeroUscite = 27;

    void AzzeraAbbinamenti();

private:
    void Form_Load();
    void chkRuota_Click(int i);
    void cmdSede_Click(int i);
    void Naviga(int verso);
    void cmdCalcola_Click();
    void MostraElenco();
};

} // namespace rational::lunghette
