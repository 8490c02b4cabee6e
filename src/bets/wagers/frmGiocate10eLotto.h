#pragma once
// "Giocate 10eLotto": a 10eLotto bet (up to ten numbers and one of six stakes) is
// composed, checked, printed on slip D or G, or added to the list kept in a *.gi1 file.
#include "bets/wagers/FinestraGiocate.h"
#include "bets/slips/Importo.h"

namespace bets {

class frmGiocate10eLotto : public FinestraGiocate {
public:
    static constexpr const char* FormName = "frmGiocate10eLotto";
    frmGiocate10eLotto();

    ui::Label Label1{*this, "Label1", {120, 60, 3000, 255}, "Numeri da giocare"};
    ui::Frame Frame1{*this, "Frame1", {120, 900, 5175, 1095}, "Importo giocata"};
    ui::ControlArray<ui::OptionButton> optImporto{ui::Range(0, 6), [this](int i) {
        static const char* didascalie[] = {"Nessun importo", "€ 1,00", "€ 1,50", "€ 2,00", "€ 3,00", "€ 5,00", "€ 10,00"};
        int x = i == 0 ? 120 : 120 + 1200 * ((i - 1) % 4);
        int y = i == 0 ? 240 : i <= 4 ? 540 : 780;
        if (i > 4) x = 1320 + 1200 * (i - 5);
        return std::make_unique<ui::OptionButton>(&Frame1, "optImporto", ui::Rect{x, y, 1100, 255}, didascalie[i], i);
    }};
    ui::Label Label2{*this, "Label2", {5400, 960, 1820, 255}, "Stampa su schedina"};
    ui::ComboBox cboSchedina{*this, "cboSchedina", {7260, 900, 735, 315}};
    ui::CommandButton cmdVediSchedina{*this, "cmdVediSchedina", {7260, 1320, 1500, 375}, "Vedi schedina"};

    ui::Label Label21{&fraDettaglio, "Label21", {720, 540, 900, 255}, "Importo :"};
    ui::Label lblImporto{&fraDettaglio, "lblImporto", {1680, 540, 1200, 255}};

    bool ControllaGiocata() { return ControllaNumeri(); }
    // The stake text of the chosen option ("1,50"), empty for "Nessun importo".
    std::string ImportoScelto() const;

protected:
    EsitoFileGiocate CaricaRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) override;
    bool ScriviRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) override;
    const char* MessaggioNessunNumero() const override { return "Inserire almeno 1 numero !"; }
    void AggiornaTotaleElenco() override;
    void MostraDettaglio(int riga) override;

private:
    void Form_Load();
    void Form_Unload(int& Cancel);
    void cmdAggiungi_Click();
    void cmdVediSchedina_Click();
    void cmdStampa_Click();
    void cmdStampaBollettainArchivio_Click();
    void cmdStampaBollette_Click();
    void cmdStampaTabulato_Click();
    bool LayoutG() const { return cboSchedina.ListIndex() == 1; }
    void ImpostaLayout() const;
    // Marks list row n in a panel of the current slip; starts no page.
    void StampaBollettaElenco(int n, int pannello);
    void StampaImporto(Importo importo) const;

    bool StampaDaDettaglio = false;
    bool ImportiDiversi = false;
    // The stake of the list row the detail panel shows, as its label shows it.
    std::string importoDettaglio_;
};

} // namespace bets
