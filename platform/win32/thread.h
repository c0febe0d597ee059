#pragma once
// Thread handles: only what the picture module's loader windows need.

#include "platform/win32/types.h"

#include <cstddef>

namespace win32 {

using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);

HANDLE CreateThread(void* security, std::size_t stackSize, LPTHREAD_START_ROUTINE start,
                    void* parameter, DWORD flags, DWORD* threadId);
// Ends the thread at its next wait (sleep, blocking read, condition wait).
BOOL TerminateThread(HANDLE thread, DWORD exitCode);
BOOL CloseHandle(HANDLE handle);
constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;  // not a thread handle
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
void Sleep(DWORD milliseconds);

}  // namespace win32
