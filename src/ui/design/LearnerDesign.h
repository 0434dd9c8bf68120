// The learner's own scheme in the main window, in a program that offers it: " Разработка "
// builds it in the scheme panel, " Отладка " and "Свои данные" run it with the whole
// demonstration, "Контрольный тест" checks it, the menu " Схема " opens and saves it in files of
// the learner's choosing, and in the section of procedures " Процедуры " lists its procedures.
// The window owns one and hands it the clicks on its design controls; it changes the window
// only through DesignHost, and the shared state and the engine as the demonstration does.
//
// The methods are spread over four files by concern: building and editing (LearnerDesign.cpp),
// the learner's files (LearnerDesign_Files.cpp), the procedures while building
// (LearnerDesign_Procedures.cpp) and the runs of the learner's scheme
// (LearnerDesign_Debugging.cpp).
#pragma once

#include <QObject>
#include <QPoint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/edit/LearnerEditor.h"
#include "core/edit/LearnerScheme.h"
#include "core/files/WriterLock.h"
#include "core/model/SchemeData.h"
#include "core/model/WorkedExample.h"
#include "core/run/ControlCheck.h"
#include "core/run/Engine.h"
#include "core/run/OwnTestData.h"
#include "ui/mainwindow/MessageBoxReporter.h"

class DesignHost;
class QAction;
class QTemporaryDir;
class QWidget;

class LearnerDesign : public QObject {
 public:
  // `window` is the parent of the design's forms and questions and takes its keys; the scheme
  // is kept in `keptFile` on every change and offered again the next time; an empty path keeps
  // nothing.
  LearnerDesign(DesignHost& host, QWidget& window, const WorkedExample& example, SchemeData& data, Engine& engine,
                std::filesystem::path keptFile);
  ~LearnerDesign() override;

  // The main scheme's editor, once the learner has a scheme.
  const SchemeEditor* Editor() const { return learner_ ? &learner_->Scheme(0) : nullptr; }
  bool HasScheme() const { return learner_ != nullptr; }
  LearnerScheme CurrentLearnerScheme() const;
  // The learner's scheme from a task file, or into one; true when that failed (and was shown).
  [[nodiscard]] bool OpenLearnerFile(const std::filesystem::path& file);
  [[nodiscard]] bool SaveLearnerFile(const std::filesystem::path& file);
  // An empty scheme instead of the learner's, after the questions that keep changes.
  void NewLearnerScheme();
  // False when the learner chose to keep the scheme as it is, rather than save or drop its
  // changes since it was last written to the learner's file.
  bool MaySetAsideChanges();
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
  // The items of the design's own menus by the state of the window.
  void EnableItems();

  // The cell selected while designing; outside the used part of the grid nothing changes.
  void SelectCell(int row, int col);
  int SelectedRow() const { return selectedRow_; }
  int SelectedCol() const { return selectedCol_; }
  // A press on the scheme panel at `at`, `twice` for a double click: the cell there selected,
  // its form opened on a double click.
  void CellPressed(QPoint at, bool twice);
  // A new block of `kind` (a loop of `loopType`) below the selected cell, or `above` it; the
  // new block is then selected. True when there is no room for it (and that was shown).
  bool InsertStep(BlockKind kind, LoopKind loopType = LoopKind::While, bool above = false);
  // A palette button: the new block put in, then its form; giving the form up takes the block
  // out again.
  void InsertAndEdit(BlockKind kind, LoopKind loopType, bool above);
  // A palette button of a block's kind: the block put in below the selected cell, above it with
  // Shift held.
  void PaletteClicked(BlockKind kind);
  // The loop button: the kind of loop asked for, then as a palette button.
  void ChooseLoop();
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

 private:
  void CreateDesignKeys();
  void CreateOwnDataItem();
  void CreateSchemeMenu();
  void StartLearnerScheme();
  void SetLearnerScheme(const LearnerScheme& scheme);
  void EditDone();  // after every edit: the scheme kept and shown
  void KeepLearnerScheme();
  bool MaySetAsideUnkeptChanges();
  enum class KeptAccess { Own, ReadOnly, Copy };
  KeptAccess TakeKeptFile();
  void OpenClicked();
  bool SaveAsClicked();  // true when the scheme was saved
  std::string SelectedCellDescription() const;
  void FillDesignProcedureItems();  // the procedures menu while designing
  void RemoveShownProcedure(bool askFirst);
  void InstallLearnerProcedures();  // the learner's procedures as the procedure table of a run
  void LeaveDesign();
  void ShowLearnerBlock(const BlockPlace& block);
  void ShowLearnerScheme();
  void ShowDesign();
  void SelectStep(const StepPath& path);
  bool EditText(const StepPath& path, const SchemeStep& block);
  bool EditLoop(const StepPath& path, const SchemeStep& loop);
  bool EditHeader(const StepPath& path, const SchemeStep& header);
  bool EditCall(const StepPath& path, const SchemeStep& call);
  const SchemeEditor& Shown() const { return learner_->Scheme(shown_); }
  // The learner's scheme run with the whole demonstration on these test lines (Windows-1251).
  void StartDebugRun(const std::vector<std::string>& testLines);

  DesignHost& host_;
  QWidget& window_;
  const WorkedExample& example_;
  SchemeData& data_;
  Engine& engine_;
  MessageBoxReporter errors_;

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
  QAction* ownDataItem_ = nullptr;
  QAction* schemeMenuItem_ = nullptr;
  QAction* saveItem_ = nullptr;
  QAction* saveAsItem_ = nullptr;
  std::unique_ptr<QTemporaryDir> learnerProcedureFolder_;  // the learner's procedures for a run
  int selectedRow_ = 1, selectedCol_ = 1;
  std::vector<QAction*> designKeys_;  // the keys of the design mode, on only while designing
  QAction* undoKey_ = nullptr;
  QAction* redoKey_ = nullptr;
};
