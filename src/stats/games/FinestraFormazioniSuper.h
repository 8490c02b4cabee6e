#pragma once
// What the SuperEnalotto terzine and pairs windows share: the formation and class
// buttons, a delays list up to an end date and a frequencies list over a date range, each
// with its calculate button and summary, and the outputs of both lists.
#include "common/BarraAvanzamento.h"
#include "common/Esecuzione.h"
#include "common/RigheMostrate.h"
#include "common/RisultatoCorsa.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stats {

class FinestraFormazioniSuper : public ui::Form {
public:
    // formazioni: the captions of the formation buttons; the first four are cadenza,
    // decina, figura and quindicina, which take a class number.
    FinestraFormazioniSuper(const char* nome, std::vector<std::string> formazioni);

private:
    std::vector<std::string> formazioni_; // before the buttons, which read it
    std::string descrizione_ = " Tutti i 90 numeri"; // before the label that shows it

public:
    ui::ControlArray<ui::CommandButton> cmdFormazione;
    ui::ControlArray<ui::CommandButton> cmdNumero{ui::Range(0, 9), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdNumero", ui::Rect{120 + 480 * i, 600, 420, 375},
                                                   std::to_string(i), i);
    }};
    ui::Label Label1{*this, "Label1", {120, 1080, 2400, 255}, "La ricerca verrà estesa a :"};
    ui::Label lblDescrizione{*this, "lblDescrizione", {2580, 1080, 3600, 255}, descrizione_};
    ui::ComboBox cboNumeroRisultati{*this, "cboNumeroRisultati", {6300, 1050, 1800, 315}};
    ui::ControlArray<ui::CommandButton> cmdCalcola{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::CommandButton>(*this, "cmdCalcola", ui::Rect{120, 1500 + 480 * i, 1800, 375},
                                                   i == 0 ? "Ritardi" : "Frequenze", i);
    }};
    ui::Label Label2{*this, "Label2", {2040, 1560, 300, 255}, "al"};
    ui::DatePicker DTPickerARit{*this, "DTPickerARit", {2400, 1530, 1400, 315}};
    ui::Label Label4{*this, "Label4", {2040, 2040, 360, 255}, "Dal"};
    ui::DatePicker DTPickerDa{*this, "DTPickerDa", {2400, 2010, 1400, 315}};
    ui::Label Label7{*this, "Label7", {3900, 2040, 300, 255}, "al"};
    ui::DatePicker DTPickerA{*this, "DTPickerA", {4260, 2010, 1400, 315}};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {7000, 2460, 495, 495}};
    ui::CommandButton cmdPrintToFile{*this, "cmdPrintToFile", {7540, 2460, 495, 495}};
    ui::CommandButton cmdGioca{*this, "cmdGioca", {8080, 2460, 495, 495}};
    ui::CommandButton cmdHelp{*this, "cmdHelp", {8620, 2460, 495, 495}};
    common::BarraAvanzamento ProgressBar1{*this, {120, 2580, 6700, 240}};
    ui::ControlArray<ui::ListView> ListView{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::ListView>(*this, "ListView", ui::Rect{120 + 4620 * i, 3300, 4500, 5400}, i);
    }};
    ui::ControlArray<ui::Label> lblEstrazioniConsiderate{ui::Range(0, 1), [this](int i) {
        return std::make_unique<ui::Label>(*this, "lblEstrazioniConsiderate", ui::Rect{120 + 4620 * i, 8760, 4500, 255},
                                           "", i);
    }};

protected:
    // Wide enough for a row of formation buttons that show their whole captions.
    int LarghezzaFinestra() const { return std::max(9240, 240 + 1250 * static_cast<int>(formazioni_.size())); }
    // Formation button i chosen: its Tag "1" and every other "", no class number chosen,
    // the class buttons of its type enabled, the description shown, both lists emptied.
    void SceltaFormazione(int i, const std::string& descrizione);
    // The chosen formation button (the first with Tag "1"), and its class number, -1 for
    // every class or a formation without classes.
    int FormazioneScelta() const;
    int ClasseScelta() const;
    // Both lists emptied, the outputs disabled.
    void SvuotaListe();
    // The period of list k: for the delays list the saved start of the SuperEnalotto
    // analyses (predefinito when unset; a start that names no draw is draw 1) and the
    // end picker; for the frequencies list the two pickers. Every picker's date is
    // searched whatever k; false after a refused date (its message shown) or, after
    // "La data fine ricerca non può essere inferiore alla data inizio ", an end not
    // after the start. List k and its summary are emptied once the dates are found.
    bool PeriodoLista(int k, const char* predefinito, std::int32_t& inizio, std::int32_t& fine);
    // What heads the printout and the report of both lists: the formation, the three pickers'
    // dates and the restrictions.
    struct Testata {
        std::string Descrizione, DataRitardi, DataDa, DataA, Restrizioni;
    };
    // Runs list k's calculation, calcola(avanzamento, stop), through the runner: Esc or the
    // close box stops it, the bar follows the draws it has passed. The run keeps the heading
    // the window shows as it starts, which the outputs read for list k's rows.
    template <class F>
    auto CalcolaLista(int k, F&& calcola) {
        common::OpzioniEsecuzione o;
        o.Esc = true;
        o.Barra = &ProgressBar1;
        auto esito = common::Esegui(*this, o, corse_[static_cast<std::size_t>(k)], TestataOra(),
                                    [&](common::Esecuzione& e, const Testata&) {
                                        return calcola([&e](std::int32_t v) { e.Progresso(v); }, [&e] { return e.Stop(); });
                                    });
        if (esito.Mostrabile()) ultima_ = k;
        return esito;
    }
    // The heading of the rows shown: each list's dates from its own run, those of a list that
    // shows no row from the other's; the formation and the restrictions of the last run shown.
    // Nothing while neither list shows a row.
    std::optional<Testata> TestataMostrata() const;
    // That heading written into an output's record m (its formation, three dates and
    // restrictions); false, m left as it was, while neither list shows a row.
    template <class M>
    bool MettiTestata(M& m) const {
        const std::optional<Testata> t = TestataMostrata();
        if (!t) return false;
        m.Descrizione = t->Descrizione;
        m.DataRitardi = t->DataRitardi;
        m.DataDa = t->DataDa;
        m.DataA = t->DataA;
        m.Restrizioni = t->Restrizioni;
        return true;
    }

private:
    Testata TestataOra() const;

protected:
    // Whether a printout of that many pages goes ahead: beyond 700 it is refused, beyond
    // senzaDomanda the user is asked (prefisso + pages + " pagine. Stampi ugualmente ?").
    static bool PagineConfermate(int pagine, int senzaDomanda, const std::string& prefisso);
    // The rows asked in the results list ("50 Risultati" gives 50).
    int RisultatiChiesti() const;
    // Adds a row to list k and keeps it as shown: its text, then its sub-items.
    ui::ListItem& AggiungiRiga(int k, const std::string& testo, const std::vector<std::string>& celle);
    // The rows of both lists in their current order, each row's text and sub-items
    // 1..colonne ("" where a row has fewer).
    std::array<std::vector<std::vector<std::string>>, 2> RigheMostrate(int colonne) const;
    // The description shown over the lists, kept as it is shown.
    void MostraDescrizione(const std::string& descrizione);
    const std::string& Descrizione() const { return descrizione_; }

private:
    std::array<common::RigheMostrate<std::vector<std::string>>, 2> mostrate_;
    std::array<common::RisultatoCorsa<Testata>, 2> corse_;
    int ultima_ = 0;
};

} // namespace stats
