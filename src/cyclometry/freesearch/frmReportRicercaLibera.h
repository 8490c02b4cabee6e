#pragma once
// The period report of a free-search formula over one to four wheels: the formula taken
// from its search window, the period, the colpi and the wheels of play; the report month
// by month, printed or written to a text file. One window design, built with the wheel count.
#include "cyclometry/shared/FinestraRapportoStatistico.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"

#include <optional>
#include <string>
#include <vector>

namespace cyclometry {

class FinestraReportRicercaLibera : public FinestraRapportoStatistico {
public:
    FinestraReportRicercaLibera(const char* nome, int ruote, const char* ricerca);
    const int Ruote;

    ui::Label lblRuote{*this, "lblRuote", {120, 990, 800, 255}, "Ruote"};
    ui::ControlArray<ui::CheckBox> chkRuota{
        ui::Range(0, 11), [this](int i) {
            return std::make_unique<ui::CheckBox>(*this, "chkRuota", ui::Rect{120 + 450 * i, 1290, 420, 390}, "", i);
        }};
    ui::Label lblNumeriCercare{*this, "lblNumeriCercare", {5900, 150, 2200, 255}, "Numeri da ricercare"};
    ui::ControlArray<ui::TextBox> txtNumeroDaCercare{ui::Range(1, 4), [this](int i) {
                                                         return std::make_unique<ui::TextBox>(
                                                             *this, "txtNumeroDaCercare",
                                                             ui::Rect{5900 + 480 * (i - 1), 450, 420, 315}, "", i);
                                                     }};
    ui::Label lblNumeriGiocare{*this, "lblNumeriGiocare", {5900, 870, 2200, 255}, "Numeri  da  giocare"};
    ui::ControlArray<ui::TextBox> txtNumeroDaGiocare{ui::Range(1, 6), [this](int i) {
                                                         return std::make_unique<ui::TextBox>(
                                                             *this, "txtNumeroDaGiocare",
                                                             ui::Rect{5900 + 480 * (i - 1), 1170, 420, 315}, "", i);
                                                     }};

protected:
    std::optional<std::vector<std::string>> Calcola(const RichiestaRapporto& r) override;
    void AbilitaIngressi(bool si) override;
    void Carica() override;

private:
    void NumeroGiocare_LostFocus(int indice);

    const char* ricerca_;
    // The box last refused for a number above 90, which takes the focus back: its row
    // (false the numbers to search, true those to play) and index; 0 when none.
    bool erratoGiocare_ = false;
    int errato_ = 0;
};

class frmReportRicercaLibera : public FinestraReportRicercaLibera {
public:
    static constexpr const char* FormName = "frmReportRicercaLibera";
    frmReportRicercaLibera() : FinestraReportRicercaLibera(FormName, 2, "frmRicercaLiberaDoppia") {}
};

class frmReportRicercaLiberaQuattro : public FinestraReportRicercaLibera {
public:
    static constexpr const char* FormName = "frmReportRicercaLiberaQuattro";
    frmReportRicercaLiberaQuattro() : FinestraReportRicercaLibera(FormName, 4, "frmRicercaLiberaQuattro") {}
};

class frmReportRicercaLiberaTre : public FinestraReportRicercaLibera {
public:
    static constexpr const char* FormName = "frmReportRicercaLiberaTre";
    frmReportRicercaLiberaTre() : FinestraReportRicercaLibera(FormName, 3, "frmRicercaLiberaTre") {}
};

class frmReportRicercaLiberaSingola : public FinestraReportRicercaLibera {
public:
    static constexpr const char* FormName = "frmReportRicercaLiberaSingola";
    frmReportRicercaLiberaSingola() : FinestraReportRicercaLibera(FormName, 1, "frmRicercaLiberaSingola") {}
};

} // namespace cyclometry
