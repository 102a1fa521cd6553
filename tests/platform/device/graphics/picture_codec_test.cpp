/*
 * Encodes pictures as PNG and decodes PNG and JPEG bytes, giving Nothing for input that is broken,
 * too large or of another format.
 */
#include "platform/device/graphics/picture_codec.h"

#include <gtest/gtest.h>

namespace pelmar {
namespace {

using namespace std::string_literals;

/// A grey JPEG of one block, whose Huffman tables each hold a single code.
std::string GreyJpeg(const std::string& heightAndWidth) {
  const std::string oneCode = "\x01"s + std::string(16, '\0');
  return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\x01') + "\xFF\xC0\0\x0B\x08"s + heightAndWidth +
         "\x01\x01\x11\0"s + "\xFF\xC4\0\x14\0"s + oneCode + "\xFF\xC4\0\x14\x10"s + oneCode +
         "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F\xFF\xD9"s;
}

TEST(PictureCodec, ReadsBackWhatItWrote) {
  Picture picture(3, 2, {10, 20, 30, 255});
  // A half transparent pixel shows that colour and alpha come back separately and exactly.
  picture.At(2, 1) = {200, 100, 50, 128};
  EXPECT_EQ(PictureCodec::Decode(PictureCodec::EncodePng(picture)), Something(picture));
}

TEST(PictureCodec, ReadsAJpeg) {
  // Height comes before width, each as two bytes with the high one first, so these mean 8 wide and
  // 4 high.
  EXPECT_EQ(PictureCodec::Decode(GreyJpeg("\0\x04\0\x08"s)), Something(Picture(8, 4, {128, 128, 128, 255})));
}

TEST(PictureCodec, RefusesWhatIsBrokenTooLargeOrOfAnotherKind) {
  const std::string png = PictureCodec::EncodePng(Picture(4, 4));
  // A PNG's signature and header take 33 bytes, so the cuts fall within the header and after it.
  // The large JPEG claims a width of 0x1001, which is 4097.
  for (const std::string& bytes :
       {""s, png.substr(0, 20), png.substr(0, 45), PictureCodec::EncodePng(Picture(PictureCodec::kLongestSide + 1, 1)),
        GreyJpeg("\0\x08\x10\x01"s), "\xFF\xD8\xFF\xE0\xFF\xFF"s, R"(<svg width="4" height="4"></svg>)"s})
    EXPECT_TRUE(PictureCodec::Decode(bytes).IsNothing()) << bytes.size();
}

}  // namespace
}  // namespace pelmar
