#include "stats/formationdelays/FinestraFormazioni.h"

#include "bets/wagers/GiocaNumeri.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/Lotto.h"
#include "common/ModQnt11.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/games/FinestreGioco.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/App.h"
#include "ui/Color.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

namespace rf = ritformazioni;

// The size names from 3 numbers on.
const char* const NomiDimensioni[] = {"Terzine",  "Quartine", "Cinquine", "Sestine",       "Settine",
                                      "Ottine",   "Novine",   "Decine",   "Undicine",      "Dodicine",
                                      "Tredicine", "Quattordicine", "Quindicine"};

// The digits each kind enables: cadenze 0-9, decine 0-8, figure 1-9, quindicine 1-6.
constexpr int CifreTipo[4][2] = {{0, 9}, {0, 8}, {1, 9}, {1, 6}};
// The largest size of each kind (index 4 has no group).
constexpr int MassimaTipo[7] = {8, 9, 8, 10, 10, 7, 10};
const char* const DescrizioneTipo[7] = {" Numeri in Cadenza (tutte)", " Numeri in Decina (tutte)",
                                        " Numeri in Figura (tutte)",  " Numeri in Quindicina (tutte)",
                                        "",                           " Numeri Gemelli ",
                                        " Tutti i 90 numeri "};

using Percentuale = std::string (*)(std::int32_t, std::int32_t);
constexpr Percentuale Percentuali[8] = {&common::PercentualeTerzine, &common::PercentualeQuartine,
                                        &common::PercentualeCinquine, &common::PercentualeSestine,
                                        &common::PercentualeSettine, &common::PercentualeOttine,
                                        &common::PercentualeNovine,  &common::PercentualeDecine};

std::string Campo6(long long v) { return vb::ADestra(v, 6); }

std::string MinuscoloPlurale(int k) { return vb::MinuscoleAscii(NomiDimensioni[std::clamp(k, 3, 15) - 3]); }

} // namespace

