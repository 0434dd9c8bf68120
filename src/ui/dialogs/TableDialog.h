// The table view: one vector or matrix of the running scheme, as allocated or at the end of
// the run, with the caption, title and shown values composed by ComposeTablesView.
#pragma once

#include "ui/dialogs/TableDialogBase.h"

class TableDialog : public TableDialogBase {
  Q_OBJECT

 public:
  explicit TableDialog(const TableViewContent& content, QWidget* parent = nullptr);
};
