// The draw browser's layers over the numbers: the delay and frequency displays, the
// highlight analyses with their report, and the finds with their running totals.
#include "archive/browser/frmConsultaEstrazioni.h"

#include "archive/browser/RicercheConsulta.h"
#include "archive/browser/RitardiConsulta.h"
#include "archive/browser/frmDecCadFig.h"
#include "archive/browser/frmRicercaNumeriLaterali.h"
#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/GestisciErrore.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace archive {

namespace {

// Cell texts and typed values go through this one conversion. It does not check that the result is
// a lotto number, so code that uses the result as an index tests 1 to 90 first.
int ValoreArrotondato(const std::string& testo) { return vb::ValArrotondato(testo, vb::LimiteLng); }

} // namespace

// ---- Delay and frequency displays ---------------------------------------------------------

void frmConsultaEstrazioni::MarcaEstremi(int caselle) {
    // The values are read back from the cell texts, so the delays or counts must already have been
    // written there. With one wheel selected only 50 cells are passed, and row 11 stays out of the
    // comparison.
    std::vector<int> valori;
    for (int i = 1; i <= caselle; ++i) valori.push_back(ValoreArrotondato(caselle_[static_cast<std::size_t>(i - 1)]));
    const auto marca = EstremiVisualizzati(valori);
    for (int i = 1; i <= caselle; ++i) {
        const int m = marca[static_cast<std::size_t>(i - 1)];
        // A mark of 0 leaves the cell's colours alone. A mark of 1 gives a red background and any
        // other a blue one, both with yellow text.
        if (m == 0) continue;
        ColoraCasella(i, {m == 1 ? ui::Rosso : ui::Blu, ui::Giallo});
    }
}

// Replaces each drawn number in the grid with its delay. The cells must hold drawn numbers on
// entry: on a second run without a redraw, the delays would be read as numbers. With no wheel
// selected the 11 rows are the wheels of draw d; otherwise they are 10 draws of one wheel.
void frmConsultaEstrazioni::MostraRitardiAllaSortita(std::int32_t d) {
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const int righe = RuotaSelezionata == 0 ? 11 : 10;
    for (int r = 0; r < righe; ++r) {
        const int ruota = RuotaSelezionata == 0 ? r + 1 : RuotaSelezionata;
        // The delay is taken at the draw before the one in the row, because the number came out in
        // the row's own draw. With d = 500 all 11 rows use 499; in the one-wheel view each row
        // uses its own draw less one.
        const std::int32_t p = (RuotaSelezionata == 0 ? d : EstrazioniRighe[static_cast<std::size_t>(r)]) - 1;
        const auto ritardo = RitardiRuota(archivio, ruota, p);
        for (int k = 1; k <= 5; ++k) {
            // Rows count from 0 and positions from 1, while caselle_ is 0-based and MostraCasella
            // 1-based. For r = 2 and k = 3 the text comes from caselle_[12] and the delay goes to
            // cell 13.
            const int n = ValoreArrotondato(caselle_[static_cast<std::size_t>(5 * r + k - 1)]);
            // The range test protects the index into ritardo; a cell without a number from 1 to 90
            // shows 0, and that 0 also takes part in the search for the extremes.
            MostraCasella(5 * r + k, std::to_string(n >= 1 && n <= 90 ? ritardo[static_cast<std::size_t>(n)] : 0));
        }
    }
    MarcaEstremi(5 * righe);
}

// Unlike MostraRitardiAllaSortita, this leaves the numbers in place and only colours them. The
// threshold is inclusive: with soglia 50, a delay of exactly 50 is marked.
void frmConsultaEstrazioni::EvidenziaRitardi(std::int32_t p, std::int32_t soglia) {
    const auto archivio = common::ctx().Estrazioni.Tutti();
    for (int r = 0; r <= 10; ++r) {
        const auto ritardo = RitardiRuota(archivio, r + 1, p);
        for (int k = 1; k <= 5; ++k) {
            const int n = ValoreArrotondato(caselle_[static_cast<std::size_t>(5 * r + k - 1)]);
            if (n >= 1 && n <= 90 && ritardo[static_cast<std::size_t>(n)] >= soglia) ColoraCasella(5 * r + k, MarcaStandard);
        }
    }
}

