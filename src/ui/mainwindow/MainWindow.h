// The program's main window: the problem field, the tool bars and the block palette, the
// scheme and trace panels with their scroll bars, the guidance field and the main menu. It
// runs the first activation of the worked example, drives the demonstration through the
// execution engine, is the engine's view, and removes the working files when it closes.
//
// The methods are spread over four files by concern: construction, layout, activation,
// enabling and leaving (MainWindow.cpp); the run buttons and the engine view
// (THelpFormBS_Run.cpp); the pictures, painting and scrolling (THelpFormBS_Paint.cpp); the
// procedures menu (THelpFormBS_Procs.cpp).
#pragma once

#include <QMainWindow>
#include <array>

#include "core/run/Engine.h"
#include "core/run/EngineView.h"
#include "ui/mainwindow/MainLayout.h"
#include "ui/mainwindow/MessageBoxReporter.h"
#include "core/examples/WorkedExample.h"
#include "ui/draw/StripBitmap.h"
#include "core/model/SchemeData.h"

class QAction;
class QDialog;
class QActionGroup;
class QFrame;
class QMenu;
class QPainter;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QWheelEvent;
class PaintBox;
enum class ButtonPicture;

class MainWindow : public QMainWindow, public EngineView {
  Q_OBJECT

 public:
  // The window sized for the primary screen, or for a screen of the given size.
  explicit MainWindow(const WorkedExample& example, QWidget* parent = nullptr);
  MainWindow(const WorkedExample& example, const QSize& screen, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The grid's cells on the pictures and the scroll ranges that reach the last row and column.
  static constexpr int RowHeight = 70;
  static constexpr int ColumnWidth = 180;
  static constexpr int ScrollRangeY = 3150;
  static constexpr int ScrollRangeX = 1260;

  SchemeData& Data() { return data_; }
  const MainLayout& Layout() const { return layout_; }
  bool Activated() const { return activated_; }
  const StripBitmap& SchemeImage() const { return SchemeBitmap; }
  const StripBitmap& TraceImage() const { return TraceBitmap; }

  // The first activation: installs the example, loads its scheme, shows the problem. Runs once.
  void FormActivate();

  // Palette and " Процедуры " by the current Section (done at activation).
  void PaletteBySection();

  // Enabling of the palette, the tool bars and the menus.
  void DrawActiv();
  void DrawDeactiv();
  void EditOptActiv();
  void EditOptDeactiv();
  void InitRunOpt();
  void RunOptActiv();
  // The initial state of the controls and both pictures; the callers reset the scheme itself.
  void InitQuesPrbParam();

  // The pictures.
  void BitmapsCreate();
  void BitmapsDestroy();
  void DrawWholeSchemeH();
  void VertScrollBarOnChange();
  void HorizScrollBarOnChange();

  // The main menu.
  void StartOptClick();
  void ReturnOptClick();

  // The procedures menu.
  void FillProcedureItems();
  void MarkProcedureItem();
  void Procedure1Click() { ProcedureClick(1); }
  void Procedure2Click() { ProcedureClick(2); }
  void Procedure3Click() { ProcedureClick(3); }
  void Procedure4Click() { ProcedureClick(4); }

  // EngineView.
  void PositionBlock() override;
  void MarkExecutedBlock(int row, int col) override;
  void DrawWholeScheme() override;
  void ClearTrace() override;
  void ClearTraceBand(int row) override;
  void DrawTraceLine(int row, int dy, TraceColour colour, bool title, const std::string& text) override;
  // TraceStorage: the caller's trace kept in a file while a procedure is in the grid.
  void SaveToFile(const std::string& path) override;
  void LoadFromFile(const std::string& path) override;
  void Clear(uint32_t color) override;
  void ShowGuidanceField(const GuidanceField& field) override;
  void ShowProblemField(const GuidanceParagraph& paragraph) override;
  void OpenValueEntry(SchemeData& d) override;
  void ShowModal(QDialog& form);
  void OpenVariablesView(const VarsViewContent& content) override;
  void OpenTableView(const TableViewContent& content) override;
  void OpenSingleTableView(const TableViewContent& content) override;
  void OpenParamTable(const ParamTableContent& content) override;
  void DemonstrationStarted() override;
  void RunStarted() override;
  void RunToEndStarted() override;
  void RunStopped() override;
  void BetweenTests() override;
  void CallEntered() override;
  void ProcedureShown() override;
  void MainSchemeShown() override;
  void ClearPictures() override;
  void ProcessEvents() override;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreateMenu();
  void CreateToolBars();
  void CreatePalette();
  void CreateFields();
  void CreatePanels();
  QAction* AddButton(QWidget* bar, const char* name, const char* hint, ButtonPicture picture, int iconSize);
  void SetHint(QAction* button, const QString& hint);

  void RunBtnClick();
  void NextBlBtnClick();
  void ToEndBtnClick();
  void AbortBtnClick();

  void ProcedureClick(int n);

  void PaintScheme(QPainter& p);
  void PaintTrace(QPainter& p);
  void WheelScroll(QWheelEvent* e);
  void ScrollBarsTo(int x, int y);
  void ClearBitmaps();
  void ShowTrace();

  const WorkedExample& example_;
  MessageBoxReporter errors_;
  SchemeData data_;
  Engine engine_;
  MainLayout layout_;
  bool activated_ = false;
  bool cleanedUp_ = false;
  int checkedProc_ = 0;  // the procedure item last chosen, 0 = none

  // The pictures hold pixels only where something was drawn: the scheme as one piece, the
  // trace band by band.
  StripBitmap SchemeBitmap;
  StripBitmap TraceBitmap;

  // Tool bars and palette.
  QFrame* OptCoolBarH = nullptr;
  QWidget* OptToolBarH = nullptr;
  QAction* DeleteBtn = nullptr;
  QAction* EditBtn = nullptr;
  QFrame* ExecCoolBarH = nullptr;
  QWidget* ExecToolBarH = nullptr;
  QAction* RunBtn = nullptr;
  QAction* NextBlBtn = nullptr;
  QAction* ToEndBtn = nullptr;
  QAction* AbortBtn = nullptr;
  QFrame* DrawCoolBarH = nullptr;
  QWidget* DrawToolBarH = nullptr;
  QAction* BeginBl = nullptr;
  QAction* BegPrBl = nullptr;
  QAction* VarDeclBl = nullptr;
  QAction* DimArBl = nullptr;
  QAction* InputBl = nullptr;
  QAction* OutputBl = nullptr;
  QAction* AssignBl = nullptr;
  QAction* ForkBl = nullptr;
  QAction* WhileBl = nullptr;
  QAction* ProcBl = nullptr;
  QPushButton* ReadyBtn = nullptr;

  // Fields and panels.
  QTextEdit* ProblREdit = nullptr;
  QFrame* PanelL = nullptr;
  PaintBox* PaintBoxL = nullptr;
  QFrame* PanelLT = nullptr;
  PaintBox* PaintBoxLT = nullptr;
  QScrollBar* VertScrollBar = nullptr;
  QScrollBar* HorizScrollBar = nullptr;
  QTextEdit* HelpREdit = nullptr;

  // Main menu.
  QAction* StartOpt = nullptr;
  QAction* DesignOpt = nullptr;
  QAction* DebugOpt = nullptr;
  QAction* HelpOptH = nullptr;
  QMenu* ProcMenu = nullptr;
  QAction* ProcOpt = nullptr;
  QAction* Separator4 = nullptr;
  std::array<QAction*, MaxProcs> Procedures{};
  QActionGroup* ProcGroup = nullptr;
  QAction* ReturnOpt = nullptr;
};
