#include "archive/drawlists/ConsultaDieci.h"

#include "archive/drawlists/StampaEstrazioni.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/GestisciErrore.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace archive {

namespace {

using ui::Bianco, ui::Giallo, ui::Rosso;
constexpr const char* NessunaSelezione = "Nessuna selezione";

// Clears the refresh guard however the refresh ends, so an error never freezes the window.
struct Guardia {
    bool& flag;
    explicit Guardia(bool& f) : flag(f) { flag = true; }
    ~Guardia() { flag = false; }
};

bool RichiedeNumero(CategoriaEvidenza c) {
    return c == CategoriaEvidenza::Decina || c == CategoriaEvidenza::Cadenza || c == CategoriaEvidenza::Figura;
}

} // namespace

ConsultaDieci::ConsultaDieci(const char* nome, const char* titolo, Forma forma)
    : ui::Form(nome), forma_(forma), dx_(forma.DieciELotto ? 1800 : 0) {
    SetCaption(titolo);
    if (forma_.DieciELotto)
        SetClientSize(10656, 8412);
    else
        SetClientSize(8964, 8316);
    cmdPrecedente.SetToolTipText("- 1 Estrazione");
    cmdSuccessiva.SetToolTipText("+ 1 Estrazione");
    lblTotaleEstrazioni.SetToolTipText("Progressivo assoluto dal 1871");
    cboSalto.Style = 2;
    for (int s = 10; s <= 100; s += 10) cboSalto.AddItem(std::to_string(s));
    for (int r = 0; r <= 9; ++r) {
        txtNumeroEstrazione[r].Locked = true;
        txtNumeroEstrazione[r].SetFont(ui::Font{"Arial", 12});
    }
    celle_.assign(static_cast<std::size_t>(10 * forma_.Numeri), "");
    descrizione_ = NessunaSelezione;
    for (int i = 1; i <= 10 * forma_.Numeri; ++i) {
        txtEstratto[i].Locked = true;
        txtEstratto[i].Alignment = 2;
        txtEstratto[i].SetFont(ui::Font{"Arial", 12, true});
    }

    FormLoad = [this] { Form_Load(); };
    FormUnload = [this](int&) { Form_Unload(); };
    cmdFastPrec.Click = [this] { Vai(std::int64_t{UltimaEstrazionePagina} - Salto); };
    cmdPrecedente.Click = [this] { Vai(std::int64_t{UltimaEstrazionePagina} - 1); };
    cmdSuccessiva.Click = [this] {
        if (UltimaEstrazionePagina < Totale()) Vai(std::int64_t{UltimaEstrazionePagina} + 1);
    };
    cmdFastSucc.Click = [this] { Vai(std::int64_t{UltimaEstrazionePagina} + Salto); };
    Slider1.Change = [this] { Slider1_Change(); };
    cboSalto.Click = [this] { cboSalto_Click(); };
    cmdFormazione.On(&ui::CommandButton::Click, [this](int i) { cmdFormazione_Click(i); });
    cmdAnalisi.On(&ui::CommandButton::Click, [this](int i) { cmdAnalisi_Click(i); });
    cmdNumero.On(&ui::CommandButton::Click, [this](int i) { cmdNumero_Click(i); });
    cmdCancella.Click = [this] { cmdCancella_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdHelp.Click = [this] { common::ctx().Guida.HelpContext(ContestoGuida()); };
}

ui::Rect ConsultaDieci::PostoCella(int i) const {
    const int r = (i - 1) / forma_.Numeri, k = (i - 1) % forma_.Numeri + 1;
    if (forma_.DieciELotto) return {2280 + 412 * (k - 1), Y(r), 390, 405};
    static const int x[] = {3480, 3945, 4410, 4890, 5355, 5820, 6840, 7800};
    return {x[k - 1], Y(r), 390, 405};
}

ui::Rect ConsultaDieci::PostoFormazione(int i) const {
    if (forma_.DieciELotto) {
        switch (i) {
        case 3: return {120, 6660, 1650, 390};
        case 5: return {120, 7090, 1650, 390};
        case 6: return {1920, 6660, 1650, 390};
        case 8: return {1920, 7080, 1650, 390};
        default: return {1920, 7500, 1650, 390};
        }
    }
    switch (i) {
    case 3: return {120, 6600, 2000, 390};
    case 5: return {120, 6990, 2000, 390};
    case 6: return {120, 7380, 2000, 390};
    case 8: return {120, 7800, 2000, 390};
    default: return {2213, 7800, 1800, 390};
    }
}

ui::Rect ConsultaDieci::PostoAnalisi(int i) const {
    if (forma_.DieciELotto) {
        switch (i) {
        case 0: return {120, 7520, 1650, 390};
        case 1: return {120, 7920, 1650, 390};
        case 2: return {1920, 7920, 2600, 390};
        default: return {4680, 7920, 2600, 390};
        }
    }
    return i == 0 ? ui::Rect{6000, 7800, 1800, 390} : ui::Rect{4106, 7800, 1800, 390};
}

const char* ConsultaDieci::TestoFormazione(int i) {
    switch (i) {
    case 3: return "Gemelli";
    case 5: return "Radicali";
    case 6: return "Decine";
    case 8: return "Cadenze";
    default: return "Figure";
    }
}

const char* ConsultaDieci::TestoAnalisi(int i) {
    static const char* testi[] = {"Numeri pari", "Numeri dispari", "Sortiti estraz. precedente",
                                  "Non sortiti estraz. preced."};
    return testi[i];
}

std::int32_t ConsultaDieci::MinimoPagina() const { return std::max<std::int32_t>(1, std::min<std::int32_t>(10, Totale())); }

bool ConsultaDieci::Evidenziata(int cella) const {
    return cella >= 1 && static_cast<std::size_t>(cella) <= accese_.size() && accese_[static_cast<std::size_t>(cella - 1)];
}

void ConsultaDieci::Form_Load() {
    try {
        DisabilitaNumeri();
        Radicali = CostruisciTabellaRadicali();
        common::Context& c = common::ctx();
        c.FormCorrente = this;
        common::PosizionaForm(*this, c.PosizioneCentrata);
        common::ImpostaColoriForm(*this);
        ImpostaLimiti();
        AggiornaPagina();
        cboSalto.SetListIndex(0);
    } catch (const std::exception&) {
        MostraErrore();
    }
}

void ConsultaDieci::Form_Unload() {
    DisabilitaNumeri();
    Categoria = CategoriaEvidenza::Nessuna;
    numeroScelto_ = -1;
    MostraFamiglia(NessunaSelezione, "");
    common::SalvaPosizioneForm(*this);
}

void ConsultaDieci::ImpostaLimiti() {
    UltimaEstrazionePagina = Totale();
    Slider1.SetMin(1);
    Slider1.SetMax(std::max<std::int32_t>(1, Totale()));
    lblTotaleEstrazioni.SetCaption(std::to_string(UltimaEstrazionePagina));
}

void ConsultaDieci::RipristinaColori() {
    for (int i = 1; i <= 10 * forma_.Numeri; ++i) {
        txtEstratto[i].SetBackColor(Bianco);
        txtEstratto[i].SetForeColor(ColoreTesto((i - 1) % forma_.Numeri + 1));
    }
    accese_.assign(static_cast<std::size_t>(10 * forma_.Numeri), false);
}

void ConsultaDieci::DisabilitaNumeri() {
    for (int i = 0; i <= 9; ++i) cmdNumero[i].SetEnabled(false);
}

void ConsultaDieci::MostraErrore() {
    std::int32_t pulsanti = 0;
    common::GestisciErrore(common::ErroreCorrente(), Caption(), pulsanti);
}

void ConsultaDieci::AggiornaPagina() {
    if (AggiornamentoInCorso) return;
    {
        Guardia guardia(AggiornamentoInCorso);
        try {
            RipristinaColori();
            const std::int32_t totale = Totale();
            // The archive may have grown or shrunk since the last page: the page stays within it.
            Slider1.SetMax(std::max<std::int32_t>(1, totale));
            UltimaEstrazionePagina = std::clamp(UltimaEstrazionePagina, MinimoPagina(), std::max<std::int32_t>(1, totale));
            if (totale >= 1) {
                try {
                    std::string numeroAnno, data;
                    Intestazione(UltimaEstrazionePagina, numeroAnno, data);
                    lblNumeroAnnoEstraz.SetCaption(numeroAnno);
                    lblAnnoEstrazione.SetCaption(data.substr(4, 4) + " / ");
                    Slider1.SetValue(UltimaEstrazionePagina);
                    std::int32_t serial = 0;
                    if (common::DataRecord(data, serial)) lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(serial)));
                } catch (const std::exception&) {
                    // A header that can't be read keeps its old text; the rows still come.
                }
            }
            for (int r = 0; r <= 9; ++r) {
                const std::int32_t n = UltimaEstrazionePagina - 9 + r;
                if (n >= 1 && n <= totale) {
                    RiempiRiga(n, r);
                    continue;
                }
                // A short archive: the rows before its first draw stay empty.
                MostraRiga(r, "", "");
                for (int k = 1; k <= forma_.Numeri; ++k) MostraCella(forma_.Numeri * r + k, "");
            }
        } catch (const std::exception&) {
            MostraErrore();
            return;
        }
    }
    lblTotaleEstrazioni.SetCaption(std::to_string(UltimaEstrazionePagina));
    if (Categoria != CategoriaEvidenza::Nessuna && (!RichiedeNumero(Categoria) || numeroScelto_ >= 0)) EvidenziaPagina();
}

