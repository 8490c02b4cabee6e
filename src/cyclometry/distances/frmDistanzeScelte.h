#pragma once
// The chosen distances on a draw of the archive: the triangles of three distances and the
// numbers to play of a triangle, with their outcomes on the triangle's two wheels. One
// window in two uses: the ambata's most frequent companions over the draws before with its
// vertibile, or the free section (the ambata moved by four offsets and the diametral of B).
#include "cyclometry/distances/DistanzeScelte.h"
#include "cyclometry/shared/FinestraFormule.h"

namespace cyclometry {

class FinestraDistanzeScelte : public FinestraFormule {
public:
    FinestraDistanzeScelte(const char* nome, bool libera);

    // True for the free section, false for the companions counted over the draws before.
    const bool Libera;

    ui::Label Label1{*this, "Label1", {120, 4500, 1660, 255}, "Formula da ricercare"};
    ui::ControlArray<ui::TextBox> txtDistanza{ui::Range(1, 3), [this](int i) {
                                                  return std::make_unique<ui::TextBox>(
                                                      *this, "txtDistanza",
                                                      ui::Rect{120 + 480 * (i - 1), 4800, 420, 315}, "", i);
                                              }};
    // The companions' search.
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
    // The free section.
    ui::Label lblInGioco{*this, "lblInGioco", {120, 5220, 3000, 255}, "Numeri da mettere in gioco"};
    ui::ControlArray<ui::Label> lblNumInGioco{ui::Range(1, 4), [this](int i) {
                                                  return std::make_unique<ui::Label>(
                                                      *this, "lblNumInGioco",
                                                      ui::Rect{120 + 800 * (i - 1), 5550, 450, 255}, "", i);
                                              }};
    ui::ControlArray<ui::UpDown> UpDown{ui::Range(1, 4), [this](int i) {
                                            return std::make_unique<ui::UpDown>(
                                                *this, "UpDown", ui::Rect{570 + 800 * (i - 1), 5520, 255, 315}, i);
                                        }};

    // The box whose distance was refused and takes the focus back, 1 + its index; 0 none.
    int DistanzaDaCorreggere = 0;

protected:
    std::vector<RigaFigura> Figure(const common::RecordEstrazione& e) override;
    void Seleziona(int riga) override;
    EsitoControllo Controlla(std::span<const common::RecordEstrazione> archivio, int colpi, bool precedenti,
                             std::span<const int> ruote, const std::array<int, 6>& giocare) override;
    bool ConsentiPasso() override;
    void ApriReport() override;
    void Carica() override;
    void Scarica() override;

private:
    std::array<int, 3> Distanze() const;
    void SelezionaAbbinamenti(const distances::Triangolo& t, int ambata);
    void SelezionaLibera(const distances::Triangolo& t);
};

class frmDistanzeScelte : public FinestraDistanzeScelte {
public:
    static constexpr const char* FormName = "frmDistanzeScelte";
    frmDistanzeScelte() : FinestraDistanzeScelte(FormName, false) {}
};

class frmDistanzeScelte1 : public FinestraDistanzeScelte {
public:
    static constexpr const char* FormName = "frmDistanzeScelte1";
    frmDistanzeScelte1() : FinestraDistanzeScelte(FormName, true) {}
};

} // namespace cyclometry
