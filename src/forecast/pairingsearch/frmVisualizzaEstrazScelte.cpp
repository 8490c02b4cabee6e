#include "forecast/pairingsearch/frmVisualizzaEstrazScelte.h"

#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace forecast::pairingsearch {

namespace {

constexpr ui::Color BluEstratti = 0x800000, RossoCompagni = 0xC0;

} // namespace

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
            if (!InCaricamento) (*scelte_)[static_cast<std::size_t>(k)] = chkQuale[k].Value() == ui::vbChecked;
        };
    }
    FormLoad = [this] {
        common::ImpostaColoriForm(*this);
        for (int i = 1; i <= 10 * Quanti; ++i) lblEstratto[i].SetForeColor(BluEstratti);
        for (int k = 0; k <= 9; ++k) {
            lblNumeroEst[k].SetForeColor(BluEstratti);
            lblDataEst[k].SetForeColor(BluEstratti);
        }
    };
    cmdRefresh.Click = [this] { Riempi(true); };
    cmdChudi.Click = [this] { Unload(); };
    cmdExcel.Click = [this] { cmdExcel_Click(); };
}

void FinestraEstrazScelte::Apri(const std::string& numero, const std::string& abbinamenti, int ruota,
                                     std::int32_t riferimento, std::shared_ptr<Scostamenti> scelte,
                                     ui::Form& proprietario) {
    scelte_ = std::move(scelte);
    Move(proprietario.Left() + (proprietario.Width() - Width()) / 2, proprietario.Top() + (proprietario.Height() - Height()) / 2);
    Show(ui::vbModeless, &proprietario);
    lblNumero.SetCaption(numero);
    SetTag(abbinamenti);
    InCaricamento = true;
    for (int k = 0; k <= 9; ++k) chkQuale[k].SetValue((*scelte_)[static_cast<std::size_t>(k)] ? ui::vbChecked : ui::vbUnchecked);
    InCaricamento = false;
    lblNumeroEstrazione.SetCaption(std::to_string(riferimento));
    lblNumeroRuota.SetCaption(std::to_string(ruota));
    Riempi(false);
}

void FinestraEstrazScelte::Riempi(bool ricarica) {
    const int ruota = static_cast<int>(vb::Val(lblNumeroRuota.Caption()));
    const auto riferimento = static_cast<std::int32_t>(vb::Val(lblNumeroEstrazione.Caption()));
    const auto& c = common::ctx();
    for (int k = 0; k <= 9; ++k) {
        // On opening the ticked boxes choose the rows, on a reload the shared flags.
        const bool mostra = ricarica ? (*scelte_)[static_cast<std::size_t>(k)] : chkQuale[k].Value() == ui::vbChecked;
        // A draw before the first of the archive leaves its row empty.
        RigaEstrazioneSceltaN<6> r;
        if (mostra && Super()) {
            r = RigaEstrazione(c.SuperEnalotto.Tutti(), riferimento, k);
        } else if (mostra) {
            const auto cinque = RigaEstrazione(c.Estrazioni.Tutti(), riferimento, ruota, k);
            r.NumeroAnno = cinque.NumeroAnno;
            r.Data = cinque.Data;
            std::copy(cinque.Numeri.begin(), cinque.Numeri.end(), r.Numeri.begin());
        }
        lblNumeroEst[k].SetCaption(r.NumeroAnno);
        lblDataEst[k].SetCaption(r.Data);
        for (int j = 1; j <= Quanti; ++j) {
            auto& l = lblEstratto[Quanti * k + j];
            l.SetCaption(r.Numeri[static_cast<std::size_t>(j - 1)]);
            if (ricarica) {
                l.SetForeColor(0);
                l.SetFontBold(false);
            }
        }
    }
    for (int pezzo : PezziAbbinamenti(Tag()))
        for (int i = 1; i <= 10 * Quanti; ++i) {
            auto& l = lblEstratto[i];
            if (static_cast<int>(vb::Val(l.Caption())) != pezzo) continue;
            l.SetForeColor(RossoCompagni);
            l.SetFontBold(true);
        }
}

void FinestraEstrazScelte::cmdExcel_Click() {
    const int ruota = static_cast<int>(vb::Val(lblNumeroRuota.Caption()));
    const std::string nome = Super()                         ? "Superenalotto"
                             : ruota >= 1 && ruota <= 11 ? common::ctx().NomiRuote[static_cast<std::size_t>(ruota)]
                                                         : "";
    const std::string file = common::ChiediFileRapporto(NomeEsportazione(nome), common::FiltroCsv);
    if (file.empty()) return;
    std::array<bool, 10> spuntate{};
    for (int k = 0; k <= 9; ++k) spuntate[static_cast<std::size_t>(k)] = chkQuale[k].Value() == ui::vbChecked;
    // The rows as the labels show them.
    const auto righe = [&]<std::size_t N>(std::array<RigaEstrazioneSceltaN<N>, 10> r) {
        for (int k = 0; k <= 9; ++k) {
            auto& x = r[static_cast<std::size_t>(k)];
            x.NumeroAnno = lblNumeroEst[k].Caption();
            x.Data = lblDataEst[k].Caption();
            for (int j = 1; j <= static_cast<int>(N); ++j)
                x.Numeri[static_cast<std::size_t>(j - 1)] = lblEstratto[static_cast<int>(N) * k + j].Caption();
        }
        return RigheEsportazione(lblNumero.Caption(), nome, r, spuntate);
    };
    common::ScriviRapporto(file, Super() ? righe(std::array<RigaEstrazioneSceltaSuper, 10>{})
                                         : righe(std::array<RigaEstrazioneScelta, 10>{}));
}

} // namespace forecast::pairingsearch
