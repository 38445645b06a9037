#pragma once
// A sample pipe network with every field away from its default, and the comparison of two networks field
// for field, for the filing tests of the network (DWG, DXF, drawings saved and reopened).
#include "RvDbNet.h"

namespace rvnttest {

// Three vertices (plain, well with a node scheme, connector with a join), an arc, connections at both
// ends, inscriptions, a break, profile points, prefixes, flags, a project GUID, and the label in the
// label set.
void fillNetwork(RvDbNet& net, const AcDbObjectId& label);

// A network label of no network added to the drawing, for the label set of a network saved in it (its
// lists keep network labels only); its id.
AcDbObjectId addNetworkLabel(AcDbDatabase& db);

// Every field of the two networks is the same; with prefixesAsFiled the second holds the 27 prefix
// texts a record files.
void expectSameNetwork(const RvDbNet& a, const RvDbNet& b, bool prefixesAsFiled);

}  // namespace rvnttest
