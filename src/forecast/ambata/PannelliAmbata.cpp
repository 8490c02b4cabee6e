/*
 * Turns the seven options of the period panel into a range of draws with a description, and keeps
 * the result list with its printout and text report. DopoCaricamento must run once the saved dates
 * are in the pickers; for a run, Calcola takes the draws of the two pickers and replaces the ends
 * that the chosen option defines, or gives nothing when the input is refused. Result lines go
 * through Aggiungi into both the on-screen list and righe_; printing and saving read righe_, so
 * the two must be filled and cleared together. Event handlers hold the addresses of their controls
 * or panel, so these objects must not move.
 */
#include "forecast/ambata/PannelliAmbata.h"

#include "common/ArchivioLotto.h"
#include "common/CercaEstrazione.h"
#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/StampaProtetta.h"
#include "common/TestataRapporto.h"
#include "common/modSettaggi.h"
#include "ui/Platform.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

void SoloCifre(ui::TextBox& t) {
    // The key comes by reference, so the filtered value replaces the one typed. Text set from code
    // does not pass here, and Calcola still has to check the number.
    t.KeyPress = [](int& k) { k = common::FiltraTastoNumerico(k); };
    // On focus the whole text is selected, so typing replaces it: 5 covers the longest of these
    // boxes, whose limits are 4 and 5 characters.
    t.GotFocus = [&t] {
        t.SelStart = 0;
        t.SelLength = 5;
    };
}

// A number of draws below 1 is refused, the focus going to its box.
bool NumeroValido(ui::TextBox& t, std::int32_t n) {
    if (n >= 1) return true;
    ui::MsgBox("Inserire un numero valido!");
    ui::Fuoco(t);
    return false;
}

} // namespace

PannelloPeriodo::PannelloPeriodo(ui::Form& f, ui::Rect p, bool testiCentrati)
    : fraPeriodo(f, "fraPeriodo", p, "PERIODO DI RICERCA :"),
      optPeriodo(ui::Range(0, 6),
                 [this](int i) {
                     // The option's index gives its row: 0 stands at 240 and 6 at 240 + 330 * 6 =
                     // 2220, level with the labels of the same way. Calcola uses the same index in
                     // its switch, so the order of the rows and of the cases must agree.
                     return std::make_unique<ui::OptionButton>(&fraPeriodo, "optPeriodo", ui::Rect{120, 240 + 330 * i, 255, 255},
                                                               "", i);
                 }),
      txtNumeroEstrazioni(&fraPeriodo, "txtNumeroEstrazioni", {1080, 210, 600, 285}, "180"),
      lblUltime(&fraPeriodo, "lblUltime", {420, 240, 640, 255}, "Ultime"),
      lblEstrazioni(&fraPeriodo, "lblEstrazioni", {1740, 240, 1000, 255}, "estrazioni"),
      lblUltimoAnno(&fraPeriodo, "lblUltimoAnno", {420, 570, 1600, 255}, "Ultimo anno"),
      lblAnnoInCorso(&fraPeriodo, "lblAnnoInCorso", {420, 900, 3000, 255}, "Dall'inizio dell'anno in corso"),
      lblDal(&fraPeriodo, "lblDal", {420, 1230, 360, 255}, "Dal"),
      lblAl(&fraPeriodo, "lblAl", {2220, 1230, 240, 255}, "al"),
      lblRetrocedi4(&fraPeriodo, "lblRetrocedi4", {420, 1560, 360, 255}, "Dal"),
      lblRetrocedi5(&fraPeriodo, "lblRetrocedi5", {420, 1890, 360, 255}, "Dal"),
      lblMese(&fraPeriodo, "lblMese", {420, 2220, 1100, 255}, "Nel mese di "),
      lblAnno(&fraPeriodo, "lblAnno", {2940, 2220, 1500, 255}, "a partire dall'anno"),
      DTPickerDa(&fraPeriodo, "DTPickerDa", {780, 1200, 1380, 315}),
      DTPickerA(&fraPeriodo, "DTPickerA", {2520, 1200, 1380, 315}),
      DTPicker4(&fraPeriodo, "DTPicker4", {780, 1530, 1380, 315}),
      DTPicker5(&fraPeriodo, "DTPicker5", {780, 1860, 1380, 315}),
      txtEstrazioni4(&fraPeriodo, "txtEstrazioni4", {3780, 1530, 700, 285}),
      txtCicli(&fraPeriodo, "txtCicli", {3780, 1860, 700, 285}),
      txtanno(&fraPeriodo, "txtanno", {4500, 2190, 700, 285}),
      lblRetrocedi4Per(&fraPeriodo, "lblRetrocedi4Per", {2220, 1560, 1500, 255}, "a retrocedere per"),
      lblRetrocedi4Fine(&fraPeriodo, "lblRetrocedi4Fine", {4540, 1560, 1200, 255}, "estrazioni"),
      lblRetrocedi5Per(&fraPeriodo, "lblRetrocedi5Per", {2220, 1890, 1500, 255}, "a retrocedere per"),
      lblRetrocedi5Fine(&fraPeriodo, "lblRetrocedi5Fine", {4540, 1890, 1650, 255}, "cicli di 18 estr."),
      cboMesi(&fraPeriodo, "cboMesi", {1560, 2190, 1320, 315}),
      txtDataInizio(&fraPeriodo, "txtDataInizio", {4000, 1200, 1200, 285}),
      txtDataFine(&fraPeriodo, "txtDataFine", {5260, 1200, 1200, 285}) {
    txtNumeroEstrazioni.MaxLength = 4;
    txtEstrazioni4.MaxLength = 5;
    txtCicli.MaxLength = 4;
    txtanno.MaxLength = 4;
    txtEstrazioni4.SetToolTipText("Numero estrazioni da considerare");
    txtCicli.SetToolTipText("Numero di cicli da considerare");
    txtanno.SetToolTipText("Anno di inizio ricerca");
    cboMesi.Style = 2;
    cboMesi.SetToolTipText("Mese da ricercare");
    // The names come from the same function that Calcola compares the chosen text with; a name
    // written differently here would match no month there.
    for (int m = 1; m <= 12; ++m) cboMesi.AddItem(vb::NomeMese(m));
    txtDataInizio.SetVisible(false);
    txtDataFine.SetVisible(false);
    for (ui::TextBox* t : {&txtNumeroEstrazioni, &txtEstrazioni4, &txtCicli, &txtanno}) t->Alignment = testiCentrati ? 2 : 0;
    SoloCifre(txtEstrazioni4);
    SoloCifre(txtCicli);
    SoloCifre(txtanno);
    // In the classic formations window the box of the last draws takes any text, and a
    // text below 1 is refused when the period is computed.
    if (!testiCentrati) SoloCifre(txtNumeroEstrazioni);
    optPeriodo[0].SetValue(true);
}

