#include "stats/imbalance/frmEquilibrioInstabile.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/imbalance/Equilibrio.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

// A box's whole number; a value far beyond any archive stays in range.
std::int32_t NumeroBox(const std::string& testo) {
    return static_cast<std::int32_t>(std::clamp(vb::Val(testo), -1e6, 1e6));
}

// The count of formations with "." between thousands, as the counter shows it.
std::string Migliaia(std::int64_t v) {
    std::string s = std::to_string(v);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ".");
    return s;
}

} // namespace

frmEquilibrioInstabile::frmEquilibrioInstabile() : ui::Form(FormName) {
    SetCaption("Quintara - Equilibrio instabile");
    SetClientSize(13400, 8500);
    fraQuanti.SetTag("2");
    optQuantiNumeri[0].SetValue(true);
    struct Box {
        ui::TextBox* t;
        const char* testo;
        int limite;
    };
    for (const Box& b : {Box{&txtMinCicli, "3", 2}, Box{&txtRitardoMin, "18", 2}, Box{&txtMaxRisultati, "30", 3},
                         Box{&txtCicli, "10", 2}, Box{&txtEstrazioniPerCiclo, "18", 3}}) {
        ui::TextBox* t = b.t;
        t->SetText(b.testo);
        t->MaxLength = b.limite;
        t->GotFocus = [t, l = b.limite] {
            t->SelStart = 0;
            t->SelLength = l;
        };
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(static_cast<std::int16_t>(tasto)); };
    }
    cmdPrecedente.SetToolTipText("-1 Estrazione");
    cmdSuccessiva.SetToolTipText("+1 Estrazione");
    cmdUltima.SetToolTipText("+1 Estrazione");
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].SetValue(ui::vbChecked);
        chkPosizione[p].SetEnabled(false);
        chkPosizione[p].Click = [this] { chkPosizione_Click(); };
    }
    ListView.SetFont(ui::Font{"Arial", 8});

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int k = 0; k <= 89; ++k) lblTabella[k].Click = [this, k] { lblTabella_Click(k); };
    for (int i = 0; i <= 1; ++i) optQuantiNumeri[i].Click = [this, i] { optQuantiNumeri_Click(i); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaModificaCancellaRuota(*this, i);
        };
    chkPosDet.Click = [this] { chkPosDet_Click(); };
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdPrecedente.Click = [this] { Sposta(-1); };
    cmdSuccessiva.Click = [this] { Sposta(+1); };
    cmdUltima.Click = [this] {
        DTPickerA.SetValue(common::SerialeEstrazione(std::max(1, common::ctx().NumeroEstrazioni)));
    };
    ListView.ColumnClick = [this](int c) { OrdinaAlClic(ListView, c); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(6030); };
}

void frmEquilibrioInstabile::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaSettaggiRicerca(true);
    common::ImpostaColoriForm(*this);
    DTPickerA.SetValue(common::SerialeEstrazione(std::max(1, c.NumeroEstrazioni)));
    const std::string scelti = common::LeggiIni("Quintara11", "Options", "NumeriScelti", std::string(90, '0'));
    for (int k = 0; k <= 89; ++k)
        SegnaCella(lblTabella[k], static_cast<std::size_t>(k) < scelti.size() && scelti[static_cast<std::size_t>(k)] == '1');
    ContaSelezionati();
}

void frmEquilibrioInstabile::Form_Unload() {
    common::SalvaPosizioneForm(*this);
    std::string scelti(90, '0');
    for (int k = 0; k <= 89; ++k)
        if (!CellaLibera(lblTabella[k])) scelti[static_cast<std::size_t>(k)] = '1';
    common::ScriviIni("Quintara11", "Options", "NumeriScelti", scelti);
}

int frmEquilibrioInstabile::ContaSelezionati() {
    const int n = static_cast<int>(CelleScelte(lblTabella, 90).size());
    lblSelezionati.SetCaption(std::to_string(n));
    const std::int64_t m = n;
    const std::int64_t formazioni = Quanti == 3 ? m * (m - 1) * (m - 2) / 6 : m * (m - 1) / 2;
    lblformazioni.SetCaption(Migliaia(std::max<std::int64_t>(0, formazioni)));
    return n;
}

void frmEquilibrioInstabile::lblTabella_Click(int k) {
    SegnaCella(lblTabella[k], CellaLibera(lblTabella[k]));
    ContaSelezionati();
}

void frmEquilibrioInstabile::cmdCancella_Click() {
    for (int k = 0; k <= 89; ++k) SegnaCella(lblTabella[k], false);
    ContaSelezionati();
}

void frmEquilibrioInstabile::optQuantiNumeri_Click(int i) {
    Quanti = i == 1 ? 3 : 2;
    fraQuanti.SetTag(std::to_string(Quanti));
    ContaSelezionati();
}

