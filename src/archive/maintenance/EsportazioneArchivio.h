#pragma once
// The export window, the same for both games: frmEsportazione (Lotto, to a fixed file)
// and frmEsportazioneSuper (SuperEnalotto, to a file chosen in the save dialog).
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <filesystem>

namespace archive {

class EsportazioneArchivio : public ui::Form {
public:
    // As wide as the longer title, the SuperEnalotto's, needs beside the title bar's buttons,
    // for both games; the rows and buttons, 3380 twips across, centred in that width.
    static constexpr int Larghezza = 5550;
    static constexpr int X = (Larghezza - 3380) / 2;
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        static const char* testi[] = {"Estrazione n. ", "Esporta aggiornamento al :"};
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{X, 120 + i * 400, 2000, 255}, testi[i], i);
    }};
    ui::Label lblNumero{*this, "lblNumero", {X + 2030, 120, 500, 255}};
    ui::Label Label2{*this, "Label2", {X + 2580, 120, 150, 255}, "/"};
    ui::Label lblAnno{*this, "lblAnno", {X + 2780, 120, 600, 255}};
    ui::Label lblUltima{*this, "lblUltima", {X + 2030, 520, 1300, 255}};
    ui::CommandButton cmdEsporta{*this, "cmdEsporta", {X, 1000, 600, 500}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {X + 680, 1000, 600, 500}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {X + 1360, 1000, 600, 500}};

    // Where the Lotto export writes: the folder "Archivi export" of the program's folder.
    static std::filesystem::path DestinazioneLotto();

protected:
    EsportazioneArchivio(const char* nome, bool super);

private:
    void Form_Load();
    void Form_QueryUnload(int& Cancel);
    void cmdEsporta_Click();

    bool super_;
    bool inScrittura_ = false;
};

} // namespace archive
