/*
 * Replays a spy technique from the newest draw of the period back to the oldest and turns the
 * outcome into counters and text. ReplicaTecnica reads the codes first, then for each case works
 * out the values on the case draw, follows them forward through the colpi and fills one
 * EsitoReplica. RigheRisultato formats its counters, and LineaDettaglio sets each of its rows
 * under the columns drawn by IntestazioneDettaglio. The other text functions word the conditions
 * of play. No state is kept between calls.
 */
#include "common/SoloCalcolo.h"
#include "forecast/spyalgorithms/ReplicaTecnica.h"

#include "vb/vb.h"

#include <algorithm>
#include <string_view>

namespace forecast::strivon {

namespace {

using algoritmi::TipoSpia;

std::string DataDi(const common::RecordEstrazione& e) {
    // The view takes exactly eight characters, so it does not rely on a closing null after Data;
    // the cuts at 2 and 4 place the two slashes.
    const std::string_view d(e.Data, 8);
    return std::string(d.substr(0, 2)) + "/" + std::string(d.substr(2, 2)) + "/" + std::string(d.substr(4, 4));
}

// Pads with zeros to five digits, so 42 becomes 00042; a longer number is left whole, since the
// subtraction is made only below five.
std::string Prog(std::size_t n) {
    std::string s = std::to_string(n);
    return std::string(s.size() < 5 ? 5 - s.size() : 0, '0') + s;
}

} // namespace

EsitoReplica ReplicaTecnica(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                            const ParametriReplica& par, const std::string& capogioco,
                            const std::vector<std::string>& abbinati, const std::string& testoPosizioni,
                            const ContinuaRicerca& continua) {
    EsitoReplica esito;
    // A code that cannot be evaluated would give 0 on every draw; it is told once and nothing
    // is replayed rather than counting 0 as a number.
    const algoritmi::CodiceLetto capo = algoritmi::LeggiCodice(capogioco);
    if (!capo.Valido()) {
        esito.Rifiuto = capo.Rifiuto;
        return esito;
    }
    // An empty code keeps its place as an empty optional, so that valori below matches abbinati
    // index by index.
    std::vector<std::optional<algoritmi::Algoritmo>> coppie;
    for (const std::string& c : abbinati) {
        if (c.empty()) {
            coppie.emplace_back();
            continue;
        }
        const algoritmi::CodiceLetto letto = algoritmi::LeggiCodice(c);
        if (!letto.Valido()) {
            esito.Rifiuto = letto.Rifiuto;
            return esito;
        }
        coppie.emplace_back(letto.Valore);
    }
    const algoritmi::Algoritmo& a = capo.Valore;
    // Both arrays count positions from 1 while the algorithm's mask counts from 0. For a sum or
    // difference spy every position is open, in the search for the spy and in the outcome,
    // whatever par.PosizioniValide says.
    std::array<bool, 6> spia{}, valide{};
    for (std::size_t p = 1; p <= 5; ++p) {
        spia[p] = a.Tipo != TipoSpia::Numero || a.MascheraPosizioni[p - 1];
        valide[p] = a.Tipo != TipoSpia::Numero || par.PosizioniValide[p];
    }
    // Fine may lie beyond the archive; the clipped value bounds both the cases and the draws in
    // which their outcome is sought.
    const std::int32_t fine = std::min<std::int32_t>(par.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    auto estrazione = [&](std::int32_t n) -> const common::RecordEstrazione& { return archivio[static_cast<std::size_t>(n - 1)]; };
    auto ammessa = [&](const common::RecordEstrazione& e) { return filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana); };
    std::string ultimaData;
    for (std::int32_t u = fine; u >= std::max<std::int32_t>(par.Periodo.Inizio, 1); --u) {
        if (continua && !continua(u)) {
            // A stopped replay gives back an empty result, not the counts gathered so far.
            esito = EsitoReplica{};
            return esito;
        }
        const common::RecordEstrazione& caso = estrazione(u);
        if (!ammessa(caso)) continue;
        // The walk goes backwards, so a limit of Sortite keeps the most recent cases; 0 means no
        // limit.
        if (par.Sortite > 0 && esito.Casi >= par.Sortite) break;
        std::string ruoteCaso;
        for (int g = 1; g <= 11; ++g) {
            // SpiaPresente only answers yes or no for a set of wheels, so it is asked with one
            // wheel at a time to learn which ones showed the spy. Several wheels on the same draw
            // still make a single case.
            std::array<bool, 12> una{};
            una[static_cast<std::size_t>(g)] = par.RuoteRicerca[static_cast<std::size_t>(g)];
            if (SpiaPresente(caso, una, a.Tipo, spia, a.ValoreSpia))
                ruoteCaso += std::string(common::SigleRuoteLotto[static_cast<std::size_t>(g)]) + " ";
        }
        if (ruoteCaso.empty()) continue;
        ++esito.Casi;
        // A case is in play when its colpi run past the end of the period: with Fine 100 and 5
        // colpi, draw 96 is in play and draw 95 is not. It is counted here even if it turns out
        // favourable, which RigheRisultato takes into account.
        if (u + par.Colpi > par.Periodo.Fine) ++esito.InGioco;
        // The values come from the case draw alone and stay fixed for all of its colpi.
        const int cap = algoritmi::ValoreAlgoritmo(a, caso.Ruote);
        std::string numeri = "C:" + vb::Str(cap) + testoPosizioni;
        std::vector<int> valori(coppie.size(), 0);
        if (!coppie.empty()) {
            numeri += " A: ";
            for (std::size_t k = 0; k < coppie.size(); ++k) {
                if (coppie[k]) valori[k] = algoritmi::ValoreAlgoritmo(*coppie[k], caso.Ruote);
                if (valori[k] == cap) valori[k] = algoritmi::AlgoSomma(valori[k], 1);
            }
            // Equal paired values move apart, the later one to the next number.
            for (bool mosso = true; mosso;) {
                // Each move restarts the scan, because the moved value may now equal another one:
                // 12, 12, 13 becomes 12, 13, 13 and then 12, 13, 14. Zeros stand for slots without
                // an algorithm and may repeat.
                mosso = false;
                for (std::size_t s = 0; s + 1 < valori.size() && !mosso; ++s)
                    for (std::size_t t = s + 1; t < valori.size() && !mosso; ++t)
                        if (valori[s] > 0 && valori[s] == valori[t]) {
                            valori[t] = algoritmi::AlgoSomma(valori[t], 1);
                            mosso = true;
                        }
            }
            for (std::size_t k = 0; k < valori.size(); ++k) numeri += (k ? "-" : "") + std::to_string(valori[k]);
        }
        const std::string dataCaso = DataDi(caso);
        bool favorevole = false;
        int colpo = 0;
        for (std::int32_t v = u + 1; v <= fine && colpo < par.Colpi; ++v) {
            const common::RecordEstrazione& e = estrazione(v);
            // A draw refused by the filter does not use up a colpo.
            if (!ammessa(e)) continue;
            ++colpo;
            for (int j = 1; j <= 11; ++j) {
                if (!par.RuoteGioco[static_cast<std::size_t>(j)]) continue;
                const std::uint8_t* x = e.Ruote[j - 1];
                if (!algoritmi::UscitoSullaRuota(x, cap)) continue;
                RigaDettaglio esiti{"", "", "", vb::Str(cap), " ", DataDi(e), vb::Str(colpo),
                                    std::string(common::SigleRuoteLotto[static_cast<std::size_t>(j)]), ""};
                bool uscita = false;
                // The row comes in by copy, so the esiti template stays intact for further rows.
                // The first row of a case is preceded by a blank one, which takes a number too:
                // the blank is 00001 and the first outcome 00002. Later rows carry ditto marks in
                // the three case columns.
                auto aggiungi = [&](RigaDettaglio r, bool primaDelCaso) {
                    if (primaDelCaso) {
                        esito.Righe.push_back({" ", " ", " ", " ", " ", " ", " ", " ", Prog(esito.Righe.size() + 1)});
                        r[0] = dataCaso, r[1] = ruoteCaso, r[2] = numeri;
                    } else {
                        r[0] = r[1] = r[2] = "\"";
                    }
                    r[8] = Prog(esito.Righe.size() + 1);
                    esito.Righe.push_back(r);
                };
                for (std::size_t p = 1; p <= 5; ++p) {
                    if (x[p - 1] != cap || !valide[p]) continue;
                    ++esito.Ambate;
                    uscita = true;
                    // The date last written tells whether this case already has a row; it must be
                    // compared before the next line updates it.
                    aggiungi(esiti, ultimaData != dataCaso);
                    ultimaData = dataCaso;
                }
                // Without the value in a valid position the wheel gives no ambo either, and the
                // row that the first ambo completes would not exist.
                if (!uscita) continue;
                // Only the first favourable colpo enters the wait: hits at colpo 2 and again at
                // colpo 5 add 2.
                if (!favorevole) esito.SommaAttese += colpo;
                favorevole = true;
                bool primo = true;
                // Paired values count in any of the five places; the valid positions bind only the
                // capogioco's value.
                for (int q = 0; q < 5; ++q)
                    for (int k : valori) {
                        if (k <= 0 || x[q] != k) continue;
                        ++esito.AmbiSecchi;
                        const std::string ambo = vb::Str(cap) + "-" + vb::Str(k);
                        // The first ambo fills the empty ambo field of the ambata row just added,
                        // and each further one gets its own row, so three ambi on a wheel add two
                        // rows.
                        if (primo) {
                            esito.Righe.back()[4] = ambo;
                            primo = false;
                        } else {
                            RigaDettaglio r = esiti;
                            r[4] = ambo;
                            aggiungi(r, false);
                        }
                    }
            }
        }
        esito.Favorevoli += favorevole;
    }
    return esito;
}

std::string TestoPosizioniValide(const std::array<bool, 6>& posizioni) {
    bool tutte = true;
    for (std::size_t p = 1; p <= 5; ++p) tutte = tutte && posizioni[p];
    if (tutte) return "";
    std::string t = " in ";
    for (int p = 1; p <= 5; ++p)
        if (posizioni[static_cast<std::size_t>(p)]) t += vb::Str(p) + "'";
    return t + " pos.";
}

std::string TestoCondizione(const algoritmi::Algoritmo& capogioco, const std::string& codice) {
    // The spy's value is read as text from characters 10 and 11 of the code, counted from 0; a
    // shorter code leaves it blank.
    const std::string valore = codice.size() >= 12 ? codice.substr(10, 2) : "";
    std::string t = "Condizione di gioco: sortita ";
    if (capogioco.Tipo == TipoSpia::Somma) return t + "della somma " + valore;
    if (capogioco.Tipo == TipoSpia::Differenza) return t + "della differenza " + valore;
    t += "del n. " + valore;
    bool tutte = true;
    for (bool b : capogioco.MascheraPosizioni) tutte = tutte && b;
    if (tutte) return t + " in qualsiasi posizione";
    t += " in posizione";
    for (int p = 1; p <= 5; ++p)
        if (capogioco.MascheraPosizioni[static_cast<std::size_t>(p - 1)]) t += vb::ADestra(p, 2);
    return t;
}

std::string TestoGiorni(const std::array<bool, 8>& giorni) {
    bool tutti = true;
    for (std::size_t g = 1; g <= 7; ++g) tutti = tutti && giorni[g];
    if (tutti) return "";
    std::string t = "Solo nelle estrazioni del ";
    if (giorni[3]) t += " martedì";
    if (giorni[4]) t += " mercoledì";
    if (giorni[5]) t += " giovedì";
    if (giorni[7]) t += " sabato";
    return t;
}

std::vector<std::string> RigheRisultato(const EsitoReplica& e) {
    // Cases in play may also be favourable and so be subtracted twice. With 10 cases, 3 in play
    // and 8 favourable the result is -1: negatives become 0, one case is shown as already closed
    // and 2 remain in play.
    int negativi = e.Casi - e.InGioco - e.Favorevoli, sfaldati = 0;
    if (negativi < 0) {
        sfaldati = -negativi;
        negativi = 0;
    }
    auto conto = [](int n) { return vb::ADestra(vb::Str(n), 5); };
    // Without cases there is no share, and without favourable cases no average wait. Decimals
    // take the system's separator, the comma of the Italian settings.
    auto quota = [&](int n) { return e.Casi > 0 ? vb::Format(n * 100.0 / e.Casi, "##0.0", true) : std::string("-"); };
    std::string inGioco = " Casi in gioco   : " + conto(e.InGioco - sfaldati);
    if (sfaldati > 0) inGioco += " (" + std::to_string(sfaldati) + " già sfaldato/i)";
    // Waits adding up to 23 over 8 favourable cases are 2.875, shown with one decimal as 2,9.
    const std::string attesa = e.Favorevoli > 0 ? vb::Format(static_cast<double>(e.SommaAttese) / e.Favorevoli, "#0.0", true) : "-";
    return {" ",
            " Casi rilevati   : " + conto(e.Casi),
            " Casi favorevoli : " + conto(e.Favorevoli) + " (" + quota(e.Favorevoli) + " %)",
            " Casi negativi   : " + conto(negativi) + " (" + quota(negativi) + " %)",
            inGioco,
            " Ambate          : " + conto(e.Ambate),
            " Ambi secchi     : " + conto(e.AmbiSecchi),
            " Attesa media    : " + vb::ADestra(attesa, 5) + " colpi"};
}

std::vector<std::string> IntestazioneDettaglio(const std::string& descrizione, const std::string& descrizione2) {
    // The ruler and the titles must keep step with ColonneDettaglio, which says where
    // LineaDettaglio writes each field.
    const std::string riga = " *-------------*-------*--------------------------------------*------*--------*------------*-----*-----------*";
    return {"Strivon by Verdane - Dettaglio delle vincite", descrizione, descrizione2, riga,
            " | Sortita     | Ruota | Numeri in gioco                      |Ambata|  Ambo  | Data esito |Colpo|Ruota esito|", riga};
}

std::string LineaDettaglio(const RigaDettaglio& riga) {
    std::string linea(110, ' ');
    // Only eight fields have a column, so the row number, the ninth, is not written.
    for (std::size_t k = 0; k < ColonneDettaglio.size(); ++k) {
        const std::size_t da = static_cast<std::size_t>(ColonneDettaglio[k] - 1);
        const std::string& campo = riga[k];
        // A field is cut only at the end of the line; a long one runs into the next column, where
        // the following field is written over it.
        for (std::size_t i = 0; i < campo.size() && da + i < linea.size(); ++i) linea[da + i] = campo[i];
    }
    return linea;
}

} // namespace forecast::strivon
