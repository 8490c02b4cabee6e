#pragma once
// The window of the decade follow-up search, one implementation for Lotto (frmRicerca9_18_27,
// wheels and seats, sums panel, comparison) and SuperEnalotto (frmRicerca9_18_27Super): the
// end date with its steps, the layout and minimum lists, the result grid, its printout and
// text report. What only one game has lives in its own window class.
#include "rational/probtables/Ricerca9_18_27.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rational::probtables {

class FinestraRicerca9_18_27 : public ui::Form {
public:
    // The game: false Lotto, true SuperEnalotto.
    const bool Super;

    ui::ControlArray<ui::Frame> Frame1{ui::Range(0, 1), [this](int i) {
        return i == 1 ? std::make_unique<ui::Frame>(*this, "Frame1", ui::Rect{120, 120, 17055, 1365}, "Parametri di ricerca", 1)
                      : std::make_unique<ui::Frame>(*this, "Frame1", ui::Rect{120, 1560, 17055, 6840},
                                                    "Risultato elaborazione", 0);
    }};
    ui::CommandButton cmdCalcola{&Frame1[1], "cmdCalcola", {Super ? 8580 : 6300, 240, 1250, 450}};
    ui::CommandButton cmdStampa{&Frame1[1], "cmdStampa", {Super ? 9930 : 7650, 240, 1250, 450}};
    ui::CommandButton cmdPrintToFile{&Frame1[1], "cmdPrintToFile", {Super ? 11280 : 9000, 240, 1250, 450}};
    // "Ricerca delle [Decine] sortite alla +1 per  9 - 18 - 27 volte fino al": the sentence
    // in two labels either side of the list, so that neither runs under it.
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 1), [this](int i) {
        return i == 0 ? std::make_unique<ui::Label>(&Frame1[1], "Label1", ui::Rect{8580, 855, 1300, 255}, "Ricerca delle", 0)
                      : std::make_unique<ui::Label>(&Frame1[1], "Label1", ui::Rect{11315, 855, 3640, 255},
                                                    "sortite alla +1 per  9 - 18 - 27 volte fino al", 1);
    }};
    ui::ComboBox cboDecineCadenze{&Frame1[1], "cboDecineCadenze", {9920, 790, 1335, 360}};
    ui::CommandButton cmdDataPrec{&Frame1[1], "cmdDataPrec", {15000, 790, 380, 360}, "<"};
    ui::TextBox txtDataFine{&Frame1[1], "txtDataFine", {15390, 790, 1100, 360}};
    ui::CommandButton cmdDataSucc{&Frame1[1], "cmdDataSucc", {16485, 790, 380, 360}, ">"};
    ui::Label LabelValore{&Frame1[1], Super ? "Label" : "LabelValore", {12700, 360, 3300, 255},
                          "Valore minimo da visualizzare sul totale"};
    ui::ComboBox cboMinimo{&Frame1[1], "cboMinimo", {16035, 285, 855, 360}};
    ui::ListView ListView1{&Frame1[0], "ListView1", {120, 240, 16785, 6480}};

    // The end draw of the last calculation, and its counts (what the sums panel adds up).
    std::int32_t EstrazioneFine = 0;
    std::array<Blocchi, 91> TabellaConteggi{};
    // The rows the list shows, for the printout and the report, and the date of their end draw
    // as the search found it ("" before a search): the box may hold anything typed since.
    std::vector<RigaGriglia> RigheMostrate;
    std::string DataCalcolata;
    std::string RuoteCalcolate;

    Disposizione Classi() const;
    // The header line of both outputs, from the wheels shown now and the date of the rows
    // (the box's date before any search).
    std::string Intestazione();

protected:
    FinestraRicerca9_18_27(const char* nome, bool super);

    // The game's part of a calculation: the wheels searched (false: none chosen, stop silently).
    virtual bool LeggiRuote(std::vector<int>& ruote) = 0;
    virtual std::string DescrizioneRuote() = 0;
    // What stays usable while the search runs (every other input is disabled).
    virtual std::vector<ui::Control*> UsabiliInRicerca() = 0;
    virtual void DopoCalcolo() {}

    void CaricaComuni();
    void ImpostaColonne(Disposizione d);

    // The draws of the game, indexed once and kept while they do not change.

private:
    void cmdCalcola_Click();
    void cmdDataPrec_Click();
    void cmdDataSucc_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
};

// The date searches and the draw dates of a game.
struct DateGioco {
    bool Super = false;
    // The draw of a dd/mm/yyyy text (a date between two draws: the later); ErroreData after the message.
    bool Cerca(const std::string& testo, std::int32_t& estrazione) const;
    std::int32_t Ultima() const;
    std::string Data(std::int32_t estrazione) const;
    // The date steps "<" (verso -1, never below draw 19) and ">" (+1, never past the last draw)
    // on the box's date; a date the search refuses does nothing more.
    void Passo(ui::TextBox& data, int verso) const;
};

} // namespace rational::probtables
