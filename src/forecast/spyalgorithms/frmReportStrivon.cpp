/*
 * Two windows that show finished results and send them to the printer or to a text file: one a
 * plain list of report lines, the other a nine-column grid of wins. Each keeps the rows as
 * received in its own righe_ and puts a converted copy on screen, so paper and file are made from
 * the kept rows. The grid's heading on paper and in the file comes from the texts given to
 * Descrivi, its rows from Riempi, so both calls belong before either output.
 */
#include "forecast/spyalgorithms/frmReportStrivon.h"

#include "common/RapportoTesto.h"
#include "common/RighePagina.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <cmath>

namespace forecast::strivon {

frmReportStrivon::frmReportStrivon() : ui::Form(FormName) {
    SetCaption("Strivon By Verdane - Riepilogo della tecnica selezionata");
    SetClientSize(8640, 6120);
    // The font is changed on a copy, so it takes effect only when handed back with SetFont. A
    // fixed-pitch face keeps text aligned with spaces in its columns.
    ui::Font carattere = lstReport.Font();
    carattere.Name = "Courier New";
    lstReport.SetFont(carattere);
    FormLoad = [this] { common::ImpostaColoriForm(*this); };
    ui::ChiudeLaFinestra(cmdOk);
    // Does nothing until an owner sets Dettaglio, since calling an empty std::function would
    // throw.
    cmdDettaglio.Click = [this] {
        if (Dettaglio) Dettaglio();
    };
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmReportStrivon::Mostra(const std::vector<std::string>& righe) {
    righe_ = righe;
    lstReport.Clear();
    // The screen's words; the printout and the file keep the report's lines.
    for (const std::string& r : righe) lstReport.AddItem(vb::ComeSulloSchermo(r));
}

void frmReportStrivon::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(righe_.empty())) return;
    common::StampaConDialogo([this](ui::Printer& p, int copie) {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        // Left margin of two characters, measured after the font is set because the width depends
        // on it.
        const double colonna = 2 * p.TextWidth("W");
        for (int copia = 1; copia <= copie; ++copia) {
            // Only from the second copy on, so the first does not start with a blank sheet.
            if (copia > 1) p.NewPage();
            p.Print("");
            for (const std::string& r : righe_) {
                p.CurrentX = colonna;
                p.Print(r);
            }
        }
    });
}

void frmReportStrivon::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(righe_.empty(), "ReportStrivon");
    if (file.empty()) return;
    common::ScriviRapporto(file, righe_);
}

frmDettaglioStrivon::frmDettaglioStrivon() : ui::Form(FormName) {
    SetCaption("Strivon by Verdane - Dettaglio delle vincite ottenute");
    SetClientSize(11640, 6480);
    // The order must match the fields of RigaDettaglio: Riempi puts r[0] in the first column and
    // r[8] in the last.
    for (const auto& [titolo, larghezza] : {std::pair{"Sortita condizione", 1500}, {"Ruota", 900}, {"Numeri in gioco", 3000},
                                           {"Ambata", 800}, {"Ambo", 1000}, {"Data esito", 1200}, {"Colpo", 700},
                                           {"Ruota esito", 1100}, {"Prog.", 800}})
        lvDettaglioVincite.AddColumn(titolo, larghezza);
    FormLoad = [this] { common::ImpostaColoriForm(*this); };
    ui::ChiudeLaFinestra(cmdOk);
    cmdStampa.Click = [this] { cmdStampa_Click(); };
    cmdPrintToFile.Click = [this] { cmdPrintToFile_Click(); };
}

void frmDettaglioStrivon::Riempi(const std::vector<RigaDettaglio>& righe) {
    lvDettaglioVincite.Clear();
    // Replaced together with the grid, so grid row i is righe_[i - 1]. Printout and file rely on
    // this: they count the grid's rows but read the text through Riga.
    righe_ = righe;
    // On screen the validity positions read "in  1°  3° pos."; the printout and the file keep the rows.
    const auto g = [](const std::string& t) { return vb::OrdinaliConGrado(t); };
    for (const RigaDettaglio& r : righe)
        lvDettaglioVincite.Add(g(r[0]), {g(r[1]), g(r[2]), g(r[3]), g(r[4]), g(r[5]), g(r[6]), g(r[7]), g(r[8])});
}

