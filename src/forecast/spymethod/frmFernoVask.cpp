#include "forecast/spymethod/frmFernoVask.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/Errore.h"
#include "common/Esecuzione.h"
#include "common/GestisciErrore.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "forecast/spymethod/CompletaRiga.h"
#include "forecast/spymethod/StampaFernoVask.h"
#include "forecast/spymethod/frmFernoVaskDettagli.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace forecast::metodospia {

namespace {

constexpr const char* Sezione = "FernoVask";

void Avviso(const std::string& testo, int icona = ui::vbExclamation) { ui::MsgBox(testo, icona, "Errore"); }

// A stored list index, the default when it is no number or lies outside the list.
int IndiceSalvato(const char* chiave, int predefinito, int ultimo) {
    const int i = common::LeggiInteroIni(Sezione, chiave, predefinito);
    return i >= 0 && i <= ultimo ? i : predefinito;
}

std::uint32_t PostiSpuntati(const ui::ControlArray<ui::CheckBox>& caselle) {
    std::uint32_t m = 0;
    for (int q = 1; q <= 5; ++q)
        if (Spuntata(caselle[q])) m |= spie::Posto(q);
    return m;
}

// The wheel boxes 1..11 as flags; "Tutte" stands for Bari to Venezia.
std::array<bool, 12> Ruote(const ui::ControlArray<ui::CheckBox>& caselle) {
    std::array<bool, 12> r{};
    const bool tutte = Spuntata(caselle[0]);
    for (int i = 1; i <= 11; ++i) r[static_cast<std::size_t>(i)] = Spuntata(caselle[i]) || (tutte && i <= 10);
    return r;
}

// The count and text of a row of wheel boxes: " Tutte", " Tutte+NZ" or the codes.
std::pair<int, std::string> DescriviRuote(const ui::ControlArray<ui::CheckBox>& caselle) {
    if (Spuntata(caselle[0])) return Spuntata(caselle[11]) ? std::pair{11, std::string(" Tutte+NZ")} : std::pair{10, std::string(" Tutte")};
    int n = 0;
    std::string t;
    for (int i = 1; i <= 11; ++i)
        if (Spuntata(caselle[i])) {
            ++n;
            t += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(i)]) + " ";
        }
    return {n, t};
}

std::string PostiConApice(const ui::ControlArray<ui::CheckBox>& caselle) {
    std::string t;
    for (int q = 1; q <= 5; ++q)
        if (Spuntata(caselle[q])) t += std::to_string(q) + "' ";
    return t;
}

} // namespace

int NumeroDi(const std::string& testo) {
    // A text that is no whole number ("1a") reads 0, refused as an empty box is.
    if (!common::TestoIntero(testo)) return 0;
    const double v = vb::Val(testo);
    if (!(std::fabs(v) < 2e9)) return 0;
    return static_cast<int>(std::nearbyint(v));
}

