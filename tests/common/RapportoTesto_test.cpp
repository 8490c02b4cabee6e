// The names the save dialogs propose: whatever a window's values hold, a name and never a path.
#include "common/RapportoTesto.h"

#include <gtest/gtest.h>

namespace {

TEST(NomeFileValido, KeepsANameAndTurnsWhatNoNameCanHoldIntoUnderscores) {
    const struct {
        const char* nome;
        const char* atteso;
    } casi[] = {
        {"Ricerca_9_18_27_090221", "Ricerca_9_18_27_090221"},
        {"Verifica_Segnalazioni_.BA.txt", "Verifica_Segnalazioni_.BA.txt"},
        {"Ricerca_9_18_27_..../.", "Ricerca_9_18_27_...._."},
        {"../../../../outside/evil", "___.._.._.._outside_evil"},
        {"..", "__"},
        {".nascosto", "_nascosto"},
        {"C:\\temp\\x", "C__temp_x"},
        {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
        {"riga\r\nnuova\t", "riga__nuova_"},
        {"Frequenze 01/02/2021", "Frequenze 01_02_2021"},
        {"", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(common::NomeFileValido(c.nome), c.atteso) << c.nome;
}

} // namespace
