/*
 * Builds the result grid as ready-to-show rows of text. For each searched number it walks the
 * wheel's outings from the newest back, turns an outing into one row of marks and adds those marks
 * to the number's totals, which are then printed as digit rows. For a whole draw the saved totals
 * are printed again side by side, summed over the searched numbers and folded into nine decade
 * sums. Row order is the layout itself, so moving a push moves a line on screen.
 */
#include "common/SoloCalcolo.h"
#include "common/GruppiNumeri.h"
#include "rational/methods/GruppiEstrazione.h"

#include "vb/vb.h"

#include <algorithm>

namespace rational::metodi {

namespace {

using Totali = std::array<long long, 91>;

RigaGriglia RigaVuota(std::string testo = " ", std::string ultima = " ") {
    RigaGriglia r;
    r.Testo = std::move(testo);
    r.Decine.fill(" ");
    r.Ultima = std::move(ultima);
    return r;
}

// A number's cells from its 90 characters.
RigaGriglia RigaCelle(std::string testo, const std::string& celle, std::string ultima) {
    RigaGriglia r;
    r.Testo = std::move(testo);
    // celle has to be 90 characters long: substr cuts a short block near the end and throws when a
    // block would start past it.
    for (std::size_t d = 0; d < 9; ++d) r.Decine[d] = celle.substr(d * 10, 10);
    r.Ultima = std::move(ultima);
    return r;
}

void Aggiungi(std::vector<RigaGriglia>& righe, std::vector<RigaGriglia> altre) {
    for (auto& r : altre) righe.push_back(std::move(r));
}

// The digit rows of a block of totals: hundreds (only when a total passes 99), tens, units;
// the units row carries the label and the last column given. A total of 1000 or more can't be
// shown in three digits and shows "#" in each row.
std::vector<RigaGriglia> RigheCifre(const Totali& t, const std::string& etichetta, const std::string& ultima) {
    // Units start as dots and the other digits as blanks, so a total of 0 reads as a single dot, 7
    // as a lone unit, and 105 as 1, 0, 5 down the three rows.
    std::string centinaia(90, ' '), decine(90, ' '), unita(90, '.');
    bool oltre99 = false;
    for (int n = 1; n <= 90; ++n) {
        const long long v = t[static_cast<std::size_t>(n)];
        const auto i = static_cast<std::size_t>(n - 1);
        if (v > 99) oltre99 = true;
        // oltre99 is already set here, so the hundreds row is sure to be output with its '#'.
        if (v > 999) {
            centinaia[i] = decine[i] = unita[i] = '#';
            continue;
        }
        if (v >= 100) centinaia[i] = static_cast<char>('0' + v / 100);
        if (v >= 10) decine[i] = static_cast<char>('0' + (v / 10) % 10);
        if (v > 0) unita[i] = static_cast<char>('0' + v % 10);
    }
    std::vector<RigaGriglia> righe;
    if (oltre99) righe.push_back(RigaCelle(" ", centinaia, " "));
    righe.push_back(RigaCelle(" ", decine, " "));
    righe.push_back(RigaCelle(etichetta, unita, ultima));
    return righe;
}

// The cells of one outing: each drawn number and its two circular neighbours marked once.
std::string SegniUscita(const std::uint8_t* numeri, Totali& totali) {
    // Marks overlap when drawn numbers are close: 5 and 6 together give 1 to 4, 2 to 5, 2 to 6 and
    // 1 to 7. A drawn 90 marks 89, 90 and 1.
    std::array<int, 91> segni{};
    for (int q = 0; q < 5; ++q) {
        const int x = numeri[q];
        if (x < 1 || x > 90) continue;
        ++segni[static_cast<std::size_t>(x)];
        ++segni[static_cast<std::size_t>(x == 1 ? 90 : x - 1)];
        ++segni[static_cast<std::size_t>(x == 90 ? 1 : x + 1)];
    }
    std::string celle(90, '.');
    for (int m = 1; m <= 90; ++m) {
        const int s = segni[static_cast<std::size_t>(m)];
        // One character is enough: each of the five numbers adds at most one mark to a given cell,
        // so s can't pass 5.
        if (s > 0) celle[static_cast<std::size_t>(m - 1)] = static_cast<char>('0' + s);
        totali[static_cast<std::size_t>(m)] += s;
    }
    return celle;
}

const char* const Ordinali[] = {"Primo", "Secondo", "Terzo", "Quarto", "Quinto"};

} // namespace

std::vector<RigaGriglia> IntestazioneGriglia() {
    RigaGriglia decine, unita;
    for (int d = 0; d < 9; ++d) {
        std::string t, u;
        for (int j = 1; j <= 10; ++j) {
            // For d = 0 the tens read 0000000001 above the units 1234567890, the block ending on
            // 10.
            const int n = 10 * d + j;
            t += static_cast<char>('0' + n / 10 % 10);
            u += static_cast<char>('0' + n % 10);
        }
        decine.Decine[static_cast<std::size_t>(d)] = t;
        unita.Decine[static_cast<std::size_t>(d)] = u;
    }
    return {decine, unita, RigaVuota("", " ")};
}

EsitoGruppiEstrazione CalcolaGruppiEstrazione(const Ruota& ruota, const ParametriGruppiEstrazione& p) {
    EsitoGruppiEstrazione e;
    auto& righe = e.Righe;
    const std::int32_t fine = std::min(p.Fine, ruota.Ultima());
    std::vector<Totali> perCercato;
    for (const Cercato& c : p.Cercati) {
        Totali totali{};
        righe.push_back(RigaVuota("Numero  " + std::to_string(c.Numero)));
        Aggiungi(righe, IntestazioneGriglia());
        int uscite = 0;
        if (c.Numero >= 1 && c.Numero <= 90) {
            const auto lista = ruota.Decine->Uscite(c.Numero);
            for (auto u = lista.rbegin(); u != lista.rend() && uscite < p.Volte; ++u) {
                const std::int32_t h = u->Estrazione;
                // Outings after the end draw are passed over without using up one of the Volte,
                // and so are those at a position not asked for.
                if (h > fine) continue;
                const std::uint8_t* v = ruota.Numeri(h);
                bool uscita = false;
                // Bit q stands for array position q, so a mask of 0x04 accepts the number only
                // when it was drawn third.
                for (int q = 0; q < 5; ++q)
                    if (((c.Posizioni >> q) & 1) != 0 && v[q] == c.Numero) uscita = true;
                if (!uscita) continue;
                ++uscite;
                righe.push_back(RigaCelle(ruota.Data(h), SegniUscita(v, totali), " "));
            }
        }
        // A number outside 1 to 90 skips the search and is listed here too, with no outings.
        if (uscite < p.Volte) e.Incompleti.push_back(c.Numero);
        Aggiungi(righe, IntestazioneGriglia());
        Aggiungi(righe, RigheCifre(totali, " ", " "));
        righe.push_back(RigaVuota());
        // Pushed even when nothing was found, so that perCercato[i] always belongs to p.Cercati[i]
        // in the summary below.
        perCercato.push_back(totali);
    }
    if (!p.Intera) return e;

    Aggiungi(righe, IntestazioneGriglia());
    // Ordinali has five labels, which bounds the loop; the general totals further down still add
    // up whatever was searched.
    for (std::size_t i = 0; i < perCercato.size() && i < 5; ++i) {
        Aggiungi(righe, RigheCifre(perCercato[i], Ordinali[i], vb::ADestra(p.Cercati[i].Numero, 2)));
        righe.push_back(RigaVuota());
    }
    Totali generali{};
    for (const Totali& t : perCercato)
        for (std::size_t m = 1; m <= 90; ++m) generali[m] += t[m];
    Aggiungi(righe, IntestazioneGriglia());
    Aggiungi(righe, RigheCifre(generali, "Totali", " "));
    righe.push_back(RigaVuota());
    std::array<long long, 9> somme{};
    for (int m = 1; m <= 90; ++m) somme[static_cast<std::size_t>(common::EtichettaDi(common::TipoGruppi::DecinaNaturale, m))] += generali[static_cast<std::size_t>(m)];
    const long long massima = *std::max_element(somme.begin(), somme.end());
    RigaGriglia riga = RigaVuota();
    for (std::size_t d = 0; d < 9; ++d) {
        // Two blanks, a sum set in four places and four blanks make the ten characters of a cell.
        riga.Decine[d] = "  " + vb::ADestra(somme[d], 4) + "    ";
        // Decades tied for the largest sum are all highlighted.
        riga.Evidenziata[d] = somme[d] == massima;
    }
    righe.push_back(std::move(riga));
    return e;
}

} // namespace rational::metodi