frmFernoVask::frmFernoVask() : ui::Form(FormName) {
    SetCaption("FernoVask");
    SetClientSize(13440, 9060);
    for (int i = 1; i <= 5; ++i) cboQuanti.AddItem(std::to_string(i));
    cboQuanti.Style = 2;
    for (int i = 0; i <= 8; ++i) cboAbbinamenti.AddItem(" " + std::to_string(i));
    cboAbbinamenti.Style = 2;
    cboAbbinamenti.SetToolTipText("Sorte minima da rilevare");
    for (int i = 1; i <= 3; ++i) cboPosizioniSpiatiAllaVolta.AddItem(std::to_string(i));
    cboPosizioniSpiatiAllaVolta.Style = 2;
    chkPosDet.SetToolTipText("Posizione determinata numeri spia");
    chkPosDetSpiati.SetToolTipText("Posizione determinata numeri spiati");
    for (int i = 0; i <= 2; ++i) optDalEstrazioni[i].SetToolTipText(i == 0 ? "Dal ... al" : i == 1 ? "Estrazioni fino al" : "Sortite spia al");
    for (int p = 1; p <= 5; ++p) {
        chkPosizione[p].SetEnabled(false);
        chkPosizioneS[p].SetEnabled(false);
    }
    chkRuotaPosizioneSpia.SetEnabled(false);
    chkRuotaPosizioneSpiati.SetEnabled(false);
    chkEsclusioneSfaldati.SetEnabled(false);
    chkSfaldatiDopoSpia.SetEnabled(false);
    optRicerca[1].SetValue(true);
    optGioco[1].SetValue(true);
    optDalEstrazioni[2].SetValue(true);
    cmdLaterali.SetVisible(false);

    struct Colonna {
        const char* titolo;
        int larghezza, allineamento;
    };
    for (const Colonna& c : {Colonna{" Spia", 800, 0}, {"R. ricerca", 1100, 2}, {"Pos. R", 850, 0}, {"Spiato", 800, 2},
                             {"R. gioco", 1300, 2}, {"Pos. G", 850, 0}, {"Pres.", 800, 2}, {"Su", 700, 2}, {"%", 800, 2},
                             {"R. attuale", 1050, 0}, {"R 1", 650, 0}, {"R 2", 650, 0}, {"R 3", 650, 0}, {"Scomp.", 900, 2},
                             {"Ordin", 0, 0}, {"Valutaz.", 1200, 0}, {"Spia presente", 1750, 2}, {"Precursori presenti", 2250, 0}})
        ListView1.AddColumn(c.titolo, c.larghezza, c.allineamento);
    ListView1.SetSortKey(15);
    ListView1.SetSortOrder(1);
    ListView1.SetSorted(true);
    ListViewOrdin.SetVisible(false);

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    for (int i = 0; i <= 11; ++i) {
        chkRuota[i].Click = [this, i] {
            if (InElaborazione) return;
            common::ctx().FormCorrente = this;
            common::CambiaRuotaConNazionale(*this, i);
            VerificaRuote();
        };
        chkRuotaG[i].Click = [this, i] {
            if (InElaborazione) return;
            common::ctx().FormCorrente = this;
            SalvaRuoteSpia(*this, i);
            VerificaRuote();
        };
    }
    chkPosDet.Click = [this] {
        const bool si = Spuntata(chkPosDet);
        for (int p = 1; p <= 5; ++p) chkPosizione[p].SetEnabled(si);
        chkRuotaPosizioneSpia.SetEnabled(si);
        if (!si) chkRuotaPosizioneSpia.SetValue(ui::vbUnchecked);
    };
    chkPosDetSpiati.Click = [this] {
        const bool si = Spuntata(chkPosDetSpiati);
        for (int p = 1; p <= 5; ++p) chkPosizioneS[p].SetEnabled(si);
        chkRuotaPosizioneSpiati.SetEnabled(si);
        if (!si) chkRuotaPosizioneSpiati.SetValue(ui::vbUnchecked);
    };
    chkRicercaSingole.Click = [this] {
        const bool si = Spuntata(chkRicercaSingole);
        fraRuoteGioco.SetVisible(!si);
        if (si) {
            optRicerca[1].SetValue(true);
            optGioco[1].SetValue(true);
        }
        optRicerca[2].SetEnabled(!si);
        optGioco[2].SetEnabled(!si);
        optGioco[3].SetEnabled(!si);
    };
    chkSoloInGioco.Click = [this] {
        chkEsclusioneSfaldati.SetEnabled(Spuntata(chkSoloInGioco));
        chkSfaldatiDopoSpia.SetEnabled(Spuntata(chkSoloInGioco));
    };
    chkEsclusioneSfaldati.Click = [this] {
        if (Spuntata(chkEsclusioneSfaldati)) chkSfaldatiDopoSpia.SetValue(ui::vbUnchecked);
    };
    chkSfaldatiDopoSpia.Click = [this] {
        if (Spuntata(chkSfaldatiDopoSpia)) chkEsclusioneSfaldati.SetValue(ui::vbUnchecked);
    };
    ListView1.ColumnClick = [this](int k) {
        // "Scomp." sorts through its hidden sortable twin.
        ListView1.SetSortKey(k == 14 ? 14 : k - 1);
        ListView1.SetSorted(true);
        ListView1.SetSortOrder(ListView1.SortOrder() == 1 ? 0 : 1);
    };
    for (auto [testo, quanti] : {std::pair{&txtColpi, 3}, {&txtScompensi, 3}, {&txtSortite, 3}, {&txtEstrazioni, 4}}) {
        ui::TextBox* t = testo;
        const int n = quanti;
        t->GotFocus = [t, n] {
            t->SelStart = 0;
            t->SelLength = n;
        };
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto, false, false); };
    }
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
    ListView1.ItemClick = [this](int) { AnalizzaItem(*this); };
    cmdLaterali.Click = [this] { AnalizzaItem(*this); };
}

