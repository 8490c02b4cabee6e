// The date jump of the three draw grids, typed into the picker as a user does: the draw found
// goes to the picker, and the grid ends at it or at its first page's last row.
#include "ArchiviProva.h"

#include "archive/Windows.h"
#include "common/SuperEnalotto.h"
#include "vb/vb.h"

#include <string>
#include <vector>

namespace {

class SaltoAData : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        archive::RegisterArchiveWindows();
        // Lotto draws 1..3901 from 1871: the 10eLotto grid shows those from 3862 on.
        lotto = prova::ArchivioCasuale(3901, "02/01/1871", 5);
        Lotto(lotto);
        // SuperEnalotto draws from 04/01/1947 (draw 3966) to 4005, Tuesdays, Thursdays and Saturdays.
        std::vector<common::RecordSuperEnalotto> d(common::EstrazioneInizio1947 - 1,
                                                   prova::Super("01/01/1900", {1, 2, 3, 4, 5, 6}));
        for (std::int32_t g = vb::DateSerial(1947, 1, 4); d.size() < 4005; ++g) {
            const int wd = vb::Weekday(g);
            if (wd == 3 || wd == 5 || wd == 7) {
                const std::string data = vb::FormatData(g);
                d.push_back(prova::Super(data, {1, 2, 3, 4, 5, static_cast<int>(d.size() % 80) + 6}));
                super.push_back(data);
            }
        }
        SuperEnalotto(d);
    }
    std::string DataLotto(int n) const { return vb::FormatData(prova::Data(lotto[static_cast<std::size_t>(n - 1)])); }
    std::string DataSuper(int n) const { return super[static_cast<std::size_t>(n - common::EstrazioneInizio1947)]; }

    std::vector<common::RecordEstrazione> lotto;
    std::vector<std::string> super; // dates of draws 3966..4005
};

TEST_F(SaltoAData, EachGridRaisesTheDrawFoundByItsOwnRule) {
    struct Caso {
        int gioco;
        const char* finestra;
        std::string data;       // typed into the picker
        std::string dataAttesa; // the picker's date afterwards
        const char* ultimaRiga; // the grid's last-row draw
    };
    const Caso casi[] = {
        // Lotto: the picker names the draw found; only the display rises to the first page.
        {common::GiocoLotto, "frmElenco", DataLotto(10), DataLotto(10), "36"},
        {common::GiocoLotto, "frmElenco", DataLotto(200), DataLotto(200), "200"},
        // SuperEnalotto: the draw found is raised to 4001 first, picker included.
        {common::GiocoSuperEnalotto, "frmElencoSuper", "04/01/1947", DataSuper(4001), "4.001"},
        {common::GiocoSuperEnalotto, "frmElencoSuper", DataSuper(4000), DataSuper(4001), "4.001"},
        {common::GiocoSuperEnalotto, "frmElencoSuper", DataSuper(4003), DataSuper(4003), "4.003"},
        // 10eLotto: raised to 3897, even from a Lotto draw before the first 10eLotto one.
        {common::Gioco10eLotto, "frmElenco10eLotto", DataLotto(1), DataLotto(3897), "3.897"},
        {common::Gioco10eLotto, "frmElenco10eLotto", DataLotto(3862), DataLotto(3897), "3.897"},
        {common::Gioco10eLotto, "frmElenco10eLotto", DataLotto(3899), DataLotto(3899), "3.899"},
    };
    for (const Caso& c : casi) {
        const std::string w = c.finestra;
        common::ctx().GiocoCorrente = c.gioco;
        const std::string out = Esegui("open " + w + "\nset " + w + ".DTPickerA " + c.data + "\ndump " + w +
                                       ".DTPickerA\ndump " + w + ".lblNEstraz(36) caption\n");
        // A date the window moves onto another draw's is told with the date the picker holds.
        const std::string spostata =
            c.data == c.dataAttesa ? "" : "moved: set " + w + ".DTPickerA " + c.data + " -> " + c.dataAttesa + "\n";
        EXPECT_EQ(out, spostata + c.dataAttesa + "\n" + c.ultimaRiga + "\n") << c.finestra << " " << c.data;
        EXPECT_TRUE(Messaggi().empty()) << c.finestra << " " << c.data;
        Esegui("close " + w + "\n");
    }
}

} // namespace
