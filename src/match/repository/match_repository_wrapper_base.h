/*
 * Forwards each repository call to the next link, so that a derived wrapper overrides just the
 * calls it adds something to. Arguments taken by value are moved along, which spares a copy at
 * each link. The innermost link has to be a repository that does not derive from this class, since
 * this one needs another beneath it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "match/repository/i_match_repository.h"

namespace pelmar {

/// A link in the chain of repositories. It owns the next, and passes on whatever it does not override.
class MatchRepositoryWrapperBase : public IMatchRepository {
 public:
  // The three incoming streams are final, so a wrapper can observe them but not replace them. A
  // derived constructor can therefore call them and get this forwarding.
  Stream<TopicMessageMultiplayerMatch> IncomingMatchData() final { return _underlying->IncomingMatchData(); }
  Stream<IncomingTopicMessageEmote> IncomingEmotes(const std::string& matchUuid) final {
    return _underlying->IncomingEmotes(matchUuid);
  }
  Stream<std::string> IncomingMatchHints() final { return _underlying->IncomingMatchHints(); }

  Task<Option<TopicMessageMultiplayerMatch>> FetchMultiplayerMatch(std::string matchUuid) override {
    return _underlying->FetchMultiplayerMatch(std::move(matchUuid));
  }
  void ResetBlitzTimer(const std::string& matchUuid) override { _underlying->ResetBlitzTimer(matchUuid); }
  // A wrapper that overrides one overload of UpdateMatch or CompleteMatch hides the other by name,
  // unless it brings it back with a using declaration.
  Task<> UpdateMatch(TopicMessageAIMatch match) override { return _underlying->UpdateMatch(std::move(match)); }
  Task<> UpdateMatch(TopicMessageMultiplayerMatch match) override { return _underlying->UpdateMatch(std::move(match)); }
  Task<> CompleteTurn(TopicMessageMultiplayerMatch match) override {
    return _underlying->CompleteTurn(std::move(match));
  }
  Task<> CompleteMatch(TopicMessageAIMatch match) override { return _underlying->CompleteMatch(std::move(match)); }
  Task<> CompleteMatch(TopicMessageMultiplayerMatch match) override {
    return _underlying->CompleteMatch(std::move(match));
  }
  Task<> AcknowledgeMatchEnd(std::string matchUuid) override {
    return _underlying->AcknowledgeMatchEnd(std::move(matchUuid));
  }
  Task<> SendEmote(std::string matchUuid, OutgoingTopicMessageEmote tmEmote) override {
    return _underlying->SendEmote(std::move(matchUuid), std::move(tmEmote));
  }

 protected:
  explicit MatchRepositoryWrapperBase(std::unique_ptr<IMatchRepository> underlying)
      : _underlying(std::move(underlying)) {
    // Checked once here, which is why the calls above can use the pointer without a test.
    if (!_underlying) throw ArgumentNullError("underlying");
  }

  IMatchRepository& Underlying() const { return *_underlying; }

 private:
  std::unique_ptr<IMatchRepository> _underlying;
};

}  // namespace pelmar