void frmFernoVask::Form_Load() {
    InElaborazione = true;
    auto& c = common::ctx();
    c.FormCorrente = this;
    common::PosizionaForm(*this, c.PosizioneCentrata);
    common::CaricaRuoteConNazionale();
    CaricaRuoteSpia(*this);
    common::ImpostaColoriForm(*this);
    txtColpi.SetText(common::LeggiIni("Quintara11", Sezione, "Colpi", "5"));
    cboAbbinamenti.SetListIndex(IndiceSalvato("Abbinamenti", 5, 8));
    cboQuanti.SetListIndex(IndiceSalvato("Risultati", 2, 4));
    txtSortite.SetText(common::LeggiIni("Quintara11", Sezione, "Sortite", "20"));
    txtScompensi.SetText(common::LeggiIni("Quintara11", Sezione, "Scompensi", "36"));
    cboPosizioniSpiatiAllaVolta.SetListIndex(IndiceSalvato("PosizioniSpiatiAllaVolta", 0, 2));
    VerificaRuote();
    InElaborazione = false;
}

void frmFernoVask::Form_Unload() {
    common::ScriviIni("Quintara11", Sezione, "Colpi", txtColpi.Text());
    common::ScriviIni("Quintara11", Sezione, "Abbinamenti", std::to_string(cboAbbinamenti.ListIndex()));
    common::ScriviIni("Quintara11", Sezione, "Risultati", std::to_string(cboQuanti.ListIndex()));
    common::ScriviIni("Quintara11", Sezione, "Sortite", txtSortite.Text());
    common::ScriviIni("Quintara11", Sezione, "Scompensi", txtScompensi.Text());
    common::ScriviIni("Quintara11", Sezione, "PosizioniSpiatiAllaVolta", std::to_string(cboPosizioniSpiatiAllaVolta.ListIndex()));
    common::SalvaPosizioneForm(*this, false);
}

bool frmFernoVask::VerificaRuote() {
    std::tie(NumRuoteRicerca, TestoRuoteRicerca) = DescriviRuote(chkRuota);
    std::tie(NumRuoteGioco, TestoRuoteGioco) = DescriviRuote(chkRuotaG);
    if (NumRuoteRicerca == 0) {
        Avviso("Selezionare almeno una ruota di ricerca!");
        return false;
    }
    if (NumRuoteGioco == 0) {
        Avviso("Selezionare almeno una ruota di gioco!");
        return false;
    }
    return true;
}

