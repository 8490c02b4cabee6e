#pragma once
// What the three draw grids (Lotto, SuperEnalotto, 10eLotto) have in common: 36 rows
// of consecutive draws with date, weekday, annual or monthly index, the game's number
// cells and the draw index; paging by one or 36 draws, a scroll bar that the mouse
// wheel drives, a date jump, the printout and the text file of the rows. Each grid
// says where its draws start, where its numbers come from and how it highlights.
#include "archive/drawlists/EvidenziaElenco.h"
#include "common/CercaEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace archive {

// Places of the controls that differ from grid to grid, in twips.
struct DisposizioneGriglia {
    int colonne;         // number cells per row
    int yRiga1;          // upper edge of row 1
    ui::Rect chkIndice;
    int xData, wData, xGiorno, wGiorno, xIndice, wIndice;
    ui::Rect grid; // the number cells
    int cellaL, cellaA;
    ui::Rect fraNstrazioni;
    int xNEstraz, wNEstraz;
    ui::Rect VScroll1;
    int yBarra; // the bottom bar of buttons
};

// The layout of the printout and the text file of the rows.
struct FormatoTesto {
    std::size_t larghezza;            // characters of a row line
    std::string intestazioneFile;     // the header line of the text file
    std::size_t dopoIntestazione;     // spaces of the line after it in the file
    std::string intestazioneStampa;   // the header line printed
    std::string primaRiga;            // printed in front of each row
    std::string dopoRiga;             // printed after each row
    int sizeFont;
    int orientamento;
};

class GrigliaEstrazioni : public ui::Form {
public:
    static constexpr int Righe = 36;

    // Row r (1..36) at its place: four blocks of nine rows with a gap between blocks.
    int RigaY(int r) const { return d_.yRiga1 + 240 * (r - 1) + 120 * ((r - 1) / 9); }

private:
    const DisposizioneGriglia d_; // first: the controls below are placed from it

public:
    ui::CheckBox chkIndice{*this, "chkIndice", d_.chkIndice, "Indice annuale"};
    ui::ControlArray<ui::Label> lblData{ui::Range(0, 36), [this](int r) { return Riga("lblData", r, d_.xData, d_.wData); }};
    ui::ControlArray<ui::Label> lblGiornoSettimana{
        ui::Range(0, 36), [this](int r) { return Riga("lblGiornoSettimana", r, d_.xGiorno, d_.wGiorno); }};
    ui::ControlArray<ui::Label> lblIndice{ui::Range(0, 36),
                                          [this](int r) { return Riga("lblIndice", r, d_.xIndice, d_.wIndice); }};
    ui::LabelGrid lblGrid{*this, "lblGrid", d_.grid, 36, d_.colonne, 1, d_.cellaL, d_.cellaA};
    ui::Frame fraNstrazioni{*this, "fraNstrazioni", d_.fraNstrazioni};
    ui::ControlArray<ui::Label> lblNEstraz{ui::Range(0, 36),
                                           [this](int r) { return Riga("lblNEstraz", r, d_.xNEstraz, d_.wNEstraz); }};
    ui::FlatScrollBar VScroll1{*this, "VScroll1", d_.VScroll1};
    ui::CommandButton cmdPrecedentePag{*this, "cmdPrecedentePag", {120, d_.yBarra, 340, 375}, "<<"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {480, d_.yBarra, 340, 375}, "<"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {840, d_.yBarra, 1335, 375}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {2160, d_.yBarra, 340, 375}, ">"};
    ui::CommandButton cmdSuccesivaPag{*this, "cmdSuccesivaPag", {2520, d_.yBarra, 300, 375}, ">>"};
    ui::CommandButton cmdUltima{*this, "cmdUltima", {2835, d_.yBarra, 340, 375}, ">|"};
    ui::CommandButton cmdSettaggi{*this, "cmdSettaggi", {3240, d_.yBarra, 1300, 375}, "Evidenzia..."};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {4600, d_.yBarra, 420, 375}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {5040, d_.yBarra, 420, 375}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5480, d_.yBarra, 420, 375}};
    // Pressed from code only (the highlight dialog, a cell click): repaints the marks.
    ui::CommandButton cmdEvidenzia{*this, "cmdEvidenzia", {-2000, -2000, 100, 100}, "Evidenzia"};

    // One step of the scroll bar towards older (up) or newer (down) draws.
    void ScrollUp();
    void ScrollDown();

    // The last-row draw shown, 0 before the first display.
    std::int32_t UltimaRiga() const;
    // The rows as the text file holds them (header and separators included).
    std::vector<std::string> TestoGriglia() const;