FinestraFormazioni::FinestraFormazioni(const char* nome, int sorte) : ui::Form(nome), Sorte(sorte == 3 ? 3 : 2) {
    SetCaption(Sorte == 2 ? "Quintara - Ritardo e frequenze di terzine <--> decine per AMBO"
                          : "Quintara - Ritardo e frequenze di quartine <---> decine per TERNO");
    SetClientSize(11400, 8160);
    DimensioneFormazione = PrimaDimensione();
    cboFormazione.Style = 2;
    cboFormazione.SetToolTipText(Sorte == 2 ? "Formazione per ambo da ricercare" : "Formazione per terno da ricercare");
    RiempiDimensioni(10);
    cboNumeroRisultati.Style = 2;
    for (int n : {5, 10, 15, 20, 30, 40, 50}) cboNumeroRisultati.AddItem(std::to_string(n) + " Risultati");
    cboNumeroRisultati.SetToolTipText("Quantitativo di risultati desiderato");
    cmdFormazione[4].SetVisible(false);
    for (int i = 0; i <= 6; ++i) cmdFormazione[i].SetBackColor(ui::Bianco);
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(false);
    lblDescrizione.SetToolTipText("Tipo di ricerca");
    // A bare box: the label "Capogioco  -->" before it says what it does.
    chkCapo.SetToolTipText("Inserisce un numero capogioco");
    txtNumeroDefinito.SetToolTipText("Capogioco");
    txtNumeroDefinito.MaxLength = 2;
    txtNumeroDefinito.SetEnabled(false);
    txtNumeroDefinito.SetBackColor(ui::vbButtonFace);
    Slider1.SetMin(60);
    Slider1.SetMax(100);
    Slider2.SetMin(1);
    Slider2.SetMax(4);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Slider1, &txtPrecisione})
        c->SetToolTipText("Algoritmo di ricerca frequenze");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Slider2, &txtAlgoritmo})
        c->SetToolTipText("Algoritmo di ricerca ritardi");
    auto& lista = ListView[0];
    lista.AddColumn("    Formazione", 2900);
    if (Sorte == 2) {
        for (const char* t : {"Ritardo", "Frequenza", "R.medio(ambi)", "R.max"}) lista.AddColumn(t, 1150, 1);
    } else {
        for (const char* t : {"Ritardo", "Frequenza", "Ritardo medio"}) lista.AddColumn(t, 1500, 1);
    }
    lblEstrazioniConsiderate.SetToolTipText("Estrazioni analizzate");
    lblPer.SetToolTipText("Percentuale completata");
    lblTempo.SetToolTipText("Tempo impiegato per la ricerca");
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);

    FormLoad = [this] { Form_Load(); };
    QueryUnload = [this](int& cancel, int modo) {
        // A running search is stopped, not closed under it.
        if (InCorso() && (modo == 0 || modo == 3)) cancel = 1;
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    cboFormazione.Click = [this] {
        if (InCorso()) return;
        if (Consecutivi())
            DimensioneFormazione = cboFormazione.ListIndex() + 3;
        else
            DimensioneFormazione = DimensioneDaTesto(cboFormazione.Text());
        AzzeraRisultati();
    };
    for (int i = 0; i <= 6; ++i) cmdFormazione[i].Click = [this, i] { cmdFormazione_Click(i); };
    for (int d = 0; d <= 9; ++d) cmdNumero[d].Click = [this, d] { cmdNumero_Click(d); };
    chkCapo.Click = [this] { chkCapo_Click(); };
    txtNumeroDefinito.KeyPress = [this](int& tasto) {
        if (InCorso()) return;
        tasto = common::FiltraTastoNumerico(tasto);
    };
    txtNumeroDefinito.LostFocus = [this] { txtNumeroDefinito_LostFocus(); };
    for (int i = 0; i <= 11; ++i)
        chkRuota[i].Click = [this, i] {
            common::ctx().FormCorrente = this;
            common::CambiaModificaCancellaRuota(*this, i);
            ListView[0].Clear();
            corsa_.Svuota();
        };
    Slider1.Change = [this] {
        if (InCorso()) return;
        txtPrecisione.SetText(std::to_string(Slider1.Value()) + " %");
        common::ScriviIni("Quintara11", "Settings", "Precisione", std::to_string(Slider1.Value()));
    };
    Slider2.Change = [this] {
        if (InCorso()) return;
        txtAlgoritmo.SetText(std::to_string(Slider2.Value()));
        common::ScriviIni("Quintara11", "Settings", "Algoritmo", std::to_string(Slider2.Value()));
    };
    ListView[0].ColumnClick = [this](int colonna) {
        if (!InCorso()) OrdinaAlClic(ListView[0], colonna);
    };
    for (int i = 0; i <= 1; ++i) cmdCalcola[i].Click = [this, i] { cmdCalcola_Click(i); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    cmdGioca.Click = [] { bets::MostraGiocate(); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(Sorte == 2 ? 4210 : 4230); };
}

void FinestraFormazioni::Form_Load() {
    cboFormazione.SetListIndex(0);
    cboNumeroRisultati.SetListIndex(1);
    ListView[0].SetSortOrder(1);
    // A stored value outside a slider's range is not applied.
    const auto carica = [](ui::Slider& s, const char* chiave, const char* predefinito) {
        const double v = common::NumeroIni(common::LeggiIni("Quintara11", "Settings", chiave, predefinito), vb::Val(predefinito));
        if (v >= s.Min() && v <= s.Max()) s.SetValue(static_cast<int>(v));
    };
    txtPrecisione.SetText(std::to_string(Slider1.Value()) + " %");
    carica(Slider1, "Precisione", "70");
    carica(Slider2, "Algoritmo", "1");
    txtPrecisione.SetText(std::to_string(Slider1.Value()) + " %");
    txtAlgoritmo.SetText(std::to_string(Slider2.Value()));
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::ImpostaColoriForm(*this);
    common::CaricaSettaggiRicerca(false);
    cmdFormazione_Click(6);
    for (int i = 0; i <= 6; ++i) cmdFormazione[i].SetToolTipText("Inserisce la formazione indicata");
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetToolTipText("Seleziona la formazione numero...");
    cmdCalcola[0].SetToolTipText("Elabora la statistica sui ritardi con i parametri indicati");
    cmdCalcola[1].SetToolTipText("Elabora la statistica sulle frequenze con i parametri indicati");
}

std::string FinestraFormazioni::NomeDimensione(int k) const {
    return std::string(NomiDimensioni[std::clamp(k, 3, 15) - 3]) + (Sorte == 2 ? " per ambo" : " per terno");
}

int FinestraFormazioni::DimensioneDaTesto(const std::string& testo) const {
    for (int k = PrimaDimensione(); k <= 10; ++k)
        if (testo == NomeDimensione(k)) return k;
    return DimensioneFormazione;
}

void FinestraFormazioni::RiempiDimensioni(int massima) {
    cboFormazione.Clear();
    for (int k = PrimaDimensione(); k <= massima; ++k) cboFormazione.AddItem(NomeDimensione(k));
}

bool FinestraFormazioni::InCorso() const { return common::Esecuzione::InCorso(*this) || common::ctx().ElaborazioneInCorso() != 0; }

void FinestraFormazioni::MostraAlgoritmi(bool mostra) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&fraAlgoritmoF, &fraAlgoritmoR, &Slider1, &Slider2})
        c->SetVisible(mostra);
}

