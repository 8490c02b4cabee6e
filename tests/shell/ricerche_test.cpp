// The number searches of the three games in the whole program, whose libraries all link
// together: each lists its hits (rows of the same name in two searches once made the
// program mix them up and crash at the first listed row).
#include "Programma.h"

#include <algorithm>

using namespace prova;

namespace {

class Ricerche : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip");
    }
};

TEST_F(Ricerche, EachNumberSearchListsItsHits) {
    struct Caso {
        const char* finestra;
        // The numbers 1 to 10 (and every month where the window has months); W is the window.
        const char* scelta;
        const char* calcola;
    };
    const Caso casi[] = {
        {"frmRicercaNumeri", "click W.cmdFormazione(1)\nclick W.cmdNumero(0)\nclick W.lblTabella(9)\n", "W.cmdCalcola"},
        {"frmRicercaNumeriAmpia", "click W.cmdFormazione(1)\nclick W.cmdNumero(0)\nclick W.lblTabella(9)\n",
         "W.cmdCalcola(0)"},
        {"frmRicercaNumeriPravello",
         "set W.txtEstratto(1) 1\nset W.txtEstratto(2) 2\nset W.txtEstratto(3) 3\nset W.txtEstratto(4) 4\n"
         "set W.txtEstratto(5) 5\nset W.txtEstratto(6) 6\nset W.txtEstratto(7) 7\nset W.txtEstratto(8) 8\n"
         "set W.txtEstratto(9) 9\nset W.txtEstratto(10) 10\nclick W.cmdSelezionaTutti\n",
         "W.cmdCalcola"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        std::string righe = std::string("open W\nset W.DTPickerDa 03/01/2023\n") + caso.scelta +
                            "set W.chkRuota(0) 1\nset W.cboSorte #0\nclick " + caso.calcola +
                            "\ndump W.lblSelezionati caption\ndump W.ListView1\nstatus\n";
        for (std::size_t p; (p = righe.find('W')) != std::string::npos;) righe.replace(p, 1, caso.finestra);
        const std::string out = Esegui(righe);
        EXPECT_NE(out.find("10\n"), std::string::npos) << out;
        // Ten numbers as estratti on every wheel for the whole archive: hits in many draws.
        const auto inizio = out.find("Data\t1°\t2°\t3°\t4°\t5°\tRit.\tRuota\tProg.\n");
        ASSERT_NE(inizio, std::string::npos) << out;
        EXPECT_GT(std::count(out.begin() + static_cast<std::ptrdiff_t>(inizio), out.end(), '\n'), 10) << out;
        EXPECT_NE(out.find("running\n"), std::string::npos) << out;
    }
}

} // namespace
