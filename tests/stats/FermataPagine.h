#pragma once
// A page's calculation stopped as the user stops it, for windows whose pages each have a
// calculate button, a list and a print button enabled by the first whole run: Esc keeps the
// window's inputs off while it runs and gives them back, a stopped first run lists and
// enables nothing, a later stopped run leaves the list the last whole run left, and the
// close box stops the run and the window then goes.
#include "ui/App.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace prova {

struct PaginaFermata {
    int Indice;          // the page's list and print button
    std::string Calcola; // its calculate button
    std::string Prima;   // script lines that make the page ready (after the window is open)
    std::string Ordine;  // script lines choosing another order for the page
};

// esegui runs script lines and gives back what they printed; apri opens the window on the
// page; ingresso is another input of the window, which a run disables too.
inline void FermaPagina(const std::function<std::string(const std::string&)>& esegui, const std::string& finestra,
                        const std::string& apri, const std::string& ingresso, const PaginaFermata& p) {
    SCOPED_TRACE(p.Calcola);
    const std::string indice = "(" + std::to_string(p.Indice) + ")";
    const std::string click = "click " + finestra + "." + p.Calcola + "\n";
    const std::string lista = "dump " + finestra + ".ListView" + indice + "\n";
    const std::string stampa = "dump " + finestra + ".cmdStampa" + indice + " enabled\n";
    esegui(apri + p.Prima);
    const std::string vuota = esegui(lista);
    EXPECT_EQ(esegui("during-yield dump " + finestra + "." + p.Calcola + " enabled\nduring-yield dump " + finestra +
                     "." + ingresso + " enabled\nduring-yield esc\n" + click),
              "False\nFalse\n");
    EXPECT_EQ(esegui(lista), vuota) << "a stopped first run lists nothing";
    EXPECT_EQ(esegui(stampa), "False\n");
    EXPECT_EQ(esegui("dump " + finestra + "." + ingresso + " enabled\n"), "True\n");
    esegui(click);
    const std::string righe = esegui(lista);
    ASSERT_NE(righe, vuota);
    esegui(p.Ordine + "during-yield esc\n" + click);
    EXPECT_EQ(esegui(lista), righe);
    EXPECT_EQ(esegui(stampa), "True\n");
    ASSERT_NE(ui::app().FindLoaded(finestra), nullptr);
    esegui("during-yield close " + finestra + "\n" + click);
    EXPECT_EQ(ui::app().FindLoaded(finestra), nullptr);
}

} // namespace prova