void frmEquilibrioInstabile::chkPosDet_Click() {
    common::AbilitaPosizioniDeterminate(*this);
    chkPosizione_Click();
}

void frmEquilibrioInstabile::chkPosizione_Click() {
    // A cycle long enough for each number to come out once on average.
    int quante = 5;
    if (chkPosDet.Value() == ui::vbChecked) {
        quante = 0;
        for (int p = 1; p <= 5; ++p) quante += chkPosizione[p].Value() == ui::vbChecked ? 1 : 0;
    }
    if (quante > 0) txtEstrazioniPerCiclo.SetText(std::to_string(90 / quante));
}

void frmEquilibrioInstabile::Sposta(int passo) {
    auto& c = common::ctx();
    const auto trovata = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (trovata.ErroreData) return;
    const std::int32_t nuova = trovata.EstrazioneTrovata + passo;
    if (nuova < 1) {
        ListView.Clear();
        return;
    }
    if (nuova > c.NumeroEstrazioni) return;
    DTPickerA.SetValue(common::SerialeEstrazione(nuova));
}

void frmEquilibrioInstabile::cmdCalcola_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    auto& c = common::ctx();
    auto rifiuta = [](const char* testo, ui::TextBox* fuoco) {
        ui::MsgBox(testo, ui::vbExclamation, "Errore");
        if (fuoco) ui::Fuoco(*fuoco);
    };
    if (lblformazioni.Caption() == "0")
        return rifiuta("Quantitativo di numeri selezionati insufficiente", nullptr);
    ParametriEquilibrio p;
    p.Cicli = NumeroBox(txtCicli.Text());
    if (p.Cicli < 1) return rifiuta("Inserire il numero di cicli da considerare!", &txtCicli);
    p.EstrazioniPerCiclo = NumeroBox(txtEstrazioniPerCiclo.Text());
    if (p.EstrazioniPerCiclo < 1)
        return rifiuta("Inserire il numero di estrazioni per ciclo da considerare!", &txtEstrazioniPerCiclo);
    p.MinCicli = NumeroBox(txtMinCicli.Text());
    if (p.MinCicli < 1) return rifiuta("Il numero minimo di cicli di equilibrio deve essere almeno 1", &txtMinCicli);
    p.RitardoMin = NumeroBox(txtRitardoMin.Text());
    p.MaxRisultati = NumeroBox(txtMaxRisultati.Text());
    if (p.MaxRisultati < 1) return rifiuta("Il numero max di risultati non può essere inferiore ad 1", &txtMaxRisultati);

    const auto trovata = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
    if (trovata.ErroreData) return;
    p.Fine = trovata.EstrazioneTrovata;
    DTPickerA.SetValue(common::SerialeEstrazione(p.Fine));
    const std::int64_t inizio = std::int64_t{p.Fine} - std::int64_t{p.Cicli} * p.EstrazioniPerCiclo + 1;
    if (inizio <= 1) return rifiuta("Non è possibile calcolare la statistica alla data indicata!", nullptr);

    c.FormCorrente = this;
    if (common::ContaRuoteSelezionate(*this) == 0) return;
    p.Ruote = common::RuoteSelezionate(*this);
    if (common::ContaPosizioniDeterminate(*this) == 0) return;
    p.Posizioni = common::SelezionaPosizioniDeterminate(*this);
    p.Terzine = fraQuanti.Tag() == "3";
    for (int k = 0; k <= 89; ++k) p.Numeri[static_cast<std::size_t>(k + 1)] = !CellaLibera(lblTabella[k]);

    const std::string descrizione = "Analisi di " + std::to_string(p.Cicli) + " cicli  di " +
                                    std::to_string(p.EstrazioniPerCiclo) + " estrazioni al " +
                                    vb::FormatData(DTPickerA.Value());
    lblDescrizioneJob.SetCaption(descrizione);
    std::string sigle;
    for (std::size_t w = 1; w <= 11; ++w) {
        if (!p.Ruote[w]) continue;
        sigle += c.SigleRuote[w] + " ";
        if (c.PrimaEstrazioneRuota[w] > inizio) {
            ui::MsgBox("Attenzione!\r\n\r\nUna o più delle ruote selezionate non ha effettuato estrazioni nel periodo "
                       "indicato!\r\nLa statistica non può essere effettuata.",
                       ui::vbExclamation);
            return;
        }
    }
    SigleRuoteScelte = sigle;

    progressBar1.SetMax(90);
    progressBar1.SetValue(0);
    const auto archivio = c.Estrazioni.Tutti();
    const RitardiEquilibrio ritardi =
        RitardiCronologiciEquilibrio(archivio, p.Fine, p.Ruote, p.Posizioni, common::FiltroCorrente());

    ListView.Clear();
    lstInfo.Clear();
    lstInfo.AddItem(descrizione);
    if (!c.TestoPosizioniDeterminate.empty()) lstInfo.AddItem(c.TestoPosizioniDeterminate);
    lstInfo.AddItem("Ruote " + SigleRuoteScelte);
    lstInfo.AddItem("Equilibrio minimo di " + std::to_string(p.MinCicli) + " cicli");
    lstInfo.AddItem("Rit. cron. minimo di " + std::to_string(p.RitardoMin) + " estrazioni");

    const SortiteCicli sortite = ContaSortiteCicli(archivio, p);
    ListView.ClearColumns();
    ListView.SetSorted(false);
    ListView.AddColumn(" N.", 700);
    for (const auto& [titolo, larghezza] : {std::pair{"Ruota", 900}, {"R. cro", 850}, {"R. cic", 850},
                                            {"Pres. ", 850}, {"Freq. ", 850}})
        ListView.AddColumn(titolo, larghezza, ui::vbCenter);
    for (int ciclo = 1; ciclo <= p.Cicli; ++ciclo)
        ListView.AddColumn(std::to_string(ciclo) + "' C", ciclo <= 9 ? 650 : 750, ui::vbCenter);

    const RisultatoEquilibrio r = CercaEquilibrio(sortite, p, [&](int n, int w) {
        return ritardi[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)];
    });
    std::vector<int> indice(91 * 12, -1);
    for (std::size_t i = 0; i < sortite.Membri.size(); ++i)
        indice[static_cast<std::size_t>(sortite.Membri[i].Numero * 12 + sortite.Membri[i].Ruota)] = static_cast<int>(i);
    for (const GruppoEquilibrio& g : r.Gruppi) {
        for (const MembroEquilibrio& m : g.Membri) {
            const auto& conte = sortite.Conte[static_cast<std::size_t>(indice[static_cast<std::size_t>(m.Numero * 12 + m.Ruota)])];
            int assenza = 0;
            while (assenza < p.Cicli && conte[static_cast<std::size_t>(assenza)] == 0) ++assenza;
            int presenze = 0, frequenza = 0;
            for (std::int32_t v : conte) {
                presenze += v > 0 ? 1 : 0;
                frequenza += v;
            }
            std::vector<std::string> celle{c.SigleRuote[static_cast<std::size_t>(m.Ruota)],
                                           std::to_string(ritardi[static_cast<std::size_t>(m.Numero)][static_cast<std::size_t>(m.Ruota)]),
                                           std::to_string(assenza), std::to_string(presenze), std::to_string(frequenza)};
            for (std::int32_t v : conte) celle.push_back(std::to_string(v));
            auto& voce = ListView.Add(std::to_string(m.Numero), celle);
            voce.SetCellStyle(0, 0xFF0000);
            for (int ciclo = 1; ciclo <= g.Lunghezza; ++ciclo) voce.SetCellStyle(5 + ciclo, 0x000080);
        }
        ListView.Add(" ", std::vector<std::string>(static_cast<std::size_t>(5 + p.Cicli), " "));
    }
    if (r.Massimo > 0) lstInfo.AddItem("Max " + std::to_string(r.Massimo) + " cicli consecutivi rilevati");
    progressBar1.SetValue(90);
}

