#pragma once
// The update of an archive from an update file, the same window for both games:
// frmAggiornamenti (Lotto) and frmAggiornamentiSuper (SuperEnalotto).
#include "archive/maintenance/Aggiornamento.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace archive {

class AggiornamentiDaFile : public ui::Form {
public:
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        static const char* testi[] = {"Ultima estrazione memorizzata nel sistema:", "File aggiornato al :"};
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{120, 120 + i * 700, 3500, 255}, testi[i], i);
    }};
    ui::Label lblNumero{*this, "lblNumero", {120, 420, 500, 255}};
    ui::Label Label2{*this, "Label2", {650, 420, 150, 255}, "/"};
    ui::Label lblAnno{*this, "lblAnno", {820, 420, 600, 255}};
    ui::Label Label3{*this, "Label3", {1450, 420, 400, 255}, "del"};
    ui::Label lblUltima{*this, "lblUltima", {1900, 420, 1200, 255}};
    ui::Label lblFile{*this, "lblFile", {120, 1120, 5060, 255}};
    // Each button says what it does in a word, beside its tooltip.
    ui::CommandButton cmdApri{*this, "cmdApri", {120, 1600, 1100, 420}, "Apri file..."};
    ui::CommandButton cmdAggiorna{*this, "cmdAggiorna", {1440, 1600, 1100, 420}, "Aggiorna"};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {2760, 1600, 1100, 420}, "Esci"};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {4080, 1600, 1100, 420}, "Aiuto"};

protected:
    AggiornamentiDaFile(const char* nome, bool super);

private:
    void Form_Load();
    void Form_QueryUnload(int& Cancel);
    void cmdApri_Click();
    void cmdAggiorna_Click();

    Aggiornamento file_;
    bool inScrittura_ = false;
};

} // namespace archive
