#include "rational/grouptabulato/frmDecCadFigSestineTutte.h"

#include "common/modRazionale.h"
#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/RapportoTesto.h"
#include "common/SediEstrazionali.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "rational/books/FinestraLibro.h"
#include "rational/books/Tabellina.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/followup/ValoriControlli.h"
#include "rational/grouptabulato/StampaTabulatoGruppi.h"
#include "rational/grouptabulato/frmEvoluzione.h"
#include "rational/grouptabulato/frmSfaldamenti.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::tabulatogruppi {

namespace {

const char* const NomiSedi[] = {"Sede di Roma", "Sede di Milano", "Sede di Napoli"};

std::string Trim(const std::string& s) { return vb::Trim(s); }

} // namespace

frmDecCadFigSestineTutte::frmDecCadFigSestineTutte() : ui::Form(FormName) {
    SetCaption("Quintara - Tabulato decine/cadenze/figure/sestine Lumira");
    SetClientSize(16800, 9840);
    ValoriIniziali();
    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    CollegaParametri();
    CollegaPrevisioni();
    CollegaSfaldamentiInSede();
    CollegaNumeriScelti();
}

void frmDecCadFigSestineTutte::ValoriIniziali() {
    for (const char* s : seguito::SogliePercentuale) cboPercentuale.AddItem(s);
    ListView1.AddColumn("", 12000);
    ListView1.HideColumnHeaders = true;
    ListView1.SetFont({"Courier", 8});
    optColpi[0].SetValue(true);
    optTipo[0].SetValue(true);
    optEvidenzia[0].SetValue(true);
    Command1.SetToolTipText("Chiude tutte le finestre");
    cmdCancellaAbbinamenti.SetToolTipText("Chiude tutte le finestre");
    cmdCancellaEvoluzioni.SetToolTipText("Chiude tutte le finestre");
    cmdCancellaElenco.SetToolTipText("Chiude tutte le finestre");
    for (int i = 0; i <= 15; ++i) chkDecina[i].SetEnabled(i >= 1 && i <= 9);
    fraSfaldamenti.SetVisible(false);
    static const char* const colonne[] = {"Data spia", "Data n. previsto", "Ruota", "Numero", ""};
    for (const char* c : colonne) lvSfaldamenti.AddColumn(c, c[0] ? 1500 : 0);
}

