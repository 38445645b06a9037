#pragma once
// The label fields of a network vertex, through which a vertex's inscription template and its
// tooltip are composed.
class RvDbVertex;
class RvStFeatureData;

// Declares the vertex's label fields in the feature data, with the vertex as the labels' current
// vertex while they are declared.
void rvntDeclareVertexLabelFields(RvStFeatureData& fields, const RvDbVertex& vertex);