// Turns the chosen period option into InizioPeriodo, FinePeriodo and SortitaMedia, the average
// number of times a number is expected in the period. On false the members are not restored:
// SortitaMedia is 0 and FinePeriodo may already be new, so the caller must not use the period.
bool frmConsultaEstrazioni::CalcolaPeriodo() {
    SortitaMedia = 0;
    // A date between two draws gives the later draw.
    std::int32_t trovata = 0;
    // trovata changes only when the date is accepted. The same variable serves both searches, so
    // the end of the period has to be stored before the start is looked up.
    auto cerca = [&trovata](const std::string& data) {
        const auto r = common::CercaEstrazione(data, false);
        if (!r.ErroreData) trovata = r.EstrazioneTrovata;
        return !r.ErroreData;
    };
    const std::int32_t data = DTPicker1.Value();
    if (!cerca(vb::FormatData(data))) return false;
    // A checked box moves the end back by one draw. MostraFrequenzePeriodo applies the same shift
    // to each row in the one-wheel view, and the two must stay in step.
    FinePeriodo = trovata - (chkConsideraAttuale.Value() == ui::vbChecked ? 1 : 0);
    if (optPeriodo[0].Value()) {
        const int n = ValoreArrotondato(txtNumeroEstrazioni.Text());
        // The period may start at draw 1 but not before it. With FinePeriodo 100, n = 100 gives a
        // start of 1 and passes, while n = 101 gives 0 and is refused.
        if (n <= 0 || FinePeriodo - n + 1 < 1) return false;
        InizioPeriodo = FinePeriodo - n + 1;
        // Each draw of a wheel takes 5 numbers out of 90, so a given number is expected once in 18
        // draws: 36 draws give 2.0. The divisor is a double so that 27 draws give 1.5 and not 1.
        SortitaMedia = n / 18.0;
        return true;
    }
    if (optPeriodo[1].Value() || optPeriodo[2].Value()) {
        std::string inizio;
        if (optPeriodo[1].Value()) {
            int anno = 0, mese = 0, giorno = 0;
            vb::SplitDate(data, anno, mese, giorno);
            // A year back from 29 February is the 28th.
            inizio = vb::FormatData(vb::DateSerial(anno - 1, mese, std::min(giorno, vb::DaysInMonth(anno - 1, mese))));
        } else {
            // The year comes from the last draw of the period, not from the date picker. If the
            // shift above moves the end into December, the period starts on 1 January of that
            // earlier year.
            const std::string fine = common::DataEstrazione(FinePeriodo);
            inizio = "01/01/" + fine.substr(fine.size() - 4);
        }
        if (!cerca(inizio)) return false;
        InizioPeriodo = trovata;
        // Both ends belong to the period, hence the + 1: draws 101 to 136 are 36 draws and give
        // 2.0.
        SortitaMedia = (FinePeriodo - InizioPeriodo + 1) / 18.0;
        return true;
    }
    const int cicli = ValoreArrotondato(txtCicli.Text());
    // A cycle is 18 draws. With FinePeriodo 100, 5 cycles start at draw 11, while 6 would start at
    // -7 and are refused.
    if (cicli <= 0 || FinePeriodo - 18 * cicli + 1 < 1) return false;
    InizioPeriodo = FinePeriodo - 18 * cicli + 1;
    SortitaMedia = cicli;
    return true;
}

