// The section database reactor: appended, modified and erased section objects and alignments.
#include "RvScDatabaseReactor.h"

#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSections.h"
#include "RvDbSettingsAlignment.h"
#include "RvRsSectionViewAlignment.h"
#include "RvScModuleState.h"
#include "dbobjptr.h"
#include "rvstNames.h"
#include "windows.h"

namespace {

constexpr const ACHAR* kReactorNoValue = u"<НЕТ ЗНАЧЕНИЯ>";
constexpr int kReactorIgnoreCase = 1;

void trace(const ACHAR* event, const ACHAR* className) {
  const CString text = CString(u"\n\tРеактор ") + event + u" - " + className;
  OutputDebugStringW(reinterpret_cast<LPCWSTR>(static_cast<const ACHAR*>(text)));
}

void call(RvScObjectFunc func, const AcDbObject* object) {
  // The callbacks take the object as the host gives it; they may not change it through this pointer.
  if (func != nullptr) func(const_cast<AcDbObject*>(object));
}

// The sections root of a line, its alignment open for read, and every group recomputed.
void updateRootGroups(const AcDbObjectId& rootId, AcDb::OpenMode mode, const RvDbSampleLine* sortedLine) {
  AcDbObjectPointer<RvDbSections> root(rootId, mode);
  if (root.openStatus() != Acad::eOk) return;
  if (sortedLine != nullptr) {
    root->sortLines(sortedLine);
    root->downgradeOpen();
  }
  const RvScSwitchOff off(rvscIsGroupRactorActive, rvscSetGroupRactorActive);
  // A root whose alignment does not open has groups that cannot be recomputed: they stay as they are.
  AcDbObjectPointer<RvDbAlignment> alignment(root->alignmentId(), AcDb::kForRead);
  if (alignment.openStatus() == Acad::eOk) root->updateAllGroups(alignment.object());
}

void lineModified(const RvDbSampleLine* line) {
  trace(u"MODIFY", u"RvDbSampleLine");
  if (!rvscIsLineRactorActive() || !rvscIsSectionByLineRactorActive()) return;
  if (!line->isUndoing()) {
    {
      const RvScSwitchOff off(rvscIsViewRactorActive, rvscSetViewRactorActive);
      line->updateAllView(false);
    }
    {
      const RvScSwitchOff off(rvscIsSectionRactorActive, rvscSetSectionRactorActive);
      line->updateAllSection();
    }
    updateRootGroups(line->sectionsId(), AcDb::kForWrite, line);
  }
  call(rvscCallbacks().lineModified, line);
}

void sectionModified(const RvDbCrossSection* section) {
  trace(u"MODIFY", u"RvDbCrossSection");
  if (!rvscIsSectionRactorActive()) return;
  if (!section->isUndoing()) {
    const RvScSwitchOff off(rvscIsViewRactorActive, rvscSetViewRactorActive);
    AcDbObjectPointer<RvDbSampleLine> line(section->sampleLineId(), AcDb::kForRead);
    if (line.openStatus() == Acad::eOk) line->updateAllView(false);
  }
  call(rvscCallbacks().sectionModified, section);
}

void viewModified(const RvDbSectionView* view) {
  trace(u"MODIFY", u"RvDbSectionView");
  if (!rvscIsViewRactorActive() || view->isUndoing()) return;
  {
    const RvScSwitchOff off(rvscIsSectionRactorActive, rvscSetSectionRactorActive);
    AcDbObjectPointer<RvDbSampleLine> line(view->sampleLineId(), AcDb::kForRead);
    if (line.openStatus() == Acad::eOk) {
      for (int i = 0; i < line->sectionCount(); ++i) {
        AcDbObjectPointer<AcDbEntity> section(line->sectionAt(i), AcDb::kForWrite);
        if (section.openStatus() == Acad::eOk) section->recordGraphicsModified();
      }
    }
  }
  const AcDbObjectIdArray labels = view->labelSet().getLabelsArray();
  for (int i = 0; i < labels.length(); ++i) {
    AcDbObjectPointer<AcDbEntity> label(labels[i], AcDb::kForWrite);
    if (label.openStatus() == Acad::eOk) label->recordGraphicsModified();
  }
}

// Every mark of every section view of the working drawing that names the alignment forgets it.
void forgetAlignment(const AcDbObjectId& alignmentId) {
  AcDbObjectIdArray views;
  rvagObjectManager()->getObjectArray(RvAg::kObjectSectionView, views);
  for (int i = 0; i < views.length(); ++i) {
    AcDbObjectPointer<RvDbSectionView> view(views[i], AcDb::kForWrite);
    if (view.openStatus() != Acad::eOk) continue;
    RvRsSectionViewAlignmentSet& marks = view->alignmentSet();
    for (int m = 0; m < marks.count(); ++m) {
      RvRsSectionViewAlignment* mark = marks.at(m);
      if (mark == nullptr || mark->alignmentEntityId() != alignmentId) continue;
      mark->setAlignmentEntityId(AcDbObjectId::kNull);
      mark->setProfileEntityId(AcDbObjectId::kNull);
      if (!isStringEqual(mark->profileName(), kReactorNoValue, kReactorIgnoreCase))
        mark->setProfileName(kReactorNoValue);
      mark->setProfileOtherEntityId(AcDbObjectId::kNull);
      if (!isStringEqual(mark->profileOtherName(), kReactorNoValue, kReactorIgnoreCase))
        mark->setProfileOtherName(kReactorNoValue);
    }
  }
}

}  // namespace

