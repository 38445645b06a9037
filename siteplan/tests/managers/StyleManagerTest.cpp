// The site-plan branch of the style tree: made once at a new drawing's load with its nodes, standard list
// styles, expression storages and settings; brought up to date (the settings only) at later loads; the
// lookups by kind; the kinds of style objects; a node that does not open after it was made leaves the
// drawing as it was.
#include <gtest/gtest.h>

#include <sstream>

#include "../SitePlanTestSupport.h"
#include "RvCvObjectsApp.h"
#include "RvCvStyleManager.h"
#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsCivil.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvRsExpression.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "rvstTree.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvtest;
using Keys = std::vector<std::u16string>;

// Checks the style branch from both sides: the tree is walked by its keys, and the manager's
// lookups by kind must answer the same ids. Most tests start from the fixture's drawing, where the
// branch already exists; those for a missing branch reopen the document with openDocument(false).
// The later tests damage the branch, by removing the settings or erasing a node during creation,
// and then call createDatabase again to see it repaired. Objects opened for writing are kept in
// inner scopes, so that they are closed before the manager has to open them.
RvCvStyleManager& styles() { return RvCvStyleManager::instance(); }

// What a list kind must show: its key under the table styles node, the caption of its node and the
// type string of its styles.
struct ListNodeCase {
  RvCv::StyleType type;
  const char16_t* key;
  const char16_t* caption;
  const char16_t* typeString;
};
// The three kinds with a list node of their own. Each type string is the same beginning followed
// by the caption, so a changed caption has to be changed in both places.
constexpr ListNodeCase kListNodeCases[] = {
    {RvCv::kStyleCommonTablePavement, u"Common_Table_Pavement", u"Тротуары, дорожки и площадки",
     u"Стиль общей ведомости генплана - Тротуары, дорожки и площадки"},
    {RvCv::kStyleCommonTableArchitectural, u"Common_Table_Architectural", u"Малые архитектурные формы",
     u"Стиль общей ведомости генплана - Малые архитектурные формы"},
    {RvCv::kStyleCommonTableLandscape, u"Common_Table_Landscape", u"Элементы озеленения",
     u"Стиль общей ведомости генплана - Элементы озеленения"},
};

using StyleManager = SitePlanDrawingTest;

// A failed open ends only this helper, not the calling test, because ASSERT returns from the
// function it stands in. The helper must therefore return void.
void expectNode(const AcDbObjectId& id, const char16_t* caption, int data, bool sorted) {
  AcDbObjectPointer<RvDbTreeNode> node(id, AcDb::kForRead);
  ASSERT_EQ(node.openStatus(), Acad::eOk);
  EXPECT_EQ(std::u16string(node->caption().GetString()), caption);
  EXPECT_EQ(node->data(), data);
  EXPECT_EQ(node->needSort(), sorted);
}

