#pragma once
// The chosen distances on a draw of the archive: the triangles of three distances, the
// ambata of a triangle with the numbers that came out most often with it and its vertibile,
// their outcomes on the triangle's two wheels.
#include "cyclometry/distances/DistanzeScelte.h"
#include "cyclometry/shared/FinestraFormule.h"

namespace cyclometry {

class frmDistanzeScelte : public FinestraFormule {
public:
    static constexpr const char* FormName = "frmDistanzeScelte";
    frmDistanzeScelte();

    ui::Label Label1{*this, "Label1", {120, 4500, 2400, 255}, "Formula da ricercare"};
    ui::ControlArray<ui::TextBox> txtDistanza{ui::Range(1, 3), [this](int i) {
                                                  return std::make_unique<ui::TextBox>(
                                                      *this, "txtDistanza",
                                                      ui::Rect{120 + 480 * (i - 1), 4800, 420, 315}, "", i);
                                              }};
    ui::Frame Frame2{*this, "Frame2", {120, 5220, 3300, 900}};
    ui::ControlArray<ui::Label> Label3{ui::Range(0, 1), [this](int i) {
                                           static const char* const testi[] = {"Ricerca degli abbinamenti nelle",
                                                                               "estrazioni precedenti."};
                                           return std::make_unique<ui::Label>(&Frame2, "Label3",
                                                                              ui::Rect{120 + 1500 * i, 240 + 300 * i,
                                                                                       i == 0 ? 3000 : 1700, 255},
                                                                              testi[i], i);
                                       }};
    ui::TextBox txtEstrazioniPrec{&Frame2, "txtEstrazioniPrec", {120, 510, 800, 315}};
    ui::ControlArray<ui::ListView> ListView{ui::Range(1, 1), [this](int i) {
                                                return std::make_unique<ui::ListView>(
                                                    *this, "ListView", ui::Rect{1800, 4500, 1600, 660}, i);
                                            }};
    ui::Label lblNumFine{*this, "lblNumFine", {120, 6180, 1000, 255}, "0"};

    // The box whose distance was refused and takes the focus back, 1 + its index; 0 none.
    int DistanzaDaCorreggere = 0;

protected:
    std::vector<RigaFigura> Figure(const common::RecordEstrazione& e) override;
    void Seleziona(int riga) override;
    bool ConsentiPasso() override;
    void ApriReport() override {}
    void Carica() override;
    void Scarica() override;

private:
    std::array<int, 3> Distanze() const;
};

} // namespace cyclometry
