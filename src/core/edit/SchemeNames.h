// The names a block of a scheme being built may use, declared in a data store of their own, and
// the checks of a block's parts against them: the engine's own analyses, run without running
// anything, their messages recorded instead of shown.
#pragma once

#include <memory>
#include <string>

#include "core/edit/SchemeTree.h"
#include "core/model/ErrorReporter.h"
#include "core/model/SchemeData.h"

// What a form's check found: the first message (empty when the form is right) and the number of
// the field it is about, in the order the form lists its fields.
struct FormFault {
  std::string Message;
  int Field = 0;
  bool Failed() const { return !Message.empty(); }
};

class SchemeNames {
 public:
  // The formal parameters of a procedure's header, then the variables and tables of every
  // declaration block, in the order of the steps; the messages of the declarations are their
  // own blocks' business and are dropped. With no scheme, a store without names.
  explicit SchemeNames(const StepList& scheme = {});
  SchemeNames(const SchemeNames&) = delete;  // the data store reports to this object's messages
  SchemeNames& operator=(const SchemeNames&) = delete;

  SchemeData& Data() { return *d_; }
  // The first message recorded since the names were declared, empty when there was none.
  std::string FirstMessage() const;
  // Whether a check made through Data() has given a message.
  bool Failed() const { return !messages_.Messages.empty(); }

  // The engine's parse of an arithmetic expression and of a condition (an empty condition gets
  // `emptyMessage`). Each returns true when it failed.
  bool BadFormula(std::string text);
  bool BadCondition(std::string text, const std::string& emptyMessage);

 private:
  RecordingReporter messages_;
  std::unique_ptr<SchemeData> d_;
};
