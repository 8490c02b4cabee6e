/*
 * Drives the controls shared by windows that calculate a delays list and a frequencies list. The
 * chosen formation and class live in the button Tags, and choosing either one empties both lists,
 * so rows do not stay under a different choice. PeriodoLista checks the dates and clears a list
 * before its calculation, AggiungiRiga fills the list together with a kept copy, and RigheMostrate
 * and TestataMostrata supply the outputs with those rows and the heading of the run that made
 * them.
 */
#include "stats/games/FinestraFormazioniSuper.h"

#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/FormazioniGioco.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

// The button count comes from the member, as the parameter has already been moved from. Six
// captions give indexes 0 to 5, with the last button at 120 + 1250 * 5 = 6370.
FinestraFormazioniSuper::FinestraFormazioniSuper(const char* nome, std::vector<std::string> formazioni)
    : ui::Form(nome), formazioni_(std::move(formazioni)),
      cmdFormazione(ui::Range(0, static_cast<int>(formazioni_.size()) - 1), [this](int i) {
          return std::make_unique<ui::CommandButton>(*this, "cmdFormazione", ui::Rect{120 + 1250 * i, 120, 1215, 375},
                                                     formazioni_[static_cast<std::size_t>(i)], i);
      }) {
    for (int i = 0; i < static_cast<int>(formazioni_.size()); ++i)
        cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetToolTipText("Seleziona la formazione numero...");
        // Class buttons stay disabled until SceltaFormazione enables those of a formation that has
        // classes.
        cmdNumero[d].SetEnabled(false);
        cmdNumero[d].SetTag("0");
        cmdNumero[d].Click = [this, d] {
            // All ten tags are cleared first, so one class at most is marked.
            for (int j = 0; j <= 9; ++j) cmdNumero[j].SetTag("0");
            cmdNumero[d].SetTag("1");
            // Looks at the first four formations, the ones with classes, and falls back to the
            // first when none is tagged. At least four captions are therefore required.
            int t = 0;
            for (int i = 0; i <= 3; ++i)
                if (cmdFormazione[i].Tag() == "1") t = i;
            MostraDescrizione(" Numeri in " + cmdFormazione[t].Caption() + " " + std::to_string(d));
            SvuotaListe();
        };
    }
    cboNumeroRisultati.Style = 2;
    // RisultatiChiesti reads the first three characters of the chosen text, so each entry must
    // begin with its number, in three digits at most.
    for (const char* r : {"10 Risultati", "25 Risultati", "50 Risultati", "100 Risultati", "150 Risultati",
                          "200 Risultati", "300 Risultati", "500 Risultati"})
        cboNumeroRisultati.AddItem(r);
    cboNumeroRisultati.SetToolTipText("Quantità di risultati desiderata");
    cmdCalcola[0].SetToolTipText("Elabora la statistica sui ritardi con i parametri indicati");
    cmdCalcola[1].SetToolTipText("Elabora la statistica sulle frequenze con i parametri indicati");
    for (int k = 0; k <= 1; ++k) {
        auto& lista = ListView[k];
        // The captured reference is bound to the control in the array, not to a loop local, so it
        // stays valid after the constructor ends.
        lista.ColumnClick = [&lista](int colonna) { OrdinaAlClic(lista, colonna); };
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    cmdGioca.Click = [] { MostraGiocateGioco(Gioco::SuperEnalotto); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
}

void FinestraFormazioniSuper::SceltaFormazione(int i, const std::string& descrizione) {
    for (int j = 0; j < static_cast<int>(formazioni_.size()); ++j) cmdFormazione[j].SetTag("");
    cmdFormazione[i].SetTag("1");
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetTag("0");
        cmdNumero[d].SetEnabled(false);
    }
    // The cast requires the first four captions to follow the order of TipoFormazione's first four
    // values.
    if (i <= 3)
        for (int d : ClassiDelTipo(static_cast<TipoFormazione>(i))) cmdNumero[d].SetEnabled(true);
    MostraDescrizione(descrizione);
    SvuotaListe();
}

int FinestraFormazioniSuper::FormazioneScelta() const {
    for (int i = 0; i < static_cast<int>(formazioni_.size()); ++i)
        if (cmdFormazione[i].Tag() == "1") return i;
    return 0;
}

int FinestraFormazioniSuper::ClasseScelta() const {
    if (FormazioneScelta() > 3) return -1;
    for (int d = 0; d <= 9; ++d)
        if (cmdNumero[d].Tag() == "1") return d;
    return -1;
}

void FinestraFormazioniSuper::SvuotaListe() {
    for (std::size_t k = 0; k < 2; ++k) {
        ListView[static_cast<int>(k)].Clear();
        mostrate_[k].Svuota();
    }
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
}