// The wheels and seats, the end date and its limits, the family and the grid of one group,
// the run and its outputs.
void frmDecCadFigSestineTutte::CollegaParametri() {
    for (int i = 0; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    for (int i = 0; i <= 2; ++i) cmdSede[i].Click = [this, i] { cmdSede_Click(i); };
    cmdDataPrec.Click = [this] { SpostaFine(-1); };
    cmdDataSucc.Click = [this] { SpostaFine(1); };
    txtDataFine.Change = [this] { AzzeraTabulato(); };
    for (auto& [i, o] : optColpi) o->Click = [this] { AzzeraTabulato(); };
    cboPercentuale.Click = [this] { AzzeraTabulato(); };
    chkLaterali.Click = [this] { AzzeraTabulato(); };
    for (ui::TextBox* t : {&txtNumeroVolte, &txtColpi, &txtSortite})
        t->KeyPress = [this](int& tasto) {
            if (!(tasto < 32 || tasto == '+' || tasto == '-' || (tasto >= '0' && tasto <= '9'))) tasto = 0;
            AzzeraTabulato();
        };
    for (int i = 0; i <= 3; ++i) optTipo[i].Click = [this, i] { optTipo_Click(i); };
    for (auto& [i, o] : optEvidenzia)
        o->Click = [this] {
            if (!NumeriSceltiAttivi()) MostraGruppo(GruppoCorrente, TipoGruppo);
            else if (scelti_) MostraNumeriInput(optEvidenzia[1].Value());
        };
    cmdPrecedente.Click = [this] { SpostaGruppo(-1); };
    cmdSuccessiva.Click = [this] { SpostaGruppo(1); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

// The forecasts made from the tabulato, each in windows of its own that one button closes.
void frmDecCadFigSestineTutte::CollegaPrevisioni() {
    cmdTendenzaBreve.Click = [this] { cmdTendenzaBreve_Click(); };
    Command1.Click = [this] { finestre_.ChiudiTutte(); };
    cmdProbabiliAbbinamenti.Click = [this] { cmdProbabiliAbbinamenti_Click(); };
    cmdCancellaAbbinamenti.Click = [] {
        for (ui::Form* f : ui::app().Forms())
            if (dynamic_cast<shell::frmProbabiliAbbinamenti*>(f)) f->Unload();
    };
    cmdTabellina.Click = [this] { cmdTabellina_Click(); };
    cmdEvoluzione.Click = [this] { cmdEvoluzione_Click(); };
    cmdCancellaEvoluzioni.Click = [this] { evoluzioni_.ChiudiTutte(); };
    cmdProbabilitaGenerali.Click = [this] { cmdProbabilitaGenerali_Click(); };
    cmdRicercaSfaldamenti.Click = [this] { cmdRicercaSfaldamenti_Click(); };
    cmdCancellaElenco.Click = [this] { finestre_.ChiudiTutte(); };
}

void frmDecCadFigSestineTutte::CollegaSfaldamentiInSede() {
    cmdSfaldamentiInSede.Click = [this] {
        if (ListView1.Count() == 0 || RuotaSingola == 0) return;
        ApriSfaldamentiInSede();
        fraSfaldamenti.SetVisible(true);
    };
    cboNumero.Click = [this] { CaricaNumeriSegnalati(); };
    lvSfaldamenti.ColumnClick = [this](int colonna) {
        // The dates sort by the draw's record number.
        lvSfaldamenti.SetSortKey(colonna - 1 == 0 ? 4 : colonna - 1);
        lvSfaldamenti.SetSorted(true);
        lvSfaldamenti.SetSortOrder(lvSfaldamenti.SortOrder() == 0 ? 1 : 0);
    };
    cmdTrovaSfaldamenti.Click = [this] { cmdTrovaSfaldamenti_Click(); };
    cmdOkSfaldamenti.Click = [this] { fraSfaldamenti.SetVisible(false); };
}

// The numbers typed beside the grid instead of a group.
void frmDecCadFigSestineTutte::CollegaNumeriScelti() {
    chkInputNumeri.Click = [this] {
        const bool attivi = chkInputNumeri.Value() == ui::vbChecked;
        for (auto& [i, t] : txtEtic) t->SetVisible(attivi);
        for (auto& [i, l] : lblTotaleTabella) l->SetVisible(attivi);
        if (attivi) ui::Fuoco(txtEtic[0]);
        AzzeraTabulato();
    };
    for (auto& [i, t] : txtEtic) {
        ui::TextBox& box = *t;
        box.GotFocus = [&box] {
            box.SelStart = 0;
            box.SelLength = 3;
        };
        box.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto, false, false); };
    }
}

void frmDecCadFigSestineTutte::Form_Load() {
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaRuoteConNazionale();
    common::ImpostaColoriForm(*this);
    libri::SvuotaGriglia(lblTabella);
    Etichette.Svuota();
    GruppoCorrente = 1;
    for (int i = 0; i < 10; ++i) Etichette.Scrivi(i, std::to_string(i + 1));
    // The loaders tick the saved wheels with the wheel logic held off: the count and the
    // description follow them now.
    LeggiRuote();
    cboPercentuale.SetListIndex(4);
}

void frmDecCadFigSestineTutte::AzzeraTabulato() {
    libri::SvuotaGriglia(lblTabella);
    ListView1.Clear();
    righe_.clear();
    tabulato_.reset();
    scelti_.reset();
    fraSfaldamenti.SetVisible(false);
}

void frmDecCadFigSestineTutte::chkRuota_Click(int indice) {
    if (bloccoRuote_) return;
    auto& c = common::ctx();
    if (c.CaricamentoImpostazioni) return;
    c.FormCorrente = this;
    common::CambiaRuotaConNazionale(*this, indice);
    LeggiRuote();
}

void frmDecCadFigSestineTutte::LeggiRuote() {
    auto& c = common::ctx();
    NumeroRuote = common::ContaRuoteSelezionate(*this);
    const auto ruote = common::RuoteSelezionate(*this);
    int spuntate = 0, ultima = 0;
    for (int r = 1; r <= 11; ++r)
        if (ruote[static_cast<std::size_t>(r)]) ++spuntate, ultima = r;
    if (NumeroRuote == 1 && spuntate == 1) {
        RuotaSingola = ultima;
        DescrizioneRuote = Trim(c.NomiRuote[static_cast<std::size_t>(ultima)]);
        cmdTendenzaBreve.SetEnabled(FamigliaScelta() == Famiglia::Decine);
        cmdEvoluzione.SetEnabled(true);
        cmdSfaldamentiInSede.SetEnabled(true);
        return;
    }
    RuotaSingola = 0;
    cmdTendenzaBreve.SetEnabled(false);
    cmdEvoluzione.SetEnabled(false);
    cmdSfaldamentiInSede.SetEnabled(false);
    const int sede = chkRuota[0].Value() == ui::vbChecked ? -1 : common::SedeDelleRuote(ruote);
    if (sede >= 0) {
        DescrizioneRuote = NomiSedi[sede];
        return;
    }
    if (chkRuota[0].Value() == ui::vbChecked) {
        DescrizioneRuote = chkRuota[11].Value() == ui::vbChecked ? "Tutte + NZ" : "Tutte";
    } else {
        DescrizioneRuote.clear();
        for (int r = 1; r <= 11; ++r)
            if (chkRuota[r].Value() == ui::vbChecked) DescrizioneRuote += c.SigleRuote[static_cast<std::size_t>(r)] + " ";
    }
    AzzeraTabulato();
}

void frmDecCadFigSestineTutte::cmdSede_Click(int indice) {
    libri::SpuntaSede(chkRuota, indice, bloccoRuote_);
    DescrizioneRuote = NomiSedi[indice];
    AzzeraTabulato();
}

void frmDecCadFigSestineTutte::SpostaFine(int passo) {
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    // A refused date stops the step: there is no draw to step from.
    if (trovata.ErroreData) return;
    const std::int32_t k = trovata.EstrazioneTrovata;
    if (passo < 0 && k <= 19) return;
    if (passo > 0 && k >= common::ctx().NumeroEstrazioni) return;
    txtDataFine.SetText(common::DataEstrazione(k + passo));
}

Famiglia frmDecCadFigSestineTutte::FamigliaScelta() const {
    for (int i = 0; i <= 3; ++i)
        if (optTipo[i].Value()) return FamigliaDiIndice(i);
    return Famiglia::Decine;
}

int frmDecCadFigSestineTutte::LimiteColpi() const {
    return seguito::LimiteColpi(optColpi);
}

const SorgenteTabulato& frmDecCadFigSestineTutte::Sorgente() {
    // The shared table of the archive as it is now: a draw added, corrected or removed makes a
    // new one, and the next run indexes that afresh.
    auto stato = seguito::ArchivioLotto();
    if (!sorgente_ || &sorgente_->Stato() != stato.get())
        sorgente_ = std::make_unique<SorgenteTabulato>(std::move(stato));
    return *sorgente_;
}

void frmDecCadFigSestineTutte::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    // Refused as the date is, with the tabulato of the run before gone: it came from another
    // count than the box holds now.
    if (!common::ConteggiInteri({&txtNumeroVolte})) return AzzeraTabulato();
    common::CMouse mouse;
    mouse.SetPointer(11);
    if (NumeriSceltiAttivi()) return CalcolaNumeriInput();
    AzzeraTabulato();
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    txtDataFine.SetText(common::DataEstrazione(trovata.EstrazioneTrovata));
    ParametriTabulato p;
    p.Fine = trovata.EstrazioneTrovata;
    p.Volte = seguito::Intero(txtNumeroVolte.Text(), 32767);
    if (NumeroRuote == 0) return;
    const auto scelte = common::RuoteSelezionate(*this);
    for (int r = 1; r <= 11; ++r)
        if (scelte[static_cast<std::size_t>(r)]) p.Ruote.push_back(r);
    p.Tipo = FamigliaScelta();
    p.LimiteColpi = LimiteColpi();
    p.EstrazioneZero = chkTipoAnalisi.Value() == ui::vbChecked;
    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola, &cmdStampa, &cmdPrintToFile, &cmdTendenzaBreve, &cmdProbabiliAbbinamenti, &cmdTabellina,
                  &txtNumeroVolte, &txtDataFine, &fraColpi, &cmdDataPrec, &cmdDataSucc};
    o.Barra = &ProgressBar1;
    ProgressBar1.SetMax(90);
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        e.Aggiorna();
        TabulatoGruppi t = CalcolaTabulato(Sorgente(), p, [&e](int n) { e.Progresso(n); });
        e.Progresso(90);
        return t;
    });
    if (!esito.Mostrabile()) return;
    tabulato_ = std::move(esito.Righe);
    righe_ = RigheTabulato(*tabulato_, DescrizioneRuote);
    for (const auto& r : righe_) ListView1.Add(r);
    // A new calculation shows the group the grid showed, in the family calculated.
    int g = GruppoCorrente;
    if (g < PrimoGruppo(p.Tipo) || g > UltimoGruppo(p.Tipo)) g = PrimoGruppo(p.Tipo);
    MostraGruppo(g, p.Tipo);
}

