#pragma once
// The paged draw browser shared by the SuperEnalotto and the 10eLotto: a page of ten
// draws, stepped by one or by a jump size and moved by a slider, whose numbers of one
// class light up; the page is printed with the lit numbers in red. Each game says how
// many numbers a row holds and how a row is read.
#include "archive/drawlists/EvidenziaCategoria.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace archive {

class ConsultaDieci : public ui::Form {
public:
    // Layout: the 10eLotto window is wider, its first two lines sit 1800 twips further right.
    struct Forma {
        bool DieciELotto;
        int Numeri; // cells a row
    };

protected:
    // First, so the controls below can be placed by them.
    Forma forma_;
    int dx_;

public:

    ui::CommandButton cmdFastPrec{*this, "cmdFastPrec", {555 + dx_, 120, 400, 450}, "<<"};
    ui::CommandButton cmdPrecedente{*this, "cmdPrecedente", {1035 + dx_, 120, 280, 450}, "<"};
    ui::Label lblDescEstrazione{*this, "lblDescEstrazione", {1515 + dx_, 195, 1500, 330}, "Estrazione n."};
    ui::Label lblNumeroAnnoEstraz{*this, "lblNumeroAnnoEstraz", {3075 + dx_, 195, 450, 330}};
    ui::Label lblAnnoEstrazione{*this, "lblAnnoEstrazione", {3555 + dx_, 195, 850, 330}};
    ui::Label lblGiornoEstraz{*this, "lblGiornoEstraz", {4440 + dx_, 195, 1150, 330}};
    ui::Label Label2{*this, "Label2", {5610 + dx_, 195, 300, 330}, "n."};
    ui::Label lblTotaleEstrazioni{*this, "lblTotaleEstrazioni", {5910 + dx_, 195, 850, 330}};
    ui::CommandButton cmdSuccessiva{*this, "cmdSuccessiva", {6795 + dx_, 120, 280, 450}, ">"};
    ui::CommandButton cmdFastSucc{*this, "cmdFastSucc", {7155 + dx_, 120, 400, 450}, ">>"};
    ui::ControlArray<ui::Label> Label4{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label4", ui::Rect{7815 + dx_, 240 + 240 * i, 700, 240},
                                           i == 0 ? "Salto" : "estraz.", i);
    }};
    ui::Slider Slider1{*this, "Slider1", {555 + dx_, 795, 7005, 375}};
    ui::ComboBox cboSalto{*this, "cboSalto", {7815 + dx_, 795, 700, 360}};
    ui::ControlArray<ui::TextBox> txtNumeroEstrazione{ui::Range(0, 9), [this](int r) {
        return std::make_unique<ui::TextBox>(*this, "txtNumeroEstrazione",
                                             ui::Rect{forma_.DieciELotto ? 120 : 960, Y(r), 735, 405}, "", r);
    }};
    ui::ControlArray<ui::Label> lblData{ui::Range(0, 9), [this](int r) {
        return std::make_unique<ui::Label>(*this, "lblData", ui::Rect{forma_.DieciELotto ? 960 : 1920, Y(r), 1245, 405},
                                           "", r);
    }};
    ui::ControlArray<ui::TextBox> txtEstratto{ui::Range(1, 10 * forma_.Numeri), [this](int i) {
        return std::make_unique<ui::TextBox>(*this, "txtEstratto", PostoCella(i), "", i);
    }};
    ui::ControlArray<ui::CommandButton> cmdFormazione{{3, 5, 6, 8, 9}, [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdFormazione", PostoFormazione(i), TestoFormazione(i), i);
    }};
    ui::ControlArray<ui::CommandButton> cmdAnalisi{ui::Range(0, forma_.DieciELotto ? 3 : 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdAnalisi", PostoAnalisi(i), TestoAnalisi(i), i);
    }};
    ui::Label lblDescrFamiglia{*this, "lblDescrFamiglia",
                               forma_.DieciELotto ? ui::Rect{3840, 6915, 1900, 330} : ui::Rect{2280, 6795, 3000, 330},
                               "Nessuna selezione"};
    ui::Label lblNFamiglia{*this, "lblNFamiglia",
                           forma_.DieciELotto ? ui::Rect{5760, 6915, 400, 330} : ui::Rect{5400, 6795, 400, 330}};
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int i) {
        const ui::Rect r = forma_.DieciELotto ? ui::Rect{3840 + 555 * i, 7320, 500, 350}
                                              : ui::Rect{2280 + 554 * i, 7200, 500, 350};
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", r, std::to_string(i), i);
    }};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {forma_.DieciELotto ? 9650 : 7920, forma_.DieciELotto ? 6660 : 6720, 900, 450}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {forma_.DieciELotto ? 9650 : 7920, forma_.DieciELotto ? 7230 : 7200, 900, 450}};
    ui::CommandButton cmdCancella{*this, "cmdCancella", {forma_.DieciELotto ? 9650 : 7920, forma_.DieciELotto ? 7800 : 7680, 900, 450}};

    // Window state.
    std::int32_t UltimaEstrazionePagina = 0;
    std::int16_t Salto = 10;
    CategoriaEvidenza Categoria = CategoriaEvidenza::Nessuna;
    TabellaRadicali Radicali{};
    bool AggiornamentoInCorso = false;

    // Which cells light up now (row by row), as the last refresh left them.
    bool Evidenziata(int cella) const;

