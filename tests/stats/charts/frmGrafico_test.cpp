// The chart windows driven as the user drives them: the opening over the last five years,
// the frequencies and the delays charted and dumped, the input checks, the formation
// catalogue, the draw-window dialog in its four ways, and the two printouts.
#include "ArchiviProva.h"
#include "PaginaStampabile.h"
#include "RigheStampate.h"

#include "common/ArchivioLotto.h"
#include "common/Windows.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/charts/StampaGrafico.h"
#include "stats/charts/frmGrafico.h"
#include "stats/charts/frmGrafico10eLotto.h"
#include "stats/charts/frmGraficoSuper.h"
#include "ui/Constants.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

const prova::Ruota NullaGrafico{80, 81, 82, 83, 84};

// Bari draws 7 in the draws marked, every other wheel 80..84.
common::RecordEstrazione EstrazioneGrafico(const char* data, bool sette) {
    std::vector<prova::Ruota> ruote(10, NullaGrafico);
    if (sette) ruote[0] = {7, 8, 9, 10, 11};
    return prova::Estrazione(data, ruote);
}

// Five draws over three months: 7 out twice in January, never in February, once in March.
std::vector<common::RecordEstrazione> ArchivioTreMesi() {
    return {EstrazioneGrafico("04/01/2005", true), EstrazioneGrafico("06/01/2005", true),
            EstrazioneGrafico("01/02/2005", false), EstrazioneGrafico("03/02/2005", false),
            EstrazioneGrafico("05/03/2005", true)};
}

class GraficoFinestra : public prova::Cartella {
protected:
    void Apri(const std::vector<common::RecordEstrazione>& a) {
        Lotto(a);
        common::CaricaNomiRuote();
        common::InizializzaPrimaEstrazioneRuote();
        common::RegisterCommonWindows();
        stats::RegisterStatsWindows();
    }
    stats::frmGrafico& f() { return ui::form<stats::frmGrafico>(); }
    std::string Grafico(const std::string& finestra = "frmGrafico") { return Esegui("dump " + finestra + ".MSChart1\n"); }
    std::vector<std::vector<std::string>> Pagine() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& p : platform.Documents().back().Pages) out.push_back(prova::RigheStampate(p));
        return out;
    }
};

TEST_F(GraficoFinestra, OpensOnTheLastFiveYearsAndChartsFrequenciesByPeriod) {
    // Draws twice a week from 2003 to 12/05/2009: the window starts on 12/05/2004 or the draw after it.
    auto a = prova::ArchivioCasuale(660, "02/01/2003", 3);
    Apri(a);
    Esegui("open frmGrafico\n");
    EXPECT_EQ(f().Caption(), "Grafico");
    const std::int32_t ultima = static_cast<std::int32_t>(a.size());
    const std::string dataUltima = vb::FormatData(prova::Data(a.back()));
    std::int32_t serialeInizio = 0;
    vb::ParseData(dataUltima.substr(0, 6) + std::to_string(std::stoi(dataUltima.substr(6)) - 5), serialeInizio);
    std::int32_t inizio = 1;
    while (prova::Data(a[static_cast<std::size_t>(inizio - 1)]) < serialeInizio) ++inizio;
    EXPECT_EQ(f().lblFine.Caption(), std::to_string(ultima));
    EXPECT_EQ(f().lblInizio.Caption(), std::to_string(inizio));
    EXPECT_EQ(f().lblDescrizioneFinestraE.Caption(),
              " Dal " + vb::FormatData(prova::Data(a[static_cast<std::size_t>(inizio - 1)])) + " al " + dataUltima);
    EXPECT_EQ(Grafico(), "R1\t0\nR2\t0\nR3\t0\nR4\t0\nR5\t0\nR6\t0\nR7\t0\nR8\t0\nR9\t0\nR10\t0\n");
    EXPECT_FALSE(f().cmdStampa.Enabled());
}

