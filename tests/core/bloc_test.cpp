/*
 * Runs a small door state machine through Bloc and checks what it publishes, reports and logs.
 * DoorBloc answers an event with a new state, no change, an exception or an invalid transition.
 * The fixture gathers the announced transitions as "previous > next" lines, with a dash where
 * there is no next state.
 */
#include "core/blocs/bloc.h"

#include <gmock/gmock.h>

#include "core/blocs/bloc_logger.h"
#include "support/test_stage.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DoorBlocTypes {
  struct Shut {};
  struct Opened {
    int Degrees;
  };
  // Ajar and Wide share the base Opened, so When<Opened> and the Opened case below cover both.
  struct Ajar : Opened {};
  struct Wide : Opened {};
  using State = std::variant<Shut, Ajar, Wide>;

  struct Push {};
  struct Knock {};
  struct Kick {};
  using Event = std::variant<Push, Knock, Kick>;
};

class DoorBloc : public DoorBlocTypes, public Bloc<DoorBlocTypes::State, DoorBlocTypes::Event> {
 public:
  DoorBloc() : Bloc(Shut{}) {}

 private:
  Option<State> MapEventToState(const Event& event) override {
    // The order of the cases counts: the first that accepts the pair is taken. Push on Ajar must
    // reach the Opened case, though the generic last one would match its types more exactly.
    return Visit(
        event, CurrentState(),                                                        //
        [](const Push&, const Shut&) { return Become<Ajar>(Opened{10}); },            //
        [](const Push&, const Opened&) { return Become<Wide>(Opened{90}); },          //
        [](const Knock&, const Shut&) { return Stay(); },                             //
        [](const Kick&, const auto&) -> Option<State> { throw Error("splinters"); },  //
        [&](const auto&, const auto&) { return InvalidTransition(event); });
  }
};

class BlocTest : public testing::Test {
 protected:
  TestStage stage;
  DoorBloc door;
  std::vector<std::string> reports;
  Subscription reporting = BlocBase::OnEvent().Subscribe([this](const BlocTransition& transition) {
    // The transition is announced before the new state is stored, so the door must still be in the
    // previous one here.
    EXPECT_EQ(transition.Previous<DoorBloc::State>()->index(), door.CurrentState().index()) << "stored too early";
    reports.push_back(transition.PreviousName + " > " + transition.NextName.GetOrElse("-"));
  });
};

TEST_F(BlocTest, PublishesTheCurrentStateAndThenEveryNewOne) {
  door.PushEvent(DoorBloc::Knock{});
  door.PushEvent(DoorBloc::Push{});
  std::vector<int> degrees;
  const auto watching =
      door.When<DoorBloc::Opened>().Subscribe([&](const auto& open) { degrees.push_back(open.Degrees); });
  door.PushEvent(DoorBloc::Push{});
  door.PushEvent(DoorBloc::Push{});

  // Subscribing while Ajar gives 10 at once. The last push goes from Wide to Wide and is still
  // published, hence the second 90.
  EXPECT_THAT(degrees, ElementsAre(10, 90, 90));
  EXPECT_THAT(reports, ElementsAre("Shut > -", "Shut > Ajar", "Ajar > Wide", "Wide > Wide"));
  EXPECT_THAT(stage.TakeLines(), IsEmpty());
}

TEST_F(BlocTest, LogsWhatGoesWrongAndCarriesOn) {
  // The door is still Shut, so this subscriber first throws when the later push opens it.
  const auto failing = door.When<DoorBloc::Ajar>().Subscribe([](const auto&) { throw Error("draught"); });
  door.PushEvent(DoorBloc::Kick{});
  door.PushEvent(DoorBloc::Push{});
  door.PushEvent(DoorBloc::Knock{});

  EXPECT_TRUE(Is<DoorBloc::Ajar>(door.CurrentState()));
  // Kick throws while its event is being mapped, so it leaves no report and the door stays Shut.
  // The invalid Knock is reported, without a next state.
  EXPECT_THAT(reports, ElementsAre("Shut > Ajar", "Ajar > -"));
  EXPECT_THAT(
      stage.TakeLines(),
      ElementsAre("REMOTE: DoorBloc PushEvent Error <Error> splinters ()",
                  "REMOTE: DoorBloc OnNext error Error <Error> draught ()",
                  "REMOTE: DoorBloc Invalid Bloc Transition Warning Current State:DoorBloc+Ajar Event:DoorBloc+Knock"));
}

TEST_F(BlocTest, TheLoggerWritesColumnsWhileItIsEnabled) {
  // A logger added disabled must stay silent; otherwise each line expected below would appear
  // twice.
  stage.Root().Add<BlocLogger>(false);
  auto& logger = stage.Root().Add<BlocLogger>(true);
  door.PushEvent(DoorBloc::Knock{});
  door.PushEvent(DoorBloc::Push{});
  logger.SetEnabled(false);
  door.PushEvent(DoorBloc::Push{});

  EXPECT_THAT(stage.TakeLines(), ElementsAre("Bloc [DoorBloc]           Knock              Shut       ▷           ",
                                             "Bloc [DoorBloc]           Push               Shut       ▷ Ajar      "));
}

}  // namespace
}  // namespace pelmar
