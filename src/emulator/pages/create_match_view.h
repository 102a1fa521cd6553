#pragma once

#include <string>

#include "core/records/match_enums.h"
#include "emulator/repositories/proxy_match_repository.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class Label;
class ProxyUserRepository;
class TextInput;
class ToggleGroupController;

/// The page on which a match is started: its variant, pace and target, against somebody by name or at random.
class CreateMatchView : public Component {
 public:
  struct Parts {
    /// Fives, Draw, Block.
    ToggleGroupController& Variants;
    /// Casual, blitz.
    ToggleGroupController& Paces;
    /// Low, medium, high. A blitz match has one target, which `BlitzTarget` tells in their place.
    ToggleGroupController& Targets;
    Label& BlitzTarget;
    TextInput& OpponentInput;
    Label& StatusText;
  };

  explicit CreateMatchView(const Parts& parts) : _parts(parts) {}

  Event<> OnMatchCreated;

  void SetDependencies(ProxyMatchRepository& matchRepository, ProxyUserRepository& userRepository);

  /// Both do nothing while a request is running.
  void ChallengeByName();
  void JoinRandom();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Bind(ToggleGroupController& group, int& choice);
  void ShowTargets();
  int Mask() const;
  bool IsBlitz() const { return _pace != 0; }

  void Request(const Option<std::string>& opponentName);
  Task<> Create(Option<std::string> opponentName);
  ProxyMatchRepository::NewMatch Challenge(std::string opponentName, int mask);

  Parts _parts;
  ProxyMatchRepository* _matchRepository = nullptr;
  ProxyUserRepository* _userRepository = nullptr;
  /// The positions of the chosen toggles.
  int _variant = 0;
  int _pace = 0;
  int _target = 0;
  bool _isRequesting = false;
};

}  // namespace pelmar
