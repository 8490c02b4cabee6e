#pragma once
// "Tabella probabilistica (decine)" of a drawing seat: the probabilistic table of the seat's
// wheels, outings sought on the whole seat, with its file and its printout.
#include "rational/probtables/FinestraTabella.h"
#include "ui/ControlArray.h"

#include <array>
#include <cstdint>

namespace rational::probtables {

class frmGeneraTabellaSedi : public FinestraTabella {
public:
    static constexpr const char* FormName = "frmGeneraTabellaSedi";
    frmGeneraTabellaSedi();

    // The selection, below the client area: the user sees it in the wheel pictures.
    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 400 * i, 9120, 375, 375}, "", i);
        }};
    // Bari to Venezia, then "Tutte", then Nazionale.
    ui::ControlArray<ui::Label> picRuota{ui::Range(0, 11), [this](int i) {
                                             const int posto = i == 0 ? 10 : i == 11 ? 11 : i - 1;
                                             return std::make_unique<ui::Label>(
                                                 &fraContenitore, "picRuota",
                                                 ui::Rect{120 + 500 * posto, 120, 465, 375}, "", i);
                                         }};
    ui::ControlArray<ui::CommandButton> cmdSede{
        ui::Range(0, 2), [this](int i) {
            static const char* const testi[] = {"Sede estraz. di Roma", "Sede estraz. di Milano",
                                                "Sede estraz. di Napoli"};
            return std::make_unique<ui::CommandButton>(&fraContenitore, "cmdSede",
                                                       ui::Rect{120 + 2300 * i, 1020, 2200, 375}, testi[i], i);
        }};
    ui::Label lblSede{&fraContenitore, "lblSede", {7200, 1080, 3000, 255}};
    ui::CheckBox chkStampaOrizzontale{&fraContenitore, "chkStampaOrizzontale", {9050, 600, 1500, 315}, "Stampa orizz."};
    ui::CommandButton cmdExcel{&fraContenitore, "cmdExcel", {12000, 540, 900, 435}, "Excel"};

    int SedeCorrente = 0;                    // 0 none, 1 Roma, 2 Milano, 3 Napoli
    std::string CodiceSede = "Sede_";        // "Sede_RM", "Sede_MI", "Sede_NA"
    std::array<std::int16_t, 4> RuoteSede{}; // the seat's wheels, its own city first

protected:
    void CaricaSelezione() override;
    bool PrimaDelCalcolo() override;
    bool Parametri(ParametriTabella& p) override;
    std::string NomeFile() const override { return CodiceSede; }
    void TitoloStampa(stats::DatiStampaTabellaRicerca& d) const override;

private:
    std::string VerificaSede();
    void AggiornaImmaginiRuote();
    void cmdSede_Click(int indice);
    // Ticks exactly the wheels of seat indice (0 Roma, 1 Milano, 2 Napoli).
    void SpuntaSede(int indice);
    void PulisciRuote();
    void MostraSede();
    bool BloccoSvuotaLista = false;
    std::string sede_; // the seat the ticked wheels make, as shown
};

} // namespace rational::probtables
