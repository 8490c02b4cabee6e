/*
 * Finds, wheel by wheel, which formation of each ticked kind has gone longest without any two of
 * its numbers drawn together. CalcolaAmbiQuarnel builds the member lists once, then for each wheel
 * refills one pair table from the period's draws, rates the formations through
 * UltimaUscitaFormazione and marks the numbers of the chosen ones. Formations count from 1, and
 * MembriFormazione and TestoFormazione must agree on what each index stands for.
 * TestoNumeriSegnati turns one wheel's marks into text.
 */
#include "common/SoloCalcolo.h"
#include "forecast/formationtables/AmbiQuarnel.h"

#include "common/GruppiNumeri.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast::quarnel {

const std::array<const char*, 9> DidascalieTipi{"Terzine simmetriche", "Cinquine pentagonali", "Sestine esagonali",
                                                "Cadenze",             "Decine naturali",      "Figure",
                                                "Quindicine +6",       "Diciottine +5",        "Ambi diametrali"};
const std::array<const char*, 9> EtichetteTipi{"Terzina simm.", "Cinquina pent.", "Sestina esag.",
                                               "Cadenza",       "Decina",         "Figura",
                                               "Quindicina",    "Diciottina",     "Ambo diametr."};

namespace {

// The latest outing and the count of every ambo of the wheel in hand, in both orders.
struct TabelleAmbi {
    std::vector<std::int32_t> Ultima = std::vector<std::int32_t>(91 * 91, 0);
    std::vector<std::int32_t> Presenze = std::vector<std::int32_t>(91 * 91, 0);
    // Numbers 1 to 90 index directly, so the side is 91 and the last cell is 90 * 91 + 90 = 8280.
    static std::size_t I(int a, int b) { return static_cast<std::size_t>(a * 91 + b); }
};

// The latest outing among all pairs of the members: pairs last out at 40 and 55 and one never out
// give 55. A result of 0 means that no pair came out.
std::int32_t UltimaUscitaFormazione(const TabelleAmbi& t, const std::vector<int>& membri) {
    std::int32_t ultima = 0;
    for (std::size_t i = 0; i < membri.size(); ++i)
        for (std::size_t j = i + 1; j < membri.size(); ++j) {
            const std::size_t k = TabelleAmbi::I(membri[i], membri[j]);
            if (t.Presenze[k] > 0) ultima = std::max(ultima, t.Ultima[k]);
        }
    return ultima;
}

} // namespace

int QuanteFormazioni(int tipo) {
    static constexpr std::array<int, 9> quante{30, 18, 15, 10, 9, 9, 6, 5, 45};
    // tipo must be 0 to 8, as it indexes the array directly.
    return quante[static_cast<std::size_t>(tipo)];
}

std::vector<int> MembriFormazione(int tipo, int i) {
    using common::TipoGruppi;
    static constexpr std::array<TipoGruppi, 9> tabelle{
        TipoGruppi::TerzinaSimmetrica, TipoGruppi::CinquinaPentagonale, TipoGruppi::SestinaLumira,
        TipoGruppi::Cadenza,           TipoGruppi::DecinaNaturale,      TipoGruppi::Figura,
        TipoGruppi::QuindicinaPiu6,    TipoGruppi::DiciottinaPiu5,      TipoGruppi::AmboDiametrale};
    if (tipo < 0 || tipo > 8) return {};
    // The cadenza of 10, 20 .. 90 is formation 10; the decine count from 1.
    const int etichetta = tipo == 3 ? i % 10 : tipo == 4 ? i - 1 : i;
    return common::GruppoDi(tabelle[static_cast<std::size_t>(tipo)], etichetta);
}

std::string TestoFormazione(int tipo, int i) {
    switch (tipo) {
    case 3: return std::to_string(i % 10);
    // The first number of the decina: formation 1 reads 01 and formation 4 reads 31.
    case 4: return std::to_string(i - 1) + "1";
    case 6:
    case 7: return vb::Format(i, "00");
    case 8: return std::to_string(i) + "-" + std::to_string(i + 45);
    default: return std::to_string(i);
    }
}

