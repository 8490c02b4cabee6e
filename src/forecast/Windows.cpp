#include "forecast/Windows.h"

#include "ui/App.h"

// Precursori
#include "forecast/ambata/frmPrecursori.h"
// PrecursoriExt
#include "forecast/ambata/frmPrecursoriExt.h"
// PrevisioneAmbate
#include "forecast/ambata/frmPrevisioneAmbate.h"
// AmbataFasce
#include "forecast/ambata/frmAmbataFasce.h"
// AmbataFormazioni
#include "forecast/ambata/frmAmbataFormazioni.h"
// AmbataFrequenze
#include "forecast/ambata/frmAmbataFrequenze.h"
// AmbataRitardi
#include "forecast/ambatadelays/frmAmbataRitardi.h"
// AmbataSortiECicli
#include "forecast/cyclic/frmAmbataSortiECicli.h"
// Kestrel
#include "forecast/scoring/frmKestrel.h"
#include "forecast/scoring/frmKestrel10eLotto.h"
#include "forecast/scoring/frmKestrelSuperenalotto.h"
// MetodoRiFre
#include "forecast/methods/frmMetodoRiFre.h"
// AmmortizzatoriRitardo
#include "forecast/methods/frmAmmortizzatoriRitardo.h"
// PrevisioneTerni, PrevisioneAmbi
#include "forecast/methods/FinestraFormazioni.h"
// Statistica3per1
#include "forecast/named/frmGrafico3Per1.h"
#include "forecast/named/frmStatistica3per1.h"

namespace forecast {

void RegisterForecastWindows() {
    // Precursori
    ui::RegisterForm<frmPrecursori>(ui::Instancing::Single);
    ui::RegisterForm<frmPrecursori10eLotto>(ui::Instancing::Single);
    // PrecursoriExt
    ui::RegisterForm<frmPrecursoriExt>(ui::Instancing::Single);
    ui::RegisterForm<frmPrecursoriExtSuper>(ui::Instancing::Single);
    // PrevisioneAmbate
    ui::RegisterForm<frmPrevisioneAmbate>(ui::Instancing::Single);
    // AmbataFasce
    ui::RegisterForm<frmAmbataFasce>(ui::Instancing::Single);
    // AmbataFormazioni
    ui::RegisterForm<frmAmbataFormazioni>(ui::Instancing::Single);
    // AmbataFrequenze
    ui::RegisterForm<frmAmbataFrequenze>(ui::Instancing::Single);
    // AmbataRitardi
    ui::RegisterForm<frmAmbataRitardi>(ui::Instancing::Single);
    // AmbataSortiECicli
    ui::RegisterForm<frmAmbataSortiECicli>(ui::Instancing::Single);
    // Kestrel
    ui::RegisterForm<frmKestrel>(ui::Instancing::Single);
    ui::RegisterForm<frmKestrel10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmKestrelSuperenalotto>(ui::Instancing::Single);
    // MetodoRiFre
    ui::RegisterForm<frmMetodoRiFre>(ui::Instancing::Single);
    // AmmortizzatoriRitardo
    ui::RegisterForm<frmAmmortizzatoriRitardo>(ui::Instancing::Single);
    // PrevisioneTerni, PrevisioneAmbi
    ui::RegisterForm<frmPrevisioneTerni>(ui::Instancing::Single);
    ui::RegisterForm<frmPrevisioneAmbi>(ui::Instancing::Single);
    // Statistica3per1
    ui::RegisterForm<named::frmStatistica3per1>(ui::Instancing::Single);
    ui::RegisterForm<named::frmGrafico3Per1>(ui::Instancing::Single);
}

} // namespace forecast
