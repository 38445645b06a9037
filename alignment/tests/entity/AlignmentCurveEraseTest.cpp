// Erasing an alignment with what hangs on it, and unerasing it outside undo: the linked objects, its
// own labels, the labels other alignments hold for it and its project registration all come back. And
// the model of the labels, which may hide them.
#include <memory>

#include "../AlignmentTestSupport.h"
#include "RvAgObjectManager.h"
#include "RvAgObjectsApp.h"
#include "RvDbAlignmentStyle.h"
#include "RvDbLabel.h"
#include "RvRsAlignmentGenerator.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvobServices.h"

namespace {

// {2468ACE0-1357-9BDF-0246-8ACE13579BDF}
const GUID kEraseProject = {0x2468ace0, 0x1357, 0x9bdf, {0x02, 0x46, 0x8a, 0xce, 0x13, 0x57, 0x9b, 0xdf}};

// The hook is a plain function that gets no pointer back to the test, so the id it receives is
// kept in this file-level variable. The survey test sets it to null first; a null value afterwards
// means that the hook has not run.
AcDbObjectId gSurveyErased;
void recordSurveyErase(const AcDbObjectId& survey) { gSurveyErased = survey; }

class AlignmentCurveErase : public rvagtest::WorkingDrawingTest {
protected:
  // The drawing has to exist before the manager can add its database and before alignments can be
  // added to it. fixDatabase comes after both alignments, and the last check on the manager makes
  // sure that number 1 already resolves to the first one, so a null answer later in a test can
  // only come from the erase.
  void SetUp() override {
    rvagtest::WorkingDrawingTest::SetUp();
    mProject = std::make_unique<rvagtest::CurrentProject>(kEraseProject);
    ASSERT_EQ(manager.createDatabase(&db), 1);
    first = rvagtest::addAlignment(db, 1, &kEraseProject);
    second = rvagtest::addAlignment(db, 2, &kEraseProject);
    manager.fixDatabase(&db);
    ASSERT_EQ(manager.alignmentId(1, &db), first);
    // Labels keep their users in a style's list; any styled object serves as their style.
    auto* style = new RvDbAlignmentStyle();
    ASSERT_EQ(db.addAcDbObject(mLabelStyle, style), Acad::eOk);
    // Adding an object to the database leaves it open, so it is closed here and only its id is
    // kept.
    style->close();
  }
  // This undoes SetUp in reverse: the current project goes while the drawing of the base fixture
  // still exists.
  void TearDown() override {
    mProject.reset();
    rvagtest::WorkingDrawingTest::TearDown();
  }

  // A label of `labelled` in model space, listed in the label set of `holder`.
  AcDbObjectId addLabel(const AcDbObjectId& labelled, const AcDbObjectId& holder) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* label = new RvDbLabel(mLabelStyle, labelled);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, label), Acad::eOk);
    label->close();
    space->close();
    AcDbObjectPointer<RvDbAlignment> alignment(holder, AcDb::kForWrite);
    // The holder need not be the labelled alignment. Passing two different ids gives a label of
    // one alignment that is listed in the set of another.
    alignment->labelSet().labelAppend(id);
    return id;
  }

  // The last argument of the open call admits erased objects; without it an erased id would fail
  // to open and its state could not be read. An id that cannot be opened at all reports false.
  static bool isErased(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead, true) != Acad::eOk) return false;
    const bool erased = object->isErased();
    object->close();
    return erased;
  }

  // Erased alignments are opened too, so the list can be read between the erase and the unerase. A
  // failed open gives an empty array.
  AcDbObjectIdArray labelsOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForRead, true);
    if (alignment.openStatus() != Acad::eOk) return AcDbObjectIdArray();
    return alignment->labelSet().getLabelsArray();
  }

  // One helper serves both directions: true erases, false unerases. The alignment is opened even
  // when erased, because an unerase starts from an erased object. A failed open is returned as its
  // own status, before any erase is tried.
  Acad::ErrorStatus eraseAlignment(const AcDbObjectId& id, bool erasing) {
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForWrite, true);
    if (alignment.openStatus() != Acad::eOk) return alignment.openStatus();
    return alignment->erase(erasing);
  }

  RvAgObjectManager manager;
  AcDbObjectId first;
  AcDbObjectId second;

private:
  // Held by pointer because it must be created after the base SetUp and destroyed before the base
  // TearDown.
  std::unique_ptr<rvagtest::CurrentProject> mProject;
  AcDbObjectId mLabelStyle;
};

