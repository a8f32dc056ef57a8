#pragma once

#include "kit/Activity.h"

namespace tovaline {

class Phase5 : public Activity, public Factories<Phase5> {
public:
    bool init() { return true; }
};

}  // namespace tovaline
