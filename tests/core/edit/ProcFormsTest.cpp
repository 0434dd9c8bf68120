// A procedure's header and a call as forms: read from their coded texts, written back in the
// form the given schemes use, and checked as the engine analyses a header, places its formal
// parameters and passes the actual ones.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "core/edit/DesignTexts.h"
#include "core/edit/ProcCallForm.h"
#include "core/edit/ProcHeaderForm.h"

namespace {

SchemeStep Block(BlockKind kind, const char* text = "") { return {kind, Cp1251(text), {}, {}, {}, {}}; }

HeaderForm Header(const char* name, const char* inInts, const char* inReals, const char* outInts,
                  const char* outReals) {
  return {Cp1251(name), Cp1251(inInts), Cp1251(inReals), Cp1251(outInts), Cp1251(outReals)};
}

}  // namespace

TEST(ProcHeaderForm, IsReadFromTheHeaderAndWrittenBackAsTheGivenSchemesWriteIt) {
  struct Case {
    const char* header;
    HeaderForm form;
  } cases[] = {
      {"Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)", Header("Summa", "N", "V[1..N]", "", "S")},
      {"Order(Вход: Цел A, B; Выход: Цел A, B)", Header("Order", "A, B", "", "A, B", "")},
      {"Tr(Вход: Цел N; M[1..N,1..N]; Выход: Цел ; T[1..N,1..N])",
       Header("Tr", "N, M[1..N,1..N]", "", "T[1..N,1..N]", "")},
      {"Fill(Выход: Вещ X, Y; V[1..5], W[1..5])", Header("Fill", "", "", "", "X, Y, V[1..5], W[1..5]")},
      {"Hello", Header("Hello", "", "", "", "")},
      {"", Header("", "", "", "", "")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadHeaderForm(Cp1251(c.header)), c.form) << c.header;
    EXPECT_EQ(Utf8(HeaderText(c.form)), c.header);
  }
  // The learner may separate with ";" and mix scalars and tables: the header puts tables last.
  EXPECT_EQ(Utf8(HeaderText(Header(" P ", "V[1..N]; N", " ", "", "A;B"))), "P(Вход: Цел N; V[1..N]; Выход: Вещ A, B)");
}

TEST(ProcHeaderForm, IsCheckedAsTheEngineAnalysesTheHeaderAndPlacesItsParameters) {
  struct Case {
    HeaderForm form;
    const char* message;  // a part of the expected message; empty: the form is right
    HeaderField field;
  } cases[] = {
      {Header("Summa", "N", "V[1..N]", "", "S"), "", HeaderField::Name},
      {Header("Order", "A, B", "", "A, B", ""), "", HeaderField::Name},  // the outputs share the inputs
      {Header("", "N", "", "", ""), "Не задано имя процедуры", HeaderField::Name},
      {Header("Сумма", "", "", "", ""), "русская буква", HeaderField::Name},
      {Header("Sum Of", "", "", "", ""), "не является", HeaderField::Name},
      {Header("Swap", "", "", "", ""), "Имя Swap уже использовано\rдля другой процедуры", HeaderField::Name},
      {Header("P", "A B", "", "", ""), "не является", HeaderField::InInts},
      {Header("P", "A, A", "", "", ""), "Имя A уже использовано", HeaderField::InInts},
      {Header("P", "N", "V[1..K]", "", ""), "K?", HeaderField::InReals},  // only the integer inputs may size a table
      {Header("P", "N", "V[N]", "", ""), "размерности массива", HeaderField::InReals},
      {Header("P", "N", "", "S, S", ""), "Имя S уже использовано", HeaderField::OutInts},
      {Header("P", "", "X", "", "V[1..5"), "", HeaderField::OutReals},
  };
  for (const Case& c : cases) {
    FormFault fault = CheckHeaderForm(c.form, {"Sort", "Swap"});
    SCOPED_TRACE(Utf8(HeaderText(c.form)));
    if (c.field == HeaderField::Name && *c.message == '\0') {
      EXPECT_EQ(Utf8(fault.Message), "");
      continue;
    }
    EXPECT_TRUE(fault.Failed());
    EXPECT_NE(Utf8(fault.Message).find(c.message), std::string::npos) << Utf8(fault.Message);
    EXPECT_EQ(fault.Field, ToUnderlying(c.field));
  }
}

TEST(ProcHeaderForm, ThePictureShowsTheHeaderAsItStands) {
  Fixture f;
  f.d.Heading.Name = "Order";  // a header shown before
  PutHeaderForPicture("Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)"_cp, f.d);
  EXPECT_EQ(f.d.Heading.Name, "Summa");
  EXPECT_EQ(Utf8(f.d.Heading.InText), " Цел N; Вещ ; V[1..N]; ");
  EXPECT_EQ(Utf8(f.d.Heading.OutText), " Вещ S");
  PutHeaderForPicture("", f.d);  // a new procedure
  EXPECT_EQ(f.d.Heading.Name, "");
  EXPECT_EQ(f.d.Heading.InText, "");
  EXPECT_EQ(f.d.Heading.OutText, "");
  EXPECT_TRUE(f.errors.Messages.empty());
  PutHeaderForPicture("Сумма(Вход: Цел N)"_cp, f.d);  // quietly, whatever the header
  EXPECT_TRUE(f.errors.Messages.empty());
}