void FinestraFormazioni::SvuotaElenco() {
    ListView[0].Clear();
    righe_.Svuota();
    corsa_.Svuota();
}

void FinestraFormazioni::AzzeraRisultati() {
    if (InCorso()) return;
    ListView[0].Clear();
    corsa_.Svuota();
    cmdStampa.SetEnabled(false);
    cmdPrintToFile.SetEnabled(false);
    lblEstrazioniConsiderate.SetCaption("");
}

int FinestraFormazioni::TipoGruppo() const {
    for (int i = 0; i <= 6; ++i)
        if (cmdFormazione[i].Tag() == "1") return i;
    return 6;
}

int FinestraFormazioni::CifraGruppo(int tipo) const {
    if (tipo >= 4) return 0;
    for (int d = 0; d <= 9; ++d)
        if (cmdNumero[d].Tag() == "1") return d;
    return -1;
}

void FinestraFormazioni::cmdFormazione_Click(int i) {
    if (InCorso() || Consecutivi()) return;
    const std::string scelta = cboFormazione.Text();
    for (int d = 0; d <= 9; ++d) {
        cmdNumero[d].SetTag("");
        cmdNumero[d].SetEnabled(false);
    }
    for (int k = 0; k <= 6; ++k) cmdFormazione[k].SetTag("");
    cmdFormazione[i].SetTag("1");
    if (i != 4) {
        RiempiDimensioni(MassimaTipo[i]);
        if (i <= 3)
            for (int d = CifreTipo[i][0]; d <= CifreTipo[i][1]; ++d) cmdNumero[d].SetEnabled(true);
        MostraDescrizione(DescrizioneTipo[i]);
        MostraAlgoritmi(i == 6);
        TipoScelto(i);
    }
    // Ambo starts each kind on its smallest size; terno keeps the size when the kind offers it.
    int indice = 0;
    if (Sorte == 3)
        for (int k = 0; k < cboFormazione.ListCount(); ++k)
            if (cboFormazione.List(k) == scelta) indice = k;
    cboFormazione.SetListIndex(indice);
    DimensioneFormazione = DimensioneDaTesto(cboFormazione.Text());
    AzzeraRisultati();
}

void FinestraFormazioni::cmdNumero_Click(int d) {
    if (InCorso()) return;
    for (int k = 0; k <= 9; ++k) cmdNumero[k].SetTag("");
    cmdNumero[d].SetTag("1");
    int tipo = 0;
    for (int i = 0; i <= 3; ++i)
        if (cmdFormazione[i].Tag() == "1") tipo = i;
    MostraDescrizione(" Numeri in " + cmdFormazione[tipo].Caption() + " " + std::to_string(d));
    AzzeraRisultati();
}

