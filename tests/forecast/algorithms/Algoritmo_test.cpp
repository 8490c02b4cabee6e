// The algorithm expressions: the three fuori-90 operations at their corrections, codes and
// descriptions written and read back, and every refusal of an unusable code.
#include "forecast/algorithms/Algoritmo.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace forecast::algoritmi;

TEST(AlgoritmoOperazioni, FuoriNovantaAtEveryCorrection) {
    struct Caso {
        char op;
        int a, b, atteso;
    };
    // Sums above 90 lose 90 (89 + 2 = 91 gives 1), differences of zero or less gain 90 (20 - 70 =
    // -50 gives 40), and products keep the remainder by 90, with 90 in place of remainder 0 (9 x
    // 10).
    const Caso casi[] = {
        {'+', 45, 45, 90}, {'+', 89, 2, 1},  {'+', 90, 90, 90}, {'+', 0, 0, 0},  {'+', 0, 7, 7},
        {'-', 30, 30, 90}, {'-', 1, 90, 1},  {'-', 90, 1, 89},  {'-', 0, 7, 83}, {'-', 20, 70, 40},
        {'x', 9, 10, 90},  {'x', 7, 13, 1},  {'x', 45, 2, 90},  {'x', 0, 5, 90}, {'x', 90, 90, 90},
    };
    for (const Caso& c : casi) EXPECT_EQ(Applica(c.op, c.a, c.b), c.atteso) << c.a << c.op << c.b;
    // One correction brings every operand pair into 1..90; a missing number (0) gives 0 only
    // as 0 + 0 and as 0 - 90.
    for (int a = 0; a <= 90; ++a)
        for (int b = 0; b <= 90; ++b)
            for (char op : {'+', '-', 'x'}) {
                const int r = Applica(op, a, b);
                // 0 - 90 is -90 and the single correction brings it just to 0. Products need no
                // exception: a zero operand leaves remainder 0, which becomes 90.
                if (a == 0 && ((op == '+' && b == 0) || (op == '-' && b == 90))) {
                    EXPECT_EQ(r, 0);
                    continue;
                }
                ASSERT_TRUE(r >= 1 && r <= 90) << a << op << b;
            }
}

TEST(AlgoritmoCodici, CodesAndDescriptionsOfEachShape) {
    // The code reads 1, 02, +, then 0 and 00 for no second extract, 45 the constant, 0 the spy
    // type, 23 the spy value and 11111 the position mask. CodiceAbbinato stops after the constant,
    // at nine characters.
    const Algoritmo costante{.Posizione1 = 1, .Ruota1 = 2, .Operazione = '+', .Costante = 45, .ValoreSpia = 23};
    EXPECT_EQ(CodiceAlgoritmo(costante), "102+0004502311111");
    EXPECT_EQ(CodiceAbbinato(costante), "102+00045");
    EXPECT_EQ(DescrizioneAlgoritmo(costante), " 1' su CA + 45");

    // With a second extract the constant's digits stay 00. The spy type Somma writes 1 and its
    // value 12, and no mask follows, so this code has twelve characters instead of seventeen.
    const Algoritmo due{.Posizione1 = 2, .Ruota1 = 5, .Operazione = '-', .Posizione2 = 3, .Ruota2 = 6,
                        .Tipo = TipoSpia::Somma, .ValoreSpia = 12};
    EXPECT_EQ(CodiceAlgoritmo(due), "205-306001" "12");
    EXPECT_EQ(DescrizioneAlgoritmo(due), " 2' su MI -  3' su NA");

    const Algoritmo prodotto{.Posizione1 = 3, .Ruota1 = 11, .Operazione = 'x', .Costante = 7,
                             .MascheraPosizioni = {true, false, false, false, false}};
    // Numbers are padded to two places, hence the double blank before 7.
    EXPECT_EQ(DescrizioneAlgoritmo(prodotto), " 3' su NZ x  7");
    // The mask starts at offset 12, after the nine-character expression, the type digit and the
    // two spy digits.
    EXPECT_EQ(CodiceAlgoritmo(prodotto).substr(12), "10000");

    // Read back field by field, spy fields included.
    for (const Algoritmo& a : {costante, due, prodotto}) {
        const CodiceLetto letto = LeggiCodice(CodiceAlgoritmo(a));
        ASSERT_TRUE(letto.Valido()) << letto.Rifiuto;
        // Comparing the codes written again covers just the fields a code carries; a mask left out
        // under Somma would not show here.
        EXPECT_EQ(CodiceAlgoritmo(letto.Valore), CodiceAlgoritmo(a));
    }
}