SceltaRicerca frmFernoVask::Scelta() const {
    SceltaRicerca s;
    s.RuoteRicerca = Ruote(chkRuota);
    s.RuoteGioco = Ruote(chkRuotaG);
    for (int i = 1; i <= 2; ++i)
        if (optRicerca[i].Value()) s.InsiemeRicerca = i;
    for (int i = 1; i <= 3; ++i)
        if (optGioco[i].Value()) s.InsiemeGioco = i;
    s.StessaRuota = Spuntata(chkRicercaSingole);
    s.PostiSpia = Spuntata(chkPosDet) ? PostiSpuntati(chkPosizione) : spie::TuttiIPosti(5);
    s.RuotaPostiSpia = Spuntata(chkRuotaPosizioneSpia);
    s.PostiSpiati = Spuntata(chkPosDetSpiati) ? PostiSpuntati(chkPosizioneS) : spie::TuttiIPosti(5);
    s.RuotaPostiSpiati = Spuntata(chkRuotaPosizioneSpiati);
    s.GruppoSpiati = std::clamp(cboPosizioniSpiatiAllaVolta.ListIndex() + 1, 1, 3);
    return s;
}

std::int32_t frmFernoVask::RilevaIterazioni() {
    try {
        const SceltaRicerca s = Scelta();
        if (s.InsiemeRicerca > NumRuoteRicerca) {
            Avviso("Quantità ruote di ricerca insufficiente!");
            return 0;
        }
        if (s.InsiemeGioco > NumRuoteGioco) {
            Avviso("Quantità ruote di gioco insufficiente!");
            return 0;
        }
        return ContaIterazioni(s);
    } catch (...) {
        std::int32_t pulsanti = 48;
        common::GestisciErrore(common::ErroreCorrente(), "Modulo FernoVask ", pulsanti, "Rileva iterazioni");
        return 0;
    }
}

void frmFernoVask::AggiungiRiga(const RigaValutazione& r, const Completamento& k, const LarghezzeValutazione& l) {
    const Configurazione& c = r.Config;
    const std::string spiato = vb::ADestra(r.Spiato, 2);
    const std::string testoSpia = "  " + vb::ADestra(r.Spia, 2);
    const std::vector<std::string> celle{
        TestoRuote(c.RuoteRicerca),
        vb::Trim(TestoPosti(c.PostiSpia)),
        spiato,
        TestoRuote(c.RuoteGioco),
        vb::Trim(TestoPosti(c.PostiSpiati)),
        vb::ADestra(r.Presenze, 4),
        vb::ADestra(r.Sortite, 4),
        TestoPercento(r.Presenze, r.Sortite, l.Percento),
        k.Ritardo(0),
        k.Ritardo(1),
        k.Ritardo(2),
        k.Ritardo(3),
        k.TestoScompenso(),
        k.OrdinScompenso(),
        Classificazione(r, l),
        k.SpiaPresente(Parametri.Periodo.Fine, Parametri.Colpi, k.SpiaUscita ? common::DataEstrazione(k.SpiaUscita, true) : ""),
        k.PrecursoriPresenti()};
    // The printout and the report take these values, in whatever order the list is sorted.
    const ValoriRiga valori{
        testoSpia, celle[0], celle[1], celle[2],  celle[3],  celle[4],  vb::Trim(celle[5]) + "/" + vb::Trim(celle[6]),
        celle[7],  celle[8], celle[9], celle[10], celle[11], celle[12], celle[15],
        celle[16]};
    const std::string tag = ChiaveRuote(c.RuoteRicerca) + ChiaveRuote(c.RuoteGioco) + TagPosizioni(r);
    // Dark red spy, dark blue spied number; green while the spy is in play, black once the
    // spied number is out, green positions when precursors stand in the colpi.
    const ui::Color spia = k.Sfaldato ? 0 : k.SpiaUscita ? 0x8000 : 0xC0;
    const ui::Color coloreSpiato = k.Precursori.empty() ? 0xC00000 : 0x8000;
    const ui::Color scompenso = k.Scompenso <= 0 ? 0xC0 : ui::vbBlack;
    // The printout colours the spy, the search wheels and positions, the spied number, the game
    // wheels and positions and the imbalance; the other values print in black.
    std::array<ui::Color, 15> colori{};
    colori.fill(ui::vbBlack);
    colori[0] = colori[1] = colori[2] = spia;
    colori[3] = coloreSpiato;
    colori[4] = colori[5] = 0xC00000;
    colori[12] = scompenso;
    RigaFernoVask riga{valori, colori,
                       LeggiRigaRisultato(testoSpia, celle[2], celle[1], celle[4], celle[5], celle[6], tag),
                       celle[5] + "/" + celle[6], tag};
    // On screen a count of 1 takes the singular: "16/01/21 - 1 colpo".
    std::vector<std::string> mostrate = celle;
    mostrate[15] = vb::UnoAlSingolare(celle[15]);
    auto& voce = righe_.Aggiungi(ListView1, std::move(riga), testoSpia, mostrate);
    voce.SetCellStyle(0, spia);
    voce.SetCellStyle(1, spia);
    voce.SetCellStyle(3, coloreSpiato);
    voce.SetCellStyle(4, 0xC00000);
    if (!k.Precursori.empty()) voce.SetCellColor(2, 0x8000);
    if (k.Scompenso <= 0) voce.SetCellColor(13, scompenso);
    voce.Tag = tag;
}

