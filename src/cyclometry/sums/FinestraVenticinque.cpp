/*
 * Turns two groups of five extracts into 25 numbers and looks those numbers up in other draws,
 * either for two wheels of one draw or for one wheel in two consecutive draws. A wheel button
 * changes the marks, and the marks decide whether the 25 boxes are filled or emptied. The check
 * takes its numbers back from the boxes, not from the boards, so the boxes must be current when it
 * runs.
 */
#include "cyclometry/sums/FinestraVenticinque.h"

#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "cyclometry/shared/ControlliCiclometria.h"
#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/sums/frmReportMetodoSommativo.h"
#include "ui/Palette.h"
#include "vb/vb.h"

namespace cyclometry {

FinestraVenticinque::FinestraVenticinque(const char* nome, const char* report, int xDestra)
    : FinestraSomme(nome, report, 2280, xDestra), XDestra(xDestra) {
    SetClientSize(XDestra + 5600, 5520);
    for (int i = 1; i <= 25; ++i) {
        txtAmbata[i].MaxLength = 2;
        CasellaNumero(txtAmbata[i]);
    }
    // The wheel number is captured by value, so each button keeps its own. The virtual call is
    // resolved at click time and so reaches the derived window's override.
    for (int w = 1; w <= 11; ++w) cmdRuota[w].Click = [this, w] { cmdRuota_Click(w); };
    cmdControlla.Click = [this] { cmdControlla_Click(); };
}

std::vector<int> FinestraVenticinque::RuoteSegnate() const {
    std::vector<int> r;
    // The first cell stands for the whole wheel, since the wheel buttons mark or clear its five
    // cells together. The result is ascending whatever the order of the clicks.
    for (int w = 1; w <= 11; ++w)
        if (Tavola.Segni[static_cast<std::size_t>(TavolaEstrazione::Casella(w, 1))]) r.push_back(w);
    return r;
}

void FinestraVenticinque::MostraSomme(const std::array<int, 25>& somme) {
    for (int i = 1; i <= 25; ++i) txtAmbata[i].SetText(std::to_string(somme[static_cast<std::size_t>(i - 1)]));
}

void FinestraVenticinque::SvuotaSomme() {
    for (int i = 1; i <= 25; ++i) txtAmbata[i].SetText("");
}

std::vector<int> FinestraVenticinque::Giocate() const {
    std::vector<int> x;
    // Entry i - 1 holds box i. A 0 among them matches nothing, because the check skips wheels with
    // a missing number.
    for (int i = 1; i <= 25; ++i) x.push_back(vb::ValTroncato(txtAmbata[i].Text(), 1e6));
    return x;
}

void FinestraVenticinque::MostraEsito(const somme::EsitoVenticinque& esito) {
    ScriviRighe(esito.Righe);
    lblVincite.SetCaption(TestoVincite(esito.Contatori, Precedenti()));
}

namespace {

std::array<int, 5> Cinque(const TavolaEstrazione& t, int ruota) {
    std::array<int, 5> a{};
    for (int p = 1; p <= 5; ++p)
        a[static_cast<std::size_t>(p - 1)] = t.Numeri[static_cast<std::size_t>(TavolaEstrazione::Casella(ruota, p))];
    return a;
}

} // namespace

// --- Two wheels of one draw -----------------------------------------------------------

frmSommeRuote::frmSommeRuote()
    : FinestraVenticinque(FormName, frmReportMetodoSommativo::NomeFinestra(somme::MetodoReport::SommeRuote), 3500) {
    SetCaption("Somma estratti tra 2 ruote stessa estrazione");
}

void frmSommeRuote::cmdRuota_Click(int w) {
    somme::SegnaRuota(Tavola.Segni, w, false);
    MostraSegni();
    CalcolaSomme();
}

void frmSommeRuote::CalcolaSomme() {
    const auto ruote = RuoteSegnate();
    // Two whole wheels make ten marks; after the first click there are only five, so the boxes
    // stay empty.
    if (Segnati().size() != 10 || ruote.size() != 2) {
        SvuotaSomme();
        return;
    }
    // The lower-numbered wheel gives the rows and the other the columns: box 8 is the second
    // extract of the first plus the third of the second.
    MostraSomme(somme::Venticinque(Cinque(Tavola, ruote[0]), Cinque(Tavola, ruote[1]), somme::Operazione::Somma));
}

void frmSommeRuote::cmdControlla_Click() {
    const int colpi = vb::ValTroncato(lblColpi.Caption(), 1e6);
    // Old results go before the guard, so a check that cannot run leaves the list and summary
    // empty instead of stale.
    lstRisultati.Clear();
    lblVincite.SetCaption("");
    const auto ruote = RuoteSegnate();
    if (colpi <= 0 || ruote.size() != 2) return;
    MostraEsito(somme::ControllaVenticinque(ArchivioLotto(), IndiceEstrazione, colpi, Precedenti(), ruote, Giocate()));
}

// --- One wheel in two consecutive draws ------------------------------------------------

frmSommeRuotaSingola::frmSommeRuotaSingola()
    : FinestraVenticinque(FormName, frmReportMetodoSommativo::NomeFinestra(somme::MetodoReport::RuotaSingola),
                          5900) {
    SetCaption("Somma/differenza estratti su ruota singola in 2 estrazioni consecutive");
    for (int e = 1; e <= TavolaEstrazione::Caselle; ++e)
        lblEstrattoSucc.push_back(std::make_unique<ui::Label>(
            *this, "lblEstratto", ui::Rect{3500 + 450 * ((e - 1) % 5), 600 + 345 * ((e - 1) / 5), 420, 315}, "",
            55 + e));
    // The sum is preselected before the Click handlers are attached, so this cannot start
    // CalcolaSomme from the constructor.
    optOperazione[0].SetValue(true);
    for (int i = 0; i <= 1; ++i) optOperazione[i].Click = [this] { CalcolaSomme(); };
}

std::int32_t frmSommeRuotaSingola::UltimaMostrabile() const {
    // The second board always needs the draw after the first.
    return common::ctx().NumeroEstrazioni - 1;
}

void frmSommeRuotaSingola::MostraEstrazione() {
    FinestraSomme::MostraEstrazione();
    const auto archivio = ArchivioLotto();
    const std::int32_t succ = IndiceEstrazione + 1;
    if (IndiceEstrazione < 1 || succ > static_cast<std::int32_t>(archivio.size())) return;
    // The marks belong to positions, not to a draw: they are set aside and put back so that
    // loading the next draw cannot change them.
    const auto segni = TavolaSucc.Segni;
    TavolaSucc.Carica(succ, archivio[static_cast<std::size_t>(succ - 1)]);
    TavolaSucc.Segni = segni;
    lblDataEstrazioneSucc.SetCaption(common::DataEstrazione(succ));
    for (int e = 1; e <= TavolaEstrazione::Caselle; ++e) {
        auto& l = *lblEstrattoSucc[static_cast<std::size_t>(e - 1)];
        const bool segnato = TavolaSucc.Segni[static_cast<std::size_t>(e)];
        l.SetCaption(TavolaSucc.Testo(e));
        l.SetBackColor(segnato ? ui::Rosso : ColoreEstratti);
        l.SetForeColor(segnato ? ui::Giallo : ColoreTestoEstratti);
    }
}

void frmSommeRuotaSingola::cmdRuota_Click(int w) {
    // One wheel at a time, on both boards.
    Tavola.PulisciSegni();
    // Both boards are cleared first, so pressing the marked wheel again leaves it marked, where
    // the two-wheel window would toggle it off.
    TavolaSucc.PulisciSegni();
    for (int p = 1; p <= 5; ++p) {
        Tavola.Segna(w, p);
        TavolaSucc.Segna(w, p);
    }
    // Redrawing has to follow the marking, since this call colours the second board from
    // TavolaSucc.Segni.
    MostraEstrazione();
    CalcolaSomme();
}

void frmSommeRuotaSingola::CalcolaSomme() {
    const auto ruote = RuoteSegnate();
    if (ruote.size() != 1) {
        SvuotaSomme();
        return;
    }
    const auto op = optOperazione[1].Value() ? somme::Operazione::Differenza : somme::Operazione::Somma;
    MostraSomme(somme::Venticinque(Cinque(Tavola, ruote[0]), Cinque(TavolaSucc, ruote[0]), op));
}

void frmSommeRuotaSingola::cmdControlla_Click() {
    const int colpi = vb::ValTroncato(lblColpi.Caption(), 1e6);
    lstRisultati.Clear();
    lblVincite.SetCaption("");
    const auto ruote = RuoteSegnate();
    if (colpi <= 0 || ruote.empty()) return;
    // Forward the check counts from the second draw of the pair, backward from the first.
    const std::int32_t riferimento = Precedenti() ? IndiceEstrazione : IndiceEstrazione + 1;
    // With draw 100 on the first board, colpo 1 is draw 102 going forward and draw 99 going
    // backward, so neither draw of the pair is checked against its own results.
    const std::vector<int> ruota{ruote[0]};
    MostraEsito(somme::ControllaVenticinque(ArchivioLotto(), riferimento, colpi, Precedenti(), ruota, Giocate()));
}

} // namespace cyclometry
