#pragma once
// The SuperEnalotto draw input window: browses the stored draws, takes a new draw typed
// or pasted, corrects a stored one, and stores it in the SuperEnalotto archive.
#include "archive/maintenance/InputEstrazioniComune.h"
#include "common/RecordSuperEnalotto.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <string>

namespace archive {

class frmInputEstrazioniSuperEnalotto : public ui::Form {
public:
    static constexpr const char* FormName = "frmInputEstrazioniSuperEnalotto";
    frmInputEstrazioniSuperEnalotto();

    // As wide as the title needs beside the title bar's buttons: the slider and the paste box
    // run across it, the jolly and the superstar stand at its right.
    static constexpr int Larghezza = 5550;
    static constexpr int Jolly = Larghezza - 1840;
    ui::ControlArray<ui::TextBox> txtEstratto{
        ui::Range(1, 8), [this](int k) {
            int x = k <= 6 ? 120 + (k - 1) * 420 : Jolly + (k - 7) * 900;
            return std::make_unique<ui::TextBox>(*this, "txtEstratto", ui::Rect{x, 480, 375, 315}, "", k);
        }};
    ui::ControlArray<ui::Label> Label1{ui::Range(1, 3), [this](int i) {
        static const char* testi[] = {"", "Sestina vincente", "Jolly", "SuperStar"};
        static const int x[] = {0, 120, Jolly, Jolly + 900};
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{x[i], 200, i == 1 ? 1600 : 880, 255}, testi[i], i);
    }};
    ui::TextBox txtGiorno{*this, "txtGiorno", {120, 1000, 400, 315}};
    ui::TextBox txtMese{*this, "txtMese", {570, 1000, 400, 315}};
    ui::TextBox txtAnno{*this, "txtAnno", {1020, 1000, 650, 315}};
    ui::Label lblGiornoEstraz{*this, "lblGiornoEstraz", {1800, 1000, 1400, 255}};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {120, 1400, 600, 400}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {1070, 1400, 600, 400}};
    ui::Slider Slider1{*this, "Slider1", {120, 1900, Larghezza - 240, 450}};
    ui::ControlArray<ui::Label> lblDescEstrazione{ui::Range(0, 1), [this](int i) {
        static const char* testi[] = {"Estrazione n.", "Estrazione programmata per"};
        // The second caption on two lines beside its day list, down to the text under it.
        return std::make_unique<ui::Label>(*this, "lblDescEstrazione", ui::Rect{120, 2450 + i * 400, 2000, i ? 420 : 255},
                                           testi[i], i);
    }};
    ui::Label lblNumeroAnnoEstraz{*this, "lblNumeroAnnoEstraz", {2200, 2450, 500, 255}};
    ui::Label lblAnnoEstrazione{*this, "lblAnnoEstrazione", {2700, 2450, 800, 255}};
    ui::ComboBox cboGiornoSettimana{*this, "cboGiornoSettimana", {2200, 2850, 1500, 315}};
    ui::TextBox Text1{*this, "Text1", {120, 3300, Larghezza - 240, 800}};
    ui::CommandButton cmdInserisci{*this, "cmdInserisci", {120, 4200, 600, 400}};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {800, 4200, 600, 400}};
    ui::CommandButton cmdAiuto{*this, "cmdAiuto", {120, 4750, 600, 400}};
    ui::CommandButton cmdNuova{*this, "cmdNuova", {800, 4750, 600, 400}};
    ui::CommandButton cmdMemorizza{*this, "cmdMemorizza", {1480, 4750, 600, 400}};
    ui::CommandButton cmdCorreggi{*this, "cmdCorreggi", {2160, 4750, 600, 400}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {2840, 4750, 600, 400}};

    std::int32_t AnnoUltimoInserimento = 0;

private:
    friend struct inputcomune::Finestra<frmInputEstrazioniSuperEnalotto>;
    using Comune = inputcomune::Finestra<frmInputEstrazioniSuperEnalotto>;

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

    // The SuperEnalotto archive as the shared steps read it.
    std::int32_t Quante() const;
    common::RecordSuperEnalotto Leggi(std::int32_t cod) const;
    bool DataDi(std::int32_t cod, std::int32_t& data) const;
    int NumeroDi(std::int32_t cod) const;
    int Valore(int k);
    // Box k is written from its text: every box of a new draw, a corrected box only when changed.
    bool Scritta(int k);
    common::RecordSuperEnalotto RecordDallaFinestra(bool nuova);

    std::int32_t Cod = 0;
    // The number in its year lblNumeroAnnoEstraz shows.
    int NumeroAnnoMostrato = 0;
    // The stored draw shown, byte for byte, and the values its boxes showed: a correction
    // keeps the bytes of the fields it does not change.
    common::RecordSuperEnalotto Estrazione{};
    std::array<int, 9> mostrati_{};
    bool inMostra_ = false;
    // Kept for the whole run (one program folder): a later opening shows the draw last shown.
    using Memoria = inputcomune::Memoria;
    static Memoria& Ricordo();
};

} // namespace archive
