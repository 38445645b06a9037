// The graphics-system stand-in: cameras, device mapping and pictures drawn through the recording context.
#include "acgs.h"

#include <algorithm>
#include <cmath>

#include "acdocman.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "gidrawable.h"

void AcGsView::setView(const AcGePoint3d& position, const AcGePoint3d& target, const AcGeVector3d& upVector,
                       double fieldWidth, double fieldHeight, Projection projection) {
  m_position = position;
  m_target = target;
  m_up = upVector;
  m_fieldWidth = fieldWidth;
  m_fieldHeight = fieldHeight;
  m_projection = projection;
}

bool AcGsView::add(AcGiDrawable* drawable, AcGsModel* model) {
  if (drawable == nullptr) return false;
  AcDbObjectId id;
  if (auto* object = dynamic_cast<AcDbObject*>(drawable)) id = object->objectId();
  m_entries.push_back({id.isNull() ? drawable : nullptr, id, model});
  return true;
}

bool AcGsView::erase(AcGiDrawable* drawable) {
  AcDbObjectId id;
  if (auto* object = dynamic_cast<AcDbObject*>(drawable)) id = object->objectId();
  const size_t before = m_entries.size();
  std::erase_if(m_entries, [&](const Entry& e) {
    return (e.drawable != nullptr && e.drawable == drawable) || (!id.isNull() && e.id == id);
  });
  return m_entries.size() != before;
}

void AcGsView::eraseAll() { m_entries.clear(); }

void AcGsView::update() {
  ++m_updates;
  m_picture.clear();
  RvGiRecordingContext context(m_picture);
  for (const Entry& e : m_entries) {
    if (e.drawable != nullptr) {
      context.draw(e.drawable);
      continue;
    }
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, e.id, AcDb::kForRead) != Acad::eOk) continue;
    auto* block = dynamic_cast<AcDbBlockTableRecord*>(object);
    const std::vector<AcDbObjectId> ids = block != nullptr ? block->entityIds() : std::vector<AcDbObjectId>{};
    if (block == nullptr) context.draw(object);
    object->close();
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      context.draw(entity);
      entity->close();
    }
  }
}

