#pragma once
// The layer picker: the layers of one open drawing in a sortable table (name, colour, line type, line
// weight, plot style, plot flag). The user picks one layer, or several when allowed, may list another open
// drawing's layers, create a layer or choose ByBlock. Layers picked from another drawing are taken over
// into the target drawing: every replacement question is asked before anything is written, the layer
// brings its line type along, and the target's document is locked while it is written.
#include <vector>

#include "RvUiDialog.h"
#include "RvUiListCtrlEx.h"
#include "RvUiPropKinds.h"
#include "acarray.h"
#include "dbid.h"

class AcApDocument;
class AcDbDatabase;

class RvBsDlgLayersTable : public CRvUiDialog {
  DECLARE_DYNAMIC(RvBsDlgLayersTable)

public:
  static constexpr UINT kListId = 2035;
  static constexpr UINT kSourceId = 2049;
  static constexpr UINT kCreateId = 2050;
  static constexpr UINT kByBlockId = 2051;

  explicit RvBsDlgLayersTable(CWnd* parent = nullptr);
  ~RvBsDlgLayersTable() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  // The most recently constructed layers dialog while it exists (the sort callback reads its list).
  static RvBsDlgLayersTable* GetCurrent() { return sm_pCurrent; }
  // Rows compared by their texts in the sort column, case-sensitively.
  static int CALLBACK CompareRows(LPARAM row1, LPARAM row2, LPARAM column);
  // "Слой" followed by the first number that begins no row's name (ignoring case).
  CString ProposedLayerName();

  CRvUiListCtrlEx m_list;
  CComboBox m_cbSource;
  CString m_strLayerName = u"0";
  int m_nSourceIndex = 0;
  AcDbDatabase* m_pSourceDb = nullptr;
  AcDbObjectId m_idCurrentLayer;  // in: the layer selected first; out: the chosen layer (null with ByBlock)
  BOOL m_bShowByBlock = FALSE;
  BOOL m_bAllowSourceChoice = TRUE;
  BOOL m_bAllowCreate = TRUE;
  BOOL m_bByBlock = FALSE;
  AcArray<AcDbObjectId>* m_pCreatedLayers = nullptr;    // when given: every layer created or taken over
  AcArray<AcDbObjectId>* m_pLoadedLineTypes = nullptr;  // when given: line types loaded while creating
  AcApDocument* m_pTargetDocument = nullptr;
  int m_nGridAcadStyle = 1;
  int m_nGridDotNetLook = 1;
  int m_nSortColumn = 0;
  BOOL m_bSingleSelection = TRUE;
  AcArray<AcDbObjectId> m_aChosenLayers;  // growth 8

protected:
  // Runs the create-layer dialog proposing `name` for the source drawing; IDOK with the new layer's id
  // and name. The line types the dialog loaded go to `loadedLineTypes`. Without a create dialog in this
  // module nothing is created and IDCANCEL returned.
  virtual INT_PTR RunCreateLayer(CString& name, AcDbObjectId& created, AcArray<AcDbObjectId>& loadedLineTypes);

  void OnOK() override;
  afx_msg void OnDblClkList(NMHDR* header, LRESULT* result);
  afx_msg void OnColumnClickList(NMHDR* header, LRESULT* result);
  afx_msg void OnCreate();
  afx_msg void OnSelChangeSource();
  afx_msg void OnByBlock();
  DECLARE_MESSAGE_MAP()

private:
  void fillList();
  void fillSources();
  bool takeOver(const std::vector<CString>& names, AcDbDatabase* target);

  static RvBsDlgLayersTable* sm_pCurrent;
};

// Lets the user choose one layer, starting on `*layer`. TRUE with the chosen layer (null for ByBlock);
// FALSE with `*layer` unchanged when cancelled. Layers taken over or created go to `createdLayers`.
extern "C" BOOL rvbsGetLayer(AcDbObjectId* layer, BOOL showByBlock, BOOL allowSourceChoice, BOOL allowCreate,
                             AcArray<AcDbObjectId>* createdLayers, AcApDocument* targetDocument, CWnd* parent);
// The same with several layers: TRUE with the chosen layers (empty for ByBlock).
extern "C" BOOL rvbsGetLayerMulti(AcArray<AcDbObjectId>* layers, BOOL showByBlock, BOOL allowSourceChoice,
                                  BOOL allowCreate, AcArray<AcDbObjectId>* createdLayers, AcApDocument* targetDocument,
                                  CWnd* parent);
// The picker of the property grid's layer rows: the dialog with the row's current layer and flags.
BOOL rvbsPickLayerForRow(RvUiLayerPick& pick);
