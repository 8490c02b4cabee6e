#pragma once
// "Ricerca numeri": a group of numbers chosen on the 90-number grid searched over a
// period on the chosen wheels and positions, every wheel that gave at least the minimum
// sorte listed, with hits, expected hits and delays by sorte; or the ten wheels one by
// one into the shared wheel-by-wheel report. Several windows may be open at once.
#include "stats/searches/FinestraRicercaLotto.h"
#include "stats/searches/RicercaNumeri.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Menu.h"

#include <string>
#include <vector>

namespace stats {

class frmRicercaNumeriAmpia : public FinestraRicercaFormazioni {
public:
    static constexpr const char* FormName = "frmRicercaNumeriAmpia";
    frmRicercaNumeriAmpia();

    ui::ControlArray<ui::Label> Label2{ui::Range(0, 1), [this](int i) {
                                           return std::make_unique<ui::Label>(
                                               *this, "Label2", ui::Rect{5340, 2040 + 240 * i, 2200, 255},
                                               i == 0 ? "Posizione determinata --->" : "  (solo per estratti)", i);
                                       }};
    // The advanced search panel, over the grid and the common choices while it shows.
    ui::Menu mnuOpzioniAvanzate{*this, "mnuOpzioniAvanzate", "Ricerca avanzata..."};
    ui::Frame fraOpzioni{*this, "fraOpzioni", {120, 60, 9480, 3240}, "Ricerca avanzata"};
    ui::ControlArray<ui::Label> Label{ui::Range(0, 11), [this](int i) {
                                          // 9, 7, 2, 1, 0 caption the numbers of rows 0 to 4; 8, 6, 5, 4, 3 their positions.
                                          static const int riga[] = {4, 3, 2, 4, 3, 2, 1, 1, 0, 0};
                                          if (i == 11)
                                              return std::make_unique<ui::Label>(&fraOpzioni, "Label",
                                                                                 ui::Rect{120, 330, 1500, 255},
                                                                                 "Rintraccia minimo", i);
                                          if (i == 10)
                                              return std::make_unique<ui::Label>(&fraOpzioni, "Label",
                                                                                 ui::Rect{2100, 330, 1100, 255},
                                                                                 "numeri entro", i);
                                          const bool numero = i == 9 || i == 7 || i == 2 || i == 1 || i == 0;
                                          return std::make_unique<ui::Label>(
                                              &fraOpzioni, "Label",
                                              ui::Rect{numero ? 120 : 960, 960 + 480 * riga[i], numero ? 300 : 450, 255},
                                              numero ? "N." : "Pos.", i);
                                      }};
    ui::TextBox txtNumeroNumeri{&fraOpzioni, "txtNumeroNumeri", {1620, 300, 420, 315}};
    ui::ComboBox cboPassi{&fraOpzioni, "cboPassi", {3240, 300, 1700, 315}};
    ui::CheckBox chkSequenza{&fraOpzioni, "chkSequenza", {5040, 330, 3900, 255}, "Solo numeri in ordine di inserimento"};
    ui::ControlArray<ui::TextBox> txtNumero{ui::Range(0, 4), [this](int n) {
                                                return std::make_unique<ui::TextBox>(
                                                    &fraOpzioni, "txtNumero", ui::Rect{450, 930 + 480 * n, 450, 315}, "", n);
                                            }};
    ui::ControlArray<ui::CheckBox> chkPosizioneAvanzate{
        ui::Range(1, 25), [this](int i) {
            const int n = (i - 1) / 5, q = (i - 1) % 5 + 1;
            return std::make_unique<ui::CheckBox>(&fraOpzioni, "chkPosizioneAvanzate",
                                                  ui::Rect{1440 + 330 * (q - 1), 930 + 480 * n, 315, 315},
                                                  std::to_string(q), i);
        }};
    ui::ControlArray<ui::CheckBox> chkRuotaAvanzate{
        ui::Range(1, 55), [this](int i) {
            const int n = (i - 1) / 11, w = (i - 1) % 11;
            return std::make_unique<ui::CheckBox>(&fraOpzioni, "chkRuotaAvanzate",
                                                  ui::Rect{3180 + 330 * w, 930 + 480 * n, 315, 315}, "", i);
        }};
    ui::CommandButton cmdCancellaTutto{&fraOpzioni, "cmdCancellaTutto", {7080, 1410, 1500, 375}, "Cancella"};
    ui::CommandButton cmdOk{&fraOpzioni, "cmdOk", {7080, 1890, 1500, 375}, "Chiudi finestra"};
    ui::CommandButton cmdTabellaProbabilistica{
        &fraOpzioni, "cmdTabellaProbabilistica", {7080, 2370, 2280, 375}, "Vedi tab. probabilistica"};
    ui::ControlArray<ui::CommandButton> cmdCalcola{
        ui::Range(0, 1), [this](int i) {
            if (i == 1)
                return std::make_unique<ui::CommandButton>(&fraOpzioni, "cmdCalcola", ui::Rect{7080, 930, 1080, 375},
                                                           "Calcola", i);
            return std::make_unique<ui::CommandButton>(*this, "cmdCalcola", ui::Rect{8520, 3330, 1080, 375}, "Calcola",
                                                       i);
        }};
    ui::Label lblOccorrenze{&Pannello.Frame6, "lblOccorrenze", {3480, 270, 1200, 255}};

    // The grid's numbers, or while the advanced panel shows the numbers of its rows.
    int ContaNumeriSelezionati() override;
    void AzzeraRisultati() override;
    void CaricaSorti() override;

private:
    void Form_Load();
    void lblTabella_Click(int k);
    void cmdCancella_Click();
    void Calcola(common::Esecuzione& e) override;
    // The inputs and outputs of this window while a wheel-by-wheel run yields.
    void BloccaInput(bool bloccato) override;
    void MostraRisultati(const RisultatoRicercaNumeri& r, const ParametriRicercaNumeri& p);
    void RicercaRuoteDistinte(ParametriRicercaNumeri p, common::Esecuzione& e);
    void MostraOpzioni(bool mostra);
    void cmdCancellaTutto_Click();
    // The search of the advanced panel, run by either calculate button while it shows.
    void RicercaAvanzata(common::Esecuzione& e);
};

} // namespace stats
