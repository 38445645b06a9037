// RvCrUtilities: the operations on design sections: parameters interpolated between two sections,
// imaginary sections and their surface targets, and the comparison of two sections.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "RvCrParam.h"
#include "RvCrSubassembly.h"
#include "RvCrUtilities.h"
#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbProfile.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbSubassembly.h"
#include "RvRsAppliedAssembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsParamValue.h"
#include "RvRsTarget.h"
#include "dbobjptr.h"
#include "gepoly3d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvcrExports.h"

namespace {

// What one design section had opened for an interpolation: its assembly entity (the applied assembly
// walks the subassemblies of it) and the applied assembly's subassemblies.
struct UtilOpenedSection {
  RvDbRedSection* section = nullptr;
  RvDbAssembly* assembly = nullptr;
  RvDbAssembly* previousAssembly = nullptr;
  bool subassembliesOpened = false;
};

// Opens the assembly entity of the section and the subassemblies of its applied assembly; false when
// the assembly entity does not open.
bool utilOpenForInterpolation(UtilOpenedSection& opened) {
  RvRsAppliedAssembly& applied = opened.section->appliedAssembly();
  opened.previousAssembly = applied.dbAssembly();
  const AcDbObjectId assemblyId = opened.section->assemblyId();
  if (!assemblyId.isNull()) {
    if (acdbOpenObject(opened.assembly, assemblyId, AcDb::kForRead) != Acad::eOk) {
      opened.assembly = nullptr;
      return false;
    }
    applied.setDbAssembly(opened.assembly);
  }
  if (!applied.areSubassembliesOpened()) {
    applied.openSubassemblies();
    opened.subassembliesOpened = true;
  }
  return true;
}

void utilCloseAfterInterpolation(UtilOpenedSection& opened) {
  RvRsAppliedAssembly& applied = opened.section->appliedAssembly();
  if (opened.subassembliesOpened) applied.closeSubassemblies();
  if (opened.assembly != nullptr) {
    applied.setDbAssembly(opened.previousAssembly);
    opened.assembly->close();
  }
  opened = UtilOpenedSection{opened.section};
}

// The registry name of the subassembly's kind; empty when the kind is not registered.
CString utilKindName(const RvDbSubassembly* subassembly) {
  RvCrSubassembly* kind = subassembly != nullptr ? subassembly->subassemblyBaseClass() : nullptr;
  return kind != nullptr ? kind->baseClassName() : CString();
}

// The applied subassembly of the section whose opened subassembly bears the name and is of the kind.
RvRsAppliedSubassembly* utilAppliedByName(const RvDbRedSection* section, const CString& name, const CString& kindName,
                                          RvDbSubassembly*& subassembly) {
  CString foundKind;
  subassembly = nullptr;
  RvRsAppliedSubassembly* applied = section->appliedAssembly().appliedSubassembly(name, foundKind, subassembly);
  if (applied == nullptr || subassembly == nullptr || foundKind != kindName) return nullptr;
  return applied;
}

// The real value of the key as the subassembly defines it; false when it defines no real parameter of
// that key.
bool utilDefinedDouble(const RvDbSubassembly* subassembly, const CString& key, double& value) {
  RvCrParam param;
  if (!subassembly->getInputParamByKey(key, param) || param.type() != RvCr::kParamDouble) return false;
  value = param.valueDouble();
  return true;
}

// One pass over the overrides of `from`: every real override whose value differs from the other
// section's (its override, else its subassembly's own value) goes into the target interpolated at x;
// `fromIsFirst` tells which end of the interpolation `from` is.
void utilInterpolatePass(const RvRsAppliedSubassembly& from, const RvDbSubassembly* fromEntity,
                         const RvRsAppliedSubassembly& other, const RvDbSubassembly* otherEntity, bool fromIsFirst,
                         double x, RvRsAppliedSubassembly& target) {
  RvRsAppliedSubassembly::ParamMap overrides;
  from.getParamsChanged(overrides, 1, 0);
  for (const auto& [key, value] : overrides) {
    if (value == nullptr) continue;
    RvCrParam definition;
    if (!fromEntity->getInputParamByKey(key, definition) || definition.type() != RvCr::kParamDouble) continue;
    double otherValue = 0.0;
    if (const RvRsParamValue* otherOverride = other.changedParamByKey(key)) {
      otherValue = otherOverride->valueDouble();
    } else if (!utilDefinedDouble(otherEntity, key, otherValue)) {
      continue;
    }
    const double y1 = fromIsFirst ? value->valueDouble() : otherValue;
    const double y2 = fromIsFirst ? otherValue : value->valueDouble();
    if (y1 == y2) continue;
    RvRsParamValue interpolated(*value);
    interpolated.setValueDouble((1.0 - x) * y1 + x * y2);
    target.addParamChanged(&interpolated, 1);
  }
}

// Whether the redefined overrides of the two agree (see compareRedSections).
bool utilOverridesAgree(const RvRsAppliedSubassembly* first, const RvRsAppliedSubassembly* second) {
  RvRsAppliedSubassembly::ParamMap firstRedefined, secondRedefined;
  if (first != nullptr) first->getParamsChanged(firstRedefined, 1, 1);
  if (second != nullptr) second->getParamsChanged(secondRedefined, 1, 1);
  if (firstRedefined.size() != secondRedefined.size()) return false;
  for (const auto& [key, value] : firstRedefined) {
    const RvRsParamValue* match = second != nullptr ? second->changedParamByKey(value->key()) : nullptr;
    if (match == nullptr || !(*value == *match)) return false;
  }
  return true;
}

// The held targets of the section that belong to the subassembly, in list order.
AcArray<RvRsTarget*> utilTargetsOf(const RvDbRedSection* section, const AcDbObjectId& subassemblyId) {
  AcArray<RvRsTarget*> targets;
  section->getTargets(targets, subassemblyId);
  return targets;
}

const RvRsTarget* utilTargetByKey(const AcArray<RvRsTarget*>& targets, const CString& key) {
  for (int i = 0; i < targets.length(); ++i) {
    if (targets[i] != nullptr && targets[i]->key() == key) return targets[i];
  }
  return nullptr;
}

// The relief surface of the section source of the name in the alignment's sections root; empty when
// there is no such source.
CString utilSourceSurface(const RvDbAlignment* alignment, const CString& sourceName) {
  RvDbStyleEntity* root = alignment->sections(AcDb::kForRead);
  if (root == nullptr) return CString();
  CString surface;
  if (auto* sections = RvDbSections::cast(root)) {
    if (RvDbCrossSectionSource* source = sections->source(sourceName, AcDb::kForRead)) {
      surface = source->reliefSurfaceName();
      source->close();
    }
  }
  root->close();
  return surface;
}

// The section line of the surface along the plan line as (offset from the alignment, elevation above
// the profile); false when the callback gives none.
bool utilSurfaceSection(const CString& surface, AcGePolyline2d& planLine, double leftReach, double profileElevation,
                        AcGePolyline2d& section) {
  RvCrSurfaceSection ground;
  const int given = rvcrGetSurfaceSection(surface, &planLine, ground);
  // A callback that lists no polyline first gives no section.
  if (given == 0 || ground.spatial.empty() || ground.along.empty()) return false;
  if (ground.spatial[0] == nullptr || ground.along[0] == nullptr) return false;
  const AcGePolyline3d& cut = *ground.spatial[0];
  const AcGePolyline2d& measured = *ground.along[0];
  // The two polylines describe one section; should a callback give them different vertex counts,
  // only the vertices both have are read.
  const int count = std::min(cut.numFitPoints(), measured.numFitPoints());
  AcGePoint2dArray points;
  for (int i = 0; i < count; ++i) {
    points.append(AcGePoint2d(measured.fitPointAt(i).x - leftReach, cut.fitPointAt(i).z - profileElevation));
  }
  section = AcGePolyline2d(points);
  return true;
}

}  // namespace

