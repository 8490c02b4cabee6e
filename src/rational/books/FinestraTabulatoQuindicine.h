#pragma once
// The quindicine tabulato of one Lotto wheel: each number's first-drawn followers within its own
// quindicina, as a text listing of the six quindicine and a 15 x 15 grid of one of them with its
// highlight and stepping. The Libro follows each outing to the two decine overlapping the
// quindicina, the Quindicine tabulato to the quindicina itself: one window with the rule.
#include "common/BarraAvanzamento.h"
#include "rational/books/Libro.h"
#include "rational/books/ListeLibro.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rational::libri {

class FinestraTabulatoQuindicine : public ui::Form {
public:
    FinestraTabulatoQuindicine(const char* nome, RegolaLibro regola);

    const RegolaLibro Regola;

    ui::Frame fraParametri;
    ui::Frame fraTendenza;
    ui::ControlArray<ui::CheckBox> chkRuota;
    ui::ControlArray<ui::Label> Label1; // 0, 1 around N and the date; 8 the tendency's threshold
    ui::TextBox txtNumeroVolte;
    ui::CommandButton cmdDataPrec;
    ui::TextBox txtDataFine;
    ui::CommandButton cmdDataSucc;
    ui::TextBox txtDataInizio;
    ui::Frame fraColpi;
    ui::Label Label3;
    ui::ControlArray<ui::OptionButton> optColpi;
    ui::ControlArray<ui::CheckBox> chkDecina;
    ui::CommandButton cmdCalcola, cmdStampa, cmdPrintToFile;
    ui::Frame fraRisultato;
    ui::ListView ListView1;
    ui::Label lblDescrizioneQuindicina;
    ui::ControlArray<ui::Label> lblEtic;
    ui::LabelGrid lblTabella;
    ui::CommandButton cmdPrecedente, cmdSuccessiva;
    ui::ControlArray<ui::OptionButton> optEvidenzia;
    ui::CommandButton cmdTendenzaBreve;
    ui::ComboBox cboPercentuale; // cboPercTendenza in the Quindicine tabulato
    ui::CheckBox chkLaterali;
    ui::CommandButton cmdProbabiliAbbinamenti;
    common::BarraAvanzamento ProgressBar1;

    int RuotaScelta = 1;
    // The counts of the last calculation (none before one, or after the results were cleared).
    const Libro* PrimiSortiti() const { return primi_ ? &*primi_ : nullptr; }
    // The quindicina shown, window state (0 before the first drawing).
    int Quindicina() const { return quindicina_; }
    const std::vector<std::string>& Tabulato() const { return tabulato_; }

    void cmdCalcola_Click();
    void AzzeraRisultati();
    void VisualizzaQuindicina(int q);

private:
    void Form_Load();
    void chkRuota_Click(int indice);
    void SpostaFine(int passo);
    void cmdTendenzaBreve_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();
    void cmdProbabiliAbbinamenti_Click();
    std::string NomeRuota() const;
    const SorgenteLibro& Sorgente();

    std::optional<Libro> primi_;
    // What the last calculation read: the report's heading names them.
    ParametriLibro parametri_;
    std::string dataFine_;
    std::unique_ptr<SorgenteLibro> sorgente_;
    int quindicina_ = 0;
    std::int32_t estrazioneFinale_ = 0;
    std::vector<std::string> tabulato_;
    GrigliaLibro griglia_;
};

} // namespace rational::libri
