// The ambetto formations window driven as the user drives it: the group chooser, both
// searches against the calculation, the capogioco refusals, a stop in each pass, the
// text report and the printout.
#include "ArchiviProva.h"
#include "terni/FinestreProva.h"

#include "RigheStampate.h"
#include "common/Context.h"
#include "common/StampaProtetta.h"
#include "stats/terni/FormazioniAmbetto.h"
#include "stats/terni/frmFormazioniAmbetto.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace stats;
using testsupport::ReadFile;

// Opens the window on a fixed random archive of 40 draws with Bari and Napoli ticked and the
// period set to the whole archive. Tests then drive it with script commands through Esegui and
// read its controls through f(). Attese and Lista give the calculation's rows and the window's
// rows in one text form, so the two can be compared directly. The archive stays a member because
// expected rows and dates are derived from it after the window is open.
class AmbettoFinestra : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archivio = prova::ArchivioCasuale(40, "05/01/2021", 21);
        Apri(archivio);
        Esegui("open frmFormazioniAmbetto\nset frmFormazioniAmbetto.chkRuota(1) 1\nset frmFormazioniAmbetto.chkRuota(6) 1\n"
               "set frmFormazioniAmbetto.DTPickerDa " + vb::FormatData(prova::Data(archivio.front())) +
               "\nset frmFormazioniAmbetto.DTPickerA " + vb::FormatData(prova::Data(archivio.back())) + "\n");
    }
    frmFormazioniAmbetto& f() { return ui::form<frmFormazioniAmbetto>(); }
    // The rows the calculation gives for Bari and Napoli over the whole archive.
    std::vector<std::string> Attese(ambetto::ParametriRicerca r) {
        // These settings must mirror what SetUp enters in the window, wheels 1 and 6 up to the
        // last draw; a change in one without the other makes the comparison fail.
        ambetto::ParametriScansione s;
        s.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
        s.Ruote[1] = s.Ruote[6] = true;
        std::vector<std::string> v;
        for (const auto& riga : ambetto::CercaFormazioniAmbetto(ambetto::ScansionaAmbetti(archivio, s).Uscite, r).Righe)
            v.push_back(riga.Formazione + "|" + vb::ADestra(riga.Ritardo, 5) + "|" + vb::ADestra(riga.Frequenza, 5));
        return v;
    }
    std::vector<std::string> Lista() {
        std::vector<std::string> v;
        // List items are numbered from 1, so the loop includes Count().
        for (int r = 1; r <= f().ListView.Count(); ++r) v.push_back(finestreprova::Riga(f().ListView, r));
        return v;
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(AmbettoFinestra, BothSearchesListTheCalculationsRows) {
    EXPECT_EQ(f().lblDescrizione.Caption(), " Tutti i 90 numeri ");
    EXPECT_EQ(f().chkIntere.Value(), ui::vbChecked);
    // Cadenza 5 quartine by delay: the list sorted by Ritardo, greatest first.
    Esegui("click frmFormazioniAmbetto.cmdFormazione(0)\nclick frmFormazioniAmbetto.cmdNumero(5)\n"
           "set frmFormazioniAmbetto.cboFormazione \"Quartine per ambetto\"\nclick frmFormazioniAmbetto.cmdCalcola(0)\n");
    EXPECT_EQ(f().lblDescrizione.Caption(), " Numeri in Cadenza 5");
    EXPECT_FALSE(f().chkIntere.Enabled());
    ambetto::ParametriRicerca r;
    r.Gruppi = common::GruppiScelti(TipoGruppo::Cadenza, 5);
    // Four numbers per formation, to match "Quartine per ambetto" chosen in the window.
    r.Dimensione = 4;
    auto attese = Attese(r);
    ASSERT_EQ(attese.size(), 10u);
    // A quartina takes 11 characters (four two-character numbers and three dots) and the bar one
    // more, so the delay starts at 12. Being right-aligned, it sorts as text just as it would as a
    // number. The stable sort keeps the calculation's order among equal delays.
    std::stable_sort(attese.begin(), attese.end(),
                     [](const std::string& x, const std::string& y) { return x.substr(12, 5) > y.substr(12, 5); });
    EXPECT_EQ(Lista(), attese);
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "40 Estrazioni analizzate");
    EXPECT_EQ(f().lblTempo.Caption(), "00:00:00");
    // The inputs held off during the search come back as they were.
    EXPECT_TRUE(f().cmdNumero[9].Enabled());
    // Choosing a single cadenza had already disabled this box, so the end of a search must restore
    // the earlier state and not simply enable everything.
    EXPECT_FALSE(f().chkIntere.Enabled());
    EXPECT_TRUE(f().cmdCalcola[0].Enabled());
    EXPECT_TRUE(f().cmdStampa.Enabled());
    // The count of running searches must return to zero, after refusals and stops as well as after
    // a full run.
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);

    // All the cadenze at once, by frequency, capogioco 7: only cadenza 7 can be listed.
    Esegui("click frmFormazioniAmbetto.cmdFormazione(0)\nset frmFormazioniAmbetto.chkCapo 1\n"
           "set frmFormazioniAmbetto.txtNumeroDefinito 7\n"
           "set frmFormazioniAmbetto.cboNumeroRisultati \"5 Risultati\"\nclick frmFormazioniAmbetto.cmdCalcola(1)\n");
    ASSERT_EQ(f().ListView.Count(), 5);
    // The leading space matters: a single digit is written " 7.", so 17. or 27. cannot pass for
    // the capogioco.
    for (const std::string& riga : Lista()) EXPECT_NE(riga.find(" 7."), std::string::npos) << riga;
}

