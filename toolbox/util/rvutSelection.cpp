// Selection and picking on the host's command line.
#include "rvutSelection.h"

#include <algorithm>
#include <memory>

#include "RvUtDlgPickLayers.h"
#include "RvUtInputFilter.h"
#include "RvUtInputMonitor.h"
#include "RvUtInputStrings.h"
#include "RvUtResourceSwitch.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbcurve.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "gecurv3d.h"
#include "rvutMessages.h"

int g_nSelectMode = 1;

namespace {

constexpr int kErrnoEmptyPick = 52;
constexpr int kRedrawHighlight = 3;
constexpr int kRedrawUnhighlight = 4;
constexpr size_t kKeywordBuffer = 133;
constexpr short kGroupLayer = 8;
constexpr short kGroupType = 0;
constexpr short kGroupOperator = -4;

RvUtLayerDialog& layerDialog() {
  static RvUtLayerDialog dialog = rvutRunLayerListDialog;
  return dialog;
}

int readInt(const ACHAR* name) {
  resbuf rb{};
  if (acedGetVar(name, &rb) != RTNORM) return 0;
  if (rb.restype == RTSHORT) return rb.resval.rint;
  if (rb.restype == RTLONG) return rb.resval.rlong;
  return 0;
}

void setShort(const ACHAR* name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = short(value);
  acedSetVar(name, &rb);
}

void setErrno(int value) { setShort(u"ERRNO", value); }

// Half of `pixels` screen pixels in drawing units.
double pixelsToUnits(int pixels) {
  resbuf view{}, screen{};
  if (acedGetVar(u"VIEWSIZE", &view) != RTNORM || acedGetVar(u"SCREENSIZE", &screen) != RTNORM) return 0;
  if (view.restype != RTREAL || screen.resval.rpoint[1] <= 0) return 0;
  return pixels * view.resval.rreal / screen.resval.rpoint[1];
}

Adesk::Int32 lengthOf(const ads_name set) {
  Adesk::Int32 n = 0;
  if (acedSSLength(set, &n) != RTNORM) return 0;
  return n;
}

void redrawMembers(const ads_name set, int mode) {
  const Adesk::Int32 n = lengthOf(set);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name e;
    if (acedSSName(set, i, e) == RTNORM) acedRedraw(e, mode);
  }
}

resbuf* newNode(short type) { return acutNewRb(type); }

resbuf* newText(short type, const ACHAR* text) {
  resbuf* rb = newNode(type);
  rb->resval.rstring = const_cast<ACHAR*>(text);  // shared, never freed through this node
  return rb;
}

// The caller's filter node by node (values shared) followed by (-4 . "<OR") (8 . layer) (-4 . "OR>"),
// or (8 . layer) alone without a caller's filter. Released with rvutRelResbuf.
resbuf* layerFilter(const resbuf* filter, const CString& layer) {
  resbuf* layerNode = newText(kGroupLayer, layer.GetString());
  if (filter == nullptr) return layerNode;
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const resbuf* rb = filter; rb != nullptr; rb = rb->rbnext) {
    resbuf* copy = newNode(rb->restype);
    copy->resval = rb->resval;
    *tail = copy;
    tail = &copy->rbnext;
  }
  *tail = newText(kGroupOperator, u"<OR");
  (*tail)->rbnext = layerNode;
  layerNode->rbnext = newText(kGroupOperator, u"OR>");
  return head;
}

// The names of the working drawing's layers that do not come from an external reference, in table order.
std::vector<CString> drawingLayers() {
  std::vector<CString> names;
  AcDbLayerTable* table = nullptr;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr || db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return names;
  AcDbLayerTableIterator* it = nullptr;
  if (table->newIterator(it) == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbLayerTableRecord* record = nullptr;
      if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
      if (!record->isDependent()) names.emplace_back(record->getName());
      record->close();
    }
    delete it;
  }
  table->close();
  return names;
}

