#include "core/edit/ProcHeaderForm.h"

#include <algorithm>
#include <array>

#include "core/edit/DesignTexts.h"
#include "core/edit/FormLists.h"
#include "core/expr/Names.h"
#include "core/model/Text1251.h"
#include "core/procs/FormalParams.h"
#include "core/procs/ProcHeader.h"

namespace {

constexpr std::string_view ParamSeparators = ",;";

// One type's list of the coded header as the form shows it: scalars, then tables.
std::string ListField(const std::string& list) {
  std::string scalars, tables;
  SplitParamList(Trim(list), scalars, tables);
  std::vector<std::string> items = SplitItems(scalars, ParamSeparators);
  for (std::string& table : SplitItems(tables, ParamSeparators)) items.push_back(std::move(table));
  return JoinItems(items);
}

// One type's list of the form as the coded header writes it: «A, B», «N; V[1..N]», «; V[1..N]».
std::string ListText(const std::string& field) {
  std::vector<std::string> scalars, tables;
  for (std::string& item : SplitItems(field, ParamSeparators))
    (item.find('[') == std::string::npos ? scalars : tables).push_back(std::move(item));
  return tables.empty() ? JoinItems(scalars) : JoinItems(scalars) + "; " + JoinItems(tables);
}

}  // namespace

HeaderForm ReadHeaderForm(const std::string& header) {
  HeaderForm form;
  size_t open = header.find('(');
  form.Name = Trim(std::string_view(header).substr(0, open));
  if (open == std::string::npos) return form;
  std::string in, out, ints, reals;
  SplitInOut(header.substr(open + 1, header.find(')', open) - open - 1), in, out);
  SplitDecl(in, ints, reals);
  form.InInts = ListField(ints);
  form.InReals = ListField(reals);
  SplitDecl(out, ints, reals);
  form.OutInts = ListField(ints);
  form.OutReals = ListField(reals);
  return form;
}

std::string HeaderText(const HeaderForm& form) {
  return ProcText(form.Name, TypedLists(ListText(form.InInts), ListText(form.InReals)),
                  TypedLists(ListText(form.OutInts), ListText(form.OutReals)));
}

FormFault CheckHeaderForm(const HeaderForm& form, const std::vector<std::string>& otherProcedures) {
  {
    SchemeNames names;
    std::string name = Trim(form.Name);
    if (CheckName(names.Data(), name, NameKind::Procedure) || names.Failed())
      return {names.FirstMessage(), ToUnderlying(HeaderField::Name)};
    if (std::find(otherProcedures.begin(), otherProcedures.end(), name) != otherProcedures.end())
      return {DesignTexts::ProcedureNameUsed(name), ToUnderlying(HeaderField::Name)};
  }
  // The lists are added one by one in the order the engine analyses them, so that the first
  // message is put to the field it is about.
  HeaderForm growing{form.Name, {}, {}, {}, {}};
  const std::array<std::pair<std::string HeaderForm::*, HeaderField>, 4> lists{{
      {&HeaderForm::InInts, HeaderField::InInts},
      {&HeaderForm::InReals, HeaderField::InReals},
      {&HeaderForm::OutInts, HeaderField::OutInts},
      {&HeaderForm::OutReals, HeaderField::OutReals},
  }};
  for (const auto& [list, field] : lists) {
    growing.*list = form.*list;
    SchemeNames names;
    if (AnalProcHeader(names.Data(), HeaderText(growing)) || AllocFormalParams(names.Data()) || names.Failed())
      return {names.FirstMessage(), ToUnderlying(field)};
  }
  return {};
}

void PutHeaderForPicture(const std::string& header, SchemeData& d) {
  SchemeNames names;
  (void)AnalProcHeader(names.Data(), header, d.Heading);
}
