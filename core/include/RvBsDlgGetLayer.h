#pragma once
// The create-layer dialog: a property grid with the new layer's name, colour, line type, line weight,
// lock, on, freeze, plot style and plot flag; OK checks the name and creates the layer in the drawing.
#include "RvCmColor.h"
#include "RvUiDialog.h"
#include "RvUiPropManager.h"
#include "dbid.h"

class AcDbDatabase;

constexpr UINT kRvbsGetLayerTemplate = 108;

class RvBsDlgGetLayer : public CRvUiDialog {
  DECLARE_DYNAMIC(RvBsDlgGetLayer)

public:
  static constexpr UINT kGridId = 6004;
  // The rows of the grid's one group, in the order OK reads them.
  enum Row {
    RowName,
    RowColor,
    RowLineType,
    RowLineWeight,
    RowLocked,
    RowOn,
    RowFrozen,
    RowPlotStyle,
    RowPlot,
    RowCount
  };

  RvBsDlgGetLayer();
  ~RvBsDlgGetLayer() override = default;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  CRvUiPropManager m_grid;
  bool m_bLocked = false;
  bool m_bOff = false;
  bool m_bFrozen = false;
  bool m_bPlotted = true;
  AcDbObjectId m_idLineType;
  AcDbObjectId m_idCreatedLayer;  // out: the new layer
  CString m_strName{u"Слой"};
  CString m_strPlotStyle;  // stays empty: the disabled plot style row is only shown
  RvCmColor m_color;
  int m_nLineWeight = -3;
  AcDbDatabase* m_pDatabase = nullptr;
  int m_bGridHostStyle = 1;
  int m_bGridFlatLook = 1;

protected:
  afx_msg void OnOK() override;
  DECLARE_MESSAGE_MAP()

private:
  void readRows(CRvUiProp* group);
  bool createLayer();
};
