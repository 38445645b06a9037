// The demonstration's layout. The drawing is made in this process as the host program makes it (the
// modules of civil<family>.modules loaded through the dynamic linker, the entities of --demo, the script
// civil.scr), and each entity of model space is known by the command that added it and by the extent of
// what it draws. The objects of different commands stand apart, except where one is placed on another
// by design; each command's objects lie in the area of their subject, one of the windows of civil.windows
// that scripts/run-host writes as pictures, and the areas stand apart with room between them. The texts a
// reader of those pictures was found unable to read are read: large enough in their picture, turned with
// their curve and crossed by no line of the objects they stand by.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "../../platform/runner/rvhostDrawing.h"
#include "../../platform/runner/rvhostWindow.h"
#include "DemoModules.h"
#include "aced.h"
#include "acdocman.h"
#include "acedreactor.h"
#include "acutads.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvedinput.h"
#include "rvfamily.h"
#include "rvtext.h"
#include "rxdlinkr.h"

namespace fs = std::filesystem;

namespace {

// A box in plan.
struct LayoutBox {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  bool overlaps(const LayoutBox& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  // Overlaps or touches it: a frame on another's frame reads as one line.
  bool meets(const LayoutBox& other) const {
    return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
  }
  bool inside(const LayoutBox& other) const {
    return x0 >= other.x0 && x1 <= other.x1 && y0 >= other.y0 && y1 <= other.y1;
  }
  // How far apart two boxes stand: the larger of the gaps across and along (negative when they overlap).
  double gapTo(const LayoutBox& other) const {
    return std::max(std::max(other.x0 - x1, x0 - other.x1), std::max(other.y0 - y1, y0 - other.y1));
  }
  void extend(const AcGePoint3d& p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  std::string text() const {
    std::ostringstream out;
    out << "(" << x0 << ", " << y0 << ") - (" << x1 << ", " << y1 << ")";
    return out.str();
  }
};

LayoutBox layoutBoxOf(const std::vector<AcGePoint3d>& points) {
  LayoutBox box{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const AcGePoint3d& p : points) box.extend(p);
  return box;
}

// What made an entity: the command that added it ("--demo" for the host's own entities) and its class.
struct LayoutOwner {
  std::string command;
  std::string className;
  bool operator<(const LayoutOwner& other) const {
    return std::tie(command, className) < std::tie(other.command, other.className);
  }
  std::string text() const { return command + " " + className; }
};

// One mark an entity draws, as its box: a piece of a stroke, a filled area, a text. A text keeps its
// rectangle, its corners in order round it.
struct LayoutMark {
  size_t owner = 0;
  std::string handle;
  LayoutBox box;
  std::vector<AcGePoint2d> corners;  // texts only
  std::string text;
  // A filled polygon's outline (its points in order round it): a mask under a label's text hides what was
  // drawn before it.
  std::vector<AcGePoint2d> fill;
  bool stroke = false;  // a piece of a line, from one end to the other
  AcGePoint2d from, to;
  // The ends of the whole line a piece is of (none for a closed one).
  std::vector<AcGePoint2d> ends;
  Adesk::UInt16 colour = 256;  // the colour index it is drawn in (256: by layer)
  // The colour the picture paints it in on its white paper (0xRRGGBB): its own or its layer's, the
  // paper's ink (black) for colour 7.
  Adesk::UInt32 rgb = 0;
};

// The colour the picture paints a primitive of these traits in, as 0xRRGGBB.
Adesk::UInt32 layoutRgbOf(const RvGiTraits& traits) {
  const auto rgb = [](unsigned r, unsigned g, unsigned b) { return static_cast<Adesk::UInt32>(r << 16 | g << 8 | b); };
  if (traits.hasTrueColor) return rgb(traits.trueColor.red(), traits.trueColor.green(), traits.trueColor.blue());
  Adesk::UInt16 index = traits.colorIndex;
  AcDbLayerTableRecord* layer = nullptr;
  if (index == 256 && acdbOpenObject(layer, traits.layerId, AcDb::kForRead) == Acad::eOk) {
    const AcCmEntityColor colour = layer->color().entityColor();
    layer->close();
    if (colour.isByColor()) return rgb(colour.red(), colour.green(), colour.blue());
    index = colour.colorIndex();
  }
  Adesk::UInt8 r = 0, g = 0, b = 0;
  if (index == 7 || !rvgiPaletteRgb(index, r, g, b)) return 0;
  return rgb(r, g, b);
}

// A shell's faces, each as a mark (its holes inside it).
void layoutFaceMarks(const RvGiPrimitive& shell, const LayoutMark& mark, std::vector<LayoutMark>& marks) {
  const std::vector<Adesk::Int32>& list = shell.faceList;
  for (size_t i = 0; i < list.size();) {
    const size_t count = static_cast<size_t>(std::abs(list[i]));
    std::vector<AcGePoint3d> ring;
    for (size_t k = 1; k <= count && i + k < list.size(); ++k)
      if (list[i + k] >= 0 && static_cast<size_t>(list[i + k]) < shell.points.size())
        ring.push_back(shell.points[list[i + k]]);
    if (list[i] > 0 && !ring.empty()) {
      LayoutMark face = mark;
      face.box = layoutBoxOf(ring);
      if (shell.traits.fillType == kAcGiFillAlways)
        for (const AcGePoint3d& p : ring) face.fill.emplace_back(p.x, p.y);
      marks.push_back(face);
    }
    i += count + 1;
  }
}

// The marks of one primitive: a segment of each stroke, a filled area or a face whole, a text's rectangle.
void layoutMarksOf(const RvGiPrimitive& primitive, LayoutMark mark, std::vector<LayoutMark>& marks) {
  mark.colour = primitive.traits.colorIndex;
  mark.rgb = layoutRgbOf(primitive.traits);
  const auto strokes = [&](const std::vector<AcGePoint3d>& points, bool closed) {
    LayoutMark piece = mark;
    piece.stroke = true;
    if (!closed && !points.empty())
      piece.ends = {AcGePoint2d(points.front().x, points.front().y), AcGePoint2d(points.back().x, points.back().y)};
    const auto add = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
      piece.box = layoutBoxOf({a, b});
      piece.from.set(a.x, a.y);
      piece.to.set(b.x, b.y);
      marks.push_back(piece);
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) add(points[i], points[i + 1]);
    if (closed && points.size() > 2) add(points.back(), points.front());
    if (points.size() == 1) {
      mark.box = layoutBoxOf(points);
      marks.push_back(mark);
    }
  };
  const bool filled = primitive.traits.fillType == kAcGiFillAlways;
  switch (primitive.kind) {
    case RvGiPrimitive::kPolyline: return strokes(primitive.points, false);
    case RvGiPrimitive::kPolygon:
    case RvGiPrimitive::kCircle:
    case RvGiPrimitive::kArc: {
      const std::vector<AcGePoint3d> points = primitive.outline(primitive.radius / 100.0 + 1e-3);
      if (points.empty()) return;
      if (!filled) return strokes(points, primitive.kind == RvGiPrimitive::kPolygon);
      mark.box = layoutBoxOf(points);
      if (primitive.kind == RvGiPrimitive::kPolygon)
        for (const AcGePoint3d& p : points) mark.fill.emplace_back(p.x, p.y);
      return marks.push_back(mark);
    }
    case RvGiPrimitive::kShell: return layoutFaceMarks(primitive, mark, marks);
    case RvGiPrimitive::kMesh: {
      const auto at = [&](Adesk::UInt32 r, Adesk::UInt32 c) { return primitive.points[r * primitive.columns + c]; };
      if (primitive.points.size() < static_cast<size_t>(primitive.rows) * primitive.columns) return;
      for (Adesk::UInt32 r = 0; r + 1 < primitive.rows; ++r) {
        for (Adesk::UInt32 c = 0; c + 1 < primitive.columns; ++c) {
          mark.box = layoutBoxOf({at(r, c), at(r, c + 1), at(r + 1, c), at(r + 1, c + 1)});
          marks.push_back(mark);
        }
      }
      return;
    }
    case RvGiPrimitive::kText: {
      const std::vector<AcGePoint3d> corners = rvhostTextCorners(primitive);
      if (primitive.text.empty() || corners.size() < 4) return;
      mark.box = layoutBoxOf(corners);
      for (const AcGePoint3d& c : corners) mark.corners.emplace_back(c.x, c.y);
      mark.text = rv::toUtf8(primitive.text);
      return marks.push_back(mark);
    }
    case RvGiPrimitive::kXline:
    case RvGiPrimitive::kRay: return;  // unbounded: no place of its own
  }
}

// Notes which command adds each entity: the outermost command running in the document, if any.
class LayoutAppendRecorder : public AcDbDatabaseReactor {
public:
  void objectAppended(const AcDbDatabase*, const AcDbObject* object) override {
    if (AcDbEntity::cast(object) == nullptr) return;
    const ACHAR* name = nullptr;
    const bool running = acedGetCommandForDocument(curDoc(), name) == Acad::eOk && name != nullptr;
    commands[object->objectId()] = running ? rv::toUtf8(name) : std::string("--demo");
  }
  std::map<AcDbObjectId, std::string> commands;
};

std::string layoutHandle(const AcDbObject* object) {
  ACHAR buffer[32] = {};
  object->handle().getIntoAsciiBuffer(buffer, sizeof buffer / sizeof buffer[0]);
  return rv::toUtf8(buffer);
}

bool layoutOnLayer(const AcDbEntity* entity, const std::string& name) {
  ACHAR* layer = entity->layer();
  const bool on = rv::toUtf8(layer) == name;
  acutDelString(layer);
  return on;
}

// The drawing's entities by what made them, and the marks each draws alone; the lines the grading objects
// draw (3D, as drawn) and the ground's triangles (the 3D faces on its layer), which its slopes are read
// against.
struct LayoutDrawing {
  std::vector<LayoutOwner> owners;
  std::vector<LayoutMark> marks;
  std::vector<std::vector<AcGePoint3d>> gradingLines;
  std::vector<std::array<AcGePoint3d, 3>> groundFaces;
};

LayoutDrawing layoutDrawingOf(AcDbDatabase* db, const LayoutAppendRecorder& recorder) {
  LayoutDrawing drawing;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return drawing;
  const std::vector<AcDbObjectId> ids = space->entityIds();
  space->close();
  std::map<LayoutOwner, size_t> index;
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    RvGiDisplayList list;
    // Drawn as the pictures draw it: a plot on white paper, its masks in the paper's white.
    RvGiRecordingOptions options;
    options.database = db;
    options.plotGeneration = true;
    {
      RvGiRecordingContext context(list, options);
      context.draw(entity);
    }
    const auto found = recorder.commands.find(id);
    const LayoutOwner owner{found == recorder.commands.end() ? std::string("?") : found->second,
                            rv::toUtf8(entity->isA()->name())};
    const auto [at, added] = index.emplace(owner, drawing.owners.size());
    if (added) drawing.owners.push_back(owner);
    LayoutMark mark;
    mark.owner = at->second;
    mark.handle = layoutHandle(entity);
    if (const AcDbFace* face = AcDbFace::cast(entity); face != nullptr && layoutOnLayer(entity, "Поверхность")) {
      std::array<AcGePoint3d, 3> corners;
      for (Adesk::UInt16 k = 0; k < 3; ++k) face->getVertexAt(k, corners[k]);
      drawing.groundFaces.push_back(corners);
    }
    const bool grading = owner.className == "RvDbGradeNew";
    entity->close();
    if (grading)
      for (const RvGiPrimitive& primitive : list.primitives())
        if (primitive.kind == RvGiPrimitive::kPolyline && primitive.points.size() > 2)
          drawing.gradingLines.push_back(primitive.points);
    for (const RvGiPrimitive& primitive : list.primitives()) layoutMarksOf(primitive, mark, drawing.marks);
  }
  return drawing;
}

// The pairs of marks whose boxes meet (overlap or touch), each pair once, found by sweeping along x.
template <class Visit>
void layoutOverlaps(std::vector<LayoutMark> marks, Visit visit) {
  std::sort(marks.begin(), marks.end(), [](const LayoutMark& a, const LayoutMark& b) { return a.box.x0 < b.box.x0; });
  for (size_t i = 0; i < marks.size(); ++i)
    for (size_t j = i + 1; j < marks.size() && marks[j].box.x0 <= marks[i].box.x1; ++j)
      if (marks[i].box.meets(marks[j].box)) visit(marks[i], marks[j]);
}

// The least room between two areas of the drawing.
constexpr double kLayoutAreaRoom = 5.0;

// A window of civil.windows: its name, its corners, and whether it is an area (else a closer view of a
// part of one).
struct LayoutWindow {
  std::string name;
  bool area = false;
  LayoutBox box;
};

std::vector<LayoutWindow> layoutWindows() {
  std::vector<LayoutWindow> windows;
  std::ifstream in(hostprogram::binFolder() / "civil.windows");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, name, corners;
    fields >> kind >> name >> corners;
    LayoutWindow window{name, kind == "area", {}};
    char comma = 0;
    std::istringstream numbers(corners);
    numbers >> window.box.x0 >> comma >> window.box.y0 >> comma >> window.box.x1 >> comma >> window.box.y1;
    windows.push_back(window);
  }
  return windows;
}

