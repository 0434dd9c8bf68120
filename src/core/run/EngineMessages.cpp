#include "core/run/EngineMessages.h"

#include "core/model/Text1251.h"

namespace EngineMessages {

std::string UnknownLoopType(int row, int col) {
  return Cp1251("Ошибка!\r\rНе определён тип цикла в блоке конца цикла Blocks[") + std::to_string(row) + "," +
         std::to_string(col) + Cp1251("].\rИсполнение алгоритма остановлено.");
}

}  // namespace EngineMessages
