// The creators of the geology styles: one per style type, each putting a style of its class with its
// defaults under a free name into the type's folder, and the builders of the default label styles.
#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbTreeNode.h"
#include "RvGoStyleFaults.h"
#include "RvGoStyleManager.h"
#include "RvRsLabelEntityText.h"
#include "dbobjptr.h"
#include "RvStValue.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace {

// The value kinds of the label fields.
constexpr int kGoFieldText = 1;
// rvgoValueField hands these numbers unchanged to rvstDefaultValue, so they have to agree with the
// kinds that factory knows and cannot be renumbered here alone.
constexpr int kGoFieldDistance = 3;
constexpr int kGoFieldElevation = 5;

// Adds the style to the drawing, stamps it, and enters it in the folder (open for write) as an owned
// entry; null when it cannot be added (then it is deleted and, where the drawing needs it, said).
AcDbObjectId rvgoFileStyle(RvDbTreeNode& folder, RvDbStyleObject* style, const CString& name, AcDbDatabase* database,
                           bool sayFailure) {
  AcDbObjectId id;
  // Success hands the style to the database and leaves it open. On failure the database has not
  // taken it, so the pointer still belongs to this function and has to be deleted.
  const Acad::ErrorStatus es = database->addAcDbObject(id, style);
  if (es != Acad::eOk) {
    if (sayFailure) rvgoReportStyleFault(__LINE__, es);
    delete style;
    return AcDbObjectId::kNull;
  }
  // The stamp needs the style still open, so it comes before close. After close the pointer must
  // not be used; the style is reached through its id.
  style->updateCreated(false);
  style->close();
  // The entry is made last, so the folder does not get an entry for a style that failed to be
  // added. The name was checked by rvgoOpenFreeFolder; setAt relies on that check.
  folder.setAt(name, id, true);
  return id;
}

// The type's folder opened for write when it holds no entry of the key; null otherwise.
bool rvgoOpenFreeFolder(AcDbObjectPointer<RvDbTreeNode>& folder, const AcDbObjectId& folderId, const CString& name,
                        AcDbDatabase* database) {
  // The creators pass the answer of styleRoot straight in, and that is null for a null database, a
  // type without a folder or a folder missing from the branch.
  if (folderId.isNull() || database == nullptr) return false;
  // The pointer object belongs to the creator and holds the folder open for write until the
  // creator returns, so the name checked below stays free up to setAt. For the same time nothing
  // else can open this folder for reading.
  folder.open(folderId, AcDb::kForWrite);
  // The status is tested first because a pointer whose open failed must not be dereferenced. A
  // name in use is refused, not replaced: a second call with the same name answers null, not the
  // id of the first style.
  return folder.openStatus() == Acad::eOk && !folder->isKeyExist(name);
}

// A style of the class under the name in the folder of the type: filled by its createDefault before
// naming when the class has one, `finish` run after the type text is set.
template <class Style>
AcDbObjectId rvgoCreateStyle(const RvGoStyleManager& manager, RvGo::StyleType type, const CString& name,
                             AcDbDatabase* database,
                             void (*finish)(const RvGoStyleManager&, Style&, AcDbDatabase*) = nullptr,
                             bool sayFailure = false) {
  AcDbObjectPointer<RvDbTreeNode> folder;
  if (!rvgoOpenFreeFolder(folder, manager.styleRoot(type, database), name, database)) return AcDbObjectId::kNull;
  // From here to rvgoFileStyle the style is a bare pointer owned by this function. The steps
  // between have no early return, and a new one would have to delete the style first;
  // rvgoFileStyle then gives it to the drawing or deletes it.
  auto* style = new Style;
  // The test is made at compile time for each Style, so a class without the method still compiles.
  // A createDefault that needs arguments or is not accessible counts as absent and is skipped
  // without an error.
  if constexpr (requires { style->createDefault(); }) style->createDefault();
  // Name and type text follow createDefault, so they replace whatever it may have put there.
  style->setName(name);
  style->setTypeString(manager.styleTypeString(type));
  // The style is filled and named by now but not yet in the drawing, so it has no object id. The
  // type's own folder is open for write, so finish can look up styles of other types but not of
  // this one.
  if (finish != nullptr) finish(manager, *style, database);
  return rvgoFileStyle(*folder, style, name, database, sayFailure);
}