void frmFernoVask::cmdCalcola_Click() {
    // A search never starts inside a running one: the button is disabled, but a queued click may still arrive.
    if (InElaborazione || common::Esecuzione::InCorso()) return;
    if (!VerificaRuote()) return;
    ui::Control* fuoco = nullptr;
    auto rifiuta = [&](const std::string& testo, ui::Control* casella = nullptr, int icona = ui::vbExclamation) {
        Avviso(testo, icona);
        fuoco = casella;
        return false;
    };
    // A refusal ends as a search does: the line shows the progress bar as the last search left
    // it. Rows of a stopped search are not the best of every combination, and the line says so.
    auto informa = [this] {
        lblInfo.SetCaption(std::to_string(std::llround(ProgressBar1.Value())) + " di " +
                           std::to_string(std::llround(ProgressBar1.Max())) + " confronti effettuati" +
                           (RicercaFermata ? " (ricerca interrotta)" : ""));
    };
    ParametriValutazione p;
    SceltaRicerca s = Scelta();
    auto controlla = [&]() -> bool {
        if (Spuntata(chkPosDet) && s.PostiSpia == 0) return rifiuta("Inserire almeno una posizione di ricerca spia!");
        if (Spuntata(chkRuotaPosizioneSpia) && !Spuntata(chkPosDet))
            return rifiuta("E' necessario selezionare una o più posizioni della spia!");
        if (Spuntata(chkPosDetSpiati) && s.PostiSpiati == 0)
            return rifiuta("Inserire almeno una posizione di ricerca numeri spiati!");
        if (Spuntata(chkRuotaPosizioneSpiati) && !Spuntata(chkPosDetSpiati))
            return rifiuta("E' necessario selezionare una o più posizioni spiati!");
        p.Colpi = NumeroDi(txtColpi.Text());
        if (p.Colpi < 1) return rifiuta("Inserire il numero di colpi da analizzare!", &txtColpi);
        LimiteScompensi = NumeroDi(txtScompensi.Text());
        if (LimiteScompensi < 1) return rifiuta("Inserire il numero di sortite per il calcolo degli scompensi!", &txtScompensi);
        AbbinamentiMinimi = std::max(cboAbbinamenti.ListIndex(), 0);
        p.Risultati = std::clamp(cboQuanti.ListIndex() + 1, 1, 5);
        const auto fine = common::CercaEstrazione(vb::FormatData(DTPickerA.Value()), true);
        if (fine.ErroreData) return false;
        const std::int32_t ultima = fine.EstrazioneTrovata;
        std::int32_t inizio = p.Periodo.Inizio;
        DTPickerA.SetValue(fine.DataEstrazioneTrovata);
        if (optDalEstrazioni[0].Value()) {
            const auto da = common::CercaEstrazione(vb::FormatData(DTPickerDa.Value()), false);
            if (da.ErroreData) return false;
            inizio = da.EstrazioneTrovata;
            DTPickerDa.SetValue(da.DataEstrazioneTrovata);
        } else if (optDalEstrazioni[1].Value()) {
            const int n = NumeroDi(txtEstrazioni.Text());
            if (n <= 1) return rifiuta("Inserire il numero di estrazioni richiesto!", &txtEstrazioni);
            inizio = ultima - n;
            if (inizio < 1) return rifiuta("Numero di estrazioni non permesso!", &txtEstrazioni, ui::vbInformation);
        } else {
            p.Sortite = NumeroDi(txtSortite.Text());
            if (p.Sortite < 1) return rifiuta("Inserire il numero di sortite della spia", &txtSortite);
            inizio = 1;
        }
        p.Periodo = common::PeriodoEstrazioni(inizio, ultima);
        TestoPosizioniSpia = Spuntata(chkPosDet) ? PostiConApice(chkPosizione) : "";
        TestoPosizioniSpiati = Spuntata(chkPosDetSpiati) ? PostiConApice(chkPosizioneS) : "";
        return true;
    };
    if (!controlla()) {
        informa();
        if (fuoco) ui::Fuoco(*fuoco);
        return;
    }
    const std::int32_t totale = RilevaIterazioni();
    if (totale < 1) {
        informa();
        return;
    }
    RuoteRicercaScelte = s.RuoteRicerca;
    RuoteGiocoScelte = s.RuoteGioco;
    // Every option is read once: a change while the search runs applies to the next one.
    p.DoppieSfaldature = Spuntata(chkDoppieSfaldature);
    p.SoloInGioco = Spuntata(chkSoloInGioco);
    p.EsclusioneSfaldati = Spuntata(chkEsclusioneSfaldati) && chkEsclusioneSfaldati.Enabled();
    p.SfaldatiDopoSpia = Spuntata(chkSfaldatiDopoSpia) && chkSfaldatiDopoSpia.Enabled();
    p.Filtro = common::FiltroCorrente();
    Parametri = p;

    common::OpzioniEsecuzione o;
    o.Ingressi = {&fraRuote,
                  &fraPosizioni,
                  &fraColpi,
                  &fraRicercaAutomatica,
                  &fraIntervalli,
                  &fraScompensi,
                  &chkRicercaSingole,
                  &chkSoloInGioco,
                  &chkEsclusioneSfaldati,
                  &chkSfaldatiDopoSpia,
                  &chkDoppieSfaldature,
                  &cmdCalcola,
                  &cmdStampa,
                  &cmdPrintToFile,
                  &ListView1};
    o.Esc = true;
    o.Barra = &ProgressBar1;
    InElaborazione = true;
    RicercaFermata = false;
    lblInfo.SetCaption("Ricerca in corso: Esc per interrompere");
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(totale);
    ProgressBar1.SetValue(0);
    ProgressBar1.SetCaptionEsc();
    ListView1.Clear();
    righe_.Svuota();
    common::CMouse clessidra;
    clessidra.SetPointer(11);
    try {
        const auto esito = common::Esegui(*this, o, [&](common::Esecuzione& e) {
            std::int32_t fatte = 0;
            const ArchivioSpie archivio(common::ctx().Estrazioni.Tutti(), 1, p.Periodo.Fine, p.Filtro);
            std::vector<RigaValutazione> trovate;
            for (const Configurazione& c : EnumeraConfigurazioni(s)) {
                if (e.Stop()) {
                    RicercaFermata = true;
                    break;
                }
                for (const RigaValutazione& r : ValutaConfigurazione(archivio, c, p)) trovate.push_back(r);
                e.Progresso(++fatte);
            }
            // The rows found so far are completed also after a stop.
            ParametriCompletamento pc;
            pc.Fine = p.Periodo.Fine;
            pc.Colpi = p.Colpi;
            pc.LimiteScompensi = LimiteScompensi;
            pc.RuoteInsieme = s.StessaRuota ? 1 : s.InsiemeGioco;
            pc.SfaldatiDopoSpia = Spuntata(chkSfaldatiDopoSpia);
            const LarghezzeValutazione l = Larghezze(trovate);
            for (const RigaValutazione& r : trovate) AggiungiRiga(r, CompletaRiga(archivio, r, pc), l);
        });
        // A search out of memory lists nothing, and says it ended as a stopped one.
        if (esito.MemoriaEsaurita) RicercaFermata = true;
    } catch (...) {
        std::int32_t pulsanti = 48;
        common::GestisciErrore(common::ErroreCorrente(), "Modulo FernoVask ", pulsanti, "Calcolo");
    }
    ProgressBar1.SetCaption("");
    testata_ = Testata();
    informa();
    InElaborazione = false;
    ClearStopRequest();
}

