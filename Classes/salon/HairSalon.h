#pragma once

#include "kit/Activity.h"

namespace tovaline {

class HairSalon : public Activity, public Factories<HairSalon> {
public:
    bool init() { return true; }
};

}  // namespace tovaline
