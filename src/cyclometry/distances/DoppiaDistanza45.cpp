#include "common/SoloCalcolo.h"
#include "cyclometry/distances/DoppiaDistanza45.h"

#include "common/GruppiNumeri.h"
#include "cyclometry/shared/RapportoStatistico.h"

#include <algorithm>

namespace cyclometry::distances {

namespace {

// The members of figure a on one wheel: how many, at which positions (0-based), which.
struct PresenzaDD45 {
    int Quanti = 0;
    std::array<int, 4> Posizioni{};
    std::array<bool, 4> Membri{};
};

PresenzaDD45 Presenza(const std::uint8_t (&ruota)[5], const std::array<std::int32_t, 4>& figura) {
    PresenzaDD45 p;
    for (int pos = 0; pos < 5; ++pos)
        for (std::size_t m = 0; m < 4; ++m)
            if (ruota[pos] == figura[m] && !p.Membri[m]) {
                p.Membri[m] = true;
                if (p.Quanti < 4) p.Posizioni[static_cast<std::size_t>(p.Quanti)] = pos;
                ++p.Quanti;
            }
    return p;
}

std::string DataDD45(const common::RecordEstrazione& e) {
    const std::string_view d(e.Data, 8);
    return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
}

} // namespace

const std::array<std::array<std::int32_t, 4>, 23>& TabellaFigure() {
    static const auto tabella = [] {
        std::array<std::array<std::int32_t, 4>, 23> t{};
        for (int a = 1; a <= 22; ++a) t[static_cast<std::size_t>(a)] = {a, 90 - a, 45 - a, 45 + a};
        return t;
    }();
    return tabella;
}

bool NovantaPrecedente(std::span<const common::RecordEstrazione> archivio, std::int32_t indice, int i, int w) {
    for (std::int32_t d = indice - 1; d >= std::max<std::int32_t>(indice - 9, 1); --d) {
        if (d > static_cast<std::int32_t>(archivio.size())) continue;
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        for (const int r : {i, w})
            if (std::find(std::begin(e.Ruote[r - 1]), std::end(e.Ruote[r - 1]), 90) != std::end(e.Ruote[r - 1]))
                return true;
    }
    return false;
}

std::vector<SegnoDD45> SegniDoppiaDistanza45(std::span<const common::RecordEstrazione> archivio, std::int32_t indice,
                                             bool con90) {
    std::vector<SegnoDD45> segni;
    if (indice < 1 || indice > static_cast<std::int32_t>(archivio.size())) return segni;
    const auto& e = archivio[static_cast<std::size_t>(indice - 1)];
    int colore = 0;
    for (int i = 1; i <= 11; ++i)
        for (int a = 1; a <= 22; ++a) {
            const auto& figura = TabellaFigure()[static_cast<std::size_t>(a)];
            const PresenzaDD45 p = Presenza(e.Ruote[i - 1], figura);
            if (p.Quanti != 2 && p.Quanti != 3) continue;
            bool segnata = false;
            for (int w = 1; w <= 11; ++w) {
                if (w == i) continue;
                bool provato = false, novanta = false;
                for (int pos = 0; pos < 5; ++pos) {
                    const int n = e.Ruote[w - 1][pos];
                    bool cercato = false;
                    for (std::size_t m = 0; m < 4; ++m) cercato = cercato || (!p.Membri[m] && n == figura[m]);
                    if (n == 0 || !cercato) continue;
                    if (con90 && !provato) {
                        novanta = NovantaPrecedente(archivio, indice, i, w);
                        provato = true;
                    }
                    if (novanta) break;
                    for (int k = 0; k < p.Quanti; ++k)
                        segni.push_back({i, p.Posizioni[static_cast<std::size_t>(k)] + 1, colore});
                    segni.push_back({w, pos + 1, colore});
                    segnata = true;
                }
            }
            if (segnata) colore = (colore + 1) % 13;
        }
    return segni;
}

std::vector<CasoDD45> CasiDoppiaDistanza45(std::span<const common::RecordEstrazione> archivio, std::int32_t indice,
                                           bool con90, CompagniDD45 compagni) {
    std::vector<CasoDD45> casi;
    const auto& e = archivio[static_cast<std::size_t>(indice - 1)];
    for (int i = 1; i <= 11; ++i)
        for (int a = 1; a <= 22; ++a) {
            const auto& figura = TabellaFigure()[static_cast<std::size_t>(a)];
            const PresenzaDD45 p = Presenza(e.Ruote[i - 1], figura);
            if (p.Quanti != 2) continue;
            for (int w = 1; w <= 11; ++w) {
                if (w == i) continue;
                int trovati = 0;
                std::size_t membro = 0;
                for (std::size_t m = 0; m < 4; ++m)
                    if (!p.Membri[m] && std::find(std::begin(e.Ruote[w - 1]), std::end(e.Ruote[w - 1]), figura[m]) !=
                                            std::end(e.Ruote[w - 1])) {
                        ++trovati;
                        membro = m;
                    }
                if (trovati != 1) continue;
                if (con90 && NovantaPrecedente(archivio, indice, i, w)) continue;
                CasoDD45 c{a, i, w, 0, {}};
                int alto = figura[membro];
                for (std::size_t m = 0; m < 4; ++m) {
                    if (p.Membri[m]) alto = std::max(alto, figura[m]);
                    else if (m != membro) c.Ambata = figura[m];
                }
                using common::TipoGruppi;
                for (int x : common::GruppoDi(TipoGruppi::Figura, common::EtichettaDi(TipoGruppi::Figura, alto)))
                    if (compagni == CompagniDD45::Tutti || (x % 2 == 0) == (compagni == CompagniDD45::Pari))
                        c.Compagni.push_back(x);
                casi.push_back(std::move(c));
            }
        }
    return casi;
}

bool GiocaColpoDD45(const CasoDD45& c, const common::RecordEstrazione& e, std::int32_t& ambate,
                    std::int32_t& ambiSecchi) {
    bool uscita = false;
    for (const int w : {c.RuotaI, c.RuotaW}) {
        const auto& ruota = e.Ruote[w - 1];
        if (ruota[0] == 0) continue;
        if (std::find(std::begin(ruota), std::end(ruota), c.Ambata) == std::end(ruota)) continue;
        ++ambate;
        uscita = true;
        for (const std::uint8_t n : ruota)
            if (n != 0 && std::find(c.Compagni.begin(), c.Compagni.end(), n) != c.Compagni.end()) ++ambiSecchi;
    }
    return uscita;
}

ReportDD45 CalcolaReportDD45(std::span<const common::RecordEstrazione> archivio, const ParametriReportDD45& p,
                             const std::function<void(std::int32_t)>& avanzamento,
                             const std::function<bool()>& stop) {
    ReportDD45 r;
    r.Righe.push_back(RigaLarga("Report per doppia distanza 45"));
    for (auto& riga :
         RigheIntestazioneStatistica(p.TestoColpoDa, p.TestoColpoA, p.Periodo.DataInizio, p.Periodo.DataFine))
        r.Righe.push_back(std::move(riga));
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const int da = std::clamp(p.ColpoDa, 1, ColpoMassimo), a = std::clamp(p.ColpoA, 1, ColpoMassimo);
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1), fine = std::min(p.Periodo.Fine, ultima);
    std::string meseAnno;
    std::int32_t casiMese = 0, ambateMese = 0, ambiMese = 0;
    std::vector<std::string> date;
    const auto scriviMese = [&](bool ultimo) {
        if (casiMese == 0) {
            r.Righe.push_back(RigaMeseReport(meseAnno, 0, "Nessun esito positivo."));
        } else {
            r.Righe.push_back(RigaMeseReport(meseAnno, casiMese, "Date ed esito:"));
            RigheDateMese(date, 50, r.Righe);
            r.Righe.push_back(RigaLarga(NumeroIn(ambateMese, 5, "####0") + " ambate, " + NumeroIn(ambiMese, 5, "####0") +
                                        (ultimo ? " ambi secchi, " : " ambi secchi. ")));
        }
        r.Righe.push_back(std::string(85, '-'));
        r.Casi += casiMese;
        r.Ambate += ambateMese;
        r.AmbiSecchi += ambiMese;
        casiMese = ambateMese = ambiMese = 0;
        date.clear();
    };
    if (inizio <= fine) meseAnno = std::string(archivio[static_cast<std::size_t>(inizio - 1)].Data + 2, 6);
    for (std::int32_t v = inizio; v <= fine; ++v) {
        if (InterrompiReport(v, avanzamento, stop)) {
            r.Interrotto = true;
            return r;
        }
        const auto& e = archivio[static_cast<std::size_t>(v - 1)];
        const std::string mese(e.Data + 2, 6);
        if (mese != meseAnno) {
            scriviMese(false);
            meseAnno = mese;
        }
        for (const CasoDD45& c : CasiDoppiaDistanza45(archivio, v, p.Con90, p.Compagni)) {
            ++casiMese;
            const auto sigla = [](int w) { return std::string(common::SigleRuoteLotto[static_cast<std::size_t>(w)]); };
            const std::string f = std::to_string(c.Figura);
            date.push_back(DataDD45(e) + ": " + sigla(c.RuotaI) + "-" + sigla(c.RuotaW) + " f." +
                           (c.Figura < 10 ? " " : "") + f);
            bool positivo = false;
            // A case near the archive's end keeps the colpi there are.
            for (int k = da; k <= a && v + k <= ultima; ++k)
                if (GiocaColpoDD45(c, archivio[static_cast<std::size_t>(v + k - 1)], ambateMese, ambiMese)) {
                    ++r.VinciteColpo[static_cast<std::size_t>(k)];
                    positivo = true;
                }
            if (positivo) ++r.Positivi;
        }
    }
    if (inizio <= fine) scriviMese(true);
    for (auto& riga : RigheChiusura({r.Casi,
                                     r.Positivi,
                                     {{r.Ambate, " ambate (", true}, {r.AmbiSecchi, " ambi secchi (", true}},
                                     r.VinciteColpo,
                                     da,
                                     a}))
        r.Righe.push_back(std::move(riga));
    return r;
}

} // namespace cyclometry::distances