TestataFernoVask frmFernoVask::Testata() const {
    TestataFernoVask t;
    t.RuoteRicerca = TestoRuoteRicerca;
    t.RuoteGioco = TestoRuoteGioco;
    for (int i = 0; i <= 2; ++i)
        if (optDalEstrazioni[i].Value()) t.Periodo = i;
    t.Dal = vb::FormatData(DTPickerDa.Value());
    t.Al = vb::FormatData(DTPickerA.Value());
    t.Estrazioni = txtEstrazioni.Text();
    t.Sortite = txtSortite.Text();
    t.Colpi = txtColpi.Text();
    t.PosizioniSpia = TestoPosizioniSpia;
    t.PosizioniSpiati = TestoPosizioniSpiati;
    return t;
}

const ValoriRiga& frmFernoVask::Valori(int i) const { return Riga(i).Valori; }

void frmFernoVask::cmdPrintToFile_Click() {
    if (InElaborazione) return;
    const std::string file = common::ChiediFileRapporto(ListView1.Count() == 0, "Modulo_FernoVask");
    if (file.empty()) return;
    std::vector<ValoriRiga> righe;
    for (int i = 1; i <= ListView1.Count(); ++i) righe.push_back(Valori(i));
    common::ScriviRapporto(file, RapportoFernoVask(testata_, righe));
}

