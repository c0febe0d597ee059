#pragma once
// Global memory blocks, a COM IStream on a global block, CLSIDFromString and
// MultiByteToWideChar.

#include <cstddef>
#include <cstdint>

#include "platform/win32/types.h"

namespace com {

using win32::BOOL;
using win32::DWORD;
using win32::HGLOBAL;
using win32::HRESULT;
using win32::UINT;
using win32::ULONG_PTR;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = HRESULT(0x80004005);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
constexpr HRESULT STG_E_INVALIDFUNCTION = HRESULT(0x80030001);
constexpr HRESULT STG_E_INVALIDPOINTER = HRESULT(0x80030009);
constexpr HRESULT STG_E_MEDIUMFULL = HRESULT(0x80030070);
constexpr HRESULT CO_E_CLASSSTRING = HRESULT(0x800401F3);
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;

// Blocks are entries of a checked table; GlobalLock of a bad handle gives nullptr.
// A block of 0 bytes still locks to a valid address. A new block holds zeros only
// with GMEM_ZEROINIT, otherwise whatever the heap had; the part that a block grows
// by always reads as zeros. Fixed blocks never move, so
// they cannot grow beyond their size; movable ones grow while they are unlocked.
constexpr std::size_t MaxGlobalBlockBytes = std::size_t(1) << 31;
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);  // nullptr when it cannot be had
HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, UINT flags);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);  // 0 for a bad handle
HGLOBAL GlobalFree(HGLOBAL block);      // nullptr on success, the handle on failure
std::size_t GlobalBlocksAlive();        // for tests and leak checks

struct ULARGE_INTEGER {
    std::uint64_t QuadPart = 0;
};
struct LARGE_INTEGER {
    std::int64_t QuadPart = 0;
};
constexpr DWORD STREAM_SEEK_SET = 0;
constexpr DWORD STREAM_SEEK_CUR = 1;
constexpr DWORD STREAM_SEEK_END = 2;
constexpr DWORD STATFLAG_NONAME = 1;
struct STATSTG {
    DWORD type = 2;  // STGTY_STREAM
    ULARGE_INTEGER cbSize;
};

// The stream interface, reference counted as COM objects are.
class IStream {
public:
    virtual win32::ULONG_PTR AddRef() = 0;
    virtual win32::ULONG_PTR Release() = 0;
    virtual HRESULT Read(void* buffer, std::uint32_t bytes, std::uint32_t* read) = 0;
    virtual HRESULT Write(const void* buffer, std::uint32_t bytes, std::uint32_t* written) = 0;
    virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
    virtual HRESULT GetHGlobal(HGLOBAL* block) = 0;  // what GetHGlobalFromStream answers

protected:
    virtual ~IStream() = default;
};

// fDeleteOnRelease TRUE: the stream owns the block, grows it on writes and frees
// it on its last Release. FALSE: it never frees it. block nullptr makes a new block.
HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream);
HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* block);

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};
};
using CLSID = GUID;
using LPCOLESTR = const char16_t*;
// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" into the GUID's memory layout.
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);

constexpr UINT CP_ACP = 0;    // the narrow code page: UTF-8 here
constexpr UINT CP_UTF8 = 65001;
// cchWideChar 0: count the UTF-16 units needed (with the terminating zero when
// cbMultiByte is -1). Otherwise convert; 0 when the buffer is too small or the text is bad.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int cbMultiByte,
                        char16_t* wide, int cchWideChar);
int WideCharToMultiByte(UINT codePage, DWORD flags, const char16_t* wide, int cchWideChar,
                        char* text, int cbMultiByte, const char* defaultChar, BOOL* usedDefault);

}  // namespace com
