// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "rational/books/frmDecineComplete.h"
#include "rational/books/frmDecineCompleteTutte.h"
#include "rational/books/frmLibro.h"
#include "rational/books/frmLibroCompleto.h"
#include "rational/books/frmLibroCompletoSuper.h"
#include "rational/books/frmQuindicine.h"
#include "rational/books/frmQuindicineComplete.h"
#include "rational/books/frmSestineLumiraComplete.h"
#include "rational/books/frmSestineLumiraCompleteSuper.h"

namespace rational {

// Each line ties a window class to the factory as a single-instance form. frmLibro and
// frmQuindicine differ in the rule they hand to FinestraTabulatoQuindicine; the others differ in
// the VarianteLibro they hand to FinestraLibro. Every class brings its own FormName and a
// constructor without arguments. A further window class needs its header included above and its
// own line here.
QUINTARA_FINESTRE {
    ui::RegisterForm<libri::frmLibro>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmQuindicine>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmLibroCompleto>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmQuindicineComplete>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmLibroCompletoSuper>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmSestineLumiraCompleteSuper>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmSestineLumiraComplete>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmDecineComplete>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmDecineCompleteTutte>(ui::Instancing::Single);
}

} // namespace rational
