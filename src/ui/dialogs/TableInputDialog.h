// The single-table view: the whole vector or matrix of the input or output list item in hand,
// always with its values, composed by ComposeOutPutView.
#pragma once

#include "ui/dialogs/TableDialogBase.h"

class TableInputDialog : public TableDialogBase {
  Q_OBJECT

 public:
  explicit TableInputDialog(const TableViewContent& content, QWidget* parent = nullptr);
};
