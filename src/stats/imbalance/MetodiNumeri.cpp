/*
 * Converts between what the number windows show and the plain values their searches, settings and
 * outputs need. The table of 90 cells is read and written as a string of '0' and '1' for the
 * settings and as an array of flags indexed by number. ListaDaRighe packs rows and heading into
 * one ListaMetodo, which StampaVista and RapportoVista then pass on to the printer or a file.
 */
#include "stats/imbalance/MetodiNumeri.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/searches/PannelloRicerca.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

std::int32_t NumeroMetodo(const std::string& testo) { return common::TestoIntero(testo) ? vb::ValTroncato(testo, 1e6) : 0; }

std::string MigliaiaMetodo(std::int64_t v) {
    std::string s = std::to_string(v);
    // Dots go in from the right, so the places still to come keep their index: 1234567 becomes
    // 1234.567, then 1.234.567. Stopping at 0 avoids a leading dot on 117480. The value must not
    // be negative, as the sign would count as a digit.
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ".");
    return s;
}

void CaricaNumeriScelti(ui::ControlArray<ui::Label>& tabella) {
    const std::string scelti = common::LeggiIni("Quintara11", "Options", "NumeriScelti", std::string(90, '0'));
    // Character k stands for number k + 1. A saved string shorter than 90 leaves the remaining
    // cells free, and any character but '1' does too.
    for (int k = 0; k <= 89; ++k)
        SegnaCella(tabella[k], static_cast<std::size_t>(k) < scelti.size() && scelti[static_cast<std::size_t>(k)] == '1');
}

void SalvaNumeriScelti(const ui::ControlArray<ui::Label>& tabella) {
    std::string scelti(90, '0');
    for (int k = 0; k <= 89; ++k)
        if (!CellaLibera(tabella[k])) scelti[static_cast<std::size_t>(k)] = '1';
    common::ScriviIni("Quintara11", "Options", "NumeriScelti", scelti);
}

std::array<bool, 91> NumeriScelti(const ui::ControlArray<ui::Label>& tabella) {
    std::array<bool, 91> n{};
    // Cells count from 0 and numbers from 1, hence the shift; element 0 stays false.
    for (int k = 0; k <= 89; ++k) n[static_cast<std::size_t>(k + 1)] = !CellaLibera(tabella[k]);
    return n;
}

void PassoEstrazione(ui::DatePicker& data, int passo, ui::ListView& lista) {
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    if (ultima < 1) return;
    std::int32_t nuova = ultima;
    if (passo != 0) {
        const auto trovata = common::CercaEstrazione(vb::FormatData(data.Value()), true);
        if (trovata.ErroreData) return;
        nuova = trovata.EstrazioneTrovata + passo;
    }
    // The range tests come first so that SerialeEstrazione is not asked for a draw outside the
    // archive: in one of 100 draws, a step forward from the last gives 101 and ends here. An
    // unchanged date also ends here, leaving the list as it is.
    if (nuova < 1 || nuova > ultima || common::SerialeEstrazione(nuova) == data.Value()) return;
    lista.Clear();
    if (common::SerialeEstrazione(nuova) < data.MinDate) return;
    data.SetValue(common::SerialeEstrazione(nuova));
}

void RifiutaMetodo(const char* testo, ui::TextBox* fuoco) {
    ui::MsgBox(testo, ui::vbExclamation, "Errore");
    if (fuoco) ui::Fuoco(*fuoco);
}

std::string SigleMetodo(const std::array<bool, 12>& ruote) {
    const auto& c = common::ctx();
    std::string s;
    for (std::size_t w = 1; w <= 11; ++w)
        if (ruote[w]) s += c.SigleRuote[w] + " ";
    return s;
}

ListaMetodo ListaDaRighe(MetodoLista metodo, const std::vector<ui::ColumnHeader>& colonne,
                         std::vector<std::vector<std::string>> righe, const std::string& sigle,
                         const std::string& descrizione, const std::string& posizioni, const std::string& restrizioni) {
    ListaMetodo l;
    l.Metodo = metodo;
    l.Sigle = sigle;
    l.Descrizione = descrizione;
    l.Posizioni = posizioni;
    l.Restrizioni = restrizioni;
    for (const auto& h : colonne) l.Colonne.push_back({h.Text, h.Width});
    // Needs the columns filled just above. A row of 3 cells under 5 columns gains two empty ones;
    // cells beyond the last column are dropped.
    for (auto& riga : righe) riga.resize(l.Colonne.size());
    l.Righe = std::move(righe);
    return l;
}

void StampaVista(const ListaMetodo& l) {
    if (common::RifiutaStampaVuota(l.Righe.empty())) return;
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaMetodo(p, copie, l); });
}

void RapportoVista(const ListaMetodo& l) {
    const std::string file = common::ChiediFileRapporto(l.Righe.empty(), NomeRapportoMetodo(l));
    // An empty file name ends the request before anything is written.
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoMetodo(l));
}

} // namespace stats
