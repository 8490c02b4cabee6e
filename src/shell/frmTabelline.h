#pragma once
// "Tabella delle somme": the table of sums that the decine and sestine tabulato windows
// fill cell by cell; a new window for every request, cascading over the others.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shell {

// What a tabulato window hands to a new table of sums: the upper left block of lato x lato cells
// with their captions and colours, the headings, the sums, the deviations and the description.
struct CellaTabellina {
    std::string Testo;
    ui::Color Fore = 0, Back = 0xFFFFFF;
};
struct DatiTabellina {
    int Lato = 0;                          // rows and columns filled, up to 10
    std::vector<std::string> Colonne, Righe; // the headings of the filled columns and rows
    std::vector<CellaTabellina> Celle;       // [r * Lato + c]
    std::vector<std::int32_t> SommeColonne, SommeRighe, Scarti;
    std::int32_t Media = 0;                // the mean of the column sums
    std::vector<bool> ColonneMinime;       // the columns whose sum is the smallest
    std::string Descrizione;
};

class frmTabelline : public ui::Form {
public:
    static constexpr const char* FormName = "frmTabelline";
    frmTabelline();
    // A new table of sums, shown owned by the caller and filled: the cells outside the block and
    // the headings beyond it are empty; the smallest column sums are marked in light orange.
    static frmTabelline& Apri(ui::Form& chiamante, const DatiTabellina& dati);

    // The 10 by 10 table, cell = row * 10 + column, captions "1" to "99" and "00".
    ui::ControlArray<ui::Label> lblTabella{ui::Range(0, 99), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblTabella", ui::Rect{600 + 450 * (i % 10), 540 + 300 * (i / 10), 435, 285},
                                           i == 99 ? "00" : std::to_string(i + 1), i);
    }};
    // 0 to 9 the column headings, 10 to 19 the row headings, 20 "SO", 21 "Sct", 22 "SV".
    ui::ControlArray<ui::Label> lblEtic{ui::Range(0, 22), [this](int i) {
        static const char* const sigle[] = {"SO", "Sct", "SV"};
        ui::Rect r = i < 10    ? ui::Rect{600 + 450 * i, 240, 435, 285}
                     : i < 20  ? ui::Rect{120, 540 + 300 * (i - 10), 435, 285}
                     : i == 20 ? ui::Rect{5160, 240, 435, 285}
                     : i == 21 ? ui::Rect{5640, 240, 435, 285}
                               : ui::Rect{120, 3540, 435, 285};
        return std::make_unique<ui::Label>(*this, "lblEtic", r, i < 20 ? "88" : sigle[i - 20], i);
    }};
    // The sums and the deviations are written in navy; the fillers take the column sums' normal
    // text colour from lblScarto(0) as the window loaded it.
    static constexpr ui::Color TestoSomme = 8388608;
    ui::ControlArray<ui::Label> lblSommaOrizz{ui::Range(0, 9), [this](int i) {
        return Somma("lblSommaOrizz", ui::Rect{5160, 540 + 300 * i, 435, 285}, i);
    }};
    ui::ControlArray<ui::Label> lblScarto{ui::Range(0, 9), [this](int i) {
        return Somma("lblScarto", ui::Rect{5640, 540 + 300 * i, 435, 285}, i);
    }};
    ui::ControlArray<ui::Label> lblSommaVert{ui::Range(0, 10), [this](int i) {
        return Somma("lblSommaVert", ui::Rect{600 + 450 * i, 3540, 435, 285}, i);
    }};
    ui::Label lblDescrizione{*this, "lblDescrizione", {120, 3960, 5900, 255}};
    ui::Label lblTipo{*this, "lblTipo", {120, 4260, 5900, 255}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {5400, 4560, 700, 400}};

private:
    std::unique_ptr<ui::Label> Somma(const char* nome, ui::Rect r, int i) {
        auto l = std::make_unique<ui::Label>(*this, nome, r, "", i);
        l->SetForeColor(TestoSomme);
        return l;
    }
};

} // namespace shell