void AcGsView::frame(AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const {
  z = m_position - m_target;
  if (z.isZeroLength()) z = AcGeVector3d::kZAxis;
  z.normalize();
  x = m_up.crossProduct(z);
  if (x.isZeroLength()) x = z.perpVector();
  x.normalize();
  y = z.crossProduct(x);
}

AcGeMatrix3d AcGsView::viewingMatrix() const {
  AcGeVector3d x, y, z;
  frame(x, y, z);
  AcGeMatrix3d m;
  const AcGeVector3d rows[3] = {x, y, z};
  const AcGeVector3d t = m_target.asVector();
  for (int r = 0; r < 3; ++r) {
    m.entry[r][0] = rows[r].x;
    m.entry[r][1] = rows[r].y;
    m.entry[r][2] = rows[r].z;
    m.entry[r][3] = -rows[r].dotProduct(t);
  }
  return m;
}

// The field fits the device: one scale for both axes, the target in the device's centre.
AcGeMatrix3d AcGsView::worldToDeviceMatrix() const {
  double scale = 1.0;
  if (m_fieldWidth > 0 && m_fieldHeight > 0 && m_width > 0 && m_height > 0)
    scale = std::min(double(m_width) / m_fieldWidth, double(m_height) / m_fieldHeight);
  AcGeMatrix3d device = AcGeMatrix3d::scaling(scale);
  device.entry[0][3] = double(m_width) / 2.0;
  device.entry[1][3] = double(m_height) / 2.0;
  return device * viewingMatrix();
}

void AcGsView::getViewport(AcGsDCRect& rect) const {
  rect.m_min = {0, 0};
  rect.m_max = {m_width, m_height};
}

void AcGsView::rvSetDeviceSize(long width, long height) {
  m_width = width;
  m_height = height;
}

void AcGsView::zoom(double factor) {
  if (factor <= 0) return;
  m_fieldWidth /= factor;
  m_fieldHeight /= factor;
}

// Moves camera and target together by a vector given in the camera's frame.
void AcGsView::dolly(const AcGeVector3d& vector) {
  AcGeVector3d x, y, z;
  frame(x, y, z);
  const AcGeVector3d world = x * vector.x + y * vector.y + z * vector.z;
  m_position += world;
  m_target += world;
}

// Turns the camera about the target: `x` about the camera's up axis, `y` about its right axis.
void AcGsView::orbit(double xAngle, double yAngle) {
  AcGeVector3d x, y, z;
  frame(x, y, z);
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(yAngle, x, m_target) * AcGeMatrix3d::rotation(xAngle, y, m_target);
  m_position.transformBy(turn);
  m_up.transformBy(turn);
}

void AcGsView::roll(double angle) {
  AcGeVector3d x, y, z;
  frame(x, y, z);
  m_up.rotateBy(angle, z);
}

AcGsView* AcGsView::clone(bool cloneViewParameters, bool cloneGeometry) const {
  auto* copy = new AcGsView();
  if (cloneViewParameters) copy->setView(m_position, m_target, m_up, m_fieldWidth, m_fieldHeight, m_projection);
  if (cloneGeometry) copy->m_entries = m_entries;
  copy->rvSetDeviceSize(m_width, m_height);
  return copy;
}

void AcGsDevice::onSize(int width, int height) {
  m_width = width;
  m_height = height;
  for (AcGsView* v : m_views) v->rvSetDeviceSize(width, height);
}

bool AcGsDevice::add(AcGsView* view) {
  if (view == nullptr) return false;
  m_views.push_back(view);
  view->rvSetDeviceSize(m_width, m_height);
  return true;
}

bool AcGsDevice::erase(AcGsView* view) { return std::erase(m_views, view) > 0; }

void AcGsDevice::update(AcGsDCRect*) {
  for (AcGsView* v : m_views) v->update();
}

AcGsView* AcGsGraphicsKernel::createView(const void*, bool) {
  m_views.push_back(std::make_unique<AcGsView>());
  return m_views.back().get();
}

void AcGsGraphicsKernel::deleteView(AcGsView* view) {
  std::erase_if(m_views, [&](const auto& v) { return v.get() == view; });
}

AcGsModel* AcGsGraphicsKernel::createModel(AcGsModel::RenderType type, long, void*, void*) {
  m_models.push_back(std::make_unique<AcGsModel>(type));
  return m_models.back().get();
}

void AcGsGraphicsKernel::deleteModel(AcGsModel* model) {
  std::erase_if(m_models, [&](const auto& m) { return m.get() == model; });
}

AcGsGraphicsKernel* AcGsManager::acquireGraphicsKernel(const AcGsKernelDescriptor&) { return &m_kernel; }

AcGsDevice* AcGsManager::createAutoCADDevice(AcGsGraphicsKernel*, HWND window) {
  m_devices.push_back(std::make_unique<AcGsDevice>(window));
  return m_devices.back().get();
}

void AcGsManager::destroyAutoCADDevice(AcGsDevice* device) {
  std::erase_if(m_devices, [&](const auto& d) { return d.get() == device; });
}

AcGsModel* AcGsManager::createAutoCADModel(AcGsGraphicsKernel*) {
  m_models.push_back(std::make_unique<AcGsModel>(AcGsModel::kMain));
  return m_models.back().get();
}

void AcGsManager::destroyAutoCADModel(AcGsModel* model) {
  std::erase_if(m_models, [&](const auto& m) { return m.get() == model; });
}

// One manager for the process, as the host keeps one per document window; created on first use.
AcGsManager* acgsGetGsManager(AcGsView*) {
  if (acDocManager == nullptr || acDocManager->curDocument() == nullptr) return nullptr;
  static AcGsManager manager;
  return &manager;
}
