#pragma once
// "Ricerca numeri": up to 90 numbers chosen on a grid (also a whole cadenza, decina,
// figura or the gemelli at a click) searched over the period of the window's own date
// pickers on the chosen wheels and positions, with at least a minimum sorte; all wheels
// together, listed with hits, expected hits and delays, or the ten wheels one by one
// into the shared wheel-by-wheel report. The twin of the figure search.
#include "stats/searches/FinestraRicercaLotto.h"
#include "stats/searches/StampaRicercaNumeri.h"

#include <array>
#include <vector>

namespace stats {

class frmRicercaNumeri : public FinestraRicercaLotto {
public:
    static constexpr const char* FormName = "frmRicercaNumeri";
    frmRicercaNumeri();

    ui::Frame Frame3{*this, "Frame3", {5040, 60, 4560, 1260}, "Formazioni"};
    ui::ControlArray<ui::CommandButton> cmdFormazione{
        ui::Range(0, 3), [this](int i) {
            static const char* testi[] = {"&Cadenza", "&Decina", "&Figura", "&Gemelli"};
            return std::make_unique<ui::CommandButton>(&Frame3, "cmdFormazione",
                                                       ui::Rect{120 + 1100 * i, 270, 1050, 375}, testi[i], i);
        }};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int i) {
                                                      return std::make_unique<ui::CommandButton>(
                                                          &Frame3, "cmdNumero", ui::Rect{120 + 430 * i, 780, 375, 375},
                                                          "&" + std::to_string(i), i);
                                                  }};
    ui::Label Label2{*this, "Label2", {5340, 2040, 2200, 255}, "Posizione determinata --->"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8520, 3330, 1080, 375}, "Calcola"};

    std::vector<int> NumeriScelti() const;
    int ContaSelezionati();
    void AzzeraRisultati() override;
    // The sorti the count of chosen numbers and the positions allow, into cboSorte.
    void CaricaSorti() override;
    DatiRicercaNumeri DatiStampa();

    int TipoFormazione = 0; // 0 cadenza, 1 decina, 2 figura, 3 gemelli

private:
    void Form_Load();
    void lblTabella_Click(int k);
    void cmdFormazione_Click(int i);
    void cmdNumero_Click(int i);
    void cmdCancella_Click();
    void Calcola(common::Esecuzione& e) override;
    void BloccaInput(bool bloccato) override;

    std::array<bool, 10> cifre_{}; // the digit buttons' state to come back once a search ends
};

} // namespace stats
