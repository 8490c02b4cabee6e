#include "bets/slips/CalibrazioneSchedina.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <optional>

namespace bets {

namespace {

constexpr const char* DidascaliaOk = "OK";
constexpr const char* DidascaliaSalvato = "Salvato";

struct Suggerimenti {
    const char* spinner;
    const char* valore;
};

Suggerimenti SuggerimentiMisura(Misura misura) {
    switch (misura) {
    case Misura::MargineSup:
    case Misura::MargineSupGiocate: return {"Aumenta o diminuisce il margine superiore", "Margine superiore"};
    case Misura::MargineSx: return {"Aumenta o diminuisce il margine sinistro", "Margine sinistro"};
    case Misura::MargineSxGiocate: return {"Aumenta o diminuisce il margine sinistro", "Margine sinistro delle giocate"};
    case Misura::DistanzaPannelli: return {"Aumenta o diminuisce la distanza verticale tra i pannelli", ""};
    case Misura::Raggio: return {"Aumenta o diminuisce il diametro del punto", "Raggio del punto"};
    case Misura::DistanzaVert:
        return {"Aumenta o diminuisce la distanza verticale dei punti", "Distanza verticale tra i punti"};
    case Misura::DistanzaOrizz:
        return {"Aumenta o diminuisce la distanza orizzontale dei punti", "Distanza orizzontale tra i punti"};
    default: return {"", ""};
    }
}

} // namespace

CalibrazioneSchedina::CalibrazioneSchedina(const char* name, Schedina schedina, int helpContext)
    : ui::Form(name), schedina_(schedina), helpContext_(helpContext) {
    FormLoad = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Activate = [this] { Form_Activate(); };
    FormUnload = [this](int& Cancel) { Form_Unload(Cancel); };
}

void CalibrazioneSchedina::Collega(const Controlli& controlli) {
    c_ = std::make_unique<Controlli>(controlli);
    c_->cmdOk.Click = [this] { cmdOk_Click(); };
    c_->cmdReimposta.Click = [this] { cmdReimposta_Click(); };
    c_->cmdProva.Click = [this] { cmdProva_Click(); };
    c_->cmdEsci.Click = [this] { cmdEsci_Click(); };
    c_->txtAltezzaScheda.Change = [this] { ValoriCambiati(); };
    c_->txtLarghezzaScheda.Change = [this] { ValoriCambiati(); };
    c_->cmdHelp.Click = [this] { cmdHelp_Click(); };
}

void CalibrazioneSchedina::Spinner(Misura misura, ui::UpDown& spinner, ui::Label& valore, int minimo, int massimo,
                                   int iniziale, int passo) {
    spinner.SetMin(minimo);
    spinner.SetMax(massimo);
    spinner.SetValue(iniziale);
    spinner.Increment = passo;
    spinner.Buddy = &valore;
    valore.SetCaption(std::to_string(iniziale));
    auto suggerimenti = SuggerimentiMisura(misura);
    spinner.SetToolTipText(suggerimenti.spinner);
    valore.SetToolTipText(suggerimenti.valore);
    // The label shows the spinner's value and follows every change.
    spinner.Change = [this, &spinner, &valore] {
        valore.SetCaption(std::to_string(spinner.Value()));
        if (c_ && &valore == &c_->lblLarghezzaPunto) lblLarghezzaPunto_Change();
        ValoriCambiati();
    };
    legami_.push_back({misura, &spinner, &valore});
}

void CalibrazioneSchedina::Form_Load() {
    common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
    c_->txtAltezzaScheda.SetText(LeggiTestoSchedina(Misura::Altezza, schedina_));
    c_->txtLarghezzaScheda.SetText(LeggiTestoSchedina(Misura::Larghezza, schedina_));
    for (const auto& l : legami_) {
        // A stored value the spinner does not take leaves it where it stands.
        try {
            l.spinner->SetValue(LeggiMisuraSchedina(l.misura, schedina_));
        } catch (const ui::VbError&) {
        } catch (const vb::Overflow&) {
        }
    }
    c_->cmdProva.SetToolTipText("Stampa una bolletta di prova e salva i parametri attuali");
    c_->cmdReimposta.SetToolTipText("Ripristina tutti i parametri ai valori iniziali");
    DisegnaSchedina();
}

void CalibrazioneSchedina::Form_Resize() {
    common::ImpostaColoriForm(*this);
    common::ApplicaColoreListe(*this);
    DisegnaPunto();
}

void CalibrazioneSchedina::Form_Activate() {
    DisegnaPunto();
    DisegnaSchedina();
}

void CalibrazioneSchedina::Form_Unload(int&) { common::SalvaPosizioneForm(*this, false); }

void CalibrazioneSchedina::lblLarghezzaPunto_Change() { DisegnaPunto(); }

std::vector<std::pair<Misura, std::string>> CalibrazioneSchedina::ValoriInVista() const {
    std::vector<std::pair<Misura, std::string>> valori;
    for (const auto& l : legami_) valori.emplace_back(l.misura, l.valore->Caption());
    // A size must stay a number of twips for the slip prints: anything else stands for the default.
    auto dimensione = [&](Misura misura, const ui::TextBox& box) {
        auto numero = NumeroDaTesto(box.Text());
        valori.emplace_back(misura, numero && *numero >= 1 ? box.Text()
                                                           : std::to_string(PredefinitoSchedina(misura, schedina_)));
    };
    dimensione(Misura::Altezza, c_->txtAltezzaScheda);
    dimensione(Misura::Larghezza, c_->txtLarghezzaScheda);
    return valori;
}

void CalibrazioneSchedina::SalvaParametri() {
    // The measures are one setting: written in one write, never a margin new and the next one old.
    std::vector<common::clsIni::Valore> valori;
    for (const auto& [misura, valore] : ValoriInVista()) valori.push_back({ChiaveSchedina(misura, schedina_), valore});
    common::ScriviImpostazioni(common::SezioneCalibrazioneSchedina, valori);
    // The OK button tells that what the window shows is stored, until the next change.
    c_->cmdOk.SetCaption(DidascaliaSalvato);
}

void CalibrazioneSchedina::ValoriCambiati() {
    if (!c_) return;
    c_->cmdOk.SetCaption(DidascaliaOk);
    DisegnaSchedina();
}

void CalibrazioneSchedina::DisegnaPunto() {
    if (!c_) return;
    auto& s = c_->Picture1.Surface();
    s.ScaleMode = ui::vbTwips;
    c_->Picture1.Cls();
    s.FillStyle = ui::vbFSSolid;
    s.Circle(600, 375, 5 * vb::Val(c_->lblLarghezzaPunto.Caption()));
}

void CalibrazioneSchedina::DisegnaSchedina() {
    const ui::Control* immagine = FindControl("Image1");
    if (!immagine) return;
    picSchedina.Move(immagine->Left(), immagine->Top(), immagine->Width(), immagine->Height());
    picSchedina.SetBackColor(ui::vbWhite);
    picSchedina.Cls();
    if (!c_) return;
    // The slip the boxes show, saved or not: the test print saves them before it prints.
    const MisureInVista inVista(schedina_, ValoriInVista());
    PuntiRaccolti raccolta;
    try {
        int riga = 0;
        StampaProva(riga);
    } catch (const std::exception&) {
        return; // measures the layout cannot use: the page stays blank
    }
    const PaginaSchedina pagina = LeggiPaginaSchedina(schedina_);
    if (pagina.Larghezza <= 0 || pagina.Altezza <= 0) return;
    // A slip printed turned on its page (layout F) is shown as it lies in the hand, along
    // the picture's long side.
    const bool girata = (pagina.Larghezza > pagina.Altezza) != (picSchedina.Width() > picSchedina.Height());
    const double larghezza = girata ? pagina.Altezza : pagina.Larghezza;
    const double altezza = girata ? pagina.Larghezza : pagina.Altezza;
    const double scala = std::min((picSchedina.Width() - 120.0) / larghezza, (picSchedina.Height() - 120.0) / altezza);
    if (scala <= 0) return;
    const double x0 = (picSchedina.Width() - larghezza * scala) / 2;
    const double y0 = (picSchedina.Height() - altezza * scala) / 2;
    auto& s = picSchedina.Surface();
    s.ScaleMode = ui::vbTwips;
    s.FillStyle = ui::vbFSTransparent;
    s.Line(x0, y0, x0 + larghezza * scala, y0 + altezza * scala, ui::RGB(128, 128, 128), ui::LineBox::B);
    // Each box as wide as most of the pitch between two numbers.
    const double passo =
        std::max(60, std::min(LeggiMisuraSchedina(Misura::DistanzaOrizz, schedina_),
                              LeggiMisuraSchedina(Misura::DistanzaVert, schedina_)));
    const double lato = std::max(2 * 15.0, passo * 0.6 * scala);
    // The dots count from the corner of the printable area, the printer's strip in from the
    // sheet's left and upper edges (the calibration takes that strip into its margins): the
    // slip is shown as that printer marks it.
    const ui::PrinterDevice& stampante = ui::ThePrinter().Device();
    const double pixel = 1440.0 / (stampante.Dpi > 0 ? stampante.Dpi : 600);
    const double strisciaX = stampante.PhysicalOffsetX * pixel, strisciaY = stampante.PhysicalOffsetY * pixel;
    for (const auto& [xStampa, yStampa] : raccolta.punti) {
        const double x = xStampa + strisciaX, y = yStampa + strisciaY;
        const double px = girata ? y : x, py = girata ? pagina.Larghezza - x : y;
        const double cx = x0 + px * scala, cy = y0 + py * scala;
        s.Line(cx - lato / 2, cy - lato / 2, cx + lato / 2, cy + lato / 2, ui::RGB(200, 40, 40), ui::LineBox::B);
    }
}

void CalibrazioneSchedina::cmdOk_Click() { SalvaParametri(); }

void CalibrazioneSchedina::cmdReimposta_Click() {
    if (ui::MsgBox("Tutti i parametri saranno reimpostati ai valori di default. Confermi?",
                   ui::vbYesNo + ui::vbDefaultButton2 + ui::vbExclamation, "Conferma") != ui::vbYes)
        return;
    for (const auto& l : legami_) l.spinner->SetValue(PredefinitoSchedina(l.misura, schedina_));
    c_->txtAltezzaScheda.SetText(std::to_string(PredefinitoSchedina(Misura::Altezza, schedina_)));
    c_->txtLarghezzaScheda.SetText(std::to_string(PredefinitoSchedina(Misura::Larghezza, schedina_)));
    DisegnaPunto();
    SalvaParametri();
}

void CalibrazioneSchedina::cmdEsci_Click() { Unload(); }

void CalibrazioneSchedina::cmdHelp_Click() { common::ctx().Guida.HelpContext(helpContext_, ""); }

int CalibrazioneSchedina::LarghezzaPunto() const {
    std::int32_t punto = vb::CLng(vb::Val(c_->lblLarghezzaPunto.Caption()));
    return (punto < 5 || punto > 100) ? PredefinitoSchedina(Misura::Raggio, schedina_) : punto;
}

void CalibrazioneSchedina::cmdProva_Click() {
    auto& printer = ui::ThePrinter();
    const bool girata = schedina_ == Schedina::F;
    int riga = 0;
    std::optional<SlipPrintJob> lavoro;
    // A value the printer refuses, or a printer error, leaves that step undone and the
    // test slip goes on; any other failure ends it.
    auto passo = [&riga](int numero, auto&& azione) {
        riga = numero;
        try {
            azione();
        } catch (const ui::PrinterError& e) {
            if (e.Number != ui::ErrInvalidPropertyValue && e.Number != ui::ErrPrinter) throw;
        } catch (const ui::VbError& e) {
            if (e.Number() != ui::ErrInvalidPropertyValue && e.Number() != ui::ErrPrinter) throw;
        }
    };
    try {
        int raggio = 0;
        bool scelta = false;
        passo(1, [&] { SalvaParametri(); });
        passo(girata ? 2 : 1, [&] { raggio = LarghezzaPunto(); });
        passo(girata ? 3 : 2, [&] {
            // The test slip prints as many copies as the dialog asked for.
            int copie = 1;
            scelta = ScegliStampante(printer, &copie);
            if (scelta) printer.SetCopies(copie);
        });
        // Cancelled: nothing printed, no printer setting changed; the values are stored.
        if (!scelta) return;
        passo(girata ? 4 : 3, [&] { lavoro.emplace(printer); });

        PaginaSchedina pagina{raggio, 0, 0};
        passo(girata ? 11 : 5, [&] {
            std::int32_t altezza = ConvertiIntero(c_->txtAltezzaScheda.Text());
            std::int32_t larghezza = ConvertiIntero(c_->txtLarghezzaScheda.Text());
            // The turned form is wider than high: its height runs across the portrait page.
            pagina.Larghezza = girata ? altezza : larghezza;
            pagina.Altezza = girata ? larghezza : altezza;
        });
        passo(girata ? 4 : 6, [&] { ImpostaPaginaSchedina(printer, pagina, girata); });

        StampaProva(riga);
        passo(girata ? 21 : 22, [&] { lavoro->EndDoc(); });
        lavoro.reset();
    } catch (...) {
        auto err = ErroreStampa();
        // The job is dropped and the printer gets its settings back before the message.
        lavoro.reset();
        ui::MsgBox("Errore " + std::to_string(err.Numero) + " : " + err.Descrizione + " in riga " +
                       std::to_string(riga) + " - Procedura ProvaStampa" + static_cast<char>(schedina_),
                   ui::vbOKOnly);
    }
}

} // namespace bets
