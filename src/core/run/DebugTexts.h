// The texts of debugging the learner's scheme in the main window (Windows-1251): the menu item
// and the form of the learner's own data, and the hint of "Контрольный тест".
#pragma once

#include <string>

namespace DebugTexts {

std::string OwnDataItem();
// The form: its caption, the headings over the inputs and the expected outputs, and why it
// cannot be filled for a scheme that reads no single values.
std::string OwnDataCaption();
std::string InputsHeading();
std::string OutputsHeading();
std::string NoInputs();
// "Контрольный тест" with its key.
std::string ControlTestHint();

}  // namespace DebugTexts
