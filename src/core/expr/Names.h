// Names and the texts that hold them: the identifier rule and its messages, look-up in the
// variable and table stores, and the splitting of declarations and procedure headers, and the
// conversion of a typed number. Every refusal is one message box and a true error flag.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/model/SchemeData.h"

// What a name names; decides the word used in the messages of CheckName.
enum class NameKind : int { Variable = 1, Table = 2, Procedure = 3, Loop = 4 };

// The longest accepted name; a longer one is cut to this length after a warning.
inline constexpr size_t MaxNameLen = 8;

// "A".."Z", "a".."z" and "_".
[[nodiscard]] bool IsNameLetter(char c);

// Trims `name` and checks the identifier rule for a name of `kind`; a name longer than 8
// characters is cut after a warning and accepted. `name` keeps the trimmed (cut) form.
[[nodiscard]] bool CheckName(SchemeData& d, std::string& name, NameKind kind);

// The name as CheckName leaves it when it accepts it (trimmed, cut to MaxNameLen), without a
// message; empty when CheckName refuses it.
std::string AcceptedName(std::string_view name);

// Checks each comma-separated name of `list` as a variable name and rebuilds the list from the
// checked names joined by ", ". A blank list is accepted; on an error the list is unchanged.
[[nodiscard]] bool CheckNameList(SchemeData& d, std::string& list);

// 1-based position of `name` (compared exactly) among the entries, 0 when absent. When found
// and `report` is on, shows the message that the name is already in use.
int FindVar(SchemeData& d, std::span<const VarElem> vars, const std::string& name, bool report);
int FindVect(SchemeData& d, std::span<const VectElem> vects, const std::string& name, bool report);
int FindMatr(SchemeData& d, std::span<const MatrElem> matrs, const std::string& name, bool report);

// Splits «Цел  A, B;  Вещ  X;» into the integer list «A, B» and the real list «X».
void SplitDecl(const std::string& text, std::string& intList, std::string& realList);

// Splits a procedure header or call into the parts after "Вход:" and after "Выход:" (untrimmed).
void SplitInOut(const std::string& text, std::string& inPart, std::string& outPart);

// Converts a decimal integer (32-bit) or real text. Returns 0 when the whole text is a number
// and sets `value`; otherwise shows "Ошибка ввода в позиции:" and returns the 1-based position
// of the first unusable character (1 for an empty text).
int ReadInt(SchemeData& d, const std::string& text, int& value);
int ReadReal(SchemeData& d, const std::string& text, Real& value);
