// The program's main window: the problem field, the tool bars and the block palette, the
// scheme and trace panels with their scroll bars, the guidance field and the main menu. It
// runs the first activation of the worked example, drives the demonstration through the
// execution engine, shows what the engine's view (WindowEngineView) hands it, and removes the
// working files when it closes.
//
// Where the learner builds a scheme of their own, the window owns a LearnerDesign and hands it
// the clicks on the design's controls; the design changes the window through DesignHost.
//
// The methods are spread over four files by concern: construction, layout, activation,
// enabling and leaving (MainWindow.cpp); the run buttons, the rich-text fields and the states
// of the controls during a run (MainWindow_RunButtons.cpp); the pictures, painting and
// scrolling (MainWindow_Pictures.cpp); the procedures menu (MainWindow_ProceduresMenu.cpp).
#pragma once

#include <QColor>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/SchemeData.h"
#include "core/model/WorkedExample.h"
#include "core/run/Engine.h"
#include "core/texts/GuidanceTexts.h"
#include "ui/design/DesignHost.h"
#include "ui/draw/SchemePicture.h"
#include "ui/draw/StripPicture.h"
#include "ui/mainwindow/MainLayout.h"
#include "ui/mainwindow/MessageBoxReporter.h"
#include "ui/mainwindow/WindowEngineView.h"

class QAction;
class QPainter;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QWheelEvent;
class LearnerDesign;
class PaintBox;
enum class ButtonPicture;

class MainWindow : public QMainWindow, private DesignHost {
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
  bool Activated() const { return activated_; }
  const SchemePicture& SchemeImage() const { return schemePicture_; }
  const StripPicture& TraceImage() const { return tracePicture_; }

  // The first activation: installs the example, loads its scheme, shows the problem. Runs once.
  void OpenExample();

  // Adds the main menu item " Выбор примера " before " Выход ": it closes the window and, once
  // the window has agreed to close, calls `back`. It is enabled whenever no run is in progress.
  void OfferChooser(std::function<void()> back);

  // Brings " Разработка " and " Отладка " to life: the learner builds a scheme of their own
  // for the example's problem and runs it (LearnerDesign). The scheme is kept in `keptFile` on
  // every change and offered again the next time; an empty path keeps nothing. The menu
  // " Схема " opens and saves it in files of the learner's choosing.
  void OfferDesign(std::filesystem::path keptFile = {});
  // The learner's design, where it is offered.
  LearnerDesign* Design() { return design_.get(); }
  bool Designing() const;

  // Leaving on a termination signal. CloseOnSignal closes the program as " Выход " does, from
  // wherever it is (a modal window open, a run going to the end); RemoveWorkingFiles takes the
  // working files away at once, for a program about to end without closing.
  void CloseOnSignal();
  void RemoveWorkingFiles();

  // Palette and " Процедуры " by the current Section (done at activation).
  void ShowPaletteForSection();
  // The palette and the editing buttons off.
  void DisableEditing();
  // The items of the procedures menu after the procedure table.
  void FillProcedureItems() override;

  // What the engine's view shows through the window.
  // The initial state of the controls and both pictures; the callers reset the scheme itself.
  void ResetControlsAndPictures();
  // The scheme picture: redrawn; the current cell (CurRow, CurCol) scrolled into view first.
  void RedrawScheme();
  void ScrollToCurrentBlock();
  // The trace picture: filled whole; the band of scheme row `row` cleared; a line at `dy`
  // pixels below the top of that band, underlined for a title; kept in and taken back from a
  // bitmap file.
  void FillTrace(QColor colour);
  void ClearTraceRow(int row);
  void WriteTraceLine(int row, int dy, QColor colour, bool title, const std::string& text);
  void SaveTrace(const std::filesystem::path& path);
  void LoadTrace(const std::filesystem::path& path);
  // The rich-text fields.
  void ShowGuidanceField(const GuidanceField& field);
  void ShowProblemField(const GuidanceParagraph& paragraph);
  // The states of the run buttons, the palette and the menus at each turn of a demonstration.
  void SetControlsForDemonstration();  // " Начать " chosen: "Исполнить алгоритм" on
  void SetControlsForRun();       // the run buttons on; the palette, " Процедуры " and " Начать " off
  void SetControlsForRunToEnd();  // the step buttons off
  void SetControlsForStoppedRun();  // "Исполнить алгоритм" and " Выход " on (and " Процедуры " in section 7)
  void SetControlsBetweenTests();   // only "Исполнить алгоритм" and " Выход " on
  void SetControlsForCall();        // the run buttons on; editing, " Разработка " and " Выход " off
  void SetControlsForProcedure();   // a procedure read into the grid, editing off
  void SetControlsForMainScheme();  // the caller back in the grid

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Construction.
  void CreateMenu();
  void CreateToolBars();
  void CreatePalette();
  void CreateFields();
  void CreatePanels();
  QAction* AddButton(QWidget* bar, const char* name, const char* hint, ButtonPicture picture, int iconSize);
  void SetHint(QAction* button, const QString& hint);
  void FitFrameToDesign();

