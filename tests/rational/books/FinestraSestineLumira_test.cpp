// The Lotto tabulato of the 90 numbers by Lumira sestina on one wheel, driven as the user drives
// it: wheel, calculate, listing, ambata threshold, grid, pairings, sums, tendency, printouts and
// report, and the options that clear the results.
#include "LibroProva.h"
#include "RigheStampate.h"
#include "RuoteProva.h"

#include "common/FileAtomico.h"
#include "common/Windows.h"
#include "rational/Windows.h"
#include "rational/books/frmSestineLumiraComplete.h"
#include "shell/Windows.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "vb/vb.h"

namespace {

using namespace rational::libri;

using libroprova::Ultima;
using ruoteprova::Giorno;
using ruoteprova::Testi;

class SestineLumiraFinestra : public prova::Cartella {
protected:
    void Apri() {
        archivio = ruoteprova::ArchivioLotto(52101, 80, 2, 30);
        Lotto(archivio);
        common::RegisterCommonWindows();
        shell::RegisterShellWindows();
        rational::RegisterRationalWindows();
    }
    Libro Atteso(std::int32_t fine, int volte, int limite = 0) {
        const SorgenteLibro s(common::TabellaLotto(archivio, 1, static_cast<std::int32_t>(archivio.size()), {}),
                              2, FamigliaLibro::SestineLumira, RegolaLibro::Gruppo);
        return CalcolaLibro(s, {fine, volte, limite});
    }
    std::vector<common::RecordEstrazione> archivio;
};

TEST_F(SestineLumiraFinestra, CalculatesListsAndClearsOnItsOptions) {
    Apri();
    Esegui("open frmSestineLumiraComplete\nclick frmSestineLumiraComplete.chkRuota(2)\n"
           "set frmSestineLumiraComplete.txtNumeroVolte 4\nclick frmSestineLumiraComplete.cmdCalcola\n");
    auto& f = ui::form<frmSestineLumiraComplete>();
    EXPECT_EQ(f.Caption(), "Quintara - Tabulato sestine Lumira (con i 90 n.)");
    EXPECT_EQ(f.Label1[0].Caption(), "Ricerca del primo sortito in sestina per ");
    const Libro atteso = Atteso(80, 4);
    ASSERT_NE(f.LibroCorrente(), nullptr);
    EXPECT_EQ(f.LibroCorrente()->Primi, atteso.Primi);
    EXPECT_EQ(f.LibroCorrente()->MassimoAmbo, atteso.MassimoAmbo);
    const auto tab = Testi(f.ListView1);
    ASSERT_GT(tab.size(), 5u);
    EXPECT_EQ(tab[0], "CAGLIARI Probabilità d'uscita dei numeri in sestina Lumira  1");
    EXPECT_EQ(tab[2], " 1)   1  16  31  46  61  76  ");
    EXPECT_EQ(tab[3], "     --  --  --  --  --  --");
    EXPECT_EQ(tab, RigheTabulatoMostrate(atteso, "CAGLIARI"));
    EXPECT_EQ(Testi(f.ListView2), RigheAmbata(atteso, 7, Giorno(79)));
    EXPECT_EQ(Testi(f.ListView4), RigheAmbo(atteso, Giorno(79)));
    EXPECT_EQ(f.lblDescrizioneConsiderata.Caption(), "Sestina considerata  1");

    // The list holds the thresholds: one typed outside it is refused and the lists stay;
    // one typed with blanks and a leading zero is the item it names.
    Esegui("set frmSestineLumiraComplete.cboPercentuale 75\nclick frmSestineLumiraComplete.cmdCalcola\n");
    ASSERT_FALSE(platform.EventsOf("MsgBox").empty());
    EXPECT_EQ(platform.EventsOf("MsgBox").back().args[0], ui::ValoreNonInElenco);
    EXPECT_EQ(Testi(f.ListView2), RigheAmbata(atteso, 7, Giorno(79)));
    Esegui("set frmSestineLumiraComplete.cboPercentuale \" 091 \"\nclick frmSestineLumiraComplete.cmdCalcola\n");
    EXPECT_EQ(f.cboPercentuale.Text(), "91");
    EXPECT_EQ(Testi(f.ListView2), RigheAmbata(atteso, 10, Giorno(79)));

    // N below 0 counts nothing, as 0 does: no ambo line.
    Esegui("set frmSestineLumiraComplete.cboPercentuale 70\nset frmSestineLumiraComplete.txtNumeroVolte -3\n"
           "click frmSestineLumiraComplete.cmdCalcola\n");
    EXPECT_EQ(f.ListView4.Item(3).Text(), "Nessun risultato da visualizzare");
    EXPECT_EQ(f.ListView1.Item(5).Text(), "      S   S   S   S   S   S   %");

    // A new colpi limit clears the results; the report of an empty listing writes nothing.
    Esegui("set frmSestineLumiraComplete.txtNumeroVolte 4\nclick frmSestineLumiraComplete.cmdCalcola\n"
           "set frmSestineLumiraComplete.optColpi(2) 1\n");
    EXPECT_EQ(f.ListView1.Count(), 0);
    EXPECT_EQ(f.LibroCorrente(), nullptr);
    Esegui("click frmSestineLumiraComplete.cmdPrintToFile\n");
    EXPECT_TRUE(platform.EventsOf("ShowSave").empty());
    Esegui("click frmSestineLumiraComplete.cmdCalcola\n");
    EXPECT_EQ(f.LibroCorrente()->Primi, Atteso(80, 4, 2).Primi);
}

TEST_F(SestineLumiraFinestra, HandOversPrintoutsAndReport) {
    Apri();
    Esegui("open frmSestineLumiraComplete\nclick frmSestineLumiraComplete.chkRuota(2)\n"
           "set frmSestineLumiraComplete.txtNumeroVolte 4\nclick frmSestineLumiraComplete.cmdCalcola\n"
           "click frmSestineLumiraComplete.cmdSuccConfrontata\n");
    auto& f = ui::form<frmSestineLumiraComplete>();
    const Libro atteso = Atteso(80, 4);
    const auto g = Griglia(&atteso, FamigliaLibro::SestineLumira, 1, 2, false);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(f.lblTabella.Cell(i).Caption, g.Celle[static_cast<std::size_t>(i)]) << i;

    // Probable pairings: a row of zeros reads 0 as its highest value and pairs every column.
    Esegui("click frmSestineLumiraComplete.cmdProbabiliAbbinamenti\n");
    auto& pa = ui::form<shell::frmProbabiliAbbinamenti>();
    EXPECT_EQ(pa.Label1.Caption(), "Probabili abbinamenti su Cagliari");
    EXPECT_EQ(pa.Tag(), " 2");
    const auto attese = RigheProbabiliAbbinamenti(g);
    ASSERT_FALSE(attese.empty());
    ASSERT_EQ(pa.lstPronostico.ListCount(), static_cast<int>(attese.size()));
    for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(pa.lstPronostico.List(static_cast<int>(i)), attese[i]);
    GrigliaLibro vuota = Griglia(nullptr, FamigliaLibro::SestineLumira, 1, 1, false);
    const auto zeri = RigheProbabiliAbbinamenti(vuota);
    ASSERT_EQ(zeri.size(), 6u);
    EXPECT_EQ(zeri[0], "1: 1,16,31,46,61,76");

    // The table of sums names the wheel; the tendency its wheel and end date.
    Esegui("click frmSestineLumiraComplete.cmdTabellina\nclick frmSestineLumiraComplete.cmdTendenzaBreve\n");
    shell::frmTabelline* t = Ultima<shell::frmTabelline>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lblDescrizione.Caption(), "Ruota : Cagliari al " + Giorno(79));
    shell::frmTendenza* tendenza = Ultima<shell::frmTendenza>();
    ASSERT_NE(tendenza, nullptr);
    EXPECT_EQ(tendenza->lblDescrizione.Caption(), "Tendenza a breve su Cagliari dopo il " + Giorno(79));
    EXPECT_EQ(tendenza->Tag(), "2");