void frmDecCadFigSestineTutte::MostraGruppo(int g, Famiglia f) {
    griglia_ = Griglia(Tabulato(), f, g, optEvidenzia[1].Value());
    GruppoCorrente = griglia_.Gruppo;
    TipoGruppo = f;
    descrizione_ = DescrizioneGruppo(f, GruppoCorrente);
    lblDescrizioneDecina.SetCaption(descrizione_);
    Etichette.Svuota();
    for (std::size_t k = 0; k < griglia_.Membri.size(); ++k) {
        Etichette.Scrivi(static_cast<int>(k), std::to_string(griglia_.Membri[k]));
        Etichette.Scrivi(static_cast<int>(k) + 10, std::to_string(griglia_.Membri[k]));
    }
    DipingiGriglia(griglia_.Celle, griglia_.Evidenziate);
}

void frmDecCadFigSestineTutte::DipingiGriglia(const std::array<std::string, 100>& celle, const std::array<bool, 100>& evidenziate) {
    for (int i = 0; i < 100; ++i)
        libri::DipingiCella(lblTabella, i, celle[static_cast<std::size_t>(i)],
                            evidenziate[static_cast<std::size_t>(i)]);
    lblTabella.Refresh();
}

void frmDecCadFigSestineTutte::SpostaGruppo(int passo) {
    if (NumeriSceltiAttivi()) {
        GruppoCorrente += passo;
        return CaricaGruppoInput();
    }
    const Famiglia f = FamigliaScelta();
    const int g = std::clamp(GruppoCorrente + passo, PrimoGruppo(f), UltimoGruppo(f));
    MostraGruppo(g, f);
    ApriSfaldamentiInSede();
}

