// The table view: one vector or matrix of the running scheme, as allocated or at the end of
// the run, with the caption, title and shown values composed by ComposeTablesView.
#pragma once

#include "views/TableFormBase.h"

class TOutTablForm : public TableFormBase {
  Q_OBJECT

 public:
  explicit TOutTablForm(const TableViewContent& content, QWidget* parent = nullptr);
};
