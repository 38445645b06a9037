#pragma once
// Kinds and markers shared by the site-plan module: the object kinds of its lists, the kinds of its branch
// of the style tree, and the no-value marker with its text.
namespace RvCv {

// The site-plan object kinds; -1 stands for none.
enum ObjectType : int {
  kObjectNone = -1,
  kObjectTableCommonPavement = 20,       // list of pavements, paths and grounds
  kObjectTableCommonArchitectural = 21,  // list of small architectural forms
  kObjectTableCommonLandscape = 22,      // list of landscaping elements
};

// The kinds of the site-plan branch of the style tree (each a tree node under its key); 0 is none.
enum StyleType : int {
  kStyleNone = 0,
  kStyleCivilRoot = 1,
  kStyleCommonRoot = 10,
  kStyleCommonObjectStyles = 20,
  kStyleCommonLabelStyles = 30,
  kStyleCommonTableStyles = 40,
  kStyleCommonTablePavement = 41,
  kStyleCommonTableArchitectural = 42,
  kStyleCommonTableLandscape = 43,
  kStyleGradingRoot = 110,
};

// A missing value, and the text the site-plan formatting functions give for it.
inline constexpr double kNoValue = -1e20;
inline constexpr const char16_t* kNoValueText = u"?????";

}  // namespace RvCv
