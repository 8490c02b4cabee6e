#include "stats/searches/frmTerzineAmbo.h"

#include "common/CMouse.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/StampaTerzine.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <utility>

namespace stats {

frmTerzineAmbo::frmTerzineAmbo() : ui::Form(FormName) {
    SetCaption("Ricerca storica terzine per ambo");
    SetClientSize(11280, 7800);
    cboAnalisi.Style = 2;
    for (const char* t : {"Ritardo relativo", "Ritardo totale", "Terzina meno freq.", "Terzina più freq."})
        cboAnalisi.AddItem(t);
    cboContemporanee.Style = 2;
    for (const char* t : {"1 Ruota", "2 Ruote", "3 Ruote"}) cboContemporanee.AddItem(t);
    for (const char* t : {"Terzina", "Ritardo max storico", "Ruote", "Dal", "Al", "Max attuale e terzina"})
        ListView.AddColumn(t, std::string_view(t) == "Max attuale e terzina" ? 1700 : 1350);
    lblElabRuote.SetFontBold(true);

    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& cancel, int) {
        // A running search is stopped from the stop window, never by closing this one:
        // a close asked for while it ran is refused when the search hands it on.
        if (!RicercaInCorso() && !chiusuraRifiutata_) return;
        chiusuraRifiutata_ = false;
        cancel = 1;
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cboAnalisi.Click = [this] { cboAnalisi_Click(); };
    cboContemporanee.Click = [this] { cboContemporanee_Click(); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
        };
    txtSommaMinima.KeyPress = [](int& tasto) {
        tasto = common::FiltraTastoNumerico(tasto, false, false);
    };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdHelp.Click = [] { common::ctx().Guida.HelpContext(4020); };
    ListView.ColumnClick = [this](int colonna) {
        ListView.SetSortKey(colonna - 1);
        ListView.SetSorted(true);
        ListView.SetSortOrder(ListView.SortOrder() == 1 ? 0 : 1);
    };
}

void frmTerzineAmbo::Form_Load() {
    cboContemporanee.SetListIndex(0);
    cboAnalisi.SetListIndex(0);
    cboAnalisi_Click();
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaRuoteConNazionale();
}

void frmTerzineAmbo::MostraSommaMinima(bool mostra) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&txtSommaMinima, &lblSommaMinima[0], &lblSommaMinima[1], &chkSommaMinima})
        c->SetVisible(mostra);
    if (!mostra) chkSommaMinima.SetValue(ui::vbUnchecked);
}

void frmTerzineAmbo::cboAnalisi_Click() {
    // The last column is as wide as its heading: the longer one of the total delay takes
    // part of the room its hidden "Dal" column leaves.
    struct Colonne {
        const char* titolo2;
        int larghezza2, larghezza4;
        const char* titolo6;
        int larghezza6, ordine;
    };
    static const Colonne colonne[] = {
        {"Ritardo max storico", 2500, 1350, "Max attuale e terzina", 1700, 1},
        {"Ritardo max storico e frequenza", 3850, 0, "Max attuale, frequenza e terzina", 2600, 1},
        {"Frequenza minima", 2500, 1350, "Max attuale e terzina", 1700, 0},
        {"Frequenza massima", 2500, 1350, "Max attuale e terzina", 1700, 1},
    };
    const int i = cboAnalisi.ListIndex();
    if (i >= 0 && i <= 3) {
        const Colonne& c = colonne[i];
        auto& h = ListView.ColumnHeaders();
        h[1].Text = c.titolo2;
        h[1].Width = c.larghezza2;
        h[3].Width = c.larghezza4;
        h[5].Text = c.titolo6;
        h[5].Width = c.larghezza6;
        ListView.Changed();
        ListView.SetSortOrder(c.ordine);
        MostraSommaMinima(i == 1 && cboContemporanee.ListIndex() > 0);
    }
    Elenca({});
}

void frmTerzineAmbo::cboContemporanee_Click() {
    const int i = cboContemporanee.ListIndex();
    if (i == 0) MostraSommaMinima(false);
    else if (i == 1 || i == 2) MostraSommaMinima(cboAnalisi.ListIndex() == 1);
    Elenca({});
}

