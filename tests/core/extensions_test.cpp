/*
 * Pins the edge cases of small helpers: ages in words, masking, typed reads from JSON,
 * descriptions of JSON trees, enclosing rectangles and forward-only steps. The tests share no
 * state.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/extensions/dictionary_extensions.h"
#include "core/extensions/rect_extensions.h"
#include "core/extensions/string_extensions.h"
#include "core/extensions/time_span_extensions.h"
#include "core/extensions/utilities.h"
#include "core/sequence.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

TEST(TimeSpanExtensions, TellsAnAgeInWords) {
  using std::chrono::days;
  // Seconds are cut off, so 1.5 gives 1. Larger units are rounded, with halves going to the even
  // number: 150 s is 2.5 minutes and gives 2, 2970 s is 49.5 and gives 50. Yet 96 s, 1.6 minutes,
  // still counts as one minute. A negative age gives dashes.
  const std::pair<TimeSpan, const char*> cases[] = {{-1s, "---"},
                                                    {1500ms, "1 second ago"},
                                                    {59s, "59 seconds ago"},
                                                    {96s, "1 minute ago"},
                                                    {150s, "2 minutes ago"},
                                                    {2970s, "50 minutes ago"},
                                                    {89min, "1 hour ago"},
                                                    {2h, "2 hours ago"},
                                                    {days(6), "6 days ago"},
                                                    {days(7), "1 week ago"},
                                                    {days(21), "3 weeks ago"},
                                                    {days(30), "1 month ago"},
                                                    {days(90), "3 months ago"},
                                                    {days(400), "1 year ago"},
                                                    {days(700), "2 years ago"}};
  for (const auto& [age, words] : cases) EXPECT_EQ(TimeSpanExtensions::ToFriendlyString(age), words);
}

TEST(StringExtensions, MasksWholeCharactersWithinTheText) {
  using StringExtensions::Mask;
  VirtualTime time;
  EXPECT_EQ(Mask("abcdef", 2), "ab****");
  // The accented letters take two bytes each in UTF-8 but count as one character, so four stars
  // replace four letters.
  EXPECT_EQ(Mask("héllö!", 1, 4), "h****!");
  EXPECT_EQ(Mask("", 3), "");
  EXPECT_THAT(time.TakeErrors(), testing::IsEmpty());

  // Starting at the length, starting below zero, and a range that ends at 7 of 6 characters each
  // give an empty text and one error. The empty text above gives no error, even with a start of 3.
  EXPECT_EQ(Mask("abcdef", 6) + Mask("abcdef", -1) + Mask("abcdef", 4, 3), "");
  EXPECT_EQ(time.TakeErrors(), std::vector<std::string>(3, "Index out of range"));
}

TEST(DictionaryExtensions, ReadsByTypeAndDescribesNestedDictionariesWhole) {
  using namespace DictionaryExtensions;
  const Json dict = {{"a", 1}, {"inner", {{"b", "x"}}}, {"none", nullptr}};
  Option<double> number;

  EXPECT_TRUE(ContainsKey<int>(dict, "a"));
  // ContainsKey asks for the stored type itself, while GetValueIfExists below converts the integer
  // 1 to 1.0.
  EXPECT_FALSE(ContainsKey<double>(dict, "a"));
  EXPECT_TRUE(GetValueIfExists(dict, "a", number) && number == Something(1.0));
  // A null counts as found and clears number, which still held 1.0 from the line before.
  EXPECT_TRUE(GetValueIfExists(dict, "none", number) && !number);
  EXPECT_FALSE(GetValueIfExists(dict, "inner", number) || GetValueIfExists(dict, "missing", number));
  // Each entry ends with its own separator, nested ones too, so two follow the inner dictionary.
  EXPECT_EQ(ToFriendlyString(dict), "a : 1 , inner : b : x ,  , none : NULL , ");
}

TEST(Utilities, DescribesATreeNodeByNode) {
  // The inner list does not begin with a string, so it becomes an array; the outer one holds a key
  // and its value and becomes an object.
  EXPECT_EQ(Utilities::VerboseDescription({{"pips", {6, nullptr}}}),
            " [object] : \n"
            "    Key: [string] : pips\n"
            "    Val: [array] : \n"
            "        0: [number] : 6\n"
            "        1: [null] : null\n\n\n");
}

TEST(RectExtensions, TheEncompassingRectangleHoldsBoth) {
  // The union runs from -3 to 2 across and from 0 to 10 upwards, which gives a width of 5 and a
  // height of 10.
  EXPECT_EQ(RectExtensions::EncompasingRect({0, 0, 2, 4}, {-3, 1, 1, 9}), (Rect{-3, 0, 5, 10}));
}

TEST(Sequence, OnlyMovesForwardUntilItIsReset) {
  enum class Step { Deal, Play, Score };
  Sequence sequence(Step::Deal);

  // Steps may be skipped: Play is never entered, yet the sequence is past it afterwards. Moving to
  // the current step is refused like moving back.
  EXPECT_TRUE(sequence.AdvanceTo(Step::Score));
  EXPECT_FALSE(sequence.AdvanceTo(Step::Score) || sequence.AdvanceTo(Step::Play));
  EXPECT_TRUE(sequence.IsPast(Step::Play));
  sequence.Reset();
  EXPECT_TRUE(sequence.IsAt(Step::Deal));
}

}  // namespace
}  // namespace pelmar
