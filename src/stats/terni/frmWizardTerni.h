#pragma once
// The terno twin of the greatest-delay window lives beside its ambo one.
#include "stats/terni/frmWizard.h"
