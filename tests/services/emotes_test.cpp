/*
 * Tests emotes from both ends: showing them in a scene, and fetching their bundles from a loopback
 * server. The first fixture reads the display's children and the sounds played, to see what
 * appeared and when. The second changes the version the server offers and counts downloads, which
 * shows when the cache was used. A last test feeds malformed bundles straight to the parser.
 */
#include "platform/device/net/bundle_cache.h"
#include "platform/device/net/curl_http.h"
#include "platform/ui/animation/animator.h"
#include "services/emotes/emote_downloader.h"
#include "services/emotes/emote_library.h"
#include "services/emotes/player_emote_ui.h"
#include "services/services_fixture.h"
#include "services/sound/audio_haptics.h"
#include "support/loopback_server.h"
#include "support/other_threads.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

class Emotes : public ServicesFixture {
 protected:
  Emotes() { display.Init({.imageEmotes = {{"smile"}, {"wow"}}, .textEmotes = {{"gg", "Good game"}}}); }

  // The scene comes before the display, which is created inside it; the constructor's body runs
  // after both.
  SceneObject& scene = stage.AddScene("Game", [](SceneObject& game) { game.Add<AudioHaptics>(); });
  PlayerEmoteUI& display = scene.AddChild("opponent").Add<PlayerEmoteUI>(true);
};

TEST_F(Emotes, TheOpponentsAreShownTwoSecondsApartAndAtOnceAfterAQuietSpell) {
  for (const char* key : {"gg", "smile", "wow"}) display.ShowOpponentEmote(key);
  for (size_t shown = 1; const char* key : {"gg", "smile", "wow"}) {
    // Each round lasts 2020 ms, so the checks fall at 1900, 3920 and 5940 ms, when one, two and
    // three emotes must have been shown at two-second steps.
    stage.Advance(1900ms);
    EXPECT_EQ(sounds.size(), shown++);
    EXPECT_EQ(display.Object().Children().back()->Name(), key);
    stage.Advance(120ms);
  }
  // More than two seconds have passed since the last emote, so this one needs no wait. It also
  // reuses the existing gg, which keeps the child count at 3.
  display.ShowOpponentEmote("gg");
  EXPECT_EQ(sounds, std::vector<std::string>(4, "emote_receive"));
  EXPECT_EQ(display.Object().ChildCount(), 3);
}

TEST_F(Emotes, AnUnknownKeyShowsNothingAndAKeyCannotBeUsedTwice) {
  EXPECT_EQ(display.ShowEmote("shrug", true), nullptr);
  EXPECT_FALSE(display.IsShowing());
  EXPECT_THAT(sounds, IsEmpty());
  // A key must be unique across image and text emotes together.
  EXPECT_THROW(display.Init({.imageEmotes = {{"gg"}}, .textEmotes = {{"gg"}}}), ArgumentError);
}

TEST_F(Emotes, OnlyAVisibleEmoteHidesAndSendingItAgainBringsItBack) {
  Emote& emote = *display.ShowEmote("wow", true);
  emote.HideIfVisible();
  EXPECT_TRUE(emote.Controller().GetBool("Hide"));
  emote.Show();
  EXPECT_FALSE(emote.Controller().GetBool("Hide"));
  // Once the hiding has ended the emote is no longer visible, so the next call must not set Hide
  // again.
  emote.OnHideEnd();
  emote.HideIfVisible();
  EXPECT_FALSE(emote.Controller().GetBool("Hide"));
}

class EmoteStore : public ServicesFixture {
 protected:
  EmoteStore() {
    server.Routes().Get("/(wave|pair|junk).android", [this](const httplib::Request& request, auto& response) {
      // A GET route also answers HEAD requests, which fetch no body and so are not counted.
      downloads += request.method == "GET";
      if (version != kUntagged) response.set_header("ETag", '"' + std::string(32, version) + '"');
      // After the counts, each asset is its size, its name, a line break and then exactly that
      // many bytes. In "pair" the second entry, "1 b", therefore follows the A directly.
      response.body = request.matches[1] == "wave"   ? std::string("pelmar-bundle 1 1\n2 wave.svg\nv") + version.load()
                      : request.matches[1] == "pair" ? "pelmar-bundle 1 2\n1 a\nA1 b\nB"
                                                     : "#!/bin/sh";
    });
    settings.UpdateState({.EmotesStoreUrl = server.Url()});
  }

  std::string Download(const std::string& key) {
    // Both callbacks write to the same text, so a second call, or a success together with an
    // error, would show in it.
    std::string outcome;
    Finish(downloader.Download(
        key, [&](const BundledAsset& asset) { outcome += asset.Name + " " + asset.Bytes; },
        [&](const std::string& error) { outcome += "error: " + error; }));
    return outcome;
  }

  static constexpr char kUntagged = 'x';
  std::atomic<char> version = '1';
  std::atomic<int> downloads = 0;
  LoopbackServer server;
  TemporaryFolder folder;
  BundleCache cache{DataFolder(folder.Path())};
  CurlHttp http;
  EmoteDownloader downloader{settings, http, cache};
};

TEST_F(EmoteStore, ABundleIsDownloadedAgainOnlyWhenItsTagChangesOrIsMissing) {
  // The same tag is served from the cache and a new one causes a download. Without a tag there is
  // nothing to compare, so both untagged rounds download.
  for (auto [served, total] : {std::pair{'1', 1}, {'1', 1}, {'2', 2}, {kUntagged, 3}, {kUntagged, 4}}) {
    version = served;
    EXPECT_EQ(Download("wave"), std::string("wave.svg v") + served);
    EXPECT_EQ(downloads, total);
  }
}

TEST_F(EmoteStore, AnythingButOneAssetIsAnError) {
  EXPECT_EQ(Download("pair"), "error: We currently assume an asset per bundle.");
  for (const char* key : {"junk", "missing", "endless", "..", "x/../wave"})
    EXPECT_THAT(Download(key), testing::StartsWith("error: ")) << key;
}

TEST(AssetBundle, RefusesCountsAndSizesThatDoNotMatchItsBytes) {
  // Among these, "3 a" promises more bytes than follow, "1 a" leaves a B over, a count of 2 has
  // one entry, and the last count is too large for 64 bits.
  for (const char* rest :
       {"", "1", "1\n", "1\n3 a\nAB", "1\n1 a\nAB", "1\n-1 a\n", "2\n1 a\nA", "99999999999999999999\n"})
    EXPECT_THROW(AssetBundle::Parse(std::string("pelmar-bundle 1 ") + rest), FormatError) << rest;
}

}  // namespace
}  // namespace pelmar