TEST_F(AmbettoFinestra, RefusalsAndStops) {
    // Cadenza 5 holds 5, 15, 25 and so on up to 85, so 7 is outside it. An empty capogioco is
    // refused with the same message while the box is ticked.
    Esegui("click frmFormazioniAmbetto.cmdFormazione(0)\nclick frmFormazioniAmbetto.cmdNumero(5)\n"
           "set frmFormazioniAmbetto.chkCapo 1\nset frmFormazioniAmbetto.txtNumeroDefinito 7\n"
           "click frmFormazioniAmbetto.cmdCalcola(0)\n");
    EXPECT_EQ(Messaggi().back(), "Capogioco non valido. E' necessario selezionare un valore compreso in Numeri in Cadenza 5");
    Esegui("set frmFormazioniAmbetto.txtNumeroDefinito \"\"\n"
           "click frmFormazioniAmbetto.cmdCalcola(0)\n");
    EXPECT_EQ(Messaggi().back(), "Capogioco non valido. E' necessario selezionare un valore compreso in Numeri in Cadenza 5");
    // The capogioco is switched off first; otherwise its refusal could be the one seen in place of
    // the missing wheel's.
    Esegui("set frmFormazioniAmbetto.chkCapo 0\nset frmFormazioniAmbetto.chkRuota(1) 0\n"
           "set frmFormazioniAmbetto.chkRuota(6) 0\nclick frmFormazioniAmbetto.cmdCalcola(0)\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una ruota !");
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);

    // A stop in the draw scan: nothing counted; in the formation search: the count, no rows.
    Esegui("set frmFormazioniAmbetto.chkRuota(1) 1\nclick frmFormazioniAmbetto.cmdFormazione(6)\n"
           "during-yield click frmElaborazioni.cmdStop\nclick frmFormazioniAmbetto.cmdCalcola(0)\n");
    // The stop lands at the first yield, inside the draw scan. With no completed count there is no
    // caption and nothing to print.
    EXPECT_EQ(f().ListView.Count(), 0);
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    // Each "during-yield" puts the rest of the command off by one more yield. With 40 draws, 41 of
    // them carry the stop past the scan and into the formation search.
    std::string salta;
    for (int i = 0; i < 41; ++i) salta += "during-yield ";
    Esegui(salta + "click frmElaborazioni.cmdStop\nclick frmFormazioniAmbetto.cmdCalcola(0)\n");
    EXPECT_EQ(f().ListView.Count(), 0);
    // The scan was complete this time, so its count is shown and printing is enabled although the
    // list is empty.
    EXPECT_EQ(f().lblEstrazioniConsiderate.Caption(), "40 Estrazioni analizzate");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni"), nullptr);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
}

// A capogioco beyond any whole number, left: no number of the statistics, told and emptied.
TEST_F(AmbettoFinestra, ACapogiocoBeyondAnyNumberIsRefusedWhenLeft) {
    // The first value is beyond any integer type, the second just beyond 32 bits, whose lowest
    // value is -2147483648. Both must be refused as text, without a conversion that overflows or
    // wraps into a valid number.
    for (const char* testo : {"-1e300", "-3000000000"}) {
        SCOPED_TRACE(testo);
        const std::size_t prima = Messaggi().size();
        Esegui(std::string("set frmFormazioniAmbetto.chkCapo 1\nset frmFormazioniAmbetto.txtNumeroDefinito ") + testo +
               "\nleave frmFormazioniAmbetto.txtNumeroDefinito\n");
        // Exactly one new message: leaving the field must not tell the user twice.
        ASSERT_EQ(Messaggi().size(), prima + 1);
        EXPECT_EQ(Messaggi().back(), "Numero non compreso tra quelli selezionati per le statistiche !");
        EXPECT_EQ(f().txtNumeroDefinito.Text(), "");
    }
}

