#pragma once
// A combo box of the layers of the current drawing, with the current layer name as its text and a check
// of a typed name against the host's symbol-name rules.
#include "afxwin.h"

class CRvUiLayerComboBox : public CComboBox {
  DECLARE_DYNAMIC(CRvUiLayerComboBox)

public:
  CRvUiLayerComboBox() = default;
  // Lists the layers of the working drawing (those of attached references left out) and shows `layer`.
  void Init(const CString& layer);
  // Shows the name; an empty name shows "0".
  void SetLayerName(const CString& layer);
  // The text, "0" when it is empty.
  CString GetLayerName();
  // TRUE with the text in `layer` when the host accepts it as a symbol name; otherwise (after the warning
  // when `showMessage`) the box takes the focus, `layer` is left as it was and the result is FALSE.
  BOOL GetLayerNameWithCheck(CString& layer, BOOL showMessage);

private:
  CString m_layerName;
};