void RvCrUtilities::interpolateRedSectionParasms(RvDbRedSection* target, RvDbRedSection* first, RvDbRedSection* second,
                                                 double x) {
  if (target == nullptr || first == nullptr || second == nullptr) return;
  UtilOpenedSection opened[3] = {{first}, {second}, {target}};
  // A section whose assembly does not open stops the work: those opened before it are closed again.
  int count = 0;
  for (; count < 3; ++count) {
    if (!utilOpenForInterpolation(opened[count])) break;
  }
  if (count == 3) {
    RvRsAppliedAssembly& targetApplied = target->appliedAssembly();
    AcDbObjectIdArray ids;
    targetApplied.appliedSubassemblies(ids);
    for (int i = 0; i < ids.length(); ++i) {
      RvRsAppliedSubassembly* applied = targetApplied.appliedSubassembly(ids[i]);
      const RvDbSubassembly* entity = targetApplied.findOpenedDbSubassembly(ids[i]);
      if (applied == nullptr || entity == nullptr) continue;
      const CString kindName = utilKindName(entity);
      if (kindName.IsEmpty()) continue;
      const CString name = entity->name();
      RvDbSubassembly* firstEntity = nullptr;
      RvDbSubassembly* secondEntity = nullptr;
      const RvRsAppliedSubassembly* firstApplied = utilAppliedByName(first, name, kindName, firstEntity);
      if (firstApplied == nullptr) continue;
      const RvRsAppliedSubassembly* secondApplied = utilAppliedByName(second, name, kindName, secondEntity);
      if (secondApplied == nullptr) continue;
      utilInterpolatePass(*firstApplied, firstEntity, *secondApplied, secondEntity, true, x, *applied);
      utilInterpolatePass(*secondApplied, secondEntity, *firstApplied, firstEntity, false, x, *applied);
    }
  }
  // In reverse order, so that a section given twice gets back what it held before.
  for (int i = count - 1; i >= 0; --i) utilCloseAfterInterpolation(opened[i]);
}

