// The host program's drawing steps.
#include "rvhostDrawing.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <utility>

#include "acadstrc.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "gisvg.h"
#include "rvdbaudit.h"
#include "rvfile.h"
#include "rvimage.h"
#include "rvobjectname.h"
#include "rvtext.h"

namespace {

std::string statusText(Acad::ErrorStatus es) { return rv::toUtf8(acadErrorStatusText(es)); }

// Why the last file write failed, in words (rv::fileWriteReason), with what replaces a read-only file.
std::string fileWriteWords(bool withErrorName) {
  const std::string reason = rv::fileWriteReason(withErrorName);
  return rv::lastFileWrite().readOnly ? reason + ", replaced only with --replace-read-only" : reason;
}

// Why a file write of the drawing failed, in words with the status beside them; the status alone when
// the failure came before the file was written.
std::string writeFailure(Acad::ErrorStatus es) {
  const std::string reason = fileWriteWords(false);
  return reason.empty() ? statusText(es) : reason + " (" + statusText(es) + ")";
}

// Why a drawing file could not be opened, in words with the status beside them.
std::string openFailure(const std::u16string& path, Acad::ErrorStatus es) {
  std::string words = rvhostInputFault(path, true);
  if (words.empty()) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(rv::osPath(path), ec);
    if (es == Acad::eOutOfMemory && !ec) words = "too large to open: " + std::to_string(size) + " bytes";
    else if (es == Acad::eFileAccessErr || es == Acad::eFileNotFound) words = "the file cannot be read";
    else if (!rvdbReadFailure().empty()) words = rv::toUtf8(rvdbReadFailure());
    else words = "not a drawing this host reads";
  }
  return words + " (" + statusText(es) + ")";
}

// Why a picture could not be written: in words with the system's error name, or nothing when it failed
// before its file was written.
std::string pictureFailure(const std::u16string& path) {
  const std::string reason = fileWriteWords(true);
  return "picture not written: " + rv::shownText(path) + (reason.empty() ? "" : ": " + reason);
}

std::string handleText(const AcDbHandle& handle) {
  ACHAR buffer[32] = {};
  if (!handle.getIntoAsciiBuffer(buffer, sizeof buffer / sizeof buffer[0])) return "?";
  return rv::toUtf8(buffer);
}

// Appends an entity to model space; the entity is the block's from then on, or deleted when refused.
bool appendToModelSpace(AcDbDatabase* db, AcDbEntity* entity, std::string& error) {
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) {
    delete entity;
    error = "model space cannot be opened: " + statusText(es);
    return false;
  }
  es = space->appendAcDbEntity(entity);
  space->close();
  if (es != Acad::eOk) {
    delete entity;
    error = "entity not added: " + statusText(es);
    return false;
  }
  entity->close();
  return true;
}

}  // namespace

AcApDocument* rvhostNewDrawing(std::string& error) {
  AcApDocument* doc = nullptr;
  Acad::ErrorStatus es = acDocManager->newDocument(doc);
  if (es != Acad::eOk || doc == nullptr) {
    error = "no new drawing: " + statusText(es);
    return nullptr;
  }
  return doc;
}

std::string rvhostInputFault(const std::u16string& path, bool readWhole) {
  const std::string osPath = rv::osPath(path);
  struct stat st;
  if (::stat(osPath.c_str(), &st) != 0) {
    if (errno == EACCES) return "no permission to open the folder";
    if (errno == ELOOP) return "a loop of symbolic links, not a file";
    if (errno == ENAMETOOLONG) return "the name is longer than the file system takes";
    if (errno == ENOTDIR) {
      const std::string inTheWay = rv::notAFolderOnPath(std::filesystem::path(osPath).parent_path().string());
      if (!inTheWay.empty()) return "the folder does not exist: " + inTheWay;
    }
    const std::filesystem::path parent = std::filesystem::path(osPath).parent_path();
    std::error_code ec;
    return parent.empty() || std::filesystem::is_directory(parent, ec) ? "no such file" : "the folder does not exist";
  }
  if (S_ISDIR(st.st_mode)) return "a folder, not a file";
  if (S_ISFIFO(st.st_mode)) return "a FIFO, not a file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device, not a file";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (::access(osPath.c_str(), R_OK) != 0) return "no permission to read the file";
  if (readWhole && static_cast<unsigned long long>(st.st_size) > rv::memoryLimit()) {
    return "too large to open: " + std::to_string(st.st_size) + " bytes (the host may take " +
           std::to_string(rv::memoryLimit()) + ")";
  }
  return std::string();
}

