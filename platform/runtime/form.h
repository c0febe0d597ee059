#pragma once
// Stored window descriptions: a form is data, one row per control.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};
constexpr Color Black{0, 0, 0};
constexpr Color White{255, 255, 255};
constexpr Color Green{0, 255, 0};
constexpr Color Red{255, 0, 0};
constexpr Color DefaultBackground{240, 240, 240};  // the runtime's default window colour

// A font as the forms give it. Height is the character height in pixels.
struct Font {
    std::string face;  // "微软雅黑", "@微软雅黑", "黑体"; empty: the runtime's default font
    int height = 12;
    int weight = 400;  // 700 is bold
    int charset = 134;  // GB2312
    int pitchAndFamily = 0;
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
};

enum class Align { Left, Center, Right };

enum class ControlKind {
    Button,
    EditBox,
    ComboBox,  // editable drop-down list
    Label,
    TransparentLabel,  // windowless: drawn by its window, beneath every child window
    PictureBox,
    GroupBox,
    FileDialog,  // no visible form
};

// Who handles an event, and which control raised it.
struct Event {
    std::string_view window;   // form name
    std::string_view control;  // control name; empty for a window's creation
    int keyCode = 0;           // key press: the virtual-key code (Enter is 13)
};
using Handler = std::function<void(const Event&)>;

struct ControlDesc {
    ControlKind kind = ControlKind::Label;
    std::string name;
    std::string container;  // the group box it lies in; empty: directly on the window
    int x = 0;              // within the window's client area or the group box
    int y = 0;
    int width = 0;
    int height = 0;
    std::string caption;  // caption or initial text
    bool visible = true;
    Font font;            // face empty: the runtime's default font
    Color textColor = Black;
    Align align = Align::Left;
    std::vector<std::string> entries;  // a combo box's list
    std::span<const std::uint8_t> picture;  // a picture box's stored picture (never shown by slots)
    Handler onClick;
    Handler onTextChanged;
    Handler onKeyPress;
    Handler onListEntryChosen;
};

enum class Frame { None, FixedSingle };

struct FormDesc {
    std::string name;   // "ControlDesk"
    std::string title;  // "后台"
    int x = 0;          // outer top-left corner on the screen
    int y = 0;
    int width = 0;      // outer size; framed windows lose 3+3 x 26+3 pixels to the frame
    int height = 0;
    Frame frame = Frame::FixedSingle;
    Color background = DefaultBackground;
    std::span<const std::uint8_t> backgroundPicture;  // drawn stretched over the colour
    std::span<const std::uint8_t> icon;               // PNG bytes
    Handler onCreated;
    // The close box of a framed window, or a window manager's close request: runs
    // this instead of destroying the window. Frameless windows ignore close requests.
    Handler onCloseRequested;
    std::vector<ControlDesc> controls;  // in tab order; later rows lie above earlier ones
};

// Frame sizes of a framed window, outer size minus client size.
constexpr int FrameLeft = 3;
constexpr int FrameRight = 3;
constexpr int FrameTop = 26;
constexpr int FrameBottom = 3;

// Forms are registered once, before the start window is loaded.
void registerForm(FormDesc form);
const FormDesc* findForm(std::string_view name);

}  // namespace runtime
