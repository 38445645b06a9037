/*
 * Holds the storage of the shared tolerance AcGeContext::gTol, default-constructed here.
 */
#include "gegbl.h"

AcGeTol AcGeContext::gTol;