    // The report: the wheel's code and the end date; the listing after a line of ten blanks.
    const auto file = dir.path() / "sestine.txt";
    Esegui("answer save " + file.string() + "\nclick frmSestineLumiraComplete.cmdPrintToFile\n");
    const std::string d = Giorno(79);
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "CA" + d.substr(0, 2) + d.substr(3, 2) + d.substr(8, 2));
    std::string byte;
    ASSERT_TRUE(common::LeggiFileIntero(file, byte));
    EXPECT_TRUE(byte.starts_with(std::string(10, ' ') + "\r\nCAGLIARI Probabilità"));

    // Sestina 2 alone: six pages, one a number, under the wheel's name in capitals.
    for (int i = 1; i <= 15; ++i)
        Esegui("set frmSestineLumiraComplete.chkDecina(" + std::to_string(i) + ") " + (i == 2 ? "1" : "0") + "\n");
    Esegui("answer printer 1\nclick frmSestineLumiraComplete.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    ASSERT_EQ(platform.Documents()[0].Pages.size(), 6u);
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages[1]);
    EXPECT_TRUE(std::any_of(pagina.begin(), pagina.end(), [](const std::string& r) {
        return r.find("CAGLIARI   Probabilità d'uscita del numero: 17") != std::string::npos;
    }));

    // The detailed forecast of draw 40: the book ends there, the drawn numbers in the order drawn
    // in the five slots, each in red on its own row.
    Esegui("set frmSestineLumiraComplete.chkDettagliata 1\nset frmSestineLumiraComplete.txtDataEstrazione " +
           Giorno(40) + "\nanswer printer 1\nclick frmSestineLumiraComplete.cmdStampaEstrazioni\n");
    EXPECT_EQ(f.txtDataFine.Text(), Giorno(40));
    EXPECT_EQ(f.LibroCorrente()->Primi, Atteso(41, 4).Primi);
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto& ops = platform.Documents()[1].Pages.at(0).Ops;
    std::vector<std::string> slot;
    bool titolo = false;
    for (const auto& op : ops) {
        const auto* tx = std::get_if<ui::TextOp>(&op);
        if (!tx) continue;
        titolo = titolo || tx->Text == "Cagliari  ";
        if (tx->X >= 10430 - 1 && tx->Text.size() == 2 && slot.size() < 5) slot.push_back(tx->Text);
    }
    EXPECT_TRUE(titolo);
    const auto& estratti = archivio[40].Ruote[1];
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(slot[k], vb::ADestra(static_cast<unsigned char>(estratti[k]), 2)) << k;
    const auto rossi = prova::TestiColore(platform.Documents()[1].Pages.at(0), 255);
    EXPECT_EQ(std::count(rossi.begin(), rossi.end(), vb::ADestra(static_cast<unsigned char>(estratti[0]), 2)), 5);
}

} // namespace
