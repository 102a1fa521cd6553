/*
 * Checks a dependency container with toy types that log to a shared Diary. A ContainerBuilder
 * collects registrations, Finish hands them to a Container, and the objects write a line when they
 * are built, started or destroyed, so their lifetimes can be compared as one ordered list. Further
 * tests compare instances across a parent and a child, and read the messages of failed
 * resolutions.
 */
#include <gmock/gmock.h>

#include "platform/runtime/container_builder.h"
#include "platform/runtime/errors.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Diary = std::vector<std::string>;

struct IStore {
  virtual ~IStore() = default;
};

struct Store : IStore {
  explicit Store(Diary& diary) : Notes(diary) { Notes.emplace_back("store made"); }
  ~Store() override { Notes.emplace_back("store ended"); }
  // A reference, so the diary must outlive the container: the destructor still writes to it.
  Diary& Notes;
};

struct Chicken;
struct Egg {
  explicit Egg(Chicken&) {}
};
struct Chicken {
  explicit Chicken(const Egg&) {}
};

struct Shop {
  // No Egg is registered where a Shop is built, so the pointer arrives null instead of failing the
  // build, and "shop made" is logged.
  Shop(Diary& diary, const IStore&, Egg* egg) : Notes(diary) { Notes.emplace_back(egg ? "egg" : "shop made"); }
  ~Shop() { Notes.emplace_back("shop ended"); }
  void Start() { Notes.emplace_back("shop started"); }
  Diary& Notes;
};

struct Sign {
  void SetDependencies(Diary& diary) { diary.emplace_back("sign injected"); }
};

TEST(Container, BuildsInOrderAndEndsInReverse) {
  Diary diary;
  Sign sign;
  ContainerBuilder builder;
  // Registered before the store it needs, yet built after it: construction follows the
  // constructor's parameters, not the order of registration.
  builder.RegisterEntryPoint<Shop>(Lifetime::Single);
  builder.Register<Store>(Lifetime::Single).As<IStore>();
  builder.RegisterInstance(diary);
  builder.RegisterBuildCallback([&](Container&) { diary.emplace_back("built"); });
  builder.RegisterComponent(sign);
  { const Container container(builder.Finish()); }

  EXPECT_THAT(diary, ElementsAre("sign injected", "built", "store made", "shop made", "shop started", "shop ended",
                                 "store ended"));
}

TEST(Container, AChildSharesSingleInstancesAndMakesItsOwnScopedOnes) {
  for (const auto& [lifetime, isShared] : {std::pair{Lifetime::Single, true}, {Lifetime::Scoped, false}}) {
    ContainerBuilder builder;
    builder.RegisterFactory<Diary>(lifetime, [](Container&) { return std::make_unique<Diary>(); });
    Container parent(builder.Finish());
    // Has no registrations of its own, so what it resolves comes from the parent's; declared
    // second, it is destroyed first.
    Container child({}, &parent);
    EXPECT_EQ(&child.Resolve<Diary>() == &parent.Resolve<Diary>(), isShared);
  }
}

TEST(Container, NamesWhatIsMissingOrCircular) {
  ContainerBuilder builder;
  // Finish accepts a Store without a Diary and an Egg and Chicken that need each other; the errors
  // come at Resolve.
  builder.Register<Store>(Lifetime::Single);
  builder.Register<Egg>(Lifetime::Single);
  builder.Register<Chicken>(Lifetime::Single);
  Container container(builder.Finish());

  EXPECT_THAT([&] { container.Resolve<Sign>(); }, ThrowsMessage<InvalidOperationError>(HasSubstr("as Sign")));
  EXPECT_THAT([&] { container.Resolve<Store>(); }, ThrowsMessage<InvalidOperationError>(HasSubstr("Store needs")));
  EXPECT_THAT([&] { container.Resolve<Egg>(); }, ThrowsMessage<InvalidOperationError>("Egg depends on itself"));
}

}  // namespace
}  // namespace pelmar
