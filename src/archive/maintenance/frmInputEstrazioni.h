#pragma once
// The Lotto draw input window: browses the stored draws, takes a new draw typed or
// pasted, corrects a stored one, and stores it in the archive and the year index.
#include "archive/maintenance/InputEstrazioniComune.h"
#include "common/RecordEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>
#include <string>

namespace archive {

class frmInputEstrazioni : public ui::Form {
public:
    static constexpr const char* FormName = "frmInputEstrazioni";
    frmInputEstrazioni();

    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 55), [this](int k) {
        int w = (k - 1) / 5, p = (k - 1) % 5;
        return std::make_unique<ui::TextBox>(*this, "txtEstratto", ui::Rect{1200 + p * 420, 240 + w * 360, 375, 315},
                                             "", k);
    }};
    ui::Label Label3{*this, "Label3", {120, 240 + 10 * 360, 1000, 315}, "Nazionale"};
    // The name plates of the wheels before the Nazionale, Bari on the first row.
    ui::ControlArray<ui::Image> imgRuota{ui::Range(0, 9), [this](int w) {
        auto img = std::make_unique<ui::Image>(*this, "imgRuota", ui::Rect{120, 240 + w * 360, 1000, 315}, w);
        img->Picture = "ruota-" + std::to_string(w + 1);
        return img;
    }};
    ui::TextBox txtGiorno{*this, "txtGiorno", {3600, 240, 400, 315}};
    ui::TextBox txtMese{*this, "txtMese", {4050, 240, 400, 315}};
    ui::TextBox txtAnno{*this, "txtAnno", {4500, 240, 650, 315}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {3600, 650, 600, 400}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {4550, 650, 600, 400}};
    ui::Slider Slider1{*this, "Slider1", {3600, 1150, 3600, 450}};
    ui::ControlArray<ui::Label> lblDescEstrazione{ui::Range(0, 1), [this](int i) {
        static const char* testi[] = {"Estrazione n.", "Estrazione programmata per"};
        // The second caption on two lines beside its day list, down to the row under it.
        return std::make_unique<ui::Label>(*this, "lblDescEstrazione", ui::Rect{3600, 1700 + i * 400, 2000, i ? 420 : 255},
                                           testi[i], i);
    }};
    ui::Label lblNumeroAnnoEstraz{*this, "lblNumeroAnnoEstraz", {5650, 1700, 500, 255}};
    ui::Label lblAnnoEstrazione{*this, "lblAnnoEstrazione", {6150, 1700, 800, 255}};
    ui::Label lblGiornoEstraz{*this, "lblGiornoEstraz", {5250, 240, 1400, 255}};
    ui::ComboBox cboGiornoSettimana{*this, "cboGiornoSettimana", {5650, 2100, 1500, 315}};
    ui::Label Label2{*this, "Label2", {3600, 2550, 2000, 255}, "Estrazioni in archivio"};
    ui::Label lblTotaleEstrazioni{*this, "lblTotaleEstrazioni", {5650, 2550, 800, 255}};
    ui::TextBox Text1{*this, "Text1", {3600, 2950, 3600, 1000}};
    ui::CommandButton cmdInserisci{*this, "cmdInserisci", {3600, 4050, 600, 400}};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {4300, 4050, 600, 400}};
    ui::CommandButton cmdAiuto{*this, "cmdAiuto", {120, 4300, 600, 400}};
    ui::CommandButton cmdNuova{*this, "cmdNuova", {800, 4300, 600, 400}};
    ui::CommandButton cmdMemorizza{*this, "cmdMemorizza", {1480, 4300, 600, 400}};
    ui::CommandButton cmdCorreggi{*this, "cmdCorreggi", {2160, 4300, 600, 400}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {2840, 4300, 600, 400}};

    std::int32_t Cod = 0;
    std::int32_t AnnoUltimoInserimento = 0;
    // The number in its year lblNumeroAnnoEstraz shows.
    int NumeroAnnoMostrato = 0;

private:
    friend struct inputcomune::Finestra<frmInputEstrazioni>;
    using Comune = inputcomune::Finestra<frmInputEstrazioni>;

    void Form_Load();
    void AggiornaContatori();
    // Fills the number boxes from Estrazione; answers its number in the year.
    int MostraNumeri();
    void cmdNuova_Click();
    void cmdCorreggi_Click();
    // True when the draw was stored; false when a question or a refusal stopped the save.
    bool cmdMemorizza_Click();
    void cmdInserisci_Click();
    void Form_Unload(int& Cancel);

    // The Lotto archive as the shared steps read it.
    std::int32_t Quante() const;
    common::RecordEstrazione Leggi(std::int32_t cod) const;
    bool DataDi(std::int32_t cod, std::int32_t& data) const;
    int NumeroDi(std::int32_t cod) const;
    int Valore(int k);
    // Every box is written from its text.
    bool Scritta(int) { return true; }
    common::RecordEstrazione RecordDallaFinestra();

    common::RecordEstrazione Estrazione{};
    bool inMostra_ = false;
    // Kept for the whole run (one program folder): a later opening shows the draw last shown.
    using Memoria = inputcomune::Memoria;
    static Memoria& Ricordo();
};

} // namespace archive