// The procedures menu names each procedure by its header, by its number while it has no name.
TEST(ProcHeaderForm, NamesTheProceduresItem) {
  struct Case {
    const char* header;
    int k;
    const char* item;
  } cases[] = {
      {"Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)", 1, "Summa"},
      {"  Макс (Вход: Цел A)", 2, "Макс"},
      {"Hello", 1, "Hello"},
      {"", 3, "Процедура 3"},
      {" (Вход: Цел A)", 2, "Процедура 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(DesignTexts::ProcedureItem(Cp1251(c.header), c.k)), c.item) << c.header;
}

TEST(ProcCallForm, GivesEachFormalParameterItsActualOneAndWritesTheCall) {
  const ProcParams summa = ReadProcParams("Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)"_cp);
  ASSERT_EQ(summa.Name, "Summa");
  ASSERT_EQ(summa.Ins.size(), 2u);
  EXPECT_EQ(Utf8(FormalParamLabel(summa.Ins[0])), "N (цел)");
  EXPECT_EQ(Utf8(FormalParamLabel(summa.Ins[1])), "V[N] (вещ)");
  const CallForm call = ReadCallForm("Summa(Вход: Цел 4; Вещ X; Выход: Вещ S)"_cp, summa);
  EXPECT_EQ(call, (CallForm{"Summa", {"4", "X"}, {"S"}}));
  EXPECT_EQ(Utf8(CallText(call, summa)), "Summa(Вход: Цел 4; Вещ X; Выход: Вещ S)");
  // Integer and real parameters taken in the order of the header, whatever their mix.
  const ProcParams order = ReadProcParams("Order(Вход: Цел A, B; Выход: Цел A, B)"_cp);
  EXPECT_EQ(Utf8(CallText({"Order", {"X", "Y"}, {"X", "Y"}}, order)), "Order(Вход: Цел X, Y; Выход: Цел X, Y)");
  EXPECT_EQ(ReadCallForm("Order(Вход: Цел M[1,2], 5; Выход: Цел M[1,2], T)"_cp, order),
            (CallForm{"Order", {"M[1,2]", "5"}, {"M[1,2]", "T"}}));
  EXPECT_EQ(Utf8(CallText({"Hello", {}, {}}, ReadProcParams("Hello"))), "Hello");
}

TEST(ProcCallForm, IsCheckedAgainstTheCallersNamesAsTheCallAndThePassingAre) {
  const StepList caller{Block(BlockKind::Begin), Block(BlockKind::VarDecl, "Цел  K;  Вещ  S, Y;"),
                        Block(BlockKind::TableDecl, "Цел  W[1..4];  Вещ  X[1..4], M[1..2,1..2];"),
                        Block(BlockKind::End)};
  const ProcParams summa = ReadProcParams("Summa(Вход: Цел N; Вещ ; V[1..N]; Выход: Вещ S)"_cp);
  struct Case {
    CallForm form;
    const char* message;  // a part of the expected message; empty: the form is right
    int field;            // 0 the procedure, then the inputs and the outputs
  } cases[] = {
      {{"Summa", {"4", "X"}, {"S"}}, "", 0},
      {{"Summa", {"K", "X"}, {"X[2]"}}, "", 0},
      {{"", {"4", "X"}, {"S"}}, "Не выбрана вызываемая процедура", 0},
      {{"Summa", {" ", "X"}, {"S"}}, "Не задан фактический параметр для  N (цел)", 1},
      {{"Summa", {"4", "Q"}, {"S"}}, "с именем Q", 2},
      {{"Summa", {"4", "W"}, {"S"}}, "Не совпадают типы", 2},
      {{"Summa", {"4", "Y"}, {"S"}}, "число измерений", 2},
      {{"Summa", {"4", "M"}, {"S"}}, "число измерений", 2},
      {{"Summa", {"4.5", "X"}, {"S"}}, "", 0},  // a number takes the formal's type
      {{"Summa", {"4", "X"}, {"X"}}, "число измерений", 3},
      {{"Summa", {"4", "X"}, {"1"}}, "не является", 3},  // no numbers among the outputs
      {{"Summa", {"4", "X"}, {"S, Y"}}, "один фактический параметр", 3},
  };
  for (const Case& c : cases) {
    FormFault fault = CheckCallForm(caller, summa, c.form);
    SCOPED_TRACE(Utf8(CallText(c.form, summa)));
    if (*c.message == '\0') {
      EXPECT_EQ(Utf8(fault.Message), "");
      continue;
    }
    EXPECT_NE(Utf8(fault.Message).find(c.message), std::string::npos) << Utf8(fault.Message);
    EXPECT_EQ(fault.Field, c.field);
  }
}