void ConsultaDieci::EvidenziaPagina() {
    try {
        std::vector<std::vector<std::int32_t>> righe(10);
        for (int r = 0; r <= 9; ++r)
            for (int k = 1; k <= forma_.Numeri; ++k)
                righe[static_cast<std::size_t>(r)].push_back(
                    vb::ValTroncato(celle_[static_cast<std::size_t>(forma_.Numeri * r + k - 1)], vb::LimiteLng));
        std::vector<EstrattiPrecedenti> precedenti;
        if (Categoria == CategoriaEvidenza::Sortiti || Categoria == CategoriaEvidenza::NonSortiti) precedenti = Precedenti();
        const auto accese = EvidenziaCategoria(righe, Categoria, numeroScelto_, precedenti);
        for (int r = 0; r <= 9; ++r)
            for (int k = 1; k <= forma_.Numeri; ++k) {
                if (!accese[static_cast<std::size_t>(r)][static_cast<std::size_t>(k - 1)]) continue;
                const int i = forma_.Numeri * r + k;
                txtEstratto[i].SetBackColor(Rosso);
                txtEstratto[i].SetForeColor(Giallo);
                accese_[static_cast<std::size_t>(i - 1)] = true;
            }
    } catch (const std::exception&) {
        MostraErrore();
    }
}