ListaEquilibrio frmEquilibrioInstabile::Lista() const {
    const auto& c = common::ctx();
    ListaEquilibrio l;
    l.Sigle = SigleRuoteScelte;
    l.Descrizione = lblDescrizioneJob.Caption();
    l.Posizioni = c.TestoPosizioniDeterminate;
    l.Restrizioni = common::DescrizioneRestrizioni(true);
    for (const auto& h : ListView.ColumnHeaders()) l.Colonne.push_back({h.Text, h.Width});
    for (int i = 1; i <= ListView.Count(); ++i) {
        std::vector<std::string> riga;
        for (int k = 0; k < static_cast<int>(l.Colonne.size()); ++k) riga.push_back(ListView.CellText(i, k));
        l.Righe.push_back(std::move(riga));
    }
    return l;
}

void frmEquilibrioInstabile::cmdStampa_Click() {
    if (ListView.Count() == 0) return;
    const ListaEquilibrio l = Lista();
    common::StampaConDialogo([&](ui::Printer& p, int copie) { StampaEquilibrio(p, copie, l); });
}

void frmEquilibrioInstabile::cmdPrintToFile_Click() {
    if (ListView.Count() == 0) return;
    const ListaEquilibrio l = Lista();
    const std::string file = common::ChiediFileRapporto(NomeRapportoEquilibrio(l));
    if (file.empty()) return;
    common::ScriviRapporto(file, RapportoEquilibrio(l));
}

} // namespace stats
