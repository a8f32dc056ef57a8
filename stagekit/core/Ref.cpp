/*
 * Deletes a counted object when its last reference is released.
 */
#include "core/Ref.h"

namespace stagekit {

void Counted::release() const {
    if (--references_ == 0) delete this;
}

}  // namespace stagekit
