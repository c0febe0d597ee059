// fontconfig keeps its font set and pattern caches until the process ends and never
// frees them; LeakSanitizer would report them at exit of every program that draws text.
// Sanitizer builds of any program linking the window system pick this up.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// Referenced from the text code so that the linker always takes this file from the library.
namespace win32::detail {
int leakSuppressionsLinked = 0;
}
