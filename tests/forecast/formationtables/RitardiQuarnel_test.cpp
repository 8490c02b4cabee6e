// Current delays of formations on one wheel: hits required, marks, skipped draws, the
// wheel's first draw and the automatic ticks per group.
#include "forecast/formationtables/RitardiQuarnel.h"

#include "ArchiviProva.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::quarnel;
using prova::Estrazione;

RigaQuarnel FormazioneQ(const std::string& t) { return {TipoRigaQuarnel::Formazione, t + " ", 0, 0}; }
RigaQuarnel GruppoQ(const std::string& t) { return {TipoRigaQuarnel::Gruppo, t + "   ", 0, 0}; }
RigaQuarnel SeparatoreQ() { return {TipoRigaQuarnel::Separatore, " ", 0, 0}; }

// Bari only; draw 3 leaves Bari empty.
std::vector<common::RecordEstrazione> ArchivioQuarnel() {
    return {
        Estrazione("02/01/2020", {{5, 33, 70, 71, 72}}), // 1
        Estrazione("04/01/2020", {{1, 2, 3, 4, 6}}),      // 2
        Estrazione("07/01/2020", {}),                     // 3: not drawn
        Estrazione("09/01/2020", {{5, 40, 41, 42, 43}}),  // 4
        Estrazione("11/01/2020", {{12, 50, 51, 52, 53}}), // 5
        Estrazione("14/01/2020", {{60, 61, 62, 63, 64}}), // 6
    };
}

TEST(QuarnelRitardi, DelayCountsDrawnDrawsSinceTheRequiredHits) {
    const auto archivio = ArchivioQuarnel();
    const std::vector<RigaQuarnel> righe{FormazioneQ("5-12-33"), FormazioneQ("60-1"), FormazioneQ("88-89"), FormazioneQ("5-5")};
    struct Caso {
        int punti, soglia;
        std::vector<std::optional<int>> ritardi;
        std::vector<SegnoQuarnel> segni;
    };
    using enum SegnoQuarnel;
    const std::vector<Caso> casi{
        // Two hits: 5 and 33 in draw 1, then draws 2, 4, 5, 6 (3 is not drawn): 4. A
        // formation never out counts the five draws examined and keeps its mark; a number
        // written twice hits twice.
        {2, 3, {4, 5, 5, 2}, {Vuoto, Invariato, Invariato, Segnato}},
        {2, 4, {4, 5, 5, 2}, {Segnato, Invariato, Invariato, Segnato}},
        // One hit: 12 in draw 5 is one draw back; 60 in the draw itself.
        {1, 0, {1, 0, 5, 2}, {Vuoto, Segnato, Invariato, Vuoto}},
        {1, 1, {1, 0, 5, 2}, {Segnato, Segnato, Invariato, Vuoto}},
    };
    for (const Caso& c : casi) {
        ParametriRitardiQuarnel p{6, 1, 1, c.punti, c.soglia, false};
        const auto esiti = CalcolaRitardiQuarnel(archivio, righe, p);
        for (std::size_t r = 0; r < righe.size(); ++r) {
            EXPECT_EQ(esiti[r].Ritardo, c.ritardi[r]) << "punti " << c.punti << " row " << r;
            EXPECT_EQ(esiti[r].Segno, c.segni[r]) << "punti " << c.punti << " row " << r;
        }
    }
}

TEST(QuarnelRitardi, OlderDrawsThanTheWheelsFirstAreNeverRead) {
    const auto archivio = ArchivioQuarnel();
    // From draw 4 on: 5-33 never hits for two, delay = draws examined (4, 5, 6).
    auto esiti = CalcolaRitardiQuarnel(archivio, {FormazioneQ("5-33")}, {6, 1, 4, 2, 0, false});
    EXPECT_EQ(esiti[0].Ritardo, 3);
    // A reference draw before the wheel's first: nothing examined, the row stays.
    esiti = CalcolaRitardiQuarnel(archivio, {FormazioneQ("5-33")}, {3, 1, 4, 2, 0, false});
    EXPECT_FALSE(esiti[0].Ritardo);
    // A wheel with no numbers in the archive: nothing examined either.
    esiti = CalcolaRitardiQuarnel(archivio, {FormazioneQ("5-33")}, {6, 2, 1, 1, 0, false});
    EXPECT_FALSE(esiti[0].Ritardo);
}

TEST(QuarnelRitardi, AutomaticTicksEveryGreatestDelayOfEachGroup) {
    // Delays with one hit at draw 6: 64 -> 0, 12 -> 1, 40 -> 2, 3 -> 3, 70 -> 4, 88 -> 5.
    const auto archivio = ArchivioQuarnel();
    const std::vector<RigaQuarnel> righe{GruppoQ("uno"), FormazioneQ("12"), FormazioneQ("3"), FormazioneQ("3-4"), SeparatoreQ(), GruppoQ("due"), FormazioneQ("64"), FormazioneQ("64-63"),
                                         SeparatoreQ(), GruppoQ("tre"), FormazioneQ("40"), FormazioneQ("88")};
    auto esiti = CalcolaRitardiQuarnel(archivio, righe, {6, 1, 1, 1, 0, true});
    std::vector<bool> spunte;
    for (const auto& e : esiti) spunte.push_back(e.Spunta);
    // A tie ticks both; a group of zero delays ticks none; the first group's greatest does
    // not carry over; the list's end closes the last group.
    EXPECT_EQ(spunte, (std::vector<bool>{false, false, true, true, false, false, false, false, false, false, false, true}));
    esiti = CalcolaRitardiQuarnel(archivio, righe, {6, 1, 1, 1, 0, false});
    for (const auto& e : esiti) EXPECT_FALSE(e.Spunta);
}

} // namespace
