/*
 * Drives a scene of one button and one label through the driver, mostly by way of its client, and
 * checks what comes back. Pointer events, host texts and preferences go in; texts to the host,
 * console errors, screen contents and screenshots come out. The last test sends raw commands
 * instead, to see malformed ones refused.
 */
#include "harness/driver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/device/graphics/picture_codec.h"
#include "platform/device/storage/files.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/visuals/label.h"
#include "platform/ui/visuals/panel.h"
#include "player/driver_client.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A red button that rings the host, and a label that shows the length of the host's last text.
void StartDoorbell(Shell& shell) {
  shell.Stage().AddScene("Door", [&shell](SceneObject& scene) {
    auto& label = scene.AddChild("heard", Place::Centered({400, 100}, {0, 600})).Add<Label>("nothing");
    label.Keep(
        shell.Host().OnText.Subscribe([&label](const auto& text) { label.SetText(std::to_string(text.size())); }));
    auto& bell = scene.AddChild("bell", Place::Centered({400, 200}));
    bell.Add<Panel>(Color::Hex(0xFF0000));
    bell.Add<Button>().OnClick([&shell] {
      shell.Host().Send("ring");
      Console::LogError("broken \xFF byte");
    });
  });
}

class DriverTest : public testing::Test {
 protected:
  // Declared first, since the driver is given its path, and so removed only after the driver is
  // gone.
  TemporaryFolder _folder;
  Driver _driver{StartDoorbell, {_folder.Path()}};
  DriverClient _client{_driver};
};

TEST_F(DriverTest, APointerEventWaitsForTheNextFrameAndItsNewsIsToldOnce) {
  // The 400 by 200 button shows at half size around (270, 585): 270 - 100 = 170 and 585 - 50 =
  // 535. The touch at (175, 540) falls just inside its corner.
  EXPECT_EQ(_client.Look().Controls.at("bell"), (Rect{170, 535, 200, 100}));
  for (const auto* phase : {"down", "up"}) _client.Pointer(phase, {175, 540});
  EXPECT_THAT(_client.TakeToHost(), IsEmpty());

  // Ninety frames are the 1.5 seconds of virtual time in the answer below.
  _client.Step(90);
  EXPECT_THAT(_client.TakeToHost(), ElementsAre("ring"));
  // A byte that is not valid UTF-8 arrives as the replacement character, since the answer must be
  // valid JSON.
  EXPECT_THAT(_client.TakeErrors(), ElementsAre("broken \uFFFD byte"));
  // A step of no frames is allowed and reports the news so far; the lists are empty because the
  // takes above have used it up.
  EXPECT_EQ(_driver.Answer(R"({"do":"step","frames":0})"),
            R"({"ok":true,"time":1.5,"busy":false,"to_host":[],"console":[],"sounds":[]})");
}

TEST_F(DriverTest, CarriesHostTextsOfAnySizePreferencesAndScreenshots) {
  _client.Host(std::string(3'000'000, '['));
  EXPECT_EQ(_client.Look().Label("heard"), "3000000");

  EXPECT_TRUE(_client.Get("colour").IsNothing());
  _client.Set("colour", "");
  // A key set to an empty text is told apart from one never set.
  EXPECT_EQ(_client.Get("colour"), Something(std::string()));

  _client.Screenshot(_folder.Path() / "door.png");
  // This pixel is the centre of the red button.
  EXPECT_EQ(PictureCodec::Decode(*ReadFile(_folder.Path() / "door.png", PictureCodec::kLargestFile))->At(270, 585),
            (Pixel{255, 0, 0, 255}));
}

TEST_F(DriverTest, RefusesWhatItCannotReadAndCarriesOn) {
  for (const auto* command :
       {"", "\xFF", "[]", "{}", R"({"do":"win"})", R"({"do":"step"})", R"({"do":"step","frames":-1})",
        R"({"do":"step","frames":"2"})", R"({"do":"pointer","phase":"hover","x":1,"y":1})",
        R"({"do":"pointer","phase":"up","x":1})", R"({"do":"host","text":{}})", R"({"do":"set","key":"k"})",
        R"({"do":"screenshot","path":"/no/such/folder.png"})"}) {
    const Json answer = ParseJson(_driver.Answer(command));
    EXPECT_EQ(answer["ok"], false) << command;
    EXPECT_NE(answer.value("error", ""), "") << command;
    // A refused command runs no frame, so the clock stays at zero through the whole list.
    EXPECT_EQ(answer["time"], 0) << command;
  }
}

}  // namespace
}  // namespace pelmar