// Relies on the period left by a successful CalcolaPeriodo. Like the delay display it overwrites
// the drawn numbers, so it needs a freshly drawn grid.
void frmConsultaEstrazioni::MostraFrequenzePeriodo() {
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const int righe = RuotaSelezionata == 0 ? 11 : 10;
    // This is the distance between the two ends, one less than the number of draws. For 101 to 136
    // it is 35, and a row ending at draw 140 then starts at 105, so every row covers a period of
    // the same length.
    const std::int32_t ampiezza = FinePeriodo - InizioPeriodo;
    for (int r = 0; r < righe; ++r) {
        std::array<int, 91> conta{};
        if (RuotaSelezionata == 0) {
            conta = FrequenzeRuota(archivio, r + 1, InizioPeriodo, FinePeriodo);
        } else {
            // In the one-wheel view each row is a different draw, so the period slides to end at
            // that row's draw, or one before it when the box is checked.
            const std::int32_t fine = EstrazioniRighe[static_cast<std::size_t>(r)] -
                                      (chkConsideraAttuale.Value() == ui::vbChecked ? 1 : 0);
            conta = FrequenzeRuota(archivio, RuotaSelezionata, fine - ampiezza, fine);
        }
        for (int k = 1; k <= 5; ++k) {
            const int n = ValoreArrotondato(caselle_[static_cast<std::size_t>(5 * r + k - 1)]);
            MostraCasella(5 * r + k, std::to_string(n >= 1 && n <= 90 ? conta[static_cast<std::size_t>(n)] : 0));
        }
    }
    MarcaEstremi(5 * righe);
}

// t must be 0, 1 or 2, since it indexes titoli directly. The period controls are usable only for
// the frequencies, t = 2.
void frmConsultaEstrazioni::ImpostaTipoVisualizzazione(int t) {
    const bool periodo = t == 2;
    for (int i = 0; i <= 3; ++i) optPeriodo[i].SetEnabled(periodo);
    txtNumeroEstrazioni.SetEnabled(periodo);
    txtCicli.SetEnabled(periodo);
    chkConsideraAttuale.SetEnabled(periodo);
    lblSorMedia.SetVisible(periodo);
    // Stored before the reset at the end of the method, so that the redraw it starts already finds
    // the new display type.
    TipoVisualizzazione = static_cast<std::int16_t>(t);
    static const char* titoli[] = {"Numeri estratti", "Ritardi alla sortita", "Frequenze nel periodo"};
    lblVisualizzazione.SetCaption(titoli[t]);
    for (int i = 0; i <= 2; ++i) Label7[i].SetFontBold(i == t);
    // The finds end before the reset redraws: a delay or a count is not a drawn number to count.
    CercaNumeriAttivo = CercaSommeAttivo = CercaDistanzeAttivo = false;
    // The analyses and finds work on drawn numbers, so they are available only while the grid
    // shows them.
    AbilitaAnalisi(t == 0);
    if (t != 0)
        for (auto* f : {&fraTrovaNumeri, &fraRiepilogoNumeri, &fraSomme, &fraRiepilogoSomme, &fraDistanze,
                        &fraRiepilogoDistanze})
            f->SetVisible(false);
    if (t != 0) ListViewNumeri.SetVisible(false);
    // The reset drops the current analysis, its asterisks and its report, which refer to the
    // previous display, and then redraws the grid.
    cmdReset_Click();
}

void frmConsultaEstrazioni::AbilitaAnalisi(bool abilita) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &cmdCadenze, &cmdDecine, &cmdFigure, &cmdQuindicina, &cmdComplementari, &cmdSimmetrici, &cmdRadicali,
             &cmdGemelli, &cmdVertibili, &cmdTerzine, &cmdNumeriRipetuti, &cmdAmbiRipetuti, &cmdRitardi, &txtRitardo,
             &chkNumeriAmbiIsotopi, &cmdCadDecFig, &cmdSommeDistanze, &cmdSomma, &txtSomma, &chkF90, &chkIsotopi,
             &cmdSommeUguali, &cmdDistanza, &txtDistanza, &chlIsotopiDistanza, &cmdDistanzeUguali, &mnuTrovaNumeri,
             &mnuTrovaSomme, &mnuTrovaDistanze})
        c->SetEnabled(abilita);
    // Classe_Click later narrows these buttons to the digits that are valid for the chosen class.
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(abilita);
    // These need every wheel of one draw.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdUsciti, &cmdNonUsciti, &cmdPariDispari,
                                                             &cmdUscitiScorsa, &cmdNonUscitiScorsa, &cmd1x2})
        c->SetEnabled(abilita && RuotaSelezionata == 0);
}

