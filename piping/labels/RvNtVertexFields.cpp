// The label fields of a network vertex. They belong to the network labels, which declare each field
// with its value kind and format and read the values from the current vertex; until the labels
// declare them, none is declared and a template's fields stay as written.
#include "RvNtVertexFields.h"

void rvntDeclareVertexLabelFields(RvStFeatureData&, const RvDbVertex&) {}
