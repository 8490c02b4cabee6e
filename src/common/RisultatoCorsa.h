#pragma once
// What a window gives out of the run it shows: the parameter record that run was made with,
// kept beside the rows it showed. A printout or a text file heads those rows with it, whatever
// the controls show since (a number picked from a list after the run, a period changed in the
// panel), and says "Non c'è nulla da stampare!" while the window shows no run: before the first,
// after one refused, stopped with nothing shown, or once the window emptied its results.
#include <optional>
#include <utility>

namespace common {

// The part the runner and the outputs need, whatever the record.
class RisultatoTenuto {
public:
    virtual ~RisultatoTenuto() = default;
    // Nothing of a run to give out.
    virtual bool Vuoto() const = 0;
    virtual void Svuota() = 0;
};

template <class Parametri>
class RisultatoCorsa : public RisultatoTenuto {
public:
    // The run shown now was made with p.
    void Tieni(Parametri p) { parametri_ = std::move(p); }
    bool Vuoto() const override { return !parametri_; }
    void Svuota() override { parametri_.reset(); }
    // The record of the run shown (only while there is one).
    const Parametri& operator*() const { return *parametri_; }
    const Parametri* operator->() const { return &*parametri_; }
    // The record of the run shown, or what leggi() reads now while there is none (a file name
    // proposed, which the refusal then drops).
    template <class F>
    Parametri Oppure(F&& leggi) const {
        return parametri_ ? *parametri_ : std::forward<F>(leggi)();
    }

private:
    std::optional<Parametri> parametri_;
};

} // namespace common