// ---- Highlight analyses -------------------------------------------------------------------

ui::ListBox* frmConsultaEstrazioni::ListaAnalisi() {
    // Returns null when the form does not exist, or when it has no list box with that name;
    // callers must test the result. Otherwise the call opens the form if needed, so it is not a
    // mere lookup.
    if (!ui::app().HasForm("frmAnalisi")) return nullptr;
    ui::Form& f = ui::app().OpenForm("frmAnalisi");
    return dynamic_cast<ui::ListBox*>(f.FindControl("lstAnalisi"));
}

void frmConsultaEstrazioni::ScaricaAnalisi() {
    // Looks only among the loaded forms, so that a reset does not load the report just to close
    // it.
    if (ui::Form* f = ui::app().FindLoaded("frmAnalisi")) f->Unload();
}

// Common path of the analyses that need no digit. TipoAnalisi has to be set before the redraw,
// which works with the type it finds there.
void frmConsultaEstrazioni::Analisi_Click(int tipo, const std::string& descrizione) {
    DisabilitaCifre();
    MostraFamiglia(descrizione, "");
    lblNFamiglia.SetBackColor(ui::vbButtonFace);
    TipoAnalisi = tipo;
    ConsultaEstrazioni_Visualizza();
}

// First half of a two-step analysis: it enables only the digits from prima to ultima and leaves
// the grid without highlights until one of them is pressed.
void frmConsultaEstrazioni::Classe_Click(int tipo, const std::string& descrizione, int prima, int ultima) {
    for (int d = 0; d <= 9; ++d) cmdNumero[d].SetEnabled(d >= prima && d <= ultima);
    MostraFamiglia(descrizione, "");
    lblNFamiglia.SetBackColor(ui::Pesca);
    // The marks of the previous analysis go; the digit button runs this one.
    TipoAnalisi = AnalisiNessuna;
    ConsultaEstrazioni_Visualizza();
    // Set after the redraw on purpose: set earlier, the redraw would already run the new analysis
    // before a digit has been chosen.
    TipoAnalisi = tipo;
}

void frmConsultaEstrazioni::cmdSomma_Click() {
    // A refused value leaves the analysis shown until now in place.
    const double v = vb::Val(txtSomma.Text());
    // The limits are the smallest and largest sums of two numbers from 1 to 90: 1 + 1 = 2 and 90 +
    // 90 = 180. Equal numbers can meet only on different wheels. Empty text reads as 0 and is
    // refused.
    if (v < 2 || v > 180) {
        ui::MsgBox("inserisci un valore tra 2 e 180 !", ui::vbExclamation);
        return;
    }
    Analisi_Click(AnalisiSomma, "Somma " + common::TrimVar(v));
}

void frmConsultaEstrazioni::cmdDistanza_Click() {
    const double v = vb::Val(txtDistanza.Text());
    // Two different numbers from 1 to 90 are at least 1 and at most 89 apart, as 90 - 1 = 89.
    if (v < 1 || v > 89) {
        ui::MsgBox("inserisci un valore tra 1 e 89 !", ui::vbExclamation);
        return;
    }
    Analisi_Click(AnalisiDistanza, "Distanza " + common::TrimVar(v));
}

void frmConsultaEstrazioni::cmdReset_Click() {
    for (int k = 1; k <= 11; ++k) lblAsterisco[k].SetVisible(false);
    ScaricaAnalisi();
    Analisi_Click(AnalisiNessuna, "Nessuna selezione");
}