AcApDocument* rvhostOpenDrawing(const std::u16string& path, std::string& error) {
  // What the file is is looked at before it is opened: a FIFO or a device is not waited on.
  if (const std::string fault = rvhostInputFault(path, true); !fault.empty()) {
    const bool nothing = fault == "no such file" || fault.starts_with("the folder does not exist") ||
                         fault.starts_with("a loop of") || fault.starts_with("the name is longer");
    const Acad::ErrorStatus es = nothing                          ? Acad::eFileNotFound
                                 : fault.starts_with("too large") ? Acad::eOutOfMemory
                                                                  : Acad::eFileAccessErr;
    error = "drawing not opened: " + rv::shownText(path) + ": " + fault + " (" + statusText(es) + ")";
    return nullptr;
  }
  AcApDocument* doc = nullptr;
  // A drawing the audit repaired opens too; the drawing's open report says what was done.
  Acad::ErrorStatus es = acDocManager->openDocument(path.c_str(), doc);
  if ((es != Acad::eOk && es != Acad::eDwgObjectImproperlyRead) || doc == nullptr) {
    error = "drawing not opened: " + rv::shownText(path) + ": " + openFailure(path, es);
    return nullptr;
  }
  return doc;
}

void rvhostCloseDrawing(AcApDocument* doc) {
  if (doc != nullptr) acDocManager->closeDocument(doc);
}

bool rvhostAddDemoEntities(AcDbDatabase* db, std::string& error) {
  constexpr double kPi = std::numbers::pi;
  if (!appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)), error)) return false;
  // A half circle over the line's right half.
  if (!appendToModelSpace(db, new AcDbArc(AcGePoint3d(75, 0, 0), 25.0, 0.0, kPi), error)) return false;
  auto* circle = new AcDbCircle(AcGePoint3d(25, 25, 0), AcGeVector3d::kZAxis, 15.0);
  circle->setColorIndex(1);
  if (!appendToModelSpace(db, circle, error)) return false;
  // A closed outline below the line whose last side bulges out to the left into a half circle (bulge -1:
  // clockwise from the lower left corner to the upper one).
  auto* outline = new AcDbPolyline();
  outline->addVertexAt(0, AcGePoint2d(0, -10));
  outline->addVertexAt(1, AcGePoint2d(100, -10));
  outline->addVertexAt(2, AcGePoint2d(100, -40));
  outline->addVertexAt(3, AcGePoint2d(0, -40), -1.0);
  outline->setClosed(true);
  outline->setColorIndex(5);
  if (!appendToModelSpace(db, outline, error)) return false;
  auto* text = new AcDbText(AcGePoint3d(10, -30, 0), u"Чертёж", db->textstyle(), 5.0);
  text->setColorIndex(3);
  return appendToModelSpace(db, text, error);
}

std::vector<std::string> rvhostListObjects(AcDbDatabase* db) {
  std::vector<std::string> lines;
  for (const AcDbObjectId& id : db->objectIds()) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || object == nullptr) {
      lines.push_back("? " + handleText(id.handle()) + " (owner ?)");
      continue;
    }
    lines.push_back(rv::toUtf8(object->isA()->name()) + " " + handleText(object->handle()) + " (owner " +
                    handleText(object->ownerId().handle()) + ")");
    object->close();
  }
  return lines;
}

