// The delays by draw position: a plain reference walk on many random archives, the cases
// of wheels, missing numbers and restrictions worked out by hand, the ranked orders and
// how far back the walk reads.
#include "ArchiviProva.h"
#include "RitardiPosizioneProva.h"
#include "SceltaProva.h"

#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/RitardiPosizione.h"
#include "vb/vb.h"

#include <random>

using ritardiposizioneprova::Archivio;

namespace {

using sceltaprova::Restrizioni;

using SceltaRuote = std::array<bool, 12>;
using RigaPosizioni = std::array<std::int32_t, 6>; // the sum, then positions 1..5

SceltaRuote Scelte(std::initializer_list<int> ruote) {
    SceltaRuote r{};
    for (int w : ruote) r[static_cast<std::size_t>(w)] = true;
    return r;
}

class frmRitPosDetCalcolo : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::SettaRestrizioni();
    }
};

// The plain definition: for each number and position, the accepted draws back from the
// end in which a chosen wheel holds a number, counted until the number is read in that
// position of a chosen wheel (a wheel is read up to its first 0).
struct RiferimentoPosizione {
    const std::vector<common::RecordEstrazione>& a;
    std::int32_t fine;
    const SceltaRuote& ruote;
    std::vector<bool> accettata, completa; // by draw index - 1; completa: a chosen wheel drew

    RiferimentoPosizione(const std::vector<common::RecordEstrazione>& archivio, std::int32_t f, const SceltaRuote& r)
        : a(archivio), fine(std::min<std::int32_t>(f, static_cast<std::int32_t>(archivio.size()))), ruote(r) {
        for (const auto& rec : a) {
            accettata.push_back(common::FiltroCorrente().ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana));
            bool estratta = false;
            for (int w = 1; w <= 11; ++w)
                for (int q = 0; q < 5; ++q) estratta = estratta || (ruote[static_cast<std::size_t>(w)] && rec.Ruote[w - 1][q] != 0);
            completa.push_back(estratta);
        }
    }
    bool Letto(const common::RecordEstrazione& rec, int n, int p) const {
        for (int w = 1; w <= 11; ++w) {
            if (!ruote[static_cast<std::size_t>(w)]) continue;
            bool prima = true; // the wheel holds numbers up to position p
            for (int q = 0; q < p; ++q) prima = prima && rec.Ruote[w - 1][q] != 0;
            if (prima && rec.Ruote[w - 1][p - 1] == n) return true;
        }
        return false;
    }
    RigaPosizioni operator()(int n) const {
        RigaPosizioni riga{};
        for (int p = 1; p <= 5; ++p) {
            std::int32_t conta = 0;
            for (std::int32_t d = fine; d >= 1; --d) {
                const auto i = static_cast<std::size_t>(d - 1);
                if (!accettata[i]) continue;
                if (Letto(a[i], n, p)) break;
                if (completa[i]) ++conta;
            }
            riga[static_cast<std::size_t>(p)] = conta;
            riga[0] += conta;
        }
        return riga;
    }
};

