#include "CTpDataTrait.h"

#include <cmath>
#include <string>

#include "CTpDataTraitCmd.h"
#include "RvTcDataFiling.h"
#include "dbsymutl.h"
#include "rvdwgtext.h"
#include "rvdbaudit.h"
#include "rvdxfgroups.h"
#include "rvtext.h"

using namespace rvtcfile;

namespace {

// How many numbers the number form takes for a code: at least `fewest`, at most `most`, and an even
// count when `pairs` is set.
struct TraitNumberCount {
  int fewest;
  int most;
  bool pairs;
};
constexpr int kTraitAnyCount = 1 << 30;
constexpr int kTraitLastCode = 23;
constexpr TraitNumberCount kTraitNumberCounts[kTraitLastCode + 1] = {
    {-1, -1, false},            // 0: no command
    {2, 2, false},              // 1: origin
    {4, 4, false},              // 2: rectangular border
    {3, 3, false},              // 3: circular border
    {0, 0, false},              // 4: no border
    {0, 2, false},              // 5
    {0, 1, false},              // 6: fill
    {0, 1, false},              // 7: width
    {0, 1, false},              // 8: colour index
    {2, 2, false},              // 9: move to
    {4, kTraitAnyCount, true},  // 10: line
    {2, kTraitAnyCount, true},  // 11: line from the current point
    {4, kTraitAnyCount, true},  // 12: polygon
    {2, kTraitAnyCount, true},  // 13: polygon from the current point
    {3, 3, false},              // 14: circle
    {1, 1, false},              // 15
    {5, 5, false},              // 16: arc
    {3, 3, false},              // 17
    {6, 6, false},              // 18
    {4, 4, false},              // 19
    {3, 3, false},              // 20: text
    {1, 1, false},              // 21
    {0, 0, false},              // 22: text style
    {1, 1, false},              // 23: upright texts
};

bool traitCountFits(int code, int count) {
  if (code < 1 || code > kTraitLastCode) return false;
  const TraitNumberCount& fit = kTraitNumberCounts[code];
  return count >= fit.fewest && count <= fit.most && (!fit.pairs || count % 2 == 0);
}

// The colour index a trait takes without a number (by layer), and the largest it takes.
constexpr double kTraitColorByLayer = 256.0;

std::unique_ptr<CTpDataTraitCmd> copyTraitCommand(const std::unique_ptr<CTpDataTraitCmd>& command) {
  return std::make_unique<CTpDataTraitCmd>(*command);
}

}  // namespace

CTpDataTrait::CTpDataTrait() : m_leftBottom(-0.5, -0.5), m_rightTop(0.5, 0.5) {}

CTpDataTrait::CTpDataTrait(const CTpDataTrait& other)
    : CTpDataBase(other),
      m_name(other.m_name),
      m_origin(other.m_origin),
      m_borderType(other.m_borderType),
      m_centre(other.m_centre),
      m_radius(other.m_radius),
      m_leftBottom(other.m_leftBottom),
      m_rightTop(other.m_rightTop) {
  for (const auto& command : other.m_commands) m_commands.push_back(copyTraitCommand(command));
}

CTpDataTrait& CTpDataTrait::operator=(const CTpDataTrait& other) {
  if (this == &other) return *this;
  m_commands.clear();
  m_name = other.m_name;
  m_origin = other.m_origin;
  m_borderType = other.m_borderType;
  m_centre = other.m_centre;
  m_radius = other.m_radius;
  m_leftBottom = other.m_leftBottom;
  m_rightTop = other.m_rightTop;
  for (const auto& command : other.m_commands) m_commands.push_back(copyTraitCommand(command));
  return *this;
}

CTpDataTrait::~CTpDataTrait() = default;

int CTpDataTrait::SetName(const CString& name) {
  if (name.IsEmpty() || acdbSymUtil()->validateSymbolName(name, false) != Acad::eOk) return 0;
  m_name = name;
  return 1;
}