// Adds every entity on the layer (with the caller's filter) to the set, highlighted.
void addLayer(const resbuf* filter, const CString& layer, std::vector<CString>& taken, ads_name set) {
  taken.push_back(layer);
  rvutPrintf(RVUT_IDS_LAYER_CHOSEN, layer.GetString());
  resbuf* list = layerFilter(filter, layer);
  ads_name found;
  if (acedSSGet(u"_X", nullptr, nullptr, list, found) == RTNORM) {
    const Adesk::Int32 n = lengthOf(found);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      ads_name e, result;
      if (acedSSName(found, i, e) != RTNORM) continue;
      acedSSAdd(e, set, result);
      acedRedraw(e, kRedrawHighlight);
    }
    rvutPrintf(RVUT_IDS_SELECTED_FROM_LAYER, int(n), int(lengthOf(set)));
    acedSSFree(found);
  } else {
    rvutPrintf(RVUT_IDS_SELECTED_FROM_LAYER, 0, int(lengthOf(set)));
  }
  rvutRelResbuf(list);
}

bool alreadyTaken(const std::vector<CString>& taken, const CString& layer) {
  if (std::find(taken.begin(), taken.end(), layer) == taken.end()) return false;
  rvutPrintf(RVUT_IDS_LAYER_ALREADY_ADDED);
  return true;
}

void takeFromDialog(const resbuf* filter, std::vector<CString>& taken, ads_name set) {
  const std::vector<CString> layers = drawingLayers();
  std::vector<CString> chosen;
  if (!layerDialog() || !layerDialog()(rvutLoadString(RVUT_IDS_LAYER_LIST_CAPTION), layers, chosen)) return;
  for (const CString& layer : chosen) {
    if (!alreadyTaken(taken, layer)) addLayer(filter, layer, taken, set);
  }
}

void takeFromPick(const resbuf* filter, const ads_name picked, std::vector<CString>& taken, ads_name set) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
  ACHAR* name = entity->layer();
  CString layer(name == nullptr ? u"" : name);
  acutDelString(name);
  entity->close();
  if (!alreadyTaken(taken, layer)) addLayer(filter, layer, taken, set);
}

bool selectByLayer(const resbuf* filter, ads_name set) {
  RvUtInputFilter inputFilter;
  g_nSelectMode = 1;
  acedSSAdd(nullptr, nullptr, set);
  std::vector<CString> taken;
  const CString prompt = rvutLoadString(RVUT_IDS_PICK_LAYER_ENTITY);
  for (;;) {
    setErrno(0);
    acedInitGet(0, u"Диалог Д Dialog _Dialog Dialog Dialog");
    ads_name picked;
    ads_point point;
    const int rc = acedEntSel(prompt.GetString(), picked, point);
    if (rc == RTKWORD) {
      takeFromDialog(filter, taken, set);
    } else if (rc == RTNORM) {
      takeFromPick(filter, picked, taken, set);
    } else if (rc == RTCAN) {
      redrawMembers(set, kRedrawUnhighlight);
      acedSSFree(set);
      setErrno(RTCAN);
      return false;
    } else if (rc == RTERROR) {
      if (readInt(u"ERRNO") != kErrnoEmptyPick) {
        rvutPrintf(RVUT_IDS_NOTHING_SELECTED);
        continue;
      }
      redrawMembers(set, kRedrawUnhighlight);
      if (lengthOf(set) > 0) return true;
      acedSSFree(set);
      return false;
    }
  }
}

// Turns a type list into the one-node filter (0 . types), or null for "".
resbuf* typeFilter(const CString& types) {
  if (types.IsEmpty()) return nullptr;
  resbuf* rb = newNode(kGroupType);
  rb->resval.rstring = acutNewString(types.GetString());
  return rb;
}

AcDbObjectIdArray takePickFirst(const CString& types) {
  AcDbObjectIdArray ids;
  resbuf* filter = typeFilter(types);
  ads_name set;
  const int rc = acedSSGet(u"_I", nullptr, nullptr, filter, set);
  acedSSSetFirst(nullptr, nullptr);
  acutRelRb(filter);
  if (rc != RTNORM) return ids;
  rvdbAdsNameToObjectId(set, ids);
  acedSSFree(set);
  return ids;
}

