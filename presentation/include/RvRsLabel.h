#pragma once
// RvRsLabel: one label that a label set places (its label style, whether it is shown, flipped or
// pinned, and the offset by which it was dragged or, when pinned, its fixed position), and
// RvRsLabelGenerator: the base of the generators that place labels repeatedly along an object (name,
// visibility, label style, the optional own start and end of the labelled range and the step).
// Both are records of the database object that holds and files them.
#include <memory>
#include <utility>

#include "RvRsObject.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class AcDbEntity;
class AcGiWorldDraw;
class RvDbLabelStyle;

class RvRsLabel : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsLabel(AcDbObject* owner = nullptr);
  RvRsLabel(const RvRsLabel& other);
  ~RvRsLabel() override;
  RvRsLabel& operator=(const RvRsLabel& other);

  AcDbObjectId styleId() const;
  void setStyleId(const AcDbObjectId& id);
  bool visibility() const;
  void setVisibility(bool visible);
  bool isFlip() const;
  void setIsFlip(bool flip);
  bool isPinned() const;
  void setIsPinned(bool pinned);
  AcGeVector2d offset() const;
  void setOffset(const AcGeVector2d& offset);

  // Where the label stands for its computed position: the stored offset itself when pinned, else the
  // position moved by the offset; Z 0.
  AcGePoint3d position(const AcGePoint2d& computed) const;
  // The offset is not the zero vector.
  bool isDragged() const;
  // An undragged label draws the layout of the label style for the labelled entity; a dragged one, or a
  // null style, draws nothing here.
  virtual void drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record leaves the label as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcDbObjectId mStyleId;
  bool mVisibility = true;
  bool mIsFlip = false;
  bool mIsPinned = false;
  AcGeVector2d mOffset{0.0, 0.0};
};

class RvRsLabelGenerator : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  explicit RvRsLabelGenerator(AcDbObject* owner = nullptr);
  // The fields only: a copy has no owner, an assigned generator keeps its own.
  RvRsLabelGenerator(const RvRsLabelGenerator& other);
  ~RvRsLabelGenerator() override;
  RvRsLabelGenerator& operator=(const RvRsLabelGenerator& other);

  CString name() const;
  void setName(const CString& name);
  bool visibility() const;
  void setVisibility(bool visible);
  AcDbObjectId styleId() const;
  void setStyleId(const AcDbObjectId& id);
  bool useStart() const;
  void setUseStart(bool use);
  bool useEnd() const;
  void setUseEnd(bool use);
  double start() const;
  void setStart(double value);
  double end() const;
  void setEnd(double value);
  double step() const;
  void setStep(double value);

  // False below an own start or above an own end that is in use; the ends themselves are valid.
  bool isValueValid(double value) const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record leaves the generator as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  // A kind beyond its generator's enumeration makes no labels: a reader keeps it as read and has the
  // audit say so.
  static void noteKindBeyondRange(AcDbDwgFiler* filer, int kind);

  // The assignment of a generator kind that owns minor generators of its own kind: its own data, its
  // list of owned minors (a vector of unique pointers) and the member that adopts a minor, named by
  // member pointers. Everything is copied before the own minors go, since the other may be one of
  // them; the copies are adopted, and the generator keeps its owner.
  template <class Generator, class Data, class Minors>
  static Generator& assignWithMinors(Generator& self, const Generator& other, Data Generator::*data,
                                     Minors Generator::*minors, void (Generator::*adopt)(Generator&)) {
    if (&other == &self) return self;
    Minors copies;
    for (const auto& minor : other.*minors) copies.push_back(std::make_unique<Generator>(*minor));
    const Data kept = other.*data;
    self.RvRsLabelGenerator::operator=(other);
    self.*data = kept;
    self.*minors = std::move(copies);
    for (const auto& minor : self.*minors) (self.*adopt)(*minor);
    return self;
  }

private:
  struct Fields {
    CString name;
    bool visibility = true;
    AcDbObjectId styleId;
    bool useStart = true;
    bool useEnd = true;
    double start = 0.0;
    double end = 0.0;
    double step = 100.0;
  };
  Fields mFields;
};