TEST_F(StyleManager, ANewDrawingHoldsTheBranchWithItsStylesStoragesAndSettings) {
  const AcDbObjectId civil = nodeEntry(rvstGetStylesRoot(db()), u"Civil");
  ASSERT_EQ(civil, styles().root(db()));
  // The root of the branch carries data 1, the nodes below it 0. The test of a branch without
  // settings puts this value to 0 and expects 1 back.
  expectNode(civil, u"ГЕНПЛАН", 1, false);
  EXPECT_EQ(nodeKeys(civil), (Keys{u"Common_Root", u"Civil_Settings"}));
  const AcDbObjectId common = nodeEntry(civil, u"Common_Root");
  EXPECT_EQ(common, styles().rootCommon(db()));
  expectNode(common, u"Общие", 0, false);
  EXPECT_EQ(nodeKeys(common), (Keys{u"Common_Table_Styles"}));
  const AcDbObjectId tables = nodeEntry(common, u"Common_Table_Styles");
  expectNode(tables, u"Стили ведомостей", 0, false);
  EXPECT_EQ(nodeKeys(tables),
            (Keys{u"Common_Table_Pavement", u"Common_Table_Architectural", u"Common_Table_Landscape"}));

  // Stays open for reading through the whole loop, as each kind's style id is compared with it.
  AcDbObjectPointer<RvDbSettingsCivil> settings(styles().settings(db()), AcDb::kForRead);
  ASSERT_EQ(settings.openStatus(), Acad::eOk);
  EXPECT_EQ(settings->ownerId(), civil);
  for (const ListNodeCase& c : kListNodeCases) {
    SCOPED_TRACE(c.type);
    const AcDbObjectId node = nodeEntry(tables, c.key);
    EXPECT_EQ(node, styles().styleRoot(c.type, db()));
    expectNode(node, c.caption, 0, true);
    EXPECT_EQ(nodeKeys(node), (Keys{u"Стандартный"}));
    AcDbObjectPointer<RvDbTableStyle> standard(nodeEntry(node, u"Стандартный"), AcDb::kForRead);
    ASSERT_EQ(standard.openStatus(), Acad::eOk);
    EXPECT_EQ(standard->ownerId(), node);
    EXPECT_EQ(std::u16string(standard->name().GetString()), u"Стандартный");
    EXPECT_EQ(std::u16string(standard->typeString().GetString()), c.typeString);
    EXPECT_EQ(std::u16string(standard->createdName().GetString()), u"VESTRA");
    EXPECT_EQ(standard->count(), 5);
    // In a new drawing the id in the settings, the manager's default and the standard style are
    // one and the same object.
    EXPECT_EQ(settings->styleId(c.type), standard->objectId());
    EXPECT_EQ(styles().styleDefault(c.type, db()), standard->objectId());
    AcDbObjectPointer<RvDbExpressionStorage> storage(styles().styleExpressionStorage(c.type, db()), AcDb::kForRead);
    ASSERT_EQ(storage.openStatus(), Acad::eOk);
    EXPECT_EQ(storage->ownerId(), node);
    EXPECT_EQ(std::u16string(storage->createdName().GetString()), u"VESTRA");
    // Of the three kinds only pavements start with an expression; the other storages exist but are
    // empty.
    if (c.type != RvCv::kStyleCommonTablePavement) {
      EXPECT_EQ(storage->count(), 0);
      continue;
    }
    ASSERT_EQ(storage->count(), 1);
    RvRsExpression* volume = storage->at(0);
    EXPECT_EQ(std::u16string(volume->name().GetString()), u"_Объем");
    // The text in braces names a field of the list and 1.0 is a plain factor: an area of 15.5
    // gives a volume of 15.5 until the factor is edited.
    EXPECT_EQ(std::u16string(volume->expression().GetString()), u"{Площадь покрытия} * 1.0");
    EXPECT_EQ(volume->type(), RvSt::kValueVolume);
  }
  EXPECT_EQ(settings->savedSettingsVersion(), 1);
}

// A second load adds nothing and stamps settings of version 0 with the current version.
TEST_F(StyleManager, ALaterLoadAddsNothingAndStampsTheSettingsVersion) {
  {
    // Opened in an inner scope, since the load below has to write the version into this same
    // object.
    AcDbObjectPointer<RvDbSettingsCivil> settings(styles().settings(db()), AcDb::kForWrite);
    ASSERT_EQ(settings.openStatus(), Acad::eOk);
    // The record of settings as constructed holds the saved version 0.
    RvDbSettingsCivil older(db());
    // Reading the record of a fresh object into the stored one replaces its contents, the version
    // included.
    ASSERT_EQ(readRecord(*settings.object(), recordBytes(older, db()), db()), Acad::eOk);
    EXPECT_EQ(settings->savedSettingsVersion(), 0);
    // Set after the record is read, which would otherwise overwrite it. The name serves as a mark
    // to show that the load changes only the version.
    settings->setLayerName(RvCv::kObjectTableCommonPavement, u"МОЙ_СЛОЙ");
  }
  const AcDbObjectIdArray before = db()->objectIds();
  ASSERT_EQ(rvcvObjectsApp()->OnkLoadDwgMsg(), AcRx::kRetOK);
  // Comparing the full id arrays, not just their lengths, also catches an object that was replaced
  // by another.
  EXPECT_EQ(db()->objectIds(), before);
  AcDbObjectPointer<RvDbSettingsCivil> settings(styles().settings(db()), AcDb::kForRead);
  EXPECT_EQ(settings->savedSettingsVersion(), 1);
  // Nothing else of the settings is touched.
  EXPECT_EQ(settings->layerName(RvCv::kObjectTableCommonPavement), CString(u"МОЙ_СЛОЙ"));
}

