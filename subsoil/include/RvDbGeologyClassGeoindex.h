#pragma once
// RvDbGeologyClassGeoindex: a geological index of the drawing's catalogue, an entry of the folder
// "Class_Geoindex" of the geology style tree: the stratigraphic index of a layer written as up to three
// base texts, each followed by a stacked pair of an upper and a lower text, and its colour, which
// elements coloured by their index take.
#include "RvCmColor.h"
#include "RvDbStyleObject.h"

class RvDbGeologyClassGeoindex : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyClassGeoindex);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The nine texts in the order of indexFormat and of the format search: base, upper, lower of each
  // of the three parts.
  static constexpr int kPartCount = 9;

  // Every text empty, the colour index 7.
  RvDbGeologyClassGeoindex();
  RvDbGeologyClassGeoindex(const RvDbGeologyClassGeoindex& other);
  ~RvDbGeologyClassGeoindex() override;
  RvDbGeologyClassGeoindex& operator=(const RvDbGeologyClassGeoindex& other);

  CString n1() const;
  CString n2() const;
  CString n3() const;
  CString h1() const;
  CString h2() const;
  CString h3() const;
  CString l1() const;
  CString l2() const;
  CString l3() const;
  void setN1(const CString& text);
  void setN2(const CString& text);
  void setN3(const CString& text);
  void setH1(const CString& text);
  void setH2(const CString& text);
  void setH3(const CString& text);
  void setL1(const CString& text);
  void setL2(const CString& text);
  void setL3(const CString& text);
  RvCmColor color() const;
  void setColor(const RvCmColor& color);

  // The text of a part by its place 0 to 8 (base 1, upper 1, lower 1, base 2 ...); empty elsewhere.
  CString part(int index) const;

  // The index as host MText: obliquing 0 and stacks centred, then each base text followed by its upper
  // text stacked over its lower one at 0.6 of the text height, without a fraction bar. The catalogue's
  // texts are shown as written: the MText code characters "\", "{", "}" and "^" in them are escaped.
  CString indexFormat() const;

  // With references: the borehole views, then the sections of its drawing are redrawn.
  void referenceUpdate() const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301); a refused record leaves the object as it was. The record
  // holds each triple as base, lower, upper.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  void setPart(int index, const CString& text);

  CString mParts[kPartCount];
  RvCmColor mColor;
};
