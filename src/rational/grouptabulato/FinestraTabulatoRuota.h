#pragma once
// The single-wheel tabulato window of decine, cadenze and figure, and its twin with the Lumira
// sestine and the same-seat panel: one window with the family list as a parameter. It counts the
// tabulato of one wheel, lists it, shows one group as a highlighted grid and hands the grid to the
// shared result windows (tendency, sums, probable pairings); its own result windows cascade
// through one list that a close button empties.
#include "common/BarraAvanzamento.h"
#include "rational/books/Tabellina.h"
#include "rational/followup/FinestreRisultato.h"
#include "rational/grouptabulato/SfaldamentiRuota.h"
#include "common/RecordEstrazione.h"
#include "rational/grouptabulato/TabulatoGruppi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"
#include "ui/ListView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace rational::grouptabulato {

class FinestraTabulatoRuota : public ui::Form {
public:
    FinestraTabulatoRuota(const char* nome, bool sestine);

    const bool Sestine;
    std::int16_t RuotaScelta = 0;

    ui::Frame fraTipo;
    ui::ControlArray<ui::OptionButton> optTipo;
    ui::Frame fraParametri;
    ui::Label lblPrimoSortito, lblVolte, lblDal;
    ui::TextBox txtNumeroVolte, txtDataFine;
    ui::CommandButton cmdDataPrec, cmdDataSucc;
    ui::TextBox txtDataInizio;
    ui::ControlArray<ui::CheckBox> chkRuota;
    ui::Frame fraColpi;
    ui::ControlArray<ui::OptionButton> optColpi;
    ui::ControlArray<ui::CheckBox> chkDecina;
    ui::CommandButton cmdCalcola, cmdStampa, cmdPrintToFile;
    ui::Frame fraRisultato;
    ui::ListView ListView1;
    ui::LabelGrid lblTabella;
    ui::ControlArray<ui::Label> lblEtic;
    libri::IntestazioniGriglia Etichette{lblEtic}; // the headings lblEtic shows, as written
    ui::Label lblDescrizioneDecina;
    ui::CommandButton cmdPrecedente, cmdSuccessiva;
    ui::ControlArray<ui::OptionButton> optEvidenzia;
    ui::Frame fraTendenza;
    ui::CommandButton cmdTendenzaBreve;
    ui::ComboBox cboPercentuale;
    ui::CheckBox chkLaterali;
    ui::CommandButton Command1;
    ui::CommandButton cmdProbabiliAbbinamenti, cmdCancellaAbbinamenti;
    ui::CommandButton cmdTabellina;
    ui::CommandButton cmdEvoluzione, cmdCancellaEvoluzioni;
    ui::CommandButton cmdProbabilitaGenerali, cmdCancellaElenco, cmdRicercaSfaldamenti;
    ui::Label lblEntro, lblColpiDopo, lblSortite;
    ui::TextBox txtColpi, txtSortite;
    common::BarraAvanzamento ProgressBar1;
    // The same-seat panel (sestine window only).
    std::unique_ptr<ui::CommandButton> cmdSfaldamentiInSede;
    std::unique_ptr<ui::Frame> fraSfaldamenti;
    std::unique_ptr<ui::Label> lblDescrizioneRuote;
    std::unique_ptr<ui::ComboBox> cboNumero;
    std::unique_ptr<ui::ControlArray<ui::Label>> lblNumeroSegnalato, lblSiglaRuota, lblTotale;
    std::unique_ptr<ui::ControlArray<ui::CheckBox>> chkSegnalato;
    std::unique_ptr<ui::ListView> lvSfaldamenti;
    std::unique_ptr<ui::CommandButton> cmdTrovaSfaldamenti, cmdOkSfaldamenti;

    // The group on display (window state; -1 before any grid is drawn) and the kind chosen.
    int GruppoMostrato() const { return gruppo_; }
    seguito::Famiglia Tipo() const;
    const tabulatogruppi::TabulatoGruppi& Tabulato() const { return tabulato_; }
    rational::seguito::FinestreRisultato& Risultati() { return risultati_; }
    rational::seguito::FinestreRisultato& Evoluzioni() { return evoluzioni_; }

    void cmdCalcola_Click();
    void PulisciTabulato();
    void MostraTabellaGruppo(int gruppo);

private:
    void Form_Load();
    void chkRuota_Click(int indice);
    void SpostaData(int passo);
    void SpostaGruppo(int passo);
    void cmdTendenzaBreve_Click();
    void cmdTabellina_Click();
    void cmdEvoluzione_Click();
    // The sfaldamenti history of each number of the group shown, or of the number of one heading.
    void Sfaldamenti(int soloNumero);
    void cmdRicercaSfaldamenti_Click();
    void cmdProbabiliAbbinamenti_Click();
    void cmdPrintToFile_Click();
    void cmdStampa_Click();
    void PreparaSfaldamentiInSede();
    void MostraNumeriSegnalati();
    void cmdTrovaSfaldamenti_Click();
    int LimiteColpi() const;
    // The end draw of txtDataFine, rewriting the box with the found draw's date; 0 on a refused date.
    std::int32_t CercaFine();
    const tabulatogruppi::SorgenteTabulato& Sorgente();
    const common::TabellaEstrazioni& Tabella() { return Sorgente().Tabella(); }
    std::string NomeRuota() const;
    std::string NomeRuotaMaiuscola() const; // the titles' W

    std::unique_ptr<tabulatogruppi::SorgenteTabulato> sorgente_;
    tabulatogruppi::TabulatoGruppi tabulato_;
    tabulatogruppi::GrigliaGruppo griglia_;
    int gruppo_ = -1;
    std::int32_t fine_ = 0;
    std::string descrizione_;               // the group's description shown over the grid
    std::array<std::string, 6> segnalati_;  // the same-seat panel's signalled numbers, as shown
    rational::seguito::FinestreRisultato risultati_, evoluzioni_;
};

} // namespace rational::grouptabulato
