#include "common/SoloCalcolo.h"
#include "cyclometry/sums/ReportSommativo.h"

#include "cyclometry/shared/RapportoStatistico.h"

#include <algorithm>
#include <bitset>

namespace cyclometry::somme {

namespace {

int Numero(const common::RecordEstrazione& e, int estratto) {
    return e.Ruote[(estratto - 1) / 5][(estratto - 1) % 5];
}

std::string Sigla(int ruota) { return std::string(common::SigleRuoteLotto[static_cast<std::size_t>(ruota)]); }

std::string Posto(int estratto) {
    return std::to_string((estratto - 1) % 5 + 1) + "' estratto su " + Sigla((estratto - 1) / 5 + 1);
}

std::array<int, 5> Cinque(const common::RecordEstrazione& e, int ruota) {
    std::array<int, 5> a{};
    for (std::size_t p = 0; p < 5; ++p) a[p] = e.Ruote[ruota - 1][p];
    return a;
}

bool Completa(const std::array<int, 5>& a) { return std::find(a.begin(), a.end(), 0) == a.end(); }

// The numbers a case plays: the ambata methods put the ambata first and the vertibile last.
struct Caso {
    std::array<int, 25> Numeri{};
    std::size_t Quanti = 0;
    std::bitset<91> Insieme; // the 25-number methods: the numbers as a set
    std::array<int, 2> Ruote{};
    std::size_t QuanteRuote = 0;
};

template <std::size_t N> void Metti(Caso& c, const std::array<int, N>& g) {
    std::copy(g.begin(), g.end(), c.Numeri.begin());
    c.Quanti = N;
}

// The case at draw d, false when its draw (or pair) lacks one of its numbers.
bool TrovaCaso(std::span<const common::RecordEstrazione> archivio, std::int32_t d, const ParametriSommativo& p,
               Caso& c) {
    const auto& e = archivio[static_cast<std::size_t>(d - 1)];
    switch (p.Metodo) {
    case MetodoReport::Sommativo:
    case MetodoReport::SommeInterne: {
        const int x = Numero(e, p.Estratto1), y = Numero(e, p.Estratto2);
        if (x == 0 || y == 0) return false;
        if (p.Metodo == MetodoReport::Sommativo)
            Metti(c, NumeriInGioco(x, y, p.Offset));
        else
            Metti(c, NumeriInterne(e, p.Estratto1, p.Estratto2, p.OffsetInterne));
        c.Ruote = {(p.Estratto1 - 1) / 5 + 1, (p.Estratto2 - 1) / 5 + 1};
        c.QuanteRuote = c.Ruote[0] == c.Ruote[1] ? 1 : 2;
        return true;
    }
    case MetodoReport::SommeRuote:
    case MetodoReport::RuotaSingola: {
        const bool coppia = p.Metodo == MetodoReport::RuotaSingola;
        const auto a = Cinque(e, p.Ruota1);
        if (!Completa(a)) return false;
        // The second group: the other wheel of the draw, or the same wheel in the next draw.
        const auto b = coppia ? Cinque(archivio[static_cast<std::size_t>(d)], p.Ruota1) : Cinque(e, p.Ruota2);
        if (!Completa(b)) return false;
        Metti(c, Venticinque(a, b, coppia ? p.Op : Operazione::Somma));
        c.Insieme.reset();
        for (const int n : c.Numeri) c.Insieme.set(static_cast<std::size_t>(n));
        c.Ruote = {p.Ruota1, p.Ruota2};
        c.QuanteRuote = coppia ? 1 : 2;
        return true;
    }
    }
    return false;
}

// The ambata methods on one wheel: the ambata with the companions drawn beside it (ambi
// secchi), and the companions among themselves; true when the colpo won.
bool EsitiAmbata(const std::uint8_t (&n)[5], const Caso& caso, EsitiReport& esiti) {
    const auto g = std::span<const int>(caso.Numeri.data(), caso.Quanti);
    const auto compagni = g.subspan(1);
    bool vinto = false;
    const bool ambata = std::find(std::begin(n), std::end(n), g[0]) != std::end(n);
    int c = 0;
    for (const int x : n)
        if (x != 0 && std::find(compagni.begin(), compagni.end(), x) != compagni.end()) ++c;
    if (ambata) {
        ++esiti[1];
        esiti[2] += c; // each companion drawn with the ambata is one ambo secco
        vinto = true;
    }
    if (c >= 2) {
        ++esiti[static_cast<std::size_t>(c + 1)];
        vinto = true;
    }
    return vinto;
}

// The 25-number methods on one wheel: the different drawn numbers among the case's, one
// outcome of that size (1 ambata, 2 ambo at kind 3, ... 5 cinquina at kind 6).
bool EsitiVenticinque(const std::uint8_t (&n)[5], const Caso& caso, EsitiReport& esiti) {
    std::bitset<91> contati;
    int c = 0;
    for (const int x : n)
        if (caso.Insieme[static_cast<std::size_t>(x)] && !contati[static_cast<std::size_t>(x)]) {
            contati.set(static_cast<std::size_t>(x));
            ++c;
        }
    if (c == 0) return false;
    ++esiti[static_cast<std::size_t>(c == 1 ? 1 : c + 1)];
    return true;
}

std::string RigaEsitiMese(const EsitiReport& m, bool secchi) {
    if (!secchi)
        return RigaLarga(NumeroIn(m[1], 5, "####0") + " ambate, " + NumeroIn(m[3], 5, "####0") + " ambi, " +
                         NumeroIn(m[4], 4, "###0") + " terni, " + NumeroIn(m[5], 3, "##0") + " quaterne, " +
                         NumeroIn(m[6], 2, "#0") + " cinquine.");
    return RigaLarga(NumeroIn(m[1], 5, "####0") + " ambate, " + NumeroIn(m[2], 5, "####0") + " ambi secchi, " +
                     NumeroIn(m[3], 5, "####0") + " ambi, " + NumeroIn(m[4], 4, "###0") + " terni, " +
                     NumeroIn(m[5], 3, "##0") + " quaterne, " + NumeroIn(m[6], 2, "#0") + " cinquine.");
}

// The closing lines of the 25-number methods: the shares over their five kinds.
void ChiudiVenticinque(RisultatoReport& r, int da, int a) {
    ChiusuraStatistica c;
    c.Casi = r.Casi;
    c.Positivi = r.Positivi;
    static const std::pair<std::size_t, const char*> voci[] = {
        {1, " ambate ("}, {3, " ambi ("}, {4, " terni ("}, {5, " quaterne ("}, {6, " cinquine ("}};
    for (const auto& [k, etichetta] : voci) {
        r.Esiti[0] += r.Esiti[k];
        c.Esiti.push_back({r.Esiti[k], etichetta, true});
    }
    for (int k = da; k <= a; ++k) r.VinciteColpo[0] += r.VinciteColpo[static_cast<std::size_t>(k)];
    c.VinciteColpo = r.VinciteColpo;
    c.ColpoDa = da;
    c.ColpoA = a;
    for (auto& riga : RigheChiusura(c)) r.Righe.push_back(std::move(riga));
}

} // namespace

std::vector<std::string> IntestazioneSommativo(const ParametriSommativo& p, const std::string& dataDa,
                                               const std::string& dataA) {
    std::string metodo;
    switch (p.Metodo) {
    case MetodoReport::Sommativo:
        metodo = "Metodo sommativo - " + Posto(p.Estratto1) + " e " + Posto(p.Estratto2);
        break;
    case MetodoReport::SommeInterne:
        metodo = "Somme interne - " + Posto(p.Estratto1) + " e " + Posto(p.Estratto2);
        break;
    case MetodoReport::SommeRuote:
        metodo = "Somma estratti tra le ruote di " + Sigla(p.Ruota1) + " e " + Sigla(p.Ruota2);
        break;
    case MetodoReport::RuotaSingola:
        metodo = std::string(p.Op == Operazione::Somma ? "Somma" : "Differenza") + " estratti ruota di " +
                 Sigla(p.Ruota1) + " in 2 estrazioni successive";
        break;
    }
    return {RigaLarga(metodo),
            RigaLarga("Controllo degli esiti dal " + std::to_string(p.Periodo.ColpoDa) + "' al " +
                      std::to_string(p.Periodo.ColpoA) + "' colpo successivo" +
                      (p.Metodo == MetodoReport::RuotaSingola ? " la 2' estrazione" : "")),
            RigaLarga("Periodo considerato: dal " + dataDa + " al " + dataA), RigaLarga("")};
}

RisultatoReport ReportSommativo(std::span<const common::RecordEstrazione> archivio, const ParametriSommativo& p,
                                const std::function<bool(std::int32_t)>& avanzamento) {
    RisultatoReport r;
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const int da = std::clamp(p.Periodo.ColpoDa, 1, ColpoMassimo), a = std::clamp(p.Periodo.ColpoA, 1, ColpoMassimo);
    const bool venticinque = VentiCinque(p.Metodo), coppia = p.Metodo == MetodoReport::RuotaSingola;
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Periodo.Inizio, 1),
                       fine = std::min(p.Periodo.Periodo.Fine, ultima);
    // A pair needs both its draws within the period; its colpi count from the second.
    const std::int32_t ultimoCaso = coppia ? fine - 1 : fine, dopo = coppia ? 1 : 0;