protected:
    ConsultaDieci(const char* nome, const char* titolo, Forma forma);

    // The game's differences.
    virtual std::int32_t Totale() const = 0;
    // The header from draw n: number within the year and its ddmmyyyy date.
    virtual void Intestazione(std::int32_t n, std::string& numeroAnno, std::string& data) = 0;
    // Fills row r with draw n.
    virtual void RiempiRiga(std::int32_t n, int r) = 0;
    // The numbers of the draw before each row's draw, for the previous-draw classes.
    virtual std::vector<EstrattiPrecedenti> Precedenti() { return {}; }
    // The plain text colour of cell k (1 to Numeri) of a row.
    virtual ui::Color ColoreTesto(int k) const = 0;
    virtual int ContestoGuida() const = 0;
    virtual std::string TitoloStampa() const = 0;
    // Prints one row of the page (r 0-9) on the current printer line.
    virtual void StampaRiga(int r) = 0;
    // The column heading lines of the print, after the class block.
    virtual void StampaTesta() = 0;

    // Prints the number of a cell right-aligned in two characters, red and bold when lit.
    void StampaNumero(int cella);
    // Writes row r's draw number and date, or cell i's text, and keeps them: the print and
    // the highlights read the page as it was written, never the boxes.
    void MostraRiga(int r, const std::string& numero, const std::string& data);
    void MostraCella(int i, const std::string& testo);
    const std::string& NumeroRiga(int r) const { return numeri_[static_cast<std::size_t>(r)]; }
    const std::string& DataRiga(int r) const { return date_[static_cast<std::size_t>(r)]; }
    // The first draw the page can show at its bottom: 10, or the last draw of a shorter archive.
    std::int32_t MinimoPagina() const;
    void AggiornaPagina();
    void MostraErrore();

private:
    static int Y(int r) { return 1680 + 480 * r; }
    ui::Rect PostoCella(int i) const;
    ui::Rect PostoFormazione(int i) const;
    ui::Rect PostoAnalisi(int i) const;
    static const char* TestoFormazione(int i);
    static const char* TestoAnalisi(int i);

    void Form_Load();
    void Form_Unload();
    void ImpostaLimiti();
    void RipristinaColori();
    void DisabilitaNumeri();
    void EvidenziaPagina();
    void Vai(std::int64_t nuova);
    void Slider1_Change();
    void cboSalto_Click();
    void cmdFormazione_Click(int i);
    void cmdAnalisi_Click(int i);
    void cmdNumero_Click(int i);
    void cmdCancella_Click();
    void cmdStampa_Click();
    void ScegliCategoria(CategoriaEvidenza categoria, const char* descrizione);

    void MostraFamiglia(const std::string& descrizione, const std::string& cifra);

    int numeroScelto_ = -1;
    std::vector<bool> accese_;
    std::array<std::string, 10> numeri_{}, date_{};
    std::vector<std::string> celle_;
    std::string descrizione_, cifra_;
};

} // namespace archive
