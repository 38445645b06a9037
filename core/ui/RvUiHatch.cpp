// The hatch combo box and the hatch preview. The preview reads one pattern by its name, scales it to the
// unit square, writes it as a temporary pattern file of its own (unique, in the user's temporary folder,
// removed again) for the host's hatch, and draws the pattern's line families clipped to its square.
#include "RvUiHatch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "dbhatch.h"
#include "rvbsServices.h"
#include "rvtext.h"
#include "tchar.h"

namespace rvui_hatch {

constexpr Acad::ErrorStatus kFileMissing = Acad::ErrorStatus(76);
constexpr Acad::ErrorStatus kFileUnreadable = Acad::ErrorStatus(72);
constexpr size_t kNumbersPerLine = 5;
constexpr double kSquare = 5.0;
constexpr double kSmallest = 1e-10;
constexpr int kMaxLinesPerFamily = 400;

CString trimmed(CString s) {
  int semicolon = s.Find(u';');
  if (semicolon >= 0) s = s.Left(semicolon);
  s.Trim();
  return s;
}

// The text lines of a file read as UTF-8 (or 1251) text; false when it cannot be read.
bool readLines(const CString& path, std::vector<CString>& lines) {
  std::ifstream in(rv::osPath(path.GetString()), std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(CString::FromUtf8(line.c_str()));
  }
  return true;
}

std::vector<double> numbers(const CString& line) {
  std::vector<double> out;
  int start = 0;
  while (start <= line.GetLength()) {
    int comma = line.Find(u',', start);
    CString field = comma < 0 ? line.Mid(start) : line.Mid(start, comma - start);
    field.Trim();
    if (!field.IsEmpty()) out.push_back(_wtof(field.GetString()));
    if (comma < 0) break;
    start = comma + 1;
  }
  return out;
}

// A name alone: no folder, drive or extension, nothing a path could be made of.
bool isPatternName(const CString& name) {
  if (name.IsEmpty()) return false;
  for (int i = 0; i < name.GetLength(); ++i) {
    char16_t c = name[i];
    if (c < 0x20 || c == u'\\' || c == u'/' || c == u':' || c == u'.' || c == u'*' || c == u'?') return false;
  }
  return true;
}

// A new file name in the user's temporary folder that no other preview uses.
CString temporaryPath() {
  char16_t folder[1024] = {};
  DWORD n = GetTempPathW(DWORD(std::size(folder)), folder);
  std::filesystem::path base =
      n > 0 ? std::filesystem::path(rv::osPath(folder)) : std::filesystem::temp_directory_path();
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  std::string name = "rvhatch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                     std::to_string(random()) + ".pat";
  return CString::FromUtf8((base / name).string().c_str());
}

}  // namespace rvui_hatch

void CRvUiHatchComboBox::Init(const CString& current, LPCTSTR folder) {
  ResetContent();
  std::vector<CString> lines;
  if (rvui_hatch::readLines(CString(folder) + rvbsGetHatchesFileName(), lines)) {
    for (const CString& line : lines) {
      if (line.IsEmpty() || line[0] != u'*') continue;
      CString rest = line.Mid(1);
      int end = rest.FindOneOf(u" ,");
      AddString((end < 0 ? rest : rest.Left(end)).GetString());
    }
  }
  SetWindowText(current.GetString());
}

BEGIN_MESSAGE_MAP(CRvUiHatchPreview, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

CRvUiHatchPreview::CRvUiHatchPreview() {
  CString folder = rvbsGetDefaultPathHatchPattern();
  if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != u'\\' && folder[folder.GetLength() - 1] != u'/')
    folder += u"\\";
  m_patternFile = folder + rvbsGetHatchesFileName();
}

CRvUiHatchPreview::~CRvUiHatchPreview() { delete m_hatch; }

CString CRvUiHatchPreview::rvPatternLineText(const RvUiPatternLine& line) {
  CString text;
  for (size_t i = 0; i < line.values.size(); ++i) {
    CString number;
    number.Format(u"%f", line.values[i]);
    if (i == 0) number.TrimLeft(u'0');
    if (number.Find(u'.') >= 0) {
      number.TrimRight(u'0');
      number.TrimRight(u'.');
    }
    if (number.IsEmpty()) number = u"0";
    if (i > 0) text += u",";
    text += number;
  }
  while (text.Replace(u",0.", u",.") > 0) {}
  return text;
}

Acad::ErrorStatus CRvUiHatchPreview::loadHatchData(const CString& file, const CString& name,
                                                   std::vector<RvUiPatternLine>& lines) {
  std::error_code ec;
  if (!std::filesystem::exists(rv::osPath(file.GetString()), ec)) return rvui_hatch::kFileMissing;
  std::vector<CString> text;
  if (!rvui_hatch::readLines(file, text)) return rvui_hatch::kFileUnreadable;
  bool found = false;
  for (const CString& raw : text) {
    CString line = rvui_hatch::trimmed(raw);
    if (line.IsEmpty()) continue;
    if (line[0] == u'*') {
      if (found) break;
      CString header = line.Mid(1);
      int comma = header.Find(u',');
      if (comma >= 0) header = header.Left(comma);
      header.TrimLeft();
      found = header.CompareNoCase(name.GetString()) == 0;
      continue;
    }
    if (!found) continue;
    RvUiPatternLine family{rvui_hatch::numbers(line)};
    if (family.values.size() < rvui_hatch::kNumbersPerLine) {
      lines.clear();
      return Acad::eInvalidInput;
    }
    lines.push_back(std::move(family));
  }
  // Offsets and dashes scaled so that the largest is 1.
  double largest = rvui_hatch::kSmallest;
  for (const auto& l : lines)
    for (size_t i = 1; i < l.values.size(); ++i) largest = std::max(largest, std::fabs(l.values[i]));
  for (auto& l : lines)
    for (size_t i = 1; i < l.values.size(); ++i) l.values[i] /= largest;
  return Acad::eOk;
}

