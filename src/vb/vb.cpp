#include "vb/vb.h"