void frmConsultaEstrazioni::cmdCadDecFig_Click() {
    DisabilitaCifre();
    MostraFamiglia("Somme dec./cad./fig.", "");
    lblNFamiglia.SetBackColor(ui::vbButtonFace);
    TipoAnalisi = AnalisiDecCadFig;
    // The window is opened before the redraw because ConsultaEstrazioni_VisualizzaAnalisi fills it
    // from the grid. It is modeless, so the browser remains usable behind it.
    auto& f = ui::form<frmDecCadFig>();
    f.Move(Left() + 3750, Top() + 2000);
    f.Show(ui::vbModeless, this);
    ConsultaEstrazioni_Visualizza();
}

// Applies the current analysis to a grid that already holds the drawn numbers. passo records how
// far the work has got and serves only the error report in the catch block.
void frmConsultaEstrazioni::ConsultaEstrazioni_VisualizzaAnalisi() {
    int passo = 1;
    try {
        // This analysis has its own window and leaves the cells as they are, so it returns before
        // the side marks and asterisks are touched.
        if (TipoAnalisi == AnalisiDecCadFig) {
            ui::form<frmDecCadFig>().Riempi(Griglia());
            return;
        }
        for (int k = 1; k <= 11; ++k) lblAsterisco[k].SetVisible(false);
        passo = 2;
        // The side marks are coloured first, and also when no analysis is chosen. Analysis colours
        // applied later go over them, and the analysis receives the marks as its initial colours.
        const auto iniziali = MarcheLaterali();
        if (TipoAnalisi == AnalisiUltimoRitardo) {
            EvidenziaRitardi(estrazioneMostrata_ - 1, ValoreArrotondato(txtRitardo.Text()));
            return;
        }
        if (TipoAnalisi == AnalisiNessuna) return;
        // Pairs each analysis with the step number to report if it fails. A type that is not
        // listed keeps step 2.
        static const std::pair<int, int> passi[] = {
            {AnalisiDecina, 6}, {AnalisiCadenza, 7}, {AnalisiFigura, 8}, {AnalisiQuindicina, 9},
            {AnalisiComplementari, 10}, {AnalisiSimmetrici, 11}, {AnalisiGemelli, 12}, {AnalisiVertibili, 13},
            {AnalisiRadicali, 14}, {AnalisiNumeriRipetuti, 16}, {AnalisiAmbiRipetuti, 19}, {AnalisiUsciti, 22},
            {AnalisiUscitiScorsa, 22}, {AnalisiNonUsciti, 23}, {AnalisiNonUscitiScorsa, 23}, {Analisi1X2, 24},
            {AnalisiPariDispari, 25}, {AnalisiSomma, 27}, {AnalisiSommeUguali, 3}, {AnalisiDistanzeUguali, 4},
            {AnalisiDistanza, 28}, {AnalisiTerzine, 15}};
        for (const auto& [tipo, n] : passi)
            if (tipo == TipoAnalisi) passo = n;

        auto& c = common::ctx();
        ParametriAnalisi par;
        par.ColoriIniziali = iniziali;
        par.TutteLeRuote = RuotaSelezionata == 0;
        par.Cifra = ValoreArrotondato(nFamiglia_);
        // The sum, the distance and the repeated numbers or pairs each have their own check box
        // for this option; the other types keep the default.
        switch (TipoAnalisi) {
        case AnalisiNumeriRipetuti:
        case AnalisiAmbiRipetuti: par.Isotopi = chkNumeriAmbiIsotopi.Value() == ui::vbChecked; break;
        case AnalisiSomma: par.Isotopi = chkIsotopi.Value() == ui::vbChecked; break;
        case AnalisiDistanza: par.Isotopi = chlIsotopiDistanza.Value() == ui::vbChecked; break;
        default: break;
        }
        par.Fuori90 = chkF90.Value() == ui::vbChecked;
        par.Obiettivo = ValoreArrotondato(TipoAnalisi == AnalisiDistanza ? txtDistanza.Text() : txtSomma.Text());
        // The archive's first draw has none before it: record 0 is never read.
        if ((TipoAnalisi == AnalisiUscitiScorsa || TipoAnalisi == AnalisiNonUscitiScorsa) && EstrazioneCorrente > 1) {
            // One flag per number, indexed 1 to 90 with 0 unused. A number drawn on several wheels
            // sets the same flag, and values outside the range are skipped.
            std::array<bool, 91> precedente{};
            const auto& r = c.Estrazioni.Leggi(EstrazioneCorrente - 1);
            for (const auto& ruota : r.Ruote)
                for (std::uint8_t n : ruota)
                    if (n >= 1 && n <= 90) precedente[n] = true;
            par.Precedente = precedente;
        }
        // Labels are 1-based: wheel abbreviations for a whole draw, draw dates for a single wheel.
        // The one-wheel view has 10 rows, so label 11 is empty there.
        for (int r = 1; r <= 11; ++r)
            par.EtichetteRighe[static_cast<std::size_t>(r)] =
                par.TutteLeRuote ? c.SigleRuote[static_cast<std::size_t>(r)] : (r <= 10 ? date_[static_cast<std::size_t>(r - 1)] : "");

        const EsitoAnalisi esito = EseguiAnalisi(TipoAnalisi, Griglia(), par);
        for (int i = 1; i <= 55; ++i) {
            // A cell without a result colour keeps the one it has, including a side mark. In the
            // same way an empty sign keeps the number, while any other sign replaces it in the
            // cell.
            if (const auto& colore = esito.Colori[static_cast<std::size_t>(i - 1)]) ColoraCasella(i, *colore);
            if (const auto& segno = esito.Segni[static_cast<std::size_t>(i - 1)]; !segno.empty()) MostraCasella(i, segno);
        }
        for (int k = 1; k <= 11; ++k)
            if (esito.Asterisco[static_cast<std::size_t>(k)]) lblAsterisco[k].SetVisible(true);
        // MostraRiepilogo governs only this explicit showing of the report; the lines are filled
        // in below whether it is set or not.
        if (esito.Rapporto && MostraRiepilogo && ui::app().HasForm("frmAnalisi"))
            ui::app().OpenForm("frmAnalisi").Show(ui::vbModeless);
        if (esito.Titolo) TitoloAnalisi();
        if (esito.Rapporto)
            if (ui::ListBox* lista = ListaAnalisi()) {
                lista->Clear();
                for (const auto& riga : esito.Righe) lista->AddItem(riga);
            }
    } catch (...) {
        // The exception stops here. Cells already coloured stay so, because nothing is rolled
        // back.
        Errore(passo, "ConsultaEstrazioni_VisualizzaAnalisi");
    }
}