void frmTerzineAmbo::AbilitaOpzioni(bool abilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cboContemporanee, &cboAnalisi, &chkSommaMinima,
                                                              &txtSommaMinima, &cmdCalcola, &cmdStampa})
        c->SetEnabled(abilita);
}

void frmTerzineAmbo::cmdCalcola_Click() {
    auto& c = common::ctx();
    // One calculation at a time in the whole program.
    if (c.ElaborazioneInCorso() != 0 || common::Esecuzione::InCorso()) return;
    const int analisi = cboAnalisi.ListIndex();
    ParametriTerzineAmbo p;
    p.Analisi = static_cast<AnalisiTerzine>(std::clamp(analisi, 0, 3));
    p.Contemporanee = std::clamp(cboContemporanee.ListIndex(), 0, 2) + 1;
    if (chkRuota[0].Value() == ui::vbChecked) {
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
        p.Ruote[11] = chkRuota[11].Value() == ui::vbChecked;
    } else {
        for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = chkRuota[w].Value() == ui::vbChecked;
    }
    if (std::none_of(p.Ruote.begin(), p.Ruote.end(), [](bool b) { return b; })) {
        ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
        return;
    }
    common::Periodo periodo;
    if (!LeggiPeriodoRicerca(DTPickerDa, DTPickerA, txtDataInizio, txtDataFine, periodo)) return;
    p.Periodo = periodo;
    if (p.Analisi == AnalisiTerzine::RitardoTotale) {
        if (chkSommaMinima.Value() == ui::vbChecked) {
            const double valore = vb::Val(txtSommaMinima.Text());
            p.SogliaMinima = valore > 2e9 ? 2000000000 : vb::CLng(valore);
            if (p.SogliaMinima <= 0) {
                ui::MsgBox("Inserire il valore minimo da ricercare!", ui::vbExclamation, "Errore");
                ui::Fuoco(txtSommaMinima);
                return;
            }
            ListView.SetSortKey(2);
            ListView.SetSortOrder(0);
        } else {
            ListView.SetSortKey(1);
            ListView.SetSortOrder(1);
        }
    } else {
        ListView.SetSortKey(1);
    }
    p.Filtro = common::FiltroCorrente();

    ProgressBar1.SetMax(std::max(p.Periodo.Fine, p.Periodo.Inizio + 1));
    ProgressBar1.SetMin(p.Periodo.Inizio);
    Elenca({});
    // Busy before the stop window shows: its showing may already let the user act.
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Ricerca terzine...";
    // Only the stop button stops a search; the close box pressed meanwhile is refused.
    o.ChiusuraFerma = false;
    o.Barra = &ProgressBar1;
    o.Abilita = [this](bool abilita) { AbilitaOpzioni(abilita); };
    o.Risultato = &corsa_;
    DatiStampaTerzine corsa;
    corsa.Analisi = std::clamp(cboAnalisi.ListIndex(), 0, 3);
    corsa.Contemporanee = cboContemporanee.Text();
    corsa.TestoAnalisi = cboAnalisi.Text();
    corsa.Dal = vb::FormatData(DTPickerDa.Value());
    corsa.Al = vb::FormatData(DTPickerA.Value());
    const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        return CercaTerzine(
            c.Estrazioni.Tutti(), p,
            [&](std::int32_t n) {
                if (e.Stop()) return true;
                if (n >= ProgressBar1.Min() && n <= ProgressBar1.Max()) e.Progresso(n);
                return false;
            },
            [&](const std::vector<int>& ruote) { lblElabRuote.SetCaption(TestoGruppo(ruote)); });
    });
    if (esito.Avviata) corsa_.Tieni(std::move(corsa));
    RifiutaChiusura();
    ProgressBar1.SetValue(esito.Righe.Interrotta ? ProgressBar1.Min() : ProgressBar1.Max());
    std::string vuoti; // the groups without a counted draw, as the list names them
    for (const GruppoTerzine& g : esito.Righe.Gruppi)
        if (g.Conteggiate == 0 && p.Analisi != AnalisiTerzine::RitardoTotale)
            vuoti += (vuoti.empty() ? "" : ", ") + TestoGruppo(g.Ruote);
    Elenca(std::move(esito.Righe));
    // Without a counted draw every triple of a group would tie: the period is refused for that
    // group instead, named, as the other groups' rows may stand above.
    if (!vuoti.empty()) ui::MsgBox("Nessuna estrazione valida nel periodo indicato per " + vuoti + " !", ui::vbExclamation);
}

