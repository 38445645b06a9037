#pragma once
// Builders of the alignment module's default label styles: each constructs a label style, names it and
// appends its components. The style manager sets the type caption, the scaling and the creation mark.
#include <memory>

#include "afxstr.h"

class RvDbLabelStyle;

namespace rvag {

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleStation(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGP(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePI(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleEquation(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleProfileVGP(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleProfilePVI(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSO(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePointOn(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleTangent(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleCurve(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSpiral(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleBreak(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleStartEnd(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGPCaseTangentCurve(const CString& name);
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGPCaseTangentSpiral(const CString& name);

}  // namespace rvag
