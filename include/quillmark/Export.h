#pragma once

/// Marks what the shared library exports. Everything else is reached through virtual operations.
/// On Windows the library's own code exports it and every user imports it.
#if defined(_WIN32)
#if defined(QUILLMARK_EXPORTS)
#define QMK_API __declspec(dllexport)
#else
#define QMK_API __declspec(dllimport)
#endif
#else
#define QMK_API __attribute__((visibility("default")))
#endif
