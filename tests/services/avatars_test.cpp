/*
 * Fetches avatars over real HTTP from a loopback server that offers a good picture, one too wide,
 * a body that is no picture and an empty answer. Requests pass from the service through the
 * repository to the server, whose counter tells a remembered result from a new download. Where no
 * picture can be had, the placeholder is expected, and the error log shows whether that counted as
 * a failure.
 */
#include "core/records/local_user.h"
#include "platform/device/graphics/picture_codec.h"
#include "platform/device/net/curl_http.h"
#include "services/avatars/avatar_references.h"
#include "services/avatars/avatar_repository.h"
#include "services/avatars/avatar_service.h"
#include "services/services_fixture.h"
#include "support/loopback_server.h"
#include "support/other_threads.h"

namespace pelmar {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};

class Avatars : public ServicesFixture {
 protected:
  Avatars() {
    Serve("red", 200, PictureCodec::EncodePng(Picture(8, 8, kRed)));
    Serve("vast", 200, PictureCodec::EncodePng(Picture(2000, 1, kRed)));
    Serve("words", 200, "no picture");
    Serve("none", 204, "");
    settings.UpdateState({.CdnUrl = server.Url()});
  }

  void Serve(const std::string& uuid, int status, const std::string& body) {
    // Status and body are captured by value, because the handler answers long after this call has
    // returned.
    server.Routes().Get("/" + uuid, [=, this](const auto&, auto& response) {
      ++requests;
      response.status = status;
      response.body = body;
    });
  }

  Sprite Opponent(const MatchPtr& match) { return Finish(avatars.FetchOpponentSprite(match)); }

  // Declared before the server whose handlers count in it, so it outlives them; it is atomic
  // because they may run on another thread.
  std::atomic<int> requests = 0;
  LoopbackServer server;
  CurlHttp http;
  AvatarReferences references;
  LocalUser user;
  // The repository and the service take references to members declared above them, so this order
  // has to stay.
  AvatarRepository repository{settings, http};
  AvatarService avatars{repository, references, user};
};

TEST_F(Avatars, APictureIsDownloadedOnceAndHiddenWhileItsOwnerIsMuted) {
  Finish(avatars.CacheOpponentSprite(CasualAgainst("red")));
  const Sprite sprite = Opponent(CasualAgainst("red"));
  ASSERT_TRUE(sprite.AsPicture());
  // The 8 by 8 picture comes out as 300 by 300.
  EXPECT_EQ(*sprite.AsPicture(), Picture(300, 300, kRed));
  EXPECT_EQ(requests, 1);
  // The third argument mutes the opponent, which hides even a picture that is already in memory.
  EXPECT_EQ(Opponent(CasualAgainst("red", "m1", true)), references.Placeholder);
  EXPECT_FALSE(preferences.Plain().HasKey("AvatarTexture-red"));
}

TEST_F(Avatars, HavingNoPictureIsRememberedAndIsNoError) {
  // Status 204 means that there is no picture. That answer is kept, so the second round sends no
  // request.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Opponent(CasualAgainst("none")), references.Placeholder);
  EXPECT_EQ(requests, 1);
  EXPECT_THAT(stage.TakeErrors(), IsEmpty());
}

TEST_F(Avatars, EveryFailureIsLoggedOnceShowsThePlaceholderAndIsTriedAgain) {
  // A repeated "missing" logs again, so failures are not remembered. The last name would lead to
  // the served red picture if its path were resolved, yet the placeholder is expected.
  for (const char* uuid : {"missing", "missing", "words", "vast", "endless", "..", "x/../red"}) {
    EXPECT_EQ(Opponent(CasualAgainst(uuid)), references.Placeholder) << uuid;
    EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("Error fetching avatar"))) << uuid;
  }
}

TEST_F(Avatars, ASilentServerIsGivenTenSeconds) {
  auto fetch = avatars.FetchOpponentSprite(CasualAgainst("silent"));
  // Checks just before and just after the limit, at 9.9 and 10.1 seconds.
  stage.Advance(9900ms);
  EXPECT_FALSE(fetch.IsDone());
  stage.Advance(200ms);
  EXPECT_EQ(fetch.Result(), references.Placeholder);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(HasSubstr("TimeoutError")));
}

TEST_F(Avatars, ThePlayersOwnPictureStandsInWhenTheServerIsOutOfReach) {
  user.SignIn({.Uuid = "red"});
  Finish(avatars.CachePlayerSprite());
  // The picture may be stored only after the fetch has finished, so the test waits for the key.
  StepUntil([this] { return preferences.Plain().HasKey("AvatarTexture-red"); });

  OfflineHttp offline;
  // A new repository has nothing in memory and this HTTP is offline, so the picture can only come
  // from the preferences. Two fetches log one error between them.
  AvatarRepository nextRun(settings, offline);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(nextRun.FetchSpriteForPlayerUuid("red", true).Result()->AsPicture()->At(0, 0), kRed);
  EXPECT_EQ(stage.TakeErrors().size(), 1);

  // The first text is not base64 at all; the second is, but its three bytes are too few for a
  // picture.
  for (const char* corrupt : {"not base64!", "AAAA"}) {
    preferences.Plain().SetString("AvatarTexture-red", corrupt);
    EXPECT_FALSE(AvatarRepository::GetPersistedLocalPlayerAvatar("red"));
  }
}

TEST_F(Avatars, NobodyAndTheComputerNeedNoDownload) {
  // Result is read here without waiting, so these fetches must be complete when they return.
  EXPECT_EQ(avatars.FetchPlayerSprite().Result(), references.Placeholder);
  EXPECT_EQ(avatars.FetchOpponentSprite(Nothing).Result(), references.Placeholder);
  EXPECT_EQ(Opponent(AgainstComputer(MatchVariant::Draw, AIMatchDifficulty::Three)), references.AILevelThree);
  EXPECT_TRUE(avatars.CacheOpponentSprite(AgainstComputer(MatchVariant::Draw)).IsDone());
}

}  // namespace
}  // namespace pelmar