RvScDatabaseReactor::~RvScDatabaseReactor() = default;

void RvScDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject* object) {
  if (object == nullptr) return;
  const AcRxClass* kind = object->isA();
  if (kind == RvDbAlignment::desc()) {
    trace(u"APPEND", u"RvDbAlignment");
    if (rvscIsAlignmentRactorActive()) call(rvscCallbacks().sectionsAppend, object);
  } else if (kind == RvDbCrossSectionSource::desc()) {
    trace(u"APPEND", u"RvDbCrossSectionSource");
    if (rvscIsSourceRactorActive()) call(rvscCallbacks().sourceAppend, object);
  } else if (kind == RvDbCrossSection::desc()) {
    trace(u"APPEND", u"RvDbCrossSection");
    if (rvscIsSectionRactorActive()) call(rvscCallbacks().sectionAppend, object);
  }
}

void RvScDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object) {
  if (object == nullptr || object->isErased()) return;
  const AcRxClass* kind = object->isA();
  if (kind == RvDbAlignment::desc()) {
    // The alignment's modification is traced with the appended event's text.
    trace(u"APPEND", u"RvDbAlignment");
    if (!rvscIsAlignmentRactorActive() || object->isUndoing()) return;
    const auto* alignment = static_cast<const RvDbAlignment*>(object);
    AcDbObjectIdArray lines;
    alignment->lineGetObjectIdArray(lines);
    for (int i = 0; i < lines.length(); ++i) {
      AcDbObjectPointer<RvDbSampleLine> line(lines[i], AcDb::kForWrite);
      if (line.openStatus() == Acad::eOk) line->updateLine(alignment);
    }
  } else if (kind == RvDbSampleLine::desc()) {
    lineModified(static_cast<const RvDbSampleLine*>(object));
  } else if (kind == RvDbCrossSectionSource::desc()) {
    trace(u"MODIFY", u"RvDbCrossSectionSource");
    if (rvscIsSourceRactorActive() && !object->isUndoing()) call(rvscCallbacks().sourceModified, object);
  } else if (kind == RvDbCrossSection::desc()) {
    sectionModified(static_cast<const RvDbCrossSection*>(object));
  } else if (kind == RvDbSectionView::desc()) {
    viewModified(static_cast<const RvDbSectionView*>(object));
  } else if (kind == RvDbSampleGroup::desc()) {
    trace(u"MODIFY", u"RvDbSampleGroup");
  }
}

void RvScDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject* object, Adesk::Boolean erased) {
  if (object == nullptr) return;
  const AcRxClass* kind = object->isA();
  if (kind == RvDbAlignment::desc()) {
    trace(u"ERASE", u"RvDbAlignment");
    // An unerase does not bring the marks back: the views keep what they were given since.
    if (erased) forgetAlignment(object->objectId());
  } else if (kind == RvDbSampleLine::desc()) {
    trace(u"ERASE", u"RvDbSampleLine");
    if (rvscIsLineRactorActive())
      updateRootGroups(static_cast<const RvDbSampleLine*>(object)->sectionsId(), AcDb::kForRead, nullptr);
  } else if (kind == RvDbCrossSectionSource::desc()) {
    trace(u"ERASE", u"RvDbCrossSectionSource");
  } else if (kind == RvDbSampleGroup::desc()) {
    trace(u"ERASE", u"RvDbSampleGroup");
  } else if (kind == RvDbCrossSection::desc()) {
    trace(u"ERASE", u"RvDbCrossSection");
  }
}
