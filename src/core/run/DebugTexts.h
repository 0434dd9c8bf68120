// The texts of debugging the learner's scheme in the main window (Windows-1251): the menu item
// and the form of the learner's own data, and the hint of "Контрольный тест".
#pragma once

#include <string>

#include "core/run/OwnTestData.h"

namespace DebugTexts {

// The menu items that run the learner's scheme on the example's test lines and on the
// learner's own data.
std::string DebugItem();
std::string OwnDataItem();
// The form: its caption, the headings over the inputs and the expected outputs, and why it
// cannot be filled for a scheme that reads no single values.
std::string OwnDataCaption();
std::string InputsHeading();
std::string OutputsHeading();
std::string NoInputs();
// The label of a value's field: «A  (цел)  =».
std::string ValueFieldLabel(const TestValueField& field);
// "Контрольный тест": the button and the title of its report, and its hint with its key.
std::string ControlTestItem();
std::string ControlTestHint();

}  // namespace DebugTexts
