/*
 * Covers Option, a value that may be absent, and the functional helpers around it. The tests build
 * Something and Nothing, chain Map, Where, Apply and SelectMany on them, and check which callbacks
 * run. The last test turns to the sequence helpers in F, which also accept Options as elements.
 */
#include "platform/runtime/option.h"

#include <gmock/gmock.h>

#include "platform/runtime/functional.h"

namespace pelmar {
namespace {

using testing::ElementsAre;

// Takes any arguments and throws, so passing it proves that a branch was not taken; the int return
// type lets it stand in where a value is expected.
constexpr auto kNever = [](auto...) -> int { throw Error("A function ran on the wrong branch"); };

TEST(Option, ComparesAndPrintsByItsValue) {
  EXPECT_EQ(Option<int>(), Nothing);
  EXPECT_EQ(Something(3), 3);
  EXPECT_NE(Something(3), Something(4));
  EXPECT_NE(Something(3), Option<int>());
  EXPECT_EQ(Something(3).ToString(), "Something(3)");
  EXPECT_EQ(Option<int>().ToString(), "Nothing");
}

TEST(Option, NeverHoldsANullPointer) {
  const std::shared_ptr<int> null;
  // Converting a null pointer quietly gives Nothing, but Something and a Map whose function
  // returns null throw.
  EXPECT_TRUE(Option<std::shared_ptr<int>>(null).IsNothing());
  EXPECT_THROW(Something(null), ArgumentNullError);
  EXPECT_THROW(Something(1).Map([&](int) { return null; }), ArgumentNullError);
  EXPECT_THROW(Option<int>().ValueUnsafe(), InvalidOperationError);
}

TEST(Option, CallsAFunctionOnlyOnItsBranch) {
  const Option<int> empty;
  EXPECT_EQ(empty.Map(kNever), Nothing);
  EXPECT_EQ(empty.ForEach(kNever), Nothing);
  EXPECT_EQ(empty.OrElse([] { return Something(2); }), 2);
  EXPECT_EQ(Something(3).GetOrElse(kNever), 3);
  EXPECT_EQ(Something(3).Where([](int value) { return value > 3; }), Nothing);
  int misses = 0;
  // One side is empty, so the third argument runs and the fourth, meant for two values, must not.
  IfBothSomething(
      Something(1), empty, [&] { ++misses; }, kNever);
  EXPECT_EQ(misses, 1);
}

TEST(Option, AppliesAFunctionOneArgumentAtATime) {
  const auto digits = [](int a, int b, int c) { return a * 100 + b * 10 + c; };
  // Map with a three-argument function leaves an Option of a function still waiting for two; each
  // Apply supplies one: 1 * 100 + 2 * 10 + 3 = 123.
  EXPECT_EQ(Something(1).Map(digits).Apply(Something(2)).Apply(Something(3)), 123);
  EXPECT_EQ(Something(1).Map(digits).Apply(Option<int>()).Apply(Something(3)), Nothing);
  // The second function receives the original value and the inner result: 2 * (2 + 1) = 6.
  EXPECT_EQ(Something(2).SelectMany([](int a) { return Something(a + 1); }, std::multiplies()), 6);
  EXPECT_EQ(F::Curry(digits)(1)(2)(3), 123);
  EXPECT_EQ(F::CurryFirst(digits)(1)(2, 3), 123);
}

TEST(Option, FiltersByRunTimeType) {
  // The static type is Error, so the filter has to look at the object's dynamic type.
  const Option<std::shared_ptr<const Error>> error = std::make_shared<TimeoutError>();
  EXPECT_TRUE(error.Where<TimeoutError>().IsSomething());
  EXPECT_TRUE(error.Where<FormatError>().IsNothing());
}

TEST(Functional, WorksOnSequences) {
  const auto items = [](auto range) { return std::vector<int>(range.begin(), range.end()); };
  // Both ends are included; a start above the end gives an empty range.
  EXPECT_THAT(items(F::Range('a', 'c')), ElementsAre('a', 'b', 'c'));
  EXPECT_THAT(items(F::Range(3, 1)), ElementsAre());
  // Nothing is dropped before the predicate sees it, so the lambda can take a plain int.
  EXPECT_THAT(F::Where(std::vector<Option<int>>{1, Nothing, 2, 3}, [](int n) { return n != 2; }), ElementsAre(1, 3));
  int seen = 0;
  EXPECT_EQ(F::Pipe(4, [&](int value) { seen = value; }), 4);
  EXPECT_EQ(seen, 4);
}

}  // namespace
}  // namespace pelmar
