#pragma once
// The prize table editor: for 1 to 10 numbers played, the prize per unit of stake of each
// sorte, the tax rate and the franchise; "Modifica" unlocks the boxes, "Memorizza" checks
// and stores them in "\Dati\Premio.ind", "Calcola vincita" opens the win calculator.
#include "bets/wagers/Premio.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace bets {

class frmVincite : public ui::Form {
public:
    static constexpr const char* FormName = "frmVincite";
    frmVincite();

    ui::ControlArray<ui::Label> lblDescrizione{ui::Range(0, 6), [this](int i) {
        static const char* testi[] = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina", "Estr. deter.", "Ambetto*"};
        return std::make_unique<ui::Label>(*this, "lblDescrizione", ui::Rect{Colonna(i + 1), 120, 1080, 255}, testi[i], i);
    }};
    ui::ControlArray<ui::Label> lblNUmeriGiocati{ui::Range(0, 10), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblNUmeriGiocati", ui::Rect{120, i == 0 ? 120 : Riga(i), 720, 255},
                                           i == 0 ? std::string("Numeri") : std::to_string(i), i);
    }};
    ui::Label Label2{*this, "Label2", {120, 360, 720, 255}, "giocati"};
    ui::ControlArray<ui::TextBox> txtEstratto{Caselle(1)};
    ui::ControlArray<ui::TextBox> txtAmbo{Caselle(2)};
    ui::ControlArray<ui::TextBox> txtTerno{Caselle(3)};
    ui::ControlArray<ui::TextBox> txtQuaterna{Caselle(4)};
    ui::ControlArray<ui::TextBox> txtCinquina{Caselle(5)};
    ui::ControlArray<ui::TextBox> txtEstrattoDeter{Caselle(6)};
    ui::ControlArray<ui::TextBox> txtAmbetto{Caselle(7)};
    ui::Label Label1{*this, "Label1", {120, 4320, 4000, 255}, "* numeri giocati NON consecutivi"};
    ui::ControlArray<ui::Label> Label5{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label5", ui::Rect{120 + 3000 * i, 4740, 1200, 255},
                                           i == 0 ? "Tassazione :" : "Franchigia €:", i);
    }};
    ui::TextBox txtTasse{*this, "txtTasse", {1320, 4680, 900, 315}};
    ui::Label Label6{*this, "Label6", {2280, 4740, 300, 255}, "%"};
    ui::TextBox txtFranchigia{*this, "txtFranchigia", {4320, 4680, 1200, 315}};
    ui::CommandButton cmdModifica{*this, "cmdModifica", {120, 5220, 1575, 435}, "Modifica"};
    ui::CommandButton cmdMemorizza{*this, "cmdMemorizza", {1800, 5220, 1575, 435}, "Memorizza"};
    ui::CommandButton cmdVincita{*this, "cmdVincita", {3480, 5220, 1575, 435}, "Calcola vincita"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {7560, 5220, 495, 435}};

    // The prize box of sorte k (1..7) for n numbers played.
    ui::TextBox& Casella(int sorte, int numeri);
    // The table as stored, or as last loaded.
    const TabellaPremio& Tabella() const { return tabella_; }

private:
    // Screen columns: Estratto, Estratto determinato, Ambetto, Ambo, Terno, Quaterna, Cinquina.
    static int Colonna(int sorte);
    static int Riga(int numeri) { return 600 + 360 * (numeri - 1); }
    // The boxes a count of numbers cannot make show "--" and are never enabled.
    static bool Trattino(int sorte, int numeri);
    ui::ControlArray<ui::TextBox> Caselle(int sorte);

    void Form_Load();
    void cmdModifica_Click();
    void cmdMemorizza_Click();
    void DerivaEstratto();
    void Riformatta(int sorte, int numeri);
    void FiltraImporto(ui::TextBox& box, int& KeyAscii);
    void Blocca(bool sblocca);

    TabellaPremio tabella_;
    bool rifiutata_ = false;
};

} // namespace bets
