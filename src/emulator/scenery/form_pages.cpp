/*
 * Fills the create-match, settings and console pages, each in the same three steps. Controls are
 * added to the column from top to bottom, the view is then added with references to them and
 * injected, and last the buttons are wired to the view's methods. The handlers capture the view by
 * reference, which is why they can only be attached once it exists.
 */
#include "core/host/i_topic_message_bus.h"
#include "emulator/pages/create_match_view.h"
#include "emulator/pages/settings_view.h"
#include "emulator/pages/tm_test_view.h"
#include "emulator/repositories/proxy_user_repository.h"
#include "emulator/scenery/page_builders.h"
#include "emulator/shell/menu_nav.h"
#include "platform/ui/scene/injection.h"
#include "scene/widgets/choices.h"
#include "scene/widgets/fields.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/text.h"
#include "services/settings/game_settings.h"
#include "services/settings/game_settings_cacher.h"

namespace pelmar {
namespace {

constexpr float kReplyPadding = 40;

/// Opens a group of controls, and gives the column back to put them in.
SceneObject& Under(SceneObject& column, std::string caption) {
  Spacer(column, 0);
  Caption(column, std::move(caption));
  return column;
}

}  // namespace

void BuildCreateMatchPage(SceneObject& column, MenuNav& nav) {
  // Initialisers in braces run from left to right, and each adds its control to the column, so
  // this list is also the page's layout. Designators must follow the order in which Parts declares
  // its fields, so moving a control on the page means moving its field too.
  const CreateMatchView::Parts parts{
      .Variants = ToggleRow(Under(column, "GAME"), "variant", {"Fives", "Draw", "Block"}),
      .Paces = ToggleRow(Under(column, "PACE"), "pace", {"Casual", "Blitz"}),
      .Targets = ToggleRow(Under(column, "PLAY TO"), "target", {"", "", ""}),
      .BlitzTarget = Text(column, "blitz-target", "", Theme::kControl.Left(), kControlPlace),
      .OpponentInput = TextField(Under(column, "OPPONENT"), "opponent", "Their name"),
      .StatusText = Paragraph(column, "create-status", "", Theme::kBody.In(Theme::kAmber)),
  };
  auto& view = InjectFromScene(column.Add<CreateMatchView>(parts));
  PrimaryButton(column, "challenge", "Challenge").OnClick([&view] { view.ChallengeByName(); });
  QuietButton(column, "join-random", "Play anyone").OnClick([&view] { view.JoinRandom(); });
  // Submitting the field does the same as the button. The submitted text is ignored, as the view
  // has the input among its parts.
  view.Keep(parts.OpponentInput.Submitted.Subscribe([&view](const std::string&) { view.ChallengeByName(); }));
  // Leads to the matches, or to the login if nobody is signed in. While the overlay is hidden the
  // call does nothing, and the nav picks the page when it is enabled again.
  view.Keep(view.OnMatchCreated.Subscribe([&nav] { nav.ShowDefaultView(); }));
}

void BuildSettingsPage(SceneObject& column) {
  auto& pips = ToggleRow(Under(column, "PIPS"), "pips", {"Black", "Coloured"});
  auto& volume = LevelSlider(Under(column, "VOLUME"), "volume");
  auto& server = ToggleRow(Under(column, "SERVER"), "server", {"Development", "Production"});
  // The order differs from that on the page: server comes before volume. Both toggle rows have the
  // same type, so the compiler would not notice if pips and server changed places.
  auto& view = InjectFromScene(column.Add<SettingsView>(SettingsView::Parts{pips, server, volume}));
  MenuButton(Under(column, "DIAGNOSTICS"), "test-log", "warning", "Write a test log line").OnClick([&view] {
    view.SendRemoteLog();
  });
}

void BuildConsolePage(SceneObject& column) {
  auto& topic = TextField(Under(column, "MESSAGE"), "topic", "Topic, such as CLIENT.MATCH_LIST");
  auto& key = TextField(column, "key", "Key, such as LIST");
  auto& data = TextField(column, "data", "Data: a JSON object, or nothing");
  auto& ack = SwitchRow(column, "ack", "Ack");
  // The row is made here to stand above the reply card, but stays empty until the view that its
  // buttons call exists.
  auto& actions = Row(column, Theme::kPrimaryHeight);
  auto& sheet = Card(Under(column, "REPLY"), kControlPlace, kReplyPadding);
  auto& reply = Paragraph(sheet, "reply", "Nothing requested yet", Theme::kNote.Left());

  auto& view = InjectFromScene(column.Add<TMTestView>(TMTestView::Parts{topic, key, data, ack, reply}));
  QuietButton(actions, "send", "Send").OnClick([&view] { view.SendTM(); });
  PrimaryButton(actions, "request", "Request").OnClick([&view] { view.RequestReply(); });
}

}  // namespace pelmar
