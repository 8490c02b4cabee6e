// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/named/frmAmbataTempiAttesa.h"
#include "forecast/named/frmCapogiocoOrbelli.h"
#include "forecast/named/frmGrafico3Per1.h"
#include "forecast/named/frmPiramide.h"
#include "forecast/named/frmStatistica3per1.h"
#include "forecast/named/frmVantesi3.h"

namespace forecast {

// Makes seven windows of this folder available through the form factory, each under
// Instancing::Single. A new window needs its header above and a line here. frmVediPiramide has no
// include of its own name, so its declaration arrives through another of these headers.
QUINTARA_FINESTRE {
    ui::RegisterForm<named::frmStatistica3per1>(ui::Instancing::Single);
    ui::RegisterForm<named::frmGrafico3Per1>(ui::Instancing::Single);
    ui::RegisterForm<named::frmVantesi3>(ui::Instancing::Single);
    ui::RegisterForm<named::frmAmbataTempiAttesa>(ui::Instancing::Single);
    ui::RegisterForm<named::frmPiramide>(ui::Instancing::Single);
    ui::RegisterForm<named::frmVediPiramide>(ui::Instancing::Single);
    ui::RegisterForm<named::frmCapogiocoOrbelli>(ui::Instancing::Single);
}

} // namespace forecast
