#include "core/run/DebugTexts.h"

#include "core/model/Text1251.h"

namespace DebugTexts {

std::string OwnDataItem() { return Cp1251(" Свои данные "); }

std::string OwnDataCaption() { return Cp1251("Свои данные для отладки"); }

std::string InputsHeading() { return Cp1251("Что вводится (в порядке ввода):"); }

std::string OutputsHeading() { return Cp1251("Что должна выдать схема (можно не всё):"); }

std::string NoInputs() { return Cp1251("В схеме нет блока ввода значений: своим данным некуда войти."); }

std::string ControlTestHint() { return Cp1251("Проверить свою схему на всех тестах примера  (Ctrl+T)"); }

}  // namespace DebugTexts