void frmDecCadFigSestineTutte::optTipo_Click(int indice) {
    cmdTendenzaBreve.SetEnabled(indice == 0 && NumeroRuote == 1);
    chkDecina[0].SetEnabled(indice == 1);
    for (int i = 10; i <= 15; ++i) chkDecina[i].SetEnabled(indice == 3);
    TipoGruppo = FamigliaDiIndice(indice);
    GruppoCorrente = 1;
    AzzeraTabulato();
    CaricaGruppoInput();
}

void frmDecCadFigSestineTutte::CaricaGruppoInput() {
    if (!NumeriSceltiAttivi()) return;
    AzzeraTabulato();
    GruppoCorrente = std::clamp(GruppoCorrente, PrimoGruppo(TipoGruppo), UltimoGruppo(TipoGruppo));
    const auto& membri = MembriDi(TipoGruppo, GruppoCorrente);
    for (int c = 0; c < 10; ++c)
        Etichette.Scrivi(c, c < static_cast<int>(membri.size()) ? std::to_string(membri[static_cast<std::size_t>(c)]) : "");
    descrizione_ = DescrizioneGruppo(TipoGruppo, GruppoCorrente);
    lblDescrizioneDecina.SetCaption(descrizione_);
}

void frmDecCadFigSestineTutte::CalcolaNumeriInput() {
    AzzeraTabulato();
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    txtDataFine.SetText(common::DataEstrazione(trovata.EstrazioneTrovata));
    if (NumeroRuote == 0) return;
    ParametriScelti p;
    p.Fine = trovata.EstrazioneTrovata;
    p.Volte = seguito::Intero(txtNumeroVolte.Text(), 32767);
    const auto scelte = common::RuoteSelezionate(*this);
    for (int r = 1; r <= 11; ++r)
        if (scelte[static_cast<std::size_t>(r)]) p.Ruote.push_back(r);
    p.LimiteColpi = LimiteColpi();
    bool membri = false;
    for (int c = 0; c < 10; ++c) {
        p.Membri.push_back(seguito::Intero(Etichette.Testo(c), 90));
        membri = membri || p.Membri.back() > 0;
    }
    if (!membri) return;
    for (int c = 0; c < 10; ++c) p.Numeri[static_cast<std::size_t>(c)] = seguito::Intero(txtEtic[c].Text(), 999);
    const VerificaScelti v = Verifica(p.Numeri);
    if (v.NonValido >= 0 || v.Doppio >= 0) {
        ui::MsgBox(v.NonValido >= 0 ? "Numero non valido !" : "Non è possibile inserire numeri doppi !", ui::vbOKOnly, "Errore");
        ui::Fuoco(txtEtic[v.NonValido >= 0 ? v.NonValido : v.Doppio]);
        return;
    }
    if (std::all_of(p.Numeri.begin(), p.Numeri.end(), [](int n) { return n == 0; })) return;
    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola, &cmdStampa, &cmdPrintToFile, &txtNumeroVolte, &txtDataFine, &fraColpi, &chkInputNumeri};
    o.Barra = &ProgressBar1;
    ProgressBar1.SetMax(10);
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
        e.Aggiorna();
        RisultatoScelti r = ContaNumeriScelti(Sorgente(), p);
        e.Progresso(10);
        return r;
    });
    if (!esito.Mostrabile()) return;
    scelti_ = std::move(esito.Righe);
    MostraNumeriInput(optEvidenzia[1].Value());
}