void ConsultaDieci::Vai(std::int64_t nuova) {
    const std::int64_t totale = std::max<std::int32_t>(1, Totale());
    UltimaEstrazionePagina = static_cast<std::int32_t>(std::clamp<std::int64_t>(nuova, MinimoPagina(), totale));
    AggiornaPagina();
}

void ConsultaDieci::Slider1_Change() {
    if (AggiornamentoInCorso) return;
    Vai(Slider1.Value());
}

void ConsultaDieci::cboSalto_Click() {
    Salto = static_cast<std::int16_t>(vb::ValTroncato(cboSalto.Text(), 32767));
    Slider1.LargeChange = Salto;
}

void ConsultaDieci::ScegliCategoria(CategoriaEvidenza categoria, const char* descrizione) {
    MostraFamiglia(descrizione, "");
    lblNFamiglia.SetBackColor(ui::vbButtonFace);
    Categoria = categoria;
    numeroScelto_ = -1;
}

void ConsultaDieci::cmdFormazione_Click(int i) {
    try {
        int primo = 0, ultimo = -1; // number buttons enabled
        switch (i) {
        case 3: ScegliCategoria(CategoriaEvidenza::Gemelli, "Gemelli"); break;
        case 5: ScegliCategoria(CategoriaEvidenza::Radicali, "Ambi radicali"); break;
        case 6: ScegliCategoria(CategoriaEvidenza::Decina, "Decina naturale"), ultimo = 8; break;
        case 8: ScegliCategoria(CategoriaEvidenza::Cadenza, "Cadenza"), ultimo = 9; break;
        default: ScegliCategoria(CategoriaEvidenza::Figura, "Figura"), primo = 1, ultimo = 9; break;
        }
        for (int n = 0; n <= 9; ++n) cmdNumero[n].SetEnabled(n >= primo && n <= ultimo);
        AggiornaPagina();
    } catch (const std::exception&) {
        MostraErrore();
    }
}

