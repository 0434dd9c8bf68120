// What the learner's design (LearnerDesign) asks of the window it works in: the window's own
// controls, pictures and menus change only through these calls.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class QAction;

class DesignHost {
 public:
  // An item of the design in the main menu, before " Справка ".
  virtual void AddMenuItem(QAction* item) = 0;
  // A run in progress (or waiting for its next test line) aborted, a procedure shown from the
  // menu put back: the main scheme in the grid and no run.
  virtual void EndRunInProgress() = 0;
  // Building begins: the palette on, the run buttons and " Начать " off, the trace blank, the
  // guidance field showing `guidance` (Windows-1251).
  virtual void EnterDesignMode(const std::string& guidance) = 0;
  // Building ends: editing off, the procedures menu back to the procedure table of the run.
  virtual void LeaveDesignMode() = 0;
  // The grid redrawn with the selected cell (CurRow, CurCol) in view; the block buttons as the
  // cell allows; the scheme panel described for assistive technology (Windows-1251).
  virtual void ShowSelectedCell(bool editable, bool removable, const std::string& description) = 0;
  // " Процедуры " while building: the main scheme, the learner's procedures by `names`, the
  // shown one (0 the main scheme, k procedure k) checked, and a new procedure.
  virtual void ShowLearnerProcedureItems(const std::vector<std::string>& names, size_t shown) = 0;
  // " Процедуры " after the procedure table of the run.
  virtual void FillProcedureItems() = 0;

 protected:
  ~DesignHost() = default;
};