void frmDecCadFigSestineTutte::MostraNumeriInput(bool verticale) {
    const GrigliaScelti g = GrigliaDeiScelti(*scelti_, verticale);
    DipingiGriglia(g.Celle, g.Evidenziate);
    for (int c = 0; c < 10; ++c) {
        lblTotaleTabella[c + 1].SetCaption(std::to_string(g.TotaliColonne[static_cast<std::size_t>(c)]));
        lblTotaleTabella[c + 11].SetCaption(std::to_string(g.TotaliRighe[static_cast<std::size_t>(c)]));
    }
    ListView1.Clear();
    for (const auto& r : RigheScelti(*scelti_, g, DescrizioneRuote)) ListView1.Add(r);
}

void frmDecCadFigSestineTutte::cmdTendenzaBreve_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    if (RuotaSingola < 1) return;
    seguito::OpzioniTendenza o;
    o.Soglia = seguito::Intero(cboPercentuale.Text());
    o.Laterali = chkLaterali.Value() != ui::vbUnchecked;
    o.SoloDecina = true;
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    if (!tabulato_) return;
    const auto righe = seguito::TendenzaBreve(tabulato_->Conteggi, Sorgente().Tabella(), RuotaSingola, tabulato_->Fine, o,
                                              [](std::int32_t d) { return common::DataEstrazione(d); });
    const std::string ruota = Trim(common::ctx().NomiRuote[static_cast<std::size_t>(RuotaSingola)]);
    auto& t = shell::frmTendenza::Apri("Tendenza a breve su " + ruota + " dopo il " + txtDataFine.Text(),
                                       std::to_string(RuotaSingola), righe);
    t.Show(ui::vbModeless, this);
    finestre_.Aggiungi(*this, t);
}

void frmDecCadFigSestineTutte::cmdProbabiliAbbinamenti_Click() {
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return;
    static const char* const parole[] = {"decina", "cadenza", "figura", "sestina Lumira"};
    shell::frmProbabiliAbbinamenti::Aggiungi(
        *this, std::string("Probabili abbinamenti in ") + parole[IndiceDiFamiglia(FamigliaScelta())] + " su " + DescrizioneRuote,
        DescrizioneRuote, tabulato_ ? RigheProbabili(griglia_) : std::vector<std::string>{});
}

void frmDecCadFigSestineTutte::cmdTabellina_Click() {
    if (ListView1.Count() == 0 || !tabulato_) return;
    // Several wheels ticked leave RuotaSingola at 0, whose name is "Tutte".
    libri::ApriTabellina(*this, Etichette, {griglia_.Celle, griglia_.Evidenziate}, 10, griglia_.Valori(),
                         libri::RiferimentoTabellina(txtNumeroVolte.Text()),
                         libri::DescrizioneTabellina(
                             vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(std::clamp(RuotaSingola, 0, 11))]),
                             txtDataFine.Text()));
}

