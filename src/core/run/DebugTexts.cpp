/*
 * Returns the fixed Windows-1251 texts of the debugging menu, the own-data form and the control
 * test, each built from a literal with the _cp suffix.
 */
#include "core/run/DebugTexts.h"

#include "core/model/Text1251.h"

namespace DebugTexts {

std::string DebugItem() { return " Отладка "_cp; }

std::string OwnDataItem() { return " Свои данные "_cp; }

std::string OwnDataCaption() { return "Свои данные для отладки"_cp; }

std::string InputsHeading() { return "Что вводится (в порядке ввода):"_cp; }

std::string OutputsHeading() { return "Что должна выдать схема (можно не всё):"_cp; }

std::string NoInputs() { return "В схеме нет блока ввода значений: своим данным некуда войти."_cp; }

std::string ValueFieldLabel(const TestValueField& field) {
  // Only ElemType::Int gives «(цел)»; every other type gives «(вещ)». So an integer A reads «A
  // (цел)  =».
  return field.Name + (field.Typ == ElemType::Int ? "  (цел)  ="_cp : "  (вещ)  ="_cp);
}

std::string ControlTestItem() { return "Контрольный тест"_cp; }

std::string ControlTestHint() { return "Проверить свою схему на всех тестах примера  (Ctrl+T)"_cp; }

}  // namespace DebugTexts
