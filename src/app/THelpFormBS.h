// The program's main window: the problem field, the scheme and trace panels with their scroll
// bars, the guidance field and the main menu. It runs the first activation of the worked
// example and removes the working files when it closes.
#pragma once

#include <QMainWindow>

#include "app/MainLayout.h"
#include "app/QtErrorReporter.h"
#include "app/WorkedExample.h"
#include "model/DataBlSch.h"

class QAction;
class QFrame;
class QScrollBar;
class QTextEdit;

class THelpFormBS : public QMainWindow {
  Q_OBJECT

 public:
  THelpFormBS(const WorkedExample& example, QWidget* parent = nullptr);
  ~THelpFormBS() override;

  DataBlSch& Data() { return data_; }
  const MainLayout& Layout() const { return layout_; }
  bool Activated() const { return activated_; }

  // The first activation: installs the example and loads its scheme. Runs once.
  void FormActivate();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void CreateControls();
  void ReturnOptClick();

  const WorkedExample& example_;
  DataBlSch data_;
  QtErrorReporter errors_;
  MainLayout layout_;
  bool activated_ = false;
  bool cleanedUp_ = false;

  QTextEdit* ProblREdit = nullptr;
  QFrame* PanelL = nullptr;
  QFrame* PanelLT = nullptr;
  QScrollBar* VertScrollBar = nullptr;
  QScrollBar* HorizScrollBar = nullptr;
  QTextEdit* HelpREdit = nullptr;
  QAction* StartOpt = nullptr;
  QAction* DesignOpt = nullptr;
  QAction* DebugOpt = nullptr;
  QAction* HelpOptH = nullptr;
  QAction* ProcOpt = nullptr;
  QAction* ReturnOpt = nullptr;
};