// The demonstration drawing, made once for the suite in a folder of its own (the property grid's
// picture is written there), its entities with their commands.
class DemoLayout : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    const fs::path previous = fs::current_path();
    folder = fs::temp_directory_path() / ("rv_demo_layout_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
    make();
    fs::current_path(previous);
    fs::remove_all(folder);
  }

  static void make() {
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    std::vector<std::u16string> loaded;
    for (const std::string& file : demomodules::files(true)) {
      const std::u16string path = rv::fromUtf8((hostprogram::binFolder() / file).string());
      if (linker->loadModule(path.c_str(), false)) loaded.push_back(path);
      else problems += "not loaded: " + file + "\n";
    }
    std::string error;
    AcApDocument* doc = rvhostNewDrawing(error);
    if (doc == nullptr) {
      problems += error + "\n";
    } else {
      draw(linker, doc);
      linker->broadcastMessage(AcRx::kUnloadDwgMsg, nullptr);
      rvhostCloseDrawing(doc);
    }
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
      if (!linker->isApplicationLocked(it->c_str())) linker->unloadModule(it->c_str(), false);
  }

  static void draw(AcRxDynamicLinker* linker, AcApDocument* doc) {
    AcDbDatabase* db = doc->database();
    linker->broadcastMessage(AcRx::kLoadDwgMsg, nullptr);
    LayoutAppendRecorder recorder;
    db->addReactor(&recorder);
    std::string error;
    if (!rvhostAddDemoEntities(db, error)) problems += error + "\n";
    std::ifstream in(hostprogram::binFolder() / "civil.scr", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<RvEdInputItem> items;
    if (!rvedParseScript(bytes.str(), items, error)) problems += "civil.scr: " + error + "\n";
    std::ostringstream transcriptStream;
    acutSetPrintStream(&transcriptStream);
    rvedClearInput();
    rvedQueueItems(items);
    if (rvedRunInput(doc) != 0) problems += "unknown commands\n";
    acutSetPrintStream(nullptr);
    transcript = transcriptStream.str();
    db->removeReactor(&recorder);
    drawing = layoutDrawingOf(db, recorder);
    // Every draw state of the process once the whole drawing has been drawn, as the presentation module
    // keeps their census.
    using Census = void (*)(std::vector<std::string>*, std::vector<std::string>*);
    const CString presentation = CString(u"RvPresentation") + rv::familySuffix() + u".dbx";
    const auto census = reinterpret_cast<Census>(linker->getSymbolAddress(presentation, "rvstDrawStateCensus"));
    if (census != nullptr) census(&drawStatesHeld, &drawStateOwners);
    else problems += "no draw state census\n";
  }

  static fs::path folder;
  static std::string problems;
  static std::string transcript;
  static LayoutDrawing drawing;
  static std::vector<std::string> drawStatesHeld;
  static std::vector<std::string> drawStateOwners;
};

fs::path DemoLayout::folder;
std::string DemoLayout::problems;
std::string DemoLayout::transcript;
LayoutDrawing DemoLayout::drawing;
std::vector<std::string> DemoLayout::drawStatesHeld;
std::vector<std::string> DemoLayout::drawStateOwners;

// What stands on what by design, as pairs of what made them: a command (any of its entities) or a command
// and a class ("COMMAND/Class"). A pair of the same twice: that one's entities stand on one another.
struct LayoutOnPurpose {
  const char* first;
  const char* second;
};
constexpr LayoutOnPurpose kLayoutOnPurpose[] = {
    // The host's own entities: the half circle on the line, the text in the outline; the general labels on
    // the line and the arc.
    {"--demo/AcDbLine", "--demo/AcDbArc"},
    {"--demo/AcDbPolyline", "--demo/AcDbText"},
    {"--demo/AcDbLine", "RVDEMOLABELS"},
    {"--demo/AcDbArc", "RVDEMOLABELS"},
    // The ground: its faces and the contours across them; the road and the pad on it.
    {"RVDEMOGROUND", "RVDEMOGROUND"},
    {"RVDEMOGROUND", "RVDEMOALIGNMENT"},
    {"RVDEMOGROUND", "RVDEMOCORRIDOR"},
    {"RVDEMOGROUND", "RVDEMOSAMPLELINES"},
    {"RVDEMOGROUND", "RVDEMOGRADING"},
    {"RVDEMOGROUND", "RVDEMOREDPOINTS"},
    {"RVDEMOGROUND", "RVDEMOSECTIONVIEW/AcDbPoint"},
    // The host point that the section view projects stands on the first sample line, 10 m right of the axis.
    {"RVDEMOSAMPLELINES", "RVDEMOSECTIONVIEW/AcDbPoint"},
    // The alignment's labels on it, the corridor along it, the sample lines across both.
    {"RVDEMOALIGNMENT/RvDbAlignment", "RVDEMOALIGNMENT/RvDbAlignmentLabel"},
    {"RVDEMOALIGNMENT", "RVDEMOCORRIDOR"},
    {"RVDEMOALIGNMENT", "RVDEMOSAMPLELINES"},
    {"RVDEMOCORRIDOR", "RVDEMOSAMPLELINES"},
    // The grading of the pad's outline; the pad's corner points and the grade of its west side on it.
    {"RVDEMOGRADING/AcDbPolyline", "RVDEMOGRADING/RvDbGradeNew"},
    {"RVDEMOGRADING/AcDb3dPolyline", "RVDEMOGRADING/RvDbGradeNew"},
    {"RVDEMOGRADING", "RVDEMOREDPOINTS"},
    // The wipeouts under the texts of the pad's corner points and of its grade marker.
    {"RVDEMOREDPOINTS/AcDbWipeout", "RVDEMOREDPOINTS"},
    // The profiles in their view, the design crossing the ground.
    {"RVDEMOVIEW", "RVDEMOPROFILE"},
    {"RVDEMOVIEW", "RVDEMOGROUNDPROFILE"},
    {"RVDEMOPROFILE", "RVDEMOGROUNDPROFILE"},
    // The network's labels and station annotations on it, the trench over it.
    {"RVDEMONETWORK", "RVDEMONETWORKLABELS"},
    {"RVDEMONETWORK", "RVDEMOSTATIONLINES"},
    {"RVDEMONETWORK", "RVDEMOTRENCH"},
    {"RVDEMOTRENCH", "RVDEMONETWORKLABELS"},
    {"RVDEMOTRENCH", "RVDEMOSTATIONLINES"},
    // The cross sections of a line, the ground's and the design's, in the views of the line; the view's
    // grade label in it.
    {"RVDEMOCROSSSECTIONS", "RVDEMOCROSSSECTIONS"},
    {"RVDEMOCROSSSECTIONS", "RVDEMOSECTIONVIEW/RvDbSectionView"},
    {"RVDEMOCROSSSECTIONS", "RVDEMOSECTIONVIEW/RvDbSectionViewLabel"},
    {"RVDEMOCROSSSECTIONS", "RVDEMOSECTIONGROUP"},
    {"RVDEMOSECTIONVIEW/RvDbSectionView", "RVDEMOSECTIONVIEW/RvDbSectionViewLabel"},
    // The assembly's lane and the shoulder on its edge, hung on the assembly's marker.
    {"RVDEMOASSEMBLY", "RVDEMOASSEMBLY"},
    // The grounds' marks in them; the streets of the junction joining one another.
    {"RVDEMOSITEPLAN/AcDbHatch", "RVDEMOSITEPLAN/AcDbMText"},
    {"RVDEMOJUNCTION", "RVDEMOJUNCTION"},
    // The geology section line through its boreholes; the geological section in its two views, with the
    // label at the first borehole's mouth in the section view.
    {"RVDEMOGEOLOGY/RvDbGeologySampleLine", "RVDEMOGEOLOGY/RvDbGeologyBorehole"},
    {"RVDEMOGEOLOGY/RvDbGeologySection", "RVDEMOGEOLOGY/RvDbProfileView"},
    {"RVDEMOGEOLOGY/RvDbGeologySection", "RVDEMOGEOLOGY/RvDbGeologySectionView"},
    {"RVDEMOGEOLOGY/RvDbGeologySection", "RVDEMOGEOLOGY/RvDbGeologyViewLabel"},
    {"RVDEMOGEOLOGY/RvDbGeologySectionView", "RVDEMOGEOLOGY/RvDbGeologyViewLabel"},
};

bool layoutMatches(std::string_view pattern, const LayoutOwner& owner) {
  const size_t slash = pattern.find('/');
  if (slash == std::string_view::npos) return pattern == owner.command;
  return pattern.substr(0, slash) == owner.command && pattern.substr(slash + 1) == owner.className;
}

bool layoutOnPurpose(const LayoutOwner& a, const LayoutOwner& b) {
  return std::any_of(std::begin(kLayoutOnPurpose), std::end(kLayoutOnPurpose), [&](const LayoutOnPurpose& p) {
    return (layoutMatches(p.first, a) && layoutMatches(p.second, b)) ||
           (layoutMatches(p.first, b) && layoutMatches(p.second, a));
  });
}

// The area of each command's subject (of a class of its entities where given), by its window's name in
// civil.windows.
struct LayoutSubject {
  const char* owner;
  const char* area;
};
constexpr LayoutSubject kLayoutSubjects[] = {
    {"--demo", "linework"},
    {"RVDEMOLABELS", "linework"},
    {"RVDEMOTOPOLINE", "linework"},
    {"RVDEMOSLOPE", "linework"},
    {"RVDEMOGROUND", "plan"},
    {"RVDEMOALIGNMENT", "plan"},
    {"RVDEMOCORRIDOR", "plan"},
    {"RVDEMOSAMPLELINES", "plan"},
    {"RVDEMOGRADING", "plan"},
    {"RVDEMOREDPOINTS", "plan"},
    // The host point whose projection the section view shows stands in plan.
    {"RVDEMOSECTIONVIEW/AcDbPoint", "plan"},
    {"RVDEMOSECTIONVIEW", "sections"},
    {"RVDEMOSECTIONGROUP", "sections"},
    {"RVDEMOCROSSSECTIONS", "sections"},
    {"RVDEMOASSEMBLY", "sections"},
    {"RVDEMOVIEW", "profiles"},
    {"RVDEMOPROFILE", "profiles"},
    {"RVDEMOGROUNDPROFILE", "profiles"},
    {"RVDEMONETWORK", "networks"},
    {"RVDEMONETWORKLABELS", "networks"},
    {"RVDEMOSTATIONLINES", "networks"},
    {"RVDEMOTRENCH", "networks"},
    {"RVDEMOTABLES", "tables"},
    {"RVDEMONETWORKTABLE", "tables"},
    {"RVDEMOLAYERSUMMARY", "tables"},
    {"RVDEMOMATERIALS", "tables"},
    {"RVDEMOSITEPLAN", "siteplan"},
    {"RVDEMOSTREETS", "siteplan"},
    {"RVDEMOJUNCTION", "siteplan"},
    {"RVDEMOBUILDING", "siteplan"},
    {"RVDEMOFENCE", "siteplan"},
    {"RVDEMOGEOLOGY", "geology"},
};

// The area an owner's entities belong in: the entry of its class before the one of its command; empty
// for an owner of no entry.
std::string layoutAreaOf(const LayoutOwner& owner) {
  std::string area;
  for (const LayoutSubject& subject : kLayoutSubjects) {
    if (!layoutMatches(subject.owner, owner)) continue;
    if (std::string_view(subject.owner).find('/') != std::string_view::npos) return subject.area;
    area = subject.area;
  }
  return area;
}