// Colours the side-search marks on the grid and returns them for the analysis. The working arrays
// have 56 places so that cells 1 to 55 keep their own number as index, while colori_, the grid and
// the result are 0-based. With no overlay to apply, the result is all empty.
std::array<std::optional<CoppiaColori>, 55> frmConsultaEstrazioni::MarcheLaterali() {
    std::array<std::optional<CoppiaColori>, 55> marche;
    std::array<int, 56> numeri{};
    std::array<ui::Color, 56> sfondo{}, testo{};
    const auto g = Griglia();
    for (int i = 1; i <= 55; ++i) {
        numeri[static_cast<std::size_t>(i)] = g[static_cast<std::size_t>(i - 1)];
        sfondo[static_cast<std::size_t>(i)] = colori_[static_cast<std::size_t>(i - 1)].Sfondo;
        testo[static_cast<std::size_t>(i)] = colori_[static_cast<std::size_t>(i - 1)].Testo;
    }
    if (!SovrapposizioneLateraleBrowser(numeri, sfondo, testo)) return marche;
    for (int i = 1; i <= 55; ++i) {
        const CoppiaColori c{sfondo[static_cast<std::size_t>(i)], testo[static_cast<std::size_t>(i)]};
        ColoraCasella(i, c);
        // Every cell is recoloured, but those with a light cyan background are not handed on, so
        // the analysis sees them as having no initial colour.
        if (c.Sfondo != ui::CianoChiaro) marche[static_cast<std::size_t>(i - 1)] = c;
    }
    return marche;
}