// The two backward periods begin from the end date, so this has to follow the loading: called
// earlier, it would copy the date the picker had before. The month list starts on its first entry,
// which gives Calcola a month to find.
void PannelloPeriodo::DopoCaricamento() {
    cboMesi.SetListIndex(0);
    DTPicker4.SetValue(DTPickerA.Value());
    DTPicker5.SetValue(DTPickerA.Value());
}

// Both ends start as the pickers' draws and each case changes what it needs: 0, 1 and 6 move the
// start, 2, 4 and 5 set both, 3 keeps both. The result is filled only after the switch, so a
// refused input leaves the caller no partial period.
std::optional<PeriodoAmbata> PannelloPeriodo::Calcola(const common::Periodo& pickers) {
    PeriodoAmbata r;
    std::int32_t inizio = pickers.Inizio, fine = pickers.Fine;
    std::string testo;
    const std::string dataA = vb::FormatData(DTPickerA.Value());
    // On a date error indice keeps its value and the caller gives up at once.
    auto cerca = [](const std::string& data, std::int32_t& indice) {
        const auto trovata = common::CercaEstrazione(data, false);
        if (trovata.ErroreData) return false;
        indice = trovata.EstrazioneTrovata;
        return true;
    };
    // A period reaching before the first draw starts at it.
    auto indietro = [](std::int32_t ultima, std::int64_t quante) {
        // Both ends count, hence the + 1: 18 draws ending at 100 start at 83. With 200 draws
        // asked, 100 - 200 + 1 = -99 becomes 1. The count is 64 bits wide so that a large one
        // cannot wrap before the limit is applied.
        return static_cast<std::int32_t>(std::max<std::int64_t>(1, ultima - quante + 1));
    };
    // With no option set, scelta stays -1 and the default case returns nothing, without a message.
    int scelta = -1;
    for (int i = 0; i <= 6 && scelta < 0; ++i)
        if (optPeriodo[i].Value()) scelta = i;
    switch (scelta) {
    case 0: {
        const std::int32_t n = vb::ValArrotondato(txtNumeroEstrazioni.Text(), 1e9);
        if (!NumeroValido(txtNumeroEstrazioni, n)) return std::nullopt;
        inizio = indietro(fine, n);
        // The text gives the count asked for, even when the archive is shorter and the start was
        // brought up to draw 1.
        testo = "Ultime " + std::to_string(n) + " estrazioni fino al " + dataA;
        break;
    }
    case 1: {
        int anno = 0, mese = 0, giorno = 0;
        vb::SplitDate(DTPickerA.Value(), anno, mese, giorno);
        // The year before a leap year has no 29 February, so that day is searched as the 28th.
        if (mese == 2 && giorno == 29) giorno = 28;
        if (!cerca(vb::FormatData(vb::DateSerial(anno - 1, mese, giorno)), inizio)) return std::nullopt;
        // The start shown is the date of the draw found, which can differ from the day searched.
        testo = "Ultimo anno (Dal " + common::DataEstrazione(inizio) + " al " + dataA + ")";
        break;
    }
    case 2: {
        // This way ignores the end picker: the year is that of the last draw in the archive, read
        // from the last four characters of its date, and the period ends at that draw.
        const std::int32_t ultima = common::ctx().NumeroEstrazioni;
        const std::string data = common::DataEstrazione(ultima);
        const std::string anno = data.substr(data.size() - 4);
        if (!cerca("01/01/" + anno, inizio)) return std::nullopt;
        fine = ultima;
        testo = "Dall'inizio dell'anno " + anno;
        break;
    }
    case 3: testo = "Dal " + vb::FormatData(DTPickerDa.Value()) + " al " + dataA; break;
    case 4:
    case 5: {
        // The two backward ways differ only in their controls and unit, so one branch serves both.
        ui::TextBox& box = scelta == 4 ? txtEstrazioni4 : txtCicli;
        ui::DatePicker& picker = scelta == 4 ? DTPicker4 : DTPicker5;
        const std::int32_t n = vb::ValArrotondato(box.Text(), 1e9);
        if (!NumeroValido(box, n)) return std::nullopt;
        const std::string data = vb::FormatData(picker.Value());
        if (!cerca(data, fine)) return std::nullopt;
        // The end must already be the picker's draw, because the start is counted back from it.
        // Ten cycles are 180 draws: ending at draw 1000, they start at 821. Widening n first keeps
        // the product by 18 in 64 bits.
        inizio = indietro(fine, scelta == 4 ? std::int64_t{n} : 18 * std::int64_t{n});
        testo = "Dal " + data + " a retrocedere per " + std::to_string(n) +
                (scelta == 4 ? " estrazioni" : " cicli di 18 estrazioni");
        break;
    }
    case 6: {
        // The month is kept as two digits, March as "03", because it goes both into the date text
        // and into Mese.
        for (int m = 1; m <= 12; ++m)
            if (cboMesi.Text() == vb::NomeMese(m)) meseScelto_ = (m < 10 ? "0" : "") + std::to_string(m);
        const std::string anno = vb::Trim(txtanno.Text());
        std::int32_t serial = 0;
        // Val accepts digits followed by other characters, so the length and the parsed date are
        // checked too. The month is tested before ParseData, which would otherwise get a date
        // without one. The serial itself is not needed.
        if (vb::Val(txtanno.Text()) < 1871 || txtanno.Text().size() != 4 || meseScelto_.empty() ||
            !vb::ParseData("01/" + meseScelto_ + "/" + anno, serial)) {
            ui::MsgBox("Inserire un anno valido!");
            ui::Fuoco(txtanno);
            return std::nullopt;
        }
        if (!cerca("01/" + meseScelto_ + "/" + anno, inizio)) return std::nullopt;
        // Only this option sets Mese. The range still holds the draws of the other months, so
        // whoever counts over it must apply Mese as well.
        r.Mese = meseScelto_;
        testo = "Solo mese di " + cboMesi.Text() + " a partire dall'anno " + anno;
        break;
    }
    default: return std::nullopt;
    }
    r.Periodo = common::PeriodoEstrazioni(inizio, fine, std::move(testo));
    return r;
}

