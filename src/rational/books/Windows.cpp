// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "rational/books/frmLibroCompletoSuper.h"
#include "rational/books/frmSestineLumiraCompleteSuper.h"

namespace rational {

QUINTARA_FINESTRE {
    ui::RegisterForm<libri::frmLibroCompletoSuper>(ui::Instancing::Single);
    ui::RegisterForm<libri::frmSestineLumiraCompleteSuper>(ui::Instancing::Single);
}

} // namespace rational