void ConsultaDieci::cmdAnalisi_Click(int i) {
    static const CategoriaEvidenza categorie[] = {CategoriaEvidenza::Pari, CategoriaEvidenza::Dispari,
                                                  CategoriaEvidenza::Sortiti, CategoriaEvidenza::NonSortiti};
    static const char* descrizioni[] = {"Numeri pari", "Numeri dispari", "Sortiti l'estrazione precedente",
                                        "Non sortiti l'estrazione precedente"};
    ScegliCategoria(categorie[i], descrizioni[i]);
    AggiornaPagina();
}

void ConsultaDieci::cmdNumero_Click(int i) {
    MostraFamiglia(descrizione_, std::to_string(i));
    numeroScelto_ = i;
    AggiornaPagina();
}

void ConsultaDieci::cmdCancella_Click() {
    MostraFamiglia(NessunaSelezione, "");
    Categoria = CategoriaEvidenza::Nessuna;
    numeroScelto_ = -1;
    if (ui::Form* analisi = ui::app().FindLoaded("frmAnalisi")) analisi->Hide();
    DisabilitaNumeri();
    RipristinaColori();
}

void ConsultaDieci::MostraRiga(int r, const std::string& numero, const std::string& data) {
    numeri_[static_cast<std::size_t>(r)] = numero;
    date_[static_cast<std::size_t>(r)] = data;
    txtNumeroEstrazione[r].SetText(numero);
    lblData[r].SetCaption(data);
}

void ConsultaDieci::MostraCella(int i, const std::string& testo) {
    celle_[static_cast<std::size_t>(i - 1)] = testo;
    txtEstratto[i].SetText(testo);
}

void ConsultaDieci::MostraFamiglia(const std::string& descrizione, const std::string& cifra) {
    descrizione_ = descrizione;
    cifra_ = cifra;
    lblDescrFamiglia.SetCaption(descrizione_);
    lblNFamiglia.SetCaption(cifra_);
}

void ConsultaDieci::StampaNumero(int cella) {
    ui::Printer& p = ui::ThePrinter();
    const bool accesa = Evidenziata(cella);
    p.ForeColor = accesa ? Rosso : ui::vbBlack;
    p.Font.Bold = accesa;
    p.PrintInline(vb::ADestra(celle_[static_cast<std::size_t>(cella - 1)], 2));
    p.ForeColor = ui::vbBlack;
    p.Font.Bold = false;
}

void ConsultaDieci::cmdStampa_Click() {
    common::StampaConDialogo([this](ui::Printer& p, int copie) {
        p.Font = ui::Font{"Courier New", 12};
        p.ForeColor = ui::vbBlack;
        for (int copia = 0; copia < copie; ++copia) {
            p.Print();
            p.Tab(3);
            p.Print(TitoloStampa());
            p.Print();
            if (descrizione_ != NessunaSelezione) {
                p.Tab(3);
                p.PrintInline("In evidenza ");
                p.ForeColor = Rosso;
                p.Font.Bold = true;
                p.PrintInline(descrizione_ + " " + cifra_);
                p.ForeColor = ui::vbBlack;
                p.Font.Bold = false;
                p.Print();
            }
            StampaTesta();
            for (int r = 0; r <= 9; ++r) {
                if (DataRiga(r).empty()) continue; // before the first draw of a short archive
                StampaRiga(r);
                p.Print();
            }
        }
        p.ForeColor = ui::vbBlack;
        p.Font.Bold = false;
    }, common::AvvisoStampa::Programma, Caption());
}

} // namespace archive