void frmTerzineAmbo::Elenca(RisultatoTerzineAmbo r) {
    elencate_ = std::move(r);
    ultima_.reset();
    inizio_.assign(1, 0);
    for (const GruppoTerzine& g : elencate_.Gruppi) inizio_.push_back(inizio_.back() + g.Quante());
    if (inizio_.back() == 0) {
        ListView.Clear();
        return;
    }
    ui::ListView::VirtualRows v;
    v.Rows = static_cast<int>(inizio_.back());
    v.Cell = [this](int riga, int colonna) -> std::string {
        const RigaTerzine& r = Riga(static_cast<std::size_t>(riga - 1));
        switch (colonna) {
        case 0: return r.Terzina;
        case 1: return r.Valore;
        case 2: return r.Ruote;
        case 3: return r.Dal;
        case 4: return r.Al;
        case 5: return r.Attuale;
        default: return {};
        }
    };
    // A delay still running reads "In corso" in red bold.
    v.Style = [this](int riga, int colonna, ui::ListCell& stile) {
        if (colonna != 4 || !Riga(static_cast<std::size_t>(riga - 1)).InCorso) return false;
        stile.ForeColor = 0xFF;
        stile.hasColor = true;
        stile.Bold = true;
        return true;
    };
    v.SortKeys = [this](int colonna, std::vector<std::uint32_t>& chiavi) { ChiaviOrdine(colonna, chiavi); };
    ListView.SetVirtual(std::move(v));
}

const RigaTerzine& frmTerzineAmbo::Riga(std::size_t sorgente) const {
    if (!ultima_ || ultima_->first != sorgente) {
        const auto g = static_cast<std::size_t>(std::upper_bound(inizio_.begin(), inizio_.end(), sorgente) - inizio_.begin()) - 1;
        ultima_.emplace(sorgente, elencate_.Gruppi.at(g).Riga(sorgente - inizio_[g]));
    }
    return ultima_->second;
}

RigaTerzine frmTerzineAmbo::RigaMostrata(int i) const {
    return Riga(static_cast<std::size_t>(ListView.SourceRow(i) - 1));
}

