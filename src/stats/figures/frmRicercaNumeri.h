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

class frmRicercaNumeri : public FinestraRicercaFormazioni {
public:
    static constexpr const char* FormName = "frmRicercaNumeri";
    frmRicercaNumeri();

    ui::Label Label2{*this, "Label2", {5340, 2040, 2200, 255}, "Posizione determinata --->"};
    ui::CommandButton cmdCalcola{*this, "cmdCalcola", {8520, 3330, 1080, 375}, "Calcola"};

    int ContaNumeriSelezionati() override;
    void AzzeraRisultati() override;
    // The sorti the count of chosen numbers and the positions allow, into cboSorte.
    void CaricaSorti() override;
    DatiRicercaNumeri DatiStampa();

private:
    void Form_Load();
    void lblTabella_Click(int k);
    void FormazioneScelta() override;
    void cmdCancella_Click();
    void Calcola(common::Esecuzione& e) override;
    void BloccaInput(bool bloccato) override;

    std::array<bool, 10> cifre_{}; // the digit buttons' state to come back once a search ends
};

} // namespace stats