// Whether two shapes (their points) lie apart along an axis: their spans on it do not overlap.
bool layoutApartAlong(const AcGeVector2d& axis, const std::vector<AcGePoint2d>& p, const std::vector<AcGePoint2d>& q) {
  const auto span = [&](const std::vector<AcGePoint2d>& c) {
    double lo = 1e300, hi = -1e300;
    for (const AcGePoint2d& v : c) {
      lo = std::min(lo, v.asVector().dotProduct(axis));
      hi = std::max(hi, v.asVector().dotProduct(axis));
    }
    return std::make_pair(lo, hi);
  };
  const auto [p0, p1] = span(p);
  const auto [q0, q1] = span(q);
  return p1 <= q0 || q1 <= p0;
}

// Whether two texts' rectangles overlap (separating axes), each lengthened at both ends by a gap of a
// fifth of its height, so that two texts end to end do not run into one.
bool layoutTextsMeet(const LayoutMark& a, const LayoutMark& b) {
  const auto lengthened = [](const std::vector<AcGePoint2d>& c) {
    const AcGeVector2d along = c[1] - c[0];
    const double height = (c[3] - c[0]).length();
    const AcGeVector2d gap = along.length() > 0.0 ? along.normal() * (0.2 * height) : AcGeVector2d(0.0, 0.0);
    return std::vector<AcGePoint2d>{c[0] - gap, c[1] + gap, c[2] + gap, c[3] - gap};
  };
  const std::vector<AcGePoint2d> p = lengthened(a.corners), q = lengthened(b.corners);
  for (const std::vector<AcGePoint2d>* shape : {&p, &q}) {
    for (size_t i = 0; i < 2; ++i) {
      const AcGeVector2d edge = (*shape)[i + 1] - (*shape)[i];
      if (edge.length() == 0.0) continue;
      if (layoutApartAlong(AcGeVector2d(-edge.y, edge.x), p, q)) return false;
    }
  }
  return true;
}

std::string layoutDescribe(const LayoutDrawing& drawing, const LayoutMark& mark) {
  std::string text = drawing.owners[mark.owner].text() + " " + mark.handle + " " + mark.box.text();
  if (!mark.text.empty()) text += " \"" + mark.text + "\"";
  return text;
}

}  // namespace

// Every entity stands clear of the entities of other commands and of its own command's other entities,
// neither over them nor touching them (a table's frame on a view's frame), unless one stands on the other by
// design: labels on their objects, the road and the pad on the ground, the trench over its network,
// sections in their views (kLayoutOnPurpose). Each pair of what made them is reported once, with the first
// two marks found.
TEST_F(DemoLayout, TheObjectsStandApartExceptWhereOneIsPlacedOnAnotherByDesign) {
  ASSERT_EQ(problems, "") << transcript;
  ASSERT_FALSE(drawing.marks.empty());
  std::map<std::pair<size_t, size_t>, std::string> met;
  layoutOverlaps(drawing.marks, [&](const LayoutMark& a, const LayoutMark& b) {
    if (a.handle == b.handle || layoutOnPurpose(drawing.owners[a.owner], drawing.owners[b.owner])) return;
    const auto key = std::minmax(a.owner, b.owner);
    if (met.count(key) == 0) met[key] = layoutDescribe(drawing, a) + "  on  " + layoutDescribe(drawing, b);
  });
  for (const auto& [owners, example] : met) ADD_FAILURE() << example;
}

// The commands' entities lie in the areas of their subjects, windows of civil.windows that stand apart
// with room between them; the closer views lie in areas.
TEST_F(DemoLayout, EachCommandsObjectsLieInTheAreaOfTheirSubjectAndTheAreasStandApart) {
  ASSERT_EQ(problems, "") << transcript;
  const std::vector<LayoutWindow> windows = layoutWindows();
  std::map<std::string, LayoutBox> areas;
  for (const LayoutWindow& window : windows)
    if (window.area) areas[window.name] = window.box;
  for (const LayoutSubject& subject : kLayoutSubjects) EXPECT_EQ(areas.count(subject.area), 1u) << subject.area;
  for (auto a = areas.begin(); a != areas.end(); ++a)
    for (auto b = std::next(a); b != areas.end(); ++b)
      EXPECT_GE(a->second.gapTo(b->second), kLayoutAreaRoom) << a->first << " and " << b->first;
  for (const LayoutWindow& window : windows) {
    if (window.area) continue;
    const auto holds = [&](const auto& area) { return window.box.inside(area.second); };
    EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), holds)) << window.name;
  }
  std::set<size_t> reported;
  for (const LayoutMark& mark : drawing.marks) {
    const std::string area = layoutAreaOf(drawing.owners[mark.owner]);
    const auto found = areas.find(area);
    if ((found != areas.end() && mark.box.inside(found->second)) || !reported.insert(mark.owner).second) continue;
    ADD_FAILURE() << layoutDescribe(drawing, mark) << " outside its area \"" << area << "\"";
  }
}

// No text of the picture covers another or runs into one: the labels of neighbouring objects, of
// neighbouring views and of one object stand apart, and so do the texts of neighbouring cells of a table.
TEST_F(DemoLayout, NoTextCoversAnother) {
  ASSERT_EQ(problems, "") << transcript;
  std::vector<LayoutMark> texts;
  for (LayoutMark mark : drawing.marks) {
    if (mark.corners.empty()) continue;
    // Their boxes grown by the gap texts keep, so that two just meeting are found.
    const double gap = 0.2 * (mark.corners[3] - mark.corners[0]).length();
    mark.box = {mark.box.x0 - gap, mark.box.y0 - gap, mark.box.x1 + gap, mark.box.y1 + gap};
    texts.push_back(std::move(mark));
  }
  ASSERT_FALSE(texts.empty());
  layoutOverlaps(texts, [&](const LayoutMark& a, const LayoutMark& b) {
    // A text drawn twice in one place reads as one.
    if (a.text == b.text && a.corners == b.corners) return;
    if (layoutTextsMeet(a, b)) ADD_FAILURE() << layoutDescribe(drawing, a) << "  on  " << layoutDescribe(drawing, b);
  });
}

namespace {

// The least height of a text in the picture of its area (2000 pixels wide), in pixels: a smaller one is
// not read there.
constexpr double kLayoutLeastTextPixels = 8.0;
constexpr double kLayoutPictureWidth = 2000.0;

// A text's rectangle grown by `by` on every side (drawn in where negative), by `foot` at its foot, the
// baseline.
std::vector<AcGePoint2d> layoutTextGrown(const LayoutMark& text, double by, double foot) {
  const std::vector<AcGePoint2d>& c = text.corners;
  const AcGeVector2d a = (c[1] - c[0]).normal() * by, u = (c[3] - c[0]).normal();
  return {c[0] - a - u * foot, c[1] + a - u * foot, c[2] + a + u * by, c[3] - a + u * by};
}

// The part of a text's rectangle that a line must not cross: drawn in by a tenth of its height at its top
// and ends, so that a line only touching it is not taken, and by a hundredth at its baseline, on which
// the letters stand: a label's underline runs below it, and a line just above it runs through their feet.
std::vector<AcGePoint2d> layoutTextInner(const LayoutMark& text) {
  const double height = (text.corners[3] - text.corners[0]).length();
  return layoutTextGrown(text, -0.1 * height, -0.01 * height);
}

// Whether a piece of a line crosses a text's rectangle grown by `by` (without it, the text's inner part)
// (separating axes of the rectangle's sides and the piece).
bool layoutLineCrossesText(const LayoutMark& line, const LayoutMark& text, double by = std::nan("")) {
  const std::vector<AcGePoint2d>& c = text.corners;
  const AcGeVector2d along = c[1] - c[0], up = c[3] - c[0];
  if (along.length() == 0.0 || up.length() == 0.0) return false;
  const std::vector<AcGePoint2d> box = std::isnan(by) ? layoutTextInner(text) : layoutTextGrown(text, by, by);
  const std::vector<AcGePoint2d> piece{line.from, line.to};
  const AcGeVector2d seg = line.to - line.from;
  std::vector<AcGeVector2d> axes{along, up};
  if (seg.length() > 0.0) axes.emplace_back(-seg.y, seg.x);
  return std::none_of(axes.begin(), axes.end(),
                      [&](const AcGeVector2d& axis) { return layoutApartAlong(axis, box, piece); });
}

// Whether a point lies inside a convex polygon (its points in order round it, either way).
bool layoutInsideConvex(const std::vector<AcGePoint2d>& polygon, const AcGePoint2d& p) {
  int sign = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const AcGeVector2d edge = polygon[(i + 1) % polygon.size()] - polygon[i];
    const AcGeVector2d to = p - polygon[i];
    const double cross = edge.x * to.y - edge.y * to.x;
    if (cross == 0.0) continue;
    if (sign == 0) sign = cross > 0.0 ? 1 : -1;
    else if ((cross > 0.0 ? 1 : -1) != sign) return false;
  }
  return true;
}

// Whether the line (the mark at `lineAt` of the drawing's marks, in the order they are drawn) is hidden
// where it crosses the text (at `textAt`): a filled area drawn after the line and before the text covers
// the text's inner part, as a label's mask or a wipeout under the text does.
bool layoutMaskedUnderText(const std::vector<LayoutMark>& marks, size_t lineAt, size_t textAt) {
  const LayoutMark& text = marks[textAt];
  const std::vector<AcGePoint2d> inner = layoutTextInner(text);
  for (size_t i = textAt; i-- > lineAt + 1;) {
    const LayoutMark& mask = marks[i];
    if (mask.fill.size() < 3 || !mask.box.overlaps(text.box)) continue;
    if (std::all_of(inner.begin(), inner.end(), [&](const AcGePoint2d& p) { return layoutInsideConvex(mask.fill, p); }))
      return true;
  }
  return false;
}

// Whether another text stands nearer to a text's rectangle than `room` on any side (separating axes of the
// rectangle grown by the room and the other's rectangle).
bool layoutTextNearer(const LayoutMark& text, const LayoutMark& other, double room) {
  const std::vector<AcGePoint2d>& c = text.corners;
  const AcGeVector2d along = c[1] - c[0], up = c[3] - c[0];
  if (along.length() == 0.0 || up.length() == 0.0 || other.corners.size() < 4) return false;
  const std::vector<AcGePoint2d> grown = layoutTextGrown(text, room, room);
  const std::vector<AcGePoint2d>& o = other.corners;
  std::vector<AcGeVector2d> axes{along, up};
  for (size_t i = 0; i < 2; ++i) {
    const AcGeVector2d edge = o[i + 1] - o[i];
    if (edge.length() > 0.0) axes.emplace_back(-edge.y, edge.x);
  }
  return std::none_of(axes.begin(), axes.end(),
                      [&](const AcGeVector2d& axis) { return layoutApartAlong(axis, grown, o); });
}

// A text's height in the picture of a window, in pixels.
double layoutTextPixels(const LayoutMark& text, const LayoutBox& window) {
  return (text.corners[3] - text.corners[0]).length() * kLayoutPictureWidth / (window.x1 - window.x0);
}

// The narrowest window of civil.windows (an area or a closer view of it) that holds the text whole: the
// picture it is read in; null when none holds it.
const LayoutWindow* layoutNarrowestWindow(const std::vector<LayoutWindow>& windows, const LayoutMark& text) {
  const LayoutWindow* narrowest = nullptr;
  for (const LayoutWindow& window : windows)
    if (text.box.inside(window.box) &&
        (narrowest == nullptr || window.box.x1 - window.box.x0 < narrowest->box.x1 - narrowest->box.x0))
      narrowest = &window;
  return narrowest;
}

// A text to be read in the pictures of civil.windows: what draws it, the text exactly, the owners whose lines must
// not cross it (the text's own entity among them only where named), and the direction it reads in
// (degrees from the X axis; NaN for any).
struct LayoutReadable {
  // The window of civil.windows the texts are looked for in (an area or a closer view).
  const char* within;
  const char* owner;
  // The text exactly, its start followed by "*", or a regular expression from "^".
  const char* text;
  std::vector<const char*> clearOf;
  double angle = std::nan("");
  // How many such texts stand there at least.
  int least = 1;
  // Only the lines of this colour index count among those of the objects named (-1: every line).
  int colour = -1;
  // The room, in the text's heights, that every other text and every line of the objects named keep from
  // its rectangle on each side (0: none asked), so that two texts side by side are not read as one and a
  // text does not read as running over the lines beside it.
  double room = 0.0;
};