void frmDettaglioStrivon::Descrivi(const std::string& descrizione, const std::string& descrizione2) {
    descrizione_ = descrizione;
    descrizione2_ = descrizione2;
    lblDescrizione.SetCaption(descrizione);
    lblDescrizione2.SetCaption(descrizione2);
}

// Rows are counted from 1, so Riga(1) is righe_[0]. With 0 or a number past the end, at() throws
// std::out_of_range.
RigaDettaglio frmDettaglioStrivon::Riga(int i) const { return righe_.at(static_cast<std::size_t>(i - 1)); }

void frmDettaglioStrivon::cmdStampa_Click() {
    if (common::RifiutaStampaVuota(lvDettaglioVincite.Count() == 0)) return;
    common::StampaConDialogo([this](ui::Printer& p, int copie) {
        // Landscape for the wide rows, portrait again for whoever prints next.
        struct Verticale {
            ui::Printer& p;
            // As a destructor it runs on every way out of the lambda, including an exception
            // thrown halfway through the printing.
            ~Verticale() { p.SetOrientation(ui::vbPRORPortrait); }
        } verticale{p};
        p.SetOrientation(ui::vbPRORLandscape);
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        const double carattere = p.TextWidth("W");
        const auto testata = IntestazioneDettaglio(descrizione_, descrizione2_);
        // Columns count from 1: column 104 starts 103 character widths from the left, and anything
        // below 1 is held at 1.
        auto a = [&](int colonna) { p.CurrentX = (std::max(colonna, 1) - 1) * carattere; };
        // Centred on characters: the weekday line's accented letters take one column each.
        auto centrata = [](const std::string& t) { return vb::RientroCentrato(t); };
        // The sheet's number within its copy.
        auto intestazione = [&](int pagina) {
            p.Print("");
            p.Font.Bold = true;
            a(centrata(testata[0]));
            // Leaves the line open so that the page number, at column 104, lands beside the title.
            p.PrintInline(testata[0]);
            a(104);
            p.Print("Pag." + std::to_string(pagina));
            for (int k = 1; k <= 2; ++k) {
                a(centrata(testata[static_cast<std::size_t>(k)]));
                p.Print(testata[static_cast<std::size_t>(k)]);
            }
            p.Print("");
            for (int k = 3; k <= 5; ++k) p.Print(testata[static_cast<std::size_t>(k)]);
            p.Font.Bold = false;
        };
        const int righe = lvDettaglioVincite.Count();
        for (int copia = 1; copia <= copie; ++copia) {
            if (copia > 1) p.NewPage();
            intestazione(1);
            // Made anew for each copy, after the heading of its first sheet has been printed.
            common::RigheContate pagine(p, 45, intestazione);
            for (int i = 1; i <= righe; ++i) {
                const RigaDettaglio r = Riga(i);
                for (std::size_t k = 0; k < ColonneDettaglio.size(); ++k) {
                    const double x = (ColonneDettaglio[k] - 1) * carattere;
                    // A field that ran past the start of the next one would be overprinted, so the
                    // rest of the row moves to a new line, still in its own column. If the next
                    // column is 20, x is 19 widths: text ending at 22 breaks the line, text ending
                    // exactly at 19 does not.
                    if (p.CurrentX > x) p.Print("");
                    p.CurrentX = x;
                    p.PrintInline(r[k]);
                }
                p.Print("");
                // False on the last row tells the page counter that no row follows.
                pagine.DopoRiga(i < righe);
            }
        }
    });
}

void frmDettaglioStrivon::cmdPrintToFile_Click() {
    const std::string file = common::ChiediFileRapporto(lvDettaglioVincite.Count() == 0, "Strivon");
    if (file.empty()) return;
    // The file opens with a line of 110 blanks, then the same six or more heading lines as the
    // printout, here neither centred nor numbered by page.
    std::vector<std::string> righe{std::string(110, ' ')};
    for (const std::string& t : IntestazioneDettaglio(descrizione_, descrizione2_)) righe.push_back(t);
    for (int i = 1; i <= lvDettaglioVincite.Count(); ++i) righe.push_back(LineaDettaglio(Riga(i)));
    common::ScriviRapporto(file, righe);
}

} // namespace forecast::strivon