common::RecordEstrazione EstrazioneNumerata() {
    common::RecordEstrazione e{};
    std::memcpy(e.Data, "01012020", 8);
    // The numbers run from 1 to 55 without repeats, so a wrong wheel or position in a calculation
    // changes its result.
    for (int r = 0; r < 11; ++r)
        for (int p = 0; p < 5; ++p) e.Ruote[r][p] = static_cast<std::uint8_t>(r * 5 + p + 1);
    return e;
}

TEST(AlgoritmoCalcola, ValuesAndRefusals) {
    auto e = EstrazioneNumerata(); // Cagliari 6 7 8 9 10, Napoli 26..30, Nazionale 51..55
    struct Caso {
        const char* codice;
        int valore;
        const char* rifiuto;
    };
    // Wheel codes count from 1 and the record's rows from 0, so 306 reads Ruote[5][2], which is
    // 28. The refused rows probe the limits: positions 1 to 5, wheels 1 to 11, and a constant of
    // 89 accepted but 90 not.
    const Caso casi[] = {
        {"102+0004502311111", 51, ""},  // 6 + 45, spy fields ignored
        {"102+0004599999999", 51, ""},  // whatever spy fields follow
        {"102+00045", 51, ""},          // exactly nine characters
        {"102+00089", 5, ""},           // 6 + 89 - 90
        {"306x00007", 16, ""},          // 28 * 7 = 196 mod 90
        {"511-10200", 49, ""},          // 55 - 6
        {"102-511000", 41, ""},         // 6 - 55 + 90
        {"", 0, "Calcolo impossibile: capogioco mancante."},
        {"102+0004", 0, "Calcolo impossibile: capogioco mancante."},
        {"602+00045", 0, "Calcolo impossibile: posizione non valida."},
        {"002+00045", 0, "Calcolo impossibile: posizione non valida."},
        {"112+00045", 0, "Calcolo impossibile: ruota 1 non valida."},
        {"100+00045", 0, "Calcolo impossibile: ruota 1 non valida."},
        {"102X00045", 0, "Calcolo impossibile: operazione non valida."},
        {"102*00045", 0, "Calcolo impossibile: operazione non valida."},
        {"102+60045", 0, "Calcolo impossibile: posizione 2 non valida."},
        {"102+11245", 0, "Calcolo impossibile: ruota 2 non valida."},
        {"102+00090", 0, "Calcolo impossibile: numero non valido (operazione)."},
    };
    for (const Caso& c : casi) {
        const EsitoAlgoritmo esito = CalcolaAlgoritmo(c.codice, e);
        EXPECT_EQ(esito.Valore, c.valore) << c.codice;
        // Rifiuto is what tells a refusal from a result, since Valore is 0 in both a refused code
        // and a legitimate 0 + 0.
        EXPECT_EQ(esito.Rifiuto, c.rifiuto) << c.codice;
    }
    // A missing number enters as 0: a sum with constant 0 is the only way to 0.
    e.Ruote[10][0] = 0;
    EXPECT_EQ(CalcolaAlgoritmo("111+00000", e).Valore, 0);
    EXPECT_EQ(CalcolaAlgoritmo("111-00007", e).Valore, 83);
}

} // namespace
