#pragma once
// What the Lotto and SuperEnalotto draw input windows share: the same controls behave the
// same in both, so their set-up, browsing, date handling and the steps around a save
// live here once. The templates take the window itself because both name their controls
// alike.
#include "archive/maintenance/InputEstrazioni.h"
#include "common/ArchivioLotto.h"
#include "common/RapportoTesto.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Palette.h"
#include "ui/Platform.h"
#include "vb/vb.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archive::inputcomune {

using ui::Bianco, ui::CianoChiaro;
inline constexpr const char* Conferma = "Conferma";

// The leading digits of a box's text; stops early so a long paste cannot overflow.
int Numero(const std::string& testo);

// Kept for the whole run (one program folder): a later opening shows the draw last shown.
struct Memoria {
    std::string percorso;
    bool inizializzato = false;
    std::int32_t cod = 0;
};
// Forgets m when the program folder changed since it was filled.
Memoria& Aggiorna(Memoria& m);

// Properties every control of the window starts with; only the boxes' alignment differs.
template <class F>
void ImpostaControlli(F& f, int allineamento) {
    for (auto& [k, box] : f.txtEstratto) {
        box->Alignment = allineamento;
        box->MaxLength = 2;
        box->Locked = true;
    }
    for (ui::TextBox* t : {&f.txtGiorno, &f.txtMese, &f.txtAnno}) t->Locked = true;
    f.txtGiorno.SetToolTipText("Giorno estrazione");
    f.txtMese.SetToolTipText("Mese estrazione");
    f.txtAnno.SetToolTipText("Anno estrazione");
    f.cmdPrecedente.SetToolTipText("-1 estrazione oppure diminuisce di 1 giorno la data");
    f.cmdSuccessiva.SetToolTipText("+1 estrazione oppure aumenta di 1 giorno la data");
    f.Slider1.SetMin(1);
    f.Slider1.SmallChange = 1;
    f.Slider1.LargeChange = 10;
    f.Slider1.SetToolTipText("Slider numero estrazione");
    f.cboGiornoSettimana.Style = 2;
    f.cboGiornoSettimana.SetEnabled(false);
    f.Text1.MultiLine = true;
    f.Text1.Locked = true;
    f.Text1.SetFont(ui::Font{"Courier New", 10});
    f.Text1.SetToolTipText("Puoi incollare qui (CTRL-V) una estrazione memorizzata negli appunti, "
                           "quindi premi \"Inserisci\"");
    f.cmdInserisci.SetEnabled(false);
    f.cmdInserisci.SetToolTipText("Inserisci i dati presenti nella finestra di testo");
    f.cmdCancella.SetEnabled(false);
    f.cmdCancella.SetToolTipText("Cancella i dati presenti nella finestra di testo");
    f.cmdAiuto.SetToolTipText("Aiuto");
    f.cmdNuova.SetToolTipText("Nuova estrazione");
    f.cmdMemorizza.SetEnabled(false);
    f.cmdMemorizza.SetToolTipText("memorizza estrazione");
    f.cmdCorreggi.SetToolTipText("Correggi estrazione");
    f.cmdEsci.SetToolTipText("Esci");
}

// True, with the message and the box's text selected for correcting, when box k holds a
// number out of range; empty and "0" stand for a missing number.
template <class F>
bool RifiutaNumero(F& f, int k) {
    ui::TextBox& box = f.txtEstratto[k];
    int v = Numero(box.Text());
    if (v >= 0 && v <= 90) return false;
    ui::MsgBox("inserisci un numero tra 1 e 90 !", ui::vbExclamation, ui::app().Title);
    box.SelStart = 0;
    box.SelLength = static_cast<int>(box.Text().size());
    return true;
}

// Focus selects a box's number, Enter is swallowed, and a number out of range is refused.
template <class F>
void CollegaCaselle(F& f) {
    f.txtEstratto.On(&ui::TextBox::GotFocus, [&f](int k) {
        if (f.txtEstratto[k].Locked) return;
        f.txtEstratto[k].SelStart = 0;
        f.txtEstratto[k].SelLength = 2;
    });
    for (auto& [k, box] : f.txtEstratto) box->KeepsReturn = true;
    f.txtEstratto.On(&ui::TextBox::KeyPress, [&f](int k, int& KeyAscii) {
        if (ui::AvantiConInvio(f.txtEstratto[k], KeyAscii)) return;
        KeyAscii = common::FiltraTastoNumerico(KeyAscii, false, false);
    });
    f.txtEstratto.On(&ui::TextBox::Validate, [&f](int k, int& Cancel) {
        if (RifiutaNumero(f, k)) Cancel = 1;
    });
}

