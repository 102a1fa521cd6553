/*
 * Fills the login page: a logo, a name field with its button, a status line and two grids of names
 * to tap. LoginView gets the grids empty, together with NameButton as the function that makes a
 * button for them. NameGrid then lays out whatever children it finds.
 */
#include "core/records/local_user.h"
#include "emulator/pages/login_view.h"
#include "emulator/repositories/proxy_user_repository.h"
#include "emulator/scenery/page_builders.h"
#include "emulator/shell/labeled_button.h"
#include "platform/ui/layout/arranger.h"
#include "platform/ui/scene/injection.h"
#include "scene/widgets/fields.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr Vec2 kLogoSize{480, 360};
constexpr int kNamesInARow = 3;

/// Sets its object's children in rows, and shows its caption only while it has any.
class NameGrid : public Arranger {
 public:
  explicit NameGrid(SceneObject& caption) : _caption(caption) {}

  void Arrange() override {
    // One gap is added to the width because the last column needs none after it. With a width of
    // 960 and a gap of 30 the pitch is 990 / 3 = 330, so cells 300 wide start at 0, 330 and 660
    // and end at 960.
    const Vec2 pitch{(Object().Size().x + Theme::kGap) / kNamesInARow, Theme::kTouchSize + Theme::kGap};
    int count = 0;
    for (SceneObject* name : Object().Children()) {
      const int row = count / kNamesInARow;
      // The fifth name has count 4, which gives row 1 and column 1. Rows run downwards, hence the
      // minus.
      name->SetPlace(Place::Pinned(Anchor::kTopLeft, Vec2(count++ % kNamesInARow, -row) * pitch, pitch - Theme::kGap));
    }
    // Rounds up: 7 names give (7 + 2) / 3 = 3 rows, and none give 0, which leaves the grid without
    // height and hides the caption.
    const int rows = (count + kNamesInARow - 1) / kNamesInARow;
    Object().SetSize({Object().Size().x, static_cast<float>(rows) * pitch.y});
    _caption.SetActive(count > 0);
  }

 private:
  SceneObject& _caption;
};

SceneObject& Names(SceneObject& column, std::string caption) {
  auto& heading = Caption(column, std::move(caption)).Object();
  return column.AddChild("names", Place::Centered({Theme::kContentWidth, 0})).Add<NameGrid>(heading).Object();
}

LabeledButton& NameButton(SceneObject& parent, const std::string& username) {
  auto& button = QuietButton(parent, "user-" + username, "");
  // The button must come with a label, even for an empty text, as the search result is
  // dereferenced unchecked. A tap reports what that label says at that moment, not `username`.
  auto& labeled = button.Object().Add<LabeledButton>(*button.Object().Find<Label>());
  button.OnClick([&labeled] { labeled.Tap(); });
  return labeled;
}

}  // namespace

void BuildLoginPage(SceneObject& column) {
  Art(Cluster(column, kLogoSize.y), "app/logo", Place::Centered(kLogoSize));
  Text(column, "", "Pelmar!", Theme::kBanner.In(Theme::kIvory));
  auto& name = TextField(column, "username", "Your name");
  auto& login = PrimaryButton(column, "login", "Sign in");
  auto& status = Paragraph(column, "login-status", "", Theme::kBody.In(Theme::kAmber));
  auto& recent = Names(column, "RECENT");
  auto& testers = Names(column, "TESTERS");

  auto& view = InjectFromScene(column.Add<LoginView>(LoginView::Parts{name, status, recent, testers, NameButton}));
  login.OnClick([&view] { view.LoginFromInput(); });
  view.Keep(name.Submitted.Subscribe([&view](const std::string&) { view.LoginFromInput(); }));
}

}  // namespace pelmar
