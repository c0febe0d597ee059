// The display interface's default and the headless backend's bookkeeping.

#include <gtest/gtest.h>

#include "platform/display/headless/headless_backend.h"

namespace display {
namespace {

// An input sink whose handlers do nothing. It exists to be registered with a backend, and its test
// compares nothing but its address.
class RecordingSink : public InputSink {
public:
    void mouseMove(NativeId, int, int, unsigned) override {}
    void mouseButton(NativeId, MouseButton, bool, int, int, unsigned) override {}
    void mouseWheel(NativeId, int, int, int) override {}
    void mouseLeave(NativeId) override {}
    void key(NativeId, unsigned, bool, unsigned) override {}
    void text(NativeId, std::string_view) override {}
    void closeRequested(NativeId) override {}
    void focusChanged(NativeId, bool) override {}
    void moved(NativeId, int, int) override {}
    void exposed(NativeId) override {}
};

TEST(DisplayTest, TheDefaultBackendIsHeadlessAndCanBeReplaced) {
    // The cast gives null if the object is of another type, so this checks the kind of backend and
    // not just that there is one.
    EXPECT_NE(dynamic_cast<HeadlessBackend*>(&backend()), nullptr);
    auto fresh = std::make_unique<HeadlessBackend>();
    // The address is taken before the move, since fresh is null once ownership has passed to
    // installBackend.
    HeadlessBackend* raw = fresh.get();
    installBackend(std::move(fresh));
    EXPECT_EQ(&backend(), raw);
    EXPECT_EQ(&headless(), raw);
    // Passing null brings a headless backend back, which also leaves the default kind in place for
    // tests that run later.
    installBackend(nullptr);  // never no backend
    EXPECT_NE(dynamic_cast<HeadlessBackend*>(&backend()), nullptr);
}

TEST(DisplayTest, WindowsAreKeptWithWhatTheyAreTold) {
    // A local backend that is not installed, so the windows it lists come from this test alone.
    HeadlessBackend b;
    WindowSpec spec;
    spec.title = "bp前台";
    spec.clientWidth = 1440;
    spec.clientHeight = 810;
    NativeId first = b.createWindow(spec);
    spec.title = "name";
    NativeId second = b.createWindow(spec);
    // Zero must not be given out as an id; it is used below as one that no window has.
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(b.windowsInCreationOrder(), (std::vector<NativeId>{first, second}));

    b.showWindow(first, true);
    b.setTitle(first, "过场画面");
    b.moveWindow(first, 50, 0);
    b.resizeWindow(first, 100, 80);
    b.setEnabled(first, false);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 80);
    b.present(first, s, 0, 0, 100, 80);
    // The width is 0, so this call must not be counted: presents stays at 1 although present was
    // called twice.
    b.present(first, s, 0, 0, 0, 80);  // nothing to show
    cairo_surface_destroy(s);
    const HeadlessBackend::Window* w = b.window(first);
    // The pointer is dereferenced below, so the test stops here if the window is not found.
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->visible);
    EXPECT_FALSE(w->enabled);
    EXPECT_EQ(w->spec.title, "过场画面");
    EXPECT_EQ(w->spec.x, 50);
    EXPECT_EQ(w->spec.clientWidth, 100);
    EXPECT_EQ(w->presents, 1);

    b.destroyWindow(first);
    EXPECT_EQ(b.window(first), nullptr);
    EXPECT_EQ(b.windowsInCreationOrder(), (std::vector<NativeId>{second}));
    // Unknown windows are ignored.
    for (NativeId id : {NativeId(0), first, NativeId(999)}) {
        b.showWindow(id, true);
        b.setTitle(id, "x");
        b.present(id, nullptr, 0, 0, 1, 1);
        b.destroyWindow(id);
    }
    EXPECT_EQ(b.window(999), nullptr);
}

TEST(DisplayTest, TheChooserAnswersFromItsQueueAndRecordsRequests) {
    HeadlessBackend b;
    // Answers are used in the order they were queued: the path first, then the explicit cancel.
    b.queueChooserAnswer(std::string("/tmp/logo.png"));
    b.queueChooserAnswer(std::nullopt);
    FileChooserRequest r;
    r.title = "选择队伍LOGO";
    r.filters = {{"所有文件", ""}};
    EXPECT_EQ(b.chooseFile(r), std::optional<std::string>("/tmp/logo.png"));
    EXPECT_EQ(b.chooseFile(r), std::nullopt);
    EXPECT_EQ(b.chooseFile(r), std::nullopt);  // nothing queued: a cancel
    // Cancelled requests are recorded too, so three calls give three entries. The size is asserted
    // first because the next line indexes into the list.
    ASSERT_EQ(b.chooserRequests().size(), 3u);
    EXPECT_EQ(b.chooserRequests()[0].title, "选择队伍LOGO");
}

TEST(DisplayTest, ItNeverWaitsAndKeepsTheSinkAndClipboard) {
    HeadlessBackend b;
    // Asking to wait with no events pending must return false at once; a call that blocked would
    // hang the test run.
    EXPECT_FALSE(b.dispatchEvents(true));
    EXPECT_FALSE(b.dispatchEvents(false));
    RecordingSink sink;
    b.setSink(&sink);
    EXPECT_EQ(b.sink(), &sink);
    b.setClipboardText("比分");
    EXPECT_EQ(b.clipboardText(), "比分");
}

}  // namespace
}  // namespace display