// ---- Finds and row sums -------------------------------------------------------------------

void frmConsultaEstrazioni::MostraPannello(int quale) {
    // 1 selects numbers, 2 sums and 3 distances; any other value hides all the panels and ends
    // every find. Opening a panel does not start its find, which begins when the choice is
    // confirmed.
    fraTrovaNumeri.SetVisible(quale == 1);
    fraRiepilogoNumeri.SetVisible(quale == 1);
    ListViewNumeri.SetVisible(quale == 1);
    fraSomme.SetVisible(quale == 2);
    fraRiepilogoSomme.SetVisible(quale == 2);
    fraDistanze.SetVisible(quale == 3);
    fraRiepilogoDistanze.SetVisible(quale == 3);
    if (quale != 1) CercaNumeriAttivo = false;
    if (quale != 2) CercaSommeAttivo = false;
    if (quale != 3) CercaDistanzeAttivo = false;
    // The focus moves only after the frame has been made visible above, since a hidden box cannot
    // receive it.
    if (quale == 2) ui::Fuoco(txtSommaTot[0]);
    if (quale == 3) ui::Fuoco(txtDistanzaTot[0]);
}

// Each confirm starts the counts again from zero. If no number is ticked the find ends and its
// summary is hidden; the redraw runs in both cases, to add the new marks or remove the old ones.
void frmConsultaEstrazioni::cmdOk_Click() {
    NumeriCercati = {};
    ContaNumeriTrovati = {};
    CercaNumeriAttivo = false;
    for (int n = 1; n <= 90; ++n)
        if (chkNumero[n].Value() == ui::vbChecked) NumeriCercati[static_cast<std::size_t>(n)] = CercaNumeriAttivo = true;
    if (CercaNumeriAttivo) {
        // Only one kind of find runs at a time, so starting this one ends the other two.
        CercaSommeAttivo = CercaDistanzeAttivo = false;
    } else {
        fraRiepilogoNumeri.SetVisible(false);
        ListViewNumeri.SetVisible(false);
    }
    fraTrovaNumeri.SetVisible(false);
    ConsultaEstrazioni_Visualizza();
}

void frmConsultaEstrazioni::cmdOkSomme_Click() {
    SommeCercate = {};
    CercaSommeAttivo = false;
    for (int i = 0; i <= 5; ++i) {
        if (!txtSommaTot[i].Text().empty()) {
            // A sum stays in the slot of its box, because the slot also picks its colour and its
            // total label. Boxes holding 90, nothing and 45 give 90, 0, 45, with 0 in the rest.
            SommeCercate[static_cast<std::size_t>(i)] = ValoreArrotondato(txtSommaTot[i].Text());
            txtRiepilogoSomma[i].SetText(std::to_string(SommeCercate[static_cast<std::size_t>(i)]));
            CercaSommeAttivo = true;
        } else {
            txtRiepilogoSomma[i].SetText("0");
        }
    }
    // The totals are cleared before the redraw, so that the draw on screen is the first one
    // counted for the new sums.
    MostraTotali(totaliSomme_, lblTotaleSomma, {});
    if (CercaSommeAttivo) CercaNumeriAttivo = CercaDistanzeAttivo = false;
    else fraRiepilogoSomme.SetVisible(false);
    fraSomme.SetVisible(false);
    ConsultaEstrazioni_Visualizza();
}

