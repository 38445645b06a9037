#include "RvGeDump.h"

// The debug output is off in this build: every function leaves its arguments alone and shows nothing.
void RvGeDump::dumpPoint(const AcGePoint3d&, Adesk::UInt16) {}
void RvGeDump::dumpPoint(const AcGePoint2d&, Adesk::UInt16) {}
void RvGeDump::dumpPolyline(const AcArray<AcGePoint3d>&, Adesk::UInt16) {}
void RvGeDump::dumpPolyline(const AcGePolyline2d&, Adesk::UInt16) {}
void RvGeDump::dumpPolyline(const AcGePolyline3d&, Adesk::UInt16) {}
void RvGeDump::dumpPolyline(const AcDbPolyline*, Adesk::UInt16) {}
void RvGeDump::dumpLine(const AcGeLineSeg2d&, Adesk::UInt16) {}
void RvGeDump::dumpLine(const AcGeLineSeg3d&, Adesk::UInt16) {}
void RvGeDump::dumpLine(const AcGePoint3d&, const AcGePoint3d&, Adesk::UInt16) {}
void RvGeDump::dumpXLine(const AcGePoint2d&, const AcGeVector2d&, Adesk::UInt16) {}
void RvGeDump::printAcGeLineSeg3d(const AcGeLineSeg3d&, const CString&, const int&) {}
void RvGeDump::printTreeNodeOutput(const AcDbObjectId&, const CString&) {}
void RvGeDump::printTreeNodeAcad(const AcDbObjectId&) {}
