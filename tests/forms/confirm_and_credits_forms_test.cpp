// The close confirmation and the credits.

#include <algorithm>

#include "app/program_run.h"
#include "form_test_support.h"

namespace forms_test {
namespace {

TEST(ConfirmAndCreditsForms, ConfirmationHasItsTwoButtons) {
    const FormDesc& form = registeredForm("CloseConfirmWindow");
    // The exact count makes the test fail when a third control is added, which the loop over the
    // rows below would not notice.
    ASSERT_EQ(form.controls.size(), 2u);
    const struct {
        const char* name;
        Place place;
        HandlerFunction handler;
    } rows[] = {{"确定", {16, 32, 72, 40}, app::confirmClose}, {"取消", {112, 32, 88, 40}, app::cancelClose}};
    // The row's name is used twice, to find the button and as its expected caption, so the two
    // must stay equal.
    for (const auto& row : rows) {
        const ControlDesc* button = findControl(form, row.name);
        ASSERT_NE(button, nullptr) << row.name;
        EXPECT_EQ(button->kind, ControlKind::Button);
        EXPECT_EQ(button->caption, row.name);
        EXPECT_EQ(placeOf(*button), row.place);
        EXPECT_EQ(button->align, runtime::Align::Center);
        EXPECT_TRUE(button->font.face.empty()) << "the runtime's default font";
        EXPECT_TRUE(binds(button->onClick, row.handler)) << row.name;
    }
}

TEST(ConfirmAndCreditsForms, CreditsShowThreeLinesAndHandleNothing) {
    const FormDesc& form = registeredForm("CreditsWindow");
    ASSERT_EQ(form.controls.size(), 1u);
    // front() needs the assertion above: it stops the test before an empty list is read.
    const ControlDesc& text = form.controls.front();
    EXPECT_EQ(text.name, "标签1");
    EXPECT_EQ(text.kind, ControlKind::Label);
    EXPECT_EQ(placeOf(text), (Place{8, 8, 296, 72}));
    EXPECT_EQ(text.align, runtime::Align::Left);
    EXPECT_TRUE(text.textColor == runtime::Black);
    // Two line breaks separate three lines. The next check rules out a break at the end, which
    // would leave only two lines with text and an empty third.
    EXPECT_EQ(std::count(text.caption.begin(), text.caption.end(), '\n'), 2);
    EXPECT_EQ(text.caption.back() == '\n', false);
    EXPECT_FALSE(hasAnyHandler(text));
    EXPECT_FALSE(form.onCreated);
}

}  // namespace
}  // namespace forms_test