    std::string chiave;
    std::int32_t casiMese = 0;
    EsitiReport esitiMese{};
    const auto righeMese = [&](bool regola) {
        const int m = std::clamp(std::stoi(chiave.substr(0, 2)), 1, 12);
        r.Righe.push_back(RigaLarga("Mese " + std::string(NomiMesi()[static_cast<std::size_t>(m)]) + "/" +
                                    chiave.substr(2) + ":" + NumeroIn(casiMese, 3, "##0") + " estrazioni. Esito:"));
        r.Righe.push_back(RigaEsitiMese(esitiMese, !venticinque));
        if (regola) r.Righe.push_back(std::string(85, '-'));
    };
    const auto chiudiMese = [&] {
        for (std::size_t k = 1; k <= 6; ++k) r.Esiti[k] += esitiMese[k];
        esitiMese = {};
        r.Casi += casiMese;
        casiMese = 0;
    };
    if (inizio <= ultima) chiave.assign(archivio[static_cast<std::size_t>(inizio - 1)].Data + 2, 6);
    Caso caso;
    for (std::int32_t d = inizio; d <= ultimoCaso; ++d) {
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        if (avanzamento && avanzamento(d)) return {};
        // The month ends at the first draw of the next, whether or not that draw is a case.
        if (const std::string k(e.Data + 2, 6); k != chiave) {
            if (casiMese > 0) righeMese(true);
            chiave = k;
            chiudiMese();
        }
        if (!TrovaCaso(archivio, d, p, caso)) continue;
        // The ambata methods count a case when it is found, the others once it is checked.
        if (!venticinque) ++casiMese;
        bool positivo = false, abbandonato = false;
        for (int k = da; k <= a && !abbandonato; ++k) {
            const std::int32_t t = d + dopo + k;
            // The end of the period does not bound the check; the end of the archive does.
            if (t > ultima) break;
            const auto& esito = archivio[static_cast<std::size_t>(t - 1)];
            bool vinto = false;
            for (std::size_t i = 0; i < caso.QuanteRuote; ++i) {
                const auto& n = esito.Ruote[caso.Ruote[i] - 1];
                if (n[0] == 0) {
                    // The ambata methods pass a wheel not drawn over; the 25-number methods
                    // give the case up there, keeping what it has counted so far.
                    if (!venticinque) continue;
                    abbandonato = true;
                    break;
                }
                vinto = (venticinque ? EsitiVenticinque(n, caso, esitiMese) : EsitiAmbata(n, caso, esitiMese)) || vinto;
            }
            if (vinto && !abbandonato) {
                ++r.VinciteColpo[static_cast<std::size_t>(k)];
                positivo = true;
            }
        }
        if (abbandonato) continue;
        if (venticinque) ++casiMese;
        if (positivo) ++r.Positivi;
    }
    // The last month always gets its block, without a rule after it.
    if (inizio <= ultimoCaso) {
        righeMese(false);
        chiudiMese();
    }
    if (venticinque)
        ChiudiVenticinque(r, da, a);
    else
        ChiudiReport(r, da, a);
    return r;
}

} // namespace cyclometry::somme