// A station off the hundreds (which the view's axis writes) as the drawing writes stations: hundreds, "+",
// metres to 2 decimals ("1+30.06").
constexpr const char* kLayoutStation = "^(?![0-9]+\\+00\\.00$)[0-9]+\\+[0-9]{2}\\.[0-9]{2}$";

bool layoutTextIs(const std::string& text, std::string_view wanted) {
  if (!wanted.empty() && wanted.front() == '^') return std::regex_match(text, std::regex(std::string(wanted)));
  if (!wanted.empty() && wanted.back() == '*') return text.starts_with(wanted.substr(0, wanted.size() - 1));
  return text == wanted;
}

std::ostream& operator<<(std::ostream& out, const LayoutReadable& c) {
  return out << c.within << ": " << c.owner << " \"" << c.text << "\"";
}

class DemoLayoutReadable : public DemoLayout, public ::testing::WithParamInterface<LayoutReadable> {};

}  // namespace

// Each of these texts stands in its window, at least kLayoutLeastTextPixels high in the picture it is read
// in (the narrowest window that holds it), in its direction, and no line of the objects named crosses it.
TEST_P(DemoLayoutReadable, TheTextCanBeReadInItsPicture) {
  ASSERT_EQ(problems, "") << transcript;
  const LayoutReadable& c = GetParam();
  const std::vector<LayoutWindow> windows = layoutWindows();
  const auto isWithin = [&](const LayoutWindow& w) { return w.name == c.within; };
  const auto within = std::find_if(windows.begin(), windows.end(), isWithin);
  ASSERT_NE(within, windows.end()) << c.within;
  // The text's own entity's lines count only where its owner is named among them.
  const bool ownLines = std::any_of(c.clearOf.begin(), c.clearOf.end(),
                                    [&](const char* pattern) { return std::string_view(pattern) == c.owner; });
  int found = 0;
  for (const LayoutMark& text : drawing.marks) {
    if (text.corners.empty() || !layoutTextIs(text.text, c.text) ||
        !layoutMatches(c.owner, drawing.owners[text.owner]) || !text.box.inside(within->box))
      continue;
    ++found;
    const LayoutWindow* window = layoutNarrowestWindow(windows, text);
    ASSERT_NE(window, nullptr);
    EXPECT_GE(layoutTextPixels(text, window->box), kLayoutLeastTextPixels)
        << window->name << ": " << layoutDescribe(drawing, text);
    if (!std::isnan(c.angle)) {
      const AcGeVector2d along = text.corners[1] - text.corners[0];
      const double degrees = std::atan2(along.y, along.x) * 180.0 / 3.14159265358979323846;
      EXPECT_NEAR(std::remainder(degrees - c.angle, 360.0), 0.0, 1.0) << layoutDescribe(drawing, text);
    }
    for (const LayoutMark& line : drawing.marks) {
      if (!line.stroke || !line.box.overlaps(text.box)) continue;
      const LayoutOwner& owner = drawing.owners[line.owner];
      const bool named = std::any_of(c.clearOf.begin(), c.clearOf.end(),
                                     [&](const char* pattern) { return layoutMatches(pattern, owner); });
      if (line.handle == text.handle && !ownLines) continue;
      if (named && (c.colour < 0 || line.colour == c.colour) && layoutLineCrossesText(line, text) &&
          !layoutMaskedUnderText(drawing.marks, static_cast<size_t>(&line - drawing.marks.data()),
                                 static_cast<size_t>(&text - drawing.marks.data())))
        ADD_FAILURE() << layoutDescribe(drawing, line) << "  across  " << layoutDescribe(drawing, text);
    }
    if (c.room <= 0.0) continue;
    const double room = c.room * (text.corners[3] - text.corners[0]).length();
    for (const LayoutMark& line : drawing.marks) {
      if (!line.stroke || (line.handle == text.handle && !ownLines)) continue;
      const LayoutOwner& owner = drawing.owners[line.owner];
      const bool named = std::any_of(c.clearOf.begin(), c.clearOf.end(),
                                     [&](const char* pattern) { return layoutMatches(pattern, owner); });
      if (named && layoutLineCrossesText(line, text, room))
        ADD_FAILURE() << layoutDescribe(drawing, line) << "  nearer than " << c.room << " of its height to  "
                      << layoutDescribe(drawing, text);
    }
    for (const LayoutMark& other : drawing.marks) {
      if (&other == &text || other.corners.empty() || (other.text == text.text && other.corners == text.corners))
        continue;
      if (layoutTextNearer(text, other, room))
        ADD_FAILURE() << layoutDescribe(drawing, other) << "  nearer than " << c.room << " of its height to  "
                      << layoutDescribe(drawing, text);
    }
  }
  EXPECT_GE(found, c.least) << "texts \"" << c.text << "\" of " << c.owner << " in " << c.within;
}

constexpr const char* kLayoutSectionView = "RVDEMOSECTIONVIEW/RvDbSectionView";
constexpr const char* kLayoutSectionGroup = "RVDEMOSECTIONGROUP/RvDbSectionView";
constexpr const char* kLayoutCrossSection = "RVDEMOCROSSSECTIONS/RvDbCrossSection";
// A design point's label: its offset and elevation ("3.50, 128.21").
constexpr const char* kLayoutPointLabel = "^[0-9]+\\.[0-9]{2}, [0-9]+\\.[0-9]{2}$";
// The lines of the sections and of the views they are drawn in.
const std::vector<const char*> kLayoutSectionLines{kLayoutCrossSection, kLayoutSectionGroup, kLayoutSectionView};
// Any direction.
const double kAny = std::nan("");
constexpr const char* kLayoutColumnView = "RVDEMOGEOLOGY/RvDbGeologyBoreholeView";

// The texts that a reader of the area pictures must be able to read, each where it was found hard to read:
// crossed by lines, too small, turned away from its curve or missing.
const LayoutReadable kLayoutReadables[] = {
    // The general label of the half circle at its top, along the tangent there, clear of the arc.
    {"linework", "RVDEMOLABELS", "Y-180°00' P-25", {"--demo/AcDbArc"}, 0.0},
    {"linework", "RVDEMOLABELS", "K-78.54 T-", {"--demo/AcDbArc"}, 0.0},
    // The station labels of the plan, clear of the sample lines at their stations and of the corridor.
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "ПК 0+00.00", {"RVDEMOSAMPLELINES", "RVDEMOCORRIDOR"}},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "ПК 1", {"RVDEMOSAMPLELINES", "RVDEMOCORRIDOR"}},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "ПК 3", {"RVDEMOSAMPLELINES", "RVDEMOCORRIDOR"}},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "ПК 4", {"RVDEMOSAMPLELINES", "RVDEMOCORRIDOR"}},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "ПК 7", {"RVDEMOSAMPLELINES", "RVDEMOCORRIDOR"}},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "ПК 10+*", {"RVDEMOSAMPLELINES", "RVDEMOCORRIDOR"}},
    // The curve labels beside the road, clear of the corridor's lane edges, triangles, outline and drainage;
    // the geometry points' stations out past the corridor's strings.
    {"plan", "RVDEMOALIGNMENT/RvDbAlignmentLabel", "*", {"RVDEMOCORRIDOR"}, std::nan(""), 4, -1, 0.3},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "3+64.87", {"RVDEMOCORRIDOR"}},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "6+42.87", {"RVDEMOCORRIDOR"}},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "7+52.31", {"RVDEMOCORRIDOR"}},
    // The texts of the plan clear of the lines under them: the alignment's station and geometry point
    // labels and its curve labels of the ground's contours and triangles, the curve labels also of the
    // tangents to their PIs; the pad's corner texts of the ground and of their own leaders; the grade
    // marker's texts of the ground.
    {"plan", "RVDEMOALIGNMENT/RvDbAlignment", "*", {"RVDEMOGROUND", "RVDEMOCORRIDOR"}, std::nan(""), 17},
    {"plan", "RVDEMOALIGNMENT/RvDbAlignmentLabel", "*", {"RVDEMOGROUND", "RVDEMOALIGNMENT"}, std::nan(""), 4},
    {"plan-west", "RVDEMOREDPOINTS/RvDbRedPoint", "*", {"RVDEMOGROUND", "RVDEMOREDPOINTS"}, 0.0, 16},
    {"plan-west", "RVDEMOREDPOINTS/RvDbGradeMarker", "*", {"RVDEMOGROUND", "RVDEMOGRADING"}, std::nan(""), 4},
    // The segment label of the sewer's second pipe clear of the trench's outline, by a fifth of its height.
    {"networks", "RVDEMONETWORKLABELS", "Ø*", {"RVDEMOTRENCH", "RVDEMONETWORK"}, std::nan(""), 1, -1, 0.2},
    // Every text of the views of the section group and of the sections in them read in a picture of
    // civil.windows; the ground's grades clear of the sections' lines.
    {"sections", "RVDEMOSECTIONGROUP/RvDbSectionView", "*", {}, std::nan(""), 100},
    {"sections", "RVDEMOCROSSSECTIONS/RvDbCrossSection", "*", {}, std::nan(""), 40},
    {"sections",
     "RVDEMOCROSSSECTIONS/RvDbCrossSection",
     "-*",
     {"RVDEMOCROSSSECTIONS/RvDbCrossSection"},
     std::nan(""),
     4},
    // The ground's grades clear of the sections' lines and of the views' grid and frames by half their height,
    // so that none reads as standing on the ground's line or hanging from a grid line (in the group's first
    // view the ground runs a few tenths under the grid line at 130.00); the design's point labels, which
    // stand their height off their points, by a quarter of it (two of each of the eleven views' designs, one
    // where the right lane is widened, at 6+00, 7+00 and 8+00: 19).
    {"sections", kLayoutCrossSection, "-*", kLayoutSectionLines, kAny, 20, -1, 0.5},
    {"sections", kLayoutCrossSection, kLayoutPointLabel, kLayoutSectionLines, kAny, 19, -1, 0.25},
    // The assembly's name as large as the texts of the section view beside it.
    {"sections-assembly", "RVDEMOASSEMBLY", "Дорога", {}},
    // The alignment's elevation in the section view of the first line, clear of the grade label's line and
    // of the view's centre line; the design's points labelled nearly as large as the grade.
    {"sections-view", kLayoutSectionView, "128.83", {"RVDEMOSECTIONVIEW/RvDbSectionViewLabel", kLayoutSectionView}},
    {"sections-view", "RVDEMOSECTIONVIEW/RvDbSectionViewLabel", "Уклон: *", {}},
    {"sections-view", "RVDEMOCROSSSECTIONS/RvDbCrossSection", "3.00, *", {}},
    {"sections-view", "RVDEMOCROSSSECTIONS/RvDbCrossSection", "5.00, *", {}},
    // The design's points labelled below the road in a shallow cut (the ground just above it), the ground's
    // grades only beyond the road and its slopes in fill: neither crossed by the lines of the sections.
    {"sections-cut", "RVDEMOCROSSSECTIONS/RvDbCrossSection", "3.00, *", {"RVDEMOCROSSSECTIONS/RvDbCrossSection"}},
    {"sections-cut", "RVDEMOCROSSSECTIONS/RvDbCrossSection", "5.00, *", {"RVDEMOCROSSSECTIONS/RvDbCrossSection"}},
    // (In fill at 4+00 the left side's toe ditch and its slope reach out to the segment of the ground from -15
    // to -10, so that one segment beyond them on the left and two on the right are labelled.)
    {"sections-fill",
     "RVDEMOCROSSSECTIONS/RvDbCrossSection",
     "-*",
     {"RVDEMOCROSSSECTIONS/RvDbCrossSection"},
     std::nan(""),
     3},
    // The column view's titles within their box (the aquifer's wrapped at its column's width less 4, in
    // two lines); the section view's stations without a unit glued to them; the profile view's
    // elevations on both axes.
    {"geology", kLayoutColumnView, "Водоносный", {kLayoutColumnView}},
    {"geology", kLayoutColumnView, "горизонт", {kLayoutColumnView}},
    {"geology", kLayoutColumnView, "Графики зондирования", {kLayoutColumnView}},
    {"geology", "RVDEMOGEOLOGY/RvDbGeologySectionView", "0+00.00", {}},
    {"geology", "RVDEMOGEOLOGY/RvDbGeologySectionView", "2+00.00", {}},
    {"geology", "RVDEMOGEOLOGY/RvDbProfileView", "90.00", {}, std::nan(""), 2},
    // The band of "Окно разреза" writes the elevations of the boreholes at the view's ends inside its
    // frame, not across its sides.
    {"geology",
     "RVDEMOGEOLOGY/RvDbGeologySectionView",
     "100.00",
     {"RVDEMOGEOLOGY/RvDbGeologySectionView"},
     std::nan(""),
     3},
    // The vertical-geometry band's texts of "Профиль 1", large enough in the profiles' picture; the end
    // stations of its curves, turned up along a tangent's start line, apart from the tangent's length beside
    // them, not read as one number with it.
    {"profiles", "RVDEMOVIEW/RvDbProfileView", "R-40000 *", {}},
    {"profiles-start", "RVDEMOVIEW/RvDbProfileView", kLayoutStation, {}, std::nan(""), 2, -1, 0.6},
    {"profiles-end", "RVDEMOVIEW/RvDbProfileView", kLayoutStation, {}, std::nan(""), 4, -1, 0.6},
    // The grade of the design's steepest tangent clear above its line, half its height from it and from the
    // ground's line, not read as underlined by it, and clear of the view's grid.
    {"profiles", "RVDEMOPROFILE", "-7.93‰", {"RVDEMOPROFILE", "RVDEMOGROUNDPROFILE"}, std::nan(""), 1, -1, 0.5},
    {"profiles", "RVDEMOPROFILE", "-7.93‰", {"RVDEMOVIEW"}},
    // The grades of the tangents read in the profiles' picture itself (none of its closer views holds them), as
    // clear of their line and of the ground's, which runs above the first tangents (in cut but for the low fill
    // at the start), over their grades under them, and below the others, under their grades above them; the
    // view's grid lines stop at their edges.
    {"profiles", "RVDEMOPROFILE", "-5.00‰", {"RVDEMOPROFILE", "RVDEMOGROUNDPROFILE"}, std::nan(""), 1, -1, 0.5},
    {"profiles", "RVDEMOPROFILE", "-5.00‰", {"RVDEMOVIEW"}},
    {"profiles", "RVDEMOPROFILE", "-5.40‰", {"RVDEMOPROFILE", "RVDEMOGROUNDPROFILE"}, std::nan(""), 1, -1, 0.5},
    {"profiles", "RVDEMOPROFILE", "-5.40‰", {"RVDEMOVIEW"}},
    // The grade of the shortest tangent in the vertical geometry band, in its cell's corner clear of the
    // tangent's sloping line and of its start line.
    {"profiles", "RVDEMOVIEW/RvDbProfileView", "7.93‰", {"RVDEMOVIEW/RvDbProfileView"}, 0.0},
    // The length of the tangent after the first curve and the first curve's end station beside it, clear of
    // the tangent's sloping line and of the curve's line.
    {"profiles", "RVDEMOVIEW/RvDbProfileView", "50.76", {"RVDEMOVIEW/RvDbProfileView"}, 0.0, 1, -1, 0.1},
    {"profiles-start", "RVDEMOVIEW/RvDbProfileView", kLayoutStation, {"RVDEMOVIEW/RvDbProfileView"}, std::nan(""), 2},
    {"profiles-end", "RVDEMOVIEW/RvDbProfileView", kLayoutStation, {"RVDEMOVIEW/RvDbProfileView"}, std::nan(""), 4},
    // The elevations of the ground and of the design at the view's ends, inside their bands, clear of the
    // bands' sides.
    {"profiles", "RVDEMOVIEW/RvDbProfileView", "128.22", {"RVDEMOVIEW/RvDbProfileView"}, 90.0},
    {"profiles", "RVDEMOVIEW/RvDbProfileView", "127.63", {"RVDEMOVIEW/RvDbProfileView"}, 90.0},
    {"profiles", "RVDEMOVIEW/RvDbProfileView", "129.33", {"RVDEMOVIEW/RvDbProfileView"}, 90.0},
    {"profiles", "RVDEMOVIEW/RvDbProfileView", "127.52", {"RVDEMOVIEW/RvDbProfileView"}, 90.0},
    // The design elevations of the pad's corners to 2 decimals, as a plan of levels writes them, clear of the
    // grading's hachures and daylight (the grading writes none of its own over them).
    {"plan-west", "RVDEMOREDPOINTS/RvDbRedPoint", "^130\\.(64|40)$", {"RVDEMOGRADING"}, 0.0, 4},
    // The coordinates and the angles of the PI table a text height inside the lines of their cells, read in
    // the closer picture of the table.
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "1111.10", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "317.89", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "-40°00'", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "30°00'", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    // Their curves' radii, tangents and start and end stations ("Радиус", "Тангенс", "НК", "КК") as far
    // inside their cells.
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "300.00", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "154.57", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "1+55.43", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "4+54.87", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    {"tables-pi", "RVDEMOTABLES/AcDbTable", "8+52.31", {"RVDEMOTABLES/AcDbTable"}, 0.0, 1, -1, 1.0},
    // The first borehole's name in the geological section, clear of the borehole's line and the view's frame.
    {"geology-section", "RVDEMOGEOLOGY", "С-1", {"RVDEMOGEOLOGY"}},
    // The boreholes' number and mouth labels readable in their row, clear of the section line and the
    // markers.
    {"geology-boreholes", "RVDEMOGEOLOGY/RvDbGeologyBorehole", "Номер: С-*", {"RVDEMOGEOLOGY"}, 0.0, 3},
    // The sounding readings' values of the column view, clear of the graph's lines (drawn by layer, red; the
    // grid's are black, colour 7, but for the first, which "0.80" runs over as any value left of it would).
    {"geology-column", kLayoutColumnView, "1.20", {kLayoutColumnView}, 0.0, 1, 256},
    {"geology-column", kLayoutColumnView, "1.50", {kLayoutColumnView}, 0.0, 1, 256},
    {"geology-column", kLayoutColumnView, "2.50", {kLayoutColumnView}, 0.0, 1, 256},
    {"geology-column", kLayoutColumnView, "4.00", {kLayoutColumnView}, 0.0, 1, 256},
    {"geology-column", kLayoutColumnView, "6.10", {kLayoutColumnView}, 0.0, 1, 256},
    {"geology-column", kLayoutColumnView, "7.40", {kLayoutColumnView}, 0.0, 1, 256},
};

