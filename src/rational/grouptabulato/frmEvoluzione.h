#pragma once
// The evolution window: a group forecast on one wheel over the 18 draws ending at an end date,
// recounted draw by draw and followed to the archive's end. Each click of the group tabulato
// opens one more; it has no owner and keeps the values it was opened with.
#include "rational/grouptabulato/Evoluzione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <optional>

namespace rational::tabulatogruppi {

class frmEvoluzione : public ui::Form {
public:
    static constexpr const char* FormName = "frmEvoluzione";
    frmEvoluzione();
    // A new window for the group, wheel, end draw and outings given, calculated and shown.
    static frmEvoluzione& Apri(const ParametriEvoluzione& dati);

    ui::Label lblRuotaConsiderata, lblDescrizioneElemento;
    ui::ControlArray<ui::Label> lblDescrizioneControlloDecine; // 1..10
    ui::ControlArray<ui::Label> lblDataEst;                    // 1..18
    ui::ControlArray<ui::Label> lblNumero;                     // 1..90: row r in 5r-4..5r
    ui::ControlArray<ui::Label> lblControlloDecine;            // 1..180: 10(r-1)+j
    ui::ControlArray<ui::Label> lblNumeroUscito, lblNumeriPrevisti, lblPercentuale, lblEsiti; // 18(b-1)+r
    // The headings of the three blocks ("1° Numero" ..) and of their columns (4(b-1)+1 .. 4b).
    ui::ControlArray<ui::Label> lblTitoloBlocco; // 1..3
    ui::ControlArray<ui::Label> lblTitoloColonna; // 1..12
    ui::ComboBox cboLettura;
    ui::CommandButton cmdOk, cmdStampa, cmdPrintToFile, cmdAggiorna;

    const ParametriEvoluzione& Dati() const { return dati_; }
    const Evoluzione& Risultato() const { return evoluzione_; }

    void Calcola();

private:
    void Mostra();
    std::vector<std::string> Righe() const;

    ParametriEvoluzione dati_;
    Evoluzione evoluzione_;
};

} // namespace rational::tabulatogruppi