TEST_F(AmbettoFinestra, ReportAndPrintout) {
    Esegui("click frmFormazioniAmbetto.cmdFormazione(5)\nset frmFormazioniAmbetto.chkCapo 1\n"
           "set frmFormazioniAmbetto.txtNumeroDefinito 22\n"
           "click frmFormazioniAmbetto.cmdCalcola(0)\n");
    // The eight gemelli allow 21 terzine that contain 22 (pairs of the other seven), so the list
    // is full at its 10 rows.
    ASSERT_EQ(f().ListView.Count(), 10);
    // The headings name the numbers chosen, whatever the label on screen now reads; another
    // capogioco or period keeps the list, and the outputs name the search that found it.
    f().lblDescrizione.SetCaption("scritta sopra");
    Esegui("set frmFormazioniAmbetto.txtNumeroDefinito 33\nset frmFormazioniAmbetto.DTPickerDa " +
           vb::FormatData(prova::Data(archivio[5])) + "\nset frmFormazioniAmbetto.DTPickerA " +
           vb::FormatData(prova::Data(archivio[30])) + "\n");
    ASSERT_EQ(f().ListView.Count(), 10);
    // Built from the dates the search ran with, not the narrower period entered just above.
    const std::string periodo = "Elaborazione dal " + vb::FormatData(prova::Data(archivio.front())) + " al " +
                                vb::FormatData(prova::Data(archivio.back())) + " -";
    const auto file = dir / "a.txt";
    // The answer to the save dialog is queued before the click, because the dialog opens while the
    // click is being handled.
    const std::string out = Esegui("answer save " + file.string() + "\nclick frmFormazioniAmbetto.cmdPrintToFile\ndump messages\n");
    EXPECT_NE(out.find("Formazioni_x_ambetto_BA_NA"), std::string::npos) << out;
    const auto righe = prova::RigheCrLf(ReadFile(file));
    const std::string ruote = "Ruota/e : BA NA - Capogioco : 22";
    EXPECT_EQ(righe.at(1), vb::Centrato("Elaborazione effettuata su Numeri Gemelli "));
    EXPECT_EQ(righe.at(3), vb::Centrato(ruote));
    EXPECT_EQ(righe.at(4), std::string(40, ' '));
    // The report ends with its 10 rows, so the first one is found by counting back from the end,
    // whatever the length of the heading.
    const std::size_t testata = righe.size() - 10;
    EXPECT_EQ(righe.at(testata - 2), "        Numeri                          Rit.   Freq. ");
    const ui::ListItem& prima = f().ListView.Item(1);
    // Rebuilds a row at its fixed columns: formation from 0, delay at 33, frequency at 41. Each
    // figure replaces five characters with five, so the later columns stay in place and the line
    // stays 80 wide.
    std::string attesa(80, ' ');
    attesa.replace(0, prima.Text().size(), prima.Text());
    attesa.replace(33, 5, testsupport::Cella(f().ListView, 1, "Ritardo"));
    attesa.replace(41, 5, testsupport::Cella(f().ListView, 1, "Frequenza"));
    EXPECT_EQ(righe.at(testata), "    " + attesa);

    Esegui("answer printer 2\nclick frmFormazioniAmbetto.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    std::vector<std::string> stampate;
    for (const auto& pagina : platform.Documents()[0].Pages)
        for (const std::string& r : prova::RigheStampate(pagina)) stampate.push_back(r);
    const auto titoli = std::count_if(stampate.begin(), stampate.end(), [](const std::string& r) {
        return r.find("Quintara by Verdane - Terzine per ambetto - ") != std::string::npos;
    });
    EXPECT_EQ(titoli, 2) << "two copies in one document";
    EXPECT_EQ(vb::Trim(stampate.at(3)), ruote);
    // The printed row is the file's row cut to 76 characters after the four-space indent, 80 in
    // all, with trailing spaces dropped.
    EXPECT_EQ(stampate.at(12), "    " + vb::RTrim(attesa.substr(0, 76)));
    EXPECT_EQ(stampate.at(12 + 50), "") << "50 rows a copy, the empty ones blank";
    EXPECT_EQ(std::count_if(stampate.begin(), stampate.end(), [&](const std::string& r) { return vb::Trim(r) == periodo; }),
              2);

    // A wheel ticked empties the list: nothing of the search before is printed or written.
    const std::size_t letti = Messaggi().size();
    Esegui("set frmFormazioniAmbetto.chkRuota(2) 1\nclick frmFormazioniAmbetto.cmdStampa\nanswer save " +
           (dir / "b.txt").string() + "\nclick frmFormazioniAmbetto.cmdPrintToFile\n");
    // Kept as one copy, so that both iterators below belong to the same vector. The slice from
    // `letti` leaves just the messages of these two clicks.
    const auto messaggi = Messaggi();
    EXPECT_EQ(std::vector<std::string>(messaggi.begin() + static_cast<std::ptrdiff_t>(letti), messaggi.end()),
              (std::vector<std::string>{common::NullaDaStampare, common::NullaDaStampare}));
    // A save answer was queued, yet no file may appear: the empty list has to be noticed before
    // anything is written.
    EXPECT_FALSE(std::filesystem::exists(dir / "b.txt"));
    EXPECT_EQ(platform.Documents().size(), 1u);
}

} // namespace
