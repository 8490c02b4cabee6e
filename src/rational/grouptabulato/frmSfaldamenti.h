#pragma once
// The windows of the sfaldamenti searches: one per member for the sfaldamento of each outing,
// and the one shared list of the members found by the search. They show, print and save what
// their caller gives them and compute nothing.
#include "rational/grouptabulato/Sfaldamenti.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

namespace rational::tabulatogruppi {

class frmProbabiliDecCadFigure : public ui::Form {
public:
    static constexpr const char* FormName = "frmProbabiliDecCadFigure";
    frmProbabiliDecCadFigure();
    // A new window with its caption, title and lines, placed next to the caller.
    static frmProbabiliDecCadFigure& Apri(ui::Form& chiamante, const std::string& caption, const std::string& titolo,
                                          const std::vector<std::array<std::string, 10>>& campi);

    ui::Label lblTitolo;
    ui::ListView ListView2;
    ui::CommandButton cmdPrintToFile, cmdStampa, cmdOk;

private:
    std::vector<std::array<std::string, 10>> campi_;
    std::string titolo_ = "Probabili abbinamenti"; // the title shown over the list
};

class frmNumeriSfaldati : public ui::Form {
public:
    static constexpr const char* FormName = "frmNumeriSfaldati";
    frmNumeriSfaldati();
    // The shared window, emptied and refilled: its two heading lines and the members found.
    static frmNumeriSfaldati& Mostra(ui::Form& chiamante, const std::string& titolo, const std::string& parametri,
                                     const std::vector<int>& numeri);
    // One more line under the members listed.
    void Aggiungi(const std::string& riga);

    ui::Label Label1, Label2;
    ui::ListBox lstPronostico;
    ui::CommandButton cmdCancellaElenco, cmdPrintToFile, cmdStampa, cmdOk;

private:
    // The two heading lines shown over the list.
    std::string titolo_ = "Numeri sfaldati", parametri_;
    std::vector<std::string> righe_; // the lines the list shows, as written
};

} // namespace rational::tabulatogruppi
