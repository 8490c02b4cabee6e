#pragma once
// The two boards of 25 sums: two whole wheels of one draw added extract by extract (each sum
// played on both wheels), or one wheel in two consecutive draws added or subtracted (played
// on that wheel). The wheels are marked with the wheel buttons.
#include "cyclometry/sums/FinestraSomme.h"

#include <memory>
#include <vector>

namespace cyclometry {

class FinestraVenticinque : public FinestraSomme {
public:
    FinestraVenticinque(const char* nome, const char* report, int xDestra);
    const int XDestra;

    ui::Label Label1{*this, "Label1", {XDestra, 120, 2800, 255}, "Somme trovate"};
    ui::ControlArray<ui::TextBox> txtAmbata{
        ui::Range(1, 25), [this](int i) {
            return std::make_unique<ui::TextBox>(
                *this, "txtAmbata", ui::Rect{XDestra + 480 * ((i - 1) % 5), 420 + 345 * ((i - 1) / 5), 420, 315}, "",
                i);
        }};
    ui::ControlArray<ui::CommandButton> cmdRuota{
        ui::Range(1, 11), [this](int w) {
            static const char* const nomi[] = {"Bari",   "Cagliari", "Firenze", "Genova",  "Milano",   "Napoli",
                                               "Palermo", "Roma",    "Torino",  "Venezia", "Nazionale"};
            return std::make_unique<ui::CommandButton>(
                *this, "cmdRuota", ui::Rect{XDestra + 4300, 120 + 345 * (w - 1), 1100, 315}, nomi[w - 1], w);
        }};

    // The wheels marked, in board order.
    std::vector<int> RuoteSegnate() const;

protected:
    void DopoPasso() override { CalcolaSomme(); }
    virtual void cmdRuota_Click(int w) = 0;
    virtual void CalcolaSomme() = 0;
    virtual void cmdControlla_Click() = 0;
    void MostraSomme(const std::array<int, 25>& somme);
    void SvuotaSomme();
    std::vector<int> Giocate() const;
    void MostraEsito(const somme::EsitoVenticinque& esito);
};

class frmSommeRuote : public FinestraVenticinque {
public:
    static constexpr const char* FormName = "frmSommeRuote";
    frmSommeRuote();

protected:
    void cmdRuota_Click(int w) override;
    void CalcolaSomme() override;
    void cmdControlla_Click() override;
};

class frmSommeRuotaSingola : public FinestraVenticinque {
public:
    static constexpr const char* FormName = "frmSommeRuotaSingola";
    frmSommeRuotaSingola();

    // The second board: draw n + 1, label 55 + k at the place of label k.
    std::vector<std::unique_ptr<ui::Label>> lblEstrattoSucc;
    ui::Label lblDataEstrazioneSucc{*this, "lblDataEstrazioneSucc", {3500, 180, 1300, 255}};
    ui::ControlArray<ui::OptionButton> optOperazione{
        ui::Range(0, 1), [this](int i) {
            return std::make_unique<ui::OptionButton>(*this, "optOperazione",
                                                      ui::Rect{XDestra + 1500 * i, 5100, 1400, 255},
                                                      i == 0 ? "Somma" : "Differenza", i);
        }};
    TavolaEstrazione TavolaSucc;

protected:
    std::int32_t UltimaMostrabile() const override;
    void MostraEstrazione() override;
    void cmdRuota_Click(int w) override;
    void CalcolaSomme() override;
    void cmdControlla_Click() override;
};

} // namespace cyclometry
