#pragma once
// Lotto win verification: every bet of a bet file checked against one draw, each win
// priced with the prize table and taxed, with the grand total and the two printed lists.
#include "bets/wagers/FinestraVerifica.h"

namespace bets {

class frmVerifica : public FinestraVerifica {
public:
    static constexpr const char* FormName = "frmVerifica";
    frmVerifica();

    ui::Label lblTotaleGiocate{&fraElenco, "lblTotaleGiocate", {7800, 360, 3400, 300}};
    ui::Label Label2{*this, "Label2", {120, 8040, 2000, 300}, "Vincita totale --->"};
    ui::Label lblVincitaTotale{*this, "lblVincitaTotale", {2160, 8040, 3000, 300}};

private:
    void Verifica() override;
    std::optional<ElencoGiocate> LeggiElenco(const std::string& percorso) override;
    void AggiungiGiocata(const std::vector<std::string>& celle) override;
    std::int32_t UltimaEstrazione() const override;
    std::string TestoEstrazioneGioco(std::int32_t i) const override;
    std::string RigaTabulato(int i) const override;
    std::vector<std::string> TestataTabulato(int pagina) const override;
    std::string RigaVincite(int i) const override;
    std::vector<std::string> TestataVincite(int pagina) const override;
    bool Disponibile() override;
    void SuggerimentiGioco() override;
    void DopoCaricamento() override { Verifica(); }
    void DopoElenco() override { AggiornaTotaleElenco(); }
    void DopoApertura() override;
    void AggiornaTotaleElenco();
};

} // namespace bets