void setPickFirst(const AcDbObjectIdArray& ids) {
  ads_name set, result;
  if (acedSSAdd(nullptr, nullptr, set) != RTNORM) return;
  for (const AcDbObjectId& id : ids) {
    ads_name e;
    if (acdbGetAdsName(e, id) == Acad::eOk) acedSSAdd(e, set, result);
  }
  resbuf rb{};
  rb.restype = RTPICKS;
  rb.resval.rlname[0] = set[0];
  rb.resval.rlname[1] = set[1];
  acedSSSetFirst(&rb, nullptr);
  acedSSFree(set);
}

// Restores APBOX when the picker returns.
class ApertureBoxShown {
public:
  ApertureBoxShown() : m_saved(readInt(u"APBOX")) { setShort(u"APBOX", 1); }
  ~ApertureBoxShown() { setShort(u"APBOX", m_saved); }
  ApertureBoxShown(const ApertureBoxShown&) = delete;
  ApertureBoxShown& operator=(const ApertureBoxShown&) = delete;

private:
  int m_saved;
};

constexpr int kOsnapOff = 16384;

// Ids of the crossing selection around the point, only curves when asked.
AcDbObjectIdArray underAperture(const ads_point point, bool curvesOnly) {
  AcDbObjectIdArray ids;
  ads_name set;
  if (!rvdbSelectEntitiesByCrossing(nullptr, set, point)) return ids;
  AcDbObjectIdArray all;
  rvdbAdsNameToObjectId(set, all);
  acedSSFree(set);
  for (const AcDbObjectId& id : all) {
    if (!curvesOnly) {
      ids.append(id);
      continue;
    }
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) continue;
    curve->close();
    ids.append(id);
  }
  return ids;
}

// Whether the point lies on the curve within the global tolerance: by the host's geometric curve, or by
// the nearest point of the curve where the host has no geometric form of it.
bool liesOn(const AcDbCurve* curve, const AcGePoint3d& point) {
  AcGeCurve3d* geCurve = nullptr;
  if (curve->getAcGeCurve(geCurve) == Acad::eOk && geCurve != nullptr) {
    const bool on = geCurve->isOn(point);
    delete geCurve;
    return on;
  }
  AcGePoint3d closest;
  return curve->getClosestPointTo(point, closest) == Acad::eOk && closest.isEqualTo(point);
}

// The earliest collected curve through the point; the null id when none.
AcDbObjectId curveThrough(const AcDbObjectIdArray& ids, const AcGePoint3d& point) {
  AcDbObjectId found;
  for (int i = ids.length() - 1; i >= 0; --i) {
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    if (liesOn(curve, point)) found = ids[i];
    curve->close();
  }
  return found;
}

// One pick of the host's acedEntSel or the aperture picker; the id and point on RTNORM.
int pickOnce(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d* pickPoint, bool ownPicker) {
  ads_name name;
  ads_point point;
  const int rc = ownPicker ? rvedEntSel(prompt, name, point, false) : acedEntSel(prompt, name, point);
  if (rc != RTNORM) return rc;
  acdbGetObjectId(id, name);
  if (pickPoint != nullptr) *pickPoint = AcGePoint3d(point[0], point[1], point[2]);
  return RTNORM;
}

}  // namespace

void rvutSetLayerDialog(RvUtLayerDialog dialog) { layerDialog() = std::move(dialog); }

bool rvutRunLayerListDialog(const CString& caption, const std::vector<CString>& layers, std::vector<CString>& chosen) {
  RvUtResourceSwitch resources;
  CStringArray names;
  CStringArray selected;
  for (const CString& layer : layers) names.Add(layer);
  for (const CString& layer : chosen) selected.Add(layer);
  RvUtDlgPickLayers dialog;
  dialog.m_caption = caption;
  dialog.m_pLayerNames = &names;
  dialog.m_pSelectedNames = &selected;
  if (dialog.DoModal() != IDOK) return false;
  chosen.clear();
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) chosen.push_back(selected.GetAt(i));
  return true;
}

