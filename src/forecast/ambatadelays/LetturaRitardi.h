#pragma once
// What the delay-type analyses share when they read the archive: the record of a draw, the
// number at a position, the wheel codes, the groups of chosen wheels, the running delays
// kept draw by draw, and the lines' common pieces.
#include "forecast/ambatadelays/RitardiAmbata.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace forecast::ritardiambata::lettura {

inline const common::RecordEstrazione& Record(Archivio a, std::int32_t d) { return a[static_cast<std::size_t>(d - 1)]; }

// The number at position p (1 to 5) of wheel w (1 to 11); a byte outside 1..90 is no number.
inline int NumeroIn(const common::RecordEstrazione& r, int w, int p) {
    const int n = r.Ruote[w - 1][p - 1];
    return n <= 90 ? n : 0;
}

inline bool Valida(const Parametri& p, const common::RecordEstrazione& r) {
    return p.Filtro.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana);
}

inline bool Scelta(const std::array<bool, 12>& ruote, int w) { return ruote[static_cast<std::size_t>(w)]; }
inline bool Posizione(const Parametri& p, int pos) { return p.Posizioni[static_cast<std::size_t>(pos)]; }

inline std::string Sigla(int w) { return std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]); }

// The last draw a pass reads: the period's end, never past the archive.
inline std::int32_t FineArchivio(Archivio a, std::int32_t d) {
    return std::min<std::int32_t>(d, static_cast<std::int32_t>(a.size()));
}
inline std::int32_t InizioArchivio(std::int32_t d) { return std::max<std::int32_t>(1, d); }

int QuanteScelte(const std::array<bool, 12>& ruote);
int QuantePosizioni(const Parametri& p);

// "E' necessario selezionare almeno N ruote !" when fewer wheels are chosen, else "".
std::string RuoteInsufficienti(const Parametri& p, int necessarie);

// The groups of k chosen wheels in ascending order (k = 1, 2 or 3). The stop is asked before
// every candidate last wheel of a chosen group of the others (for k = 1 before every wheel
// index); primo is told every first wheel its loop passes, chosen or not. False on a stop.
bool PerGruppi(const std::array<bool, 12>& scelte, int k, const Controllo& c, const std::function<void(int)>& primo,
               const std::function<void(std::span<const int>)>& f);
// The groups of k chosen wheels, in that order, without stops.
std::vector<std::vector<int>> Gruppi(const std::array<bool, 12>& scelte, int k);

// Each chosen wheel in order, the stop asked before it and the bar one step further per
// wheel. False on a stop.
template <class PerRuota>
bool PerRuotaScelta(const Parametri& p, const Controllo& c, PerRuota f) {
    const double massimo = QuanteScelte(p.Ruote);
    double valore = 0;
    c.Barra(0, massimo);
    for (int w = 1; w <= 11; ++w) {
        if (!Scelta(p.Ruote, w)) continue;
        if (c.Stop()) return false;
        c.Barra(++valore, massimo);
        f(w);
    }
    return true;
}

// Ascending by value, then by text: the order of a sorted list whose lines begin with the value.
inline bool Precede(const Candidato& a, const Candidato& b) {
    return a.Chiave != b.Chiave ? a.Chiave < b.Chiave : a.Testo < b.Testo;
}

// The chronological delays of one wheel's numbers at the draw last read, kept up draw by
// draw from draw 1: what the backward scan from that draw gives, without the scan.
class RitardiInCorso {
public:
    void Leggi(const common::RecordEstrazione& r, int w, const std::array<bool, 6>& posizioni);
    std::int32_t Ritardo(int n) const { return complete_ - ultima_[static_cast<std::size_t>(n)]; }

private:
    std::int32_t complete_ = 0;             // complete draws read
    std::array<std::int32_t, 91> ultima_{}; // complete draws up to each number's last meeting
};

// The outings of wheel w at the chosen positions over the counted draws of the period (from
// the wheel's first draw, accepted by the restrictions), each told with the count of counted
// draws so far and its draw. A draw lacking a number at a chosen position gives its count
// back after the numbers before the gap: they share it with the next counted draw. Numbers
// the restriction refuses are passed over.
template <class Uscita>
void UsciteRuota(Archivio a, const Parametri& p, int w, Uscita uscita) {
    std::int32_t valide = 0;
    for (std::int32_t d = InizioArchivio(p.Periodo.Inizio); d <= FineArchivio(a, p.Periodo.Fine); ++d) {
        const auto& r = Record(a, d);
        if (d < p.PrimaEstrazioneRuota[static_cast<std::size_t>(w)] || !Valida(p, r)) continue;
        ++valide;
        for (int pos = 1; pos <= 5; ++pos) {
            if (!Posizione(p, pos)) continue;
            const int n = NumeroIn(r, w, pos);
            if (n == 0) {
                --valide;
                break;
            }
            if (p.Filtro.NumeroConsentito(n)) uscita(n, valide, d);
        }
    }
}

// The running delays of a wheel's numbers over the counted draws: every number grows by one,
// the drawn ones go back to 0.
using Progressivi = std::array<std::int32_t, 91>;
inline void Avanza(Progressivi& r, const std::array<int, 6>& estratti) {
    for (std::size_t n = 1; n <= 90; ++n) ++r[n];
    for (int n : estratti)
        if (n > 0) r[static_cast<std::size_t>(n)] = 0;
}

// The dense places of the numbers 1 to 90 by delay, greatest first: equal delays share a
// place, the next lower delay present takes the next place number. A sort of the 90 values
// in place of a walk of every value from the greatest down.
std::array<std::int32_t, 91> PostiDensi(const Progressivi& r);

} // namespace forecast::ritardiambata::lettura