void RvCrUtilities::interpolateRedSectionParasms(RvDbRedSection* target, const AcDbObjectId& firstLineId,
                                                 const AcDbObjectId& secondLineId, double station) {
  if (firstLineId.isNull() || secondLineId.isNull()) return;
  AcDbObjectPointer<RvDbSampleLine> firstLine(firstLineId, AcDb::kForRead);
  AcDbObjectPointer<RvDbSampleLine> secondLine(secondLineId, AcDb::kForRead);
  if (firstLine.openStatus() != Acad::eOk || secondLine.openStatus() != Acad::eOk) return;
  const double s1 = firstLine->station(), s2 = secondLine->station();
  if (s2 == s1) return;
  const double x = (station - s1) / (s2 - s1);
  if (!(x > 0.0 && x < 1.0)) return;
  AcDbObjectPointer<RvDbRedSection> firstSection(firstLine->redSectionId(), AcDb::kForRead);
  AcDbObjectPointer<RvDbRedSection> secondSection(secondLine->redSectionId(), AcDb::kForRead);
  if (firstSection.openStatus() != Acad::eOk || secondSection.openStatus() != Acad::eOk) return;
  interpolateRedSectionParasms(target, firstSection.object(), secondSection.object(), x);
}

int RvCrUtilities::calculateImaginaryRedSection(RvDbRedSection* section, AcDbObjectId profileId,
                                                AcDbObjectId firstLineId, AcDbObjectId secondLineId, double station) {
  if (section == nullptr) return 0;
  double leftWidth = 0.0, rightWidth = 0.0, s1 = 0.0;
  AcDbObjectId alignmentId;
  {
    AcDbObjectPointer<RvDbSampleLine> firstLine(firstLineId, AcDb::kForRead);
    if (firstLine.openStatus() != Acad::eOk) return 0;
    leftWidth = firstLine->leftWidth();
    rightWidth = firstLine->rightWidth();
    s1 = firstLine->station();
    alignmentId = firstLine->alignmentId();
  }
  if (!secondLineId.isNull()) {
    AcDbObjectPointer<RvDbSampleLine> secondLine(secondLineId, AcDb::kForRead);
    if (secondLine.openStatus() == Acad::eOk && secondLine->station() > s1) {
      const double t = (station - s1) / (secondLine->station() - s1);
      leftWidth = secondLine->leftWidth() * t + (1.0 - t) * leftWidth;
      rightWidth = secondLine->rightWidth() * t + (1.0 - t) * rightWidth;
    }
  }
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return 0;
    AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForRead);
    if (profile.openStatus() != Acad::eOk) return 0;
    calculateRedSectionTargets(section, alignment.object(), profile.object(), station, leftWidth, rightWidth);
  }
  section->calculateAsImaginaryRS(alignmentId, station);
  return 1;
}