TEST_F(GraficoFinestra, OpeningFiveYearsBackFromALeapDay) {
    // 29/02/2003 does not exist: the window starts on 28/02/2003.
    Apri({EstrazioneGrafico("27/02/2003", false), EstrazioneGrafico("28/02/2003", false),
          EstrazioneGrafico("01/03/2003", false), EstrazioneGrafico("29/02/2008", true)});
    Esegui("open frmGrafico\n");
    EXPECT_EQ(f().lblInizio.Caption(), "2");
    EXPECT_EQ(f().lblDescrizioneFinestraE.Caption(), " Dal 28/02/2003 al 29/02/2008");
    EXPECT_TRUE(Messaggi().empty());
}

TEST_F(GraficoFinestra, FrequenciesAndDelaysEndToEnd) {
    Apri(ArchivioTreMesi());
    Esegui("open frmGrafico\n"
           "type frmGrafico.txtEstratto(1) 7\n"
           "click frmGrafico.cmdCalcola\n");
    // An archive shorter than five years: the window is the whole archive.
    EXPECT_EQ(f().lblInizio.Caption(), "1");
    EXPECT_EQ(Grafico(), "01/05\t2\n02/05\t0\n03/05\t1\n");
    EXPECT_EQ(Esegui("dump frmGrafico.List1\n"), "  01/05         2\n  02/05         0\n  03/05         1\n");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    Esegui("set frmGrafico.cboDivisione Bimestri\n");
    EXPECT_FALSE(f().cmdStampa.Enabled()) << "a change of input resets the chart";
    Esegui("click frmGrafico.cmdCalcola\n");
    EXPECT_EQ(Grafico(), "1B/05\t2\n2B/05\t1\n");

    // The bar/line switch keeps the points.
    Esegui("click frmGrafico.cmdTipoGrafico\n");
    EXPECT_EQ(f().MSChart1.ChartType, ui::Chart::Line2d);
    EXPECT_EQ(f().cmdTipoGrafico.Caption(), "Grafico a linee");
    EXPECT_EQ(Grafico(), "1B/05\t2\n2B/05\t1\n");

    // Delays up to a date between two draws: the earlier draw ends the walk.
    Esegui("set frmGrafico.cboTipoRicerca Ritardi\n"
           "set frmGrafico.txtRitardi 50\n"
           "set frmGrafico.DTPickerA 04/03/2005\n"
           "click frmGrafico.cmdCalcola\n");
    EXPECT_EQ(f().lblDescrizioneFinestraE.Caption(), "Ultimi 50 ritardi");
    EXPECT_EQ(Grafico(), "04/01/05\t0\n06/01/05\t0\n");
    EXPECT_EQ(Esegui("dump frmGrafico.List1\n"), "     1  04/01/2005    0         \n     2  06/01/2005    0         \n");
    Esegui("set frmGrafico.DTPickerA 05/03/2005\nset frmGrafico.txtRitardi 1\nclick frmGrafico.cmdCalcola\n");
    EXPECT_EQ(Grafico(), "05/03/05\t2\n");
    // No outing: the message, an empty chart; a count no chart holds is refused.
    Esegui("set frmGrafico.txtEstratto(1) 60\nclick frmGrafico.cmdCalcola\n"
           "set frmGrafico.txtRitardi 0\nclick frmGrafico.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Nessun ritardo calcolabile!", "Numero ritardi errato!"}));
    EXPECT_FALSE(f().cmdStampa.Enabled());
    // Back to frequencies: the description is rebuilt from the bounds.
    Esegui("set frmGrafico.cboTipoRicerca Frequenze\n");
    EXPECT_EQ(f().lblDescrizioneFinestraE.Caption(), "Dal 04/01/2005 al 05/03/2005");
}

