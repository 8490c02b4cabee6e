#pragma once
// "Nuovi gruppi di formazione": decina by decina, the last drawn numbers up to the end draw,
// their spies at the N-th last outing and the formation group the spies signal; recalculated
// on every change of the wheel, of N or of the end draw; printed and written to a text report.
#include "common/RisultatoCorsa.h"
#include "rational/methods/SpieFormazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace rational::metodi {

class frmGruppiFormazioneNew : public ui::Form {
public:
    static constexpr const char* FormName = "frmGruppiFormazioneNew";
    frmGruppiFormazioneNew();

    ui::Frame Frame1{*this, "Frame1", {60, 60, 9500, 1500}, "Parametri di ricerca", 1};
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(&Frame1, "chkRuota", ui::Rect{120 + 480 * (i - 1), 260, 460, 440}, "", i);
    }};
    ui::CommandButton cmdCalcola{&Frame1, "cmdCalcola", {5600, 240, 820, 415}, "Calcola"};
    ui::CommandButton cmdStampa{&Frame1, "cmdStampa", {6500, 240, 820, 415}, "Stampa"};
    ui::CommandButton cmdPrintToFile{&Frame1, "cmdPrintToFile", {7400, 240, 820, 415}, "File"};
    ui::Label Label1_0{&Frame1, "Label1", {120, 960, 2900, 255}, "Ricerca gruppi di formazione alla", 0};
    ui::TextBox txtNumeroVolte{&Frame1, "txtNumeroVolte", {3050, 920, 400, 315}, "27"};
    ui::Label Label1_1{&Frame1, "Label1", {3500, 960, 3300, 255}, "estrazione a retrocedere dal  fino al", 1};
    ui::CommandButton cmdDataPrec{&Frame1, "cmdDataPrec", {6850, 900, 330, 360}, "<"};
    ui::TextBox txtDataFine{&Frame1, "txtDataFine", {7200, 920, 1100, 315}};
    ui::CommandButton cmdDataSucc{&Frame1, "cmdDataSucc", {8320, 900, 330, 360}, ">"};
    ui::CommandButton cmdUltima{&Frame1, "cmdUltima", {8670, 900, 330, 360}, ">|"};
    ui::TextBox txtDataInizio{&Frame1, "txtDataInizio", {0, 0, 0, 0}};
    ui::Label Label{*this, "Label", {120, 1700, 1500, 300}, "Decina"};
    ui::ControlArray<ui::Label> lblDescrizione{ui::Range(0, 8), [this](int c) {
        return std::make_unique<ui::Label>(*this, "lblDescrizione", ui::Rect{1700 + 840 * c, 1700, 800, 300}, std::to_string(c + 1), c);
    }};
    ui::Label lblDescrizioneDecina{*this, "lblDescrizioneDecina", {120, 2050, 1500, 1500}, "Ultimo estratto", 1};
    ui::ControlArray<ui::Label> lblUltimoEstratto{ui::Range(0, 44), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblUltimoEstratto", ui::Rect{1700 + 840 * (i % 9), 2050 + 300 * (i / 9), 800, 280}, "", i);
    }};
    ui::Label lblDescrizioneSpia{*this, "lblDescrizioneSpia", {120, 3650, 1500, 1500}, "Spie alla"};
    ui::ControlArray<ui::Label> lblSpia1{ui::Range(0, 44), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblSpia1", ui::Rect{1700 + 840 * (i % 9), 3650 + 300 * (i / 9), 800, 280}, "", i);
    }};
    ui::Label Label4{*this, "Label4", {120, 5300, 1200, 255}, "Segnalazione"};
    ui::Label Label3{*this, "Label3", {120, 5560, 1200, 255}, "minima"};
    ui::ComboBox cboMinimo{*this, "cboMinimo", {1400, 5400, 800, 315}};
    ui::Label Label2{*this, "Label2", {2500, 5300, 2200, 300}, "Gruppo di formazione"};
    ui::TextBox txtGruppo{*this, "txtGruppo", {2500, 5620, 6400, 360}};

    int RuotaScelta = 1;
    int VolteRicerca = 27;

private:
    void Form_Load();
    void Form_Unload();
    void chkRuota_Click(int Index);
    void cmdCalcola_Click();
    void Sposta(int passo);
    void cmdUltima_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    std::vector<std::string> Righe(bool rapporto) const;
    void MostraDescrizioneSpia();

    bool inClick_ = false;
    // What the grid shows: the last outings and the spies of each decina (cell c + 9 row), and
    // the spies' heading.
    std::array<std::string, 45> ultimi_{}, spie_{};
    std::string descrizioneSpia_ = "Spie alla";
    // What the printout and the report head the grid with: the wheel, end date, minimum and
    // spies' heading of the calculation that filled it, and the group it found. A date typed or
    // a minimum chosen since acts at the next calculation, and heads nothing before it.
    struct CalcoloMostrato {
        std::string Sigla, Data, Minimo, DescrizioneSpia, Gruppo;
    };
    common::RisultatoCorsa<CalcoloMostrato> corsa_;
};

} // namespace rational::metodi
