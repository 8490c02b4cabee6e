/*
 * Shows the sestine table in two lists laid over each other: the compact one and an extended one
 * with each mark spaced out. Every result fills the extended list as well, so the tick box only
 * switches widths and visibility and calculates nothing. Both lists use the same column order, the
 * date at 0, the sestine at 1 to 15 and the drawn numbers from 16, and the loops here depend on
 * it.
 */
#include "rational/probtables/frmGeneraTabellaSestine.h"

#include "common/GruppiNumeri.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "vb/vb.h"

namespace rational::probtables {

frmGeneraTabellaSestine::frmGeneraTabellaSestine()
    : FinestraTabellaRuota(FormName, "Tabella probabilistica (sestine Lumira)", Variante::Sestine) {
    // Fifteen sestina columns and the five numbers need a wider list than the decine.
    SetClientSize(15900, 9048);
    ListView2.Move(120, 1800, 15660, 6720);
    // The same rectangle as ListView2, so the extended list takes its place when shown.
    ListView3.Move(120, 1800, 15660, 6720);
    ProgressBar1.Controllo().Move(120, 8640, 15660, 255);
    ListView3.SetFont(ListView2.Font());
    ListView3.SetVisible(false);
    ListView3.AddColumn("Data", 1000);
    // The extended list's sestina columns name their six numbers.
    for (int j = 1; j <= 15; ++j) {
        std::string titolo;
        for (int n : common::GruppoDi(common::TipoGruppi::SestinaLumira, j))
            titolo += vb::ADestra(std::to_string(n), 2) + " ";
        ListView3.AddColumn(titolo, 2700);
    }
    const std::vector<std::string> titoli = TitoliMostrati(Variante::Sestine, false);
    for (std::size_t q = 16; q < titoli.size(); ++q) ListView3.AddColumn(titoli[q], 400);
    for (ui::TextBox* t : {&txtVolte, &txtEstrazioniDa, &txtEstrazioniA}) {
        t->MaxLength = 2;
        t->KeyPress = [](int& tasto) { tasto = common::FiltraTastoNumerico(tasto); };
        t->GotFocus = [t] {
            t->SelStart = 0;
            // One more than MaxLength, so entering the field selects all its text and typing
            // replaces it.
            t->SelLength = 3;
        };
    }
    chkEstesa.Click = [this] { chkEstesa_Click(); };
}

bool frmGeneraTabellaSestine::Parametri(ParametriTabella& p) {
    FinestraTabellaRuota::Parametri(p);
    p.Volte = vb::ValTroncato(txtVolte.Text(), vb::LimiteLng);
    p.Da = vb::ValTroncato(txtEstrazioniDa.Text(), vb::LimiteLng);
    p.A = vb::ValTroncato(txtEstrazioniA.Text(), vb::LimiteLng);
    // A window that ends before it starts would count nothing: from 5 to 3, the loop over its
    // draws never runs. Equal ends are accepted, and 0 to 0 counts just the outing's own draw.
    if (p.A < p.Da) {
        ui::MsgBox("Numero estrazioni non valido!", ui::vbExclamation, "Errore");
        ui::Fuoco(txtEstrazioniDa);
        return false;
    }
    return true;
}

void frmGeneraTabellaSestine::TitoliNumeri(bool posizioni) {
    FinestraTabella::TitoliNumeri(posizioni);
    auto& colonne = ListView3.ColumnHeaders();
    const std::vector<std::string> titoli = TitoliMostrati(Variante::Sestine, posizioni);
    // Only existing columns are retitled, none are added or removed. The smaller of the two sizes
    // keeps the index within both the titles and the columns.
    for (std::size_t q = 16; q < std::min(titoli.size(), colonne.size()); ++q) colonne[q].Text = titoli[q];
    ListView3.Changed();
}

void frmGeneraTabellaSestine::Mostrate(const std::vector<RigaTabella>& righe) {
    ListView3.Clear();
    for (const RigaTabella& r : righe) {
        const RigaLista compatta = RigaMostrata(Variante::Sestine, r);
        // Cells do not include the date, which is the row's text, so cell j belongs to column j +
        // 1.
        std::vector<std::string> celle = compatta.Celle;
        // Each mark spaced out under its number of the column's title.
        for (std::size_t j = 0; j < std::min<std::size_t>(15, celle.size()); ++j) {
            std::string estesa;
            // Each mark becomes four characters, so a sestina of six fills 24. The marks are UTF-8
            // text and are taken through MidRiga, not by byte index.
            for (int k = 1; k <= 6; ++k) estesa += " " + common::MidRiga(celle[j], k, 1) + "  ";
            celle[j] = estesa;
        }
        ListView3.Add(compatta.Testo, celle);
    }
}

void frmGeneraTabellaSestine::chkEstesa_Click() {
    auto& c2 = ListView2.ColumnHeaders();
    auto& c3 = ListView3.ColumnHeaders();
    const bool estesa = chkEstesa.Value() == ui::vbChecked;
    for (std::size_t c = 1; c <= 15; ++c) {
        if (estesa) {
            c2[c].Width = 2750;
            c3[c].Width = 2750;
        } else {
            // Only the compact list gets its narrow widths back, 810 up to column 9 and 840 from
            // 10 to 15. The extended list is about to be hidden and keeps its own.
            c2[c].Width = c <= 9 ? 810 : 840;
        }
    }
    ListView2.Changed();
    ListView3.Changed();
    ListView3.SetVisible(estesa);
}

} // namespace rational::probtables
