#pragma once
// The program's run: start-up, the desk's creation, the close confirmation and the credits.

#include "platform/runtime/form.h"

namespace app {

// Start-up steps 1 to 4 (slots, end-of-run routine, modules, the start window).
// Forms must be registered first.
void startProgram();
// The whole run: startProgram, the message loop, exitProgram(0). Never returns.
[[noreturn]] void runProgram();
void initModules();

void openCloseConfirm(const runtime::Event& event);  // 一键关闭, or the desk's close box
void openCredits(const runtime::Event& event);       // click of 版权信息 on the desk
void cancelClose(const runtime::Event& event);       // 取消 on the confirmation
void confirmClose(const runtime::Event& event);      // 确定 on the confirmation

}  // namespace app

namespace ControlDesk {
void onCreated(const runtime::Event& event);
}
