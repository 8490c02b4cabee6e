#include "shell/ElencoRisultati.h"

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
    common::SalvaRigheInCalce(vuoto, nomePredefinito, righe, ui::vbYesNo);
}

} // namespace shell
