#pragma once
// The chart of a group of numbers: how often the group came out with a sorte in each
// calendar period of a window of draws, or the delays of its outings up to a draw. The
// three games read their draws through one shape, so one calculation serves them all.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace stats {

enum class GiocoGrafico { Lotto, SuperEnalotto, DieciELotto };

// One draw as the charts read it.
struct EstrazioneGrafico {
    bool Valida = false;  // the record holds a draw of its game
    char Giorno = '0';    // the weekday digit chosen at input, '1' = Sunday
    std::array<char, 8> Data{'0', '0', '0', '0', '0', '0', '0', '0'}; // "ddmmyyyy"
    // Lotto: wheel w (0 Bari .. 10 Nazionale) at Numeri[5w .. 5w+4], 0 = missing.
    // SuperEnalotto: the six numbers first. 10eLotto: the twenty numbers first.
    std::array<std::uint8_t, 55> Numeri{};

    int Mese() const { return (Data[2] - '0') * 10 + (Data[3] - '0'); }
    std::string Anno() const { return std::string(Data.data() + 4, 4); }
    std::string DataTesto() const; // dd/mm/yyyy
};

EstrazioneGrafico DaLotto(const common::RecordEstrazione& r);
// A record whose six numbers are not all above 0 holds no draw.
EstrazioneGrafico DaSuperEnalotto(const common::RecordSuperEnalotto& r);
// numeri: the twenty numbers of the derived draw; empty when it could not be derived.
EstrazioneGrafico Da10eLotto(const common::RecordEstrazione& r, std::span<const std::int32_t> numeri);

struct ParametriGrafico {
    GiocoGrafico Gioco = GiocoGrafico::Lotto;
    std::vector<int> Numeri;          // the chosen numbers, 1 to 90, distinct
    int Sorte = 1;                    // how many of them must come out together
    std::array<bool, 6> Posizioni{};  // Lotto: positions 1 to 5; element 0 unused
    std::array<bool, 12> Ruote{};     // Lotto: wheels 1 (Bari) to 11 (Nazionale); element 0 unused
    int ContaRuote = 0;               // Lotto: the wheel count the ticked boxes give
    bool FiltroGiorni = false;        // only the weekdays ticked below count
    std::array<bool, 8> Giorni{};     // weekday digits 3 (Tuesday) to 7 (Saturday)

    // Frequencies: the window of draws, the months of one period (1, 2, 3, 4, 6 or 12)
    // and, when not 0, the one month of each year that counts.
    common::Periodo Periodo{.Inizio = 0};
    int MesiPeriodo = 1;
    int Mese = 0;
    // Delays: the last draw walked.
    std::int32_t FineRitardi = 0;
};

// The weekday test: with the filter on, a draw of Tuesday to Saturday counts only when its
// day is ticked; any other digit always counts.
bool GiornoSelezionato(const ParametriGrafico& p, char giorno);

struct PuntoGrafico {
    std::string Etichetta;
    std::int64_t Valore = 0;
};

// The frequencies of each period of the window, one point per period in calendar order.
// Empty when the first draw of the window holds no draw of its game (nothing to chart).
// archivio[i - 1] is draw i.
std::vector<PuntoGrafico> FrequenzePeriodi(std::span<const EstrazioneGrafico> archivio, const ParametriGrafico& p);

// The period code of a month label: "mm/yy" becomes "2B/05", "   05" and so on.
std::string EtichettaPeriodo(const std::string& etichettaMese, int mesiPeriodo);

struct UscitaGrafico {
    std::int32_t Estrazione = 0; // the draw of the outing
    std::string Data;            // dd/mm/yyyy
    std::int64_t Ritardo = 0;
};

// Every outing of the group from the first draw to FineRitardi, with its delay.
std::vector<UscitaGrafico> ElencoRitardi(std::span<const EstrazioneGrafico> archivio, const ParametriGrafico& p);
// The chart of the last n outings, oldest first: label dd/mm/yy, value the delay.
std::vector<PuntoGrafico> UltimiRitardi(const std::vector<UscitaGrafico>& uscite, std::size_t n);

// The hidden list's lines: a point's label from column 1, its value right-aligned in
// columns 10 to 15; an outing's number in columns 1 to 4, its date from column 7, its delay
// right-aligned in columns 18 to 21 (wider values are kept whole).
std::string RigaPunto(const PuntoGrafico& p);
std::string RigaUscita(std::size_t numero, const UscitaGrafico& u);

} // namespace stats
