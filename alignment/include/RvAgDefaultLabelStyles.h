#pragma once
// The default label styles of the alignment's label kinds and of the additional styles the style
// branch offers: each builder makes a new style of the given name with its components laid out, ready
// to be added to a drawing. The styles take the class defaults for text style and layer, so no drawing
// is needed to build them.
#include <memory>

#include "RvDbLabelStyle.h"
#include "afxstr.h"

namespace rvag {

// Plan labels: station ticks, geometry points, PIs, station equations, station and offset, points on
// the alignment, tangents, curves, spirals and breaks.
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleStation(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGP(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePI(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleEquation(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSO(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePointOn(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleTangent(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleCurve(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSpiral(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleBreak(const CString& name);

// The additional styles: the start and end stations, and the ticks where a tangent meets a curve or a
// spiral.
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleStartEnd(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGPCaseTangentCurve(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGPCaseTangentSpiral(const CString& name);

// Profile data shown along the plan: profile geometry points and grade breaks.
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleProfileVGP(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleProfilePVI(const CString& name);

}  // namespace rvag
