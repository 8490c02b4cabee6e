/*
 * Flattens one table of preset number groups into two lists: the type names, and a row per group
 * with its numbers as text. Both public functions walk the same result of Tipi(), so names and
 * rows agree in spelling and order. Each list is built at its first call, kept in a function-local
 * static and returned by const reference, so callers share one unchanging copy.
 */
#include "stats/searches/FormazioniLunghette.h"

#include "common/GruppiNumeri.h"

namespace stats {

namespace {

struct Tipo {
    std::string nome;
    std::vector<std::pair<std::string, std::vector<int>>> elementi;
};

std::vector<Tipo> Tipi() {
    using common::TipoGruppi;
    // The order here is the order of both lists, and the name is copied into every row of its
    // type, so a new name changes both together.
    const std::pair<const char*, TipoGruppi> tipi[] = {{"Decine naturali", TipoGruppi::DecinaNaturale},
                                                       {"Decine cabalistiche", TipoGruppi::DecinaCabalistica},
                                                       {"Figure", TipoGruppi::Figura},
                                                       {"ControFigure", TipoGruppi::Controfigura},
                                                       {"Cadenze", TipoGruppi::Cadenza},
                                                       {"Cifra pura", TipoGruppi::CifraPura},
                                                       {"Cifra impura", TipoGruppi::CifraImpura},
                                                       {"Radicali", TipoGruppi::Radicali}};
    std::vector<Tipo> t;
    for (const auto& [nome, tipo] : tipi) {
        // Each group under its label, in label order.
        Tipo x{nome, {}};
        const auto& tabella = common::TabellaGruppi(tipo);
        // The index in the table is the group's label and becomes its identifier as text. An empty
        // slot is skipped without renumbering: if slot 0 is empty, the first identifier is "1".
        for (std::size_t l = 0; l < tabella.size(); ++l)
            if (!tabella[l].empty()) x.elementi.push_back({std::to_string(l), tabella[l]});
        t.push_back(std::move(x));
    }
    return t;
}

} // namespace

const std::vector<std::string>& TipiFormazioniLunghette() {
    static const std::vector<std::string> nomi = [] {
        std::vector<std::string> v;
        for (const Tipo& t : Tipi()) v.push_back(t.nome);
        return v;
    }();
    return nomi;
}

const std::vector<common::RigaFormazione>& FormazioniLunghette() {
    static const std::vector<common::RigaFormazione> righe = [] {
        std::vector<common::RigaFormazione> v;
        for (const Tipo& t : Tipi())
            for (const auto& [id, numeri] : t.elementi) v.push_back({t.nome, id, common::TestoNumeri(numeri)});
        return v;
    }();
    return righe;
}

} // namespace stats
