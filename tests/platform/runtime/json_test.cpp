/*
 * Pins down the JSON wrapper's limits and conversions. Small helpers build texts that sit at or
 * just past a limit in JsonLimits, and ParseJson must answer the bad ones with FormatError. The
 * other tests follow member order, typed reads through ReadMember, and the repair of bad UTF-8 on
 * output.
 */
#include "platform/runtime/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string Repeated(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

TEST(Json, RefusesWhatIsBrokenOrOverALimit) {
  EXPECT_NO_THROW(ParseJson(Nested(JsonLimits::kDepth)));
  // The explicit length 4 keeps the zero byte and the x behind it, which a plain C string would
  // lose. The tabs count against kValues though they hold one value, and the repeated "a" counts
  // each time against the member limit.
  for (const auto& text : {
           std::string("{"),
           std::string("\"\xff\""),
           std::string("1e999"),
           std::string("{}\0x", 4),
           Nested(JsonLimits::kDepth + 1),
           Repeated("\t", JsonLimits::kValues + 1) + '0',
           '"' + std::string(JsonLimits::kBytes, 'a') + '"',
           '[' + Repeated("0,", JsonLimits::kValues) + "0]",
           '{' + Repeated(R"("a":0,)", JsonLimits::kMembersOfAnObject) + R"("b":0})",
       }) {
    // Some of these texts are huge, so a failure prints just the first 20 bytes.
    EXPECT_THROW(ParseJson(text), FormatError) << text.substr(0, 20);
  }
}

TEST(Json, KeepsTheOrderOfMembersAndTheLastValueOfARepeatedOne) {
  // The repeated "z" keeps its first position but takes its last value.
  EXPECT_EQ(DumpJson(ParseJson(R"({"z":1,"a":[-2,0.5,{},[],{"b":null}],"z":"last","m":true})")),
            R"({"z":"last","a":[-2,0.5,{},[],{"b":null}],"m":true})");
}

TEST(Json, ReadsAMemberOnlyAsItsOwnType) {
  // 3.0 is whole and reads as 3, while 4294967296 is 2^32, too large for a 32-bit int. Null and a
  // missing member both give Nothing; a wrong type throws.
  const auto record = ParseJson(R"({"whole":3.0,"half":0.5,"huge":4294967296,"text":"3","none":null})");
  EXPECT_EQ(ReadMember<int>(record, "whole"), 3);
  EXPECT_EQ(ReadMember<int>(record, "none"), Nothing);
  EXPECT_EQ(ReadMember<int>(record, "missing"), Nothing);
  for (const char* name : {"half", "huge", "text"}) EXPECT_THROW(ReadMember<int>(record, name), FormatError) << name;
}

TEST(Json, WritesValidUtf8WhateverItHolds) { EXPECT_EQ(DumpJson(Json("a\xff")), "\"a\xEF\xBF\xBD\""); }

}  // namespace
}  // namespace pelmar
