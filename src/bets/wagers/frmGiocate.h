#pragma once
// "Giocate Lotto": a Lotto bet (up to ten numbers, the wheels, a stake for each sorte)
// is composed, checked, printed on the slip or added to the list of bets kept in a
// *.gio file.
#include "bets/wagers/FinestraGiocate.h"
#include "bets/slips/Importo.h"

namespace bets {

class frmGiocate : public FinestraGiocate {
public:
    static constexpr const char* FormName = "frmGiocate";
    frmGiocate();

    ui::ControlArray<ui::CheckBox> chkRuota{ui::Range(0, 11), [this](int i) {
        return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 405 * i, 900, 390, 390}, "", i);
    }};

    ui::Frame fraPuntate{*this, "fraPuntate", {120, 1440, 9255, 2175}, "Puntate"};
    ui::Label lblSorte1{&fraPuntate, "lblSorte", {120, 300, 900, 255}, "Estratto", 1};
    ui::Label lblSorte2{&fraPuntate, "lblSorte", {1080, 300, 900, 255}, "Ambo", 2};
    ui::Label lblSorte3{&fraPuntate, "lblSorte", {2040, 300, 900, 255}, "Terno", 3};
    ui::Label lblSorte4{&fraPuntate, "lblSorte", {3000, 300, 900, 255}, "Quaterna", 4};
    ui::Label lblSorte5{&fraPuntate, "lblSorte", {3960, 300, 900, 255}, "Cinquina", 5};
    ui::Label lblSorte11{&fraPuntate, "lblSorte", {4920, 300, 900, 255}, "Ambetto", 11};
    ui::Frame fraDeterminato{&fraPuntate, "fraDeterminato", {120, 1020, 5100, 1035}, "Estratto determinato"};
    ui::ControlArray<ui::Label> lblDeterminato{ui::Range(1, 5), [this](int i) {
        return std::make_unique<ui::Label>(&fraDeterminato, "lblDeterminato", ui::Rect{120 + 990 * (i - 1), 240, 900, 255},
                                           std::to_string(i) + "° Estratto", i);
    }};
    ui::ControlArray<ui::TextBox> txtImporto{ui::Range(1, 11), [this](int i) {
        ui::Control* dove = i >= 6 && i <= 10 ? static_cast<ui::Control*>(&fraDeterminato) : &fraPuntate;
        int x = i <= 5 ? 120 + 960 * (i - 1) : i == 11 ? 4920 : 120 + 990 * (i - 6);
        int y = i >= 6 && i <= 10 ? 540 : 600;
        return std::make_unique<ui::TextBox>(dove, "txtImporto", ui::Rect{x, y, 855, 330}, "", i);
    }};
    ui::Label Label10{&fraPuntate, "Label10", {5400, 1500, 1800, 255}, "Totale bolletta ----->"};
    ui::TextBox txtImportoTotale{&fraPuntate, "txtImportoTotale", {7260, 1440, 1815, 375}, "€ 0,00"};
    ui::CommandButton cmdCancellaImporti{&fraPuntate, "cmdCancellaImporti", {8580, 300, 495, 495}};

    ui::Label Label21{&fraDettaglio, "Label21", {720, 540, 900, 255}, "Ruote:"};
    ui::Label lblDettaglioRuote{&fraDettaglio, "lblDettaglioRuote", {1680, 540, 3495, 255}};
    ui::ControlArray<ui::Label> lblNomeImporto{ui::Range(0, 11), [this](int i) {
        static const char* nomi[] = {"Totale bolletta: ", "Estratto", "Ambetto", "Ambo", "Terno", "Quaterna", "Cinquina",
                                     "1° Estratto", "2° Estratto", "3° Estratto", "4° Estratto", "5° Estratto"};
        // The eleven sorti side by side up to the buttons, each name whole: "1° Estratto" on
        // two lines over its amount, the total on one line before its amount.
        if (i == 0) return std::make_unique<ui::Label>(&fraDettaglio, "lblNomeImporto", ui::Rect{5280, 240, 1560, 255}, nomi[0], 0);
        return std::make_unique<ui::Label>(&fraDettaglio, "lblNomeImporto", ui::Rect{120 + 720 * (i - 1), 780, 710, 420},
                                           nomi[i], i);
    }};
    ui::ControlArray<ui::Label> lblDettaglioImporto{ui::Range(0, 11), [this](int i) {
        int x = i == 0 ? 6900 : 120 + 720 * (i - 1);
        return std::make_unique<ui::Label>(&fraDettaglio, "lblDettaglioImporto",
                                           ui::Rect{x, i == 0 ? 240 : 1200, i == 0 ? 650 : 710, 255}, "", i);
    }};

    // Check and helpers other windows and tests rely on.
    bool ControllaGiocata();
    // The amount of a stake box: its text with commas as points, the number it begins with.
    double ValoreImporto(int i) const;

protected:
    EsitoFileGiocate CaricaRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) override;
    bool ScriviRighe(const std::filesystem::path& file, common::ContenutoLetto& letto) override;
    void AggiornaTotaleElenco() override;
    const char* MessaggioNessunNumero() const override { return "Inserire almeno un numero!"; }
    void MostraDettaglio(int riga) override;

private:
    void Form_Load();
    void Form_Unload(int& Cancel);
    void chkRuota_Click(int i);
    void txtImporto_KeyPress(int i, int& KeyAscii);
    void txtImporto_LostFocus(int i);
    void AggiornaTotaleBolletta();
    void cmdAggiungi_Click();
    void cmdCancellaImporti_Click();
    void cmdStampa_Click();
    void cmdStampaBollettainArchivio_Click();
    void cmdStampaBollette_Click();
    void cmdStampaTabulato_Click();
    // Marks list row n on the current slip and starts a new page.
    void StampaBollettaElenco(int n);
    // The stakes of list row n; false after the message when the slip cannot show one.
    bool ImportiStampabili(int n) const;
    std::vector<std::string> IntestazioneTabulato(int pagina) const;

    bool FormattazioneImporto = false;
    // The list total as its label shows it: the tabulato heading prints it.
    std::string totaleElenco_;
};

// The subitem column (from 0) of stake slot 1 to 11 in the bet list.
int ColonnaImporto(int slot);

} // namespace bets