protected:
    GrigliaEstrazioni(const char* nome, const DisposizioneGriglia& d);

    // The first draw the grid shows (the rows above it stay empty) and the last one.
    virtual std::int32_t PrimaEstrazione() const = 0;
    virtual std::int32_t UltimaEstrazione() const = 0;
    // Date serial of draw a; false when it can't be read.
    virtual bool DataDi(std::int32_t a, std::int32_t& serial) const = 0;
    // The draw's number within its year.
    virtual int NumeroAnno(std::int32_t a) const = 0;
    // The caption of cell c (1..colonne) of draw a.
    virtual std::string Cella(std::int32_t a, int c) const = 0;
    // The date search of the game; a date between two draws gives the later one.
    virtual common::RisultatoCercaEstrazione Cerca(const std::string& data) const = 0;
    // The tables the grid reads, rebuilt at loading (and when the archive has grown).
    virtual void CaricaTabelle() {}
    // Loading, once the colour tables are filled: the grid's own headers.
    virtual void Intestazioni() {}
    virtual bool TabelleDaAggiornare() const { return false; }
    virtual void EvidenziaElenco() = 0;
    virtual SceltaEvidenziazione& Scelta() const = 0;
    virtual const char* FraseErrore() const = 0;
    virtual const char* FinestraEvidenzia() const = 0;
    virtual int ContestoGuida() const = 0;
    virtual const FormatoTesto& Formato() const = 0;
    // Column (from 1) of cell c in a text row.
    virtual std::size_t ColonnaCella(int c) const = 0;

    // The lowest last-row draw: the first page ends there.
    std::int32_t MinimoUltimaRiga() const;
    // The scroll bar's minimum and the lowest draw a date jump puts the picker on; the Lotto
    // grid's runs from 1, its values below 36 showing the first page.
    virtual std::int32_t MinimoScorrimento() const { return MinimoUltimaRiga(); }
    // The numbers on screen, row by row ("", "0" and "-" read 0).
    std::vector<std::vector<std::int32_t>> NumeriGriglia() const;
    // Row r's date and cell i's text (from 1) as the page wrote them: the printout, the text
    // file, the copy and the highlights read these, never the labels.
    const std::string& DataRiga(int r) const { return date_.at(static_cast<std::size_t>(r)); }
    std::string TestoCella(int i) const;
    // Paints the cells with the colours of a pass.
    void ApplicaColori(const std::vector<ColoreCella>& colori);
    // Focus to the scroll bar, so the mouse wheel acts; a bar that can't take it is no error.
    void FuocoScorrimento();
    // The routine's sentence, then the error number and text.
    static void MostraErrore(const std::string& frase, const std::exception& e);

    bool RigaChiara = false;
    // The paging buttons and the dialog button leave the focus on the scroll bar.
    bool FuocoDopoPagina = false;

private:
    std::unique_ptr<ui::Label> Riga(const char* nome, int r, int x, int w) {
        const int y = r == 0 ? -1000 : RigaY(r);
        auto l = std::make_unique<ui::Label>(*this, nome, ui::Rect{x, y, w, 240}, "", r);
        if (r == 0) l->SetVisible(false);
        return l;
    }

    void Form_Load();
    void MostraEstrazioni(std::int32_t L);
    void VaiAData();
    // The picker on draw target, the grid ending at it (on the first page's last draw when before).
    void Pagina(std::int32_t target);
    void ImpostaData(std::int32_t a);
    void AggiornaTabelle();
    void VScroll1_Change();
    void chkIndice_Click();
    void lblGrid_Click(int cella);
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void RuotaMouse(int delta);
    void AgganciaRotella(bool installa);
    std::string RigaTesto(int r) const;

    void MostraCella(int i, const std::string& testo);

    bool InAggiornamento = false;
    bool rotellaInstallata_ = false;
    std::array<std::string, Righe + 1> date_{}, indici_{};
    std::vector<std::string> celle_;
    std::int32_t ultimaRiga_ = 0;
};

} // namespace archive
