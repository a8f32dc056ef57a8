#pragma once

#include "kit/Activity.h"

namespace tovaline {

class DressupNew : public Activity, public Factories<DressupNew> {
public:
    bool init() { return true; }
};

}  // namespace tovaline