  // Enabling of the palette, the tool bars and the menus.
  void EnablePalette();  // the block buttons of the section (and of the side: scheme or procedure)
  void DisablePalette();
  void EnableEditing();     // the palette on, the run buttons off
  void ResetRunButtons();   // only "Исполнить алгоритм" (and the exit item) on
  void EnableRunButtons();  // a run in progress: the step buttons and "Прервать исполнение" on
  void EnableChooserItem(bool on);
  // " Разработка ", " Отладка ", "Свои данные", "Контрольный тест" and " Схема ", where they are
  // offered, by the state of the window.
  void EnableDesignItems();

  // What the learner's design asks of the window (DesignHost).
  void ConnectDesign();
  void CreateDesignProcedureItems();
  void AddMenuItem(QAction* item) override;
  void EndRunInProgress() override;
  void EnterDesignMode(const std::string& guidance) override;
  void LeaveDesignMode() override;
  void ShowSelectedCell(bool editable, bool removable, const std::string& description) override;
  void ShowLearnerProcedureItems(const std::vector<std::string>& names, size_t shown) override;

  // The main menu and the run buttons.
  void StartClicked();
  void ExitClicked();
  void RunClicked();
  void NextBlockClicked();
  void ToEndClicked();
  void AbortClicked();

  // The procedures menu.
  void MarkProcedureItem();
  void ProcedureChosen(int n);

  // The pictures, painting and scrolling.
  void CreatePictures();
  void DestroyPictures();
  void BlankPictures();
  void PaintScheme(QPainter& p, const QRegion& area);
  void PaintSelectedCellFrame(QPainter& p, int row, int col);
  void PaintTrace(QPainter& p, const QRegion& area);
  void ShowTrace();
  void ShowTrace(const QRect& changed);  // only the part of the trace picture that changed
  void VerticalScrollChanged();
  void HorizontalScrollChanged();
  void WheelScroll(QWheelEvent* e);
  void ScrollBarsTo(int x, int y);

  const WorkedExample& example_;
  MessageBoxReporter errors_;
  SchemeData data_;
  WindowEngineView view_;
  Engine engine_;
  MainLayout layout_;
  bool activated_ = false;
  bool cleanedUp_ = false;
  bool closingOnSignal_ = false;
  int checkedProc_ = 0;  // the procedure item last chosen, 0 = none

  // Neither picture keeps pixels: the scheme picture keeps which tile lies where, the trace
  // picture the lines written into each band.
  SchemePicture schemePicture_;
  StripPicture tracePicture_;

  // Tool bars and palette.
  QAction* deleteButton_ = nullptr;
  QAction* editButton_ = nullptr;
  QAction* runButton_ = nullptr;
  QAction* nextBlockButton_ = nullptr;
  QAction* toEndButton_ = nullptr;
  QAction* abortButton_ = nullptr;
  QAction* beginButton_ = nullptr;
  QAction* procBeginButton_ = nullptr;
  QAction* varDeclButton_ = nullptr;
  QAction* tableDeclButton_ = nullptr;
  QAction* inputButton_ = nullptr;
  QAction* outputButton_ = nullptr;
  QAction* assignButton_ = nullptr;
  QAction* forkButton_ = nullptr;
  QAction* loopButton_ = nullptr;
  QAction* procCallButton_ = nullptr;
  QPushButton* controlTestButton_ = nullptr;

  // Fields and panels.
  QTextEdit* problemField_ = nullptr;
  PaintBox* schemePaintBox_ = nullptr;
  PaintBox* tracePaintBox_ = nullptr;
  QScrollBar* verticalScrollBar_ = nullptr;
  QScrollBar* horizontalScrollBar_ = nullptr;
  QTextEdit* guidanceField_ = nullptr;

  // Main menu.
  QAction* startItem_ = nullptr;
  QAction* designItem_ = nullptr;
  QAction* debugItem_ = nullptr;
  QAction* helpItem_ = nullptr;
  QAction* proceduresItem_ = nullptr;
  QAction* procedureSeparator_ = nullptr;
  std::array<QAction*, MaxProcs> procedureItems_{};
  QAction* exitItem_ = nullptr;
  QAction* chooserItem_ = nullptr;  // only in a program with a chooser

  // The learner's own scheme, where it is offered.
  std::unique_ptr<LearnerDesign> design_;
  QAction* mainSchemeItem_ = nullptr;    // in the procedures menu while designing
  QAction* newProcedureItem_ = nullptr;  // likewise
};