// The date in the three date boxes, 0 when they do not hold one.
template <class F>
std::int32_t DataMostrata(const F& f) {
    std::int32_t d = 0;
    if (!common::DataRecord(f.txtGiorno.Text() + f.txtMese.Text() + f.txtAnno.Text(), d)) return 0;
    return d;
}

template <class F>
void ImpostaData(F& f, std::int32_t data) {
    int y, m, d;
    vb::SplitDate(data, y, m, d);
    f.txtMese.SetText(vb::Format(m, "00"));
    f.txtAnno.SetText(vb::Format(y, "0000"));
    f.txtGiorno.SetText(vb::Format(d, "00"));
    f.lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(data)));
}

// Entry mode frees the date and the save; browsing frees the slider and the mode buttons.
template <class F>
void ImpostaModifica(F& f, bool attiva) {
    f.cboGiornoSettimana.SetEnabled(attiva);
    f.cmdMemorizza.SetEnabled(attiva);
    f.Slider1.SetEnabled(!attiva);
    f.cmdNuova.SetEnabled(!attiva);
    f.cmdCorreggi.SetEnabled(!attiva);
    for (ui::TextBox* t : {&f.txtGiorno, &f.txtMese, &f.txtAnno}) t->SetBackColor(attiva ? Bianco : CianoChiaro);
}

template <class F>
void Cancella(F& f) {
    f.Text1.SetText("");
    for (auto& [k, box] : f.txtEstratto) box->SetText("");
}

// Opens the first quante number boxes for typing; svuota empties every box.
template <class F>
void ApriCaselle(F& f, int quante, bool svuota) {
    for (auto& [k, box] : f.txtEstratto) {
        if (k <= quante) {
            box->Locked = false;
            box->SetBackColor(Bianco);
        }
        if (svuota) box->SetText("");
    }
}

// The steps both windows take alike on their own members; each window names its
// Finestra as a friend. F keeps Cod (the draw shown) and its record Estrazione,
// AnnoUltimoInserimento, its handlers, AggiornaContatori, Valore(k) and Ricordo(), and
// reads its game's archive through Quante(), Leggi(cod), DataDi(cod, data) and NumeroDi(cod).
template <class F>
struct Finestra {
    static bool ModoNuova(const F& f) { return f.cmdInserisci.Enabled(); }
    static bool ModoConsulta(const F& f) { return f.txtEstratto[1].Locked; }

