#include "forecast/spymethod/CompletaRiga.h"

#include "spies/SpieProva.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

using namespace forecast::metodospia;

namespace {

// Bari only:  d1  5 12 30 40 50 | d2  1  2  3  4  5 | d3 12  7  8  9 10
//             d4  5  7 11 21 31 | d5 60 61 62 63 64 | d6  1  7 20 22 24
class SpyMethodCompleta : public ::testing::Test {
protected:
    std::vector<common::RecordEstrazione> arc = spieprova::Sei();
    ArchivioSpie a{arc, 1, 6, {}};
    RigaValutazione Riga(int spia, int spiato, std::uint32_t postiSpiati = 0x1F) {
        RigaValutazione r;
        r.Config.RuoteRicerca = {1, 0};
        r.Config.RuoteGioco = {1, 0, 0};
        r.Config.PostiSpiati = postiSpiati;
        r.Spia = spia;
        r.Spiato = spiato;
        return r;
    }
};

TEST_F(SpyMethodCompleta, DelaysAndImbalanceOfTheSpiedNumber) {
    ParametriCompletamento p;
    p.Fine = 6, p.Colpi = 3, p.LimiteScompensi = 36;
    const Completamento c = CompletaRiga(a, Riga(5, 7), p);
    // 7 is out at d6, d4 and d3: 0 draws since the last, 1 and 0 between them, no fourth outing.
    EXPECT_EQ(c.Ritardo(0), "  0");
    EXPECT_EQ(c.Ritardo(1), "  1");
    EXPECT_EQ(c.Ritardo(2), "  0");
    EXPECT_EQ(c.Ritardo(3), " ");
    // Three outings in six draws: 17 * 3 - 3.
    EXPECT_EQ(c.Scompenso, 48);
    EXPECT_EQ(c.TestoScompenso(), "+48");
    EXPECT_EQ(c.OrdinScompenso(), "-10048");
    Completamento negativo;
    negativo.Scompenso = -3;
    EXPECT_EQ(negativo.TestoScompenso(), "-3");
    EXPECT_EQ(negativo.OrdinScompenso(), "-09997");
    // The key is -10000 - I with at least five digits: it stays five digits long when it turns
    // positive, so that it still sorts after every negative key.
    const struct {
        int scompenso;
        const char* ordin;
    } chiavi[] = {{12, "-10012"}, {0, "-10000"}, {-7, "-09993"}, {-9999, "-00001"}, {-10000, "00000"}, {-10003, "00003"}};
    for (const auto& k : chiavi) {
        Completamento c2;
        c2.Scompenso = k.scompenso;
        EXPECT_EQ(c2.OrdinScompenso(), k.ordin) << k.scompenso;
    }
}

// A draw on which the game wheel drew nothing (a hole in a history, the Nazionale before it
// began) lengthens no delay and is no draw without the number.
TEST_F(SpyMethodCompleta, ADrawTheGameWheelDidNotDrawCountsForNothing) {
    std::vector<common::RecordEstrazione> buca = arc;
    common::RecordEstrazione vuota = buca[4];
    for (auto& n : vuota.Ruote[0]) n = 0;
    buca.insert(buca.begin() + 4, vuota);
    ArchivioSpie conBuca{buca, 1, 7, {}};
    ParametriCompletamento p;
    p.Fine = 7, p.Colpi = 3, p.LimiteScompensi = 36;
    const Completamento c = CompletaRiga(conBuca, Riga(5, 7), p);
    EXPECT_EQ(c.Ritardo(0), "  0");
    EXPECT_EQ(c.Ritardo(1), "  1");
    EXPECT_EQ(c.Ritardo(2), "  0");
    EXPECT_EQ(c.Scompenso, 48);
}

TEST_F(SpyMethodCompleta, SpyInPlayAlreadyOutAndPrecursors) {
    ParametriCompletamento p;
    p.Fine = 6, p.Colpi = 3;
    struct Caso {
        const char* nome;
        int spia, spiato;
        std::uint32_t postiSpiati;
        bool dopoSpia;
        const char* presente;
        const char* precursori;
    } casi[] = {
        // 5 out at d4, one colpo left; 7 out at d4 too.
        {"spied number out in the colpi", 5, 7, 0x1F, false, "07/01/21 - 1 colpi", "già sfaldato"},
        // Out in the spy's own draw, not after it: the precursors of 7 over its last three outings.
        {"out only with the spy", 5, 7, 0x1F, true, "07/01/21 - 1 colpi", "5 "},
        {"out only at other positions", 5, 7, 0x01, false, "07/01/21 - 1 colpi", "5 "},
        {"spy not in play", 40, 7, 0x1F, false, "No", " "},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        p.SfaldatiDopoSpia = k.dopoSpia;
        const Completamento c = CompletaRiga(a, Riga(k.spia, k.spiato, k.postiSpiati), p);
        EXPECT_EQ(c.SpiaPresente(6, 3, "07/01/21"), k.presente);
        // On screen a count of 1 takes the singular.
        if (c.SpiaUscita) EXPECT_EQ(vb::UnoAlSingolare(c.SpiaPresente(6, 3, "07/01/21")), "07/01/21 - 1 colpo");
        EXPECT_EQ(c.PrecursoriPresenti(), k.precursori);
    }
}

} // namespace
