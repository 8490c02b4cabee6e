/*
 * Declares a window that computes a grid of formation groups, with two derived windows that supply
 * the numbers to search. The base owns the shared controls, the rows and the texts for the
 * printout, and drives each calculation; the derived classes answer through virtual methods and
 * keep what they need between those calls. Their state is therefore valid only in the order the
 * base uses.
 */
#pragma once
// The formation groups of a whole draw (frmGruppiFormazione2) and of a single number
// (frmGruppiFormazione3): one window, the searched numbers being the only difference.
#include "rational/methods/GruppiEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rational::metodi {

class FinestraGruppiEstrazione : public ui::Form {
public:
    // Eleven boxes at a step of 480: the last starts at 4920 and ends at 5380, just short of the
    // button at 5500.
    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(1, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 480 * (i - 1), 120, 460, 440}, "", i);
    }};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {5500, 160, 330, 360}, "<"};
    ui::TextBox txtDataFine{*this, "txtDataFine", {5860, 180, 1100, 315}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {6990, 160, 330, 360}, ">"};
    ui::Label Label1{*this, "Label1", {7500, 220, 600, 255}, "Range"};
    ui::TextBox txtNumeroVolte{*this, "txtNumeroVolte", {8100, 180, 500, 315}, "18"};
    ui::Label Label2{*this, "Label2", {8650, 220, 600, 255}, "volte"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {12400, 120, 820, 415}, "Calcola"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {13300, 120, 820, 415}, "Stampa"};
    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 1100, 14000, 255}, ""};
    ui::ListView ListView2{*this, "ListView2", {60, 1400, 14700, 6800}};

    int RuotaScelta = 1;
    const std::vector<RigaGriglia>& Righe() const { return righe_; }

protected:
    // intera is handed on unchanged to the calculation as its Intera parameter.
    FinestraGruppiEstrazione(const char* nome, bool intera);
    // The numbers searched, or nothing after the window's message.
    virtual std::optional<std::vector<Cercato>> Cercati() = 0;
    // Called after Cercati has succeeded, with the list it returned; an implementation may rely on
    // what Cercati stored.
    virtual std::string Descrizione(const std::vector<Cercato>& cercati) = 0;
    // The draw shown (the whole draw's five numbers); nothing to show in the single-number window.
    virtual void MostraEstrazione(std::int32_t) {}
    // Called after every completed calculation, also with an empty list, in which case nothing
    // should be shown.
    virtual void AvvisaIncompleti(const std::vector<int>& numeri, int volte) = 0;
    void AzzeraRisultati();

private:
    void Form_Load();
    void chkRuota_Click(int Index);
    void Sposta(int passo);
    void cmdCalcola_Click();
    void cmdStampa_Click();

    bool intera_;
    // Filled by a completed calculation; being empty is what makes the print button refuse.
    std::vector<RigaGriglia> righe_;
    std::string descrizione_; // the search's description shown over the list
    std::string volte_;       // the search's count, which heads its printout
};

// Searches the five numbers of the draw shown, each in its own position or in all positions.
class frmGruppiFormazione2 : public FinestraGruppiEstrazione {
public:
    static constexpr const char* FormName = "frmGruppiFormazione2";
    frmGruppiFormazione2();

    ui::ControlArray<ui::Label> lblEstrazione{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblEstrazione", ui::Rect{120 + 500 * (i - 1), 650, 450, 315}, "", i);
    }};
    ui::CheckBox chkStessaPosizione{*this, "chkStessaPosizione", {9300, 220, 3000, 255}, "Stessa posizione estrattiva"};

private:
    std::optional<std::vector<Cercato>> Cercati() override;
    std::string Descrizione(const std::vector<Cercato>& cercati) override;
    void MostraEstrazione(std::int32_t d) override;
    void AvvisaIncompleti(const std::vector<int>& numeri, int volte) override;
    // Written by MostraEstrazione and read by Cercati; index 0 holds position 1.
    std::array<int, 5> estratti_{}; // the draw's numbers shown, the numbers searched
};

// Searches one number in the positions chosen. It does not override MostraEstrazione, so moving
// the date changes no other display than the date box and the cleared grid.
class frmGruppiFormazione3 : public FinestraGruppiEstrazione {
public:
    static constexpr const char* FormName = "frmGruppiFormazione3";
    frmGruppiFormazione3();

    ui::Label Label3{*this, "Label3", {120, 690, 300, 255}, "N."};
    ui::ComboBox cboNumeri{*this, "cboNumeri", {450, 650, 700, 315}};
    ui::CheckBox chkPosDet{*this, "chkPosDet", {1400, 690, 2200, 255}, "Posizione determinata"};
    ui::ControlArray<ui::CheckBox> chkPosizione{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkPosizione", ui::Rect{3700 + 420 * (i - 1), 650, 400, 330}, "", i);
    }};

private:
    std::optional<std::vector<Cercato>> Cercati() override;
    std::string Descrizione(const std::vector<Cercato>& cercati) override;
    void AvvisaIncompleti(const std::vector<int>& numeri, int volte) override;
    // Description of the chosen positions, stored by Cercati for Descrizione.
    std::string posizioni_;
};

} // namespace rational::metodi