INSTANTIATE_TEST_SUITE_P(Demo, DemoLayoutReadable, ::testing::ValuesIn(kLayoutReadables));

namespace {

// The general check of what stands over a text, for every text of every picture: no line and no marker is
// drawn across it, and no other text stands beside it so near that the two read as one. Its allowances are
// those a text's own drawing needs, each named here.
//
// The text's own lines: a line of the text's own entity (its label's leader and shelf, its frame, the
// sides of the cell of the band or the table it is written in) is drawn to meet the text's rectangle at
// its edges, and only has to keep out of the text's inner part (layoutTextInner). A line of any other
// entity keeps out of the whole rectangle: a frame or a grid line touching a text runs into its letters.
bool layoutOwnLinesMeetTheEdges(const LayoutMark& line, const LayoutMark& text) {
  return line.handle == text.handle && !layoutLineCrossesText(line, text);
}
constexpr double kLayoutOtherLineRoom = 0.0;
// The text's mask: a line drawn before a filled area that lies over the text's inner part and under the
// text (its mask or wipeout, a band's or a table's background) is hidden there (layoutMaskedUnderText),
// as a line broken for its text is: it goes on beyond the text. A line that ends under the mask, or within
// kLayoutRunsIntoRoom of the text's height from its rectangle, runs into the text and reads as its leader;
// but for a dash of a hatch's or a line type's pattern, shorter than kLayoutDashLength of the text's height,
// which ends where its pattern has it end.
constexpr double kLayoutRunsIntoRoom = 0.5;
constexpr double kLayoutDashLength = 4.0;
bool layoutLineRunsInto(const LayoutMark& line, const LayoutMark& text) {
  const double height = (text.corners[3] - text.corners[0]).length();
  if (line.ends.size() < 2 || (line.ends[1] - line.ends[0]).length() < kLayoutDashLength * height) return false;
  const double room = kLayoutRunsIntoRoom * height;
  const std::vector<AcGePoint2d> grown = layoutTextGrown(text, room, room);
  return std::any_of(line.ends.begin(), line.ends.end(),
                     [&](const AcGePoint2d& end) { return layoutInsideConvex(grown, end); });
}
// The text's ground: a filled area drawn before the text is what it stands on (a tint, a hatch's fill, a
// mask); only one drawn after it covers it.
// A text drawn twice in one place reads as one.
bool layoutDrawnTwice(const LayoutMark& a, const LayoutMark& b) { return a.text == b.text && a.corners == b.corners; }
// Two texts side by side on one line keep this much of their height between them, unless a line or a filled
// area (the side of a cell, a swatch) stands between them: nearer, a reader takes them for one ("10" and
// "10+35.60" for one station); a space is about a third of it.
constexpr double kLayoutSideBySideRoom = 1.0;

// Whether a point lies inside a polygon (its points in order round it), by the crossings of a ray along X.
bool layoutInsidePolygon(const std::vector<AcGePoint2d>& polygon, const AcGePoint2d& p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const AcGePoint2d &a = polygon[i], &b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Whether a filled area reaches into a text's inner part: one of its sides crosses it, or it holds it.
bool layoutFillCoversText(const LayoutMark& fill, const LayoutMark& text) {
  const std::vector<AcGePoint2d> inner = layoutTextInner(text);
  LayoutMark side;
  for (size_t i = 0; i < fill.fill.size(); ++i) {
    side.from = fill.fill[i];
    side.to = fill.fill[(i + 1) % fill.fill.size()];
    if (layoutLineCrossesText(side, text)) return true;
  }
  const AcGePoint2d middle((inner[0].x + inner[2].x) / 2.0, (inner[0].y + inner[2].y) / 2.0);
  return layoutInsidePolygon(fill.fill, middle);
}

// The marks of the drawing by the cells of a grid that their boxes reach into, to find what lies over a text
// without going through every mark.
class LayoutMarkGrid {
public:
  static constexpr double kCell = 10.0;
  explicit LayoutMarkGrid(const std::vector<LayoutMark>& marks) {
    for (size_t i = 0; i < marks.size(); ++i)
      if (marks[i].stroke || marks[i].fill.size() >= 3 || !marks[i].corners.empty()) add(marks[i].box, i);
  }
  // The marks whose boxes overlap the box, each once, in the order they are drawn.
  std::vector<size_t> near(const LayoutBox& box, const std::vector<LayoutMark>& marks) const {
    std::set<size_t> found;
    for (long x = cellOf(box.x0); x <= cellOf(box.x1); ++x)
      for (long y = cellOf(box.y0); y <= cellOf(box.y1); ++y)
        if (const auto at = mCells.find({x, y}); at != mCells.end())
          for (size_t i : at->second)
            if (marks[i].box.x0 <= box.x1 && box.x0 <= marks[i].box.x1 && marks[i].box.y0 <= box.y1 &&
                box.y0 <= marks[i].box.y1)
              found.insert(i);
    return {found.begin(), found.end()};
  }

private:
  static long cellOf(double v) { return static_cast<long>(std::floor(v / kCell)); }
  void add(const LayoutBox& box, size_t i) {
    for (long x = cellOf(box.x0); x <= cellOf(box.x1); ++x)
      for (long y = cellOf(box.y0); y <= cellOf(box.y1); ++y) mCells[{x, y}].push_back(i);
  }
  std::map<std::pair<long, long>, std::vector<size_t>> mCells;
};

// Two texts side by side on one line: parallel, their baselines within a quarter of a height of one
// another; the room between them along it (negative when they overlap), else NaN.
double layoutRoomSideBySide(const LayoutMark& a, const LayoutMark& b) {
  const AcGeVector2d along = a.corners[1] - a.corners[0], other = b.corners[1] - b.corners[0];
  if (along.length() == 0.0 || other.length() == 0.0) return std::nan("");
  const AcGeVector2d u = along.normal(), v = (a.corners[3] - a.corners[0]).normal();
  if (u.dotProduct(other.normal()) < 0.9998) return std::nan("");
  const double height = (a.corners[3] - a.corners[0]).length();
  if (std::abs((b.corners[0] - a.corners[0]).dotProduct(v)) > 0.25 * height) return std::nan("");
  const double a0 = 0.0, a1 = along.length();
  const double b0 = (b.corners[0] - a.corners[0]).dotProduct(u), b1 = (b.corners[1] - a.corners[0]).dotProduct(u);
  return std::max(b0 - a1, a0 - b1);
}

// The rectangle between two texts side by side, the height of the first: what stands in it parts them.
LayoutMark layoutGapBetween(const LayoutMark& a, const LayoutMark& b) {
  const AcGeVector2d u = (a.corners[1] - a.corners[0]).normal(), up = a.corners[3] - a.corners[0];
  const double b0 = (b.corners[0] - a.corners[0]).dotProduct(u);
  const AcGePoint2d from = b0 > 0.0 ? a.corners[1] : b.corners[1];
  const double room = layoutRoomSideBySide(a, b);
  LayoutMark gap;
  gap.corners = {from, from + u * room, from + u * room + up, from + up};
  std::vector<AcGePoint3d> points;
  for (const AcGePoint2d& c : gap.corners) points.emplace_back(c.x, c.y, 0.0);
  gap.box = layoutBoxOf(points);
  return gap;
}

}  // namespace

// Every text of every picture is clear of what is drawn over it: no line of another entity enters its
// rectangle and no line of its own entity its inner part, unless the text's mask hides it there; no filled
// area drawn after it (another label's mask, a marker) covers any of it; and no other text stands beside it
// on its line nearer than kLayoutSideBySideRoom of its height with nothing between them. Each text is
// reported once for each entity that strikes it, in the narrowest window of civil.windows that holds it.
TEST_F(DemoLayout, NoLineOrMarkerStrikesAnyText) {
  ASSERT_EQ(problems, "") << transcript;
  const std::vector<LayoutWindow> windows = layoutWindows();
  const std::vector<LayoutMark>& marks = drawing.marks;
  const LayoutMarkGrid grid(marks);
  std::set<std::tuple<size_t, std::string>> reported;
  int texts = 0;
  const auto report = [&](size_t t, const LayoutMark& by, const char* how) {
    if (!reported.insert({t, by.handle}).second) return;
    const LayoutWindow* window = layoutNarrowestWindow(windows, marks[t]);
    ADD_FAILURE() << (window != nullptr ? window->name : std::string("(no window)")) << ": "
                  << layoutDescribe(drawing, by) << "  " << how << "  " << layoutDescribe(drawing, marks[t]);
  };
  for (size_t t = 0; t < marks.size(); ++t) {
    const LayoutMark& text = marks[t];
    if (text.corners.empty()) continue;
    ++texts;
    const double height = (text.corners[3] - text.corners[0]).length();
    const double by = kLayoutSideBySideRoom * height;
    const std::vector<size_t> nearby =
        grid.near({text.box.x0 - by, text.box.y0 - by, text.box.x1 + by, text.box.y1 + by}, marks);
    for (size_t l : nearby) {
      const LayoutMark& mark = marks[l];
      if (!mark.box.overlaps(text.box)) continue;
      if (mark.stroke) {
        if (layoutOwnLinesMeetTheEdges(mark, text)) continue;
        if (mark.handle != text.handle && !layoutLineCrossesText(mark, text, kLayoutOtherLineRoom)) continue;
        if (l < t && layoutMaskedUnderText(marks, l, t)) {
          if (layoutLineRunsInto(mark, text)) report(t, mark, "runs into");
          continue;
        }
        report(t, mark, "across");
      } else if (mark.fill.size() >= 3 && l > t && mark.handle != text.handle && layoutFillCoversText(mark, text)) {
        report(t, mark, "over");
      }
    }
    for (size_t o : nearby) {
      const LayoutMark& other = marks[o];
      if (o <= t || other.corners.empty() || layoutDrawnTwice(text, other)) continue;
      // Texts that overlap are NoTextCoversAnother's.
      const double room = layoutRoomSideBySide(text, other);
      if (std::isnan(room) || room < 0.0 || room >= by) continue;
      const LayoutMark gap = layoutGapBetween(text, other);
      const bool parted = std::any_of(nearby.begin(), nearby.end(), [&](size_t k) {
        const LayoutMark& m = marks[k];
        if (m.stroke) return layoutLineCrossesText(m, gap, 0.0);
        return m.fill.size() >= 3 && k != o && k != t && layoutFillCoversText(m, gap);
      });
      if (!parted) report(t, other, "too near beside");
    }
  }
  EXPECT_GT(texts, 0);
}

namespace {

// The pad "Площадка 1" of the script: 40 by 25 from (270,90), its plane falling 6 per mille to the east from
// 130.64 at its west edge, a little above the ground all round: its fill slopes 1:1.5.
constexpr double kLayoutPadX0 = 270.0, kLayoutPadY0 = 90.0, kLayoutPadX1 = 310.0, kLayoutPadY1 = 115.0;
constexpr double kLayoutPadWest = 130.64, kLayoutPadFall = 0.006, kLayoutPadSlope = 1.5;
double layoutPadElevation(double x) { return kLayoutPadWest - kLayoutPadFall * (x - kLayoutPadX0); }
// The fan that fills a corner of the grading: the quarter turn in twelve rays' steps.
constexpr double kLayoutFanStep = 3.14159265358979323846 / 2.0 / 12.0;

// The ground's elevation at a plan point: the plane of the triangle that holds it; NaN off the ground.
double layoutGroundAt(const std::vector<std::array<AcGePoint3d, 3>>& faces, double x, double y) {
  for (const auto& [a, b, c] : faces) {
    const double d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
    if (d == 0.0) continue;
    const double u = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / d;
    const double v = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / d;
    if (u < -1e-9 || v < -1e-9 || u + v > 1.0 + 1e-9) continue;
    return u * a.z + v * b.z + (1.0 - u - v) * c.z;
  }
  return std::nan("");
}

// How far out from a point of the pad's edge, along a plan direction, its 1:1.5 fill slope meets the ground:
// where the slope's elevation, the edge's there less d / 1.5, comes down to the ground's (bisection; the ground
// below the pad there).
double layoutDaylightDistance(const std::vector<std::array<AcGePoint3d, 3>>& faces, double x, double y, double ux,
                              double uy) {
  double lo = 0.0, hi = 40.0;
  for (int i = 0; i < 60; ++i) {
    const double d = 0.5 * (lo + hi);
    const double below = (layoutPadElevation(x) - d / kLayoutPadSlope) - layoutGroundAt(faces, x + ux * d, y + uy * d);
    (below > 0.0 ? lo : hi) = d;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

// The pad's outside corners are graded as cones of the slope: every point of its daylight line beyond a
// corner (out past both of its sides) lies from the corner at the horizontal distance of a 1:1.5 slope to its
// depth under the corner, 1.5 (z corner - z), within what the fan's chords take off a circle (its angular
// step), and not nearer, as straight chords across the corner would.
TEST_F(DemoLayout, ThePadsDaylightAtEachCornerLiesAtTheSlopesHorizontalDistance) {
  ASSERT_EQ(problems, "") << transcript;
  // The daylight: the grading's line drawn outside the pad's outline all round, of the most points.
  const auto outside = [](const AcGePoint3d& p) {
    return p.x < kLayoutPadX0 - 1e-6 || p.x > kLayoutPadX1 + 1e-6 || p.y < kLayoutPadY0 - 1e-6 ||
           p.y > kLayoutPadY1 + 1e-6;
  };
  const std::vector<AcGePoint3d>* daylight = nullptr;
  for (const std::vector<AcGePoint3d>& line : drawing.gradingLines)
    if (std::all_of(line.begin(), line.end(), outside) && (daylight == nullptr || line.size() > daylight->size()))
      daylight = &line;
  ASSERT_NE(daylight, nullptr);
  const double corners[4][2] = {{kLayoutPadX0, kLayoutPadY0},
                                {kLayoutPadX0, kLayoutPadY1},
                                {kLayoutPadX1, kLayoutPadY1},
                                {kLayoutPadX1, kLayoutPadY0}};
  for (const auto& [cx, cy] : corners) {
    int beyond = 0;
    for (const AcGePoint3d& p : *daylight) {
      const bool outX = cx == kLayoutPadX0 ? p.x < cx - 1e-6 : p.x > cx + 1e-6;
      const bool outY = cy == kLayoutPadY0 ? p.y < cy - 1e-6 : p.y > cy + 1e-6;
      if (!outX || !outY) continue;
      ++beyond;
      const double run = kLayoutPadSlope * (layoutPadElevation(cx) - p.z);
      const double distance = std::hypot(p.x - cx, p.y - cy);
      EXPECT_LE(distance, run + 0.005) << "(" << p.x << ", " << p.y << ", " << p.z << ") of corner " << cx << "," << cy;
      EXPECT_GE(distance, run * std::cos(kLayoutFanStep / 2.0) - 0.005)
          << "(" << p.x << ", " << p.y << ", " << p.z << ") of corner " << cx << "," << cy;
    }
    EXPECT_GE(beyond, 5) << "corner " << cx << "," << cy;
  }
}

// The pad's fill area, as its listing gives it, is that of true 1:1.5 slopes against the ground's triangles:
// the strips along the sides, the daylight distance d(s) out along each side's normal integrated along it,
// and the cones at the corners, r(θ)² / 2 integrated over each quarter turn; within the corners' share that
// the fan's chords take off and the sampling of the sides.
TEST_F(DemoLayout, ThePadsFillAreaIsThatOfTrueSlopesAndCorners) {
  ASSERT_EQ(problems, "") << transcript;
  ASSERT_FALSE(drawing.groundFaces.empty());
  std::smatch listed;
  ASSERT_TRUE(std::regex_search(transcript, listed, std::regex("Площадь насыпи: ([0-9.]+)"))) << transcript;
  const std::vector<std::array<AcGePoint3d, 3>>& faces = drawing.groundFaces;
  double area = 0.0;
  // Sides: the outward normal of each, from the south one anticlockwise round the pad.
  struct Side {
    double x0, y0, x1, y1, nx, ny;
  };
  const Side sides[] = {{kLayoutPadX0, kLayoutPadY0, kLayoutPadX1, kLayoutPadY0, 0.0, -1.0},
                        {kLayoutPadX1, kLayoutPadY0, kLayoutPadX1, kLayoutPadY1, 1.0, 0.0},
                        {kLayoutPadX1, kLayoutPadY1, kLayoutPadX0, kLayoutPadY1, 0.0, 1.0},
                        {kLayoutPadX0, kLayoutPadY1, kLayoutPadX0, kLayoutPadY0, -1.0, 0.0}};
  constexpr int kSteps = 400;
  for (const Side& side : sides) {
    const double length = std::hypot(side.x1 - side.x0, side.y1 - side.y0);
    for (int i = 0; i < kSteps; ++i) {
      const double t = (i + 0.5) / kSteps;
      const double d = layoutDaylightDistance(faces, side.x0 + (side.x1 - side.x0) * t,
                                              side.y0 + (side.y1 - side.y0) * t, side.nx, side.ny);
      area += d * length / kSteps;
    }
  }
  // Corners: from the normal of the side before to the normal of the side after.
  for (int k = 0; k < 4; ++k) {
    const Side& before = sides[k];
    const double from = std::atan2(before.ny, before.nx);
    for (int i = 0; i < kSteps; ++i) {
      const double angle = from + (i + 0.5) / kSteps * 3.14159265358979323846 / 2.0;
      const double r = layoutDaylightDistance(faces, before.x1, before.y1, std::cos(angle), std::sin(angle));
      area += 0.5 * r * r * (3.14159265358979323846 / 2.0) / kSteps;
    }
  }
  EXPECT_NEAR(std::stod(listed[1]), area, 0.005 * area) << "true slopes and corners: " << area;
}

namespace {

// The height of a text's rectangle and its middle's Y.
double layoutTextHeight(const LayoutMark& text) { return (text.corners[3] - text.corners[0]).length(); }
double layoutTextMiddleY(const LayoutMark& text) { return (text.box.y0 + text.box.y1) / 2.0; }

}  // namespace

// The start and end labels of the design profile stand at their points: each elevation "H = ..." within two
// text heights and a half of the height its value has in the view, as the view's own axis writes its
// elevations ("130.00" and "120.00" at the left axis give the scale), and each station "ПК ..." of the
// profile beside an elevation of its label.
TEST_F(DemoLayout, TheProfilesStartAndEndLabelsStandAtTheirPoints) {
  ASSERT_EQ(problems, "") << transcript;
  const std::vector<LayoutWindow> windows = layoutWindows();
  const auto profiles =
      std::find_if(windows.begin(), windows.end(), [](const LayoutWindow& w) { return w.name == "profiles"; });
  ASSERT_NE(profiles, windows.end());
  // The left axis's values: the leftmost texts of each.
  const LayoutMark* axis[2] = {nullptr, nullptr};
  const char* axisValues[2] = {"130.00", "120.00"};
  std::vector<const LayoutMark*> elevations, stations;
  for (const LayoutMark& mark : drawing.marks) {
    if (mark.corners.empty() || !mark.box.inside(profiles->box)) continue;
    const LayoutOwner& owner = drawing.owners[mark.owner];
    for (int k = 0; k < 2; ++k)
      if (layoutMatches("RVDEMOVIEW/RvDbProfileView", owner) && mark.text == axisValues[k] &&
          (axis[k] == nullptr || mark.box.x0 < axis[k]->box.x0))
        axis[k] = &mark;
    if (!layoutMatches("RVDEMOPROFILE/RvDbProfile", owner)) continue;
    if (mark.text.starts_with("H = ")) elevations.push_back(&mark);
    if (mark.text.starts_with("ПК ")) stations.push_back(&mark);
  }
  ASSERT_TRUE(axis[0] != nullptr && axis[1] != nullptr);
  const double perMetre = (layoutTextMiddleY(*axis[0]) - layoutTextMiddleY(*axis[1])) / 10.0;
  ASSERT_GT(perMetre, 0.0);
  EXPECT_GE(elevations.size(), 2u);
  EXPECT_EQ(stations.size(), elevations.size());
  for (const LayoutMark* text : elevations) {
    const double value = std::stod(text->text.substr(4));
    const double pointY = layoutTextMiddleY(*axis[0]) + (value - 130.0) * perMetre;
    EXPECT_LE(std::abs(layoutTextMiddleY(*text) - pointY), 2.5 * layoutTextHeight(*text))
        << layoutDescribe(drawing, *text) << " for its point at y " << pointY;
  }
  for (const LayoutMark* text : stations) {
    const bool beside = std::any_of(elevations.begin(), elevations.end(), [&](const LayoutMark* e) {
      return layoutTextNearer(*text, *e, 2.0 * layoutTextHeight(*text));
    });
    EXPECT_TRUE(beside) << layoutDescribe(drawing, *text);
  }
}

// The stations of the profile view are written as stations: no text of it turned up across its bands (the
// ends of the vertical curves) is a bare whole number, the metres within the hundred without the hundred.
TEST_F(DemoLayout, TheProfileViewWritesItsStationsAsStations) {
  ASSERT_EQ(problems, "") << transcript;
  const std::regex whole("^[0-9]+$");
  int turned = 0;
  for (const LayoutMark& mark : drawing.marks) {
    if (mark.corners.empty() || !layoutMatches("RVDEMOVIEW/RvDbProfileView", drawing.owners[mark.owner])) continue;
    const AcGeVector2d along = mark.corners[1] - mark.corners[0];
    if (std::abs(along.x) > 1e-6 * along.length()) continue;
    ++turned;
    EXPECT_FALSE(std::regex_match(mark.text, whole)) << layoutDescribe(drawing, mark);
  }
  EXPECT_GT(turned, 0);
}

// Two numbers of the profile view side by side on one line (the lengths of the tangents on either side of a
// break, their grades) keep nearly a text height between them (a space is about a third of it): nearer, a
// reader takes them for one number.
TEST_F(DemoLayout, TheProfileViewsNumbersSideBySideReadApart) {
  ASSERT_EQ(problems, "") << transcript;
  const std::regex number("^-?[0-9][0-9.+]*(‰)?$");
  std::vector<const LayoutMark*> numbers;
  for (const LayoutMark& mark : drawing.marks) {
    if (mark.corners.empty() || !layoutMatches("RVDEMOVIEW/RvDbProfileView", drawing.owners[mark.owner]) ||
        !std::regex_match(mark.text, number))
      continue;
    const AcGeVector2d along = mark.corners[1] - mark.corners[0];
    if (std::abs(along.y) <= 1e-6 * along.length()) numbers.push_back(&mark);
  }
  int pairs = 0;
  for (const LayoutMark* a : numbers) {
    for (const LayoutMark* b : numbers) {
      const double height = a->box.y1 - a->box.y0;
      if (a == b || a->box.x0 > b->box.x0 || std::abs(a->box.y0 - b->box.y0) > 0.25 * height ||
          b->box.x0 - a->box.x1 > 3.0 * height)
        continue;
      ++pairs;
      EXPECT_GE(b->box.x0 - a->box.x1, 0.9 * height)
          << layoutDescribe(drawing, *a) << "  beside  " << layoutDescribe(drawing, *b);
    }
  }
  EXPECT_GT(pairs, 0);
}

// The profiles are drawn in the colours their elevations are written in, in the bands under the view: the
// design's line (its tangents and curves: the design's strokes not upright, as its labels' leaders to the
// view's foot are, and longer than its labels' shelves, 20) in
// the colour of the numbers of the band "Проектные отметки", the ground's line in that of "Отметки земли"; and
// the two differ, so that the reader tells the lines apart as he tells the rows apart.
TEST_F(DemoLayout, TheProfilesAreDrawnInTheColoursOfTheirElevationsInTheBands) {
  ASSERT_EQ(problems, "") << transcript;
  // The colour of the numbers written across the band beside its title (within half the band's height).
  const auto bandColour = [&](const std::string& title) {
    const LayoutMark* head = nullptr;
    for (const LayoutMark& mark : drawing.marks)
      if (mark.text == title && layoutMatches("RVDEMOVIEW/RvDbProfileView", drawing.owners[mark.owner])) head = &mark;
    std::set<Adesk::UInt32> colours;
    if (head == nullptr) return colours;
    const std::regex number("^[0-9]+\\.[0-9]{2}$");
    for (const LayoutMark& mark : drawing.marks)
      if (mark.handle == head->handle && std::regex_match(mark.text, number) &&
          std::abs(layoutTextMiddleY(mark) - layoutTextMiddleY(*head)) < 10.0)
        colours.insert(mark.rgb);
    return colours;
  };
  const std::set<Adesk::UInt32> design = bandColour("Проектные отметки"), ground = bandColour("Отметки земли");
  ASSERT_EQ(design.size(), 1u);
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_NE(*design.begin(), *ground.begin());
  int lines[2] = {0, 0};
  for (const LayoutMark& mark : drawing.marks) {
    if (!mark.stroke) continue;
    const LayoutOwner& owner = drawing.owners[mark.owner];
    const AcGeVector2d along = mark.to - mark.from;
    if (layoutMatches("RVDEMOPROFILE/RvDbProfile", owner) && along.length() > 25.0 && std::abs(along.x) > 1e-6) {
      ++lines[0];
      EXPECT_EQ(mark.rgb, *design.begin()) << layoutDescribe(drawing, mark);
    }
    if (layoutMatches("RVDEMOGROUNDPROFILE/RvDbProfile", owner)) {
      ++lines[1];
      EXPECT_EQ(mark.rgb, *ground.begin()) << layoutDescribe(drawing, mark);
    }
  }
  EXPECT_GE(lines[0], 3);
  EXPECT_GE(lines[1], 10);
}

// The texts of the alignment's labels in plan read from below or from the right, whichever way the road
// turns: their direction lies between -70 and 110 degrees from the X axis (upright give or take the 20
// degrees a drawing tolerates), so that the station texts across the road on its left and the geometry
// points' across it on its right, side by side, read alike.
TEST_F(DemoLayout, TheAlignmentsTextsReadFromBelowOrFromTheRight) {
  ASSERT_EQ(problems, "") << transcript;
  int texts = 0;
  for (const LayoutMark& mark : drawing.marks) {
    if (mark.corners.empty() || !layoutMatches("RVDEMOALIGNMENT", drawing.owners[mark.owner])) continue;
    ++texts;
    const AcGeVector2d along = mark.corners[1] - mark.corners[0];
    const double degrees = std::atan2(along.y, along.x) * 180.0 / 3.14159265358979323846;
    EXPECT_GT(degrees, -70.0) << layoutDescribe(drawing, mark);
    EXPECT_LE(degrees, 110.0) << layoutDescribe(drawing, mark);
  }
  EXPECT_GE(texts, 17);
}

// The drawing writes its grades in one unit, per mille: no text of it is a number in per cent.
TEST_F(DemoLayout, EveryGradeIsWrittenPerMille) {
  ASSERT_EQ(problems, "") << transcript;
  const std::regex perCent("^[-+]?[0-9]+([.,][0-9]+)? ?%$");
  int perMille = 0;
  for (const LayoutMark& mark : drawing.marks) {
    if (mark.corners.empty()) continue;
    EXPECT_FALSE(std::regex_match(mark.text, perCent)) << layoutDescribe(drawing, mark);
    if (mark.text.ends_with("‰")) ++perMille;
  }
  EXPECT_GT(perMille, 0);
}

// The pad's grade markers show which way the ground falls along the pad's west side and the way the pad
// itself falls, to the east: each arrow's head, a filled wedge wider than the shaft, points from where the
// ground (the pad) is higher to where it is lower (the ground's elevations at the corners read from its
// triangles). The ground's marker stands west of the pad, the pad's on it.
TEST_F(DemoLayout, ThePadsGradeMarkersPointTheWayTheGroundAndThePadFall) {
  ASSERT_EQ(problems, "") << transcript;
  const double south = layoutGroundAt(drawing.groundFaces, kLayoutPadX0, kLayoutPadY0);
  const double north = layoutGroundAt(drawing.groundFaces, kLayoutPadX0, kLayoutPadY1);
  ASSERT_FALSE(std::isnan(south) || std::isnan(north));
  ASSERT_NE(south, north);
  for (const bool onThePad : {false, true}) {
    const LayoutMark* head = nullptr;
    double shaft = 0.0;
    for (const LayoutMark& mark : drawing.marks) {
      if (mark.fill.size() != 4 || !layoutMatches("RVDEMOREDPOINTS/RvDbGradeMarker", drawing.owners[mark.owner]))
        continue;
      if ((mark.box.x0 > kLayoutPadX0) != onThePad) continue;
      const std::vector<AcGePoint2d>& q = mark.fill;
      if (q[1].isEqualTo(q[2])) head = &mark;
      else shaft = std::max(shaft, (q[0] - q[3]).length());
    }
    ASSERT_NE(head, nullptr) << "no arrow head " << (onThePad ? "on the pad" : "west of the pad");
    const std::vector<AcGePoint2d>& q = head->fill;
    const AcGePoint2d tip = q[1], base((q[0].x + q[3].x) / 2.0, (q[0].y + q[3].y) / 2.0);
    EXPECT_GT((q[0] - q[3]).length(), 2.0 * shaft);
    const AcGeVector2d falls = onThePad ? AcGeVector2d(1.0, 0.0) : AcGeVector2d(0.0, north < south ? 1.0 : -1.0);
    EXPECT_GT((tip - base).normal().dotProduct(falls), 0.99) << south << " to " << north;
  }
}

// The assembly's name reads beside the section view: at least half as high as the view's middle text.
TEST_F(DemoLayout, TheAssemblysNameIsAsLargeAsTheTextsBesideIt) {
  ASSERT_EQ(problems, "") << transcript;
  std::vector<double> view;
  const LayoutMark* name = nullptr;
  for (const LayoutMark& mark : drawing.marks) {
    if (mark.corners.empty()) continue;
    if (layoutMatches("RVDEMOSECTIONVIEW/RvDbSectionView", drawing.owners[mark.owner]))
      view.push_back(layoutTextHeight(mark));
    if (layoutMatches("RVDEMOASSEMBLY", drawing.owners[mark.owner]) && mark.text == "Дорога") name = &mark;
  }
  ASSERT_NE(name, nullptr);
  ASSERT_FALSE(view.empty());
  std::nth_element(view.begin(), view.begin() + view.size() / 2, view.end());
  EXPECT_GE(layoutTextHeight(*name), 0.5 * view[view.size() / 2]) << layoutDescribe(drawing, *name);
}

// The drawing writes its units of area and volume as units ("м²", "м³"), in every text: the statement of the
// earthwork, the materials list, the site plan's list; nowhere as letters and a digit ("м2", "м3").
TEST_F(DemoLayout, EveryAreaAndVolumeIsWrittenInSquareAndCubicMetres) {
  ASSERT_EQ(problems, "") << transcript;
  const std::regex letters("м[23]");
  int cubic = 0;
  for (const LayoutMark& mark : drawing.marks) {
    if (mark.corners.empty()) continue;
    EXPECT_FALSE(std::regex_search(mark.text, letters)) << layoutDescribe(drawing, mark);
    if (mark.text.find("м³") != std::string::npos) ++cubic;
  }
  EXPECT_GT(cubic, 2);
}

// Every section view of the group writes what an engineer reads off the design's section at its line, as the
// transcript gives the section's points (offset and elevation, left to right): the elevation at the axis; the
// offset and elevation of the left shoulder's edge and of each ditch's bottom (its corner nearer the road),
// without the offset's sign; the cross-fall of each segment of the road's top (the gentle run about the axis,
// no steeper than 1:10), per mille, to within the points' printed millimetres; and the slopes beyond it as 1:m,
// each of one of them.
TEST_F(DemoLayout, TheSectionViewsWriteTheDesignsElevationsCrossFallsSlopesAndDitches) {
  ASSERT_EQ(problems, "") << transcript;
  const std::vector<LayoutWindow> windows = layoutWindows();
  const std::map<int, std::string> views{{100, "sections-group"}, {200, "sections-200"}, {300, "sections-300"},
                                         {400, "sections-fill"},  {500, "sections-500"}, {600, "sections-600"},
                                         {700, "sections-700"},   {800, "sections-800"}, {900, "sections-900"},
                                         {1000, "sections-1000"}};
  const std::regex section(R"re(ПК ([0-9]+)\+([0-9]{2})\.00: на оси проект[^\n]*\n  проект:([^\n]*))re");
  int checked = 0;
  for (auto it = std::sregex_iterator(transcript.begin(), transcript.end(), section); it != std::sregex_iterator();
       ++it) {
    const int station = 100 * std::stoi((*it)[1]) + std::stoi((*it)[2]);
    ASSERT_EQ(views.count(station), 1u) << station;
    const auto window = std::find_if(windows.begin(), windows.end(),
                                     [&](const LayoutWindow& w) { return w.name == views.at(station); });
    ASSERT_NE(window, windows.end()) << views.at(station);
    std::vector<AcGePoint2d> points;
    std::istringstream list(std::regex_replace((*it)[3].str(), std::regex(";"), " "));
    for (double x, y; list >> x >> y;) points.emplace_back(x, y);
    ASSERT_GE(points.size(), 5u) << station;
    std::set<std::string> written;
    for (const LayoutMark& mark : drawing.marks)
      if (!mark.corners.empty() && mark.box.inside(window->box) &&
          layoutMatches("RVDEMOCROSSSECTIONS/RvDbCrossSection", drawing.owners[mark.owner]))
        written.insert(mark.text);
    // A text of one number, or of an offset and an elevation, near the values (the points are printed to
    // millimetres, the labels rounded to centimetres).
    const auto writes = [&](double elevation, std::optional<double> offset) {
      return std::any_of(written.begin(), written.end(), [&](const std::string& t) {
        std::smatch parts;
        if (offset) {
          return std::regex_match(t, parts, std::regex(R"re(([0-9.]+), ([0-9.]+))re")) &&
                 std::abs(std::stod(parts[1]) - *offset) <= 0.006 && std::abs(std::stod(parts[2]) - elevation) <= 0.006;
        }
        return std::regex_match(t, std::regex(R"re([0-9]+\.[0-9]{2})re")) &&
               std::abs(std::stod(t) - elevation) <= 0.006;
      });
    };
    const auto grade = [&](size_t i) { return (points[i + 1].y - points[i].y) / (points[i + 1].x - points[i].x); };
    size_t axis = 0;
    for (size_t i = 1; i < points.size(); ++i)
      if (std::abs(points[i].x) < std::abs(points[axis].x)) axis = i;
    size_t first = axis, last = axis;
    while (first > 0 && std::abs(grade(first - 1)) <= 0.1) --first;
    while (last + 1 < points.size() && std::abs(grade(last)) <= 0.1) ++last;
    EXPECT_TRUE(writes(points[axis].y, std::nullopt)) << station << ": the axis's " << points[axis].y;
    EXPECT_TRUE(writes(points[first].y, std::abs(points[first].x)))
        << station << ": the left shoulder's edge " << points[first].x << ", " << points[first].y;
    for (size_t i = first; i < last; ++i) {
      const double expected = 1000.0 * grade(i);
      // The printed millimetres of both ends over the segment's run, and the label's rounding.
      const double within = 1.0 / (points[i + 1].x - points[i].x) + 0.005;
      const bool found = std::any_of(written.begin(), written.end(), [&](const std::string& t) {
        return t.ends_with("‰") && std::abs(std::stod(t) - expected) <= within;
      });
      EXPECT_TRUE(found) << station << ": the cross-fall " << expected << "‰ of the top's segment " << i;
    }
    std::vector<double> slopes;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      if (i >= first && i < last) continue;
      if (std::abs(grade(i)) > 0.1) {
        slopes.push_back(1.0 / std::abs(grade(i)));
        continue;
      }
      const AcGePoint2d& bottom = i < first ? points[i + 1] : points[i];
      EXPECT_TRUE(writes(bottom.y, std::abs(bottom.x)))
          << station << ": the ditch's bottom " << bottom.x << ", " << bottom.y;
    }
    int ratios = 0;
    for (const std::string& t : written) {
      if (!t.starts_with("1:")) continue;
      ++ratios;
      const double m = std::stod(t.substr(2));
      EXPECT_TRUE(std::any_of(slopes.begin(), slopes.end(), [&](double s) { return std::abs(s - m) <= 0.05; }))
          << station << ": " << t;
    }
    EXPECT_GE(ratios, 1) << station;
    ++checked;
  }
  EXPECT_EQ(checked, 10);
}

// The site plan's list writes the unit of its areas as a unit ("м²"), not as letters and a digit ("м2.").
TEST_F(DemoLayout, TheSitePlansListWritesAreasInSquareMetres) {
  ASSERT_EQ(problems, "") << transcript;
  const std::regex letters("м2");
  int units = 0;
  for (const LayoutMark& mark : drawing.marks) {
    if (mark.corners.empty() || !layoutMatches("RVDEMOSITEPLAN", drawing.owners[mark.owner])) continue;
    EXPECT_FALSE(std::regex_search(mark.text, letters)) << layoutDescribe(drawing, mark);
    if (mark.text.find("м²") != std::string::npos) ++units;
  }
  EXPECT_GT(units, 0);
}

namespace {

// The relative luminance of a colour (0xRRGGBB) and the contrast ratio of two, as WCAG 2 defines them:
// each channel linearised from sRGB, weighted 0.2126, 0.7152 and 0.0722; (lighter + 0.05) / (darker + 0.05).
double layoutLuminance(Adesk::UInt32 rgb) {
  const auto linear = [](unsigned channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}
double layoutContrast(Adesk::UInt32 a, Adesk::UInt32 b) {
  const double la = layoutLuminance(a), lb = layoutLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast of a text with what it stands on: WCAG's enhanced contrast for text, 7:1.
constexpr double kLayoutLeastContrast = 7.0;

}  // namespace

// The marks of the site plan's grounds read on the fills of their hatches: each of their texts contrasts
// with the colour right behind it (the last filled area drawn before it that covers it, else the white
// paper) by at least kLayoutLeastContrast.
TEST_F(DemoLayout, TheSitePlansMarksContrastWithTheFillsTheyStandOn) {
  ASSERT_EQ(problems, "") << transcript;
  constexpr Adesk::UInt32 kPaper = 0xFFFFFF;
  int texts = 0;
  for (size_t t = 0; t < drawing.marks.size(); ++t) {
    const LayoutMark& text = drawing.marks[t];
    if (text.corners.empty() || !layoutMatches("RVDEMOSITEPLAN/AcDbMText", drawing.owners[text.owner])) continue;
    ++texts;
    const std::vector<AcGePoint2d> inner = layoutTextInner(text);
    Adesk::UInt32 behind = kPaper;
    for (size_t i = t; i-- > 0;) {
      const LayoutMark& fill = drawing.marks[i];
      if (fill.fill.size() < 3 || !fill.box.overlaps(text.box)) continue;
      if (!std::all_of(inner.begin(), inner.end(),
                       [&](const AcGePoint2d& p) { return layoutInsideConvex(fill.fill, p); }))
        continue;
      behind = fill.rgb;
      break;
    }
    EXPECT_GE(layoutContrast(text.rgb, behind), kLayoutLeastContrast)
        << layoutDescribe(drawing, text) << " in " << std::hex << text.rgb << " on " << behind;
  }
  EXPECT_GE(texts, 11);
}

// The geological section's profile view "Разрез 1-1" has its grid at round stations: each station its top
// axis writes is a whole number of tens of metres, and the boreholes' stations (0, 100 and 200 m along the
// section line) are among them.
TEST_F(DemoLayout, TheGeologicalSectionsGridStandsAtRoundStations) {
  ASSERT_EQ(problems, "") << transcript;
  const std::regex station("^(-?)([0-9]+)\\+([0-9]{2}\\.[0-9]{2})$");
  std::set<double> written;
  for (const LayoutMark& mark : drawing.marks) {
    std::smatch parts;
    if (mark.corners.empty() || !layoutMatches("RVDEMOGEOLOGY/RvDbProfileView", drawing.owners[mark.owner]) ||
        !std::regex_match(mark.text, parts, station))
      continue;
    const double metres = (parts[1] == "-" ? -1.0 : 1.0) * (100.0 * std::stod(parts[2]) + std::stod(parts[3]));
    EXPECT_EQ(std::remainder(metres, 10.0), 0.0) << layoutDescribe(drawing, mark);
    written.insert(metres);
  }
  for (double borehole : {0.0, 100.0, 200.0}) EXPECT_EQ(written.count(borehole), 1u) << borehole;
}

// The boreholes' names in the geological section's profile view "Разрез 1-1", above their mouths, are
// crossed by no line of the view (the grid line of a borehole at a round station runs up through its name)
// unless a mask under the name hides it.
TEST_F(DemoLayout, TheGeologicalSectionsBoreholeNamesAreClearOfItsGrid) {
  ASSERT_EQ(problems, "") << transcript;
  const std::regex name("^С-[0-9]+$");
  int names = 0;
  for (size_t t = 0; t < drawing.marks.size(); ++t) {
    const LayoutMark& text = drawing.marks[t];
    if (text.corners.empty() || !layoutMatches("RVDEMOGEOLOGY/RvDbGeologySection", drawing.owners[text.owner]) ||
        !std::regex_match(text.text, name))
      continue;
    ++names;
    for (size_t l = 0; l < drawing.marks.size(); ++l) {
      const LayoutMark& line = drawing.marks[l];
      const LayoutOwner& owner = drawing.owners[line.owner];
      if (!line.stroke || !line.box.overlaps(text.box) || !layoutMatches("RVDEMOGEOLOGY/RvDbProfileView", owner))
        continue;
      if (layoutLineCrossesText(line, text) && !layoutMaskedUnderText(drawing.marks, l, t))
        ADD_FAILURE() << layoutDescribe(drawing, line) << "  across  " << layoutDescribe(drawing, text);
    }
  }
  EXPECT_GE(names, 3);
}

// After the whole drawing is drawn no style holds anything of a draw: every draw state of every style of
// the drawing (its labels' marker styles, the profile views' and section views' styles, the station-data,
// horizontal-geometry, vertical-geometry and profile-data bands, the corridor code style sets) is at rest,
// neither held by a draw that has not ended nor written while no draw held it.
TEST_F(DemoLayout, NoStyleKeepsTheStateOfADrawAfterTheDraw) {
  ASSERT_EQ(problems, "") << transcript;
  for (const char* owner : {"RvDbMarkerStyle", "RvDbProfileViewStyle", "RvDbSectionViewStyle",
                            "RvDbProfileViewBandStyleSD", "RvDbProfileViewBandStyleHG", "RvDbProfileViewBandStyleVG",
                            "RvDbProfileViewBandStyleProfile", "RvDbCorridorCodeStyleSet"}) {
    EXPECT_NE(std::find(drawStateOwners.begin(), drawStateOwners.end(), owner), drawStateOwners.end()) << owner;
  }
  std::string held;
  for (const std::string& owner : drawStatesHeld) held += owner + "\n";
  EXPECT_EQ(held, "");
}
