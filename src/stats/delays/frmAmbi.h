#pragma once
// "Ritardi e frequenze degli ambi": the ambi of a family on the chosen wheels taken
// together, ranked by delay from the saved search start to a date (left) and listed by
// frequency between two dates (right); printout and text report of both lists side by
// side, the bet window and the help topic.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "stats/delays/Ambi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <string>

namespace stats {

class frmAmbi : public ui::Form {
public:
    static constexpr const char* FormName = "frmAmbi";
    frmAmbi();

    // --- Wheels and family
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 420 * i, 120, 405, 405}, "", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdFormazione{ui::Range(0, 8), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdFormazione", ui::Rect{120 + 1260 * i, 660, 1215, 375},
                                                   NomeFamiglia(static_cast<FamigliaAmbi>(i)), i);
    }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int d) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", ui::Rect{120 + 450 * d, 1140, 405, 375},
                                                   std::to_string(d), d);
    }};
    ui::Label Label1{*this, "Label1", {4800, 1200, 2100, 255}, "La ricerca verrà estesa a :"};
    // The family described, as the label shows it and the printout and report name it.
    std::string Descrizione = " Tutti i 4005 ambi";
    ui::Label lblDescrizione{*this, "lblDescrizione", {6900, 1200, 3000, 255}, Descrizione};
    ui::ComboBox cboNumeroRisultati{*this, "cboNumeroRisultati", {9960, 1140, 1440, 315}};

    // --- "Ritardi"
    ui::Label Label5{*this, "Label5", {120, 1680, 1500, 255}, "Ritardi"};
    ui::ControlArray<ui::CommandButton> cmdCalcola{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdCalcola", ui::Rect{120 + 5760 * i, 1980, 1095, 375},
                                                   "Calcola", i);
    }};
    ui::Label Label2{*this, "Label2", {1320, 2040, 300, 255}, "al"};
    ui::DatePicker DTPickerARit{*this, "DTPickerARit", {1620, 1980, 1335, 315}};
    ui::ComboBox cboOrdine{*this, "cboOrdine", {3060, 1980, 1680, 315}};
    ui::ControlArray<ui::CheckBox> chkInverso{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkInverso", ui::Rect{i == 0 ? 3060 : 9600, 2400, 1500, 255},
                                              "Ordine inverso", i);
    }};
    ui::CheckBox chkMax{*this, "chkMax", {4800, 2400, 255, 255}};

    // --- "Frequenze"
    ui::Label Label3{*this, "Label3", {5880, 1680, 1500, 255}, "Frequenze"};
    ui::Label Label4{*this, "Label4", {7080, 2040, 375, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {7440, 1980, 1335, 315}};
    ui::Label Label6{*this, "Label6", {8820, 2040, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {9120, 1980, 1335, 315}};

    // --- The two lists
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120 + 5760 * i, 2760, 5520, 4200}, i);
    }};
    ui::ControlArray<ui::Label> lblEstrazioniConsiderate{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblEstrazioniConsiderate", ui::Rect{120 + 5760 * i, 7020, 3000, 255},
                                           "", i);
    }};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {120, 7380, 375, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {540, 7380, 375, 375}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {960, 7380, 1095, 375}, "Gioca"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {2100, 7380, 375, 375}, "?"};
    common::BarraAvanzamento ProgressBar1{*this, {2640, 7440, 8760, 255}};

    // The chosen family (the first family button tagged "1", 0 when none) and digit (the
    // first digit button tagged "1", -1 when none).
    FamigliaAmbi FamigliaScelta() const;
    int CifraScelta() const;
    // "Ruota/e :" and the wheels, as the printout (" Tutte", " BA NA") and the report
    // ("Tutte", "BA NA ") write them; the report's default name ("Ambi_Tutte", "Ambi_BA_NA").
    std::string RuoteStampa(bool rapporto) const;
    // The period line of each list as its count was made ("Ritardi al …", "Frequenze dal … al
    // …"); a list not counted heads its empty column with the pickers' period.
    std::string PeriodoLista(int lista) const;
    std::string NomeRapporto() const;
    // The restrictions that head the printout and the report: those of the last run whose list
    // is still shown, whatever is set in their editor since (those in force when neither is).
    std::string RestrizioniMostrate() const;

    // A list's rows as shown (the ambo and its four cells), in the list's current order:
    // 0 the delays, 1 the frequencies.
    using RigaAmbo = std::array<std::string, 5>;
    std::vector<RigaAmbo> RigheMostrate(int lista) const;

private:
    std::array<common::RigheMostrate<RigaAmbo>, 2> mostrate_;
    std::array<std::string, 2> periodi_;
    // The restrictions each list was counted under, and the list counted last.
    std::array<common::RisultatoCorsa<std::string>, 2> restrizioni_;
    int ultima_ = 0;
    std::string PeriodoPicker(int lista) const;
    ui::ListItem& Elenca(int lista, const std::string& ambo, const std::vector<std::string>& celle);
    void Descrivi(const std::string& testo);
    void Form_Load();
    void chkRuota_Click(int i);
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int d);
    void cmdCalcola_Click(int index);
    void ListView_ColumnClick(int index, int colonna);
    void AzzeraRisultati();
    void ElencoRitardi(const UsciteAmbi& uscite, FamigliaAmbi f, const std::vector<AmboTabella>& ambi, int r);
    void ElencoFrequenze(const UsciteAmbi& uscite, FamigliaAmbi f, const std::vector<AmboTabella>& ambi, int r);
};

} // namespace stats
