#pragma once

#include "quillmark/AddRef.h"
#include "quillmark/QmkRef.h"

namespace quillmark {

/// The base of a counted class that implements no public interface. It starts with count 1.
using CThreadSafeAddRefImpl = TThreadSafeAddRefImpl<IAddRef>;

}  // namespace quillmark
