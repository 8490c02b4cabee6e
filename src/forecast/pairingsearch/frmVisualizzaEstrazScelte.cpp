/*
 * Shows up to ten draws counted back from a reference draw, with the numbers paired to the clicked
 * one in red, and exports them as CSV. Apri stores what the caller clicked and then calls Riempi,
 * which reads the archive, writes the labels and keeps the same text in righe_ for the colouring
 * and the export. One class serves both games: Quanti sets the numbers per row and Super() chooses
 * the archive. Ticks go straight into flags shared with the opening window, and the refresh button
 * reads them back.
 */
#include "forecast/pairingsearch/frmVisualizzaEstrazScelte.h"

#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::pairingsearch {

namespace {

// Colours are written as 0xBBGGRR, so the high byte makes the first one blue and the low byte
// makes the second one red.
constexpr ui::Color BluEstratti = 0x800000, RossoCompagni = 0xC0;

} // namespace

// The width follows the numbers per row: 5 give 5772 and 6 give 6312.
FinestraEstrazScelte::FinestraEstrazScelte(const char* nome, int quanti) : ui::Form(nome), Quanti(quanti) {
    SetCaption(" Visualizzazione estrazioni");
    SetClientSize(3000 + 540 * Quanti + 72, 4116);
    Label.SetFontBold(true);
    lblNumero.SetFontBold(true);
    lblNumeroEstrazione.SetVisible(false);
    lblNumeroRuota.SetVisible(false);
    for (int k = 0; k <= 9; ++k) Label11[k].SetFontBold(true);
    for (int k = 0; k <= 9; ++k) {
        chkQuale[k].Click = [this, k] {
            // Apri sets the boxes from the flags, and InCaricamento keeps those settings from
            // being written back as if the user had clicked. scelte_ is filled in by Apri, so a
            // box must not be clicked before it.
            if (!InCaricamento) (*scelte_)[static_cast<std::size_t>(k)] = chkQuale[k].Value() == ui::vbChecked;
        };
    }
    FormLoad = [this] {
        // The common colours go on first, so that they do not replace the blue set below.
        common::ImpostaColoriForm(*this);
        for (int i = 1; i <= 10 * Quanti; ++i) lblEstratto[i].SetForeColor(BluEstratti);
        for (int k = 0; k <= 9; ++k) {
            lblNumeroEst[k].SetForeColor(BluEstratti);
            lblDataEst[k].SetForeColor(BluEstratti);
        }
    };
    cmdRefresh.Click = [this] { Riempi(true); };
    ui::ChiudeLaFinestra(cmdChudi);
    cmdExcel.Click = [this] { cmdExcel_Click(); };
}

void FinestraEstrazScelte::Apri(const std::string& numero, const std::string& abbinamenti, int ruota,
                                     std::int32_t riferimento, std::shared_ptr<Scostamenti> scelte,
                                     ui::Form& proprietario) {
    // The viewer becomes a co-owner of the flags, so they last even if the window that opened it
    // is closed first.
    scelte_ = std::move(scelte);
    // Centres the viewer on its owner: an owner at 1000 and 14000 wide puts a viewer 6312 wide at
    // 1000 + 3844 = 4844.
    Move(proprietario.Left() + (proprietario.Width() - Width()) / 2, proprietario.Top() + (proprietario.Height() - Height()) / 2);
    Show(ui::vbModeless, &proprietario);
    numero_ = numero;
    abbinamenti_ = abbinamenti;
    ruota_ = ruota;
    riferimento_ = riferimento;
    lblNumero.SetCaption(numero);
    SetTag(abbinamenti);
    InCaricamento = true;
    for (int k = 0; k <= 9; ++k) chkQuale[k].SetValue((*scelte_)[static_cast<std::size_t>(k)] ? ui::vbChecked : ui::vbUnchecked);
    InCaricamento = false;
    lblNumeroEstrazione.SetCaption(std::to_string(riferimento));
    lblNumeroRuota.SetCaption(std::to_string(ruota));
    // Comes last because it reads the pairings, the wheel, the reference draw and the boxes set
    // above.
    Riempi(false);
}