int CTpDataTrait::AddCommand(const int& code, const AcArray<double>& numbers) {
  const int count = numbers.length();
  if (!traitCountFits(code, count)) return 0;
  switch (code) {
    case kCmdBorderRectangle:
      m_leftBottom.set(numbers[0], numbers[1]);
      m_rightTop.set(numbers[2], numbers[3]);
      m_borderType = kBorderRectangle;
      return 1;
    case kCmdBorderCircle:
      m_centre.set(numbers[0], numbers[1]);
      m_radius = numbers[2];
      m_borderType = kBorderCircle;
      return 1;
    case kCmdBorderNone: m_borderType = kBorderNone; return 1;
    case kCmdFill: {
      // The number truncated toward zero must be 0 or 1 (NaN is neither).
      const double flag = count == 0 ? 0.0 : std::trunc(numbers[0]);
      if (!(flag == 0.0 || flag == 1.0)) return 0;
      m_commands.push_back(std::make_unique<CTpDataTraitCmd>(code, CTpDataTraitCmd::kKindFlag, std::int64_t(flag)));
      return 1;
    }
    case kCmdWidth: {
      const double width = count == 0 ? 0.0 : numbers[0];
      if (!(width >= 0.0) || !std::isfinite(width)) return 0;
      m_commands.push_back(std::make_unique<CTpDataTraitCmd>(code, width));
      return 1;
    }
    case kCmdColor: {
      // Negative numbers and NaN are refused; the rest truncated must not exceed 256.
      const double color = count == 0 ? kTraitColorByLayer : numbers[0];
      if (!(color >= 0.0) || std::trunc(color) > kTraitColorByLayer) return 0;
      m_commands.push_back(
          std::make_unique<CTpDataTraitCmd>(code, CTpDataTraitCmd::kKindUInt16, std::int64_t(std::trunc(color))));
      return 1;
    }
    case kCmdOrigin: m_origin.set(numbers[0], numbers[1]); break;
    default: break;
  }
  m_commands.push_back(std::make_unique<CTpDataTraitCmd>(code, numbers));
  return 1;
}

int CTpDataTrait::AddCommand(const int& code, void* record) {
  if (record == nullptr) return 0;
  switch (code) {
    case kCmdText:
      m_commands.push_back(std::make_unique<CTpDataTraitCmd>(code, *static_cast<const CTpDataTraitText*>(record)));
      return 1;
    case kCmdTextStyle:
      m_commands.push_back(std::make_unique<CTpDataTraitCmd>(code, *static_cast<const CTpDataTraitTextStyle*>(record)));
      return 1;
    case kCmdUpright: {
      const auto flag = static_cast<Adesk::UInt32>(*static_cast<const Adesk::Int32*>(record));
      if (flag > 1) return 0;
      m_commands.push_back(std::make_unique<CTpDataTraitCmd>(code, CTpDataTraitCmd::kKindFlag, std::int64_t(flag)));
      return 1;
    }
    default: return 0;
  }
}

const CTpDataTraitCmd* CTpDataTrait::GetCommand(int index) const {
  if (index < 0 || index >= GetCountCommand()) return nullptr;
  return m_commands[static_cast<size_t>(index)].get();
}

void CTpDataTrait::GetBorder(AcGePoint2d& leftBottom, AcGePoint2d& rightTop) const {
  leftBottom = m_leftBottom;
  rightTop = m_rightTop;
}

AcGePoint2d CTpDataTrait::getBoundLeftBottom() const {
  if (m_borderType == kBorderRectangle) return m_leftBottom;
  if (m_borderType == kBorderCircle) return AcGePoint2d(m_centre.x - m_radius, m_centre.y - m_radius);
  return AcGePoint2d(0.0, 0.0);
}

AcGePoint2d CTpDataTrait::getBoundRightTop() const {
  if (m_borderType == kBorderRectangle) return m_rightTop;
  if (m_borderType == kBorderCircle) return AcGePoint2d(m_centre.x + m_radius, m_centre.y + m_radius);
  return AcGePoint2d(0.0, 0.0);
}

