/*
 * Keeps finished pictures as files in a folder, so that a later start can read them and need not
 * draw them again. Keep and Find work on one store, while the static MadeOrKept, the sprite
 * rasterizer and the typeface use the store that is alive at the time. The optional duration is
 * how long the making must take for a picture to be kept: zero keeps everything and an hour
 * nothing here. Tests therefore open and close stores in inner scopes to imitate separate starts.
 */
#include "platform/device/graphics/raster_store.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/device/graphics/sprite_raster.h"
#include "platform/device/graphics/typeface.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

constexpr std::string_view kDrawing = R"(<svg viewBox="0 0 4 4"><circle cx="2" cy="2" r="2" fill="#D97706"/></svg>)";

Picture Sample() {
  Picture picture(3, 2, {10, 20, 30, 255});
  picture.At(2, 1) = {200, 100, 50, 128};
  return picture;
}

// The folder must hold exactly one file, as the first entry is taken without a check.
std::filesystem::path OnlyFileIn(const std::filesystem::path& folder) {
  return std::filesystem::directory_iterator(folder)->path();
}

/// A picture kept under another name and moved over the one in `folder` shows that it is read and not made again.
Picture MarkTheOnlyPictureIn(const std::filesystem::path& folder, PixelSize size) {
  const TemporaryFolder other;
  const Picture marked(size.Width, size.Height, {255, 0, 0, 255});
  // The drawing passed here need not be that of the file replaced, as the file's name tells which
  // drawing it is for. The size must be the same.
  RasterStore(other.Path()).Keep("marked", kDrawing, marked);
  std::filesystem::rename(OnlyFileIn(other.Path()), OnlyFileIn(folder));
  return marked;
}

TEST(RasterStore, GivesBackOnlyTheSameDrawingAtTheSameSize) {
  const TemporaryFolder folder;
  RasterStore(folder.Path()).Keep("app/logo", kDrawing, Sample());
  // A second store on the same folder has to read the file and cannot answer from the first one's
  // memory.
  RasterStore store(folder.Path());
  EXPECT_EQ(store.Find("app/logo", kDrawing, {3, 2}), Something(Sample()));
  // Turning the size round leaves the number of pixels the same, so this must be told apart by the
  // sides. One more space makes another drawing, and another name another picture.
  EXPECT_TRUE(store.Find("app/logo", kDrawing, {2, 3}).IsNothing());
  EXPECT_TRUE(store.Find("app/logo", std::string(kDrawing) + " ", {3, 2}).IsNothing());
  EXPECT_TRUE(store.Find("app/other", kDrawing, {3, 2}).IsNothing());
}