// The branch root and its styles stay in place and only the settings are missing, so
// createDatabase has to complete an existing branch, not build a new one.
TEST_F(StyleManager, ABranchWithoutSettingsGetsDefaultSettings) {
  const AcDbObjectId civil = styles().root(db());
  {
    AcDbObjectPointer<RvDbSettingsCivil> settings(styles().settings(db()), AcDb::kForWrite);
    ASSERT_EQ(settings.openStatus(), Acad::eOk);
    // Both steps are needed: erasing takes away the object, and removing the key takes away the
    // entry that would still point to it.
    settings->erase();
    AcDbObjectPointer<RvDbTreeNode> node(civil, AcDb::kForWrite);
    node->remove(u"Civil_Settings");
    // Put to 0 so that the last check proves the value was written again and not just left over.
    node->setData(0);
  }
  ASSERT_TRUE(styles().settings(db()).isNull());
  EXPECT_EQ(styles().createDatabase(db()), 1);
  AcDbObjectPointer<RvDbSettingsCivil> settings(styles().settings(db()), AcDb::kForRead);
  ASSERT_EQ(settings.openStatus(), Acad::eOk);
  EXPECT_EQ(settings->ownerId(), civil);
  // The new settings must point to the standard style already in the drawing.
  EXPECT_EQ(settings->styleId(RvCv::kStyleCommonTableLandscape),
            styles().styleStandard(RvCv::kStyleCommonTableLandscape, db()));
  EXPECT_EQ(settings->savedSettingsVersion(), 1);
  AcDbObjectPointer<RvDbTreeNode> node(civil, AcDb::kForRead);
  EXPECT_EQ(node->data(), 1);
}

TEST_F(StyleManager, AStandardStyleIsNeverMadeTwiceAndOtherNamesAreAdded) {
  const AcDbObjectId pavement = styles().styleRoot(RvCv::kStyleCommonTablePavement, db());
  const AcDbObjectId standard = styles().styleStandard(RvCv::kStyleCommonTablePavement, db());
  // A name that is taken gives a null id, not the id of the existing style, so a caller cannot use
  // createDefault as a lookup.
  EXPECT_TRUE(styles().createDefault(RvCv::kStyleCommonTablePavement, u"Стандартный", db()).isNull());
  EXPECT_EQ(styles().styleStandard(RvCv::kStyleCommonTablePavement, db()), standard);
  const AcDbObjectId other = styles().createDefault(RvCv::kStyleCommonTablePavement, u"Крупный", db());
  ASSERT_FALSE(other.isNull());
  EXPECT_EQ(nodeKeys(pavement), (Keys{u"Стандартный", u"Крупный"}));
  // Letter case does not count in the keys.
  EXPECT_EQ(styles().styleByName(RvCv::kStyleCommonTablePavement, u"крупный", db()), other);
  AcDbObjectPointer<RvDbExpressionStorage> storage(
      styles().styleExpressionStorage(RvCv::kStyleCommonTablePavement, db()), AcDb::kForRead);
  // The storage is shared by the styles of the node; adding a second style must not add the volume
  // expression again.
  EXPECT_EQ(storage->count(), 1);
  // The first two kinds have nodes, but these are groups and not lists, so no style can be made
  // under them.
  for (RvCv::StyleType kind : {RvCv::kStyleCommonTableStyles, RvCv::kStyleCommonRoot, RvCv::kStyleNone}) {
    EXPECT_TRUE(styles().createDefault(kind, u"Стандартный", db()).isNull()) << kind;
  }
  // The function that only builds the object answers a null pointer for such a kind, where
  // createDefault answers a null id.
  EXPECT_EQ(styles().createDefaultTableStyle(RvCv::kStyleCommonTableStyles, u"Х"), nullptr);
}

