#include "rational/signals/FinestraCinquina.h"

#include "common/CarattereStampa.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/Esecuzione.h"
#include "common/clsIni.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/methods/FinestreMetodi.h"
#include "rational/methods/StampaGruppiFormazione.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <cmath>

namespace rational::segnali {

namespace {

constexpr ui::Color RossoScuro = ui::RGB(192, 0, 0);

const char* Titolo(TipoCinquina t) {
    switch (t) {
    case TipoCinquina::MenoUnoPiuUno: return "Statistica cinquina dell'estrazione (tutti i numeri alla -1/0/+1)";
    case TipoCinquina::PiuTre: return "Statistica cinquina dell'estrazione (tutti i numeri alla +1 +2 +3)";
    case TipoCinquina::Decina: break;
    }
    return "Statistica cinquina dell'estrazione (numeri in decina fino alla +36)";
}

std::string EtichettaRiepilogo(const RigaRiepilogo& r) { return vb::FormatText(std::to_string(r.Numero), "@@"); }

std::vector<std::string> CelleRiepilogo(const RigaRiepilogo& r) {
    std::vector<std::string> celle;
    for (auto v : r.Valori) celle.push_back("  " + vb::FormatText(std::to_string(v), "@@@@@"));
    return celle;
}

// A line centred on 80 columns: half the spare room, halves to the even column, never below 1.
int ColonnaCentrata(const std::string& testo) {
    const double c = std::nearbyint((80.0 - static_cast<double>(vb::Len(testo))) / 2.0);
    return std::max(1, static_cast<int>(c));
}

void SoloCifre(ui::TextBox& t, int lunghezza) {
    t.MaxLength = lunghezza;
    t.Alignment = ui::vbCenter;
    t.KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
}

} // namespace

FinestraCinquina::FinestraCinquina(const char* nome, TipoCinquina tipo) : ui::Form(nome), Tipo(tipo) {
    SetCaption(Titolo(tipo));
    // The grid's columns fill 12,800 twips with the scroll bar; the summary takes the room beside.
    if (tipo == TipoCinquina::PiuTre) ListView2.Move(120, 1450, 12800, 7000);
    SetClientSize(tipo == TipoCinquina::PiuTre ? 18460 : 13550, 8600);
    txtDataFine.MaxLength = 10;
    txtDataFine.Alignment = ui::vbCenter;
    txtDataFine.Locked = true;
    txtNumeroVolte.SetText(tipo == TipoCinquina::MenoUnoPiuUno ? "18" : "27");
    SoloCifre(txtNumeroVolte, 3);
    SoloCifre(txtPresenze, 3);
    SoloCifre(txtAvanzamento, 2);
    const bool decina = tipo == TipoCinquina::Decina;
    Label5.SetVisible(decina);
    txtAvanzamento.SetVisible(decina);
    ListView2.SetFont(ui::Font{"Courier New", 9});
    ListView2.AddColumn("N.", 760);
    for (int d = 0; d < 9; ++d) ListView2.AddColumn("Decina " + std::to_string(d), 1250);
    ListView2.AddColumn("", 500);
    ListViewRiepilogo.SetFont(ui::Font{"Courier New", 9});
    // Each heading whole with its leading blanks, and the total's with the mark of the sort
    // the list is built in.
    ListViewRiepilogo.AddColumn("N.", 600);
    ListViewRiepilogo.AddColumn("  Totale", 1250);
    for (const char* c : {"     +1", "     +2", "     +3"}) ListViewRiepilogo.AddColumn(c, 980);
    ListViewRiepilogo.SetSorted(true);
    ListViewRiepilogo.SetSortKey(1);
    fraRiepilogo.SetVisible(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) {
        if (!txtPresenze.Text().empty()) common::ScriviIni("Quintara11", "Settings", "MinVisto", txtPresenze.Text());
        if (Tipo == TipoCinquina::Decina && !txtAvanzamento.Text().empty())
            common::ScriviIni("Quintara11", "Settings", "Verificate", txtAvanzamento.Text());
        common::SalvaPosizioneForm(*this);
    };
    for (int i = 1; i <= 11; ++i) chkRuota[i].Click = [this, i] { chkRuota_Click(i); };
    cmdPrecedente.Click = [this] { Passo(-1); };
    cmdSuccessiva.Click = [this] { Passo(1); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdOk.Click = [this] { fraRiepilogo.SetVisible(false); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdStampaElenco.Click = [this] { cmdStampaElenco_Click(); };
    // The clicked column (from 1) sorts, flipping the order each time.
    ListViewRiepilogo.ColumnClick = [this](int colonna) {
        ListViewRiepilogo.SetSortKey(colonna - 1);
        ListViewRiepilogo.SetSortOrder(ListViewRiepilogo.SortOrder() == 0 ? 1 : 0);
    };
}

void FinestraCinquina::Form_Load() {
    txtPresenze.SetText(common::LeggiIni("Quintara11", "Settings", "MinVisto", "0"));
    if (Tipo == TipoCinquina::Decina) txtAvanzamento.SetText(common::LeggiIni("Quintara11", "Settings", "Verificate", "0"));
    RuotaScelta = metodi::PreparaFinestra(*this);
    caricata_ = true;
    if (const auto d = metodi::CercaData(txtDataFine.Text(), false)) MostraNumeriEstrazione(*d);
}

void FinestraCinquina::chkRuota_Click(int Index) {
    if (!metodi::CambiaRuota(*this, chkRuota, Index, RuotaScelta) || !caricata_) return;
    if (const auto d = metodi::CercaData(txtDataFine.Text(), false)) MostraNumeriEstrazione(*d);
    PulisciRisultati();
}

void FinestraCinquina::Passo(int verso) {
    // A date the search refuses, or a step past either end, leaves everything as it was.
    const auto d = metodi::PassoData(txtDataFine, verso);
    if (!d) return;
    MostraNumeriEstrazione(*d);
    PulisciRisultati();
}

void FinestraCinquina::MostraNumeriEstrazione(std::int32_t d) {
    const auto archivio = seguito::ArchivioLotto();
    const auto lotto = archivio->Lotto();
    for (int k = 1; k <= 5; ++k) {
        int n = 0;
        if (d >= 1 && d <= static_cast<std::int32_t>(lotto.size()))
            n = lotto[static_cast<std::size_t>(d - 1)].Ruote[static_cast<std::size_t>(RuotaScelta - 1)][static_cast<std::size_t>(k - 1)];
        estratti_[static_cast<std::size_t>(k - 1)] = n;
        lblEstrazione[k].SetCaption(std::to_string(n));
    }
}

void FinestraCinquina::PulisciRisultati() {
    ListView2.Clear();
    descrizione_.clear();
    lblDescrizione.SetCaption(descrizione_);
    righe_.clear();
    if (Tipo == TipoCinquina::PiuTre) {
        ListViewRiepilogo.Clear();
        riepilogo_.Svuota();
        fraRiepilogo.SetVisible(false);
    }
}

void FinestraCinquina::MostraRiga(const RigaCinquina& r) {
    std::vector<std::string> celle(r.Decine.begin(), r.Decine.end());
    celle.push_back(r.Ultima);
    ui::ListItem& voce = ListView2.Add(r.Testo, celle);
    for (int d = 0; d < 9; ++d)
        if (r.Evidenziata[static_cast<std::size_t>(d)]) voce.SetCellStyle(d + 1, RossoScuro);
}

void FinestraCinquina::cmdCalcola_Click() {
    if (common::Esecuzione::InCorso()) return;
    ParametriCinquina p;
    p.Numeri = estratti_;
    const auto limite = metodi::CercaData(txtDataFine.Text(), false);
    if (!limite) return;
    p.Limite = *limite;
    p.Ruota = RuotaScelta;
    p.Volte = metodi::ValoreIntero(txtNumeroVolte.Text());
    if (const std::string errore = ControllaVolte(p.Volte); !errore.empty()) {
        ui::MsgBox(errore, ui::vbInformation);
        txtNumeroVolte.SetFocus();
        return;
    }
    if (Tipo == TipoCinquina::PiuTre) p.Scarti = {1, 2, 3};
    if (Tipo == TipoCinquina::Decina) {
        p.Scarti.clear();
        const int k = std::clamp(metodi::ValoreIntero(txtAvanzamento.Text()), 0, 99);
        for (int e = 0; e <= k; ++e) p.Scarti.push_back(e);
    }
    const std::int64_t soglia = metodi::ValoreIntero(txtPresenze.Text());

    PulisciRisultati();
    for (const auto& r : metodi::IntestazioneGriglia()) MostraRiga(r);
    descrizione_ = DescrizioneCinquina(metodi::NomeRuota(RuotaScelta), txtDataFine.Text(), p.Numeri);
    lblDescrizione.SetCaption(descrizione_);

    common::OpzioniEsecuzione o;
    o.Ingressi = {&cmdCalcola, &cmdStampa, &cmdPrecedente, &cmdSuccessiva, &fraRiepilogo};
    for (int i = 1; i <= 11; ++i) o.Ingressi.push_back(&chkRuota[i]);
    const auto archivio = seguito::ArchivioLotto();
    auto esito = common::Esegui(*this, o, [&](common::Esecuzione&) { return ContaCinquina(archivio->Tabella(), p); });
    if (!esito.Mostrabile()) return;
    const ConteggiCinquina& c = esito.Righe;
    for (int q = 0; q < 5; ++q)
        if (c.Trovate[static_cast<std::size_t>(q)] < p.Volte)
            ui::MsgBox(AvvisoLimite(p.Numeri[static_cast<std::size_t>(q)], p.Volte));

    ListView2.Clear();
    righe_ = Tipo == TipoCinquina::MenoUnoPiuUno ? GrigliaMenoUnoPiuUno(p, c, soglia)
             : Tipo == TipoCinquina::PiuTre      ? GrigliaPiuTre(p, c, soglia)
                                                 : GrigliaDecina(p, c, soglia);
    for (const auto& r : righe_) MostraRiga(r);
    // The count, the decina's reach and the threshold of this run head its printouts.
    range_ = "Range " + txtNumeroVolte.Text() + " sortite";
    seconda_ = range_;
    if (Tipo == TipoCinquina::Decina) seconda_ += " con verifica stessa decina fino alla + " + txtAvanzamento.Text();
    seconda_ += " - Visualizzazione a partire dal valore " + txtPresenze.Text();
    if (Tipo == TipoCinquina::PiuTre) {
        ListViewRiepilogo.Clear();
        riepilogo_.Svuota();
        for (const auto& r : RiepilogoPiuTre(c)) riepilogo_.Aggiungi(ListViewRiepilogo, r, EtichettaRiepilogo(r), CelleRiepilogo(r));
        fraRiepilogo.SetVisible(true);
    }
}

void FinestraCinquina::cmdStampa_Click() {
    // Before a calculation (or after one refused) there is no grid to print.
    if (common::RifiutaStampaVuota(righe_.empty())) return;
    const std::string seconda = seconda_;
    const ui::Font font = common::CarattereStampa();
    // The grid once, whatever the copies asked.
    common::StampaConDialogo([&](ui::Printer& p, int) {
        metodi::StampaGrigliaDecine(p, descrizione_, seconda, font.Name, font.Size, righe_);
    });
}

void FinestraCinquina::cmdStampaElenco_Click() {
    if (common::RifiutaStampaVuota(ListViewRiepilogo.Count() != 90)) return;
    // The rows in the list's current order: a sorted summary prints sorted.
    const std::vector<RigaRiepilogo> righe = riepilogo_.InOrdine(ListViewRiepilogo);
    const std::string descrizione = descrizione_, range = range_ + " ";
    const std::string bordo = "     *----*--------*------*------*------**----*--------*------*------*------*";
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 12;
        for (int copia = 1; copia <= copie; ++copia) {
            if (copia > 1) p.NewPage();
            p.Font.Bold = true;
            p.Print();
            for (const std::string& t : {descrizione, range}) {
                p.Tab(ColonnaCentrata(t));
                p.Print(t);
            }
            p.Print();
            p.Print();
            p.Font.Bold = false;
            p.Print(bordo);
            p.Print("     | N. | Totale |   +1 |   +2 |   +3 || N. | Totale |   +1 |   +2 |   +3 |");
            p.Print(bordo);
            p.Print();
            for (std::size_t r = 0; r < 45; ++r) {
                for (std::size_t meta = 0; meta < 2; ++meta) {
                    const RigaRiepilogo& x = righe[r + 45 * meta];
                    const int base = meta == 0 ? 0 : 36;
                    p.Font.Bold = true;
                    p.Tab(8 + base);
                    p.PrintInline(EtichettaRiepilogo(x));
                    p.Font.Bold = false;
                    const auto celle = CelleRiepilogo(x);
                    const int colonne[] = {11, 19, 26, 33};
                    for (std::size_t k = 0; k < 4; ++k) {
                        p.Tab(colonne[k] + base);
                        p.PrintInline(celle[k]);
                    }
                }
                p.Print();
            }
        }
    });
}

} // namespace rational::segnali
