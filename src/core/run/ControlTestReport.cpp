#include "core/run/ControlTestReport.h"

#include "core/blocks/LoopText.h"
#include "core/model/Text1251.h"

namespace {

std::string LoopHeadWords(const LoopTextParts& loop) {
  switch (loop.Type) {
    case LoopKind::While:
      return Cp1251("пока ") + std::string(loop.Cond);
    case LoopKind::For:
      return Cp1251("Для ") + std::string(loop.Param) + Cp1251(" от ") + std::string(loop.From) + Cp1251(" до ") +
             std::string(loop.To) + Cp1251(" с шагом ") + std::string(loop.Step);
    default:
      return Cp1251("начало цикла ДО");
  }
}

std::string LoopEndWords(const LoopTextParts& loop) {
  return loop.Type == LoopKind::Until ? Cp1251("до ") + std::string(loop.Cond) : Cp1251("конец цикла");
}

// A value's name, with the scheme whose variable it is when that is not the block's.
std::string ValueWords(const ValueName& name, const std::optional<BlockPlace>& block) {
  if (block && block->SchemeName == name.SchemeName) return name.Name;
  return name.Name + (name.SchemeName.empty() ? Cp1251(" (в главном алгоритме)")
                                              : Cp1251(" (в процедуре ") + name.SchemeName + ")");
}

std::string ConditionWords(bool held) {
  return held ? Cp1251("условие выполнено, а в правильной схеме в этом месте не выполнено")
              : Cp1251("условие не выполнено, а в правильной схеме в этом месте выполнено");
}

// The correct scheme's block that gives a missing value: " (в правильной схеме его даёт блок «...»)".
std::string CorrectSource(const Departure& d) {
  if (!d.CorrectBlock) return {};
  return Cp1251(" (в правильной схеме его даёт блок «") + BlockWords(d.CorrectBlock->Kind, d.CorrectBlock->Text) +
         Cp1251("»)");
}

// What the departure's value is: "S = 2, а должно быть 1" and the like.
std::string ValueOutcome(const Departure& d) {
  const std::string name = ValueWords(d.Name, d.Block);
  switch (d.Kind) {
    case DepartureKind::WrongValue:
      return name + " = " + d.Obtained + Cp1251(", а должно быть ") + d.Expected;
    case DepartureKind::ExtraValue:
      return name + " = " + d.Obtained + Cp1251(", а в правильной схеме ") + d.Name.Name + Cp1251(" после значения ") +
             d.Expected + Cp1251(" больше не меняется");
    default:
      return name + Cp1251(" должно получить значение ") + d.Expected + Cp1251(", а не получает") + CorrectSource(d);
  }
}

// Where the departure's value shows: "в блоке «...», строка ...: " or "до блока ...: ".
std::string ValuePlace(const Departure& d) {
  if (!d.Block) return {};
  return (d.Kind == DepartureKind::MissingValue ? Cp1251("до блока ") : Cp1251("в блоке ")) + PlaceWords(*d.Block) +
         ": ";
}

void ReportDeparture(const Departure& d, std::vector<std::string>& lines) {
  const std::string first = Cp1251("    Первое расхождение с правильной схемой — ");
  if (!d.Condition) {
    lines.push_back(first + ValuePlace(d) + ValueOutcome(d) + ".");
    return;
  }
  lines.push_back(first + Cp1251("в блоке ") + PlaceWords(*d.Condition) + ": " + ConditionWords(d.ConditionHeld) + ".");
  if (d.Kind == DepartureKind::MissingValue)
    lines.push_back(Cp1251("    Поэтому ") + ValueWords(d.Name, d.Condition) + Cp1251(" не получает значения ") +
                    d.Expected + CorrectSource(d) + ".");
  else
    lines.push_back(Cp1251("    Затем ") + ValuePlace(d) + ValueOutcome(d) + ".");
}

std::string OutputLine(const OutputCheck& o) {
  auto shown = [](const std::string& value) { return value.empty() ? Cp1251("(нет значения)") : value; };
  return "    " + o.Name + Cp1251(":  ожидалось  ") + shown(o.Expected) + Cp1251(",  получено  ") + shown(o.Obtained) +
         (o.Holds() ? "" : "  !");
}

std::string MessageLine(const PlacedMessage& m) {
  std::string text = m.Text;
  for (char& c : text) c = c == '\r' ? ' ' : c;
  return (m.Block ? Cp1251("    Сообщение в блоке ") + PlaceWords(*m.Block) : Cp1251("    Сообщение")) + ":  " + text;
}

std::string LoopLine(const std::optional<BlockPlace>& loop) {
  return Cp1251("    Схема не закончила работу: возможно, цикл не заканчивается") +
         (loop ? Cp1251(" — ") + PlaceWords(*loop) : std::string()) + ".";
}

}  // namespace

std::string BlockWords(BlockKind kind, const std::string& text) {
  const std::string t = Trim(text);
  switch (kind) {
    case BlockKind::Begin:
      return Cp1251("Начало");
    case BlockKind::End:
      return Cp1251("Конец");
    case BlockKind::ProcBegin:
      return Cp1251("Начало ") + t;
    case BlockKind::ProcEnd:
      return Cp1251("Конец процедуры");
    case BlockKind::VarDecl:
      return Cp1251("Описание переменных: ") + t;
    case BlockKind::TableDecl:
      return Cp1251("Описание таблиц: ") + t;
    case BlockKind::Input:
      return Cp1251("Ввод ") + t;
    case BlockKind::Output:
      return Cp1251("Вывод ") + t;
    case BlockKind::ProcCall:
      return Cp1251("Вызов ") + t;
    case BlockKind::Fork:
      return Cp1251("Если ") + t;
    case BlockKind::Loop:
      return LoopHeadWords(SplitLoopText(t));
    case BlockKind::LoopEnd:
      return LoopEndWords(SplitLoopText(t));
    default:
      return t;
  }
}

std::string PlaceWords(const BlockPlace& place) {
  std::string where =
      Cp1251("«") + BlockWords(place.Kind, place.Text) + Cp1251("», строка ") + std::to_string(place.Row);
  if (place.Col > 1) where += Cp1251(", столбец ") + std::to_string(place.Col);
  return where + (place.Scheme == 0 ? Cp1251(" главного алгоритма") : Cp1251(" процедуры ") + place.SchemeName);
}

std::string ControlTestFileHeading(const std::string& shownPath) { return Cp1251("Файл ") + shownPath + ":"; }

std::vector<std::string> ControlTestReport(const std::vector<ControlTestResult>& results) {
  std::vector<std::string> lines;
  for (size_t k = 0; k < results.size(); ++k) {
    const ControlTestResult& r = results[k];
    lines.push_back(Cp1251("Тест ") + std::to_string(k + 1) + ":  " + r.TestLine + "  -  " +
                    (r.Passed() ? Cp1251("пройден.") : Cp1251("НЕ ПРОЙДЕН.")));
    for (const OutputCheck& o : r.Outputs) lines.push_back(OutputLine(o));
    for (const PlacedMessage& m : r.Messages) lines.push_back(MessageLine(m));
    if (r.StepLimitReached) lines.push_back(LoopLine(r.Loop));
    if (!r.Passed() && r.FirstDeparture) ReportDeparture(*r.FirstDeparture, lines);
  }
  return lines;
}