// The label counterpart of rvgoCreateStyle: the style comes filled, named and typed from
// createDefaultLabelStyle, and only the folder check and the filing are the same. A failed add is
// not reported; the caller just gets null.
AcDbObjectId rvgoCreateLabelStyle(const RvGoStyleManager& manager, RvGo::StyleType type, const CString& name,
                                  AcDbDatabase* database) {
  AcDbObjectPointer<RvDbTreeNode> folder;
  if (!rvgoOpenFreeFolder(folder, manager.styleRoot(type, database), name, database)) return AcDbObjectId::kNull;
  std::unique_ptr<RvDbLabelStyle> style = manager.createDefaultLabelStyle(type, name);
  // Null means that the type has no label builder. The folder is open for write but unchanged, and
  // it closes on return.
  if (!style) return AcDbObjectId::kNull;
  // release passes the ownership on, since rvgoFileStyle deletes the style itself when it cannot
  // be added; a unique_ptr still holding it would delete it a second time.
  return rvgoFileStyle(*folder, style.release(), name, database, false);
}

// The field text of a value of the kind and name with the kind's default format.
CString rvgoValueField(int kind, const ACHAR* name) {
  // The unique_ptr takes over the object from the factory, so the value lives only as long as this
  // call and just its text is kept.
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  // When the factory gives no value the text is empty, so the label is still built, with that
  // field blank.
  return value ? value->formatString() : CString();
}

// One text of a label as the builders write it. They fill it by position, so the order of the
// members matters: in the borehole label 12 is the anchor point, 0.5 the height and 0.0 the
// offset. Swapping height and offset would still compile, as both are double.
struct RvGoLabelText {
  const ACHAR* name;
  // May mix plain text with fields, as the borehole label does; it goes into the component as it
  // stands.
  CString contents;
  int anchorPoint;
  double height;
  // Serves both axes: 0.5 shifts the text by 0.5 in X and by 0.5 in Y.
  double offset;
  RvSt::TextAttachmentType attachment;
};

// A text component anchored to the labelled object, angle 0, colour BYBLOCK.
void rvgoAppendLabelText(RvDbLabelStyle& style, const RvGoLabelText& part) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(part.name);
  text->anchorEntity() = CString(kRvLabelObjectAnchor);
  text->anchorPoint() = part.anchorPoint;
  text->contents() = part.contents;
  text->height() = part.height;
  text->angle() = 0.0;
  text->offsetX() = part.offset;
  text->offsetY() = part.offset;
  text->attachment() = part.attachment;
  // With BYBLOCK the text takes the colour of the block it is drawn in, so no fixed colour is set
  // here.
  text->color() = rvedStringToColor(u"BYBLOCK");
  // When append answers true the layout owns the component, hence the release. When it answers
  // false the unique_ptr deletes the component and the style goes on without that text, with no
  // report.
  if (style.layout().append(text.get())) text.release();
}

// A label style of the name with the text components and no scaling.
std::unique_ptr<RvDbLabelStyle> rvgoLabelStyle(const CString& name, std::initializer_list<RvGoLabelText> parts) {
  auto style = std::make_unique<RvDbLabelStyle>();
  style->setName(name);
  // The texts are appended in the order they are listed, so in the line label the text for the
  // start of the line comes before the one for its end.
  for (const RvGoLabelText& part : parts) rvgoAppendLabelText(*style, part);
  style->layout().useScale() = false;
  return style;
}

// Runs after the class defaults, so this 3D colour replaces the one the style had by then.
void rvgoFinishElementStyle(const RvGoStyleManager&, RvDbGeologyElementStyle& style, AcDbDatabase*) {
  style.setColor3d(RvDbGeologyElementStyle::kColorElement);
}

// The standard borehole and element label styles must exist before a section style is created:
// styleStandard answers null for a missing one, that null is set, and nothing here fills it in
// later. The lookups pass through Section and Section_Label_Styles but do not open
// Section_Object_Styles, which rvgoCreateStyle holds open for write at this moment.
void rvgoFinishSectionStyle(const RvGoStyleManager& manager, RvDbGeologySectionStyle& style, AcDbDatabase* database) {
  style.setBoreholeLabelStyle(manager.styleStandard(RvGo::kStyleSectionLabelBorehole, database));
  // Both sides refer to the same label style, so one lookup serves them; each styleStandard call
  // walks the tree from its root again.
  const AcDbObjectId element = manager.styleStandard(RvGo::kStyleSectionLabelElement, database);
  style.setLeftElementLabelStyle(element);
  style.setRightElementLabelStyle(element);
}