bool FinestraFormazioniSuper::PeriodoLista(int k, const char* predefinito, std::int32_t& inizio, std::int32_t& fine) {
    std::array<std::int32_t, 3> indici{};
    // The order fixes the meaning of indici: 0 is the end of the delays list, 1 and 2 the start
    // and end of the frequencies list. The flag is false for the start date and true for both end
    // dates.
    const std::array<std::pair<ui::DatePicker*, bool>, 3> pickers{
        {{&DTPickerARit, true}, {&DTPickerDa, false}, {&DTPickerA, true}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto r = common::CercaEstrazioneSuperEnalotto(vb::FormatData(pickers[i].first->Value()), pickers[i].second);
        // Leaves before anything is cleared, so after a refused date the earlier rows and summary
        // remain.
        if (r.ErroreData) return false;
        indici[i] = r.EstrazioneTrovata;
    }
    lblEstrazioniConsiderate[k].SetCaption("");
    ListView[k].Clear();
    mostrate_[static_cast<std::size_t>(k)].Svuota();
    if (k == 0) {
        // A saved start of 0 or less is raised to draw 1.
        inizio = std::max(
            1, common::InteroIni(common::LeggiIni("Quintara11", "SettingsSuper", "InizioRicerca", predefinito), 1, true));
        fine = indici[0];
    } else {
        inizio = indici[1];
        fine = indici[2];
    }
    // Equal indexes are refused too: 1200 to 1200 fails, 1200 to 1201 passes. List k is already
    // empty by now.
    if (fine <= inizio) {
        ui::MsgBox("La data fine ricerca non può essere inferiore alla data inizio ", ui::vbExclamation);
        return false;
    }
    // The shared context receives the period only after every check has passed, so a refusal
    // leaves the previous one there.
    auto& c = common::ctx();
    c.IndiceInizioRicerca = inizio;
    c.IndiceFineRicerca = fine;
    return true;
}

bool FinestraFormazioniSuper::PagineConfermate(int pagine, int senzaDomanda, const std::string& prefisso) {
    // The fixed limit comes before the question. With senzaDomanda at 20, 20 pages go ahead, 21
    // ask and 701 are refused outright. The question's default button is No.
    if (pagine > 700) {
        ui::MsgBox("Troppe pagine da stampare (oltre 700!) - Stampa impossibile", ui::vbCritical, "Errore");
        return false;
    }
    return pagine <= senzaDomanda ||
           ui::MsgBox(prefisso + std::to_string(pagine) + " pagine. Stampi ugualmente ?",
                      ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") == ui::vbYes;
}

int FinestraFormazioniSuper::RisultatiChiesti() const {
    // "50 Risultati" is cut to "50 " and "100 Risultati" to "100".
    return vb::ValTroncato(cboNumeroRisultati.Text().substr(0, 3), vb::LimiteLng);
}

ui::ListItem& FinestraFormazioniSuper::AggiungiRiga(int k, const std::string& testo,
                                                    const std::vector<std::string>& celle) {
    // The kept row holds the text at index 0 and sub-item j at index j, the layout RigheMostrate
    // returns.
    std::vector<std::string> riga{testo};
    riga.insert(riga.end(), celle.begin(), celle.end());
    return mostrate_[static_cast<std::size_t>(k)].Aggiungi(ListView[k], std::move(riga), testo, celle);
}

std::array<std::vector<std::vector<std::string>>, 2> FinestraFormazioniSuper::RigheMostrate(int colonne) const {
    std::array<std::vector<std::vector<std::string>>, 2> righe;
    for (std::size_t k = 0; k < 2; ++k) {
        // The list itself is passed in so that the kept rows follow the order the user sees after
        // sorting by a column.
        righe[k] = mostrate_[k].InOrdine(ListView[static_cast<int>(k)]);
        // Gives every row the same width, padding or trimming: 4 columns make 5 strings, the text
        // included.
        for (auto& riga : righe[k]) riga.resize(static_cast<std::size_t>(colonne) + 1);
    }
    return righe;
}

FinestraFormazioniSuper::Testata FinestraFormazioniSuper::TestataOra() const {
    // Reads the controls at the moment of the call. CalcolaLista takes this at the start of a run,
    // so later picker changes do not alter that run's heading.
    return {descrizione_, vb::FormatData(DTPickerARit.Value()), vb::FormatData(DTPickerDa.Value()),
            vb::FormatData(DTPickerA.Value()), common::DescrizioneRestrizioni(false)};
}

std::optional<FinestraFormazioniSuper::Testata> FinestraFormazioniSuper::TestataMostrata() const {
    const auto mostrata = [this](int k) -> const Testata* {
        const auto& corsa = corse_[static_cast<std::size_t>(k)];
        // Both tests are needed: SvuotaListe empties the list but leaves the stored run, whose
        // heading must then no longer be used.
        return corsa.Vuoto() || ListView[k].Count() == 0 ? nullptr : &*corsa;
    };
    const Testata* ritardi = mostrata(0);
    const Testata* frequenze = mostrata(1);
    if (!ritardi && !frequenze) return std::nullopt;
    // Prefers the last run shown, then delays, then frequencies. The return above guarantees that
    // one of them exists, so the pointer is not null.
    const Testata* ultima = mostrata(ultima_) ? mostrata(ultima_) : ritardi ? ritardi : frequenze;
    Testata t = *ultima;
    // Dates are taken list by list: if frequencies ran last, the delays date still comes from the
    // delays run while that list shows rows.
    t.DataRitardi = (ritardi ? ritardi : frequenze)->DataRitardi;
    t.DataDa = (frequenze ? frequenze : ritardi)->DataDa;
    t.DataA = (frequenze ? frequenze : ritardi)->DataA;
    return t;
}

void FinestraFormazioniSuper::MostraDescrizione(const std::string& descrizione) {
    // Kept beside the label because TestataOra reads this copy for the heading.
    descrizione_ = descrizione;
    lblDescrizione.SetCaption(descrizione);
}

} // namespace stats