TEST_F(frmRitPosDetCalcolo, AgreesWithThePlainDefinitionOnRandomArchives) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        auto caso = [&](int da, int a) { return std::uniform_int_distribution<int>(da, a)(rng); };
        const int quante = caso(1, 200);
        auto archivio = prova::ArchivioCasuale(quante, "02/01/2020", seed);
        // Few distinct numbers make most delays end early; all 90 leave many unseen.
        const int valori = std::array{5, 12, 30, 90}[static_cast<std::size_t>(caso(0, 3))];
        for (auto& rec : archivio)
            for (auto& ruota : rec.Ruote) {
                for (auto& v : ruota) v = static_cast<std::uint8_t>((v - 1) % valori + 1);
                if (caso(1, 100) <= 4) ruota[caso(0, 4)] = 0; // a wheel missing a number, anywhere
            }
        // Three choices of wheels, end draw and restrictions on each archive.
        for (int prova = 0; prova < 3; ++prova) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", choice " + std::to_string(prova));
            SceltaRuote ruote{};
            for (int w = 1; w <= 11; ++w) ruote[static_cast<std::size_t>(w)] = caso(1, 10) <= 3;
            ruote[static_cast<std::size_t>(caso(1, 11))] = true;
            std::string giorni(7, 'Y'), numeri(90, '1');
            for (auto& g : giorni) g = caso(1, 3) == 1 ? 'N' : 'Y';
            for (auto& x : numeri) x = caso(1, 4) == 1 ? '0' : '1';
            Restrizioni({{"Giorno", caso(1, 3) == 1 ? "Y" : "N"}, {"Giorni", giorni},
                         {"Numero", caso(1, 3) == 1 ? "Y" : "N"}, {"Numeri", numeri}});
            const std::int32_t fine = caso(1, quante + 3);

            const auto r = stats::CalcolaRitardiPosizione(archivio, fine, ruote, common::FiltroCorrente());
            std::vector<int> consentiti;
            for (int n = 1; n <= 90; ++n)
                if (common::FiltroCorrente().NumeroConsentito(n)) consentiti.push_back(n);
            ASSERT_EQ(r.Consentiti, consentiti);
            const RiferimentoPosizione riferimento(archivio, fine, ruote);
            for (int n : consentiti)
                ASSERT_EQ(r.Ritardo[static_cast<std::size_t>(n)], riferimento(n)) << "number " << n;
        }
    }
}