void frmFernoVask::cmdStampa_Click() {
    if (InElaborazione || common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    common::StampaConDialogo([&](ui::Printer& pr, int copie) {
        pr.Font.Name = "Courier New";
        pr.Font.Size = 7;
        VerificaRuote();
        const auto h = RigheTestata(testata_);
        const double carattere = pr.TextWidth("W");
        for (int copia = 1; copia <= copie; ++copia) {
            pr.Print("");
            pr.Print(h[0]);
            pr.Print("");
            pr.Print(h[1]);
            if (!h[2].empty()) pr.Print(h[2]);
            IntestazioneColonne(pr, h[3], h[4]);
            // 97 rows under the title (96 with a positions line), 100 on the next pages, or what
            // a page holds under the column heading; every page opens with it.
            common::RigheContate pagine(
                pr, 100,
                [&] {
                    pr.Font.Bold = false;
                    pr.ForeColor = ui::vbBlack;
                    IntestazioneColonne(pr, h[3], h[4]);
                },
                h[2].empty() ? 3 : 4);
            for (int i = 1; i <= ListView1.Count(); ++i) {
                const RigaFernoVask& riga = Riga(i);
                const ValoriRiga& v = riga.Valori;
                const auto& colori = riga.Colori;
                for (std::size_t k = 0; k < v.size(); ++k) {
                    const bool pulire = k == 0 || k == 3 || k == 13;
                    const double x = static_cast<double>(PosizioniFernoVask[k] - 1) * carattere;
                    if (pr.CurrentX > x) pr.Print("");
                    pr.CurrentX = x;
                    pr.Font.Bold = k <= 5;
                    pr.ForeColor = colori[k];
                    pr.PrintInline(pulire ? vb::Trim(v[k]) : v[k]);
                }
                pr.Print("");
                pagine.DopoRiga(i < ListView1.Count());
            }
        }
        pr.Font.Bold = false;
        pr.ForeColor = ui::vbBlack;
    });
}

} // namespace forecast::metodospia