void FinestraFormazioni::chkCapo_Click() {
    if (chkCapo.Value() == ui::vbChecked) {
        txtNumeroDefinito.SetEnabled(true);
        txtNumeroDefinito.SetBackColor(ui::RGB(255, 255, 255));
        ui::Fuoco(txtNumeroDefinito);
    } else {
        txtNumeroDefinito.SetEnabled(false);
        txtNumeroDefinito.SetText("");
        txtNumeroDefinito.SetBackColor(ui::vbButtonFace);
    }
}

void FinestraFormazioni::txtNumeroDefinito_LostFocus() {
    if (InCorso()) return;
    const int n = std::min(90, vb::ValTroncato(txtNumeroDefinito.Text(), vb::LimiteLng));
    if (common::FiltroCorrente().NumeroConsentito(n)) return;
    ui::MsgBox("Numero non compreso tra quelli selezionati per le statistiche !", ui::vbExclamation);
    txtNumeroDefinito.SetText("");
    AzzeraRisultati();
}

void FinestraFormazioni::AbilitaInput(bool abilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame1, &fraAlgoritmoF, &fraAlgoritmoR, &Slider1,
                                                              &Slider2, &cboNumeroRisultati, &DTPickerDa, &DTPickerA,
                                                              &cmdCalcola[0], &cmdCalcola[1], &cmdStampa,
                                                              &cmdPrintToFile})
        c->SetEnabled(abilita);
    Frame3.SetEnabled(abilita && !Consecutivi());
    for (int i = 0; i <= 11; ++i) chkRuota[i].SetEnabled(abilita);
}

void FinestraFormazioni::AggiornaTempo() { lblTempo.SetCaption(common::TempoTrascorso(OraInizioRicerca)); }

bool FinestraFormazioni::LeggiPeriodoRuote(rf::ParametriFormazioni& p) {
    common::Periodo periodo;
    if (!common::LeggiPeriodo(&DTPickerDa, DTPickerA, periodo)) return false;
    p.Periodo = periodo;
    p.Ruote = {};
    for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = chkRuota[w].Value() == ui::vbChecked;
    // "Tutte" is Bari to Venezia.
    if (chkRuota[0].Value() == ui::vbChecked)
        for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
    if (p.QuanteRuote() > 0) return true;
    ui::MsgBox("E' necessario selezionare almeno una ruota !", ui::vbExclamation);
    return false;
}

void FinestraFormazioni::ConcludiRicerca(std::int32_t estrazioni, bool interrotta) {
    if (interrotta) MostraPer("Risultati parziali");
    if (estrazioni >= 0) lblEstrazioniConsiderate.SetCaption(std::to_string(estrazioni) + " Estrazioni analizzate");
    const bool righe = ListView[0].Count() > 0;
    cmdStampa.SetEnabled(!interrotta || righe);
    cmdPrintToFile.SetEnabled(!interrotta || righe);
    if (!interrotta || righe) corsa_.Tieni(IntestazioneControlli());
    AggiornaTempo();
}

void FinestraFormazioni::ScriviRiga(const rf::RigaFormazione& r) {
    std::vector<std::string> celle = {Campo6(r.Ritardo), Campo6(r.Frequenza), Campo6(r.RitardoMedio)};
    if (Sorte == 2) celle.push_back(Campo6(r.RitardoMassimo));
    ui::ListItem& voce = righe_.Aggiungi(
        ListView[0], {r.Testo, celle[0], celle[1], celle[2], Sorte == 2 ? celle[3] : ""}, r.Testo, celle);
    voce.SetCellStyle(0, ui::BluScuro, true);
    voce.SetCellStyle(1, ui::Rosso, false);
    voce.SetCellStyle(2, ui::Verde, false);
}