TEST_F(GraficoFinestra, InputChecks) {
    Apri(ArchivioTreMesi());
    struct Caso {
        const char* righe;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"set frmGrafico.txtEstratto(3) 95\nset frmGrafico.txtEstratto(5) 7\nset frmGrafico.txtEstratto(12) 7\n",
         "I numeri non possono essere maggiori di 90!"},
        {"set frmGrafico.txtEstratto(5) 7\nset frmGrafico.txtEstratto(12) 7\n", "Non è possibile inserire numeri doppi !"},
        {"", "Scegliere almeno un numero da ricercare!"},
        {"set frmGrafico.txtEstratto(1) 7\nset frmGrafico.chkGiorni 1\n", "Impostare almeno un giorno estrazione!"},
        {"set frmGrafico.txtEstratto(1) 7\nset frmGrafico.chkPosDet 1\n",
         "E' necessario selezionare almeno una posizione estrattiva !"},
        {"set frmGrafico.txtEstratto(1) 7\nset frmGrafico.txtEstratto(2) 8\nset frmGrafico.txtEstratto(3) 9\n"
         "set frmGrafico.cboSorte Terni\nset frmGrafico.chkPosDet 1\nset frmGrafico.chkPosizione(1) 1\n"
         "set frmGrafico.chkPosizione(2) 1\n",
         "Impossibile cercare Terni con 2 posizione/i estrazionali!"},
        {"set frmGrafico.txtEstratto(1) 7\nset frmGrafico.cboSorte Ambi\n", "Impossibile cercare Ambi con 1 numero/i!"},
        {"set frmGrafico.txtEstratto(1) 7\nset frmGrafico.chkRuota(0) 0\n", "Scegliete almeno una ruota !"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        platform.ClearEvents();
        Esegui("open frmGrafico\n" + std::string(c.righe) + "click frmGrafico.cmdCalcola\n");
        EXPECT_EQ(Messaggi(), std::vector<std::string>{c.messaggio});
        EXPECT_FALSE(f().cmdStampa.Enabled());
        Esegui("close frmGrafico\n");
    }
    // The draw window needs two draws at least.
    Esegui("open frmGrafico\ntype frmGrafico.txtEstratto(1) 7\n"
           "modal frmFinestraEstrazionale: set frmFinestraEstrazionale.optTempo(1) 1; "
           "set frmFinestraEstrazionale.txtEstrazioni 1; click frmFinestraEstrazionale.cmdOk\n"
           "click frmGrafico.cmdFinestraEstrazionale\n");
    EXPECT_EQ(f().lblInizio.Caption(), "5");
    platform.ClearEvents();
    Esegui("click frmGrafico.cmdCalcola\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"E' necessario impostare la finestra estrazionale!"});
}

TEST_F(GraficoFinestra, FormationCatalogue) {
    Apri(ArchivioTreMesi());
    Esegui("open frmGrafico\n"
           "set frmGrafico.cboTipoNumeri Cadenza\n"
           "set frmGrafico.cboFormazione #9\n"
           "click frmGrafico.cmdAggiorna\n");
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(f().txtEstratto[i].Text(), std::to_string(10 * i));
    EXPECT_TRUE(Messaggi().empty());
    // Fifteen boxes filled: five numbers of the decina fit, the rest are dropped with the message.
    for (int i = 10; i <= 15; ++i) f().txtEstratto[i].SetText(std::to_string(40 + i));
    Esegui("set frmGrafico.cboTipoNumeri \"Decina Naturale\"\nclick frmGrafico.cmdAggiorna\n");
    EXPECT_EQ(f().txtEstratto[16].Text(), " 1");
    EXPECT_EQ(f().txtEstratto[20].Text(), " 5");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Non è stato possibile inserire uno o più numeri!"});
    // "Numeri a scelta" empties the first row only.
    Esegui("set frmGrafico.cboTipoNumeri \"Numeri a scelta\"\n");
    EXPECT_EQ(f().txtEstratto[1].Text(), "");
    EXPECT_EQ(f().txtEstratto[16].Text(), " 1");
}

TEST_F(GraficoFinestra, DrawWindowDialogInItsFourWays) {
    Apri(ArchivioTreMesi());
    const auto dialogo = [&](const std::string& righe) {
        Esegui("open frmGrafico\nmodal frmFinestraEstrazionale: " + righe +
               "\nclick frmGrafico.cmdFinestraEstrazionale\n");
    };
    // The last three draws.
    dialogo("set frmFinestraEstrazionale.optTempo(1) 1; set frmFinestraEstrazionale.txtEstrazioni 3; "
            "click frmFinestraEstrazionale.cmdOk");
    EXPECT_EQ(f().lblInizio.Caption(), "3");
    EXPECT_EQ(f().lblFine.Caption(), "5");
    EXPECT_EQ(f().lblDescrizioneFinestraE.Caption(), " Da oggi a retrocedere per 3 estrazioni");
    // February of each year from 2005: the month is set and the division fixed to months.
    dialogo("set frmFinestraEstrazionale.optTempo(3) 1; set frmFinestraEstrazionale.cboMesi Febbraio; "
            "set frmFinestraEstrazionale.txtanno 2005; click frmFinestraEstrazionale.cmdOk");
    EXPECT_EQ(f().lblMese.Caption(), "02");
    EXPECT_EQ(f().lblInizio.Caption(), "3");
    EXPECT_FALSE(f().cboDivisione.Enabled());
    EXPECT_EQ(f().lblDescrizioneFinestraE.Caption(), " Nel solo mese di Febbraio a partire dall'anno 2005");
    // The count takes the window the dialog set, not what the hidden labels show.
    f().lblMese.SetCaption("");
    f().lblInizio.SetCaption("1");
    Esegui("type frmGrafico.txtEstratto(1) 7\nclick frmGrafico.cmdCalcola\n");
    EXPECT_EQ(Grafico(), "02/05\t0\n");
    // Two cycles of two draws: the month set before is cleared.
    dialogo("set frmFinestraEstrazionale.optTempo(2) 1; set frmFinestraEstrazionale.txtCicli 2; "
            "set frmFinestraEstrazionale.txtEstrazioniPerCiclo 2; click frmFinestraEstrazionale.cmdOk");
    EXPECT_EQ(f().lblMese.Caption(), "");
    EXPECT_TRUE(f().cboDivisione.Enabled());
    EXPECT_EQ(f().lblInizio.Caption(), "2");
    // Two dates between draws: the first draw on or after the start, the last on or before the end.
    dialogo("set frmFinestraEstrazionale.dtpDataInizio 05/01/2005; set frmFinestraEstrazionale.dtpDataFine 02/03/2005; "
            "click frmFinestraEstrazionale.cmdOk");
    EXPECT_EQ(f().lblInizio.Caption(), "2");
    EXPECT_EQ(f().lblFine.Caption(), "4");
    EXPECT_EQ(f().lblDescrizioneFinestraE.Caption(), "Dal 05/01/2005 al 02/03/2005");

    // Refusals: the bounds stay, the dialog stays open until closed.
    platform.ClearEvents();
    dialogo("set frmFinestraEstrazionale.optTempo(1) 1; set frmFinestraEstrazionale.txtEstrazioni 6; "
            "click frmFinestraEstrazionale.cmdOk; set frmFinestraEstrazionale.txtEstrazioni nessuno; "
            "click frmFinestraEstrazionale.cmdOk; set frmFinestraEstrazionale.optTempo(2) 1; "
            "set frmFinestraEstrazionale.txtCicli 5; set frmFinestraEstrazionale.txtEstrazioniPerCiclo 2; "
            "click frmFinestraEstrazionale.cmdOk; set frmFinestraEstrazionale.optTempo(3) 1; "
            "set frmFinestraEstrazionale.txtanno 05; click frmFinestraEstrazionale.cmdOk; "
            "close frmFinestraEstrazionale");
    const std::string generale = "Errore nelle impostazioni - Impossibile assegnare le date!";
    const auto m = Messaggi();
    ASSERT_EQ(m.size(), 8u);
    EXPECT_EQ(m[0], "Numero estrazioni troppo elevato!");
    EXPECT_EQ(m[1], generale);
    EXPECT_EQ(m[2], "Numero estrazioni errato!");
    EXPECT_EQ(m[4], "Numero estrazioni troppo elevato! (11)");
    EXPECT_EQ(m[6].rfind("Inserire la data nel formato GG/MM/AAAA !", 0), 0u) << m[6];
    EXPECT_EQ(m[7], generale);
    EXPECT_EQ(f().lblInizio.Caption(), "2");
    EXPECT_EQ(f().lblFine.Caption(), "4");
}

TEST_F(GraficoFinestra, ListingAndChartPrintouts) {
    Apri(ArchivioTreMesi());
    Esegui("open frmGrafico\n"
           "type frmGrafico.txtEstratto(1) 7\n"
           "type frmGrafico.txtEstratto(2) 23\n"
           "set frmGrafico.chkRuota(1) 1\n"
           "set frmGrafico.chkRuota(6) 1\n"
           "click frmGrafico.cmdCalcola\n"
           "click frmGrafico.cmdStampa\n");
    EXPECT_TRUE(f().fraStampe.Visible());
    // The listing prints the points and the window the chart was drawn for, not what the
    // chart and the labels show afterwards.
    f().MSChart1.RowLabels[0] = "12/05";
    f().MSChart1.SetValue(3, 1, 9);
    f().lblDescrizioneFinestraE.SetCaption(" Dal 01/01/1900");
    platform.AnswerPrinter(2);
    Esegui("click frmGrafico.cmdStampaListato\n");
    EXPECT_FALSE(f().fraStampe.Visible());
    auto pagine = Pagine();
    ASSERT_EQ(pagine.size(), 2u) << "each copy on its own page";
    for (const auto& r : pagine) {
        ASSERT_GE(r.size(), 13u);
        EXPECT_EQ(vb::Trim(r[2]), "Quintara - Grafici");
        EXPECT_EQ(vb::Trim(r[4]), "Numeri : 7 23");
        EXPECT_EQ(vb::Trim(r[5]), "Frequenze  Dal 04/01/2005 al 05/03/2005 - Ruote: BA NA");
        EXPECT_EQ(vb::Trim(r[6]), "Sono stati ricercati Estratti");
        EXPECT_EQ(vb::Trim(r[8]), "Pag. 1") << "each copy numbers its pages from 1";
        EXPECT_EQ(r[10], "     Mese 01/05 : frequenza     2");
        EXPECT_EQ(r[12], "     Mese 03/05 : frequenza     1");
    }

    // The chart print: one landscape page of the window's picture, the window back to its size.
    const int larghezza = f().Width(), altezza = f().Height();
    platform.AnswerPrinter(1);
    Esegui("click frmGrafico.cmdStampa\nclick frmGrafico.cmdStampaGrafico\n");
    const auto& doc = platform.Documents().back();
    ASSERT_EQ(doc.Pages.size(), 1u);
    EXPECT_GT(doc.Pages[0].Width, doc.Pages[0].Height);
    // The window is laid out for the printable area, and its picture fills it as drawn.
    ASSERT_EQ(doc.Pages[0].Ops.size(), 1u);
    const auto* immagine = std::get_if<ui::PictureOp>(&doc.Pages[0].Ops[0]);
    ASSERT_NE(immagine, nullptr);
    EXPECT_EQ(immagine->Width, doc.Pages[0].Width - 2 * ui::PrintMargin);
    EXPECT_EQ(immagine->Height, doc.Pages[0].Height - 2 * ui::PrintMargin);
    EXPECT_EQ(f().Width(), larghezza);
    EXPECT_EQ(f().Height(), altezza);
    EXPECT_FALSE(f().fraStampe.Visible());
    // A cancelled dialog prints nothing.
    const auto stampati = platform.Documents().size();
    platform.AnswerPrinter(0);
    Esegui("answer printer cancel\nclick frmGrafico.cmdStampaGrafico\n");
    EXPECT_EQ(platform.Documents().size(), stampati);
}

TEST_F(GraficoFinestra, ListingPagesOfTwoColumns) {
    Apri(ArchivioTreMesi());
    struct Caso {
        int punti;
        std::size_t pagine;
        std::string primaRiga; // the first body line of the first page
    };
    // The right column starts at column 52.
    const auto riga = [](const std::string& sinistra, const std::string& destra) {
        return sinistra + std::string(51 - sinistra.size(), ' ') + destra;
    };
    // The printable area holds 68 lines of Courier New 10: under the 10 lines of the heading,
    // 58 lines of two points each, 1 to 58 on the left beside 59 to 116 on the right.
    const std::string prima = riga("     Mese P1 : frequenza     1", "Mese P59 : frequenza    59");
    for (const Caso& c :
         {Caso{100, 1, prima}, Caso{116, 1, prima}, Caso{117, 2, prima}, Caso{300, 3, prima}, Caso{0, 1, ""}}) {
        SCOPED_TRACE(c.punti);
        stats::ListatoGrafico l;
        l.Titolo = "Quintara - Grafici";
        l.Numeri = "Numeri :";
        l.Parola = "Mese ";
        for (int i = 1; i <= c.punti; ++i) l.Punti.push_back({"P" + std::to_string(i), i});
        auto& p = ui::ThePrinter();
        stats::StampaListato(p, 1, l);
        p.EndDoc();
        EXPECT_EQ(prova::TestiFuoriPagina(platform.Documents().back()), std::vector<std::string>{});
        const auto pagine = Pagine();
        ASSERT_EQ(pagine.size(), c.pagine);
        if (c.punti == 0) {
            EXPECT_EQ(pagine[0].size(), 9u) << "the first heading alone";
            continue;
        }
        EXPECT_EQ(pagine[0][10], c.primaRiga);
        if (c.punti == 100) {
            EXPECT_EQ(pagine[0][51], riga("     Mese P42 : frequenza    42", "Mese P100 : frequenza   100"));
            EXPECT_EQ(pagine[0][52], "     Mese P43 : frequenza    43");
        }
        // Every page under the heading with its number, every point once: page n holds points
        // 116(n - 1) + 1 to 116n, the left column first.
        std::vector<int> letti;
        for (std::size_t n = 0; n < pagine.size(); ++n) {
            SCOPED_TRACE(n);
            ASSERT_GT(pagine[n].size(), 10u);
            EXPECT_EQ(vb::Trim(pagine[n][2]), "Quintara - Grafici");
            EXPECT_EQ(vb::Trim(pagine[n][8]), "Pag. " + std::to_string(n + 1));
            std::vector<int> sinistra, destra;
            for (std::size_t r = 10; r < pagine[n].size(); ++r) {
                const std::string& testo = pagine[n][r];
                sinistra.push_back(std::stoi(testo.substr(testo.find('P') + 1)));
                if (testo.size() > 51) destra.push_back(std::stoi(testo.substr(51 + testo.substr(51).find('P') + 1)));
            }
            letti.insert(letti.end(), sinistra.begin(), sinistra.end());
            letti.insert(letti.end(), destra.begin(), destra.end());
        }
        std::vector<int> attesi(static_cast<std::size_t>(c.punti));
        for (int i = 0; i < c.punti; ++i) attesi[static_cast<std::size_t>(i)] = i + 1;
        EXPECT_EQ(letti, attesi);
    }
}

TEST_F(GraficoFinestra, SuperEnalottoAnd10eLottoWindows) {
    Apri(ArchivioTreMesi());
    SuperEnalotto({prova::Super("04/01/2005", {1, 2, 3, 4, 5, 6}), prova::Super("06/01/2005", {1, 2, 30, 40, 50, 60}),
                   prova::Super("01/02/2005", {1, 20, 30, 40, 50, 60})});
    Esegui("open frmGraficoSuper\n"
           "type frmGraficoSuper.txtEstratto(1) 1\n"
           "type frmGraficoSuper.txtEstratto(2) 2\n"
           "set frmGraficoSuper.cboSorte Due\n"
           "click frmGraficoSuper.cmdCalcola\n");
    auto& s = ui::form<stats::frmGraficoSuper>();
    EXPECT_EQ(s.Caption(), "Grafico SuperEnalotto");
    EXPECT_FALSE(s.chkRuota[0].Visible());
    EXPECT_EQ(s.cboSorte.ListCount(), 6);
    EXPECT_EQ(Grafico("frmGraficoSuper"), "01/05\t2\n02/05\t0\n");
    // Delays over the whole SuperEnalotto archive: its own draws counted.
    Esegui("set frmGraficoSuper.cboTipoRicerca Ritardi\nclick frmGraficoSuper.cmdCalcola\n");
    EXPECT_EQ(Grafico("frmGraficoSuper"), "04/01/05\t1\n06/01/05\t1\n");

    // 10eLotto: the twenty numbers derived from the Lotto draws (80..84 on Bari to Venezia
    // never make twenty: no draw to chart).
    Esegui("open frmGrafico10eLotto\ntype frmGrafico10eLotto.txtEstratto(1) 7\nclick frmGrafico10eLotto.cmdCalcola\n");
    auto& d = ui::form<stats::frmGrafico10eLotto>();
    EXPECT_EQ(d.Caption(), "Grafico 10eLotto");
    EXPECT_EQ(d.cboSorte.ListCount(), 10);
    EXPECT_FALSE(d.cmdStampa.Enabled());
}

TEST_F(GraficoFinestra, TheTenELottoDrawsAreDerivedFromTheLottoDraws) {
    // The first two numbers of the ten wheels make the twenty: 1..20 (with 7), or 21..40.
    const auto estrazione = [](const char* data, int base) {
        std::vector<prova::Ruota> ruote;
        for (int w = 0; w < 10; ++w) ruote.push_back({base + 2 * w + 1, base + 2 * w + 2, 60 + w, 70 + w, 80 + w});
        return prova::Estrazione(data, ruote);
    };
    Apri({estrazione("04/01/2005", 0), estrazione("06/01/2005", 20), estrazione("01/02/2005", 0),
          estrazione("03/02/2005", 20)});
    Esegui("open frmGrafico10eLotto\ntype frmGrafico10eLotto.txtEstratto(1) 7\nclick frmGrafico10eLotto.cmdCalcola\n");
    EXPECT_EQ(Grafico("frmGrafico10eLotto"), "01/05\t1\n02/05\t1\n");
    // Its delays count every derived draw, the outing's own included.
    Esegui("set frmGrafico10eLotto.cboTipoRicerca Ritardi\nclick frmGrafico10eLotto.cmdCalcola\n");
    EXPECT_EQ(Grafico("frmGrafico10eLotto"), "04/01/05\t1\n01/02/05\t2\n");
    // Two numbers never drawn together: the "Due" of 7 and 30.
    Esegui("set frmGrafico10eLotto.cboTipoRicerca Frequenze\ntype frmGrafico10eLotto.txtEstratto(2) 30\n"
           "set frmGrafico10eLotto.cboSorte Due\nclick frmGrafico10eLotto.cmdCalcola\n");
    EXPECT_EQ(Grafico("frmGrafico10eLotto"), "01/05\t0\n02/05\t0\n");
}

} // namespace