    static void Collega(F& f) {
        f.FormLoad = [&f] { f.Form_Load(); };
        f.FormUnload = [&f](int& Cancel) { f.Form_Unload(Cancel); };
        f.cmdNuova.Click = [&f] { f.cmdNuova_Click(); };
        f.cmdCorreggi.Click = [&f] { f.cmdCorreggi_Click(); };
        f.cmdMemorizza.Click = [&f] { f.cmdMemorizza_Click(); };
        f.cmdPrecedente.Click = [&f] { Precedente(f); };
        f.cmdSuccessiva.Click = [&f] { Successiva(f); };
        f.cmdInserisci.Click = [&f] { f.cmdInserisci_Click(); };
        f.cmdCancella.Click = [&f] { Cancella(f); };
        f.cmdAiuto.Click = [] { common::ctx().Guida.HelpContext(1010); };
        f.cmdEsci.Click = [&f] { f.Unload(); };
        f.Slider1.Change = [&f] {
            f.Cod = f.Slider1.Value();
            MostraEstrazione(f);
        };
        f.txtGiorno.Change = [&f] {
            if (f.txtMese.Text().empty() || f.txtAnno.Text().empty()) return;
            if (std::int32_t d = DataMostrata(f)) f.lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(d)));
        };
        CollegaCaselle(f);
    }

    // Shows stored draw Cod (read by Leggi): its date, its numbers (MostraNumeri fills the
    // boxes and answers its number in the year), its weekday; the window remembers it for
    // its next opening.
    // The draw's number in its year, shown and kept: a new draw is stored with it.
    static void MostraNumeroAnno(F& f, int numero) {
        f.NumeroAnnoMostrato = numero;
        f.lblNumeroAnnoEstraz.SetCaption(std::to_string(numero));
    }

    static void MostraEstrazione(F& f) {
        if (f.inMostra_) return;
        if (f.Cod < 1 || f.Cod > f.Quante()) return;
        f.inMostra_ = true;
        F::Ricordo().cod = f.Cod;
        f.Estrazione = f.Leggi(f.Cod);
        std::string data(f.Estrazione.Data, 8);
        f.txtMese.SetText(data.substr(2, 2));
        f.txtAnno.SetText(data.substr(4, 4));
        f.txtGiorno.SetText(data.substr(0, 2));
        MostraNumeroAnno(f, f.MostraNumeri());
        f.lblAnnoEstrazione.SetCaption(" / " + f.txtAnno.Text());
        f.Slider1.SetValue(f.Cod);
        if (std::int32_t d = DataMostrata(f)) f.lblGiornoEstraz.SetCaption(vb::NomeGiorno(vb::Weekday(d)));
        int g = f.Estrazione.GiornoSettimana - '1';
        if (g >= 0 && g <= 6) f.cboGiornoSettimana.SetListIndex(g);
        f.inMostra_ = false;
    }

    // The load up to the first draw shown.
    static void Carica(F& f) {
        common::ctx().FormCorrente = &f;
        common::ImpostaColoriForm(f);
        f.cboGiornoSettimana.Clear();
        for (int g = 1; g <= 7; ++g) f.cboGiornoSettimana.AddItem(vb::NomeGiorno(g));
        f.cboGiornoSettimana.SetListIndex(0);
        f.AggiornaContatori();
        MostraEstrazione(f);
    }

    // A new draw in quante boxes, dated on the next drawing day after the last stored
    // draw and numbered after it in its year.
    static void Nuova(F& f, int quante) {
        ApriCaselle(f, quante, true);
        f.Text1.Locked = false;
        f.Text1.SetBackColor(Bianco);
        ImpostaModifica(f, true);
        f.cmdInserisci.SetEnabled(true);
        f.cmdCancella.SetEnabled(true);
        f.Cod = f.Quante();
        std::int32_t ultima = 0;
        int numero = 0, annoUltima = 0;
        if (f.Cod >= 1 && f.DataDi(f.Cod, ultima)) {
            numero = f.NumeroDi(f.Cod);
            int m, d;
            vb::SplitDate(ultima, annoUltima, m, d);
        } else {
            // An empty archive: its first draw is proposed from the first day of this year.
            int anno, m, d;
            vb::SplitDate(common::Oggi(), anno, m, d);
            ultima = vb::DateSerial(anno, 1, 1) - 1;
        }
        std::int32_t nuova =
            ProssimaDataEstrazione(ultima, common::LeggiIni("", "Options", "Giorni estrazione", "NNYNYYY"));
        ImpostaData(f, nuova);
        int anno = Numero(f.txtAnno.Text());
        MostraNumeroAnno(f, anno == annoUltima ? numero + 1 : 1);
        f.lblAnnoEstrazione.SetCaption(" / " + f.txtAnno.Text());
        f.cboGiornoSettimana.SetListIndex(vb::Weekday(nuova) - 1);
        f.txtEstratto[1].SetFocus();
    }

    static void Correggi(F& f, int quante) {
        ApriCaselle(f, quante, false);
        ImpostaModifica(f, true);
        f.txtEstratto[1].SetFocus();
    }

    // Browsing: the draw before; a new draw's date a day back, never onto the last
    // stored one; a corrected draw's date a day back, never onto the draw before.
    static void Precedente(F& f) {
        if (f.Cod <= 1) return;
        std::int32_t mostrata = DataMostrata(f);
        if (ModoNuova(f)) {
            std::int32_t ultima;
            if (!f.DataDi(f.Cod, ultima)) return;
            if (mostrata - 1 > ultima) ImpostaData(f, mostrata - 1);
            if (Numero(f.txtAnno.Text()) == f.AnnoUltimoInserimento) {
                MostraNumeroAnno(f, f.NumeroDi(f.Cod) + 1);
                f.lblAnnoEstrazione.SetCaption(" / " + f.txtAnno.Text());
            }
        } else if (ModoConsulta(f)) {
            --f.Cod;
            MostraEstrazione(f);
        } else {
            std::int32_t precedente;
            if (f.DataDi(f.Cod - 1, precedente) && mostrata - 1 > precedente) ImpostaData(f, mostrata - 1);
        }
    }

    // Browsing: the draw after; a new draw's date a day on; a corrected draw's date a
    // day on, never onto the draw after.
    static void Successiva(F& f) {
        std::int32_t mostrata = DataMostrata(f);
        if (ModoNuova(f)) {
            if (!mostrata) return;
            ImpostaData(f, mostrata + 1);
            if (Numero(f.txtAnno.Text()) != f.AnnoUltimoInserimento) {
                MostraNumeroAnno(f, 1);
                f.lblAnnoEstrazione.SetCaption(" / " + f.txtAnno.Text());
            }
        } else if (ModoConsulta(f)) {
            if (f.Cod < f.Quante()) {
                ++f.Cod;
                MostraEstrazione(f);
            }
        } else if (f.Cod == f.Quante()) {
            ImpostaData(f, mostrata + 1);
        } else {
            std::int32_t successiva;
            if (f.DataDi(f.Cod + 1, successiva) && mostrata + 1 < successiva) ImpostaData(f, mostrata + 1);
        }
    }

    // The pasted text into the boxes, value by value; a value out of 1..90 or longer
    // than cifre stops it, its box emptied.
    static void Inserisci(F& f, std::vector<std::string> (*dividi)(std::string_view), std::size_t cifre) {
        const std::string& testo = f.Text1.Text();
        if (testo.size() < 10) return;
        std::vector<std::string> token = dividi(testo);
        for (std::size_t i = 0; i < token.size(); ++i) {
            int k = static_cast<int>(i) + 1;
            f.txtEstratto[k].SetText(token[i]);
            int v = Numero(token[i]);
            if (token[i].size() > cifre || v < 1 || v > 90) {
                f.txtEstratto[k].SetText("");
                ui::MsgBox("Valori incongruenti - Non è possibile decodificare  (tutto o in parte) il testo copiato !",
                           ui::vbCritical, "Errore");
                return;
            }
        }
    }

    // The checks and questions before a save of the first quante boxes: all empty takes the pasted
    // text first; missing numbers, then (when at most one is missing) repeated ones as
    // doppio tells. False when the user stopped the save or a box or the date was refused.
    template <class Doppio>
    static bool ConfermaSalvataggio(F& f, int quante, Doppio doppio, const char* domandaDoppi) {
        auto mancanti = [&] {
            int n = 0;
            for (int k = 1; k <= quante; ++k) n += f.Valore(k) == 0;
            return n;
        };
        // A box out of range keeps the focus, so the save can't be reached while one
        // refuses: without a focus change (a paste, a script) the boxes it writes are checked here.
        for (int k = 1; k <= quante; ++k)
            if (f.Scritta(k) && RifiutaNumero(f, k)) {
                ui::Fuoco(f.txtEstratto[k]);
                return false;
            }
        if (DataMostrata(f) > common::Oggi()) {
            ui::MsgBox("La data dell'estrazione è successiva alla data di oggi !", ui::vbExclamation,
                       "Input estrazioni");
            return false;
        }
        int m = mancanti();
        if (m == quante) {
            f.cmdInserisci_Click();
            m = mancanti();
        }
        const int stile = ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2;
        bool controllaDoppi = true;
        if (m == 1) {
            if (ui::MsgBox("Manca 1 numero. Memorizzi ugualmente ?", stile, Conferma) != ui::vbYes) return false;
        } else if (m > 1) {
            if (ui::MsgBox("Mancano alcuni numeri. Memorizzi ugualmente ?", stile, Conferma) != ui::vbYes) return false;
            controllaDoppi = false;
        }
        return !controllaDoppi || !doppio() || ui::MsgBox(domandaDoppi, stile, Conferma) == ui::vbYes;
    }

    // After a save: back to browsing, on the stored draw.
    static void DopoSalvataggio(F& f) {
        for (auto& [k, box] : f.txtEstratto) {
            box->Locked = true;
            box->SetBackColor(CianoChiaro);
        }
        f.Text1.Locked = true;
        f.Text1.SetBackColor(CianoChiaro);
        f.Text1.SetText("");
        f.cmdInserisci.SetEnabled(false);
        f.cmdCancella.SetEnabled(false);
        ImpostaModifica(f, false);
        common::AggiornaUltimaEstrazione();
        F::Ricordo().cod = f.Cod;
        f.AggiornaContatori();
        MostraEstrazione(f);
        f.Slider1.SetEnabled(true);
    }

    // Closing during an entry with a number typed in its first quante boxes offers the save.
    static void Chiudi(F& f, int& Cancel, int quante) {
        if (!f.cmdMemorizza.Enabled()) return;
        bool qualcosa = false;
        for (int k = 1; k <= quante && !qualcosa; ++k) qualcosa = f.Valore(k) != 0;
        if (!qualcosa) return;
        int risposta = ui::MsgBox("Salvare i dati prima di chiudere?", ui::vbYesNoCancel | ui::vbQuestion,
                                  "Input estrazioni");
        if (risposta == ui::vbCancel) Cancel = 1;
        // A save stopped by one of its questions or refused keeps the entry open, so nothing typed is lost.
        else if (risposta == ui::vbYes && !f.cmdMemorizza_Click()) Cancel = 1;
    }
};

} // namespace archive::inputcomune
