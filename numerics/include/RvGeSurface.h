#pragma once
// RvGeSurface: a triangulated surface (TIN) kept on disk in its own folder <folder>\<name> as the points
// file <name>.pnt and the faces file <name>.tin. It holds its vertices in RvGeSurfacePoints and its
// triangles in RvGeSurfaceFaces; each container reads and writes its own file, and hands its contents to
// the native library as zero-filled flat arrays numbered from 1.
//
// File layouts (little-endian, no padding): the header in MFC's CString archive form, the version 1.0 as
// a double, then
//   points: index count m (int), m doubles, point count n (int), n times x, y, z (double);
//   faces:  face count n (int), n times point index 0..2 and link 0..2 (int).
//
// A surface is only ever open with at least three points and one face whose indexes and links lie inside
// the arrays, or with nothing. A file that exists but cannot be taken (another format or version, cut
// short, indexes outside the arrays, points without faces) is reported in a message box and left on
// disk untouched: the surface opens empty and writes that file again only once the container holds new
// content.
#include <cstdint>
#include <memory>
#include <vector>

#include "RvGeFace.h"
#include "RvGePoint3d.h"

class RvGeSurface;
class RvGeSurfaceDrapeIndex;

namespace RvMt {
// Kind word of an error message: string-table entry 1016 plus the value.
enum ObjectType {
  otPoints = 0,
  otFaces = 1,
  otContours = 2,
  otStructureLines = 3,
  otBorders = 4,
  otReferencePoints = 5,
  otDesignContours = 6,
};
// Message format of an error.
enum SerializeErrorType {
  setFormat = 0,   // entry 1026
  setVersion = 1,  // entry 1027
  setSave = 2,     // entry 1023
  setLoad = 3,     // entry 1024
};
}  // namespace RvMt

// How the last load of a container ended.
enum class RvGeLoadResult {
  loaded,   // read completely
  missing,  // no file (or no file name)
  refused,  // the file exists but was not taken (reported to the owner's user)
};

class RvGeSurfacePoints : public CObject {
  DECLARE_SERIAL(RvGeSurfacePoints)
public:
  RvGeSurfacePoints() = default;
  // Copies points and point index; no owner, empty file name.
  RvGeSurfacePoints(const RvGeSurfacePoints& other);
  // Copies points and point index; keeps its own owner and file name.
  RvGeSurfacePoints& operator=(const RvGeSurfacePoints& other);
  ~RvGeSurfacePoints() override = default;

  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

  int GetCount() const { return static_cast<int>(m_points.size()); }
  RvGePoint3d& GetAt(int i) { return changed(m_points[i]); }
  const RvGePoint3d& GetAt(int i) const { return m_points[i]; }
  RvGePoint3d& operator[](int i) { return changed(m_points[i]); }
  const RvGePoint3d& operator[](int i) const { return m_points[i]; }
  void SetAt(int i, const RvGePoint3d& p) { changed(m_points[i]).Set(p.x, p.y, p.z); }
  int Add(double x, double y, double z);
  int Add(const RvGePoint3d& p) { return Add(p.x, p.y, p.z); }
  void SetSize(int count);
  void RemoveAt(int i);
  void RemoveFirst();
  void RemoveLast();
  // Removes the points; the point index stays.
  void RemoveAll();

  // New arrays the caller deletes with delete[]; see the flat-table notes in the source.
  double* GetPointsAsPtr(int n) const;
  double* GetPointIndexAsPtr();
  void SetPointIndexFromPtr(double (*index)[8]);
  int GetPointIndexCount() const { return static_cast<int>(m_index.size()); }

  int Save();
  int Load();
  int SaveAs(const CString& fileName);

  RvGeSurface* GetOwner() const { return m_owner; }
  const CString& GetFileName() const { return m_fileName; }
  RvGeLoadResult GetLastLoadResult() const { return m_lastLoad; }

  // Grows with every call that may change the points (a reference handed out by a non-const accessor
  // counts when it is handed out), so that what is built from them and kept knows when it is stale.
  uint64_t GetChangeCount() const { return m_changes; }

private:
  friend class RvGeSurface;
  void clear();
  RvGePoint3d& changed(RvGePoint3d& p) {
    ++m_changes;
    return p;
  }

  std::vector<RvGePoint3d> m_points;
  std::vector<double> m_index;
  uint64_t m_changes = 0;
  RvGeSurface* m_owner = nullptr;  // not owned
  CString m_fileName;
  RvGeLoadResult m_lastLoad = RvGeLoadResult::missing;
  bool m_headerRefused = false;  // set by a load that met another header or version
};

class RvGeSurfaceFaces : public CObject {
  DECLARE_SERIAL(RvGeSurfaceFaces)
public:
  RvGeSurfaceFaces() = default;
  // Copies the faces, whose owner becomes null; no owner, empty file name.
  RvGeSurfaceFaces(const RvGeSurfaceFaces& other);
  // Copies the faces and gives them this container's owner; keeps its own owner and file name.
  RvGeSurfaceFaces& operator=(const RvGeSurfaceFaces& other);
  ~RvGeSurfaceFaces() override = default;

  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

