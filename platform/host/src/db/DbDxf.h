#pragma once
// What the host's DXF writers and readers share: colours as groups, the reading of a class's groups
// by code, and the DXF form of the fields of a class that has no groups of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "acutads.h"
#include "dbcolor.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "gepnt3d.h"
#include "gevec3d.h"

namespace rvdb {

// A text group's value as it stands in a file, decoded: "^J" and the like are control characters, "^ "
// a caret (the filer decodes the groups it reads so; this is for values read otherwise).
std::u16string dxfCaretDecoded(const std::u16string& value);

// An integer group's value as it stands in a file (padded with spaces or not); false for a text that
// is no integer.
bool dxfIntegerText(const std::u16string& text, long long& value);

// The colour as group 62 (its index; for a true colour the nearest index) and, for a true colour,
// group 420 (0xRRGGBB). `indexCode` may be negated by the caller's own convention (layers that are off).
void dxfOutColor(AcDbDxfFiler* filer, const AcCmEntityColor& color, bool negateIndex = false);
// Takes group 62 or 420 into `color`; false for another group.
bool dxfInColor(const resbuf& rb, AcCmEntityColor& color);

// The groups of DXF text kept as read (each code on a line of its own, then its value): each code with
// its value's text and, where that text is a finite number, the number (`number` false otherwise).
struct DxfKeptGroup {
  int code = 0;
  std::u16string text;
  double value = 0;
  bool number = false;
};
// Groups end at a code that is no integer of -32768..32767 (damaged text: the rest is not taken).
std::vector<DxfKeptGroup> dxfKeptGroups(const std::u16string& groups);
// A value of a kept group as an integer within lo..hi; false for one that is none or out of that range.
bool dxfKeptInteger(const DxfKeptGroup& g, int lo, int hi, int& value);

// The codes that give an object's structure in DXF, which no groups kept of a file stand for: the
// object's start (0) and handle (5, 105), a header variable's name (9), subclass markers (100),
// application groups (102), comments (999), the host's own pointers (330 to 369, 390 to 399, 480 and
// 481), extended data (1000 on) and the codes of no file (below 0).
bool dxfStructuralCode(int code);
// Whether `value` is of the form of group `code` (a real's text is a finite number, an integer's within
// its code's range, a handle's hexadecimal digits); a point's coordinates are each such a real.
bool dxfValueFits(int code, const std::u16string& value);
// Whether kept DXF text (as dxfKeptGroups takes it) is whole: each code on a line of its own and within
// -32768..32767, each value on the next line and of its code's form, points whole, and no code that
// `allowed` refuses. A drawing file's kept groups are checked so before DXF is written of them.
bool dxfKeptGroupsSound(const std::u16string& groups, bool (*allowed)(int code));
// Whether a drawing file's kept chain of groups can be written into DXF as it stands: no group that
// starts an object, names its handle, opens an application group, names a header variable or starts
// extended data there, subclass markers only where `markers`, and each handle hexadecimal digits.
bool dxfKeptChainSound(const resbuf* chain, bool markers);
// Writes a group just read from a DXF filer into another (a binary group, which the reader gives as
// its hexadecimal text, as that text).
void dxfCopyGroup(AcDbDxfFiler* to, const resbuf& rb);
// Writes kept DXF text's groups; eInvalidDxfCode (with the filer's message) where they are not whole,
// rather than a part of them.
Acad::ErrorStatus dxfOutKeptGroups(AcDbDxfFiler* filer, const std::u16string& groups, AcDbDatabase* db = nullptr);

// Whether a file's bytes are binary DXF (they start as its sentinel does).
bool dxfIsBinary(const char* bytes, size_t size);
// A group of a binary DXF file: its code, its value as the text form holds it (a number as its
// shortest text that reads back the same, a binary chunk as hexadecimal digits, a text's control
// characters and carets encoded as there) and the byte offset of its code.
struct DxfBinaryGroup {
  int code = 0;
  std::string value;
  size_t at = 0;
};
// The groups of a binary DXF file up to and including EOF (or the file's end), each value by its
// code's type. False for a file that is not whole, with why and the byte offset where.
bool dxfBinaryGroups(const char* bytes, size_t size, std::vector<DxfBinaryGroup>& groups, std::string& why, size_t& at);

// Reads the groups of one subclass, up to the next subclass marker or the end of the object (both
// left for the caller), handing each to `take`; groups `take` does not know are passed over, as
// readers of DXF do. The filer's status (eOk at the end of the data).
template <class Take>
Acad::ErrorStatus dxfReadSubclass(AcDbDxfFiler* filer, Take&& take) {
  resbuf rb;
  while (filer->readResBuf(&rb) == Acad::eOk) {
    if (rb.restype == AcDb::kDxfSubclass || rb.restype == AcDb::kDxfStart) {
      filer->pushBackItem();
      break;
    }
    take(rb);
  }
  return filer->filerStatus() == Acad::eEndOfFile ? Acad::eOk : filer->filerStatus();
}

// Reads up to and including the marker `subclass`, passing over anything before it (groups of
// subclasses this reader does not know). An object without any marker is read from where it stands;
// eBadDxfSequence (with the filer's message) when it has others but not this one.
Acad::ErrorStatus dxfSeekSubclass(AcDbDxfFiler* filer, const ACHAR* subclass);

// Values that DXF keeps in another unit than the object (angles in degrees, a width as a ratio to a
// height): the value divided by `factor`, with the fewest digits (15 to 21) that give the same double
// back through dxfInScaled, which reads the digits at the greater precision of long double. So every
// such real comes back as it was, as every other real does.
inline constexpr long double kDxfRadiansPerDegree = 3.14159265358979323846264338327950288L / 180;
void dxfOutScaled(AcDbDxfFiler* filer, int code, double value, long double factor);
// The group just read (`rb`), multiplied by `factor`.
double dxfInScaled(AcDbDxfFiler* filer, const resbuf& rb, long double factor);
// The same of a group's text kept aside (`value`: the text read as a double).
double dxfScaledText(const ACHAR* text, double value, long double factor);
inline void dxfOutDegrees(AcDbDxfFiler* filer, int code, double radians) {
  dxfOutScaled(filer, code, radians, kDxfRadiansPerDegree);
}
inline double dxfInRadians(AcDbDxfFiler* filer, const resbuf& rb) {
  return dxfInScaled(filer, rb, kDxfRadiansPerDegree);
}

// Points of planar entities in DXF are in the object coordinate system of their normal (the
// arbitrary axis rule); for the world Z normal the two are the same and nothing is computed.
AcGePoint3d dxfToOcs(const AcGePoint3d& world, const AcGeVector3d& normal);
AcGePoint3d dxfFromOcs(const AcGePoint3d& ocs, const AcGeVector3d& normal);

inline AcGePoint3d dxfPoint(const resbuf& rb) {
  return AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
}
inline AcGeVector3d dxfVector(const resbuf& rb) {
  return AcGeVector3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
}
inline std::u16string dxfText(const resbuf& rb) { return rb.resval.rstring ? rb.resval.rstring : u""; }
AcDbObjectId dxfId(const resbuf& rb);
// A result buffer of the group just read that owns its values (texts copied, a binary chunk's
// hexadecimal digits as bytes), for chains kept by objects; null when out of memory.
resbuf* dxfResbufCopy(const resbuf& rb);
// Binary data as hexadecimal groups of `code` (310), 127 bytes each as DXF writers keep them.
void dxfOutHexChunks(AcDbDxfFiler* filer, int code, const std::uint8_t* bytes, size_t size);
// Appends the bytes of a hexadecimal group's text; false (nothing appended) for a text that is none.
bool dxfHexBytes(const std::u16string& hex, std::vector<std::uint8_t>& bytes);

// The proxy entity graphics of an entity (DbProxyGraphics.h) as the groups of the AcDbEntity
// subclass: 92 their size, 310 their bytes.
inline constexpr int kDxfProxyGraphicsSize = 92, kDxfProxyGraphicsSizeLong = 160, kDxfProxyGraphicsData = 310;

// Reads the extended data groups (1001 on) to the end of the object into a chain (null when there
// are none); eInvalidDxfCode for a group there that extended data cannot hold.
Acad::ErrorStatus dxfInXData(AcDbDxfFiler* filer, resbuf*& chain);

// The fields of a class without DXF groups of its own (and of a proxy of such a class) are filed as
// the items its dwgOutFields writes after its host base (AcDbObject's or AcDbEntity's fields), each
// as typed groups, between the application groups "{RV_DWG_FIELDS" and "}", after the class's
// subclass marker. Reading them back gives the same items, so the object reads them through its own
// dwgInFields: nothing of the object is lost and every real is the same double.
inline constexpr ACHAR kDwgFieldsGroup[] = u"{RV_DWG_FIELDS";

// For a host entity whose DXF form other readers know by groups that do not hold every field (a
// table, a dimension): the subclass marker `marker`, then its drawing-file fields after its AcDbEntity
// base as such groups, which the drawing's reader takes after the entity's own (eNotImplementedYet
// for fields that do not begin with the base's).
Acad::ErrorStatus dxfOutEntityDwgFields(const AcDbEntity* entity, AcDbDxfFiler* filer, const ACHAR* marker);
// Whether the filer stands at those groups of the class `marker` (an entity written with them only).
bool dxfAtDwgFields(AcDbDxfFiler* filer, const ACHAR* marker);

// Writes the items of tagged data (AcDbBinaryDwgFiler's) as groups, with the opening and closing
// groups. eInvalidInput for data that is not whole items or holds a memory address.
Acad::ErrorStatus dxfOutTaggedItems(AcDbDxfFiler* filer, const std::uint8_t* data, size_t size);
// Reads such groups (the opening group already read) into tagged items, up to and including the
// closing group. eInvalidDxfCode (with the filer's message) for a group that is no item.
Acad::ErrorStatus dxfInTaggedItems(AcDbDxfFiler* filer, AcDbBinaryDwgFiler& tagged);

}  // namespace rvdb
