#pragma once

// The kinds of trading system that a server reports at login, named for the prefix of their permission
// properties. A server may report any other number.

namespace quillmark {

inline constexpr int kTpSystemType = 20;
inline constexpr int kCpSystemType = 22;
inline constexpr int kDpSystemType = 24;

/// Assumed for a login that is completed from the initial replies.
inline constexpr int kInitialRepliesSystemType = kTpSystemType;

}  // namespace quillmark
