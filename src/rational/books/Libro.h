#pragma once
// The SuperEnalotto book of the 90 numbers: for each number, over its last N outings in the six
// numbers of the draws (never jolly or superstar), which numbers of each group came out first
// after it. The book by quindicina looks, for each quindicina, for the first draw bringing a number
// of each of its two decine; the book by Lumira sestina for the first bringing one of the sestina.
// A count is shown on the tabulato scale; the grid, lists, tendency and printouts read the book.
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"
#include "rational/followup/StatoArchivio.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rational::libri {

// The family of groups a book shows its numbers by.
enum class FamigliaLibro { Quindicine, SestineLumira, Decine };

// How many groups the family has (6, 15 or 9), the group of n (0 for none) and a group's members,
// ascending.
int QuantiGruppi(FamigliaLibro f);
int GruppoDi(FamigliaLibro f, int n);
const std::vector<int>& MembriDi(FamigliaLibro f, int gruppo);
// The 90 numbers group after group (1, 16, 31, ... for the sestine), from index 1.
const std::array<int, 91>& NumeriInOrdine(FamigliaLibro f);

// What an outing is followed to: the first draw bringing a number of each of the two decine that
// overlap every quindicina (the book by quindicina and the Libro), or of each group itself (the
// quindicine tabulati and the books by sestina).
enum class RegolaLibro { DecineDellaQuindicina, Gruppo };

// The draws of one wheel, or of a set of wheels, with the indexes the book counts with: built once
// per archive and wheel set. On a set, a number drawn on two of its wheels is two outings' worth
// and a member drawn on two of them is credited twice.
class SorgenteLibro {
public:
    // The SuperEnalotto table (its one wheel), with the rule of the family's book.
    SorgenteLibro(common::TabellaEstrazioni tabella, FamigliaLibro f);
    // One wheel (1..Ruote) of a Lotto table, with the rule given.
    SorgenteLibro(common::TabellaEstrazioni tabella, int ruota, FamigliaLibro f, RegolaLibro regola);
    // A set of wheels (1..Ruote, ascending, each once) of a Lotto table, each group its own target.
    SorgenteLibro(common::TabellaEstrazioni tabella, std::vector<int> ruote, FamigliaLibro f);
    // The state of an open archive the windows share (its indexes are built there, once per
    // wheel set and family), with the wheels (the SuperEnalotto's one) and the rule given.
    SorgenteLibro(std::shared_ptr<const seguito::StatoArchivio> stato, std::vector<int> ruote, FamigliaLibro f,
                  RegolaLibro regola);
    SorgenteLibro(const SorgenteLibro&) = delete;
    SorgenteLibro& operator=(const SorgenteLibro&) = delete;
    const seguito::StatoArchivio& Stato() const { return *stato_; }
    const common::TabellaEstrazioni& Tabella() const { return stato_->Tabella(); }
    const seguito::Indici& Indici() const { return *indici_; }
    FamigliaLibro Famiglia() const { return famiglia_; }
    RegolaLibro Regola() const { return regola_; }
    // The wheel of a one-wheel source (0 on a set of several).
    int Ruota() const { return ruote_.size() == 1 ? ruote_.front() : 0; }
    const std::vector<int>& Ruote() const { return ruote_; }

private:
    std::shared_ptr<const seguito::StatoArchivio> stato_;
    std::shared_ptr<const seguito::Indici> indici_;
    FamigliaLibro famiglia_;
    RegolaLibro regola_;
    std::vector<int> ruote_;
};

struct ParametriLibro {
    std::int32_t Fine = 0; // end draw: an outing there is never examined
    int Volte = 27;        // N
    int LimiteColpi = 0;   // 0 no limit, 1..3
    // >= 0: the comparison table too, over the outings after the first Differenza met; the ambi
    // then come from the outings the first group's pass counts (the multi-wheel tabulato), else
    // from the last N outings before the end draw.
    int Differenza = -1;
    // The ambi of the outings the first group's pass meets, as the Lumira tabulato of a set of
    // wheels counts them, whether or not it compares.
    bool AmbiDelPrimoGruppo = false;
};

struct Libro {
    FamigliaLibro Famiglia = FamigliaLibro::Quindicine;
    std::int32_t Fine = 0;
    // [n * 91 + x]: the shown count of x after n (under x's group).
    std::vector<std::int32_t> Primi = std::vector<std::int32_t>(91 * 91, 0);
    // [n]: the ambi of the draws after n's last N outings, and the most any of them came.
    std::vector<std::vector<seguito::Ambo>> Ambi = std::vector<std::vector<seguito::Ambo>>(91);
    std::array<std::int32_t, 91> MassimoAmbo{};
    // [n * 91 + x]: the comparison count, filled when Differenza >= 0.
    std::vector<std::int32_t> Confronto{};
    int Differenza = -1;

    std::int32_t Conteggio(int n, int x) const {
        return n >= 1 && n <= 90 && x >= 1 && x <= 90 ? Primi[static_cast<std::size_t>(n * 91 + x)] : 0;
    }
    std::int32_t Confrontato(int n, int x) const {
        return !Confronto.empty() && n >= 1 && n <= 90 && x >= 1 && x <= 90
                   ? Confronto[static_cast<std::size_t>(n * 91 + x)]
                   : 0;
    }
};

// numero, where given, is told each number 1..90 in turn as its count begins (a window's bar
// steps with it).
Libro CalcolaLibro(const SorgenteLibro& s, const ParametriLibro& p, const std::function<void(int numero)>& numero = {});
// The one-wheel tabulato of the quindicine (the Libro and the Quindicine tabulato): each number is
// followed only to the groups its own quindicina is searched in, so a count is kept only where
// that search credits it (the two decine of the quindicina reach five numbers beyond it); no ambi.
Libro CalcolaTabulatoQuindicine(const SorgenteLibro& s, const ParametriLibro& p);
// Whether the one-wheel tabulato's search of n credits x.
bool CreditatoNelTabulato(RegolaLibro r, int n, int x);

// The value a typed threshold stands for when it is none of the 18 texts: its leading number, and
// the class the lists use is the highest whose percentage is not above it (0 below "10").
int ClasseNonOltre(int percentuale);

} // namespace rational::libri
