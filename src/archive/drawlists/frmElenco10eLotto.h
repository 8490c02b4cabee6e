#pragma once
// The 10eLotto draw grid: 36 consecutive 10eLotto draws, derived from the Lotto draws
// of the same dates, with date, weekday, annual or monthly index, the twenty numbers
// in ascending order and the Lotto draw index; highlighted by the choices of
// frmEvidenziaElenco10eLotto and by cell clicks.
#include "archive/drawlists/GrigliaEstrazioni.h"

namespace archive {

class frmElenco10eLotto : public GrigliaEstrazioni {
public:
    static constexpr const char* FormName = "frmElenco10eLotto";
    frmElenco10eLotto();

    ui::ControlArray<ui::Label> lblRuota{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblRuota",
                                           i == 0 ? ui::Rect{-1000, -1000, 300, 300} : ui::Rect{1920, 120, 5748, 300},
                                           i == 0 ? "" : "Estrazioni", i);
    }};
    ui::Label lblNEstrazioni{*this, "Label1", {7692, 120, 700, 300}, " N. estr."};
    ui::LineControl Line1{*this, "Line1", 1908, 480, 1908, 9480};

protected:
    std::int32_t PrimaEstrazione() const override;
    std::int32_t UltimaEstrazione() const override;
    bool DataDi(std::int32_t a, std::int32_t& serial) const override;
    int NumeroAnno(std::int32_t a) const override;
    std::string Cella(std::int32_t a, int c) const override;
    common::RisultatoCercaEstrazione Cerca(const std::string& data) const override;
    void CaricaTabelle() override;
    bool TabelleDaAggiornare() const override;
    void EvidenziaElenco() override;
    SceltaEvidenziazione& Scelta() const override { return Scelta10eLotto(); }
    const char* FraseErrore() const override { return "Errore nella visualizzazione elenco estrazioni del 10eLotto!"; }
    const char* FinestraEvidenzia() const override { return "frmEvidenziaElenco10eLotto"; }
    int ContestoGuida() const override { return 11020; }
    const FormatoTesto& Formato() const override;
    std::size_t ColonnaCella(int c) const override { return static_cast<std::size_t>(19 + 3 * (c - 1)); }
};

} // namespace archive
