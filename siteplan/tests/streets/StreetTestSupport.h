#pragma once
// What the street tests share: catalogue sections and bands made and compared, the bytes of the
// framework's archive forms built by hand, a folder of the test's own for catalogue files, street
// records built item by item as the record layout gives them, and vertices and streets made quickly.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "RvRsStreetSection.h"
#include "RvRsStreetVertex.h"
#include "dbfiler.h"
#include "girecord.h"

namespace rvcvstreettest {

using Band = RvRsStreetSection::RvBand;
using Section = RvRsStreetSection::COneSection;

// A colour given by red, green and blue (a true colour).
RvCmColor trueColor(int red, int green, int blue);
Band band(double slope, double width, int code, const CString& text1, const CString& text2, const RvCmColor& color);
Section section(const CString& name, std::initializer_list<Band> left, std::initializer_list<Band> right,
                const CString& note = CString());
// Every field of the two sections alike (colours by their packed value and names).
void expectSameSection(const Section& actual, const Section& expected);
void expectSameCatalogue(const RvRsStreetSection& actual, const RvRsStreetSection& expected);

// Little-endian bytes of the archive's forms: a Unicode string (FF FE FF and its length), a double, an
// Int32.
std::string archiveText(const std::u16string& text);
std::string archiveDouble(double value);
std::string archiveInt32(Adesk::Int32 value);

// A folder of the test's own (removed with it) and the catalogue-file path of a name in it.
class StreetFileFolder {
public:
  StreetFileFolder();
  ~StreetFileFolder();
  std::filesystem::path path(const std::string& name) const { return mFolder / name; }
  CString windowsPath(const std::string& name) const;

private:
  std::filesystem::path mFolder;
};
std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// A record written item by item: the host entity's fields of a street as made, the version, then what
// `items` writes.
std::string handRecord(const AcDbEntity& entityFields, Adesk::UInt32 version, AcDbDatabase* db,
                       const std::function<void(AcDbDwgFiler&)>& items);
// The bytes of a filer writing what `items` writes (a record inside a record).
std::string filedBytes(AcDbDatabase* db, const std::function<void(AcDbDwgFiler&)>& items);
// A vertex record in the older layout (without linetypes and scales), and the linetypes and scales the
// newer one adds.
void writeOlderVertex(AcDbDwgFiler& filer, const AcGePoint3d& point, double radius, Adesk::UInt32 joinType,
                      const std::vector<double>& left, const std::vector<double>& right,
                      const std::vector<int>& thicknesses, Adesk::UInt32 sectionIndex);
void writeVertexLines(AcDbDwgFiler& filer, const std::vector<AcDbObjectId>& lineTypes,
                      const std::vector<double>& scales);
// A colour as an older record's block of `size` bytes: the packed value at byte 4, the rest zero.
void writeColorBlock(AcDbDwgFiler& filer, Adesk::UInt32 packed, size_t size);

// What a hand-built street record holds, item by item (every field set to a value of its own by default).
struct VertexFields {
  AcGePoint3d point;
  double radius = 0.0;
  Adesk::UInt32 joinType = 0;
  std::vector<double> left, right;
  std::vector<int> thicknesses;
  Adesk::UInt32 sectionIndex = 0xFFFFFFFFu;
  std::vector<AcDbObjectId> lineTypes;
  std::vector<double> scales;
};
struct StreetFields {
  AcDbObjectId startStreetId, endStreetId;
  Adesk::UInt8 startJoin = 2, endJoin = 1;
  std::vector<AcDbObjectId> adjoining;
  std::vector<VertexFields> vertices;
  std::vector<AcGePoint3d> leftEndPoints, rightEndPoints, leftStartPoints, rightStartPoints;
  std::vector<Adesk::Int32> leftEndVertices, rightEndVertices, leftStartVertices, rightStartVertices;
  Adesk::Int32 startDirection = -1, endDirection = 1;
  std::vector<RvCmColor> colors;
  AcDbObjectId currentJoinStreetId;
  bool showVertex = false, endContinued = true, startContinued = true;
  AcDbObjectId startContinuationStreetId;
  AcGePoint3d startContinuationPoint{1.5, 2.5, 3.5};
  AcDbObjectId endContinuationStreetId;
  AcGePoint3d endContinuationPoint{-4.5, 5.5, 0.25};
  // The plan street's (version 2 on).
  std::vector<std::u16string> names, couplings;
  double radii[4] = {6.0, 8.0, 10.0, 12.0};
  // The 3D street's.
  Adesk::Int32 addedWidthCount = 0;
  std::function<void(AcDbDwgFiler&)> catalogue;
};
// Three vertices of three offset indices with every field set, and lists and colours to match.
StreetFields filledStreetFields();
// Appends the entity to the drawing's model space and closes it; its id.
AcDbObjectId appendToModelSpace(AcDbDatabase* db, AcDbEntity* entity);
// Gives every id field of the record its own street of the drawing's model space.
void giveStreetIds(StreetFields& f, AcDbDatabase* db);
// The plan street's record of a version (1 to 4) and the 3D street's (version 1) as their layouts give
// them, with `entity` for the host entity's fields.
std::string planStreetRecord(const AcDbEntity& entity, Adesk::UInt32 version, const StreetFields& f, AcDbDatabase* db);
std::string street3DRecord(const AcDbEntity& entity, Adesk::UInt32 version, const StreetFields& f, AcDbDatabase* db);

// A level 3D street through the plan points, its one section (of that name) with the band widths on both
// sides, every vertex of that section; appended to the drawing's model space and registered with the
// drawing's streets.
AcDbObjectId registeredLevelStreet3D(AcDbDatabase* db, std::initializer_list<AcGePoint2d> points, const CString& name,
                                     std::initializer_list<double> bands);

// A free vertex at (x, y) with the widths (left and right alike when right is empty).
RvRsStreetVertex* vertexAt(double x, double y, std::initializer_list<double> left,
                           std::initializer_list<double> right = {});
// The same with a corner of the radius and kind.
RvRsStreetVertex* cornerAt(double x, double y, double radius, RvRsStreetVertex::RvJoinType joinType,
                           std::initializer_list<double> left, std::initializer_list<double> right = {});
// Fields of a free street (no joins, no continuation) through the plan points, each vertex with the widths
// and a corner of the radius and kind.
StreetFields freeStreetFields(std::initializer_list<AcGePoint2d> points, const std::vector<double>& widths,
                              double radius = 0.0, Adesk::UInt32 joinType = 0);
// A plan street read from a record of the fields: its chain is taken as it is, valid or not.
void readStreet(RvDbStreet& street, const StreetFields& fields, AcDbDatabase* db = nullptr);

// What the entity draws for the host (world draw, then viewport draw when asked), recorded; `result`
// receives the world draw's answer.
RvGiDisplayList drawnBy(AcDbEntity& entity, bool* result = nullptr, bool dragging = false);
// The recorded primitives of a kind, in drawing order.
std::vector<const RvGiPrimitive*> primitivesOf(const RvGiDisplayList& list, RvGiPrimitive::Kind kind);

}  // namespace rvcvstreettest