namespace {

// The class an object is listed under: its own, or for a proxy the class it stands for.
std::u16string summaryClass(const AcDbObject* object) {
  if (const AcDbProxyObject* proxy = AcDbProxyObject::cast(object)) return proxy->originalClassName();
  if (const AcDbProxyEntity* proxy = AcDbProxyEntity::cast(object)) return proxy->originalClassName();
  return object->isA()->name();
}

bool isHostClass(const std::u16string& name) { return name.rfind(u"AcDb", 0) == 0; }

std::u16string summaryName(const AcDbObject* object) {
  const RvDbObjectNamePE* names = RvDbObjectNamePE::cast(object->x(RvDbObjectNamePE::desc()));
  return names != nullptr ? names->objectName(object) : std::u16string();
}

// A class of the system's objects: its count and its names in the order met, each with its count.
struct SummaryClass {
  int count = 0;
  std::vector<std::pair<std::u16string, int>> names;
  void add(const std::u16string& name) {
    ++count;
    if (name.empty()) return;
    for (auto& [known, times] : names) {
      if (known != name) continue;
      ++times;
      return;
    }
    names.emplace_back(name, 1);
  }
  std::string line(const std::u16string& className) const {
    std::string text = rv::toUtf8(className);
    text.resize(std::max<size_t>(text.size() + 1, 32), ' ');
    text += std::to_string(count);
    for (size_t i = 0; i < names.size(); ++i) {
      text += i == 0 ? "  " : ", ";
      text += rv::toUtf8(names[i].first);
      if (names[i].second > 1) text += " (" + std::to_string(names[i].second) + ")";
    }
    return text;
  }
};

}  // namespace

RvhostSummary rvhostSummary(AcDbDatabase* db) {
  std::map<std::u16string, SummaryClass> classes;
  std::map<std::u16string, int> hostEntities;
  int systemCount = 0;
  int hostCount = 0;
  int unreadable = 0;
  for (const AcDbObjectId& id : db->objectIds()) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || object == nullptr) {
      ++unreadable;
      continue;
    }
    const std::u16string className = summaryClass(object);
    if (!isHostClass(className)) {
      ++systemCount;
      classes[className].add(summaryName(object));
    } else {
      ++hostCount;
      if (object->isKindOf(AcDbEntity::desc()) && object->ownerId() == db->modelSpaceId()) ++hostEntities[className];
    }
    object->close();
  }
  RvhostSummary summary;
  summary.total = std::to_string(systemCount + hostCount) + " objects: " + std::to_string(systemCount) +
                  " of the system's in " + std::to_string(classes.size()) + " classes, " + std::to_string(hostCount) +
                  " of the host's";
  if (unreadable > 0) summary.total += ", " + std::to_string(unreadable) + " not readable";
  for (const auto& [className, entry] : classes) summary.classes.push_back(entry.line(className));
  const char* separator = "";
  for (const auto& [className, count] : hostEntities) {
    summary.entities += separator + rv::toUtf8(className) + " " + std::to_string(count);
    separator = ", ";
  }
  return summary;
}

bool rvhostRegenerate(AcDbDatabase* db, RvGiDisplayList& list, std::string& error, double deviation) {
  // The picture is a plot on white paper: what is drawn in the background colour (masks behind texts,
  // backgrounds under hatches) is drawn in the paper's white, as the entities ask the context.
  RvGiRecordingOptions options;
  options.plotGeneration = true;
  if (deviation > 0.0) options.deviation = deviation;
  const Acad::ErrorStatus es = rvgiDrawModelSpace(db, list, options);
  if (es == Acad::eOk) return true;
  error = "model space cannot be opened: " + statusText(es);
  return false;
}

