#pragma once
// The Lotto draw grid: 36 consecutive draws with date, weekday, annual or monthly index,
// the eleven wheels and the draw index; paged, scrolled, searched by date, copied,
// printed and written to a text file, and highlighted by the choices of its dialog.
#include "archive/drawlists/GrigliaEstrazioni.h"
#include "archive/drawlists/RipetutiAlterni.h"

namespace archive {

class frmElenco : public GrigliaEstrazioni {
public:
    static constexpr const char* FormName = "frmElenco";
    frmElenco();

    ui::ControlArray<ui::Label> lblRuota{ui::Range(1, 11), [this](int w) {
        return std::make_unique<ui::Label>(*this, "lblRuota", ui::Rect{1920 + 1440 * (w - 1), 0, 1416, 300}, "", w);
    }};
    ui::Label lblNEstrazioni{*this, "Label1", {17784, 0, 700, 300}, " N. estr."};

protected:
    std::int32_t PrimaEstrazione() const override { return 1; }
    std::int32_t UltimaEstrazione() const override;
    std::int32_t MinimoScorrimento() const override { return 1; }
    bool DataDi(std::int32_t a, std::int32_t& serial) const override;
    int NumeroAnno(std::int32_t a) const override;
    std::string Cella(std::int32_t a, int c) const override;
    common::RisultatoCercaEstrazione Cerca(const std::string& data) const override;
    void Intestazioni() override;
    void EvidenziaElenco() override;
    SceltaEvidenziazione& Scelta() const override { return SceltaLotto(); }
    const char* FraseErrore() const override { return "Errore nella visualizzazione elenco estrazioni del lotto!"; }
    const char* FinestraEvidenzia() const override { return "frmEvidenziaElenco"; }
    int ContestoGuida() const override { return 1030; }
    const FormatoTesto& Formato() const override;
    std::size_t ColonnaCella(int c) const override;

private:
    void lblData_Click(int r);

    // The alternate-draw notes, built once per archive size.
    NoteRipetutiAlterni NoteRipetuti;
};

} // namespace archive