  int GetCount() const { return static_cast<int>(m_faces.size()); }
  RvGeFace& GetAt(int i) { return changed(m_faces[i]); }
  const RvGeFace& GetAt(int i) const { return m_faces[i]; }
  RvGeFace& operator[](int i) { return changed(m_faces[i]); }
  const RvGeFace& operator[](int i) const { return m_faces[i]; }
  void SetAt(int i, const RvGeFace& face);
  int Add(const RvGeFace& face);
  void SetSize(int count);
  void RemoveAt(int i);
  void RemoveFirst();
  void RemoveLast();
  void RemoveAll();

  // New arrays the caller deletes with delete[]: point indexes and links plus 1, three ints a face.
  int* GetIndexesAsPtr(int n) const;
  int* GetLinksAsPtr(int n) const;
  int GetDataAsPtr(int (*&indexes)[3], int (*&links)[3], int n);

  int Save();
  int Load();
  int SaveAs(const CString& fileName);

  RvGeSurface* GetOwner() const { return m_owner; }
  const CString& GetFileName() const { return m_fileName; }
  RvGeLoadResult GetLastLoadResult() const { return m_lastLoad; }

  // Grows with every call that may change the faces' indexes or links, as the points' count does.
  uint64_t GetChangeCount() const { return m_changes; }

private:
  friend class RvGeSurface;
  void setOwners();
  RvGeFace& changed(RvGeFace& face) {
    ++m_changes;
    return face;
  }

  std::vector<RvGeFace> m_faces;
  uint64_t m_changes = 0;
  RvGeSurface* m_owner = nullptr;  // not owned
  CString m_fileName;
  RvGeLoadResult m_lastLoad = RvGeLoadResult::missing;
  bool m_headerRefused = false;
};

class RvGeSurface : public CObject {
  DECLARE_SERIAL(RvGeSurface)
public:
  explicit RvGeSurface(const CString& name);
  ~RvGeSurface() override;
  RvGeSurface(const RvGeSurface&) = delete;
  RvGeSurface& operator=(const RvGeSurface&) = delete;

  // Archives nothing.
  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

  // Returns 1 and does nothing.
  virtual int DisplayFacesNoMessages(int, const wchar_t*) { return 1; }
  virtual CString GetName() const { return m_name; }
  // Points the surface at <folder>\<name>; refuses (0) a name that would leave that folder.
  virtual int Init(const CString& folder);
  virtual int Open();
  // Saves both files of an open surface and closes it. When a file cannot be written, 0: the surface
  // stays open with its points and faces, and the files on disk are as they were.
  virtual int Close();
  virtual int IsOpen() const { return m_open; }
  // Both create the surface folder (one level); they move no data.
  virtual int Save();
  virtual int Load();
  // Save, then both files of an open surface; 0 (the modified flag kept) when a file cannot be written.
  virtual int SaveAll();

  RvGeSurfacePoints& GetSurfacePoints() { return m_points; }
  const RvGeSurfacePoints& GetSurfacePoints() const { return m_points; }
  RvGeSurfaceFaces& GetSurfaceFaces() { return m_faces; }
  const RvGeSurfaceFaces& GetSurfaceFaces() const { return m_faces; }

  void SetModifiedFlag(int modified) { m_modified = modified; }
  int IsModified() const { return m_modified; }

  // The warning box with the module's text for an object kind and error type.
  void ShowSerializeError(RvMt::ObjectType object, RvMt::SerializeErrorType error);

  // The cached flat arrays (null when there is no cache).
  const double* GetCachePoints() const { return m_cachePoints; }
  const int* GetCacheIndexes() const { return m_cacheIndexes; }
  const int* GetCacheLinks() const { return m_cacheLinks; }

  // What laying polylines on the surface takes of it (its flat tables, boundary chain, point index and
  // faces bucketed in plan), built at the first call after its points or faces changed and kept until
  // they change again; never filed. For the host's main thread: a const surface builds it lazily.
  RvGeSurfaceDrapeIndex& GetDrapeIndex() const;

protected:
  RvGeSurface();
  void CreateCacheMathData();
  void ClearCacheMathData();
  int IsCacheMathDataExist() const { return m_cachePoints != nullptr; }

private:
  void attachContainers();
  // Saves a container unless its file was refused at Open and it has gained no content since; false
  // when its file could not be written.
  bool savePoints();
  bool saveFaces();
  // Whether the loaded pair cannot make a surface (too few points, no faces, indexes or links outside
  // the arrays); shows the box of the file at fault.
  bool rejectLoaded();

  RvGeSurfacePoints m_points;
  RvGeSurfaceFaces m_faces;
  double* m_cachePoints = nullptr;
  int* m_cacheIndexes = nullptr;
  int* m_cacheLinks = nullptr;
  mutable std::unique_ptr<RvGeSurfaceDrapeIndex> m_drapeIndex;
  CString m_folder;
  CString m_name;
  int m_modified = 0;
  int m_open = 0;
  int m_initialised = 0;
  bool m_keepPointsFile = false;  // the points file on disk was not taken and is kept
  bool m_keepFacesFile = false;
};

// The module's string table ids of the surface messages.
inline constexpr UINT kRvStrSurfaceKindFirst = 1016;  // kind words 1016..1022
inline constexpr UINT kRvStrSurfaceSaveError = 1023;
inline constexpr UINT kRvStrSurfaceLoadError = 1024;
inline constexpr UINT kRvStrSurfaceUnknownError = 1025;
inline constexpr UINT kRvStrSurfaceFormatError = 1026;
inline constexpr UINT kRvStrSurfaceVersionError = 1027;