void rvgoFinishBandStyleElevation(const RvGoStyleManager&, RvDbGeologySectionViewBandStyleSection& style,
                                  AcDbDatabase*) {
  // Elevation and distance bands have the class and type of the plain section band. This call,
  // made after the general defaults, is what sets them apart.
  style.createDefaultElevation();
}

void rvgoFinishBandStyleDistance(const RvGoStyleManager&, RvDbGeologySectionViewBandStyleSection& style,
                                 AcDbDatabase*) {
  style.createDefaultDistance();
}

}  // namespace

// Style classes recognised by their exact class name, so that a class need not be linked in to be told,
// with the creators of their types.
const RvStStyleClass<const RvGoStyleManager, RvGo::StyleType> RvGoStyleManager::kStyleClasses[16] = {
    {RvGo::kStyleClassGround, u"RvDbGeologyClassGround", &RvGoStyleManager::createDefaultClassGround},
    {RvGo::kStyleClassGeoindex, u"RvDbGeologyClassGeoindex", &RvGoStyleManager::createDefaultClassGeoindex},
    {RvGo::kStyleElementObject, u"RvDbGeologyElementStyle", &RvGoStyleManager::createDefaultElementObjectStyle},
    {RvGo::kStyleBoreholeObject, u"RvDbGeologyBoreholeStyle", &RvGoStyleManager::createDefaultBoreholeObjectStyle},
    {RvGo::kStyleBoreholeViewObject, u"RvDbGeologyBoreholeViewStyle",
     &RvGoStyleManager::createDefaultBoreholeViewObjectStyle},
    {RvGo::kStyleBoreholeViewColumnSet, u"RvDbGeologyBoreholeViewColumnSet",
     &RvGoStyleManager::createDefaultBoreholeViewColumnSet},
    {RvGo::kStyleBoreholeViewColumnElement, u"RvDbGeologyBoreholeViewColumnStyleElement",
     &RvGoStyleManager::createDefaultBoreholeViewColumnStyleElement},
    {RvGo::kStyleBoreholeViewColumnConsistency, u"RvDbGeologyBoreholeViewColumnStyleConsistency",
     &RvGoStyleManager::createDefaultBoreholeViewColumnStyleConsistency},
    {RvGo::kStyleBoreholeViewColumnProbe, u"RvDbGeologyBoreholeViewColumnStyleProbe",
     &RvGoStyleManager::createDefaultBoreholeViewColumnStyleProbe},
    {RvGo::kStyleBoreholeViewColumnAquifer, u"RvDbGeologyBoreholeViewColumnStyleAquifer",
     &RvGoStyleManager::createDefaultBoreholeViewColumnStyleAquifer},
    // The graph column styles are made like the other column kinds.
    {RvGo::kStyleBoreholeViewColumnGraph, u"RvDbGeologyBoreholeViewColumnStyleGraph",
     &RvGoStyleManager::createDefaultBoreholeViewColumnStyleGraph},
    {RvGo::kStyleLineObject, u"RvDbGeologySampleLineStyle", &RvGoStyleManager::createDefaultLineObjectStyle},
    {RvGo::kStyleSectionObject, u"RvDbGeologySectionStyle", &RvGoStyleManager::createDefaultSectionObjectStyle},
    {RvGo::kStyleSectionViewObject, u"RvDbGeologySectionViewStyle",
     &RvGoStyleManager::createDefaultSectionViewObjectStyle},
    {RvGo::kStyleSectionViewBandSet, u"RvDbGeologySectionViewBandSet",
     &RvGoStyleManager::createDefaultSectionViewBandSet},
    {RvGo::kStyleSectionViewBandSection, u"RvDbGeologySectionViewBandStyleSection",
     &RvGoStyleManager::createDefaultSectionViewBandStyleSection},
};

