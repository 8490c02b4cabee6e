#include "quintara-converti/converti.h"

#include "quintara-demo/demo_folder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace converti {

namespace {

using namespace std::chrono;

std::string Minuscolo(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SoloCifre(std::string_view s) {
    return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Wheel 1 (Bari) to 11 (Nazionale), 0 when the field names none.
int Ruota(std::string_view campo) {
    static const std::map<std::string, int> nomi{
        {"ba", 1},     {"bari", 1},    {"ca", 2},       {"cagliari", 2}, {"fi", 3},   {"firenze", 3},
        {"ge", 4},     {"genova", 4},  {"mi", 5},       {"milano", 5},   {"na", 6},   {"napoli", 6},
        {"pa", 7},     {"palermo", 7}, {"rm", 8},       {"ro", 8},       {"roma", 8}, {"to", 9},
        {"torino", 9}, {"ve", 10},     {"venezia", 10}, {"rn", 11},      {"nz", 11},  {"nazionale", 11}};
    const auto i = nomi.find(Minuscolo(campo));
    return i == nomi.end() ? 0 : i->second;
}

// dd/mm/yyyy or yyyy/mm/dd, with '/', '-' or '.' between the parts.
bool Data(std::string_view campo, year_month_day& data) {
    std::array<std::string, 3> parti;
    std::size_t p = 0;
    for (char c : campo) {
        if (c == '/' || c == '-' || c == '.') {
            if (++p == 3) return false;
        } else if (c >= '0' && c <= '9') {
            parti[p] += c;
        } else {
            return false;
        }
    }
    if (p != 2 || parti[0].empty() || parti[1].empty() || parti[2].empty()) return false;
    const bool annoPrima = parti[0].size() == 4;
    const std::string& a = annoPrima ? parti[0] : parti[2];
    const std::string& g = annoPrima ? parti[2] : parti[0];
    if (a.size() != 4 || g.size() > 2 || parti[1].size() > 2) return false;
    data = year{std::stoi(a)} / month{static_cast<unsigned>(std::stoi(parti[1]))} /
           day{static_cast<unsigned>(std::stoi(g))};
    return data.ok();
}

std::vector<std::string> Campi(const std::string& riga) {
    std::vector<std::string> campi;
    std::string campo;
    for (char c : riga) {
        if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == '|' || c == '\r') {
            if (!campo.empty()) campi.push_back(std::move(campo));
            campo.clear();
        } else {
            campo += c;
        }
    }
    if (!campo.empty()) campi.push_back(std::move(campo));
    return campi;
}

std::string TestoData(const year_month_day& d) {
    // Room for any year the type can hold; the record keeps its first eight characters.
    char testo[24];
    std::snprintf(testo, sizeof testo, "%02u%02u%04d", static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
                  static_cast<int>(d.year()));
    return std::string(testo, 8);
}

struct Concorso {
    int numero = 0; // within the year, 0 when the history does not give it
    std::array<std::array<std::uint8_t, 5>, 11> ruote{};
};

} // namespace

Storico LeggiStorico(std::istream& testo) {
    Storico s;
    std::map<sys_days, Concorso> concorsi;
    std::string riga;
    for (std::size_t n = 1; std::getline(testo, riga); ++n) {
        auto errore = [&](const std::string& motivo) {
            s.errore = "riga " + std::to_string(n) + ": " + motivo;
            s.estrazioni.clear();
            return s;
        };
        if (std::none_of(riga.begin(), riga.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        const auto campi = Campi(riga);
        year_month_day data;
        if (!Data(campi[0], data)) {
            if (concorsi.empty() && !std::isdigit(static_cast<unsigned char>(campi[0][0]))) continue; // a heading
            return errore("data non valida \"" + campi[0] + "\"");
        }
        std::size_t i = 1;
        int numero = 0;
        if (campi.size() > 2 && SoloCifre(campi[1]) && Ruota(campi[2]) != 0) {
            numero = std::stoi(campi[1]);
            if (numero < 1 || numero > 255) return errore("numero dell'estrazione " + campi[1] + " non valido");
            i = 2;
        }
        if (i >= campi.size() || Ruota(campi[i]) == 0)
            return errore("ruota non riconosciuta \"" + (i < campi.size() ? campi[i] : std::string()) + "\"");
        const int ruota = Ruota(campi[i]);
        if (campi.size() != i + 6) return errore("servono la data, la ruota e cinque numeri");
        std::array<std::uint8_t, 5> numeri{};
        for (std::size_t k = 0; k < 5; ++k) {
            const std::string& c = campi[i + 1 + k];
            const int x = SoloCifre(c) ? std::stoi(c) : 0;
            if (x < 1 || x > 90) return errore("numero \"" + c + "\" fuori da 1-90");
            if (std::find(numeri.begin(), numeri.begin() + static_cast<std::ptrdiff_t>(k), x) !=
                numeri.begin() + static_cast<std::ptrdiff_t>(k))
                return errore("numero " + c + " ripetuto");
            numeri[k] = static_cast<std::uint8_t>(x);
        }
        Concorso& c = concorsi[sys_days{data}];
        if (numero != 0 && c.numero != 0 && c.numero != numero)
            return errore("due numeri diversi per l'estrazione del " + campi[0]);
        if (numero != 0) c.numero = numero;
        auto& posto = c.ruote[static_cast<std::size_t>(ruota - 1)];
        if (posto[0] != 0 && posto != numeri)
            return errore("la ruota " + campi[i] + " del " + campi[0] + " compare con numeri diversi");
        posto = numeri;
    }
    int anno = 0, contati = 0;
    for (const auto& [giorno, c] : concorsi) {
        const year_month_day data{giorno};
        contati = static_cast<int>(data.year()) == anno ? contati + 1 : 1;
        anno = static_cast<int>(data.year());
        common::RecordEstrazione r{};
        const char cifraGiorno = static_cast<char>('1' + weekday{giorno}.c_encoding());
        r.GiornoSettimana = r.GiornoData = cifraGiorno;
        const int numero = c.numero != 0 ? c.numero : contati;
        if (numero > 255) {
            s.errore = "più di 255 estrazioni nel " + std::to_string(anno);
            s.estrazioni.clear();
            return s;
        }
        r.NumeroAnno = static_cast<std::uint8_t>(numero);
        std::memcpy(r.Data, TestoData(data).data(), 8);
        for (std::size_t w = 0; w < 11; ++w) std::copy(c.ruote[w].begin(), c.ruote[w].end(), r.Ruote[w]);
        s.estrazioni.push_back(r);
    }
    return s;
}

std::string FileAggiornamento(const std::vector<common::RecordEstrazione>& estrazioni) {
    return std::string(reinterpret_cast<const char*>(estrazioni.data()),
                       estrazioni.size() * sizeof(common::RecordEstrazione));
}

int RunConverti(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    static const char* const kUso = "uso: quintara-converti <storico> <file aggiornamento> [--inizia <cartella>]\n";
    std::vector<std::string> file;
    std::filesystem::path cartella;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--inizia" && i + 1 < args.size()) {
            cartella = args[++i];
        } else if (args[i].starts_with("-") || file.size() == 2) {
            err << "quintara-converti: argomento inatteso '" << args[i] << "'\n" << kUso;
            return 1;
        } else {
            file.push_back(args[i]);
        }
    }
    if (file.size() != 2) {
        err << kUso;
        return 1;
    }
    std::ifstream testo(file[0], std::ios::binary);
    if (!testo) {
        err << "quintara-converti: impossibile leggere " << file[0] << '\n';
        return 1;
    }
    const Storico s = LeggiStorico(testo);
    if (!s.errore.empty() || s.estrazioni.empty()) {
        err << "quintara-converti: " << file[0] << ": "
            << (s.errore.empty() ? std::string("nessuna estrazione") : s.errore) << "; nessun file scritto\n";
        return 1;
    }
    const auto& prima = s.estrazioni.front();
    const auto& ultima = s.estrazioni.back();
    auto data = [](const common::RecordEstrazione& r) {
        const std::string d(r.Data, 8);
        return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4);
    };
    try {
        if (!cartella.empty()) {
            // The archive must hold a draw for the program to start, and the update file
            // must reach back to the archive's last draw: the history's first draw does both.
            const std::vector<common::RecordEstrazione> inizio{prima};
            demo::WriteFileWhole(cartella / "Archivi/Estrazioni.ind", FileAggiornamento(inizio));
            const auto anni = demo::MakeYearIndex(inizio);
            demo::WriteFileWhole(cartella / "Archivi/anni.ind", std::string(reinterpret_cast<const char*>(anni.data()),
                                                                            anni.size() * sizeof(common::RecordAnno)));
        }
        demo::WriteFileWhole(file[1], FileAggiornamento(s.estrazioni));
    } catch (const std::exception& e) {
        err << "quintara-converti: " << e.what() << '\n';
        return 1;
    }
    out << s.estrazioni.size() << " estrazioni dal " << data(prima) << " al " << data(ultima) << " scritte in "
        << file[1] << '\n';
    if (std::string(prima.Data, 8) != "07011871")
        out << "Nota: lo storico non inizia con la prima estrazione del 07/01/1871: gli indici delle estrazioni "
               "non coincidono con quelli dell'archivio completo.\n";
    if (!cartella.empty())
        out << "L'archivio del Lotto di " << cartella.string() << " ora contiene la sola estrazione del " << data(prima)
            << ": aggiornarlo con \"Aggiorna da file\".\n";
    return 0;
}

} // namespace converti
