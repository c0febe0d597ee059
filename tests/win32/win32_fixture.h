/*
 * Gives each test an empty window system on a new headless backend, and routes the messages of its
 * windows through testProc. That procedure logs a message, offers it to the window's own handler
 * and falls back to DefWindowProcA. A handler has to be parked in pendingHandler before
 * CreateWindowExA, because messages arrive before the caller knows the handle; the first one moves
 * it into the table. The table, the log and the parked handler are shared by the whole process, so
 * SetUp clears them. Input goes in through the backend's sink, and pump then dispatches what is
 * queued.
 */
#pragma once
// A fresh window system on a fresh headless display for each test, one window
// class whose windows run per-window handlers, and a log of the messages they got.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/headless/headless_backend.h"
#include "platform/win32/cairo_bridge.h"
#include "platform/win32/win32.h"

namespace win32::testing {

// Returns a result to answer the message, nothing to leave it to DefWindowProcA.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::map<HWND, Handler>& handlers() {
    static std::map<HWND, Handler> table;
    return table;
}
inline Handler& pendingHandler() {
    static Handler handler;
    return handler;
}
inline std::vector<Logged>& messageLog() {
    static std::vector<Logged> log;
    return log;
}

inline LRESULT testProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Logged before the handler runs, so messages that a handler answers itself are counted too,
    // and nested messages come after the one that caused them.
    messageLog().push_back({hwnd, msg, wParam, lParam});
    auto& table = handlers();
    // The first message a window gets claims the parked handler. An empty handler is stored as
    // well, so later messages find an entry and do not look again.
    if (!table.count(hwnd)) table[hwnd] = std::move(pendingHandler());
    // A moved-from std::function has an unspecified value, so it is emptied explicitly before any
    // window created inside the handler could pick it up.
    pendingHandler() = nullptr;
    // The reference stays valid while the handler creates further windows, because inserting into
    // a std::map does not move existing entries.
    if (Handler& h = table[hwnd])
        if (auto result = h(hwnd, msg, wParam, lParam)) return *result;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

constexpr const char* TestClass = "BpTestWindow";
constexpr const char* WhiteClass = "BpTestWhite";  // background: a white brush

class Win32Test : public ::testing::Test {
protected:
    void SetUp() override {
        bridge::resetWindowSystem();
        display::installBackend(std::make_unique<display::HeadlessBackend>());
        handlers().clear();
        messageLog().clear();
        pendingHandler() = nullptr;
        // Registered once per process: registering the same name again returns 0, and the class is
        // used by the tests that follow.
        static bool registered = false;
        if (!registered) {
            registered = true;
            WNDCLASSEXA wc;
            wc.lpfnWndProc = testProc;
            wc.lpszClassName = TestClass;
            RegisterClassExA(&wc);
            wc.lpszClassName = WhiteClass;
            wc.hbrBackground = GetStockObject(WHITE_BRUSH);
            RegisterClassExA(&wc);
        }
    }
    void TearDown() override {
        bridge::resetWindowSystem();
        handlers().clear();
    }

    HWND make(HWND parent, LONG style, int x, int y, int w, int h, Handler handler = nullptr,
              const char* cls = TestClass, LONG exStyle = 0, const char* text = "") {
        pendingHandler() = std::move(handler);
        HWND hwnd = CreateWindowExA(exStyle, cls, text, style, x, y, w, h, parent, nullptr, nullptr, nullptr);
        // If creation fails before any message is sent, the handler is still parked here and would
        // otherwise go to the next window made.
        pendingHandler() = nullptr;
        return hwnd;
    }
    // A frameless top-level window, shown.
    HWND popup(int x, int y, int w, int h, Handler handler = nullptr, const char* cls = TestClass) {
        return make(nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, x, y, w, h, std::move(handler), cls);
    }
    HWND child(HWND parent, int x, int y, int w, int h, Handler handler = nullptr, LONG extraStyle = 0) {
        return make(parent, WS_CHILD | WS_VISIBLE | extraStyle, x, y, w, h, std::move(handler));
    }

    // Returns once the queue is empty instead of waiting for more, so a test can call it when
    // nothing is pending.
    static void pump() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    static display::HeadlessBackend& screen() { return display::headless(); }
    static display::InputSink& input() { return *screen().sink(); }
    static display::NativeId native(HWND hwnd) { return bridge::nativeWindow(hwnd); }

    // Counts from SetUp on, including messages sent during creation and destruction.
    static int count(HWND hwnd, UINT message) {
        int n = 0;
        for (auto& m : messageLog())
            if (m.hwnd == hwnd && m.message == message) ++n;
        return n;
    }
    // The order in which windows got a message.
    static std::vector<HWND> receivers(UINT message) {
        std::vector<HWND> out;
        for (auto& m : messageLog())
            if (m.message == message) out.push_back(m.hwnd);
        return out;
    }

    // A pixel of the top-level surface holding hwnd, at surface coordinates.
    static COLORREF surfacePixel(HWND hwnd, int x, int y) {
        cairo_surface_t* s = bridge::topLevelSurface(hwnd);
        if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
            return CLR_INVALID;
        // Pending drawing must reach the memory before the pixels are read directly.
        cairo_surface_flush(s);
        // The stride is in bytes, so the row offset is added to the byte pointer before the cast
        // to 32-bit pixels.
        auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                           y * cairo_image_surface_get_stride(s));
        std::uint32_t p = row[x];
        // The surface keeps red in bits 16 to 23 and blue in the lowest byte, while a COLORREF has
        // red lowest: 0xFFDEB65C becomes 0x005CB6DE.
        return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
    }
};

// A handler that paints its whole client area in one colour.
inline Handler fillOnPaint(COLORREF color) {
    // The colour is captured by value because the handler lives on in the table after fillOnPaint
    // has returned.
    return [color](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH b = CreateSolidBrush(color);
        FillRect(dc, &r, b);
        DeleteObject(b);
        EndPaint(hwnd, &ps);
        return 0;
    };
}

// Makes a handle value from a plain number, for checking that calls refuse what no creation call
// returned.
inline HWND fakeWindow(std::uintptr_t v) { return reinterpret_cast<HWND>(v); }

}  // namespace win32::testing