void frmDecCadFigSestineTutte::cmdEvoluzione_Click() {
    if (ListView1.Count() == 0 || RuotaSingola < 1) return;
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    ParametriEvoluzione p;
    p.Tipo = FamigliaScelta();
    p.Gruppo = GruppoCorrente;
    p.Fine = trovata.EstrazioneTrovata;
    p.Ruota = RuotaSingola;
    p.Volte = seguito::Intero(txtNumeroVolte.Text(), 32767);
    auto& e = frmEvoluzione::Apri(p);
    // Ownerless, they cascade from the tabulato window and stay on the screen.
    evoluzioni_.Aggiungi(*this, e);
}

bool frmDecCadFigSestineTutte::InizioSfaldamenti() {
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return false;
    if (txtDataFine.Text() != common::DataEstrazione(trovata.EstrazioneTrovata))
        txtDataFine.SetText(common::DataEstrazione(trovata.EstrazioneTrovata));
    if (!common::CalcolaSeVuota(ListView1, [this] { cmdCalcola_Click(); })) return false;
    return tabulato_.has_value();
}

void frmDecCadFigSestineTutte::cmdProbabilitaGenerali_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    if (!InizioSfaldamenti()) return;
    const Famiglia f = FamigliaScelta();
    static const char* const parole[] = {"decina", "cadenza", "figura", "sestina Lumira"};
    const std::string parola = parole[IndiceDiFamiglia(f)];
    const auto data = [](std::int32_t d) { return common::DataEstrazione(d); };
    for (int n : MembriDi(f, GruppoCorrente)) {
        const auto righe = SfaldamentoDelNumero(Sorgente().Tabella(), tabulato_->Ruote, f, n, tabulato_->Fine,
                                                seguito::Intero(txtNumeroVolte.Text(), 32767));
        std::string caption = "Sfaldamento " + parola + "  " + std::to_string(GruppoCorrente) + " - n.  " + std::to_string(n);
        if (f == Famiglia::Decine) caption += " su " + DescrizioneRuote;
        auto& w = frmProbabiliDecCadFigure::Apri(*this, caption, "Analisi n." + std::to_string(n) + " in " + parola,
                                                 CampiSfaldamento(righe, data));
        finestre_.Aggiungi(*this, w);
    }
}

void frmDecCadFigSestineTutte::cmdRicercaSfaldamenti_Click() {
    const int colpi = seguito::Intero(txtColpi.Text(), 32767), sortite = seguito::Intero(txtSortite.Text(), 32767);
    if (colpi < 1 || sortite < 1) {
        ui::MsgBox("Devi inserire il n. di colpi ed il numero delle sortite!", ui::vbCritical);
        return;
    }
    common::CMouse mouse;
    mouse.SetPointer(11);
    if (!InizioSfaldamenti()) return;
    const Famiglia f = FamigliaScelta();
    frmNumeriSfaldati::Mostra(*this, "Numeri sfaldati in " + descrizione_ + " su " + DescrizioneRuote,
                              "nelle ultime  " + std::to_string(sortite) + " sortite entro  " + std::to_string(colpi) + " colpi",
                              NumeriSfaldati(Sorgente().Tabella(), tabulato_->Ruote, f, GruppoCorrente, tabulato_->Fine,
                                             colpi, sortite));
}

void frmDecCadFigSestineTutte::ApriSfaldamentiInSede() {
    if (NumeroRuote > 1 || RuotaSingola < 1) return;
    ruoteSede_ = common::RuoteDellaSedeDi(RuotaSingola);
    std::string testo = "Verifica segnalazioni sulle ruote di";
    for (int c = 0; c < 4; ++c) {
        const std::string sigla =
            c < static_cast<int>(ruoteSede_.size()) ? common::ctx().SigleRuote[static_cast<std::size_t>(ruoteSede_[static_cast<std::size_t>(c)])] : "";
        lblSiglaRuota[c].SetCaption(sigla);
        if (!sigla.empty()) testo += " " + sigla;
    }
    lblDescrizioneRuote.SetCaption(testo);
    lvSfaldamenti.Clear();
    cboNumero.Clear();
    for (int k = 0; k < 10; ++k) cboNumero.AddItem(Etichette.Testo(k));
    cboNumero.SetListIndex(0);
    CaricaNumeriSegnalati();
}

