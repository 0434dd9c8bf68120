// The program's main window: the problem field, the tool bars and the block palette, the
// scheme and trace panels with their scroll bars, the guidance field and the main menu. It
// runs the first activation of the worked example, drives the demonstration through the
// execution engine, shows what the engine's view (WindowEngineView) hands it, and removes the
// working files when it closes.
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

#include "core/edit/LearnerEditor.h"
#include "core/edit/LearnerScheme.h"
#include "core/examples/WorkedExample.h"
#include "core/files/WriterLock.h"
#include "core/model/SchemeData.h"
#include "core/run/ControlCheck.h"
#include "core/run/Engine.h"
#include "core/run/OwnTestData.h"
#include "core/texts/GuidanceTexts.h"
#include "ui/draw/SchemePicture.h"
#include "ui/draw/StripPicture.h"
#include "ui/mainwindow/MainLayout.h"
#include "ui/mainwindow/MessageBoxReporter.h"
#include "ui/mainwindow/WindowEngineView.h"

class QAction;
class QPainter;
class QPushButton;
class QScrollBar;
class QTemporaryDir;
class QTextEdit;
class QWheelEvent;
class PaintBox;
enum class ButtonPicture;

class MainWindow : public QMainWindow {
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
  // for the example's problem and runs it (MainWindow_Design.cpp). The scheme is kept in
  // `keptFile` on every change and offered again the next time; an empty path keeps nothing.
  // The menu " Схема " opens and saves it in files of the learner's choosing
  // (MainWindow_LearnerFiles.cpp).
  void OfferDesign(std::filesystem::path keptFile = {});
  // The main scheme's editor, once the learner has a scheme.
  const SchemeEditor* Editor() const { return learner_ ? &learner_->Scheme(0) : nullptr; }
  LearnerScheme CurrentLearnerScheme() const;
  // The learner's scheme from a task file, or into one; true when that failed (and was shown).
  [[nodiscard]] bool OpenLearnerFile(const std::filesystem::path& file);
  [[nodiscard]] bool SaveLearnerFile(const std::filesystem::path& file);
  // An empty scheme instead of the learner's, after the questions that keep changes.
  void NewLearnerScheme();
  bool Designing() const { return designing_; }
  // " Разработка ", " Отладка " and "Свои данные" work at any time: a run in progress is
  // aborted first. " Отладка " runs the learner's scheme on the example's test lines (on the
  // learner's own data where the example has none), "Свои данные" on a line of the learner's
  // own data, asked for in a form.
  void DesignClicked();
  void DebugClicked();
  void OwnDataClicked();
  // The same with the data given, as the form gives them; true when they are refused (and the
  // reason shown).
  [[nodiscard]] bool DebugWithOwnData(const OwnTestData& data);
  const OwnTestData& OwnData() const { return ownData_; }
  // The cell selected while designing; outside the used part of the grid nothing changes.
  void SelectCell(int row, int col);
  // A new block of `kind` (a loop of `loopType`) below the selected cell, or `above` it; the
  // new block is then selected. True when there is no room for it (and that was shown).
  bool InsertStep(int kind, LoopKind loopType = LoopKind::While, bool above = false);
  // A palette button: the new block put in, then its form; giving the form up takes the block
  // out again.
  void InsertAndEdit(int kind, LoopKind loopType, bool above);
  // The selected block, fork or loop out of the scheme; a fork or loop after a question.
  void RemoveSelected(bool askFirst = true);
  // The form of the selected block, loop (its head or its end), header or call, and what it
  // gives; false when the learner gave the form up.
  bool EditSelected();
  // The text of the selected block or fork, or the form of the selected loop, set at once.
  void SetSelectedText(const std::string& text);
  void SetSelectedLoop(const LoopForm& form);
  void UndoEdit();
  void RedoEdit();
  // In the section of procedures: a new procedure, from its header block to its end block, shown
  // for editing; and the scheme shown for editing: 0 the main scheme, k procedure k.
  void AddProcedure();
  void ShowEditedScheme(size_t k);
  // "Контрольный тест": the learner's scheme run on every test line next to the correct one, and
  // the report of it (also for the window tests). When the report closes, the block it names
  // first is shown selected in the learner's scheme.
  void ControlTestClicked();
  std::vector<ControlTestResult> ControlTestResults();
  std::vector<std::string> ControlTestReportLines();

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
  void FillProcedureItems();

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
  // A run in progress (or waiting for its next test line) aborted, a procedure shown from the
  // menu put back: the main scheme in the grid and no run.
  void EndRunInProgress();
  // The learner's scheme run with the whole demonstration on these test lines (Windows-1251).
  void StartDebugRun(const std::vector<std::string>& testLines);

