/*
 * Collects cinquine in a list, counts what they contain by one of four checks, and prints or saves
 * the counts. Other windows add entries through AggiungiCinquine; cmdCalcola_Click then passes the
 * list to VerificaCinquine and puts the result both in ListView1 and in righe_. The list view
 * decides whether there is anything to output, while the output itself is read from righe_, so the
 * two must be filled together.
 */
#include "archive/browser/frmInput.h"

#include "common/StampaProtetta.h"
#include "archive/browser/VerificaCinquine.h"
#include "archive/browser/frmRicercaNumeriLaterali.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

#include <algorithm>

namespace archive {

namespace {
const char* const Bordo = "*-------------------*";
const char* const BordoTriplo = "*-------------------*-------------------*-------------------*";
constexpr int RighePagina = 55;

// Code of the lateral search's wheel for the file names: "Tu" when there is none.
std::string SiglaRuotaLaterale() {
    // With several such windows open the last one in the list wins; a number outside 0 to 11 falls
    // back to 0 so that the lookup stays in range.
    int ruota = 0;
    for (ui::Form* f : ui::app().Forms())
        if (auto* laterali = dynamic_cast<frmRicercaNumeriLaterali*>(f))
            ruota = laterali->RuotaNascosta;
    if (ruota < 0 || ruota > 11) ruota = 0;
    return common::ctx().SigleRuote[static_cast<std::size_t>(ruota)];
}
} // namespace

frmInput::frmInput() : ui::Form(FormName) {
    SetCaption("Verifica cinquine");
    SetClientSize(6900, 6000);
    lstCinquine.SetFont({"Courier New", 9});
    ListView1.SetFont({"Arial", 8});
    ListView1.AddColumn("Ambo", 1700);
    ListView1.AddColumn("Presenze", 1700);
    cboTipoVerifica.Style = 2;
    // An entry's position is the type passed to VerificaCinquine and the index into the file names
    // in cmdPrintToFile_Click, so the order here must match both.
    for (const char* t : {"Verifica ambi", "Verifica ambi in decina", "Verifica estratti", "Verifica estratti in decina"})
        cboTipoVerifica.AddItem(t);
    FormLoad = [this] { Form_Load(); };
    // Printout and file take their heading from the current choice, so results of the former type
    // are dropped from view and can't go out under the wrong one.
    cboTipoVerifica.Click = [this] { ListView1.Clear(); };
    cmdCalcola.Click = [this] { cmdCalcola_Click(); };
    lstCinquine.DblClick = [this] { lstCinquine_DblClick(); };
    cmdElimina.Click = [this] { cmdElimina_Click(); };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmInput::Form_Load() {
    common::ctx().FormCorrente = this;
    common::ImpostaColoriForm(*this);
    cboTipoVerifica.SetListIndex(0);
}

std::vector<std::string> frmInput::Cinquine() const {
    std::vector<std::string> voci;
    for (int i = 0; i < lstCinquine.ListCount(); ++i) voci.push_back(lstCinquine.List(i));
    return voci;
}

void frmInput::MostraConteggio() { lblCinquinePresenti.SetCaption(std::to_string(lstCinquine.ListCount())); }

// Entries are added after those already there, with no check for duplicates, and the last one is
// selected. An empty vector just shows the window.
void frmInput::AggiungiCinquine(const std::vector<std::string>& cinquine, ui::Form* proprietario) {
    for (const auto& c : cinquine) lstCinquine.AddItem(c);
    Show(ui::vbModeless, proprietario);
    if (lstCinquine.ListCount() > 0) lstCinquine.SetListIndex(lstCinquine.ListCount() - 1);
    MostraConteggio();
}

void frmInput::cmdCalcola_Click() {
    if (lstCinquine.ListCount() == 0) return;
    // With nothing selected ListIndex is -1, which counts here as the first type.
    const int tipo = std::max(0, cboTipoVerifica.ListIndex());
    ListView1.Clear();
    const auto [prima, seconda] = IntestazioniVerifica(tipo);
    ListView1.ColumnHeaders()[0].Text = prima;
    ListView1.ColumnHeaders()[1].Text = seconda;
    righe_ = VerificaCinquine(Cinquine(), tipo);
    for (const auto& r : righe_) ListView1.Add(r.Testo, {r.Conteggio});
}

void frmInput::lstCinquine_DblClick() {
    const int i = lstCinquine.ListIndex();
    if (i < 0) return;
    // The second button, No, is the default, so pressing Enter by habit deletes nothing.
    if (ui::MsgBox("Confermi la cancellazione della cinquina " + lstCinquine.List(i) + "?",
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, "Conferma") != ui::vbYes)
        return;
    lstCinquine.RemoveItem(i);
    MostraConteggio();
}

void frmInput::cmdElimina_Click() {
    lstCinquine.Clear();
    ListView1.Clear();
    lblCinquinePresenti.SetCaption("0");
}

void frmInput::cmdStampa_Click() {
    // Tests the list view because clearing it leaves righe_ filled with the last results.
    if (common::RifiutaStampaVuota(ListView1.Count() == 0)) return;
    const int tipo = std::max(0, cboTipoVerifica.ListIndex());
    const bool tre = tipo == VerificaAmbi || tipo == VerificaEstratti;
    const std::string testata = IntestazioneBloccoVerifica(tipo);
    common::StampaConDialogo([&](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 12;
        for (int copia = 1; copia <= copie; ++copia) {
            if (copia > 1) p.NewPage();
            // Entries column by column, three blocks a page: 55 lines a block, or the lines the
            // paper holds under the page head when that is fewer.
            for (int primo = 1; primo <= ListView1.Count();) {
                // The first page of a later copy already had its page break from the outer loop.
                if (primo > 1) p.NewPage();
                p.Font.Bold = true;
                p.Print();
                p.Tab(6);
                p.Print(tre ? BordoTriplo : Bordo);
                p.Tab(6);
                // The repeats drop their first character, so that neighbouring blocks share one
                // border as in BordoTriplo.
                p.Print(tre ? testata + testata.substr(1) + testata.substr(1) : testata);
                p.Tab(6);
                p.Print(tre ? BordoTriplo : Bordo);
                p.Print();
                p.Font.Bold = false;
                // Asked once the head is printed, since the head uses part of the page. It has to
                // be at least 1 for primo to advance.
                const int righe = common::RigheCheStanno(p, RighePagina);
                for (int g = primo; g < primo + righe; ++g) {
                    for (int blocco = 0; blocco < 3; ++blocco) {
                        // Entries count from 1 and run down each block. With 55 lines, the first
                        // line holds entries 1, 56 and 111, the page ends at 165 and the next
                        // starts at 166; places past the last entry stay blank.
                        const auto voce = static_cast<std::size_t>(g + righe * blocco);
                        if (voce > righe_.size()) continue;
                        const RigaVerifica& riga = righe_[voce - 1];
                        p.Tab(8 + 20 * blocco);
                        p.PrintInline(riga.Testo);
                        p.Tab(19 + 20 * blocco);
                        p.PrintInline(riga.Conteggio);
                    }
                    p.Print();
                }
                primo += 3 * righe;
            }
        }
    });
}

void frmInput::cmdPrintToFile_Click() {
    static const char* const nomi[] = {"Verifica_presenza_ambi_", "Verifica_ambi_in_decina_",
                                       "Verifica_presenza_estratti_", "Verifica_estratti_in_decina_"};
    // Keeps the index within the four names, also when nothing is selected.
    const int tipo = std::clamp(cboTipoVerifica.ListIndex(), 0, 3);
    const std::string file = common::ChiediFileRapporto(ListView1.Count() == 0, nomi[tipo] + SiglaRuotaLaterale());
    if (file.empty()) return;
    std::vector<std::string> righe{std::string(10, ' '), Bordo, IntestazioneBloccoVerifica(tipo), Bordo};
    for (const RigaVerifica& voce : righe_) {
        // Each line stays 20 characters wide, because every replacement swaps equal lengths. The
        // text starts at offset 2 and the count at 12; the count is written second, so it
        // overwrites a text of more than ten characters from there on.
        std::string r(20, ' ');
        r.replace(2, std::min<std::size_t>(voce.Testo.size(), 18), voce.Testo.substr(0, 18));
        r.replace(12, std::min<std::size_t>(voce.Conteggio.size(), 8), voce.Conteggio.substr(0, 8));
        righe.push_back(r);
    }
    common::ScriviRapporto(file, righe);
}

} // namespace archive
