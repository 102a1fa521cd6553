/*
 * Throws the error for a handle dereferenced without a living target.
 */
#include "platform/ui/scene/handle.h"

#include "platform/runtime/errors.h"

namespace pelmar {

void ThrowEmptyHandle() { throw InvalidOperationError("The scene object is missing or has been destroyed"); }

}  // namespace pelmar
