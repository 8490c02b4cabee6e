#include "ArchiviProva.h"

#include "common/RigheMostrate.h"

#include "ui/Form.h"
#include "ui/ListView.h"

#include <string>
#include <vector>

namespace {

struct Riga {
    int Numero = 0;
    std::string Nome;
    bool operator==(const Riga&) const = default;
};

class ListaConRighe : public prova::Cartella {};

// A printout "in the list's current order" follows a header click, and takes the rows the
// window kept, whatever the cells show.
TEST_F(ListaConRighe, RowsFollowTheListsOrder) {
    ui::Form f("frmProva");
    ui::ListView lista(f, "ListView1");
    lista.AddColumn("Nome");
    lista.AddColumn("Numero");
    common::RigheMostrate<Riga> righe;
    for (const Riga& r : {Riga{3, "tre"}, Riga{1, "uno"}, Riga{2, "due"}})
        righe.Aggiungi(lista, r, r.Nome, {" " + std::to_string(r.Numero)});
    EXPECT_EQ(righe.InOrdine(lista), (std::vector<Riga>{{3, "tre"}, {1, "uno"}, {2, "due"}}));

    lista.SetSortKey(1);
    lista.SetSortOrder(0);
    lista.SetSorted(true);
    EXPECT_EQ(righe.InOrdine(lista), (std::vector<Riga>{{1, "uno"}, {2, "due"}, {3, "tre"}}));
    EXPECT_EQ(righe.DellaVoce(lista, 3), (Riga{3, "tre"}));

    lista.Clear();
    righe.Svuota();
    EXPECT_TRUE(righe.InOrdine(lista).empty());
}

} // namespace