void RvCrUtilities::calculateRedSectionTargets(RvDbRedSection* section, RvDbAlignment* alignment, RvDbProfile* profile,
                                               double station, double leftWidth, double rightWidth) {
  if (section == nullptr || alignment == nullptr || profile == nullptr) return;
  const RvRsAlignmentPlan& plan = alignment->plan();
  const AcGeVector2d left = plan.direction(station).perpVector().normal();
  const AcGePoint2d axis = plan.pointLocation(station, 0.0);
  const double leftReach = std::fabs(leftWidth), rightReach = std::fabs(rightWidth);
  AcGePoint2dArray ends;
  ends.append(axis + left * leftReach);
  ends.append(axis - left * rightReach);
  AcGePolyline2d planLine(ends);

  AcArray<RvRsTarget*> targets;
  section->getTargets(targets);
  std::vector<int> best(static_cast<size_t>(targets.length()), INT_MAX);
  const double profileElevation = profile->elevationAt(station);
  AcArray<RvTargetSurface> surfaces;
  section->getSurfaceTargetNames(surfaces);

  for (int i = 0; i < surfaces.length(); ++i) {
    const RvTargetSurface& entry = surfaces[i];
    const CString surface = entry.fromSurface != 0 ? entry.name : utilSourceSurface(alignment, entry.name);
    if (surface.IsEmpty()) continue;
    AcGePolyline2d line;
    if (!utilSurfaceSection(surface, planLine, leftReach, profileElevation, line)) continue;
    for (int t = 0; t < targets.length(); ++t) {
      RvRsTarget* target = targets[t];
      if (target == nullptr || target->type() != RvRsTarget::kSurfaceTarget) continue;
      AcArray<RvTargetSurface> listed;
      target->getSurfaceNamesArray(listed);
      for (int k = 0; k < listed.length() && k < best[size_t(t)]; ++k) {
        if (!(listed[k] == entry)) continue;
        target->setSurfacePoly(line);
        best[size_t(t)] = k;
      }
    }
  }
}

int RvCrUtilities::areRedSectionsSimilar(RvDbRedSection* first, RvDbRedSection* second) {
  if (first == nullptr || second == nullptr) return 0;
  const RvRsAppliedAssembly& a = first->appliedAssembly();
  const RvRsAppliedAssembly& b = second->appliedAssembly();
  if (!a.isCreated() || !b.isCreated()) return 1;
  if (first->assemblyId() != second->assemblyId()) return 0;
  AcDbObjectIdArray ids;
  a.appliedSubassemblies(ids);
  for (int i = 0; i < ids.length(); ++i) {
    if (!utilOverridesAgree(a.appliedSubassembly(ids[i]), b.appliedSubassembly(ids[i]))) return 0;
    const AcArray<RvRsTarget*> mine = utilTargetsOf(first, ids[i]);
    const AcArray<RvRsTarget*> theirs = utilTargetsOf(second, ids[i]);
    for (int t = 0; t < mine.length(); ++t) {
      const RvRsTarget* match = utilTargetByKey(theirs, mine[t]->key());
      if (match == nullptr || mine[t]->isEqualTo(*match) == 0) return 0;
    }
  }
  return 1;
}

void RvCrUtilities::compareRedSections(RvDbRedSection* first, RvDbRedSection* second, CMapStringToString& params,
                                       CMapStringToString& targets) {
  params.RemoveAll();
  targets.RemoveAll();
  if (first == nullptr || second == nullptr) return;
  if (first->assemblyId() != second->assemblyId()) return;
  const RvRsAppliedAssembly& a = first->appliedAssembly();
  const RvRsAppliedAssembly& b = second->appliedAssembly();
  if (!a.isCreated() || !b.isCreated()) return;
  AcDbObjectIdArray ids;
  a.appliedSubassemblies(ids);
  for (int i = 0; i < ids.length(); ++i) {
    const RvRsAppliedSubassembly* mineApplied = a.appliedSubassembly(ids[i]);
    const CString name = mineApplied != nullptr ? mineApplied->name() : CString();
    if (!utilOverridesAgree(mineApplied, b.appliedSubassembly(ids[i]))) params.SetAt(name, CString());
    const AcArray<RvRsTarget*> mine = utilTargetsOf(first, ids[i]);
    const AcArray<RvRsTarget*> theirs = utilTargetsOf(second, ids[i]);
    for (int t = 0; t < mine.length(); ++t) {
      const RvRsTarget* match = utilTargetByKey(theirs, mine[t]->key());
      if (match != nullptr && mine[t]->isEqualTo(*match) == 0) targets.SetAt(name, mine[t]->key());
    }
  }
}