bool rvdbSelectEntities(const resbuf* filter, ads_name set) {
  setErrno(0);
  RvUtResourceSwitch resources;
  acedInitGet(0, u"пРимитив Р Entity поСлою С Layer _Entity Entity Entity Layer Layer Layer");
  const CString prompt =
      rvutLoadString(g_nSelectMode == 1 ? RVUT_IDS_SELECT_LAYER_DEFAULT : RVUT_IDS_SELECT_ENTITY_DEFAULT);
  ACHAR keyword[kKeywordBuffer] = {};
  int rc = acedGetKword(prompt.GetString(), keyword, kKeywordBuffer);
  CString chosen(keyword);
  if (rc == RTNONE) {
    chosen = g_nSelectMode == 1 ? u"Layer" : u"Entity";
  } else if (rc != RTNORM) {
    setErrno(rc);
    return false;
  }
  if (chosen == u"Entity") {
    g_nSelectMode = 0;
    rc = acedSSGet(nullptr, nullptr, nullptr, filter, set);
    if (rc == RTCAN || rc == RTERROR) {
      setErrno(rc);
      return false;
    }
    return true;
  }
  return selectByLayer(filter, set);
}

bool rvdbSelectEntitiesByCrossing(const resbuf* filter, ads_name set, const double point[3]) {
  if (point == nullptr) return false;
  const double half = pixelsToUnits(readInt(u"APERTURE"));
  const ads_point lower = {point[0] - half, point[1] - half, 0};
  const ads_point upper = {point[0] + half, point[1] + half, 0};
  if (acedSSGet(u"_C", lower, upper, filter, set) != RTNORM) return false;
  if (lengthOf(set) > 0) return true;
  acedSSFree(set);
  return false;
}

void rvdbAdsNameToObjectId(const ads_name set, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  const Adesk::Int32 n = lengthOf(set);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name e;
    AcDbObjectId id;
    if (acedSSName(set, i, e) == RTNORM && acdbGetObjectId(id, e) == Acad::eOk) ids.append(id);
  }
}

bool rvdbSelectAll(const resbuf* filter, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  ads_name selection = {0, 0};
  if (acedSSGet(u"_X", nullptr, nullptr, filter, selection) != RTNORM) return false;
  rvdbAdsNameToObjectId(selection, ids);
  acedSSFree(selection);
  return !ids.isEmpty();
}

void rvutRelResbuf(resbuf* chain) {
  while (chain != nullptr) {
    resbuf* next = chain->rbnext;
    std::free(chain);
    chain = next;
  }
}

void rvdbSetPickFirstObjectId(const AcDbObjectId& id) {
  if (id.isNull()) return;
  AcDbObjectIdArray ids;
  ids.append(id);
  setPickFirst(ids);
}

void rvdbSetPickFirstObjectIdArray(const AcDbObjectIdArray& ids) {
  if (ids.isEmpty()) return;
  setPickFirst(ids);
}

AcDbObjectId rvdbGetPickFirstObjectId(const CString& types) {
  const AcDbObjectIdArray ids = takePickFirst(types);
  return ids.length() == 1 ? ids[0] : AcDbObjectId();
}

AcDbObjectIdArray rvdbGetPickFirstObjectIdArray(const CString& types) { return takePickFirst(types); }

int rvedEntSel(const ACHAR* prompt, ads_name entity, ads_point point, bool curvesOnly) {
  if (entity == nullptr || point == nullptr) return RTERROR;
  ApertureBoxShown apertureBox;
  for (;;) {
    acedInitGet(0, nullptr);
    const int rc = acedGetPoint(nullptr, prompt, point);
    if (rc == RTNONE || rc == RTREJ || rc == RTCAN) return rc;
    if (rc != RTNORM) continue;
    const int osmode = readInt(u"OSMODE");
    if (osmode == 0 || (osmode & kOsnapOff) != 0) {
      ads_point snapped;
      if (acedOsnap(point, u"_near", snapped) != RTNORM) {
        rvutPrintf(RVUT_IDS_NOTHING_SELECTED);
        continue;
      }
      std::copy(snapped, snapped + 3, point);
    }
    const AcDbObjectIdArray ids = underAperture(point, curvesOnly);
    AcDbObjectId found;
    if (!ids.isEmpty()) found = curvesOnly ? curveThrough(ids, AcGePoint3d(point[0], point[1], point[2])) : ids[0];
    ads_name name;
    if (found.isNull() || acdbGetAdsName(name, found) != Acad::eOk) {
      rvutPrintf(RVUT_IDS_NOTHING_SELECTED);
      continue;
    }
    entity[0] = name[0];
    entity[1] = name[1];
    return RTNORM;
  }
}