TEST_F(AlignmentCurveErase, EraseAndUneraseCarryLinkedObjectsLabelsAndRegistration) {
  const AcDbObjectId profile = rvagtest::addLinked(db, u"Профиль");
  const AcDbObjectId view = rvagtest::addLinked(db, u"Вид");
  const AcDbObjectId sections = rvagtest::addLinked(db, u"Сечения");
  auto* style = new RvDbAlignmentStyle();
  AcDbObjectId material;
  ASSERT_EQ(db.addAcDbObject(material, style), Acad::eOk);
  style->close();
  {
    // The inner block closes the alignment at its end; eraseAlignment opens the same object for
    // write and could not do so while it is still open here.
    AcDbObjectPointer<RvDbAlignment> alignment(first, AcDb::kForWrite);
    alignment->profileAppend(profile);
    alignment->viewAppend(view);
    alignment->setSectionsId(sections);
    alignment->setMaterialDataId(material);
  }
  const AcDbObjectId own = addLabel(first, first);
  const AcDbObjectId heldBySecond = addLabel(first, second);
  // The control case: it labels the second alignment and is listed there, so the erase of the
  // first must not touch it.
  const AcDbObjectId secondsOwn = addLabel(second, second);

  ASSERT_EQ(eraseAlignment(first, true), Acad::eOk);
  for (const AcDbObjectId& id : {first, profile, view, sections, material, own, heldBySecond})
    EXPECT_TRUE(isErased(id));
  EXPECT_FALSE(isErased(secondsOwn));
  // The erased alignment keeps its own label in its list, while the second alignment drops the id
  // of the label that was erased with the first.
  EXPECT_EQ(labelsOf(first), AcDbObjectIdArray{own});
  EXPECT_EQ(labelsOf(second), AcDbObjectIdArray{secondsOwn});
  EXPECT_TRUE(manager.alignmentId(1, &db).isNull());
  EXPECT_EQ(manager.alignmentId(2, &db), second);

  ASSERT_EQ(eraseAlignment(first, false), Acad::eOk);
  for (const AcDbObjectId& id : {first, profile, view, sections, material, own, heldBySecond})
    EXPECT_FALSE(isErased(id));
  EXPECT_EQ(labelsOf(first), AcDbObjectIdArray{own});
  // The order matters in this comparison. The second set began as heldBySecond, secondsOwn; the
  // erase took the former out and the unerase appends it, so it now stands last.
  EXPECT_EQ(labelsOf(second), (AcDbObjectIdArray{secondsOwn, heldBySecond}));
  EXPECT_EQ(manager.alignmentId(1, &db), first);
}

TEST_F(AlignmentCurveErase, ASurveyAlignmentIsErasedOnlyByItsParentOrTheEraseSwitch) {
  const AcDbObjectId survey = rvagtest::addLinked(db, u"Съёмка");
  {
    AcDbObjectPointer<RvDbAlignment> alignment(first, AcDb::kForWrite);
    alignment->setSurveyObjectId(survey);
  }
  gSurveyErased = AcDbObjectId();
  ASSERT_NE(rvagObjectsApp(), nullptr);
  // The hook and the erase switch outlive this test, so both earlier values are kept and put back
  // at the end.
  const RvAgSubEraseFunc funcBefore = rvagObjectsApp()->subEraseFunc;
  rvagSetAlignmentSubEraseFunc(recordSurveyErase);
  const bool switchBefore = rvobIsEraseEnabled();
  rvobSetEraseEnabled(false);
  // With the switch off and no parent erase announced, the erase is refused before anything
  // happens: the alignment stays and the hook is not called.
  EXPECT_EQ(eraseAlignment(first, true), Acad::eNotImplementedYet);
  EXPECT_FALSE(isErased(first));
  EXPECT_TRUE(gSurveyErased.isNull());
  {
    AcDbObjectPointer<RvDbAlignment> alignment(first, AcDb::kForWrite);
    // The flag lets the erase through although the switch is still off. It is cleared before the
    // alignment closes, so the later erase depends on the switch alone.
    alignment->setParentErase(true);
    EXPECT_EQ(alignment->erase(true), Acad::eOk);
    EXPECT_EQ(alignment->erase(false), Acad::eOk);
    alignment->setParentErase(false);
  }
  EXPECT_EQ(gSurveyErased, survey);
  rvobSetEraseEnabled(true);
  EXPECT_EQ(eraseAlignment(first, true), Acad::eOk);
  EXPECT_TRUE(isErased(first));
  // A survey alignment is not registered, so its erase leaves the registry alone.
  EXPECT_EQ(manager.alignmentId(1, &db), first);
  rvobSetEraseEnabled(switchBefore);
  rvagSetAlignmentSubEraseFunc(funcBefore);
}

TEST_F(AlignmentCurveErase, TheLabelModelHidesLabelsAndGeneratorsOnlyWhenAsked) {
  const AcDbObjectId own = addLabel(first, first);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(first, AcDb::kForWrite);
    auto generator = std::make_unique<RvRsAlignmentGenerator>();
    generator->setGeneratorType(RvRsAlignmentGenerator::kStation);
    // The generator is released only after append has succeeded; if the assertion ends the test
    // early, the unique_ptr still deletes it.
    ASSERT_TRUE(alignment->labelSet().append(generator.get()));
    generator.release();
  }
  // The run without hiding comes first, while the label and the generator are still visible; the
  // second run then has to change both.
  for (const int hide : {0, 1}) {
    SCOPED_TRACE(hide);
    AcArray<void*> entities;
    {
      AcDbObjectPointer<RvDbAlignment> alignment(first, AcDb::kForWrite);
      EXPECT_TRUE(alignment->modelLabels(entities, hide));
      ASSERT_EQ(alignment->labelSet().count(), 1);
      EXPECT_EQ(alignment->labelSet().at(0)->visibility(), hide == 0);
    }
    // The entities made for the model belong to the caller and are deleted on each pass.
    for (int i = 0; i < entities.length(); ++i) delete static_cast<AcDbEntity*>(entities[i]);
    AcDbObjectPointer<RvDbLabel> label(own, AcDb::kForRead);
    EXPECT_EQ(label->visibility(), hide == 0 ? AcDb::kVisible : AcDb::kInvisible);
  }
}

}  // namespace
