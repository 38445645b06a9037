#pragma once
// The host's graphics system, as a stand-in: a manager hands out a kernel, devices bound to windows,
// views and models. A view keeps a camera (position, target, up vector, field width and height) and the
// drawables added to it; updating the view draws them through the recording draw context into a picture
// (a display list in world coordinates), which tests read and the SVG writer renders. The device maps
// the camera's field onto its pixels: device x to the right, device y upwards, the target in the centre.
#include <memory>
#include <vector>

#include "dbid.h"
#include "gemat3d.h"
#include "gepnt3d.h"
#include "gevec3d.h"
#include "girecord.h"
#include "windows.h"

class AcGiDrawable;
class AcGsDevice;
class AcGsGraphicsKernel;
class AcGsManager;
class AcGsView;

struct AcGsDCPoint {
  long x = 0;
  long y = 0;
};
struct AcGsDCRect {
  AcGsDCPoint m_min;
  AcGsDCPoint m_max;
};
struct AcGsColor {
  unsigned char m_red = 0, m_green = 0, m_blue = 0, m_filler = 0;
};

class AcGsKernelDescriptor {
public:
  enum Capability : unsigned { k2DDrawing = 1, k3DDrawing = 2 };
  void addRequirement(unsigned capability) { m_requirements |= capability; }
  unsigned requirements() const { return m_requirements; }

private:
  unsigned m_requirements = 0;
};

class AcGsModel {
public:
  enum RenderType { kMain = 0, kSprite = 1, kDirect = 2, kHighlight = 3 };
  enum InvalidationHint { kInvalidateNone = 0, kInvalidateAll = 1, kInvalidateAllStatic = 2 };
  explicit AcGsModel(RenderType type = kMain) : m_type(type) {}
  RenderType renderType() const { return m_type; }
  void invalidate(InvalidationHint) { ++m_invalidations; }
  int rvInvalidations() const { return m_invalidations; }

private:
  RenderType m_type;
  int m_invalidations = 0;
};

// The visual style types of the host, passed through unchanged.
struct AcGiVisualStyle {
  enum Type {
    kFlat = 0,
    kFlatWithEdges = 1,
    kGouraud = 2,
    kGouraudWithEdges = 3,
    k2DWireframe = 4,
    k3DWireframe = 5,
    kHidden = 6
  };
  Type type = k2DWireframe;
};

class AcGsView {
public:
  enum Projection { kParallel = 0, kPerspective = 1 };

  void setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector, double fieldWidth,
               double fieldHeight, Projection projection = kParallel);
  AcGePoint3d position() const { return m_position; }
  AcGePoint3d target() const { return m_target; }
  AcGeVector3d upVector() const { return m_up; }
  double fieldWidth() const { return m_fieldWidth; }
  double fieldHeight() const { return m_fieldHeight; }
  Projection projection() const { return m_projection; }

  // Drawables are not owned. A database object is kept by its id and opened for each update.
  bool add(AcGiDrawable* drawable, AcGsModel* model);
  bool erase(AcGiDrawable* drawable);
  void eraseAll();
  size_t rvDrawableCount() const { return m_entries.size(); }

  void invalidate() { ++m_invalidations; }
  void invalidateCachedViewportGeometry() { ++m_invalidations; }
  // Draws every drawable into the picture (replacing the last one).
  void update();
  const RvGiDisplayList& rvPicture() const { return m_picture; }
  int rvUpdates() const { return m_updates; }

  // World to the camera's frame: the target at the origin, x to the right, y up, z towards the viewer.
  AcGeMatrix3d viewingMatrix() const;
  // World to device pixels.
  AcGeMatrix3d worldToDeviceMatrix() const;
  void getViewport(AcGsDCRect& rect) const;
  void rvSetDeviceSize(long width, long height);

  void zoom(double factor);
  void dolly(const AcGeVector3d& vector);
  void orbit(double x, double y);
  void roll(double angle);

  AcGiVisualStyle visualStyle() const { return m_style; }
  void setVisualStyle(const AcGiVisualStyle& style) { m_style = style; }
  AcGsView* clone(bool cloneViewParameters, bool cloneGeometry) const;

private:
  struct Entry {
    AcGiDrawable* drawable;
    AcDbObjectId id;
    AcGsModel* model;
  };
  void frame(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const;

  AcGePoint3d m_position{0, 0, 1};
  AcGePoint3d m_target;
  AcGeVector3d m_up{0, 1, 0};
  double m_fieldWidth = 1.0, m_fieldHeight = 1.0;
  Projection m_projection = kParallel;
  long m_width = 0, m_height = 0;
  std::vector<Entry> m_entries;
  RvGiDisplayList m_picture;
  int m_invalidations = 0, m_updates = 0;
  AcGiVisualStyle m_style;
};

class AcGsDevice {
public:
  explicit AcGsDevice(HWND window) : m_window(window) {}
  void onSize(int width, int height);
  bool add(AcGsView* view);
  bool erase(AcGsView* view);
  void update(AcGsDCRect* rect = nullptr);
  void setBackgroundColor(AcGsColor color) { m_background = color; }
  HWND rvWindow() const { return m_window; }

private:
  HWND m_window;
  int m_width = 0, m_height = 0;
  std::vector<AcGsView*> m_views;
  AcGsColor m_background;
};

class AcGsGraphicsKernel {
public:
  AcGsView* createView(const void* clientViewInfo = nullptr, bool perViewLayerVisibility = false);
  void deleteView(AcGsView* view);
  AcGsModel* createModel(AcGsModel::RenderType type, long databaseId, void* scale = nullptr, void* functions = nullptr);
  void deleteModel(AcGsModel* model);
  size_t rvLiveObjects() const { return m_views.size() + m_models.size(); }

private:
  std::vector<std::unique_ptr<AcGsView>> m_views;
  std::vector<std::unique_ptr<AcGsModel>> m_models;
};

class AcGsManager {
public:
  AcGsGraphicsKernel* acquireGraphicsKernel(const AcGsKernelDescriptor& descriptor);
  AcGsDevice* createAutoCADDevice(AcGsGraphicsKernel* kernel, HWND window);
  void destroyAutoCADDevice(AcGsDevice* device);
  AcGsModel* createAutoCADModel(AcGsGraphicsKernel* kernel);
  void destroyAutoCADModel(AcGsModel* model);

private:
  AcGsGraphicsKernel m_kernel;
  std::vector<std::unique_ptr<AcGsDevice>> m_devices;
  std::vector<std::unique_ptr<AcGsModel>> m_models;
};

// The graphics manager of the current document (one for the process here); null without a document.
AcGsManager* acgsGetGsManager(AcGsView* view = nullptr);
