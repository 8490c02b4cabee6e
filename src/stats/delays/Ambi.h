#pragma once
// Delays and frequencies of the ambi by family: one pass over the archive counts, for every
// ambo on the chosen wheels taken together, its outings and delays; the family's ambi are
// then ranked by delay or listed by frequency.
#include "common/Filtro.h"
#include "common/GruppiNumeri.h"
#include "common/RecordEstrazione.h"
#include "stats/delays/TabellaAmbi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace stats {

// What the scan knows of one ambo; kept once for both orders of its numbers.
struct UsciteAmbo {
    std::int32_t UltimaUscita = 0;   // counted draw of its latest outing, 0 = never
    std::int32_t Frequenza = 0;      // outings (two wheels of one draw make two)
    std::int32_t RitardoMassimo = 0; // counted draws between two outings or before the first
};

class UsciteAmbi {
public:
    UsciteAmbi() : ambi_(91 * 91) {}
    const UsciteAmbo& Di(int a, int b) const { return ambi_[Cella(a, b)]; }
    UsciteAmbo& Di(int a, int b) { return ambi_[Cella(a, b)]; }

    // Counted draws after the latest outing (N for a never-drawn ambo).
    std::int32_t RitardoAttuale(int a, int b) const { return Estrazioni - Di(a, b).UltimaUscita; }
    // Whole part of latest outing / frequency; 0 for a never-drawn ambo.
    std::int32_t RitardoMedio(int a, int b) const {
        const auto& u = Di(a, b);
        return u.Frequenza > 0 ? u.UltimaUscita / u.Frequenza : 0;
    }

    std::int32_t Estrazioni = 0;       // N, the counted draws
    std::int32_t FrequenzaMassima = 0; // of any ambo
    common::Filtro Filtro;             // the restrictions counted under; the lists apply them too
    bool Interrotto = false;           // stopped before the end of the period

private:
    static std::size_t Cella(int a, int b) {
        return a < b ? static_cast<std::size_t>(a * 91 + b) : static_cast<std::size_t>(b * 91 + a);
    }
    std::vector<UsciteAmbo> ambi_;
};

// Draws inizio..fine (1-based indexes into archivio) on the wheels whose flag (1..11) is
// set. A draw the draw restrictions of filtro refuse is skipped; numbers its number
// restriction refuses are left out; a draw counts when at least one chosen wheel has numbers in it.
// avanzamento, when given, is told i - inizio at every 50th draw, and then stop is asked: a
// true answer ends the count there, marked Interrotto.
UsciteAmbi ContaUsciteAmbi(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                           std::int32_t fine, const std::array<bool, 12>& ruote, const common::Filtro& filtro,
                           const std::function<void(std::int32_t)>& avanzamento = {},
                           const std::function<bool()>& stop = {});

// The families, numbered as the window's family buttons.
enum class FamigliaAmbi : int {
    Cadenza = 0,
    Decina = 1,
    Figura = 2,
    Quindicina = 3,
    Vertibili = 4,
    Complementari = 5,
    Simmetrici = 6,
    Gemelli = 7,
    TuttiGliAmbi = 8,
};
// The families taken from the ambi table rather than worked out.
inline bool FamigliaDaTabella(FamigliaAmbi f) {
    return f == FamigliaAmbi::Vertibili || f == FamigliaAmbi::Complementari || f == FamigliaAmbi::Simmetrici;
}
// The group chooser's kind of a family worked out from the group tables (the family buttons
// of the ambi and ambetti windows number them alike); none for the table families.
std::optional<common::TipoGruppoScelto> TipoGruppoFamiglia(FamigliaAmbi f);
// A family's button caption ("Cadenza" ... "Tutti i 90 num.").
const char* NomeFamiglia(FamigliaAmbi famiglia);

// The family's ambi in scan order. cifra picks one group of families 0..3 (-1: every group
// in turn); the table families need the table.
std::vector<AmboTabella> AmbiFamiglia(FamigliaAmbi famiglia, int cifra, const TabellaAmbi* tabella);
// The rows a family's lists hold (R); risultatiTutti is the count chosen for every ambo.
int RisultatiFamiglia(FamigliaAmbi famiglia, int cifra, int risultatiTutti);

struct RigaAmbo {
    AmboTabella Ambo;
    bool Vergine = false; // never drawn in the period
    std::int32_t Ritardo = 0, RitardoMassimo = 0, RitardoMedio = 0, Frequenza = 0;
};

enum class OrdineAmbi { Attuale, MaxStorico };

struct ClassificaRitardi {
    std::vector<RigaAmbo> Vergini;    // listed first, in scan order
    std::vector<RigaAmbo> Classifica; // ranked rows
};
// The delays list of a family: the never-drawn ambi first (for a worked-out family only in
// the plain order), then up to R - V ranked ambi, by current delay or by greatest delay,
// greatest first unless inverso. Ambi of equal value are ranked in reverse scan order; an
// ambo ranks once however often the scan meets it.
ClassificaRitardi ClassificaRitardiAmbi(const UsciteAmbi& uscite, std::span<const AmboTabella> famiglia,
                                        bool daTabella, int risultati, OrdineAmbi ordine, bool inverso);

// The frequencies list: up to R ambi by frequency, greatest first, or from 0 up with
// inverso; ambi of equal frequency in scan order. Ambi the number restriction refuses are
// left out.
std::vector<RigaAmbo> ClassificaFrequenzeAmbi(const UsciteAmbi& uscite, std::span<const AmboTabella> famiglia,
                                              int risultati, bool inverso);

// The ambo's key: each number right-aligned in two characters, a point between (" 5.15").
std::string ChiaveAmbo(const AmboTabella& ambo);

} // namespace stats
