#include "core/run/OwnTestData.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/blocks/InOutList.h"
#include "core/blocks/TableDecl.h"
#include "core/blocks/TestData.h"
#include "core/blocks/VarDecl.h"
#include "core/model/ErrorReporter.h"
#include "core/model/Number.h"
#include "core/model/Text1251.h"
#include "core/run/DebugTexts.h"

namespace {

// Calls `visit` for every step of a scheme in the order of its picture: a fork's "да" branch
// before its "нет" branch, a loop's body inside it.
template <typename Visit>
void ForEachStep(const StepList& steps, Visit& visit) {
  for (const SchemeStep& step : steps) {
    visit(step);
    ForEachStep(step.Yes, visit);
    ForEachStep(step.No, visit);
    ForEachStep(step.Body, visit);
  }
}

// The scheme's declarations analysed into a data module of their own, their messages kept.
struct DeclaredNames {
  RecordingReporter Quiet;
  std::unique_ptr<SchemeData> Data = std::make_unique<SchemeData>(Quiet);
  explicit DeclaredNames(const StepList& main) {
    auto declare = [this](const SchemeStep& step) {
      if (step.Kind == BlockKind::VarDecl) (void)AnalVarDeclBlock(*Data, step.Text);
      if (step.Kind == BlockKind::TableDecl) (void)AnalTableDeclBlock(*Data, step.Text);
    };
    ForEachStep(main, declare);
  }
  // The items of a block's list, or none when the list names what is not declared.
  std::vector<InOutElem> Items(const std::string& list) {
    if (AnalInOutList(*Data, list)) return {};
    const SchemeData& d = *Data;
    return {d.IOList.begin(), d.IOList.begin() + std::clamp(d.IOCount, 0, MaxIOItems)};
  }
  // A single value's name and type: a variable's own, a table element's of its table (the
  // test line names it by the table's name).
  std::optional<TestValueField> Field(const InOutElem& item) const {
    const SchemeData& d = *Data;
    const auto at = static_cast<size_t>(item.Num - 1);
    if (item.Kind == ItemKind::Var) return TestValueField{d.Vars[at].Name, d.Vars[at].Typ, {}};
    if (item.Index1.empty()) return std::nullopt;  // a whole table comes from a file
    if (item.Kind == ItemKind::Vect) return TestValueField{d.Vects[at].Name, d.Vects[at].Typ, {}};
    if (item.Kind == ItemKind::Matr) return TestValueField{d.Matrs[at].Name, d.Matrs[at].Typ, {}};
    return std::nullopt;
  }
};

bool Named(const std::vector<TestValueField>& fields, const std::string& name) {
  return std::any_of(fields.begin(), fields.end(), [&](const TestValueField& f) { return f.Name == name; });
}

void KeepValues(std::vector<TestValueField>& fields, const std::vector<TestValueField>& last) {
  for (TestValueField& field : fields)
    for (const TestValueField& old : last)
      if (old.Name == field.Name) field.Value = old.Value;
}

std::string Items(const std::vector<TestValueField>& fields) {
  std::string half;
  for (const TestValueField& f : fields)
    if (!Trim(f.Value).empty())
      half += f.Name + (f.Typ == ElemType::Int ? "(цел)"_cp : "(вещ)"_cp) + " = " + Trim(f.Value) + "; ";
  return half;
}

}  // namespace

OwnTestData OwnTestFields(const StepList& main, const OwnTestData& last) {
  DeclaredNames names(main);
  OwnTestData data;
  bool inputsFound = false;
  auto collect = [&](const SchemeStep& step) {
    if (step.Kind == BlockKind::Input && !inputsFound) {
      inputsFound = true;
      for (const InOutElem& item : names.Items(step.Text))
        if (auto field = names.Field(item); field && !Named(data.Inputs, field->Name)) data.Inputs.push_back(*field);
    }
    if (step.Kind == BlockKind::Output)
      for (const InOutElem& item : names.Items(step.Text))
        if (auto field = names.Field(item); field && item.Kind == ItemKind::Var && !Named(data.Outputs, field->Name))
          data.Outputs.push_back(*field);
  };
  ForEachStep(main, collect);
  KeepValues(data.Inputs, last.Inputs);
  KeepValues(data.Outputs, last.Outputs);
  return data;
}

std::string ComposeTestLine(const OwnTestData& data) { return Trim(Items(data.Inputs) + "-> " + Items(data.Outputs)); }

namespace {

// Why a field's value is not a number as a test line writes one, or an empty text.
std::string BadNumber(const TestValueField& f) {
  Real value = 0;
  const std::string text = Trim(f.Value);
  if (text.empty() || TextToReal(text, value) == 0) return {};
  return "Значение "_cp + f.Name + " записано неверно: «"_cp + text +
         "». Число записывается цифрами, с точкой перед дробной частью: 2.5"_cp;
}

}  // namespace

std::string CheckOwnTestData(const OwnTestData& data) {
  if (data.Inputs.empty()) return DebugTexts::NoInputs();
  for (const TestValueField& f : data.Inputs)
    if (Trim(f.Value).empty()) return "Не задано значение "_cp + f.Name + ".";
  for (const auto* fields : {&data.Inputs, &data.Outputs})
    for (const TestValueField& f : *fields)
      if (std::string why = BadNumber(f); !why.empty()) return why;
  if (std::all_of(data.Outputs.begin(), data.Outputs.end(),
                  [](const TestValueField& f) { return Trim(f.Value).empty(); }))
    return "Задайте хотя бы одно значение, которое должна выдать схема: по нему отладка скажет, верен ли результат."_cp;
  RecordingReporter messages;
  auto d = std::make_unique<SchemeData>(messages);
  if (!ParseTestLine(*d, ComposeTestLine(data))) return {};
  std::string why;
  for (const std::string& m : messages.Messages) why += (why.empty() ? "" : "\r") + m;
  return why.empty() ? "Данные не удалось прочитать."_cp : why;
}