// Kinds without nodes in this system, codes of no kind and a drawing without the branch answer null ids.
TEST_F(StyleManager, LookupsWithoutANodeAnswerNullIds) {
  for (RvCv::StyleType kind : {RvCv::kStyleCommonObjectStyles, RvCv::kStyleCommonLabelStyles, RvCv::kStyleGradingRoot,
                               RvCv::StyleType(5), RvCv::StyleType(44)}) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(styles().styleRoot(kind, db()).isNull());
    EXPECT_TRUE(styles().styleStandard(kind, db()).isNull());
    EXPECT_TRUE(styles().styleExpressionStorage(kind, db()).isNull());
    EXPECT_TRUE(styles().styleDefault(kind, db()).isNull());
  }
  // This kind does have a node, but as a group of list kinds it has no default style.
  EXPECT_TRUE(styles().styleDefault(RvCv::kStyleCommonTableStyles, db()).isNull());
  // From here on the kinds are valid ones and the drawing lacks the branch.
  openDocument(false);
  for (RvCv::StyleType kind : {RvCv::kStyleCivilRoot, RvCv::kStyleCommonRoot, RvCv::kStyleCommonTablePavement}) {
    EXPECT_TRUE(styles().styleRoot(kind, db()).isNull()) << kind;
    EXPECT_TRUE(styles().styleDefault(kind, db()).isNull()) << kind;
  }
  EXPECT_TRUE(styles().settings(db()).isNull());
}

// styleType has to work out the kind from an object's id alone, so styles, storages, nodes and
// unrelated objects are all put to it.
TEST_F(StyleManager, TheKindsOfStylesStoragesAndNodes) {
  // A label style under a label-style node made here (the system makes none).
  const AcDbObjectId labels = [&] {
    // The lambda closes the parent node on return, before the new node is opened by its id further
    // down.
    AcDbObjectPointer<RvDbTreeNode> common(styles().rootCommon(db()), AcDb::kForWrite);
    return common->create(u"Common_Label_Styles", u"Подписи", 0, true);
  }();
  AcDbObjectId label;
  {
    // The style is built outside the database and belongs to the test until addAcDbObject takes it
    // over; after that it is closed, not deleted.
    RvDbLabelStyle* style = styles().createDefaultLabelStyle(RvCv::kStyleCommonLabelStyles, u"Подпись");
    EXPECT_TRUE(style->layout().useScale().value());
    EXPECT_TRUE(style->canBeDragged().value());
    EXPECT_EQ(std::u16string(style->typeString().GetString()), u"Неизвестный стиль");
    ASSERT_EQ(db()->addAcDbObject(label, style), Acad::eOk);
    style->close();
    AcDbObjectPointer<RvDbTreeNode> node(labels, AcDb::kForWrite);
    node->setAt(u"Подпись", label, true);
  }
  // A list style and an expression storage answer the kind of the list node they stand under. A
  // label style answers kStyleNone even though its own node is recognised, as do the settings, the
  // styles root above the branch and a null id.
  const struct {
    AcDbObjectId id;
    RvCv::StyleType kind;
  } cases[] = {
      {styles().styleStandard(RvCv::kStyleCommonTablePavement, db()), RvCv::kStyleCommonTablePavement},
      {styles().styleStandard(RvCv::kStyleCommonTableArchitectural, db()), RvCv::kStyleCommonTableArchitectural},
      {styles().styleExpressionStorage(RvCv::kStyleCommonTableLandscape, db()), RvCv::kStyleCommonTableLandscape},
      {styles().rootCommon(db()), RvCv::kStyleCommonRoot},
      {styles().root(db()), RvCv::kStyleCivilRoot},
      {styles().styleRoot(RvCv::kStyleCommonTableStyles, db()), RvCv::kStyleCommonTableStyles},
      {styles().styleRoot(RvCv::kStyleCommonTableLandscape, db()), RvCv::kStyleCommonTableLandscape},
      {labels, RvCv::kStyleCommonLabelStyles},
      {label, RvCv::kStyleNone},
      {styles().settings(db()), RvCv::kStyleNone},
      {rvstGetStylesRoot(db()), RvCv::kStyleNone},
      {AcDbObjectId::kNull, RvCv::kStyleNone},
  };
  for (const auto& c : cases) EXPECT_EQ(styles().styleType(c.id), c.kind) << c.kind;
}

