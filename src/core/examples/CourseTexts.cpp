#include "core/examples/CourseTexts.h"

#include "core/model/SchemeData.h"
#include "core/model/Text1251.h"

namespace CourseTexts {

namespace {
std::string S(const char* utf8) { return Cp1251(utf8); }
}  // namespace

std::string ChooserCaption() { return S("  Схемы алгоритмов: выбор примера"); }
std::string SectionHeading(int section) {
  return S("Раздел ") + std::to_string(section) + ". " + SectionTitle(section);
}
std::string OpenButton() { return S("Открыть"); }
std::string ExitButton() { return S("Выход"); }
std::string ChooserMenuItem() { return S(" Выбор примера "); }
std::string NoCourseFolder() { return S("Не найдена папка с примерами курса."); }
std::string EmptyCourse(const std::string& folder) { return S("В папке курса нет ни одного примера:\r") + folder; }
std::string RefusedFiles() { return S("Эти файлы примеров не открыты:"); }
std::string ExampleNotOpenedTitle() { return S("Пример не открыт"); }
std::string CourseNotOpenedTitle() { return S("Курс не открыт"); }

}  // namespace CourseTexts