void FinestraFormazioni::cmdCalcola_Click(int indice) {
    if (InCorso() || common::Esecuzione::InCorso()) return;
    if (!common::ConteggiInteri({&txtNumeroDefinito})) return;
    if (Consecutivi()) {
        CercaConsecutive(indice);
        return;
    }
    rf::ParametriFormazioni p;
    p.Sorte = Sorte;
    p.Frequenze = indice == 1;
    const int risultati = vb::ValTroncato(cboNumeroRisultati.Text().substr(0, Sorte == 2 ? 3 : 2), vb::LimiteLng);
    p.Risultati = risultati >= 1 ? std::min(risultati, 50) : 10;
    lblTempo.SetCaption("");
    OraInizioRicerca = ui::app().platform().Now(); // the clock the label reads
    auto& lista = ListView[0];
    SvuotaElenco();
    lista.SetSortKey(indice + 1);
    lista.SetSortOrder(1);
    lista.SetSorted(true);
    lblEstrazioniConsiderate.SetCaption("");
    MostraPer("");

    if (!LeggiPeriodoRuote(p)) return;
    const int tipo = TipoGruppo();
    p.Tipo = static_cast<rf::Gruppo>(tipo == 4 ? 6 : tipo);
    p.Cifra = CifraGruppo(tipo);
    p.Dimensione = DimensioneFormazione;
    p.Capogioco = std::min(90, vb::ValTroncato(txtNumeroDefinito.Text(), vb::LimiteLng));
    if ((chkCapo.Value() == ui::vbChecked && p.Capogioco == 0) ||
        !rf::CapogiocoAmmesso(p.Tipo, p.Cifra, p.Capogioco)) {
        ui::MsgBox("Capogioco non valido. E' necessario selezionare un valore compreso in" + descrizione_,
                   ui::vbExclamation);
        return;
    }
    p.Precisione = Slider1.Value();
    p.Algoritmo = Slider2.Value();
    p.Filtro = common::FiltroCorrente();
    const auto archivio = common::ctx().Estrazioni.Tutti();

    // Busy before the stop window shows: its showing may already let the user act.
    std::int32_t estrazioni = -1;
    bool interrotta = false;
    common::OpzioniEsecuzione o;
    o.Stop = common::FinestraStop::Annulla;
    o.Descrizione = "Analisi estrazioni...";
    o.Abilita = [this](bool abilita) { AbilitaInput(abilita); };
    o.Barra = &ProgressBar1;
    const auto ricerca = common::Esegui(*this, o, [&](common::Esecuzione& stop) {
        ProgressBar1.SetMin(0);
        ProgressBar1.SetMax(std::max(1, p.Periodo.Fine - p.Periodo.Inizio));
        ProgressBar1.SetValue(0);
        std::int32_t lette = 0;
        const auto tabelle = rf::LeggiTabelle(archivio, p, [&] {
            if (lette % 50 == 0) stop.Progresso(lette);
            ++lette;
            return stop.Stop();
        });
        if (!tabelle) {
            interrotta = true;
            ProgressBar1.SetValue(0);
        } else {
            estrazioni = tabelle->EstrazioniValide;
            const int k = p.Dimensione;
            stop.Descrizione(p.Frequenze ? "Ricerca frequenze " + MinuscoloPlurale(k) + "..."
                                         : "Ricerca " + MinuscoloPlurale(k) + " in ritardo...");
            const bool tuttiFrequenze = p.Frequenze && p.Tipo == rf::Gruppo::Tutti;
            const int candidati =
                tuttiFrequenze ? static_cast<int>(rf::CandidatiTutti(*tabelle, p).size()) : 0;
            ProgressBar1.SetValue(0);
            // The search asks very often; the bar and the stop window are looked at every few
            // hundredths of a second, which costs the search nothing and answers a stop at once.
            auto ultimaVolta = std::chrono::steady_clock::now();
            const auto avanzamento = [&](const rf::PuntoRicerca& pt) {
                const int fatto = static_cast<int>(std::clamp(pt.Avanzamento, 0.0, 1.0) * 100);
                ProgressBar1.SetMax(100);
                ProgressBar1.SetValue(fatto);
                if (!p.Frequenze) MostraPer(std::to_string(fatto) + " %");
            };
            const rf::EsitoRicerca esito = rf::CercaFormazioni(*tabelle, p, [&](const rf::PuntoRicerca& pt) {
                if (pt.Profondita > 1) {
                    const auto ora = std::chrono::steady_clock::now();
                    if (ora - ultimaVolta < std::chrono::milliseconds(20)) return false;
                    ultimaVolta = ora;
                    if (!p.Frequenze || tuttiFrequenze) avanzamento(pt);
                    AggiornaTempo();
                    return stop.Stop();
                }
                const int primo = pt.Posizioni[0];
                const Percentuale perc = Percentuali[std::clamp(k, 3, 10) - 3];
                if (!p.Frequenze) {
                    avanzamento(pt);
                } else if (tuttiFrequenze) {
                    const std::string v = perc(candidati, primo);
                    MostraPer(v + " %");
                    ProgressBar1.SetMax(100);
                    ProgressBar1.SetValue(vb::Val(v));
                    const double resta =
                        common::ctx().TabellaCombinazioni[static_cast<std::size_t>(std::clamp(candidati - primo, 0, 90))];
                    lblEstrazioniConsiderate.SetCaption(vb::Format(resta, "0") + " iterazioni da eseguire");
                } else {
                    ProgressBar1.SetMax(std::max(1, pt.QuantiNumeri - k + 1));
                    ProgressBar1.SetValue(primo + 1);
                }
                AggiornaTempo();
                if (!pt.Fermabile) {
                    stop.Aggiorna();
                    return false;
                }
                return stop.Stop();
            });
            interrotta = esito.Interrotta;
            // A stopped search ends as a whole one does, its bar full: the label beside it says
            // "Risultati parziali", which is what tells the two apart.
            ProgressBar1.SetValue(ProgressBar1.Max());
            MostraPer("100 %");
            // The row's greatest delay after the frequency search counts the refused numbers too.
            for (const rf::FormazioneTrovata& f : esito.Trovate)
                ScriviRiga(rf::RigaDiFormazione(archivio, p, *tabelle, f.Numeri, p.Frequenze));
        }
    });
    if (!ricerca.Mostrabile()) return;
    ConcludiRicerca(estrazioni, interrotta);
}