// The keys of a column for every row, in the order of its texts: each text the column can
// hold is ranked once, and a tied triple's key is read off a table, so sorting a million rows
// makes no text of theirs.
void frmTerzineAmbo::ChiaviOrdine(int colonna, std::vector<std::uint32_t>& chiavi) const {
    // The list compares texts without case.
    const auto minuscolo = [](std::string t) {
        for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return t;
    };
    const auto testo = [&](const RigaTerzine& r) -> const std::string& {
        static const std::string vuoto;
        switch (colonna) {
        case 0: return r.Terzina;
        case 1: return r.Valore;
        case 2: return r.Ruote;
        case 3: return r.Dal;
        case 4: return r.Al;
        case 5: return r.Attuale;
        default: return vuoto;
        }
    };
    std::map<std::string, std::uint32_t> rango;
    const auto metti = [&](const std::string& t) { rango.emplace(minuscolo(t), 0); };
    bool allineate = false, semplici = false;
    for (const GruppoTerzine& g : elencate_.Gruppi) {
        for (const RigaTerzine& r : g.Proprie) metti(testo(r));
        if (g.Pari.Quante() == 0) continue;
        if (colonna == 0) (g.Ritardi ? allineate : semplici) = true;
        else if (colonna == 3 || colonna == 4) {
            metti(g.Ritardi ? (colonna == 3 ? g.DalInCorso : std::string("In corso")) : std::string("--"));
            for (const GruppoTerzine::Chiusa& c : g.Chiuse) metti(colonna == 3 ? c.Dal : c.Al);
        } else {
            metti(testo(g.RigaPari(g.Pari.Terzina(0))));
        }
    }
    constexpr std::uint32_t Tutte = 117480;
    const auto ogniTerzina = [&](auto&& fa) {
        for (std::uint32_t t = 0; t < Tutte; ++t) {
            const auto [a, b, c] = NumeriTerzina(t);
            fa(t, a, b, c);
        }
    };
    if (allineate) ogniTerzina([&](std::uint32_t, int a, int b, int c) { metti(TerzinaAllineata(a, b, c)); });
    if (semplici) ogniTerzina([&](std::uint32_t, int a, int b, int c) { metti(TerzinaSemplice(a, b, c)); });
    std::uint32_t n = 0;
    for (auto& [t, k] : rango) k = n++;
    const auto di = [&](const std::string& t) { return rango.at(minuscolo(t)); };
    std::vector<std::uint32_t> tabella;
    const auto tabellaTerzine = [&](bool allineata) {
        tabella.assign(Tutte, 0);
        ogniTerzina([&](std::uint32_t t, int a, int b, int c) {
            tabella[t] = di(allineata ? TerzinaAllineata(a, b, c) : TerzinaSemplice(a, b, c));
        });
    };
    std::optional<bool> tabellaDi;
    std::size_t at = 0;
    for (const GruppoTerzine& g : elencate_.Gruppi) {
        for (const RigaTerzine& r : g.Proprie) chiavi.at(at++) = di(testo(r));
        if (g.Pari.Quante() == 0) continue;
        if (colonna == 0) {
            if (tabellaDi != g.Ritardi) tabellaTerzine(g.Ritardi);
            tabellaDi = g.Ritardi;
            g.Pari.Ogni([&](std::uint32_t t) { chiavi.at(at++) = tabella[t]; });
        } else if ((colonna == 3 || colonna == 4) && g.Ritardi) {
            const std::uint32_t inCorso = di(colonna == 3 ? g.DalInCorso : std::string("In corso"));
            auto chiusa = g.Chiuse.begin();
            g.Pari.Ogni([&](std::uint32_t t) {
                if (chiusa != g.Chiuse.end() && chiusa->Terzina == t) {
                    chiavi.at(at++) = di(colonna == 3 ? chiusa->Dal : chiusa->Al);
                    ++chiusa;
                } else {
                    chiavi.at(at++) = inCorso;
                }
            });
        } else {
            const std::uint32_t k = colonna == 3 || colonna == 4 ? di("--") : di(testo(g.RigaPari(g.Pari.Terzina(0))));
            for (std::size_t i = 0; i < g.Pari.Quante(); ++i) chiavi.at(at++) = k;
        }
    }
}

void frmTerzineAmbo::RifiutaChiusura() {
    if (!StopRequested()) return;
    ClearStopRequest();
    chiusuraRifiutata_ = true;
}

void frmTerzineAmbo::cmdStampa_Click() {
    if (RicercaInCorso() || common::RifiutaStampaVuota(ListView.Count() == 0 || corsa_.Vuoto())) return;
    DatiStampaTerzine d = *corsa_;
    const int analisi = d.Analisi;
    d.Quante = static_cast<std::size_t>(ListView.Count());
    d.Riga = [this](std::size_t i) {
        const RigaTerzine r = RigaMostrata(static_cast<int>(i) + 1);
        return std::array<std::string, 6>{r.Terzina, r.Valore, r.Ruote, r.Dal, r.Al, r.Attuale};
    };
    // The least frequent triples can fill thousands of pages: a long printout is confirmed first.
    const int pagine = static_cast<int>(d.Quante) / LayoutStampaTerzine(analisi).RighePagina + 1;
    if (pagine > 700 && ui::MsgBox("Sono previste " + std::to_string(pagine) + " pagine. Confermi?",
                                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        ListView.ColumnHeaders()[1].Text = TitoloColonnaStampa(analisi);
        ListView.Changed();
        d.DataOra = common::DataOraTitolo();
        StampaTerzine(pr, d, copie);
    });
}

bool frmTerzineAmbo::RicercaInCorso() const { return common::Esecuzione::InCorso(*this); }

} // namespace stats
