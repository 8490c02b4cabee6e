#pragma once
// The fixed groups of the 90 Lotto numbers, each kind a table of its groups by label (the
// digit or ordinal the windows show): decine, cadenze, figure, quindicine, the sestine of
// Lumira, the nine classic formation kinds and the groups of the formation methods. Every
// window and calculation takes its groups from here.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace common {

enum class TipoGruppi {
    // The nine classic formation kinds, in the order of the type lists.
    DecinaNaturale,    // label 0-8: 10l+1 to 10l+10
    DecinaCabalistica, // label 0: 90, 1 to 9; label 1-8: 10l to 10l+9
    Figura,            // label 1-9: the ten numbers with that repeated digit sum
    Controfigura,      // label 1-10
    Cadenza,           // label 0-9: the numbers ending in that digit
    CifraPura,         // label 1-9
    CifraImpura,       // label 1-9
    Radicali,          // label 1-8: l, 10l, 11l, 10l+9
    Gemelli,           // label 1: 11 to 88
    // The other kinds.
    Quindicina,          // label 1-6: 15l-14 to 15l
    SestinaLumira,       // label 1-15: l, l+15, ..., l+75
    CinquinaPentagonale, // label 1-18: l, l+18, ..., l+72
    DecinaPari,          // label 0-8: the even numbers of the natural decina (90 for 0)
    DecinaDispari,       // label 0-8: the odd numbers of the natural decina
    TerzinaSimmetrica,   // label 1-30: l, l+30, l+60
    QuindicinaPiu6,      // label 1-6: l, l+6, ..., l+84
    DiciottinaPiu5,      // label 1-5: l, l+5, ..., l+85
    AmboDiametrale,      // label 1-45: l, l+45
};

inline constexpr int NumeroTipiClassici = 9;

// The kinds of group a group chooser offers, valued as the indexes of its list: one cadenza,
// decina, figura or quindicina, the gemelli, all 90 numbers.
enum class TipoGruppoScelto { Cadenza = 0, Decina = 1, Figura = 2, Quindicina = 3, Gemelli = 4, Tutti = 5 };

using Gruppo = std::vector<int>;
// The groups of the eleven group labels of a window, by label 0 to 10.
using GruppiEtichette = std::array<Gruppo, 11>;

// The groups of a kind, indexed by label; a label the kind leaves out has no members.
const std::vector<Gruppo>& TabellaGruppi(TipoGruppi tipo);
// One group; empty for a label out of the kind.
const Gruppo& GruppoDi(TipoGruppi tipo, int etichetta);
// Which group of the kind n is in: the label of the group holding it (the lowest, where groups
// share numbers); -1 when none does (n outside 1..90, or a kind that leaves n out).
int EtichettaDi(TipoGruppi tipo, int n);
// The same group numbered the caller's way, the kind's first group being prima: the decine
// counted from 1 (1-10 is decina 1, 81-90 decina 9) are EtichettaDi(DecinaNaturale, n, 1), the
// quindicine counted from 0 are EtichettaDi(Quindicina, n, 0); -1 when no group holds n.
int EtichettaDi(TipoGruppi tipo, int n, int prima);
// The label of the kind's first group: 0 for the decine and the cadenze, 1 for the others.
int PrimaEtichetta(TipoGruppi tipo);

// The table of a chooser's kind, its decine being those named (DecinaNaturale, 10d + 1 to
// 10d + 10, or DecinaCabalistica, by tens digit: {90, 1..9}, 10..19, ..., 80..89); the gemelli
// are its group 1. None for Tutti, all 90 numbers.
std::optional<TipoGruppi> TipoGruppiDi(TipoGruppoScelto tipo, TipoGruppi decine);
// The digits a chooser offers for a kind, ascending: its table's labels (cadenze 0-9, decine
// 0-8, figure 1-9, quindicine 1-6); none for the gemelli and all 90 numbers, one group each.
std::vector<int> CifreScelte(TipoGruppoScelto tipo);
// The numbers of the group of that kind and digit, in walk order, its decine those named; empty
// for a digit the kind does not offer. The gemelli and all 90 numbers ignore the digit.
Gruppo GruppoScelto(TipoGruppoScelto tipo, int cifra, TipoGruppi decine);
// The groups a chooser names: the group of digit cifra, or with cifra < 0 every group of the
// kind in ascending digit order. A chosen decina d is 10d + 1 to 10d + 10, every decina at once
// goes by tens digit ({90, 1..9} first, then 10..19, ..., 80..89).
std::vector<Gruppo> GruppiScelti(TipoGruppoScelto tipo, int cifra);

// The groups of classic kind 0 to 8 by label 0 to 10, the way the group labels of the
// windows hold them; any other kind gives eleven empty groups.
GruppiEtichette GruppiClassici(int tipo);

// The classic kind names as the type lists show them ("Decina Naturale" ...) and as the
// outcome boxes show them ("Decina naturale" ...).
extern const std::array<const char*, 9> TipiFormazioneClassica;
extern const std::array<const char*, 9> NomiFormazioniClassiche;

// The 28 pairs of gemelli, 11.22 to 77.88.
std::vector<std::pair<int, int>> AmbiGemelli();

// quanti numbers from primo, passo apart.
Gruppo SerieNumeri(int primo, int passo, int quanti);

// Members joined by ".", each right-aligned in two characters (" 1.11.13").
std::string TestoGruppo(const std::vector<int>& membri);
// The members read back: two characters at every third position from the first, each
// the digits it holds (a blank reads nothing, so "  " is 0).
std::vector<int> LeggiGruppo(std::string_view testo);

} // namespace common
