#pragma once
// SuperEnalotto win verification: every bet of a bet file checked against one draw, with
// the categories each bet hits, and the two printed lists.
#include "bets/wagers/FinestraVerifica.h"

namespace bets {

class frmVerificaSuperenalotto : public FinestraVerifica {
public:
    static constexpr const char* FormName = "frmVerificaSuperenalotto";
    frmVerificaSuperenalotto();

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
