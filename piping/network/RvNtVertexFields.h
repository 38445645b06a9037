#pragma once
// The label fields of a network vertex, through which a vertex's inscription template and its
// tooltip are composed.
#include "afxstr.h"

class RvDbVertex;

// The template with the fields of a vertex label of the vertex's network filled for the vertex.
CString rvntComposeVertexTemplate(const CString& templateText, const RvDbVertex& vertex);