// Label types by their builders, any other type by the creator its class names.
AcDbObjectId RvGoStyleManager::createDefault(RvGo::StyleType type, const CString& name, AcDbDatabase* database) const {
  // The label types share the class RvDbLabelStyle, so a class name cannot tell them apart and
  // each has its own case. A new label type needs a case here, one in createDefaultLabelStyle and
  // a row in the folder table of the manager.
  switch (type) {
    case RvGo::kStyleBoreholeLabelBorehole: return createDefaultBoreholeLabelStyleBorehole(name, database);
    case RvGo::kStyleLineLabelLine: return createDefaultLineLabelStyleLine(name, database);
    case RvGo::kStyleSectionLabelBorehole: return createDefaultSectionLabelStyleSectionBorehole(name, database);
    case RvGo::kStyleSectionLabelElement: return createDefaultSectionLabelStyleSectionElement(name, database);
    case RvGo::kStyleSectionLabelProbe: return createDefaultSectionLabelStyleSectionProbe(name, database);
    case RvGo::kStyleSectionLabelAquifer: return createDefaultSectionLabelStyleSectionAquifer(name, database);
    case RvGo::kStyleSectionViewLabelPoint: return createDefaultSectionViewLabelStylePoint(name, database);
    // For kStyleSectionViewBandSection the table names the plain band creator, so the elevation
    // and distance bands cannot be had from here; their creators have to be called directly.
    default: return rvstCreateDefaultOfClass(*this, kStyleClasses, type, name, database);
  }
}

