// The triangulated surface: its folder and files, opening and closing, the error box and the cache.
#include "RvGeSurface.h"

#include "RvGeSurfaceDrapeIndex.h"
#include "RvGeSurfaceFiles.h"

#include "RvNumericsStrings.h"
#include "afxres.h"

IMPLEMENT_SERIAL(RvGeSurface, CObject, 1)

namespace {

const char16_t kCaption[] = u"Vestrel";

// A name that stays inside the surface folder: not empty, no separator or drive, not "." or "..".
bool isPlainName(const CString& name) {
  if (name.IsEmpty() || name == u"." || name == u"..") return false;
  for (int i = 0; i < name.GetLength(); ++i) {
    const char16_t c = name[i];
    if (c == u'\\' || c == u'/' || c == u':') return false;
  }
  return true;
}

UINT formatEntry(RvMt::SerializeErrorType error) {
  switch (error) {
    case RvMt::setFormat: return kRvStrSurfaceFormatError;
    case RvMt::setVersion: return kRvStrSurfaceVersionError;
    case RvMt::setSave: return kRvStrSurfaceSaveError;
    case RvMt::setLoad: return kRvStrSurfaceLoadError;
  }
  return 0;
}

// Whether every face's point indexes lie in 0..points-1 and its links in -1..faces-1.
bool facesInside(const RvGeSurfaceFaces& faces, int points) {
  const int count = faces.GetCount();
  for (int i = 0; i < count; ++i)
    if (!rvFaceFits(faces[i], points, count)) return false;
  return true;
}

}  // namespace

RvGeSurface::RvGeSurface() { attachContainers(); }

RvGeSurface::RvGeSurface(const CString& name) : m_name(name) { attachContainers(); }

RvGeSurface::~RvGeSurface() { ClearCacheMathData(); }

void RvGeSurface::attachContainers() {
  m_points.m_owner = this;
  m_faces.m_owner = this;
}

void RvGeSurface::Serialize(CArchive&) {}

int RvGeSurface::Init(const CString& folder) {
  if (!isPlainName(m_name)) return 0;
  m_folder = folder;
  const CString base = folder + u"\\" + m_name + u"\\" + m_name;
  m_points.m_fileName = base + u".pnt";
  m_faces.m_fileName = base + u".tin";
  m_initialised = 1;
  return 1;
}

int RvGeSurface::Save() {
  if (!m_initialised) return 0;
  // The folder may exist already; a failure shows at the first file written.
  CreateDirectoryW(m_folder + u"\\" + m_name, nullptr);
  return 1;
}

int RvGeSurface::Load() { return RvGeSurface::Save(); }

bool RvGeSurface::rejectLoaded() {
  const int points = m_points.GetCount();
  const int faces = m_faces.GetCount();
  if (!facesInside(m_faces, points)) {
    ShowSerializeError(RvMt::otFaces, RvMt::setFormat);
    return true;
  }
  if (points > 0 && points < 3) {
    ShowSerializeError(RvMt::otPoints, RvMt::setFormat);
    return true;
  }
  if (points >= 3 && faces == 0) {
    ShowSerializeError(RvMt::otFaces, RvMt::setFormat);
    return true;
  }
  return false;
}

int RvGeSurface::Open() {
  if (!m_initialised) return 0;
  if (m_open) return 1;
  m_points.Load();
  if (m_points.GetLastLoadResult() == RvGeLoadResult::missing) m_points.Save();
  m_faces.Load();
  if (m_faces.GetLastLoadResult() == RvGeLoadResult::missing) m_faces.Save();

  const bool refused =
      m_points.GetLastLoadResult() == RvGeLoadResult::refused || m_faces.GetLastLoadResult() == RvGeLoadResult::refused;
  // A file that was read but is not taken is reported once; refused files were reported by their load.
  const bool rejected = refused || rejectLoaded();
  const bool empty = m_points.GetCount() < 3 || m_faces.GetCount() == 0;
  m_keepPointsFile = false;
  m_keepFacesFile = false;
  if (rejected || empty) {
    // Opens empty; files that hold something this surface did not take stay as they are on disk.
    m_keepPointsFile = rejected && m_points.GetLastLoadResult() != RvGeLoadResult::missing;
    m_keepFacesFile = rejected && m_faces.GetLastLoadResult() != RvGeLoadResult::missing;
    m_points.clear();
    m_faces.RemoveAll();
  }
  m_open = 1;
  CreateCacheMathData();
  return 1;
}

bool RvGeSurface::savePoints() {
  if (m_keepPointsFile && m_points.GetCount() == 0) return true;
  if (m_points.Save() == 0) return false;
  m_keepPointsFile = false;
  return true;
}

bool RvGeSurface::saveFaces() {
  if (m_keepFacesFile && m_faces.GetCount() == 0) return true;
  if (m_faces.Save() == 0) return false;
  m_keepFacesFile = false;
  return true;
}

int RvGeSurface::Close() {
  if (!m_initialised) return 0;
  if (m_open) {
    // Both are tried; a surface whose files could not be written keeps its contents.
    const bool pointsSaved = savePoints();
    const bool facesSaved = saveFaces();
    if (!pointsSaved || !facesSaved) return 0;
    m_points.RemoveAll();
    m_faces.RemoveAll();
  }
  m_open = 0;
  ClearCacheMathData();
  m_drapeIndex.reset();  // a closed surface keeps no index of what it held
  return 1;
}

int RvGeSurface::SaveAll() {
  if (!m_initialised) return 0;
  Save();
  if (m_open) {
    const bool pointsSaved = savePoints();
    const bool facesSaved = saveFaces();
    if (!pointsSaved || !facesSaved) return 0;
  }
  m_modified = 0;
  return 1;
}

void RvGeSurface::ShowSerializeError(RvMt::ObjectType object, RvMt::SerializeErrorType error) {
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(rvNumericsStringModule());
  CString text;
  text.LoadString(kRvStrSurfaceUnknownError);
  CString kind;
  kind.LoadString(kRvStrSurfaceKindFirst + static_cast<UINT>(object));
  CString format;
  const UINT formatId = formatEntry(error);
  if (formatId != 0) format.LoadString(formatId);
  AfxSetResourceHandle(previous);

  if (!format.IsEmpty()) {
    text = format;
    text.Replace(u"%s", kind.GetString());
  }
  // The host has no main frame window here to hold modal, and no active window to own the box.
  MessageBoxW(nullptr, text, kCaption, MB_OK | MB_ICONWARNING);
}

RvGeSurfaceDrapeIndex& RvGeSurface::GetDrapeIndex() const {
  if (m_drapeIndex && m_drapeIndex->BuiltFrom(*this)) return *m_drapeIndex;
  m_drapeIndex.reset();  // the stale index goes before the new one takes its room
  m_drapeIndex = std::make_unique<RvGeSurfaceDrapeIndex>(*this);
  return *m_drapeIndex;
}

void RvGeSurface::CreateCacheMathData() {
  ClearCacheMathData();
  if (m_faces.GetCount() == 0) return;
  m_cachePoints = m_points.GetPointsAsPtr(0);
  m_cacheIndexes = m_faces.GetIndexesAsPtr(0);
  m_cacheLinks = m_faces.GetLinksAsPtr(0);
}

void RvGeSurface::ClearCacheMathData() {
  delete[] m_cachePoints;
  delete[] m_cacheIndexes;
  delete[] m_cacheLinks;
  m_cachePoints = nullptr;
  m_cacheIndexes = nullptr;
  m_cacheLinks = nullptr;
}
