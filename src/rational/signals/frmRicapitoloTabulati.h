#pragma once
// "Ricapitolo Tabulati Previsionistica Razionale": the members a recapitulation of the tabulato
// summary collected, wheel by wheel and group by group, sorted by any column, printed and
// written to a text report.
#include "common/BarraAvanzamento.h"
#include "common/RigheMostrate.h"
#include "rational/signals/Ricapitolo.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace rational::segnali {

class frmRicapitoloTabulati : public ui::Form {
public:
    static constexpr const char* FormName = "frmRicapitoloTabulati";
    frmRicapitoloTabulati();

    ui::ListView ListView1{*this, "ListView1", {120, 120, 15600, 5200}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 5400, 15600, 255}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {13600, 5760, 1000, 440}, "Stampa"};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {14720, 5760, 1000, 440}, "File"};

    // While a recapitulation runs the close box asks it to stop instead.
    bool Bloccata = false;
    bool ChiusuraRichiesta = false;

    // The window's title, which its printout and report head with.
    void Intitola(const std::string& titolo);
    // Empties the list and turns its sorting off.
    void Svuota();
    void Mostra(const std::vector<RigaRicapitolo>& righe);
    // The rows in the list's current order.
    std::vector<RigaRicapitolo> Righe() const { return righe_.InOrdine(ListView1); }

private:
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

    common::RigheMostrate<RigaRicapitolo> righe_;
    std::string titolo_;
};

} // namespace rational::segnali
