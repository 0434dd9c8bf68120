// The pictures of the main window's buttons, drawn as vectors at whatever size and pixel
// density the button asks for, so they stay sharp on every screen. A disabled button gets the
// same drawing in grey.
#pragma once

#include <QIcon>

enum class ButtonPicture {
  // tool bars
  Delete,
  Edit,
  Run,
  NextBlock,
  ToEnd,
  Abort,
  // block palette
  Begin,
  ProcBegin,
  VarDecl,
  TableDecl,
  Input,
  Output,
  Assign,
  Fork,
  Loop,
  ProcCall,
};

QIcon ButtonIcon(ButtonPicture picture);