void FinestraFormazioni::MostraDescrizione(const std::string& testo) {
    descrizione_ = testo;
    lblDescrizione.SetCaption(testo);
}

void FinestraFormazioni::MostraPer(const std::string& testo) {
    per_ = testo;
    lblPer.SetCaption(testo);
}

DatiStampaFormazioni FinestraFormazioni::IntestazioneControlli() const {
    DatiStampaFormazioni d;
    d.Sorte = Sorte;
    d.Formazione = vb::Trim(cboFormazione.Text());
    d.Descrizione = descrizione_;
    d.Tutte = chkRuota[0].Value() == ui::vbChecked;
    d.Sigle = SigleRuoteSpuntate(chkRuota);
    if (vb::Val(txtNumeroDefinito.Text()) != 0) d.Capogioco = txtNumeroDefinito.Text();
    d.DataDa = vb::FormatData(DTPickerDa.Value());
    d.DataA = vb::FormatData(DTPickerA.Value());
    d.Per = per_;
    d.Consecutivi = Consecutivi();
    d.Restrizioni = common::DescrizioneRestrizioni(false);
    return d;
}

DatiStampaFormazioni FinestraFormazioni::DatiStampa() const {
    DatiStampaFormazioni d = corsa_.Oppure([this] { return IntestazioneControlli(); });
    d.DataOra = common::DataOraTitolo();
    d.Righe = righe_.InOrdine(ListView[0]);
    return d;
}

void FinestraFormazioni::cmdStampa_Click() {
    if (InCorso()) return;
    const DatiStampaFormazioni d = DatiStampa();
    common::StampaConDialogo(corsa_, [&](ui::Printer& p, int copie) { StampaFormazioniSorte(p, copie, d); });
}

void FinestraFormazioni::cmdPrintToFile_Click() {
    if (InCorso()) return;
    const DatiStampaFormazioni d = DatiStampa();
    SalvaRapporto(corsa_.Vuoto(), NomeRapportoFormazioni(d), [&] { return RapportoFormazioniSorte(d); });
}

} // namespace stats