RisultatoAmbiQuarnel CalcolaAmbiQuarnel(std::span<const common::RecordEstrazione> archivio,
                                        const ParametriAmbiQuarnel& p, const std::function<void(int)>& avanzamento,
                                        const std::function<bool()>& stop) {
    RisultatoAmbiQuarnel r;
    for (int tipo : OrdineTipi)
        if (p.Tipi[static_cast<std::size_t>(tipo)]) r.Tipi.push_back(tipo);
    std::array<std::vector<std::vector<int>>, 9> membri;
    for (int tipo : r.Tipi)
        for (int i = 1; i <= QuanteFormazioni(tipo); ++i)
            membri[static_cast<std::size_t>(tipo)].push_back(MembriFormazione(tipo, i));

    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    // A period reaching beyond the archive is cut to it. If nothing is left, every pair stays at 0
    // and each ticked kind shows its formation 1.
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    TabelleAmbi t;
    for (int w = 1; w <= 11; ++w) {
        if (avanzamento) avanzamento(w - 1);
        if (stop && stop()) {
            r.Interrotto = true;
            return r;
        }
        std::fill(t.Ultima.begin(), t.Ultima.end(), 0);
        std::fill(t.Presenze.begin(), t.Presenze.end(), 0);
        std::int32_t estrazioniRuota = 0;
        for (std::int32_t e = inizio; e <= fine; ++e) {
            const auto& n = archivio[static_cast<std::size_t>(e - 1)].Ruote[w - 1];
            // Outings are numbered by this wheel's own draws: one whose first number is 0 is
            // passed over and does not advance the count.
            if (n[0] == 0) continue;
            ++estrazioniRuota;
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b) {
                    for (const std::size_t k : {TabelleAmbi::I(n[a], n[b]), TabelleAmbi::I(n[b], n[a])}) {
                        t.Ultima[k] = estrazioniRuota;
                        ++t.Presenze[k];
                    }
                }
        }
        for (int tipo : r.Tipi) {
            const auto& formazioni = membri[static_cast<std::size_t>(tipo)];
            // The smallest latest outing is the longest absence; on a tie the lowest index.
            std::int32_t minima = 100000;
            // scelta counts from 1 and must be set by the loop, because scelta - 1 is an index
            // below; any outing under 100000 sets it. Outings 12, 7 and 7 choose formation 2.
            int scelta = 0;
            for (std::size_t i = 0; i < formazioni.size(); ++i) {
                const std::int32_t u = UltimaUscitaFormazione(t, formazioni[i]);
                if (u < minima) {
                    minima = u;
                    scelta = static_cast<int>(i) + 1;
                }
            }
            const auto k = static_cast<std::size_t>(tipo);
            r.Formazione[k][static_cast<std::size_t>(w)] = scelta;
            r.Celle[k][static_cast<std::size_t>(w)] = TestoFormazione(tipo, scelta);
            for (int n : formazioni[static_cast<std::size_t>(scelta - 1)])
                r.NumeriSegnati[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)] = true;
        }
        // Counted from the marks and not added up per formation, since a number can belong to
        // chosen formations of several kinds and must count once.
        for (int n = 1; n <= 90; ++n)
            if (r.NumeriSegnati[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)]) ++r.Totali[static_cast<std::size_t>(w)];
    }
    return r;
}

std::string TestoNumeriSegnati(const std::array<bool, 91>& segnati, int& quanti) {
    std::string testo;
    quanti = 0;
    for (int n = 1; n <= 90; ++n) {
        if (!segnati[static_cast<std::size_t>(n)]) continue;
        testo += std::to_string(n) + " ";
        ++quanti;
        const std::size_t l = testo.size();
        // Past 9 each append adds three characters, so a window of three lengths cannot be jumped
        // over. With 1 to 13 all flagged the text reaches 9 * 2 + 4 * 3 = 30 and breaks after 13;
        // the break itself counts in the later lengths.
        if (l >= 30 && l <= 152 && l % 30 <= 2) testo += "\r\n";
    }
    return testo;
}

} // namespace forecast::quarnel