ElencoAmbata::ElencoAmbata(ui::Form& f, ui::Rect p, std::string titolo, std::string nomeRapporto)
    : lstDisplay(f, "lstDisplay", p),
      lblMostra(f, "lblMostra", {p.Left, p.Top + p.Height + 120, 2200, 255}, "Quando possibile, mostra"),
      lblPerElaborazione(f, "lblPerElaborazione", {p.Left + 3200, p.Top + p.Height + 120, 3400, 255},
                         "risultati per ogni elaborazione"),
      cboRisultati(f, "cboRisultati", {p.Left + 2280, p.Top + p.Height + 90, 800, 315}),
      cmdCancellaElenco(f, "cmdCancellaElenco", {p.Left + 6700, p.Top + p.Height + 60, 495, 375}),
      cmdStampa(f, "cmdStampa", {p.Left + 7260, p.Top + p.Height + 60, 495, 375}),
      cmdPrintToFile(f, "cmdPrintToFile", {p.Left + 7820, p.Top + p.Height + 60, 495, 375}),
      titolo_(std::move(titolo)),
      nomeRapporto_(std::move(nomeRapporto)) {
    lstDisplay.SetFont(ui::Font{"Courier", 9});
    cboRisultati.Style = 2;
    for (const char* v : {"1", "2", "3", "4", "5", "10", "15", "20", "30", "50"}) cboRisultati.AddItem(v);
    // Until an entry is clicked the starting value of 5 stands, whatever the box shows.
    cboRisultati.Click = [this] { RisultatiPerElaborazione = vb::ValTroncato(cboRisultati.Text(), vb::LimiteLng); };
    // The kept heading goes with the lines it describes; otherwise the next list could be printed
    // under the period of a cleared run.
    cmdCancellaElenco.Click = [this] {
        lstDisplay.Clear();
        righe_.clear();
        titoloCorsa_.Svuota();
    };
    cmdStampa.Click = [this] {
        if (common::RifiutaStampaVuota(righe_.empty())) return;
        // The lines and heading are copied before the dialog opens, so the printout is the list as
        // it was at the click. The lambda refers to these locals and is valid only while this
        // handler runs.
        const std::vector<std::string> righe = Righe();
        const std::string intestazione = TitoloRapporto();
        common::StampaConDialogo(
            [&](ui::Printer& stampante, int copie) {
                stampante.Font.Name = "Courier New";
                stampante.Font.Size = 10;
                // All copies form one document: each copy after the first begins a new page, and
                // EndDoc comes once, after the last.
                for (int copia = 0; copia < copie; ++copia) {
                    if (copia > 0) stampante.NewPage();
                    stampante.Print(intestazione);
                    stampante.Print();
                    for (const std::string& r : righe) stampante.Print(r);
                }
                stampante.EndDoc();
            },
            common::AvvisoStampa::Testo);
    };
    cmdPrintToFile.Click = [this] {
        const std::string file = common::ChiediFileRapporto(righe_.empty(), nomeRapporto_);
        // An empty name means there is no file to write, so nothing is done.
        if (file.empty()) return;
        common::ScriviRapporto(file, RapportoAmbata(TitoloRapporto(), Righe()));
    };
}

void ElencoAmbata::Aggiungi(const std::string& riga) {
    righe_.push_back(riga);
    // On screen an ordinal has its degree sign ("in  2° pos.") and a count of 1 its singular
    // ("per   1 colpo"); the printout and the file keep the line.
    lstDisplay.AddItem(vb::ComeSulloSchermo(riga));
}

void ElencoAmbata::AggiungiSeparatore() {
    // The separator passes through Aggiungi, so it also appears in the printout and the report.
    for (const std::string& riga : {std::string(" "), std::string(80, '-'), std::string(" ")}) Aggiungi(riga);
    // Selecting the last entry brings the end of the list into view; the three lines just added
    // guarantee that there is one.
    lstDisplay.SetListIndex(lstDisplay.ListCount() - 1);
}

std::vector<std::string> RapportoAmbata(const std::string& titolo, const std::vector<std::string>& righe) {
    std::vector<std::string> out{common::Dieci, titolo, common::Dieci};
    out.insert(out.end(), righe.begin(), righe.end());
    return out;
}

} // namespace forecast
