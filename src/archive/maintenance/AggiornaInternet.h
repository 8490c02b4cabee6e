#pragma once
// The update of an archive over the internet, the same window for both games:
// frmAggiornaInternet (Lotto, with the site's notices) and frmAggiornaSuperInternet.
// A run downloads the update file from the address in Options/Url, checks it, keeps it
// in \Archivi once it passed the checks and appends its new draws. Closing the window
// or the program during a run cancels the download, then the window goes.
#include "archive/maintenance/Aggiornamento.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Net.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace archive {

class AggiornaInternet : public ui::Form {
public:
    ui::ControlArray<ui::Label> Label1{ui::Range(0, 0), [this](int i) {
        return std::make_unique<ui::Label>(*this, "Label1", ui::Rect{120, 120, 3500, 255},
                                           "Ultima estrazione memorizzata nel sistema:", i);
    }};
    ui::Label lblNumero{*this, "lblNumero", {120, 420, 500, 255}};
    ui::Label Label2{*this, "Label2", {650, 420, 150, 255}, "/"};
    ui::Label lblAnno{*this, "lblAnno", {820, 420, 600, 255}};
    ui::Label Label3{*this, "Label3", {1450, 420, 400, 255}, "del"};
    ui::Label lblUltima{*this, "lblUltima", {1900, 420, 1200, 255}};
    ui::Label lblStatus{*this, "lblStatus", {120, 820, 5760, 255}};
    ui::CommandButton cmdScarica{*this, "cmdScarica", {120, 1250, 3400, 500}, "Scarica aggiornamento dal web..."};
    ui::CommandButton cmdAnnulla{*this, "cmdAnnulla", {3640, 1250, 700, 500}};
    ui::CommandButton cmdEsci{*this, "cmdEsci", {4440, 1250, 700, 500}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {5240, 1250, 700, 500}};
    ui::CommandButton cmdApri{*this, "cmdApri", {120, 1850, 1200, 400}, "Apri file..."};
    ui::CommandButton cmdAggiorna{*this, "cmdAggiorna", {1400, 1850, 1200, 400}, "Aggiorna"};

    bool ScaricamentoInCorso = false;
    bool AzioneAnnullata = false;
    bool ErroreConnessione = false;
    int Passaggio = 0;
    // Time-outs of each transfer: to connect, and with no byte arriving.
    long TempoConnessioneMs = 15000;
    long TempoInattivitaMs = 30000;
    // The whole update, its transfers together (notices, version, file): one deadline.
    long TempoTotaleMs = 120000;

protected:
    AggiornaInternet(const char* nome, bool super);

private:
    void Form_Load();
    void Form_QueryUnload(int& Cancel);
    void cmdScarica_Click();
    void cmdAnnulla_Click();
    void cmdApri_Click();
    void cmdAggiorna_Click();

    void Esegui();
    void Avvisi(const std::string& url);
    ui::net::Risposta Trasferisci(const std::string& url);
    void MessaggioErrore(const std::string& errore, const std::string& descrizione, std::size_t ricevuti);
    std::string PercorsoSalvato() const;
    bool SalvaCopia();
    bool ApriScaricato();
    // "Errore di apertura file !": the download could not be checked or kept.
    void ErroreApertura();
    void MostraUltima();

    Aggiornamento file_;
    std::string datiScaricati_; // the download being checked by cmdApri
    std::string indirizzo_;     // the address it came from
    std::chrono::steady_clock::time_point scadenza_{}; // the end of the update's time
    std::string salvato_; // "Nome file: " of the failure message, once the file is being saved
    bool chiudiAllaFine_ = false; // a close came during the run
    bool inScrittura_ = false;
};

} // namespace archive
