#pragma once
// The SuperEnalotto draw grid: 36 consecutive draws from 1947 on with date, weekday,
// annual or monthly index, the six numbers, the jolly, the superstar and the draw
// index; highlighted by the choices of frmEvidenziaElencoSuper and by cell clicks.
#include "archive/drawlists/GrigliaEstrazioni.h"

namespace archive {

class frmElencoSuper : public GrigliaEstrazioni {
public:
    static constexpr const char* FormName = "frmElencoSuper";
    frmElencoSuper();

    ui::ControlArray<ui::Label> lblRuota{ui::Range(0, 3), [this](int i) {
        static const ui::Rect posti[] = {{-1000, -1000, 300, 300}, {2010, 120, 1970, 300}, {4080, 120, 312, 300},
                                         {4536, 120, 312, 300}};
        static const char* testi[] = {"", " Numeri", "J", "S"};
        return std::make_unique<ui::Label>(*this, "lblRuota", posti[i], testi[i], i);
    }};
    ui::Label lblNEstrazioni{*this, "Label1", {4932, 120, 760, 300}, " N. estr."};
    ui::LineControl Line1{*this, "Line1", 1930, 480, 1930, 9480};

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
    SceltaEvidenziazione& Scelta() const override { return SceltaSuper(); }
    const char* FraseErrore() const override { return "Errore nella visualizzazione elenco estrazioni del SuperEnalotto!"; }
    const char* FinestraEvidenzia() const override { return "frmEvidenziaElencoSuper"; }
    int ContestoGuida() const override { return 21030; }
    const FormatoTesto& Formato() const override;
    std::size_t ColonnaCella(int c) const override;
};

} // namespace archive
