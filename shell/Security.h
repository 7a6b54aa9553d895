#pragma once

// The unit every main window of the shell uses.
#include "Convert.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