bool CRvUiHatchPreview::writeTemporary(const CString& path, const std::vector<RvUiPatternLine>& lines) {
  // "x": created new, never an existing file followed or overwritten.
  FILE* f = std::fopen(rv::osPath(path.GetString()).c_str(), "wx");
  if (f == nullptr) return false;
  std::string text = "*temp";
  for (const auto& l : lines) text += "\n" + rvPatternLineText(l).ToUtf8();
  text += "\n";
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

Acad::ErrorStatus CRvUiHatchPreview::setHatch(const std::vector<RvUiPatternLine>& lines) {
  CString temporary = rvui_hatch::temporaryPath();
  m_lastTemporary = temporary;
  if (!writeTemporary(temporary, lines)) return rvui_hatch::kFileUnreadable;
  delete m_hatch;
  m_hatch = new AcDbHatch();
  m_hatch->setNormal(AcGeVector3d(0, 0, 1));
  m_hatch->setElevation(0);
  m_hatch->setAssociative(false);
  m_hatch->setPatternAngle(m_angle);
  m_hatch->setPatternScale(1);
  Acad::ErrorStatus es = m_hatch->setPattern(AcDbHatch::kCustomDefined, u"temp");
  if (es == Acad::eOk) {
    AcGePoint2dArray square;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 5.0}, {5.0, 5.0}, {5.0, 0.0}, {0.0, 0.0}})
      square.append(AcGePoint2d(x, y));
    AcGeDoubleArray bulges;
    for (int i = 0; i < 5; ++i) bulges.append(0.0);
    m_hatch->appendLoop(AcDbHatch::kPolyline, square, bulges);
    m_hatch->setHatchStyle(AcDbHatch::kNormal);
    es = m_hatch->evaluateHatch(false);
  }
  std::error_code ec;
  std::filesystem::remove(rv::osPath(temporary.GetString()), ec);
  return es;
}

Acad::ErrorStatus CRvUiHatchPreview::SetHatch(LPCTSTR pattern, double angleDegrees) {
  CString name = pattern != nullptr ? pattern : u"";
  Acad::ErrorStatus es = Acad::eInvalidInput;
  if (rvui_hatch::isPatternName(name)) {
    std::vector<RvUiPatternLine> lines;
    es = loadHatchData(m_patternFile, name, lines);
    if (es == Acad::eOk) {
      m_name = name;
      m_angle = angleDegrees / 180.0 * M_PI;
      m_lines = std::move(lines);
      es = setHatch(m_lines);
    }
  }
  if (m_hWnd != nullptr) Invalidate();
  return es;
}

namespace rvui_hatch {

// The part of the line through p with direction d inside the square [0, 5] x [0, 5]; false when none.
bool clip(AcGePoint2d p, AcGeVector2d d, AcGePoint2d& a, AcGePoint2d& b) {
  double t0 = -1e300, t1 = 1e300;
  const double o[2] = {p.x, p.y}, v[2] = {d.x, d.y};
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(v[k]) < 1e-12) {
      if (o[k] < 0 || o[k] > kSquare) return false;
      continue;
    }
    double ta = (0 - o[k]) / v[k], tb = (kSquare - o[k]) / v[k];
    t0 = std::max(t0, std::min(ta, tb));
    t1 = std::min(t1, std::max(ta, tb));
  }
  if (t0 > t1) return false;
  a = p + d * t0;
  b = p + d * t1;
  return true;
}

}  // namespace rvui_hatch

void CRvUiHatchPreview::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  dc.FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
  dc.MoveTo(r.left, r.bottom);
  dc.LineTo(r.left, r.top);
  dc.LineTo(r.right, r.top);
  dc.LineTo(r.right, r.bottom);
  dc.LineTo(r.left, r.bottom);
  if (m_name.CompareNoCase(u"SOLID") == 0) {
    dc.FillSolidRect(&r, RGB(0, 0, 0));
    return;
  }
  if (m_hatch == nullptr) return;
  const int w = r.Width(), h = r.Height();
  auto px = [&](const AcGePoint2d& p) {
    return CPoint(int(w * p.x / rvui_hatch::kSquare + 0.5), h - int(h * p.y / rvui_hatch::kSquare + 0.5));
  };
  // Each family: lines through origin + k * offset (offset in the family's own frame), turned by the
  // family's angle and the preview's angle, clipped to the square; dashes are not drawn.
  for (const auto& l : m_lines) {
    double a = l.values[0] / 180.0 * M_PI + m_angle;
    AcGeVector2d along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
    AcGePoint2d origin(l.values[1], l.values[2]);
    AcGeVector2d step = along * l.values[3] + across * l.values[4];
    double spacing = std::fabs(l.values[4]);
    if (spacing < 1e-9) continue;
    double centre = (AcGePoint2d(2.5, 2.5) - origin).dotProduct(across) / l.values[4];
    int k0 = int(std::floor(centre)) - rvui_hatch::kMaxLinesPerFamily / 2;
    for (int k = k0; k < k0 + rvui_hatch::kMaxLinesPerFamily; ++k) {
      AcGePoint2d s, e;
      if (!rvui_hatch::clip(origin + step * double(k), along, s, e)) continue;
      CPoint ps = px(s), pe = px(e);
      if (ps == pe) {
        dc.SetPixel(ps.x, ps.y, RGB(0, 0, 0));
        continue;
      }
      dc.MoveTo(ps);
      dc.LineTo(pe);
    }
  }
}
