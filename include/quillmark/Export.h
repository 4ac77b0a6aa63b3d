#pragma once

/// Marks what the shared library exports. Everything else is reached through virtual operations.
#define QMK_API __attribute__((visibility("default")))
