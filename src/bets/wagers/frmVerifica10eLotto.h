#pragma once
// 10eLotto win verification: the bets of a bet file against the twenty numbers of one
// draw, with the points and prize of each winning bet, and the two printed lists.
#include "bets/wagers/FinestraVerifica.h"

namespace bets {

class frmVerifica10eLotto : public FinestraVerifica {
public:
    static constexpr const char* FormName = "frmVerifica10eLotto";
    frmVerifica10eLotto();

    ui::Label lblTotaleGiocate{&fraElenco, "lblTotaleGiocate", {4900, 360, 2200, 300}};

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
    void SuggerimentiGioco() override;
};

} // namespace bets