int rvdbPickEntity(const ACHAR* prompt, AcDbObjectId& id, AcGePoint3d* pickPoint, bool monitor, bool ownPicker) {
  std::unique_ptr<RvUtInputMonitor> watcher;
  if (monitor) watcher = std::make_unique<RvUtInputMonitor>(1, 1);
  for (;;) {
    setErrno(0);
    const int rc = pickOnce(prompt, id, pickPoint, ownPicker);
    if (rc == RTNORM || rc == RTNONE || rc == RTREJ || rc == RTCAN || rc == RTKWORD) return rc;
    if (rc != RTERROR) continue;
    if (readInt(u"ERRNO") == kErrnoEmptyPick) return RTERROR;
    rvutPrintf(RVUT_IDS_NOTHING_SELECTED);
  }
}

int rvdbPickEntityWhisKwords(const ACHAR* prompt, const ACHAR* keywords, AcDbObjectId& id, AcGePoint3d* pickPoint,
                             bool monitor) {
  std::unique_ptr<RvUtInputMonitor> watcher;
  if (monitor) watcher = std::make_unique<RvUtInputMonitor>(1, 1);
  setErrno(0);
  for (;;) {
    acedInitGet(0, keywords);
    const int rc = pickOnce(prompt, id, pickPoint, false);
    if (rc == RTNORM || rc == RTREJ || rc == RTCAN || rc == RTKWORD) return rc;
    if (rc == RTERROR) {
      if (readInt(u"ERRNO") == kErrnoEmptyPick) return RTERROR;
      rvutPrintf(RVUT_IDS_NOTHING_SELECTED);
    }
    setErrno(0);
  }
}

int rvutGetPickbox(AcGePoint3d& centre, AcGePoint3d& lower, AcGePoint3d& upper) {
  resbuf from{}, to{};
  from.restype = RTSHORT;
  from.resval.rint = 0;
  to.restype = RTSHORT;
  to.resval.rint = 1;
  const ads_point in = {centre.x, centre.y, centre.z};
  ads_point out;
  if (acedTrans(in, &from, &to, 0, out) == RTNORM) centre.set(out[0], out[1], out[2]);
  const int pixels = readInt(u"PICKBOX");
  const double half = pixelsToUnits(pixels);
  lower.set(centre.x - half, centre.y - half, centre.z - half);
  upper.set(centre.x + half, centre.y + half, centre.z + half);
  return pixels;
}

int rvutGetAperture(const AcGePoint2d& centre, AcGePoint2d& lower, AcGePoint2d& upper) {
  const int pixels = readInt(u"APERTURE");
  const double half = pixelsToUnits(pixels);
  lower.set(centre.x - half, centre.y - half);
  upper.set(centre.x + half, centre.y + half);
  return pixels;
}

bool rvutPromptYesNo(const CString& prompt, bool& answer, bool defaultYes) {
  acedInitGet(0, u"Yes Y Да No N Нет _Yes Yes Yes No No No");
  CString text = prompt;
  text += defaultYes ? u" [Да/Нет] <Да>: " : u" [Да/Нет] <Нет>: ";
  ACHAR keyword[kKeywordBuffer] = {};
  const int rc = acedGetKword(text.GetString(), keyword, kKeywordBuffer);
  if (rc == RTNONE) {
    answer = defaultYes;
    return true;
  }
  if (rc != RTNORM) return false;
  answer = CString(keyword) == u"Yes";
  return true;
}
