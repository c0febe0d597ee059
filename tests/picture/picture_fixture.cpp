/*
 * Builds the windows the picture tests run on and reads their pixels back. SetUp prepares a
 * headless display and an empty window system, then registers two window classes the first time it
 * runs. The parent class paints two coloured halves, counts its paints and logs the notifications
 * and colour messages that reach it, while the other class fills itself with one colour. Tests
 * create windows, pump the queue to have them painted, and read single pixels from the top-level
 * surface.
 */
#include "tests/picture/picture_fixture.h"

#include <cstdlib>

#include "picture/picture_module.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win32/cairo_bridge.h"

namespace picturetest {
namespace {

constexpr const char* ParentClass = "PictureTestParent";
constexpr const char* SolidClass = "PictureTestSolid";

void fill(win32::HDC dc, const win32::RECT& r, std::uint32_t rgb) {
    // Colours here are 0xRRGGBB, but Windows stores red in the lowest byte, so the channels are
    // split and handed to RGB one by one. The top byte of rgb must be 0.
    win32::HBRUSH brush = win32::CreateSolidBrush(win32::RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
    win32::FillRect(dc, &r, brush);
    win32::DeleteObject(brush);
}

win32::LRESULT parentProcedure(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    if (msg == win32::WM_PAINT) {
        ++PictureTest::parentPaints;
        win32::PAINTSTRUCT ps;
        // BeginPaint also marks the window as painted; without it the same WM_PAINT would keep
        // coming.
        win32::HDC dc = win32::BeginPaint(hwnd, &ps);
        win32::RECT client;
        win32::GetClientRect(hwnd, &client);
        // Width 300 splits at 150. With an odd width the right half gets the extra column.
        const win32::LONG half = client.right / 2;
        fill(dc, {0, 0, half, client.bottom}, LeftColour);
        fill(dc, {half, 0, client.right, client.bottom}, RightColour);
        win32::EndPaint(hwnd, &ps);
        return 0;
    }
    // The colour messages form one unbroken range that includes the scroll bar one. Each is logged
    // and given a fixed answer in place of the default, so a test can recognise that it came
    // through to here.
    if (msg == win32::WM_NOTIFY || msg == win32::WM_COMMAND ||
        (msg >= win32::WM_CTLCOLORMSGBOX && msg <= win32::WM_CTLCOLORSTATIC)) {
        PictureTest::parentReceived.push_back(msg);
        return ParentAnswer;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

win32::LRESULT solidProcedure(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam) {
    if (msg == win32::WM_PAINT) {
        win32::PAINTSTRUCT ps;
        win32::HDC dc = win32::BeginPaint(hwnd, &ps);
        win32::RECT client;
        win32::GetClientRect(hwnd, &client);
        fill(dc, client, ChildColour);
        win32::EndPaint(hwnd, &ps);
        return 0;
    }
    return win32::DefWindowProcA(hwnd, msg, wParam, lParam);
}

void registerClass(const char* name, win32::WNDPROC proc) {
    win32::WNDCLASSEXA wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    wc.hInstance = win32::GetModuleHandleA(nullptr);
    win32::RegisterClassExA(&wc);
}

}  // namespace

int PictureTest::parentPaints = 0;
std::vector<win32::UINT> PictureTest::parentReceived;

// A fixture that overrides this must call it before creating windows, because the reset and the
// class registration happen here.
void PictureTest::SetUp() {
    display::headless();
    win32::bridge::resetWindowSystem();
    // A static is initialised once per process, so the module and classes are set up at the first
    // test and reused by the later ones.
    static const bool started = [] {
        picture::initPictureModule();
        registerClass(ParentClass, parentProcedure);
        registerClass(SolidClass, solidProcedure);
        return true;
    }();
    (void)started;
    // The counter and the log are static, so they would otherwise carry over from the test before.
    parentPaints = 0;
    parentReceived.clear();
}

void PictureTest::TearDown() { win32::bridge::resetWindowSystem(); }

win32::HWND PictureTest::makeParent(int width, int height) {
    // WS_POPUP gives a window without a frame, so client and window coordinates agree.
    // WS_CLIPCHILDREN keeps the parent's own painting out of the areas of its children.
    win32::HWND parent = win32::CreateWindowExA(0, ParentClass, "picture test",
                                                win32::WS_POPUP | win32::WS_VISIBLE | win32::WS_CLIPCHILDREN, 0, 0,
                                                width, height, nullptr, nullptr, nullptr, nullptr);
    pump();
    return parent;
}

win32::HWND PictureTest::makeStatic(win32::HWND parent, int x, int y, int width, int height) {
    // Does not pump: the caller can attach a control first and then have the window painted.
    return win32::CreateWindowExA(0, win32::WC_STATIC, "",
                                  win32::WS_CHILD | win32::WS_VISIBLE | win32::WS_CLIPSIBLINGS, x, y, width, height,
                                  parent, nullptr, nullptr, nullptr);
}

win32::HWND PictureTest::makeSolidChild(win32::HWND parent, int x, int y, int width, int height) {
    return win32::CreateWindowExA(0, SolidClass, "", win32::WS_CHILD | win32::WS_VISIBLE, x, y, width, height,
                                  parent, nullptr, nullptr, nullptr);
}

void PictureTest::pump() {
    win32::MSG msg;
    // The limit ends the loop even if a window never marks itself as painted and so gets WM_PAINT
    // again and again.
    for (int i = 0; i < 10000 && win32::PeekMessageA(&msg, nullptr, 0, 0, win32::PM_REMOVE); ++i)
        win32::DispatchMessageA(&msg);
}

// Returns 0xFFFFFFFF when there is no surface or the point is outside it. A real pixel never has
// that value, since its top byte is masked off.
std::uint32_t PictureTest::pixel(win32::HWND topLevel, int x, int y) {
    cairo_surface_t* surface = win32::bridge::topLevelSurface(topLevel);
    if (surface == nullptr)
        return 0xFFFFFFFF;
    // Cairo may still hold drawing back; the flush completes it before the memory is read
    // directly.
    cairo_surface_flush(surface);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) || y >= cairo_image_surface_get_height(surface))
        return 0xFFFFFFFF;
    // The stride is in bytes and may exceed the width times four, so the row is found through it
    // before x is counted in whole pixels.
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

// Compares the channels one by one: with a tolerance of 3, 0xFF0000 matches 0xFC0000 but not
// 0xFB0000. The top byte is not looked at.
bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int ca = int((a >> shift) & 0xFF);
        const int cb = int((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance)
            return false;
    }
    return true;
}

}  // namespace picturetest
