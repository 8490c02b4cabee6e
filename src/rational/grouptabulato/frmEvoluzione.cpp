/*
 * Builds the evolution window, fills it and hands its content to the printer or to a text file.
 * Apri stores the parameters and then calls Calcola, which reads the direction from the combo box,
 * computes the result into evoluzione_ and lets Mostra write it into the labels. Printing and
 * saving take their lines from that same evoluzione_, so they give the last calculation and not a
 * direction chosen since. The label arrays count from 1, and the index formulas in the constructor
 * and in Mostra must agree.
 */
#include "rational/grouptabulato/frmEvoluzione.h"

#include "common/ArchivioLotto.h"
#include "common/CMouse.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/modSettaggi.h"
#include "rational/followup/ArchiviAperti.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <array>

namespace rational::tabulatogruppi {

namespace {

constexpr int Alto = 240, Riga = 255;

// Rows count from 1. Row 1 has its top at 240 + 900 = 1140 and row 18 at 1140 + 255 * 17 = 5475,
// which leaves the buttons at 6100 free.
ui::Rect Cella(int x, int riga) { return {x, Alto + 900 + Riga * (riga - 1), 360, 240}; }

std::unique_ptr<ui::Label> Etichetta(ui::Form& f, const char* nome, ui::Rect r, int i) {
    auto l = std::make_unique<ui::Label>(f, nome, r, "-", i);
    l->Alignment = 2;
    return l;
}

// The index is clamped to 0..11 before the table is read, so a value outside that range gives the
// nearest end: 15 yields the name at 11.
std::string Ruota(int r) { return vb::Trim(common::ctx().NomiRuote[static_cast<std::size_t>(std::clamp(r, 0, 11))]); }

} // namespace

// Each array is laid out from the index alone. The last column of the third block starts at 9050 +
// 2 * 2900 = 14850 and is 700 wide, so it ends at 15550, just inside the client width of 15600.
frmEvoluzione::frmEvoluzione()
    : ui::Form(FormName),
      lblRuotaConsiderata(*this, "lblRuotaConsiderata", {120, 120, 2000, 255}, "-"),
      lblDescrizioneElemento(*this, "lblDescrizioneElemento", {2200, 120, 2400, 255}, "-"),
      lblDescrizioneControlloDecine(ui::Range(1, 10), [this](int i) {
          return Etichetta(*this, "lblDescrizioneControlloDecine", {3000 + 380 * (i - 1), Alto + 600, 360, 240}, i);
      }),
      lblDataEst(ui::Range(1, 18), [this](int i) {
          auto l = std::make_unique<ui::Label>(*this, "lblDataEst", Cella(120, i), "-", i);
          // Cella gives a width of 360, too narrow for a date, so the label is widened while
          // keeping the top of its row.
          l->Move(120, l->Top(), 1000, 240);
          return l;
      }),
      lblNumero(ui::Range(1, 90), [this](int i) {
          // Five numbers to a row: index 7 is the second number of row 2, at left 1200 + 340 =
          // 1540 and top 1395. The width is cut to 330 because the step of 340 is less than
          // Cella's 360 and neighbours would overlap.
          ui::Rect r = Cella(1200 + 340 * ((i - 1) % 5), (i - 1) / 5 + 1);
          r.Width = 330; // five to a row side by side
          return Etichetta(*this, "lblNumero", r, i);
      }),
      lblControlloDecine(ui::Range(1, 180), [this](int i) {
          return Etichetta(*this, "lblControlloDecine", Cella(3000 + 380 * ((i - 1) % 10), (i - 1) / 10 + 1), i);
      }),
      lblNumeroUscito(ui::Range(1, 54), [this](int i) {
          // The three blocks are filled downwards, 18 rows each: index 20 gives block 19 / 18 = 1,
          // the second, and row 19 % 18 + 1 = 2. The other columns of the block follow the same
          // numbering.
          return Etichetta(*this, "lblNumeroUscito", Cella(6900 + 2900 * ((i - 1) / 18), (i - 1) % 18 + 1), i);
      }),
      lblNumeriPrevisti(ui::Range(1, 54), [this](int i) {
          auto l = Etichetta(*this, "lblNumeriPrevisti", Cella(7300 + 2900 * ((i - 1) / 18), (i - 1) % 18 + 1), i);
          l->Move(l->Left(), l->Top(), 1300, 240);
          return l;
      }),
      lblPercentuale(ui::Range(1, 54), [this](int i) {
          return Etichetta(*this, "lblPercentuale", Cella(8650 + 2900 * ((i - 1) / 18), (i - 1) % 18 + 1), i);
      }),
      lblEsiti(ui::Range(1, 54), [this](int i) {
          auto l = Etichetta(*this, "lblEsiti", Cella(9050 + 2900 * ((i - 1) / 18), (i - 1) % 18 + 1), i);
          l->Move(l->Left(), l->Top(), 700, 240);
          return l;
      }),
      lblTitoloBlocco(ui::Range(1, 3), [this](int b) {
          auto l = std::make_unique<ui::Label>(*this, "lblTitoloBlocco", ui::Rect{6900 + 2900 * (b - 1), Alto + 300, 2850, 255},
                                               vb::Ordinale(b) + " Numero", b);
          l->Alignment = 2;
          return l;
      }),
      lblTitoloColonna(ui::Range(1, 12), [this](int i) {
          // Each heading stands over its column of the block: N., n. previsti, %, esito.
          static constexpr std::array<const char*, 4> Titoli{"N.", "n. previsti", "%", "esito"};
          // These positions and widths repeat those of the four label arrays above, so a column
          // moved there must be moved here too. Heading 6 has c = 1 and block 5 / 4 = 1, hence
          // left 7300 + 2900 = 10200.
          static constexpr std::array<int, 4> X{6900, 7300, 8650, 9050}, Larghezza{360, 1300, 360, 700};
          const auto c = static_cast<std::size_t>((i - 1) % 4);
          auto l = Etichetta(*this, "lblTitoloColonna", {X[c] + 2900 * ((i - 1) / 4), Alto + 600, Larghezza[c], 240}, i);
          l->SetCaption(Titoli[c]);
          return l;
      }),
      cboLettura(*this, "cboLettura", {4800, 120, 2400, 315}),
      cmdOk(*this, "cmdOk", {14400, 6100, 1000, 400}, "Ok"),
      cmdStampa(*this, "cmdStampa", {12600, 6100, 600, 400}),
      cmdPrintToFile(*this, "cmdPrintToFile", {13260, 6100, 600, 400}),
      cmdAggiorna(*this, "cmdAggiorna", {7300, 120, 600, 315}) {
    SetCaption(" Evoluzione");
    SetClientSize(15600, 6600);
    // Calcola recognizes the reading by the first character of these texts, so the leading digit
    // must stay.
    cboLettura.AddItem("1 - Lettura orizzontale");
    cboLettura.AddItem("2 - Lettura verticale");
    cboLettura.SetListIndex(0);
    FormLoad = [this] {
        common::PosizionaForm(*this, common::ctx().PosizioneCentrata);
        SetBackColor(static_cast<ui::Color>(vb::ValTroncato(
            common::ctx().Colori.ColoreForm.empty() ? "0" : common::ctx().Colori.ColoreForm, vb::LimiteLng)));
    };
    FormUnload = [this](int&) { common::SalvaPosizioneForm(*this); };
    ui::ChiudeLaFinestra(cmdOk);
    // Recalculates with the parameters of the opening; what can differ is the direction in the
    // combo box and the draws in the archive.
    cmdAggiorna.Click = [this] { Calcola(); };
    cmdPrintToFile.Click = [this] {
        common::SalvaRigheInCalce(evoluzione_.Righe.empty(),
                                  "Evoluzione_" + evoluzione_.Descrizione + "_" + Maiuscolo(Ruota(dati_.Ruota)),
                                  Righe(), ui::vbYesNo);
    };
    cmdStampa.Click = [this] {
        if (common::RifiutaStampaVuota(evoluzione_.Righe.empty())) return;
        const auto righe = Righe();
        common::StampaConDialogo([&](ui::Printer& p, int) {
            p.Font = ui::Font{"Courier New", 10};
            p.SetOrientation(2);
            p.Print();
            p.Tab(4);
            p.Print(vb::Trim(righe[0]));
            // The first line has already been printed, trimmed and from column 4, so the loop
            // starts at 1. It looks one line ahead: when the next line holds the block heading,
            // the blank goes before the current line, which stays attached to that heading. The
            // search depends on the exact wording that RigheEvoluzione writes.
            for (std::size_t i = 1; i < righe.size(); ++i) {
                // The grid and the blocks stand two lines apart on paper.
                if (i + 1 < righe.size() && righe[i + 1].find("1'  NUMERO") != std::string::npos) p.Print();
                p.Print(vb::Trim(righe[i]).empty() ? std::string() : righe[i]);
            }
        });
    };
}

// The parameters must be stored before Calcola, which reads them, and the calculation comes before
// Show so that the window appears already filled. The null owner makes it independent of the
// window that opened it.
frmEvoluzione& frmEvoluzione::Apri(const ParametriEvoluzione& dati) {
    auto& f = dynamic_cast<frmEvoluzione&>(ui::app().OpenForm(FormName));
    f.dati_ = dati;
    f.Calcola();
    f.lblRuotaConsiderata.SetCaption(Ruota(dati.Ruota));
    f.Show(ui::vbModeless, nullptr);
    return f;
}

std::vector<std::string> frmEvoluzione::Righe() const {
    return RigheEvoluzione(evoluzione_, Ruota(dati_.Ruota), [](std::int32_t d) { return common::DataEstrazione(d); });
}

void frmEvoluzione::Calcola() {
    common::CMouse mouse;
    mouse.SetPointer(11);
    // The direction is set on a copy, so dati_, and with it Dati(), keeps the values given at the
    // opening.
    ParametriEvoluzione p = dati_;
    const std::string lettura = cboLettura.Text();
    // Only a text starting with 1 means horizontal; an empty text counts as vertical. The empty
    // test comes first because lettura[0] is meaningful only when there is a character.
    p.Verticale = lettura.empty() || lettura[0] != '1';
    // The archive as it stands now: draws added since the opening are followed too.
    const SorgenteTabulato s(seguito::ArchivioLotto());
    evoluzione_ = CalcolaEvoluzione(s, p);
    Mostra();
}

void frmEvoluzione::Mostra() {
    const Evoluzione& e = evoluzione_;
    lblDescrizioneElemento.SetCaption(e.Descrizione);
    // Groups may have fewer than ten members: with six, columns 7 to 10 show a dash.
    for (int i = 1; i <= 10; ++i)
        lblDescrizioneControlloDecine[i].SetCaption(i <= static_cast<int>(e.Membri.size()) ? std::to_string(e.Membri[static_cast<std::size_t>(i - 1)]) : "-");
    for (int r = 1; r <= 18; ++r) {
        const RigaEvoluzione& riga = e.Righe[static_cast<std::size_t>(r - 1)];
        // A draw number below 1 marks a row without a draw; its date and its five numbers show a
        // dash.
        const bool letta = riga.Estrazione >= 1;
        lblDataEst[r].SetCaption(letta ? common::DataEstrazione(riga.Estrazione) : "-");
        for (int k = 0; k < 5; ++k)
            lblNumero[5 * r - 4 + k].SetCaption(letta ? std::to_string(riga.Numeri[static_cast<std::size_t>(k)]) : "-");
        for (int j = 1; j <= 10; ++j) {
            // A count of zero is left blank instead of written as 0, so the counts that matter
            // stand out.
            const int x = riga.Presenze[static_cast<std::size_t>(j - 1)];
            lblControlloDecine[10 * (r - 1) + j].SetCaption(x ? std::to_string(x) : "");
        }
        for (int b = 0; b < 3; ++b) {
            const PrevisioneEvoluzione& p = riga.Blocchi[static_cast<std::size_t>(b)];
            // The inverse of the layout in the constructor: b = 2 and r = 5 give 41, which is
            // placed in the third block, row 5.
            const int i = 18 * b + r;
            std::string previsti, esiti;
            // Previsti and Colpi run in parallel, so Colpi needs at least as many entries. A
            // Uscito of zero means the block has no forecast in this row, and its four labels then
            // show a dash whatever was gathered here.
            for (std::size_t k = 0; k < p.Previsti.size(); ++k) {
                previsti += std::to_string(p.Previsti[k]) + " ";
                // On screen the colpo has its degree sign ("9°"); the text file keeps its columns.
                esiti += p.Colpi[k] > 0 ? vb::Ordinale(p.Colpi[k]) + " " : EsitoColpo(p.Colpi[k]);
            }
            lblNumeroUscito[i].SetCaption(p.Uscito ? std::to_string(p.Uscito) : "-");
            lblNumeriPrevisti[i].SetCaption(p.Uscito ? previsti : "-");
            lblPercentuale[i].SetCaption(p.Uscito ? std::to_string(p.Percentuale) : "-");
            lblEsiti[i].SetCaption(p.Uscito ? esiti : "-");
        }
    }
}

} // namespace rational::tabulatogruppi
