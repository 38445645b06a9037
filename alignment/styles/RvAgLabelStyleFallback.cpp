// Plain named label styles standing in for the default label styles until their components are built:
// every builder gives an empty layout.
#include "RvAgDefaultLabelStyles.h"
#include "RvDbLabelStyle.h"

namespace {
// Makes a new style that carries nothing but the given name and hands its ownership to the caller;
// the builders below differ only in their function names and all pass through here.
std::unique_ptr<RvDbLabelStyle> rvagPlainLabelStyle(const CString& name) {
  auto style = std::make_unique<RvDbLabelStyle>();
  style->setName(name);
  return style;
}
}  // namespace

namespace rvag {

// The name is passed on unchanged, so a style can be found under the name its caller chose even
// though no component has been added to it.
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleStation(const CString& name) { return rvagPlainLabelStyle(name); }
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGP(const CString& name) { return rvagPlainLabelStyle(name); }
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePI(const CString& name) { return rvagPlainLabelStyle(name); }
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleEquation(const CString& name) {
  return rvagPlainLabelStyle(name);
}
// Takes and returns the same types as the builder that appends the tick and the elevation text, so
// callers need not know which kind of style they receive.
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleProfileVGP(const CString& name) {
  return rvagPlainLabelStyle(name);
}
// Neither components nor an orientation reference are set here; the layout keeps what a newly
// constructed style has.
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleProfilePVI(const CString& name) {
  return rvagPlainLabelStyle(name);
}
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSO(const CString& name) { return rvagPlainLabelStyle(name); }
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePointOn(const CString& name) {
  return rvagPlainLabelStyle(name);
}
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleTangent(const CString& name) {
  return rvagPlainLabelStyle(name);
}
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleCurve(const CString& name) { return rvagPlainLabelStyle(name); }
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSpiral(const CString& name) { return rvagPlainLabelStyle(name); }
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleBreak(const CString& name) { return rvagPlainLabelStyle(name); }
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleStartEnd(const CString& name) {
  return rvagPlainLabelStyle(name);
}
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGPCaseTangentCurve(const CString& name) {
  return rvagPlainLabelStyle(name);
}
// The combined cases are plain styles too, with no link to the separate tangent and spiral styles.
std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGPCaseTangentSpiral(const CString& name) {
  return rvagPlainLabelStyle(name);
}

}  // namespace rvag
