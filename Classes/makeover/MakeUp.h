#pragma once

#include "kit/Activity.h"

namespace tovaline {

class MakeUp : public Activity, public Factories<MakeUp> {
public:
    bool init() { return true; }
};

}  // namespace tovaline
