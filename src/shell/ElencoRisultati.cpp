#include "shell/ElencoRisultati.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "common/Lotto.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

namespace shell {

void StampaElenco(const std::string& titolo, const ui::ListBox& lista) {
    std::vector<std::string> elenco;
    for (int i = 0; i < lista.ListCount(); ++i) elenco.push_back(lista.List(i));
    StampaElenco(titolo, elenco);
}

void StampaElenco(const std::string& titolo, const std::vector<std::string>& elenco) {
    if (common::RifiutaStampaVuota(elenco.empty())) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.SetCopies(copie);
        p.Font = ui::Font{"Courier New", 12};
        p.Print();
        p.Print(titolo);
        p.Print();
        for (const auto& r : elenco) p.Print(r);
    }, common::AvvisoStampa::Nessuno);
}

void SalvaElenco(bool vuoto, const std::string& nomePredefinito, const std::string& titolo, const ui::ListBox& lista) {
    std::vector<std::string> elenco;
    for (int i = 0; i < lista.ListCount(); ++i) elenco.push_back(lista.List(i));
    SalvaElenco(vuoto, nomePredefinito, titolo, elenco);
}

void SalvaElenco(bool vuoto, const std::string& nomePredefinito, const std::string& titolo,
                 const std::vector<std::string>& elenco) {
    std::vector<std::string> righe{std::string(10, ' '), titolo};
    righe.insert(righe.end(), elenco.begin(), elenco.end());
    righe.push_back(std::string(50, '_'));
    SalvaRighe(vuoto, nomePredefinito, righe);
}

void SalvaRighe(bool vuoto, const std::string& nomePredefinito, const std::vector<std::string>& righe) {
    const std::string file = common::ChiediFileTesto(vuoto, nomePredefinito, "File di testo (*.Txt)|*.Txt");
    if (file.empty()) return;

    std::string testo;
    // The file is replaced only while it is what the user was asked about, or what was read to add
    // to it: lines another program added meanwhile are not lost unsaid.
    common::ContenutoLetto letto;
    if (!common::ContenutoDaSostituire(file, letto)) return;
    if (letto != common::ContenutoLetto::Mancante()) {
        if (ui::MsgBox("Il file " + file + " è già esistente. Le informazioni vanno aggiunte in calce ?",
                       ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbYes) {
            if (!common::LeggiFileIntero(file, testo)) {
                ui::MsgBox("Impossibile leggere il file " + file + ".", ui::vbCritical, "Errore");
                return;
            }
            letto = common::ContenutoLetto::Di(testo);
        }
    }
    for (const auto& r : righe) testo += r + "\r\n";
    if (!common::SalvaFileLetto(file, std::move(testo), letto)) {
        std::string messaggio = "Impossibile scrivere il file " + file + ".";
        if (const std::string motivo = common::RifiutoSalvataggio(file); !motivo.empty())
            messaggio += "\r\n\r\n" + motivo;
        ui::MsgBox(messaggio, ui::vbCritical, "Errore");
    }
}

} // namespace shell