Acad::ErrorStatus CTpDataTrait::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeString(m_name);
  filer->writePoint2d(m_origin);
  filer->writeUInt8(static_cast<Adesk::UInt8>(m_borderType));
  filer->writePoint2d(m_centre);
  filer->writeDouble(m_radius);
  filer->writePoint2d(m_leftBottom);
  filer->writePoint2d(m_rightTop);
  filer->writeInt16(static_cast<Adesk::Int16>(m_commands.size()));
  for (const auto& command : m_commands)
    if (command->dwgOutFields(filer) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataTrait::dwgInFields(AcDbDwgFiler* filer) {
  m_commands.clear();
  Adesk::UInt8 border = 0;
  Adesk::Int16 count = 0;
  if (!rvdbReadDwgText(filer, m_name) || filer->readMeasure(&m_origin) != Acad::eOk ||
      filer->readUInt8(&border) != Acad::eOk) {
    return readFailure(filer);
  }
  // A rectangle, a circle or no border: another is damage, set to a rectangle and said by the audit.
  if (border != kBorderRectangle && border != kBorderCircle && border != kBorderNone) {
    if (!rvdbMendValue(filer, u"a sign's border type " + rv::fromUtf8(std::to_string(border)) +
                                  u", which is none; set to 1 (a rectangle)"))
      return Acad::eDwgObjectImproperlyRead;
    border = kBorderRectangle;
  }
  m_borderType = border;
  if (filer->readMeasure(&m_centre) != Acad::eOk || filer->readFinite(&m_radius) != Acad::eOk ||
      filer->readMeasure(&m_leftBottom) != Acad::eOk || filer->readMeasure(&m_rightTop) != Acad::eOk ||
      filer->readInt16(&count) != Acad::eOk) {
    return readFailure(filer);
  }
  const bool read = readChildren(
      count, [] { return std::make_unique<CTpDataTraitCmd>(); },
      [filer](CTpDataTraitCmd& command) { return command.dwgInFields(filer); },
      [this](std::unique_ptr<CTpDataTraitCmd> command) { m_commands.push_back(std::move(command)); });
  return read ? filer->filerStatus() : readFailure(filer);
}

Acad::ErrorStatus CTpDataTrait::dxfOutFields(AcDbDxfFiler* filer) const {
  filer->writeString(AcDb::DxfCode(kGroupText), m_name);
  filer->writeInt16(AcDb::DxfCode(kGroupInt16), static_cast<Adesk::Int16>(m_borderType));
  if (m_borderType == kBorderRectangle) {
    filer->writePoint2d(AcDb::DxfCode(kGroupPoint), m_leftBottom);
    filer->writePoint2d(AcDb::DxfCode(kGroupPoint), m_rightTop);
  } else if (m_borderType == kBorderCircle) {
    filer->writePoint2d(AcDb::DxfCode(kGroupPoint), m_centre);
    filer->writeDouble(AcDb::DxfCode(kGroupReal), m_radius);
  }
  filer->writePoint2d(AcDb::DxfCode(kGroupPoint), m_origin);
  filer->writeInt16(AcDb::DxfCode(kGroupInt16), static_cast<Adesk::Int16>(m_commands.size()));
  for (const auto& command : m_commands)
    if (command->dxfOutFields(filer) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataTrait::dxfInFields(AcDbDxfFiler* filer) {
  m_commands.clear();
  Adesk::Int32 border = 0;
  if (!rvdbReadDxfText(filer, kGroupText, m_name) || !rvdbReadDxfInt(filer, kGroupInt16, border))
    return readFailure(filer);
  m_borderType = border;
  if (m_borderType == kBorderRectangle) {
    if (!rvdbReadDxfPoint2d(filer, kGroupPoint, m_leftBottom) || !rvdbReadDxfPoint2d(filer, kGroupPoint, m_rightTop))
      return readFailure(filer);
  } else if (m_borderType == kBorderCircle) {
    if (!rvdbReadDxfPoint2d(filer, kGroupPoint, m_centre) || !rvdbReadDxfReal(filer, kGroupReal, m_radius))
      return readFailure(filer);
  }
  Adesk::Int32 count = 0;
  if (!rvdbReadDxfPoint2d(filer, kGroupPoint, m_origin) || !rvdbReadDxfInt(filer, kGroupInt16, count))
    return readFailure(filer);
  const bool read = readChildren(
      count, [] { return std::make_unique<CTpDataTraitCmd>(); },
      [filer](CTpDataTraitCmd& command) { return command.dxfInFields(filer); },
      [this](std::unique_ptr<CTpDataTraitCmd> command) { m_commands.push_back(std::move(command)); });
  return read ? filer->filerStatus() : readFailure(filer);
}