/// A file of another size, build or format under the name of the one kept, or one that a kill cut short.
void Spoil(const std::filesystem::path& file, void (*spoil)(std::string&)) {
  // The whole file is read before it is opened again for writing, since that empties it.
  std::string bytes(std::filesystem::file_size(file), '\0');
  std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
  spoil(bytes);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The sample is 3 pixels wide with 4 bytes each, so the last cut of 12 bytes takes off exactly one
// row and leaves no broken pixel to notice.
constexpr void (*kSpoilings[])(std::string&) = {[](std::string& bytes) { bytes.pop_back(); },
                                                [](std::string& bytes) { bytes += std::string(8, '\0'); },
                                                [](std::string& bytes) { bytes[20] ^= 1; },
                                                [](std::string& bytes) { bytes[0] = 'X'; },
                                                [](std::string& bytes) { bytes.resize(16); },
                                                [](std::string& bytes) { bytes.clear(); },
                                                [](std::string& bytes) { bytes.resize(bytes.size() - 3 * 4); }};

TEST(RasterStore, RedrawsOverAFileThatWasCutShortOrSpoiltAndKeepsTheFreshDrawing) {
  const Picture fresh(3, 2, {1, 2, 3, 4});
  for (const auto spoil : kSpoilings) {
    const TemporaryFolder folder;
    RasterStore(folder.Path()).Keep("app/logo", kDrawing, Sample());
    Spoil(OnlyFileIn(folder.Path()), spoil);
    EXPECT_TRUE(RasterStore(folder.Path()).Find("app/logo", kDrawing, {3, 2}).IsNothing());
    {
      // With a limit of zero even this instant drawing is written over the spoilt file. The scope
      // ends the store before the next one opens.
      const RasterStore store(folder.Path(), TimeSpan::zero());
      EXPECT_EQ(RasterStore::MadeOrKept("app/logo", kDrawing, {3, 2}, [&] { return Something(fresh); }),
                Something(fresh));
    }
    const RasterStore store(folder.Path());
    // This maker gives Nothing, so the fresh picture can only have come from the file.
    EXPECT_EQ(RasterStore::MadeOrKept("app/logo", kDrawing, {3, 2}, [] { return Option<Picture>(); }),
              Something(fresh));
  }
}

TEST(RasterStore, ReadsOnASecondThreadPastStrayFilesAndServesWhatItKeptSinceToo) {
  const TemporaryFolder folder;
  RasterStore(folder.Path()).Keep("app/logo", kDrawing, Sample());
  // The names come close to the pattern of name, width x height and number: a zero or far too
  // large width, a missing height, a third side, and a draft. None of them may stop the reading or
  // be taken for a picture.
  for (const char* stray : {"notes.txt", "x.pixels", "a-0x2-1.pixels", "b-99999999999x2-1.pixels", "c-3x-1.pixels",
                            "d-3x2x2-1.pixels", "app.logo-3x2-1.pixels.draft"})
    std::ofstream(folder.Path() / stray) << "stray";
  // A directory under a fitting name must be passed over as well.
  std::filesystem::create_directory(folder.Path() / "e-3x2-1.pixels");
  RasterStore store(folder.Path());
  EXPECT_EQ(store.Find("app/logo", kDrawing, {3, 2}), Something(Sample()));
  store.Keep("app/other", kDrawing, Sample());
  EXPECT_EQ(store.Find("app/other", kDrawing, {3, 2}), Something(Sample()));
  // Asking for the same picture a second time finds it again, so a find does not use it up.
  EXPECT_EQ(store.Find("app/logo", kDrawing, {3, 2}), Something(Sample()));
}

TEST(RasterStore, MakesOnceWhatTookLongAndNothingOnceSealed) {
  const TemporaryFolder folder;
  int made = 0;
  // Counts each making, which shows whether a picture was drawn or read.
  const auto make = [&]() -> Option<Picture> { return ++made, Sample(); };
  // The first round makes and keeps the picture, and the second, with a new store, reads it. One
  // making serves both.
  for (int start = 0; start < 2; ++start) {
    const RasterStore store(folder.Path(), TimeSpan::zero());
    EXPECT_EQ(RasterStore::MadeOrKept("app/logo", kDrawing, {3, 2}, make), Something(Sample()));
  }
  EXPECT_EQ(made, 1);
  RasterStore sealed(folder.Path(), TimeSpan::zero());
  sealed.Seal();
  RasterStore::MadeOrKept("app/other", kDrawing, {3, 2}, make);
  // The sealed store did not keep the call before, so this one makes the picture again: 1 and 2
  // more give 3.
  RasterStore::MadeOrKept("app/other", kDrawing, {3, 2}, make);
  EXPECT_EQ(made, 3);
}

TEST(RasterStore, TheRasterizerKeepsOnlyWhatWasSlowAndReadsItBack) {
  const TemporaryFolder folder;
  const Sprite logo = Sprite::Named("app/logo");
  // No store is alive here, so this is the plain drawing to compare with.
  const Picture drawn = SpriteRasterizer().Rasterize(logo, {68, 51});
  {
    const RasterStore store(folder.Path(), std::chrono::hours(1));
    SpriteRasterizer().Rasterize(logo, {68, 51});
    // Nothing takes an hour to draw, so no file may appear.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  }
  {
    const RasterStore store(folder.Path(), TimeSpan::zero());
    EXPECT_EQ(SpriteRasterizer().Rasterize(logo, {68, 51}), drawn);
  }
  const Picture marked = MarkTheOnlyPictureIn(folder.Path(), {68, 51});
  // Opened after the file was exchanged, so the red picture is what it finds. Getting the logo
  // here would mean that it had been drawn again.
  const RasterStore store(folder.Path());
  EXPECT_EQ(SpriteRasterizer().Rasterize(logo, {68, 51}), marked);
}

TEST(RasterStore, TheTypefaceKeepsItsTextsAndReadsThemBack) {
  Typeface typeface;
  const TextLayout layout = LayOutText("Fives", {}, 400, typeface);
  const Picture written = typeface.Rasterize(layout, 1);
  const TemporaryFolder folder;
  {
    const RasterStore store(folder.Path(), TimeSpan::zero());
    EXPECT_EQ(typeface.Rasterize(layout, 1), written);
  }
  // The kept file has the pixel size of the written text, so the marked picture must have it too.
  const Picture marked = MarkTheOnlyPictureIn(folder.Path(), {written.Width(), written.Height()});
  const RasterStore store(folder.Path());
  EXPECT_EQ(typeface.Rasterize(layout, 1), marked);
  // Another text of the same style must not be answered with the marked picture.
  EXPECT_EQ(typeface.Rasterize(LayOutText("Draw", {}, 400, typeface), 1),
            Typeface().Rasterize(LayOutText("Draw", {}, 400, typeface), 1));
}

}  // namespace
}  // namespace pelmar
