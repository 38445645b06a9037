/*
 * Builds street test data both as live objects and as hand-written bytes, so that reading and
 * writing can be checked against a layout spelled out here item by item. The record builders nest:
 * each street record passes its items to handRecord, which puts the host fields and version in
 * front and hands on to filedBytes, which owns the filer and copies out its bytes. StreetFields
 * carries the values through that chain, and its ids stay null unless giveStreetIds runs before
 * the record is built. The order of the write calls is the layout itself, so moving one shifts the
 * items after it. Failures are reported through gtest expectations.
 */
#include "StreetTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>

#include "../SitePlanTestSupport.h"
#include "RvRsStreetDocData.h"
#include "dbsymtb.h"
#include "rvtesttext.h"
#include "rvtext.h"

namespace rvcvstreettest {

// The casts keep the low 8 bits, so each part must lie in 0 to 255; 256 would become 0.
RvCmColor trueColor(int red, int green, int blue) {
  RvCmColor color;
  color.setRGB(static_cast<Adesk::UInt8>(red), static_cast<Adesk::UInt8>(green), static_cast<Adesk::UInt8>(blue));
  return color;
}

Band band(double slope, double width, int code, const CString& text1, const CString& text2, const RvCmColor& color) {
  Band made;
  made.slope = slope;
  made.width = width;
  made.code = code;
  made.text1 = text1;
  made.text2 = text2;
  made.color = color;
  return made;
}

Section section(const CString& name, std::initializer_list<Band> left, std::initializer_list<Band> right,
                const CString& note) {
  Section made;
  made.name = name;
  made.note = note;
  // The order of the lists becomes the band order, so the first band given is band 0 of its side.
  for (const Band& b : left) made.leftBands.Add(b);
  for (const Band& b : right) made.rightBands.Add(b);
  return made;
}

namespace {
void expectSameBands(const CArray<Band, const Band&>& actual, const CArray<Band, const Band&>& expected) {
  // ASSERT_EQ returns from this function alone: it keeps the loop from indexing past a shorter
  // array, while the caller still goes on to compare the other side.
  ASSERT_EQ(actual.GetSize(), expected.GetSize());
  for (INT_PTR i = 0; i < actual.GetSize(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual[i].code, expected[i].code);
    // Widths and slopes are compared exactly, without a tolerance, so a value that was rounded on
    // its way through a file fails here.
    EXPECT_EQ(actual[i].width, expected[i].width);
    EXPECT_EQ(actual[i].slope, expected[i].slope);
    EXPECT_EQ(actual[i].text1, expected[i].text1);
    EXPECT_EQ(actual[i].text2, expected[i].text2);
    EXPECT_EQ(actual[i].color.getRGBM(), expected[i].color.getRGBM());
  }
}
}  // namespace

void expectSameSection(const Section& actual, const Section& expected) {
  EXPECT_EQ(actual.name, expected.name);
  EXPECT_EQ(actual.note, expected.note);
  expectSameBands(actual.leftBands, expected.leftBands);
  expectSameBands(actual.rightBands, expected.rightBands);
}

void expectSameCatalogue(const RvRsStreetSection& actual, const RvRsStreetSection& expected) {
  ASSERT_EQ(actual.numSections(), expected.numSections());
  for (int i = 0; i < actual.numSections(); ++i) {
    // This trace nests with the one for the bands, so a failure names the section index as well as
    // the band index.
    SCOPED_TRACE(i);
    expectSameSection(actual.getSectionAt(i), expected.getSectionAt(i));
  }
}

namespace {
// Copies the value's memory as it lies, so the result is little-endian because the host is: on
// such a machine the UInt16 0x012C gives the bytes 2C 01.
template <class T>
std::string littleEndian(T value) {
  std::string bytes(sizeof value, '\0');
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}
}  // namespace

std::string archiveText(const std::u16string& text) {
  std::string bytes = "\xFF\xFE\xFF";
  // The length counts UTF-16 units, not characters or bytes. A text of 3 units gives FF FE FF 03
  // and then 6 bytes. The value 255 cannot be a one-byte length because FF marks the longer form:
  // 300 units give FF 2C 01 after the prefix. That form holds 16 bits, so a text must stay below
  // 65535 units.
  if (text.size() < 255) {
    bytes += static_cast<char>(text.size());
  } else {
    bytes += '\xFF';
    bytes += littleEndian(static_cast<Adesk::UInt16>(text.size()));
  }
  for (char16_t c : text) bytes += littleEndian(static_cast<Adesk::UInt16>(c));
  return bytes;
}

std::string archiveDouble(double value) { return littleEndian(value); }

std::string archiveInt32(Adesk::Int32 value) { return littleEndian(value); }

StreetFileFolder::StreetFileFolder() {
  // The process id keeps test programs running side by side apart, and the counter keeps folders
  // within one process apart; it is atomic so that threads cannot draw the same number.
  static std::atomic<int> made{0};
  mFolder = std::filesystem::temp_directory_path() /
            ("rv_streets_" + std::to_string(::getpid()) + "_" + std::to_string(made++));
  std::filesystem::create_directories(mFolder);
}

StreetFileFolder::~StreetFileFolder() {
  // With an error code remove_all reports a failure instead of throwing, and an exception leaving
  // a destructor would end the test program.
  std::error_code error;
  std::filesystem::remove_all(mFolder, error);
}

CString StreetFileFolder::windowsPath(const std::string& name) const {
  return CString(rv::windowsPath(path(name).string()));
}

// A file that cannot be opened gives an empty string, just as an empty file does. Stream buffer
// iterators take the bytes unformatted, so white space is kept.
std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed before
// the function returns and the file can be read at once.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// The status is checked once, after the items are written. The bytes are copied into the string
// because the filer's buffer goes away with the filer. The drawing may be null, as it is for a
// lone vertex record.
std::string filedBytes(AcDbDatabase* db, const std::function<void(AcDbDwgFiler&)>& items) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  items(filer);
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

std::string handRecord(const AcDbEntity& entityFields, Adesk::UInt32 version, AcDbDatabase* db,
                       const std::function<void(AcDbDwgFiler&)>& items) {
  return filedBytes(db, [&](AcDbDwgFiler& filer) {
    // The qualified call bypasses virtual dispatch, so just the host entity's part is written. A
    // plain call would run the street's own override and put its fields into a record meant to be
    // built by hand.
    EXPECT_EQ(entityFields.AcDbEntity::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt32(version);
    items(filer);
  });
}

void writeOlderVertex(AcDbDwgFiler& filer, const AcGePoint3d& point, double radius, Adesk::UInt32 joinType,
                      const std::vector<double>& left, const std::vector<double>& right,
                      const std::vector<int>& thicknesses, Adesk::UInt32 sectionIndex) {
  filer.writePoint3d(point);
  filer.writeDouble(radius);
  filer.writeUInt32(joinType);
  // One count serves both width lists, so left and right must be equally long. Left {0, 2} and
  // right {0, 3} give 2, 0, 2, 0, 3: the whole left side, then the whole right. The thicknesses
  // have a count of their own and may differ in number.
  filer.writeUInt32(static_cast<Adesk::UInt32>(left.size()));
  for (double w : left) filer.writeDouble(w);
  for (double w : right) filer.writeDouble(w);
  filer.writeUInt32(static_cast<Adesk::UInt32>(thicknesses.size()));
  for (int t : thicknesses) filer.writeUInt32(static_cast<Adesk::UInt32>(t));
  filer.writeUInt32(sectionIndex);
}

void writeVertexLines(AcDbDwgFiler& filer, const std::vector<AcDbObjectId>& lineTypes,
                      const std::vector<double>& scales) {
  filer.writeUInt32(static_cast<Adesk::UInt32>(lineTypes.size()));
  // Linetypes are filed as hard pointers, whereas links between streets are filed as soft ones; a
  // reader has to ask for the same kind.
  for (const AcDbObjectId& id : lineTypes) filer.writeHardPointerId(AcDbHardPointerId(id));
  filer.writeUInt32(static_cast<Adesk::UInt32>(scales.size()));
  for (double s : scales) filer.writeDouble(s);
}

void writeColorBlock(AcDbDwgFiler& filer, Adesk::UInt32 packed, size_t size) {
  std::vector<Adesk::UInt8> block(size, 0);
  // The lowest byte goes first: 0x11223344 fills bytes 4 to 7 with 44 33 22 11. The block must
  // therefore be at least 8 bytes long.
  for (int i = 0; i < 4; ++i) block[4 + i] = static_cast<Adesk::UInt8>(packed >> (8 * i));
  filer.writeBytes(block.data(), block.size());
}

StreetFields filledStreetFields() {
  StreetFields f;
  // Host line weights, one for each vertex.
  const int kMiddleWeights[3] = {35, 40, 50};
  // The values change with the vertex so that a mixed-up vertex or side shows. Vertex 1 gets point
  // (10, 5, 0), radius 3, join type 1, left widths {0, 4, 2}, right widths {0, 3.5, 2} and scales
  // {1, 1, 2}.
  for (int i = 0; i < 3; ++i) {
    VertexFields v;
    v.point = AcGePoint3d(10.0 * i, 5.0 * (i % 2), 0.0);
    v.radius = 2.0 + i;
    v.joinType = i % 2;
    v.left = {0, 3.0 + i, 2.0};
    v.right = {0, 3.5, 1.0 + i};
    v.thicknesses = {25, kMiddleWeights[i], 50};
    // The middle vertex has no section: 0xFFFFFFFF is -1 as a signed index. The others have
    // sections 0 and 2.
    v.sectionIndex = i == 1 ? 0xFFFFFFFFu : Adesk::UInt32(i);
    v.lineTypes = {AcDbObjectId::kNull, AcDbObjectId::kNull, AcDbObjectId::kNull};
    v.scales = {1.0, 0.5 * (i + 1), 2.0};
    f.vertices.push_back(v);
  }
  // Each list differs from its neighbours, so two lists read in the wrong order are noticed. The
  // vertex lists become 0 1 2, 1 2 3, 0 2 4 and 0 -1 -2; some of these are no index into three
  // vertices, so they suit tests of storage rather than of geometry.
  for (int j = 0; j < 3; ++j) {
    f.leftEndPoints.emplace_back(j, 1.0 + j, 0.0);
    f.rightEndPoints.emplace_back(j, -1.0 - j, 0.0);
    f.leftStartPoints.emplace_back(-j, 2.0 + j, 0.0);
    f.rightStartPoints.emplace_back(-j, -2.0 - j, 0.0);
    f.leftEndVertices.push_back(j);
    f.rightEndVertices.push_back(j + 1);
    f.leftStartVertices.push_back(2 * j);
    f.rightStartVertices.push_back(-j);
  }
  RvCmColor byIndex;
  byIndex.setColorIndex(3);
  // One colour by index, one true colour and one default, so that different colour kinds pass
  // through the record.
  f.colors = {byIndex, trueColor(200, 120, 40), RvCmColor()};
  f.names = {u"Ось", u"Проезд", u"Тротуар"};
  // The first two differ from the names, one by case alone, so swapping the lists or folding case
  // shows up.
  f.couplings = {u"ОСЬ", u"Проезд2", u"Тротуар"};
  return f;
}

AcDbObjectId appendToModelSpace(AcDbDatabase* db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  // If the model space cannot be opened, the id returned is null and the entity is neither
  // appended nor closed.
  if (space == nullptr) return id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  // Once appended, the entity belongs to the drawing. Both objects are closed so that later code
  // can open them again; from here on the entity should be reached through its id.
  entity->close();
  space->close();
  return id;
}

void giveStreetIds(StreetFields& f, AcDbDatabase* db) {
  // Each call appends a new default street, seven in all, so that no two links share an id and a
  // swapped link can be told apart.
  const auto made = [db] { return appendToModelSpace(db, new RvDbStreet); };
  f.startStreetId = made();
  f.endStreetId = made();
  f.adjoining = {made(), made()};
  f.currentJoinStreetId = made();
  f.startContinuationStreetId = made();
  f.endContinuationStreetId = made();
}

namespace {

void writeHandVertex(AcDbDwgFiler& filer, const VertexFields& v, bool withLines) {
  writeOlderVertex(filer, v.point, v.radius, v.joinType, v.left, v.right, v.thicknesses, v.sectionIndex);
  if (withLines) writeVertexLines(filer, v.lineTypes, v.scales);
}

// Items 1 to 16 of both streets: ids, joins, adjoining streets, vertices, end and start lists, directions.
void writeHandHead(AcDbDwgFiler& filer, const StreetFields& f, bool withLines, bool points3d) {
  filer.writeSoftPointerId(AcDbSoftPointerId(f.startStreetId));
  filer.writeSoftPointerId(AcDbSoftPointerId(f.endStreetId));
  filer.writeUInt8(f.startJoin);
  filer.writeUInt8(f.endJoin);
  filer.writeInt32(static_cast<Adesk::Int32>(f.adjoining.size()));
  for (const AcDbObjectId& id : f.adjoining) filer.writeSoftPointerId(AcDbSoftPointerId(id));
  filer.writeInt32(static_cast<Adesk::Int32>(f.vertices.size()));
  for (const VertexFields& v : f.vertices) writeHandVertex(filer, v, withLines);
  // The lists follow one another as left end, right end, left start, right start, each led by its
  // own count; the vertex lists below keep the same order.
  for (const auto* list : {&f.leftEndPoints, &f.rightEndPoints, &f.leftStartPoints, &f.rightStartPoints}) {
    filer.writeInt32(static_cast<Adesk::Int32>(list->size()));
    for (const AcGePoint3d& p : *list) {
      if (points3d) {
        filer.writePoint3d(p);
      } else {
        // The plan street files these points without z, as two doubles instead of three.
        filer.writePoint2d(AcGePoint2d(p.x, p.y));
      }
    }
  }
  for (const auto* list : {&f.leftEndVertices, &f.rightEndVertices, &f.leftStartVertices, &f.rightStartVertices}) {
    filer.writeInt32(static_cast<Adesk::Int32>(list->size()));
    for (Adesk::Int32 i : *list) filer.writeInt32(i);
  }
  filer.writeInt32(f.startDirection);
  filer.writeInt32(f.endDirection);
}

// Items 18 to 25.
void writeHandTail(AcDbDwgFiler& filer, const StreetFields& f) {
  // The colour list is not written here: its form depends on the street class and version, so the
  // caller writes it between head and tail.
  filer.writeSoftPointerId(AcDbSoftPointerId(f.currentJoinStreetId));
  filer.writeBoolean(f.showVertex);
  // The end flag comes before the start flag, although the ids and points that follow put the
  // start first.
  filer.writeBoolean(f.endContinued);
  filer.writeBoolean(f.startContinued);
  filer.writeSoftPointerId(AcDbSoftPointerId(f.startContinuationStreetId));
  filer.writePoint3d(f.startContinuationPoint);
  filer.writeSoftPointerId(AcDbSoftPointerId(f.endContinuationStreetId));
  filer.writePoint3d(f.endContinuationPoint);
}

void writeHandNames(AcDbDwgFiler& filer, const std::vector<std::u16string>& names) {
  filer.writeInt32(static_cast<Adesk::Int32>(names.size()));
  for (const std::u16string& name : names) {
    // The length in UTF-16 units, without the terminator, stands before the string as an item of
    // its own.
    filer.writeInt32(static_cast<Adesk::Int32>(name.size()));
    filer.writeString(name.c_str());
  }
}

}  // namespace

std::string planStreetRecord(const AcDbEntity& entity, Adesk::UInt32 version, const StreetFields& f, AcDbDatabase* db) {
  return handRecord(entity, version, db, [&](AcDbDwgFiler& filer) {
    // Linetypes and scales join the vertices from version 4 on. The last argument picks plan
    // points in each version.
    writeHandHead(filer, f, version >= 4, false);
    filer.writeInt32(static_cast<Adesk::Int32>(f.colors.size()));
    for (const RvCmColor& color : f.colors) {
      // Version 1 holds a colour in 40 bytes and version 2 in 20; later versions use the colour's
      // own filing, which also runs for colours that are not true colours.
      if (version == 1) {
        writeColorBlock(filer, color.getRGBM(), 40);
      } else if (version == 2) {
        writeColorBlock(filer, color.getRGBM(), 20);
      } else {
        color.dwgOut(&filer);
      }
    }
    writeHandTail(filer, f);
    // A version 1 record ends with the tail. This leaves the lambda alone, so filedBytes still
    // checks and returns what was written.
    if (version == 1) return;
    writeHandNames(filer, f.names);
    writeHandNames(filer, f.couplings);
    // The four radii have no count in front, so their number is fixed by the layout.
    for (double r : f.radii) filer.writeDouble(r);
  });
}

std::string street3DRecord(const AcDbEntity& entity, Adesk::UInt32 version, const StreetFields& f, AcDbDatabase* db) {
  return handRecord(entity, version, db, [&](AcDbDwgFiler& filer) {
    // Unlike the plan street, this record has linetypes, three-dimensional points and 40-byte
    // colours whatever version number is passed.
    writeHandHead(filer, f, true, true);
    filer.writeInt32(static_cast<Adesk::Int32>(f.colors.size()));
    for (const RvCmColor& color : f.colors) writeColorBlock(filer, color.getRGBM(), 40);
    writeHandTail(filer, f);
    filer.writeInt32(f.addedWidthCount);
    if (f.catalogue) {
      f.catalogue(filer);
    } else {
      // Without a catalogue function a zero takes the place of the catalogue, so the record does
      // not stop short there.
      filer.writeInt32(0);
    }
  });
}

// The caller owns the returned vertex. The left list sets the number of widths: left {0, 3, 2}
// with right {0, 1} gives the pairs (0, 0), (3, 1), (2, 0), and surplus right widths are dropped.
// An empty right list means a copy of the left, so zero widths on the right must be written out.
RvRsStreetVertex* vertexAt(double x, double y, std::initializer_list<double> left,
                           std::initializer_list<double> right) {
  auto* vertex = new RvRsStreetVertex();
  vertex->setVertex(AcGePoint3d(x, y, 0.0));
  const std::vector<double> l(left), r(right.size() == 0 ? left : right);
  for (size_t i = 0; i < l.size(); ++i) vertex->appendWidth(l[i], i < r.size() ? r[i] : 0.0);
  return vertex;
}

AcDbObjectId registeredLevelStreet3D(AcDbDatabase* db, std::initializer_list<AcGePoint2d> points, const CString& name,
                                     std::initializer_list<double> bands) {
  Section one;
  one.name = name;
  for (double w : bands) {
    // A slope of 0 in each band is what makes the street level.
    const Band b = band(0.0, w, 1, u"", u"", trueColor(1, 2, 3));
    one.leftBands.Add(b);
    one.rightBands.Add(b);
  }
  RvRsStreetSection catalogue;
  catalogue.appendSection(one);
  auto* made = new RvDbStreet3D();
  made->setSection(catalogue);
  for (const AcGePoint2d& p : points) {
    // The vertex is made with its street so that it can look up its bands there; section index 0
    // is the one section set above.
    auto* vertex = new RvRsStreetVertex(made);
    vertex->setVertex(AcGePoint3d(p.x, p.y, 0.0));
    vertex->setSectionIndex(0);
    EXPECT_EQ(made->appendVertex(vertex), 1);
  }
  // The street must be in the drawing before it is registered, because registration goes by the id
  // it receives here.
  const AcDbObjectId id = appendToModelSpace(db, made);
  addAllStreetId(id);
  return id;
}

RvRsStreetVertex* cornerAt(double x, double y, double radius, RvRsStreetVertex::RvJoinType joinType,
                           std::initializer_list<double> left, std::initializer_list<double> right) {
  RvRsStreetVertex* vertex = vertexAt(x, y, left, right);
  vertex->setRadius(radius);
  vertex->setJoinType(joinType);
  return vertex;
}

StreetFields freeStreetFields(std::initializer_list<AcGePoint2d> points, const std::vector<double>& widths,
                              double radius, Adesk::UInt32 joinType) {
  StreetFields f;
  // The field defaults describe a joined and continued street, so joins and continuation flags are
  // cleared here. Ids stay null and the end, start, colour and name lists stay empty, while
  // directions and radii keep their defaults.
  f.startJoin = f.endJoin = 0;
  f.startContinued = f.endContinued = false;
  f.showVertex = true;
  for (const AcGePoint2d& p : points) {
    VertexFields v;
    v.point = AcGePoint3d(p.x, p.y, 0);
    v.left = v.right = widths;
    v.radius = radius;
    v.joinType = joinType;
    f.vertices.push_back(v);
  }
  return f;
}

void readStreet(RvDbStreet& street, const StreetFields& fields, AcDbDatabase* db) {
  // A default street lends its host entity fields to the record; the street being read is not used
  // to build it.
  RvDbStreet entity;
  ASSERT_EQ(rvcvtest::readRecord(street, planStreetRecord(entity, 4, fields, db), db), Acad::eOk);
}

RvGiDisplayList drawnBy(AcDbEntity& entity, bool* result, bool dragging) {
  RvGiDisplayList list;
  // The options are filled in before the context is built from them. The context records into the
  // list, which is then returned by value.
  RvGiRecordingOptions options;
  options.dragging = dragging;
  RvGiRecordingContext context(list, options);
  const bool drawn = context.draw(&entity);
  if (result != nullptr) *result = drawn;
  return list;
}

// The pointers lead into the given list, so it must outlive the result and stay unchanged: keep
// what drawnBy returns in a variable rather than passing the call directly.
std::vector<const RvGiPrimitive*> primitivesOf(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.kind == kind) found.push_back(&prim);
  return found;
}

}  // namespace rvcvstreettest