TEST_F(StyleManager, TypeStringsAndHelpThemes) {
  for (const ListNodeCase& c : kListNodeCases) {
    EXPECT_EQ(std::u16string(styles().styleTypeString(c.type).GetString()), c.typeString);
  }
  // Group nodes, the branch root and a code of no kind have no help page name, which leaves the
  // bare extension.
  for (RvCv::StyleType kind : {RvCv::kStyleCommonTableStyles, RvCv::kStyleCivilRoot, RvCv::StyleType(44)}) {
    EXPECT_EQ(std::u16string(styles().styleTypeString(kind).GetString()), u"Неизвестный стиль") << kind;
    EXPECT_EQ(std::u16string(styles().styleHelpTheme(kind).GetString()), u".htm");
  }
}

// Takes the n-th tree node appended to the drawing out of reach (erased) as soon as it is made.
class RvCvNodeSpoiler : public AcDbDatabaseReactor {
public:
  explicit RvCvNodeSpoiler(int nth) : mNth(nth) {}
  void objectAppended(const AcDbDatabase*, const AcDbObject* object) override {
    // The order of the conditions matters: objects other than tree nodes return before mSeen is
    // raised. With mNth 2 the first node counts 1 and returns, the second is erased, and the third
    // counts 3 and is left alone.
    if (RvDbTreeNode::cast(object) == nullptr || ++mSeen != mNth) return;
    // The notification hands over a const object, so the const is cast away to erase it while its
    // creation is still under way.
    const_cast<AcDbObject*>(object)->erase();
  }

private:
  // Counted from 1; with 0 no node would be erased.
  int mNth;
  // Never set back, so each round of the test needs a spoiler of its own.
  int mSeen = 0;
};

// A node made by the branch that does not open is traced, one line on the trace stream and nothing on
// the command line; the branch is taken out again, so that the drawing is as before and the next load
// makes it whole.
TEST_F(StyleManager, ANodeThatDoesNotOpenAfterItWasMadeLeavesTheDrawingAsItWas) {
  // Breaks the creation at the first, second and third node in turn, so that taking the branch out
  // again is tried with different amounts of it already made.
  for (int nth : {1, 2, 3}) {
    SCOPED_TRACE(nth);
    openDocument(false);
    // Taken before the attempt, to compare the keys under the styles root afterwards.
    const Keys stylesBefore = nodeKeys(rvstGetStylesRoot(db()));
    RvCvNodeSpoiler spoiler(nth);
    // The database is given a pointer to a local object, so the reactor has to be removed before
    // the round ends.
    db()->addReactor(&spoiler);
    std::ostringstream out, commandLine;
    // Trace and command line go to separate streams, so the test can tell where the message went.
    // Both are set back to null before the local streams go out of scope.
    rvSetTraceStream(&out);
    acutSetPrintStream(&commandLine);
    EXPECT_EQ(styles().createDatabase(db()), 0);
    acutSetPrintStream(nullptr);
    rvSetTraceStream(nullptr);
    db()->removeReactor(&spoiler);
    // rfind with position 0 can match only at the start, so this checks what the text begins with.
    EXPECT_EQ(out.str().rfind("!RvCvStyleManager@", 0), 0u) << out.str();
    EXPECT_NE(out.str().find(rv::toUtf8(acadErrorStatusText(Acad::eWasErased))), std::string::npos) << out.str();
    // The first line break must also be the last character, which allows exactly one line.
    EXPECT_EQ(out.str().find('\n'), out.str().size() - 1) << out.str();  // one line, ended
    EXPECT_EQ(commandLine.str().find("!RvCvStyleManager@"), std::string::npos) << commandLine.str();
    EXPECT_EQ(nodeKeys(rvstGetStylesRoot(db())), stylesBefore);
    EXPECT_TRUE(styles().root(db()).isNull());
    // With the spoiler removed the same call succeeds, which would fail if remains of the first
    // attempt stood in the way.
    EXPECT_EQ(styles().createDatabase(db()), 1);
    EXPECT_EQ(nodeKeys(styles().root(db())), (Keys{u"Common_Root", u"Civil_Settings"}));
  }
}

}  // namespace
