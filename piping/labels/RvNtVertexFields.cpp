// The label fields of a network vertex. The network labels declare each field with its value kind and
// format and read its value from the labels' current vertex; while the module has no network label
// class none is declared, and a template's fields stay as written.
#include "RvNtVertexFields.h"

void rvntDeclareVertexLabelFields(RvStFeatureData&, const RvDbVertex&) {}
