/*
 * Converts between a loop step's coded head and end texts and the fields of its form, and checks a
 * form. ReadLoopForm splits the head with SplitLoopText; for an "ДО" loop the condition comes from
 * the split end text, otherwise from the head. WriteLoopForm joins the kind's number, the loop's
 * name and the fields with ";". CheckLoopForm runs the form's texts through a SchemeNames built
 * from the scheme and returns the first message with the number of the field it is about.
 */
#include "core/edit/LoopForm.h"

#include "core/blocks/BlockMessages.h"
#include "core/blocks/ForLoop.h"
#include "core/blocks/LoopText.h"
#include "core/model/Text1251.h"

namespace {

std::string Field(std::string_view part) { return std::string(part); }

}  // namespace

LoopForm ReadLoopForm(const SchemeStep& loop) {
  LoopTextParts head = SplitLoopText(loop.Text);
  LoopForm form;
  form.Type = head.Type;
  if (head.Type == LoopKind::Until) {
    form.Cond = Field(SplitLoopText(loop.EndText).Cond);
  } else if (head.Type == LoopKind::For) {
    form.Counter = Field(head.Param);
    form.From = Field(head.From);
    form.To = Field(head.To);
    form.Step = Field(head.Step);
  } else {
    form.Cond = Field(head.Cond);
  }
  return form;
}

std::string LoopName(const SchemeStep& loop) { return Field(SplitLoopText(loop.Text).Name); }

void WriteLoopForm(const LoopForm& form, const std::string& name, SchemeStep& loop) {
  // Both texts begin with the same kind number and name, so head and end agree; an "ДО" head keeps
  // one empty field after the name, because its condition is written to the end text.
  const std::string start = std::to_string(ToUnderlying(form.Type)) + ";" + name;
  switch (form.Type) {
    case LoopKind::Until:
      loop.Text = start + ";";
      loop.EndText = start + ";" + Trim(form.Cond);
      break;
    case LoopKind::For:
      loop.Text =
          start + ";" + Trim(form.Counter) + ";" + Trim(form.From) + ";" + Trim(form.To) + ";" + Trim(form.Step);
      loop.EndText = start;
      break;
    default:
      loop.Text = start + ";" + Trim(form.Cond);
      loop.EndText = start;
      break;
  }
}

FormFault CheckLoopForm(const StepList& scheme, const LoopForm& form) {
  SchemeNames names(scheme);
  if (form.Type != LoopKind::For) {
    (void)names.BadCondition(Trim(form.Cond), BlockMessages::NoLoopCondition());
    return {names.FirstMessage(), ToUnderlying(LoopField::Cond)};
  }
  int pos = 0;
  if (CheckLoopParam(names.Data(), form.Counter, pos)) return {names.FirstMessage(), ToUnderlying(LoopField::Counter)};
  const std::pair<const std::string*, std::string> parts[] = {
      {&form.From, BlockMessages::NoLoopStart()},
      {&form.To, BlockMessages::NoLoopEnd()},
      {&form.Step, BlockMessages::NoLoopStep()},
  };
  // The parts are in field order, From 1, To 2, Step 3, so the single increment keeps the number
  // in step with the part being checked.
  int field = ToUnderlying(LoopField::From);
  for (const auto& [text, emptyMessage] : parts) {
    std::string part = Trim(*text);
    // An empty part records its own message; names.Failed() then stops at this field before
    // BadFormula is tried on the empty text.
    if (part.empty()) names.Data().ShowError(emptyMessage);
    if (names.Failed() || names.BadFormula(part)) return {names.FirstMessage(), field};
    ++field;
  }
  return {};
}