namespace {

// What the picture asks of a layer; read once for each layer of a picture, which asks for every
// primitive.
struct RvhostLayerLook {
  AcCmEntityColor color;
  bool shown = true;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
  AcDbObjectId lineTypeId;
};

class RvhostLayerLooks {
public:
  const RvhostLayerLook& of(const AcDbObjectId& layerId) {
    auto [it, added] = mLooks.try_emplace(layerId);
    if (!added) return it->second;
    RvhostLayerLook& look = it->second;
    look.color.setColorIndex(7);
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return look;
    look.color = layer->entityColor();
    look.shown = !layer->isOff() && !layer->isFrozen();
    look.lineWeight = layer->lineWeight();
    look.lineTypeId = layer->linetypeObjectId();
    layer->close();
    return look;
  }

private:
  std::map<AcDbObjectId, RvhostLayerLook> mLooks;
};

// The line type an entity's line type id names, open for read: the layer's for the ByLayer line type and
// for none; null when it cannot be opened.
AcDbLinetypeTableRecord* rvhostOpenLineType(const AcDbObjectId& lineTypeId, RvhostLayerLooks& looks,
                                            const AcDbObjectId& layerId) {
  const AcDbObjectId layers = looks.of(layerId).lineTypeId;
  AcDbLinetypeTableRecord* lineType = nullptr;
  if (acdbOpenObject(lineType, lineTypeId.isNull() ? layers : lineTypeId, AcDb::kForRead) != Acad::eOk) return nullptr;
  if (lineTypeId == lineType->database()->byLayerLinetype() && !layers.isNull()) {
    lineType->close();
    if (acdbOpenObject(lineType, layers, AcDb::kForRead) != Acad::eOk) return nullptr;
  }
  return lineType;
}

// The dashes of a line type (rvhostOpenLineType).
std::vector<double> rvhostDashes(const AcDbObjectId& lineTypeId, RvhostLayerLooks& looks, const AcDbObjectId& layerId) {
  AcDbLinetypeTableRecord* lineType = rvhostOpenLineType(lineTypeId, looks, layerId);
  if (lineType == nullptr) return {};
  std::vector<double> dashes;
  for (int i = 0; i < lineType->numDashes(); ++i) dashes.push_back(lineType->dashLengthAt(i));
  lineType->close();
  return dashes;
}

// The text elements of the same line type, with where each stands in its pattern.
std::vector<RvGiSvgOptions::LineTypeText> rvhostLineTypeTexts(const AcDbObjectId& lineTypeId, RvhostLayerLooks& looks,
                                                              const AcDbObjectId& layerId) {
  AcDbLinetypeTableRecord* lineType = rvhostOpenLineType(lineTypeId, looks, layerId);
  if (lineType == nullptr) return {};
  std::vector<RvGiSvgOptions::LineTypeText> texts;
  double length = 0.0;
  std::vector<double> ends;  // of each dash: an element stands at the end of the dash it follows
  for (int i = 0; i < lineType->numDashes(); ++i) {
    length += std::fabs(lineType->dashLengthAt(i));
    ends.push_back(length);
  }
  for (const AcDbLinetypeTableRecord::TextElement& e : lineType->textElements())
    texts.push_back({ends[size_t(e.dash)], length, e.text, e.scale, e.x, e.y, e.rotation, e.absolute});
  lineType->close();
  return length > 0 ? texts : std::vector<RvGiSvgOptions::LineTypeText>();
}

// The picture's settings: colours, line types and line weights by layer, dashes by line type, from the
// drawing's tables; layers that are off or frozen are not drawn.
RvGiSvgOptions rvhostPictureOptions() {
  RvGiSvgOptions options;
  auto looks = std::make_shared<RvhostLayerLooks>();
  options.layerColor = [looks](const AcDbObjectId& layerId) { return looks->of(layerId).color; };
  options.layerShown = [looks](const AcDbObjectId& layerId) { return looks->of(layerId).shown; };
  options.layerLineWeight = [looks](const AcDbObjectId& layerId) { return looks->of(layerId).lineWeight; };
  options.lineTypePattern = [looks](const AcDbObjectId& lineTypeId, const AcDbObjectId& layerId) {
    return rvhostDashes(lineTypeId, *looks, layerId);
  };
  options.lineTypeTexts = [looks](const AcDbObjectId& lineTypeId, const AcDbObjectId& layerId) {
    return rvhostLineTypeTexts(lineTypeId, *looks, layerId);
  };
  return options;
}

// The chord height a picture allows its curves: half a pixel at its scale (pixels a drawing unit), never
// coarser than a regeneration's default.
double rvhostPictureDeviation(double pixelsPerUnit) {
  const double fallback = RvGiRecordingOptions().deviation, half = 0.5 / pixelsPerUnit;
  return half > 0.0 && std::isfinite(half) ? std::min(half, fallback) : fallback;
}

// Model space drawn for a picture of all of it, fitted to `options`: drawn, and drawn again finer when the
// scale the picture fits it at asks for it.
bool rvhostRegenerateFitted(AcDbDatabase* db, RvGiDisplayList& list, std::string& error,
                            const RvGiSvgOptions& options) {
  if (!rvhostRegenerate(db, list, error)) return false;
  AcGePoint3d lo, hi;
  if (!list.extents(lo, hi)) return true;
  const double dx = hi.x - lo.x, dy = hi.y - lo.y;
  double scale = 0.0;
  if (dx > 0.0) scale = std::max(1.0, options.width - 2.0 * options.margin) / dx;
  if (dy > 0.0 && (scale == 0.0 || dy * scale > options.maxHeight - 2.0 * options.margin))
    scale = std::max(1.0, options.maxHeight - 2.0 * options.margin) / dy;
  const double deviation = rvhostPictureDeviation(scale);
  if (!(deviation < RvGiRecordingOptions().deviation)) return true;
  list.clear();
  return rvhostRegenerate(db, list, error, deviation);
}

}  // namespace