void frmDecCadFigSestineTutte::CaricaNumeriSegnalati() {
    for (int d = 0; d < 6; ++d) {
        segnalati_[static_cast<std::size_t>(d)].clear();
        lblNumeroSegnalato[d].SetCaption("");
        chkSegnalato[d].SetEnabled(false);
    }
    const int a = std::max(cboNumero.ListIndex(), 0);
    int slot = 0;
    // The slots take the spy row's highlighted cells, in column order, up to six.
    for (int k = 0; k < 10 && slot < 6; ++k)
        if (griglia_.Evidenziate[static_cast<std::size_t>(10 * a + k)]) {
            segnalati_[static_cast<std::size_t>(slot)] = Etichette.Testo(k);
            lblNumeroSegnalato[slot].SetCaption(segnalati_[static_cast<std::size_t>(slot)]);
            chkSegnalato[slot++].SetEnabled(true);
        }
    for (auto& [i, l] : lblTotale) l->SetCaption("");
}

void frmDecCadFigSestineTutte::cmdTrovaSfaldamenti_Click() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    if (RuotaSingola == 0) return;
    const auto trovata = common::CercaEstrazione(txtDataFine.Text(), false);
    if (trovata.ErroreData) return;
    // A date that names another draw than the one shown clears the results, and the frame with them.
    if (txtDataFine.Text() != common::DataEstrazione(trovata.EstrazioneTrovata)) {
        txtDataFine.SetText(common::DataEstrazione(trovata.EstrazioneTrovata));
        return;
    }
    ParametriSede p;
    p.RuotaSpia = RuotaSingola;
    p.Ruote = ruoteSede_;
    p.Tipo = FamigliaScelta();
    p.Spia = seguito::Intero(cboNumero.Text(), 90);
    p.Fine = trovata.EstrazioneTrovata;
    p.Volte = seguito::Intero(txtNumeroVolte.Text(), 32767);
    p.LimiteColpi = LimiteColpi();
    bool qualcuno = false;
    for (int d = 0; d < 6; ++d) {
        const int x = chkSegnalato[d].Value() == ui::vbChecked ? seguito::Intero(segnalati_[static_cast<std::size_t>(d)], 90) : 0;
        p.Controllati[static_cast<std::size_t>(d)] = x;
        qualcuno = qualcuno || x >= 1;
    }
    if (!qualcuno) {
        ui::MsgBox("Selezionare almeno un numero da controllare!", ui::vbExclamation, "Errore");
        return;
    }
    lvSfaldamenti.Clear();
    const EsitoSede e = SfaldamentiInSede(Sorgente().Tabella(), p);
    auto destra = [](std::int32_t v, std::size_t l) {
        std::string s = std::to_string(v);
        return s.size() >= l ? s : std::string(l - s.size(), ' ') + s;
    };
    for (const auto& r : e.Righe)
        lvSfaldamenti.Add(common::DataEstrazione(r.Uscita),
                          {common::DataEstrazione(r.Sfaldamento), common::ctx().SigleRuote[static_cast<std::size_t>(r.Ruota)],
                           destra(r.Numero, 2), destra(r.Uscita, 5)});
    for (std::size_t r = 0; r < ruoteSede_.size() && r < 4; ++r)
        for (std::size_t d = 0; d < 6; ++d)
            lblTotale[static_cast<int>(6 * r + d)].SetCaption(
                p.Controllati[d] >= 1 ? std::to_string(e.Totali[static_cast<std::size_t>(ruoteSede_[r])][d]) : "");
}

void frmDecCadFigSestineTutte::cmdPrintToFile_Click() {
    // Without a calculation there is nothing to report: a table of zeros is no result.
    const std::string data = txtDataFine.Text();
    std::string nome = DescrizioneRuote;
    if (data.size() >= 5) nome += data.substr(0, 2) + data.substr(3, 2) + data.substr(data.size() - 2);
    const std::string file = common::ChiediFileRapporto(!tabulato_, nome);
    if (file.empty()) return;
    common::ScriviRapporto(file, RigheRapporto(*tabulato_, DescrizioneRuote, data));
}

void frmDecCadFigSestineTutte::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(ListView1.Count() == 0 || !tabulato_)) return;
    std::vector<int> gruppi;
    for (auto& [i, c] : chkDecina)
        if (c->Enabled() && c->Value() == ui::vbChecked) gruppi.push_back(i);
    if (gruppi.empty()) return void(ui::MsgBox(common::NullaDaStampare, ui::vbOKOnly));
    common::StampaConDialogo([&](ui::Printer& p, int) { StampaTabulato(p, *tabulato_, gruppi, DescrizioneRuote, LimiteColpi()); });
}

} // namespace rational::tabulatogruppi