// For a free name the folder is found through Geology, Element and Element_Object_Styles; the
// style is then made, filled, named, coloured by rvgoFinishElementStyle and filed. The answer is
// the new id, or null when any of the checks fails.
AcDbObjectId RvGoStyleManager::createDefaultElementObjectStyle(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyElementStyle>(*this, RvGo::kStyleElementObject, name, database,
                                                  &rvgoFinishElementStyle);
}
// There is no finish step, so the style keeps what its own class sets up.
AcDbObjectId RvGoStyleManager::createDefaultBoreholeObjectStyle(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyBoreholeStyle>(*this, RvGo::kStyleBoreholeObject, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultBoreholeViewObjectStyle(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyBoreholeViewStyle>(*this, RvGo::kStyleBoreholeViewObject, name, database);
}
// The last argument asks for a report when the set cannot be added to the drawing. The band set
// does the same; the other creators here fail with a null id alone.
AcDbObjectId RvGoStyleManager::createDefaultBoreholeViewColumnSet(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyBoreholeViewColumnSet>(*this, RvGo::kStyleBoreholeViewColumnSet, name, database,
                                                           nullptr, true);
}
// Each column type has its own folder under Borehole_View_Column_Styles, so the same name can be
// used once for each of them without a clash.
AcDbObjectId RvGoStyleManager::createDefaultBoreholeViewColumnStyleElement(const CString& name,
                                                                           AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyBoreholeViewColumnStyleElement>(*this, RvGo::kStyleBoreholeViewColumnElement, name,
                                                                    database);
}
AcDbObjectId RvGoStyleManager::createDefaultBoreholeViewColumnStyleConsistency(const CString& name,
                                                                               AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyBoreholeViewColumnStyleConsistency>(
      *this, RvGo::kStyleBoreholeViewColumnConsistency, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultBoreholeViewColumnStyleProbe(const CString& name,
                                                                         AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyBoreholeViewColumnStyleProbe>(*this, RvGo::kStyleBoreholeViewColumnProbe, name,
                                                                  database);
}
AcDbObjectId RvGoStyleManager::createDefaultBoreholeViewColumnStyleAquifer(const CString& name,
                                                                           AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyBoreholeViewColumnStyleAquifer>(*this, RvGo::kStyleBoreholeViewColumnAquifer, name,
                                                                    database);
}
AcDbObjectId RvGoStyleManager::createDefaultBoreholeViewColumnStyleGraph(const CString& name,
                                                                         AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologyBoreholeViewColumnStyleGraph>(*this, RvGo::kStyleBoreholeViewColumnGraph, name,
                                                                  database);
}
AcDbObjectId RvGoStyleManager::createDefaultLineObjectStyle(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologySampleLineStyle>(*this, RvGo::kStyleLineObject, name, database);
}
// Looks up two standard label styles through rvgoFinishSectionStyle, so the defaults of the
// section labels have to be created before this one.
AcDbObjectId RvGoStyleManager::createDefaultSectionObjectStyle(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologySectionStyle>(*this, RvGo::kStyleSectionObject, name, database,
                                                  &rvgoFinishSectionStyle);
}

AcDbObjectId RvGoStyleManager::createDefaultSectionViewObjectStyle(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologySectionViewStyle>(*this, RvGo::kStyleSectionViewObject, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultSectionViewBandSet(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologySectionViewBandSet>(*this, RvGo::kStyleSectionViewBandSet, name, database, nullptr,
                                                        true);
}
AcDbObjectId RvGoStyleManager::createDefaultSectionViewBandStyleSection(const CString& name,
                                                                        AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologySectionViewBandStyleSection>(*this, RvGo::kStyleSectionViewBandSection, name,
                                                                 database);
}
// The elevation, distance and plain bands go into one folder and share its names: once an
// elevation band has a name, a distance band asked for under it is not made and the answer is
// null.
AcDbObjectId RvGoStyleManager::createDefaultSectionViewBandStyleElevation(const CString& name,
                                                                          AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologySectionViewBandStyleSection>(*this, RvGo::kStyleSectionViewBandSection, name,
                                                                 database, &rvgoFinishBandStyleElevation);
}
AcDbObjectId RvGoStyleManager::createDefaultSectionViewBandStyleDistance(const CString& name,
                                                                         AcDbDatabase* database) const {
  return rvgoCreateStyle<RvDbGeologySectionViewBandStyleSection>(*this, RvGo::kStyleSectionViewBandSection, name,
                                                                 database, &rvgoFinishBandStyleDistance);
}

// The label creators differ only in the type they pass. It picks both the folder and, in
// createDefaultLabelStyle, the builder, so a label of one type cannot land in the folder of
// another.
AcDbObjectId RvGoStyleManager::createDefaultBoreholeLabelStyleBorehole(const CString& name,
                                                                       AcDbDatabase* database) const {
  return rvgoCreateLabelStyle(*this, RvGo::kStyleBoreholeLabelBorehole, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultLineLabelStyleLine(const CString& name, AcDbDatabase* database) const {
  return rvgoCreateLabelStyle(*this, RvGo::kStyleLineLabelLine, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultSectionLabelStyleSectionBorehole(const CString& name,
                                                                             AcDbDatabase* database) const {
  return rvgoCreateLabelStyle(*this, RvGo::kStyleSectionLabelBorehole, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultSectionLabelStyleSectionElement(const CString& name,
                                                                            AcDbDatabase* database) const {
  return rvgoCreateLabelStyle(*this, RvGo::kStyleSectionLabelElement, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultSectionLabelStyleSectionProbe(const CString& name,
                                                                          AcDbDatabase* database) const {
  return rvgoCreateLabelStyle(*this, RvGo::kStyleSectionLabelProbe, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultSectionLabelStyleSectionAquifer(const CString& name,
                                                                            AcDbDatabase* database) const {
  return rvgoCreateLabelStyle(*this, RvGo::kStyleSectionLabelAquifer, name, database);
}
AcDbObjectId RvGoStyleManager::createDefaultSectionViewLabelStylePoint(const CString& name,
                                                                       AcDbDatabase* database) const {
  return rvgoCreateLabelStyle(*this, RvGo::kStyleSectionViewLabelPoint, name, database);
}

// Builds the style in memory only: nothing is added to a drawing, and the caller owns the result.
// When rvgoCreateLabelStyle files it, the creation stamp is set once more.
std::unique_ptr<RvDbLabelStyle> RvGoStyleManager::createDefaultLabelStyle(RvGo::StyleType type,
                                                                          const CString& name) const {
  std::unique_ptr<RvDbLabelStyle> style;
  switch (type) {
    case RvGo::kStyleBoreholeLabelBorehole: style = createDefaultLabelStyleBorehole(name); break;
    case RvGo::kStyleLineLabelLine: style = createDefaultLabelStyleLine(name); break;
    case RvGo::kStyleSectionViewLabelPoint: style = createDefaultLabelStylePoint(name); break;
    case RvGo::kStyleSectionLabelBorehole: style = createDefaultLabelStyleSectionBorehole(name); break;
    case RvGo::kStyleSectionLabelElement: style = createDefaultLabelStyleSectionElement(name); break;
    case RvGo::kStyleSectionLabelProbe: style = createDefaultLabelStyleSectionProbe(name); break;
    case RvGo::kStyleSectionLabelAquifer: style = createDefaultLabelStyleSectionAquifer(name); break;
    // Returns at once, because the shared steps below dereference the style. The builders above
    // give an object for any name, an empty one included.
    default: return nullptr;
  }
  // The builders set the name and the texts but not the type text, so a style taken from a builder
  // directly still lacks this step.
  style->setTypeString(styleTypeString(type));
  style->layout().useScale() = false;
  style->updateCreated(false);
  return style;
}

// Makes a single text of two lines, the number of the borehole above its elevation.
std::unique_ptr<RvDbLabelStyle> RvGoStyleManager::createDefaultLabelStyleBorehole(const CString& name) {
  CString contents;
  // The field texts go in as arguments, not as part of the format, so a percent sign inside them
  // is left alone. The temporary strings live until the end of the statement, so the pointers stay
  // valid while Format copies them. A blank field leaves just its caption, such as "Отметка: ".
  contents.Format(u"Номер: %s\nОтметка: %s", rvgoValueField(kGoFieldText, u"Номер выработки").GetString(),
                  rvgoValueField(kGoFieldElevation, u"Абсолютная отметка").GetString());
  return rvgoLabelStyle(name, {{u"Данные (Текст)", contents, 12, 0.5, 0.0, RvSt::kTextBottomLeft}});
}

std::unique_ptr<RvDbLabelStyle> RvGoStyleManager::createDefaultLabelStyleLine(const CString& name) {
  const CString field = rvgoValueField(kGoFieldDistance, u"Название линии разреза");
  // Two texts with the same field, one for each end of the line. The first is attached by its
  // right middle and the second by its left middle, so they extend to opposite sides of their
  // anchor points.
  return rvgoLabelStyle(name, {{u"Название (начало линии)", field, 30, 5.0, 0.0, RvSt::kTextMiddleRight},
                               {u"Название (конец линии)", field, 32, 5.0, 0.0, RvSt::kTextMiddleLeft}});
}

std::unique_ptr<RvDbLabelStyle> RvGoStyleManager::createDefaultLabelStylePoint(const CString& name) {
  std::unique_ptr<RvDbLabelStyle> style =
      rvgoLabelStyle(name, {{u"Отметка (Текст)", rvgoValueField(kGoFieldElevation, u"Отметка точки вставки"), 40, 0.5,
                             0.5, RvSt::kTextMiddleCenter}});
  // Set for this label alone; the other builders leave the flag as the class has it.
  style->canBeDragged() = true;
  return style;
}

// The four section labels share height 0.5, offset 0.5 and centred attachment; they differ in the
// field, the name of the text and the anchor point, here 80.
std::unique_ptr<RvDbLabelStyle> RvGoStyleManager::createDefaultLabelStyleSectionBorehole(const CString& name) {
  return rvgoLabelStyle(
      name, {{u"Название(Текст)", rvgoValueField(kGoFieldText, u"Название"), 80, 0.5, 0.5, RvSt::kTextMiddleCenter}});
}

// The standard style of this type is the one a default section style uses for both its left and
// its right element labels.
std::unique_ptr<RvDbLabelStyle> RvGoStyleManager::createDefaultLabelStyleSectionElement(const CString& name) {
  return rvgoLabelStyle(
      name, {{u"Название(Текст)", rvgoValueField(kGoFieldText, u"Номер ИГЭ"), 90, 0.5, 0.5, RvSt::kTextMiddleCenter}});
}

// Shows an elevation field, where the borehole and element labels of the section show a text
// field.
std::unique_ptr<RvDbLabelStyle> RvGoStyleManager::createDefaultLabelStyleSectionProbe(const CString& name) {
  return rvgoLabelStyle(name, {{u"Отметка(Текст)", rvgoValueField(kGoFieldElevation, u"Абсолютная отметка пробы"), 60,
                                0.5, 0.5, RvSt::kTextMiddleCenter}});
}

// The name of the text and the name of the value differ here by the ending "(Текст)"; only the
// second reaches the value factory.
std::unique_ptr<RvDbLabelStyle> RvGoStyleManager::createDefaultLabelStyleSectionAquifer(const CString& name) {
  return rvgoLabelStyle(name, {{u"Абсолютная отметка горизонта(Текст)",
                                rvgoValueField(kGoFieldElevation, u"Абсолютная отметка горизонта"), 70, 0.5, 0.5,
                                RvSt::kTextMiddleCenter}});
}