void frmConsultaEstrazioni::cmdOkDistanze_Click() {
    DistanzeCercate = {};
    CercaDistanzeAttivo = false;
    // The totals keep counting across confirms until "Azzera".
    for (int i = 0; i <= 5; ++i) {
        if (txtDistanzaTot[i].Text().empty()) continue;
        DistanzeCercate[static_cast<std::size_t>(i)] = ValoreArrotondato(txtDistanzaTot[i].Text());
        txtRiepilogoDistanza[i].SetText(std::to_string(DistanzeCercate[static_cast<std::size_t>(i)]));
        CercaDistanzeAttivo = true;
    }
    if (CercaDistanzeAttivo) CercaNumeriAttivo = CercaSommeAttivo = false;
    else fraRiepilogoDistanze.SetVisible(false);
    fraDistanze.SetVisible(false);
    ConsultaEstrazioni_Visualizza();
}

void frmConsultaEstrazioni::AggiornaRiepilogoNumeri() {
    // Rebuilt from scratch at each update, in ascending order. The @ formats pad on the left, so 7
    // becomes two spaces and a 7, and the digits line up.
    ListViewNumeri.Clear();
    for (int n = 1; n <= 90; ++n)
        if (NumeriCercati[static_cast<std::size_t>(n)])
            ListViewNumeri.Add(vb::FormatText(std::to_string(n), "@@@"),
                               {vb::FormatText(std::to_string(ContaNumeriTrovati[static_cast<std::size_t>(n)]), "@@@@")});
}

// Works on the drawn numbers and continues from the totals reached so far. Calling it twice for
// the same grid would count that draw twice.
void frmConsultaEstrazioni::ColoraRicerche() {
    if (CercaNumeriAttivo) {
        const auto trovati = TrovaNumeri(Griglia(), NumeriCercati, ContaNumeriTrovati);
        for (int i = 1; i <= 55; ++i)
            if (trovati[static_cast<std::size_t>(i - 1)]) ColoraCasella(i, MarcaNumeroTrovato);
        AggiornaRiepilogoNumeri();
    }
    // Sums and distances share this path; the check box for sums beyond 90 has no effect on
    // distances.
    auto coppie = [this](const std::array<int, 6>& cercati, bool distanze, std::array<std::int32_t, 6>& mostrati,
                         ui::ControlArray<ui::Label>& etichette) {
        // The search adds to a copy, so MostraTotali receives both the totals shown until now and
        // the new ones.
        std::array<std::int32_t, 6> totali = mostrati;
        const auto slot = TrovaCoppie(Griglia(), cercati, distanze, !distanze && chkTrovaF90.Value() == ui::vbChecked, totali);
        // A negative slot means that the cell is in no pair found; from 0 up it is the index of
        // the search box and of its colour.
        for (int i = 1; i <= 55; ++i)
            if (const int s = slot[static_cast<std::size_t>(i - 1)]; s >= 0)
                ColoraCasella(i, ColoriRicerca[static_cast<std::size_t>(s)]);
        MostraTotali(mostrati, etichette, totali);
    };
    if (CercaSommeAttivo) coppie(SommeCercate, false, totaliSomme_, lblTotaleSomma);
    if (CercaDistanzeAttivo) coppie(DistanzeCercate, true, totaliDistanze_, lblTotaleDistanza);
}

// The clicked row only changes the index label: the sums of all 11 rows are computed every time,
// and before the frame becomes visible.
void frmConsultaEstrazioni::RigaSomme_Click(int riga) {
    lblIndice.SetCaption(std::to_string(riga));
    CalcolaSommeRighe();
    fraSomma.SetVisible(true);
}

void frmConsultaEstrazioni::CalcolaSommeRighe() {
    // Sums come from the grid as it is at this moment, so the method has to run again after the
    // cells change.
    const auto somme = SommeRighe(Griglia());
    for (int r = 0; r <= 10; ++r) lblSomma[r].SetCaption(std::to_string(somme[static_cast<std::size_t>(r)]));
}

} // namespace archive