void FinestraEstrazScelte::Riempi(bool ricarica) {
    const auto& c = common::ctx();
    for (int k = 0; k <= 9; ++k) {
        // On opening the ticked boxes choose the rows, on a reload the shared flags.
        const bool mostra = ricarica ? (*scelte_)[static_cast<std::size_t>(k)] : chkQuale[k].Value() == ui::vbChecked;
        // A draw before the first of the archive leaves its row empty.
        RigaEstrazioneSceltaN<6> r;
        if (mostra && Super()) {
            r = RigaEstrazione(c.SuperEnalotto.Tutti(), riferimento_, k);
        } else if (mostra) {
            // A Lotto row has five numbers and r has six slots; the sixth stays empty and is never
            // shown, since the loop below stops at Quanti.
            const auto cinque = RigaEstrazione(c.Estrazioni.Tutti(), riferimento_, ruota_, k);
            r.NumeroAnno = cinque.NumeroAnno;
            r.Data = cinque.Data;
            std::copy(cinque.Numeri.begin(), cinque.Numeri.end(), r.Numeri.begin());
        }
        righe_[static_cast<std::size_t>(k)] = r;
        lblNumeroEst[k].SetCaption(r.NumeroAnno);
        lblDataEst[k].SetCaption(r.Data);
        for (int j = 1; j <= Quanti; ++j) {
            // Labels are numbered from 1 across the rows. With six per row, k = 2 and j = 3 give
            // label 15; the colouring loop goes back with (15 - 1) / 6 = 2 and (15 - 1) % 6 = 2,
            // the third number of that row.
            auto& l = lblEstratto[Quanti * k + j];
            l.SetCaption(r.Numeri[static_cast<std::size_t>(j - 1)]);
            // A reload may put other draws under labels that are still red and bold, so they are
            // reset before the pairings are marked again.
            if (ricarica) {
                l.SetForeColor(0);
                l.SetFontBold(false);
            }
        }
    }
    for (int pezzo : PezziAbbinamenti(abbinamenti_))
        for (int i = 1; i <= 10 * Quanti; ++i) {
            const auto& riga = righe_[static_cast<std::size_t>((i - 1) / Quanti)];
            // Compared as numbers because the row holds text and the pairing is an int. The scan
            // goes on after a match, so a number drawn in several rows is marked in each.
            if (vb::ValTroncato(riga.Numeri[static_cast<std::size_t>((i - 1) % Quanti)], vb::LimiteLng) != pezzo)
                continue;
            auto& l = lblEstratto[i];
            l.SetForeColor(RossoCompagni);
            l.SetFontBold(true);
        }
}

void FinestraEstrazScelte::cmdExcel_Click() {
    // The range test guards the index into NomiRuote; a wheel outside 1 to 11 gives an empty name.
    const std::string nome = Super()                       ? "Superenalotto"
                             : ruota_ >= 1 && ruota_ <= 11 ? common::ctx().NomiRuote[static_cast<std::size_t>(ruota_)]
                                                           : "";
    // Nothing can be exported before Apri has supplied the flags and a reference draw other than
    // 0.
    const std::string file =
        common::ChiediFileRapporto(!scelte_ || riferimento_ == 0, NomeEsportazione(nome), common::FiltroCsv);
    if (file.empty()) return;
    std::array<bool, 10> spuntate{};
    for (int k = 0; k <= 9; ++k) spuntate[static_cast<std::size_t>(k)] = chkQuale[k].Value() == ui::vbChecked;
    // The rows as the viewer wrote them.
    const auto righe = [&]<std::size_t N>(std::array<RigaEstrazioneSceltaN<N>, 10> r) {
        for (std::size_t k = 0; k < 10; ++k) {
            r[k].NumeroAnno = righe_[k].NumeroAnno;
            r[k].Data = righe_[k].Data;
            // Copies just N numbers, so the spare sixth slot of a Lotto row is left out of the
            // export.
            std::copy_n(righe_[k].Numeri.begin(), N, r[k].Numeri.begin());
        }
        return RigheEsportazione(numero_, nome, r, spuntate);
    };
    // The empty arrays serve to choose N, 6 or 5, for the lambda, which then fills them from
    // righe_.
    common::ScriviRapporto(file, Super() ? righe(std::array<RigaEstrazioneSceltaSuper, 10>{})
                                         : righe(std::array<RigaEstrazioneScelta, 10>{}));
}

} // namespace forecast::pairingsearch
