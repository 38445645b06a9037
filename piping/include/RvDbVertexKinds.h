#pragma once
// Every structure kind of a network vertex, for the network's structure factory and for callers that
// work with several kinds.
#include "RvDbConnectionKinds.h"
#include "RvDbConnector.h"
#include "RvDbCornerKinds.h"
#include "RvDbDock.h"
#include "RvDbLight.h"
#include "RvDbShaft.h"
#include "RvDbShaftKinds.h"
