/*
 * Turns the chosen toggles into a match mask and requests a match with it, by a player's name or
 * at random. Each toggle group writes its position into an int field, and ShowTargets and Mask
 * both read those fields, so the targets shown and the match requested agree. Both kinds of
 * request pass through Request, which admits one at a time, and Create reports the outcome as an
 * event or as status text.
 */
#include "emulator/pages/create_match_view.h"

#include <array>

#include <fmt/format.h>

#include "core/records/match_win_score.h"
#include "emulator/repositories/proxy_user_repository.h"
#include "match/forms/match_mask.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/label.h"
#include "scene/widgets/toggle_group_controller.h"

namespace pelmar {
namespace {

// A toggle's position is the index into these arrays, so their order must follow the toggles:
// variant position 1 gives Draw, target position 2 gives High.
constexpr std::array kVariants{MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block};
constexpr std::array kLevels{MatchWinScoreLevel::Low, MatchWinScoreLevel::Medium, MatchWinScoreLevel::High};

}  // namespace

void CreateMatchView::SetDependencies(ProxyMatchRepository& matchRepository, ProxyUserRepository& userRepository) {
  _matchRepository = &matchRepository;
  _userRepository = &userRepository;
}

void CreateMatchView::OnCreated() {
  Bind(_parts.Variants, _variant);
  Bind(_parts.Paces, _pace);
  Bind(_parts.Targets, _target);
  ShowTargets();
}

void CreateMatchView::OnEnabled() {
  _parts.OpponentInput.SetText("");
  _parts.StatusText.SetText("");
}

// The handler keeps a reference to the choice after Bind has returned, so it must be a field of
// this view and not a local.
void CreateMatchView::Bind(ToggleGroupController& group, int& choice) {
  // Shows the choice already held without raising OnValueChanged.
  group.SetValueWithoutNotify(choice);
  _subscriptions += group.OnValueChanged.Subscribe([this, &choice](int chosen) {
    choice = chosen;
    ShowTargets();
  });
}

void CreateMatchView::ShowTargets() {
  const auto variant = kVariants.at(_variant);
  // The labels are matched to levels by the order in which they are found. There must be no more
  // labels than levels, because at() throws on a fourth.
  for (std::size_t position = 0; Label * chip : _parts.Targets.Object().FindAll<Label>()) {
    chip->SetText(std::to_string(MatchWinScore::Get(MatchType::Casual, variant, kLevels.at(position++))));
  }
  const int blitzTarget = MatchWinScore::Get(MatchType::Blitz, variant, MatchWinScoreLevel::Blitz);
  _parts.BlitzTarget.SetText(fmt::format("{}, against the clock", blitzTarget));
  _parts.BlitzTarget.Object().SetActive(IsBlitz());
  _parts.Targets.Object().SetActive(!IsBlitz());
}

// The target toggle counts only for a casual match. A blitz match ignores _target, which keeps its
// position for when the pace is switched back.
int CreateMatchView::Mask() const {
  const auto variant = kVariants.at(_variant);
  return IsBlitz() ? MatchMask::GetMask(MatchType::Blitz, variant, MatchWinScoreLevel::Blitz)
                   : MatchMask::GetMask(MatchType::Casual, variant, kLevels.at(_target));
}

void CreateMatchView::ChallengeByName() {
  const auto& name = _parts.OpponentInput.Text();
  if (name.empty()) return _parts.StatusText.SetText("Type your opponent's name first");
  Request(name);
}

void CreateMatchView::JoinRandom() { Request(Nothing); }

void CreateMatchView::Request(const Option<std::string>& opponentName) {
  // The exchange returns the old value, so a second call sees true and leaves; Create sets the
  // flag back when the request has ended.
  if (std::exchange(_isRequesting, true)) return;
  _parts.StatusText.SetText("");
  _tasks.Start(Create(opponentName));
}

// The name is taken by value because the coroutine may still need it after the caller's string has
// gone.
Task<> CreateMatchView::Create(Option<std::string> opponentName) {
  try {
    auto request = opponentName ? Challenge(*opponentName, Mask()) : _matchRepository->JoinRandomMatch(Mask());
    const auto match = co_await request;
    // Thrown inside the try, so an answer without a match ends as status text, like a refusal.
    if (!match) throw FormatError("The host sent no match");
    OnMatchCreated.Raise();
  } catch (const std::exception& error) {
    _parts.StatusText.SetText(error.what());
  }
  _isRequesting = false;
}

// The host is challenged by Uuid and not by name, so the lookup must finish first. Whatever either
// step throws surfaces where Create awaits this task.
ProxyMatchRepository::NewMatch CreateMatchView::Challenge(std::string opponentName, int mask) {
  auto lookup = _userRepository->Lookup(opponentName);
  const auto opponent = co_await lookup;
  if (!opponent) throw FormatError("The host sent no player");
  auto start = _matchRepository->StartMatch(opponent->Uuid, mask);
  auto match = co_await start;
  co_return match;
}

}  // namespace pelmar