TEST_F(frmRitPosDetCalcolo, HandWorkedWheelsMissingNumbersAndRestrictions) {
    const auto a = Archivio();
    struct Caso {
        const char* cosa;
        SceltaRuote ruote;
        std::int32_t fine;
        const char* giorni; // the allowed weekdays, Sunday first
        int numero;
        RigaPosizioni atteso; // sum, positions 1..5
    } casi[] = {
        {"out in position 1 of the end draw", Scelte({1, 2}), 5, "YYYYYYY", 60, {20, 0, 5, 5, 5, 5}},
        {"never out: the counted draws walked", Scelte({1, 2}), 5, "YYYYYYY", 90, {25, 5, 5, 5, 5, 5}},
        {"Bari's draw in part ends delays at 2 and counts", Scelte({1, 2}), 5, "YYYYYYY", 30, {22, 2, 5, 5, 5, 5}},
        {"older draws", Scelte({1, 2}), 5, "YYYYYYY", 1, {22, 4, 3, 5, 5, 5}},
        {"position 2 ended on Cagliari", Scelte({1, 2}), 5, "YYYYYYY", 3, {21, 5, 2, 4, 5, 5}},
        {"Bari alone: Cagliari's 3 does not count", Scelte({1}), 5, "YYYYYYY", 3, {24, 5, 5, 4, 5, 5}},
        {"Cagliari alone: every draw counted", Scelte({2}), 5, "YYYYYYY", 3, {22, 5, 2, 5, 5, 5}},
        {"Cagliari alone, first draw", Scelte({2}), 5, "YYYYYYY", 6, {24, 4, 5, 5, 5, 5}},
        {"Bari to Venezia: Nazionale's numbers count for nothing", Scelte({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 5,
         "YYYYYYY", 70, {25, 5, 5, 5, 5, 5}},
        {"Bari to Venezia: the fixed numbers", Scelte({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 5, "YYYYYYY", 81,
         {20, 0, 5, 5, 5, 5}},
        // The draws it did not draw count for nothing.
        {"Nazionale alone: only the last draw has it", Scelte({11}), 5, "YYYYYYY", 70, {4, 0, 1, 1, 1, 1}},
        {"Nazionale alone, never out", Scelte({11}), 5, "YYYYYYY", 90, {5, 1, 1, 1, 1, 1}},
        {"Monday refused: its numbers end nothing", Scelte({1, 2}), 5, "YNYYYYY", 50, {20, 4, 4, 4, 4, 4}},
        {"Monday refused: it is not counted", Scelte({1, 2}), 5, "YNYYYYY", 1, {17, 3, 2, 4, 4, 4}},
        {"an earlier end draw", Scelte({1, 2}), 4, "YYYYYYY", 50, {16, 0, 4, 4, 4, 4}},
        {"an end beyond the archive stops at its last draw", Scelte({1, 2}), 99, "YYYYYYY", 60, {20, 0, 5, 5, 5, 5}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        Restrizioni({{"Giorno", "Y"}, {"Giorni", c.giorni}});
        const auto r = stats::CalcolaRitardiPosizione(a, c.fine, c.ruote, common::FiltroCorrente());
        EXPECT_EQ(r.Ritardo[static_cast<std::size_t>(c.numero)], c.atteso);
    }
}

TEST_F(frmRitPosDetCalcolo, OrdersRankEqualValuesByNumberAndSkipExcludedNumbers) {
    const auto r = stats::CalcolaRitardiPosizione(Archivio(), 5, Scelte({1, 2}), common::FiltroCorrente());
    const auto primaPosizione = stats::OrdinaPerRitardoPosizione(r, 1);
    ASSERT_EQ(primaPosizione.size(), 90u);
    EXPECT_EQ(std::vector<int>(primaPosizione.begin(), primaPosizione.begin() + 3), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(std::vector<int>(primaPosizione.end() - 10, primaPosizione.end()),
              (std::vector<int>{1, 6, 2, 11, 16, 30, 50, 55, 60, 65}));
    // The sum: the numbers never read first; the numbers of the end draw last (20).
    const auto somma = stats::OrdinaPerRitardoPosizione(r, 0);
    EXPECT_EQ(std::vector<int>(somma.begin(), somma.begin() + 3), (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(r.Ritardo[static_cast<std::size_t>(somma.back())][0], 20);

    // Excluded numbers have no row, whatever they did.
    Restrizioni({{"Numero", "Y"}, {"Numeri", std::string(59, '1') + "0" + std::string(30, '1')}});
    const auto senza60 = stats::CalcolaRitardiPosizione(Archivio(), 5, Scelte({1, 2}), common::FiltroCorrente());
    EXPECT_EQ(senza60.Consentiti.size(), 89u);
    const auto ordine = stats::OrdinaPerRitardoPosizione(senza60, 1);
    EXPECT_EQ(std::vector<int>(ordine.end() - 3, ordine.end()), (std::vector<int>{50, 55, 65}));
}

// 200 draws, a draw a day from Friday 1 January 2021: Bari holds 6-10 except on five
// days, records `indietro` to `indietro` + 4 back from the end draw (none for 0), which
// turn 1-5 through every position.
std::vector<common::RecordEstrazione> Lungo(std::int32_t fine, std::int32_t indietro) {
    std::vector<std::vector<prova::Ruota>> giorni(200, std::vector<prova::Ruota>{{6, 7, 8, 9, 10}});
    for (int j = 0; j < 5 && indietro > 0; ++j) {
        prova::Ruota giro{};
        for (int p = 0; p < 5; ++p) giro[static_cast<std::size_t>(p)] = (j + p) % 5 + 1;
        giorni[static_cast<std::size_t>(fine - indietro - j)] = {giro};
    }
    return ritardiprova::Archivio(giorni);
}

TEST_F(frmRitPosDetCalcolo, WalksBackTo150RecordsThenTenAtATime) {
    // Only 1-5 are allowed: the walk may end once they were read in every position.
    Restrizioni({{"Numero", "Y"}, {"Numeri", std::string(5, '1') + std::string(85, '0')}});
    struct Caso {
        const char* cosa;
        std::int32_t fine, indietro; // the five turns from record `indietro` back (from 1)
        const char* giorni;
        std::int32_t lette, contate;
    } casi[] = {
        {"all read by record 148: the first check ends it", 200, 144, "YYYYYYY", 150, 150},
        {"the last read at record 155: the check at 160", 200, 151, "YYYYYYY", 160, 160},
        // Draws 51-200 hold 22 Sundays: refused, yet read.
        {"refused records count as read", 200, 144, "NYYYYYY", 150, 128},
        {"never all read: down to record 1", 200, 0, "YYYYYYY", 200, 200},
        {"fewer than 150 records: all of them", 120, 60, "YYYYYYY", 120, 120},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        Restrizioni({{"Giorno", "Y"}, {"Giorni", c.giorni}});
        const auto r = stats::CalcolaRitardiPosizione(Lungo(c.fine, c.indietro), c.fine, Scelte({1}), common::FiltroCorrente());
        EXPECT_EQ(r.Lette, c.lette);
        EXPECT_EQ(r.Contate, c.contate);
    }
}

} // namespace
