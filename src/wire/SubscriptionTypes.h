#pragma once

#include "bwtool/TVector.h"

namespace quillmark {

// Indexes into `subscriptionTypes`.
inline constexpr int kSnapshotOnly = 0;
inline constexpr int kUnsubscribe = 2;

/// The values of SubscriptionRequestType: snapshot only, subscribe, unsubscribe.
inline bwtool::TStrVector subscriptionTypes() { return {"0", "1", "2"}; }

}  // namespace quillmark