  // The learner's own scheme.
  void CreateDebugItems();
  void CreateSchemeMenu();
  void StartLearnerScheme();
  void SetLearnerScheme(const LearnerScheme& scheme);
  void EditDone();  // after every edit: the scheme kept and shown
  void KeepLearnerScheme();
  // False when the learner chose to keep the scheme as it is, rather than save or drop its
  // changes since it was last written to the learner's file.
  bool MaySetAsideChanges();
  bool MaySetAsideUnkeptChanges();
  enum class KeptAccess { Own, ReadOnly, Copy };
  KeptAccess TakeKeptFile();
  void OpenClicked();
  bool SaveAsClicked();  // true when the scheme was saved
  void ShowSelectedCellForAssistiveTechnology();
  void CreateDesignProcedureItems();
  void FillDesignProcedureItems();  // the procedures menu while designing
  void RemoveShownProcedure(bool askFirst);
  void InstallLearnerProcedures();  // the learner's procedures as the procedure table of a run
  void LeaveDesign();
  void ShowLearnerBlock(const BlockPlace& block);
  void ShowLearnerScheme();
  void ShowDesign();
  void SelectStep(const StepPath& path);
  void CellPressed(QPoint at, bool twice);
  void ChooseLoop();
  bool EditText(const StepPath& path, const SchemeStep& block);
  bool EditLoop(const StepPath& path, const SchemeStep& loop);
  bool EditHeader(const StepPath& path, const SchemeStep& header);
  bool EditCall(const StepPath& path, const SchemeStep& call);
  const SchemeEditor& Shown() const { return learner_->Scheme(shown_); }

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
  void PaintSelectedCellFrame(QPainter& p);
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
  QAction* ownDataItem_ = nullptr;  // only where the learner builds a scheme

  // The learner's own scheme, where it is offered.
  bool designOffered_ = false;
  bool designing_ = false;
  std::unique_ptr<LearnerEditor> learner_;  // the learner's scheme, once there is one
  size_t shown_ = 0;                        // the scheme shown: 0 the main one, k procedure k
  std::filesystem::path keptFile_;          // where the scheme is kept between sessions; empty: nowhere
  OwnTestData ownData_;                     // the learner's own data, as last given
  WriterLock keptLock_;                     // the kept copy has one writer: this window
  bool readOnly_ = false;                   // the kept copy is another window's: nothing is kept
  bool keptBehind_ = false;                 // the kept copy lacks the latest changes
  bool keptFailureShown_ = false;           // a failed keeping is shown once
  std::filesystem::path learnerFile_;       // the learner's own file, once opened or saved
  LearnerScheme savedToFile_;               // what that file holds
  bool closingOnSignal_ = false;
  QAction* schemeMenuItem_ = nullptr;
  QAction* saveItem_ = nullptr;
  QAction* saveAsItem_ = nullptr;
  QAction* mainSchemeItem_ = nullptr;                      // in the procedures menu while designing
  QAction* newProcedureItem_ = nullptr;                    // likewise
  std::unique_ptr<QTemporaryDir> learnerProcedureFolder_;  // the learner's procedures for a run
  int selectedRow_ = 1, selectedCol_ = 1;
  std::vector<QAction*> designKeys_;  // the keys of the design mode, on only while designing
  QAction* undoKey_ = nullptr;
  QAction* redoKey_ = nullptr;
};
