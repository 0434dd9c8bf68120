// The single-table view: the whole vector or matrix of the input or output list item in hand,
// always with its values, composed by ComposeOutPutView.
#pragma once

#include "views/TableFormBase.h"

class TOutPutForm : public TableFormBase {
  Q_OBJECT

 public:
  explicit TOutPutForm(const TableViewContent& content, QWidget* parent = nullptr);
};