bool rvhostPicture(AcDbDatabase* db, std::string& svg, std::string& error) {
  RvGiDisplayList list;
  const RvGiSvgOptions options = rvhostPictureOptions();
  if (!rvhostRegenerateFitted(db, list, error, options)) return false;
  svg = rvgiToSvg(list, options);
  return true;
}

bool rvhostPicturePng(AcDbDatabase* db, const std::u16string& path, std::string& error) {
  RvGiDisplayList list;
  if (!rvhostRegenerateFitted(db, list, error, rvhostPictureOptions())) return false;
  rv::forgetFileWrite();
  if (rvgiWritePng(list, path.c_str(), rvhostPictureOptions())) return true;
  error = pictureFailure(path);
  return false;
}

bool rvhostWindowPicture(AcDbDatabase* db, const RvhostWindow& window, const std::u16string& path, std::string& error) {
  RvGiSvgOptions options = rvhostPictureOptions();
  // 2000 pixels wide however tall the window: its height follows.
  options.width = 2000.0;
  options.maxHeight = std::numeric_limits<double>::infinity();
  RvGiDisplayList list;
  const double pixelsPerUnit = (options.width - 2.0 * options.margin) / (window.x1 - window.x0);
  if (!rvhostRegenerate(db, list, error, rvhostPictureDeviation(pixelsPerUnit))) return false;
  const RvGiDisplayList shown = rvhostWindowList(list, window);
  const bool png = rvhostNamedPng(path);
  if (png) {
    const double height =
        std::ceil((window.y1 - window.y0) * ((options.width - 2.0 * options.margin) / (window.x1 - window.x0)) +
                  2.0 * options.margin);
    if (!(height <= kRvImageMaxSide) || options.width * height > static_cast<double>(kRvImageMaxPixels)) {
      error = "picture not written: " + rv::shownText(path) + ": the window is too tall for a PNG picture " +
              "2000 pixels wide (" + (std::isfinite(height) ? std::to_string(static_cast<long long>(height)) : "inf") +
              " pixels high; at most " + std::to_string(std::min<int64_t>(kRvImageMaxSide, kRvImageMaxPixels / 2000)) +
              ")";
      return false;
    }
  }
  rv::forgetFileWrite();
  if (png ? rvgiWritePng(shown, path.c_str(), options) : rvgiWriteSvg(shown, path.c_str(), options)) return true;
  error = pictureFailure(path);
  return false;
}

bool rvhostSaveDrawing(AcDbDatabase* db, const std::u16string& path, std::string& error) {
  rv::forgetFileWrite();
  Acad::ErrorStatus es = db->saveAs(path.c_str());
  if (es != Acad::eOk) {
    error = "drawing not saved: " + rv::shownText(path) + ": " + writeFailure(es);
    return false;
  }
  return true;
}

bool rvhostWriteDxf(AcDbDatabase* db, const std::u16string& path, std::string& error) {
  rv::forgetFileWrite();
  Acad::ErrorStatus es = db->dxfOut(path.c_str());
  if (es != Acad::eOk) {
    error = "DXF not written: " + rv::shownText(path) + ": " + writeFailure(es);
    return false;
  }
  return true;
}

bool rvhostWriteFile(const std::u16string& path, const std::string& text, std::string& error) {
  if (rv::replaceFileWhole(rv::osPath(path), text)) return true;
  error = pictureFailure(path);
  return false;
}

bool rvhostNamedPng(const std::u16string& path) {
  return path.size() > 4 && rv::compareNoCase(std::u16string_view(path).substr(path.size() - 4), u".png") == 0;
}

std::u16string rvhostReopenedName(const std::u16string& path) {
  const size_t slash = path.find_last_of(u"/\\");
  const size_t dot = path.find_last_of(u'.');
  const bool hasExtension =
      dot != std::u16string::npos && dot > 0 && (slash == std::u16string::npos || dot > slash + 1);
  if (!hasExtension) return path + u"-reopened";
  return path.substr(0, dot) + u"-reopened" + path.substr(dot);
}
