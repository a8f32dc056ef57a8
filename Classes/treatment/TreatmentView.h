#pragma once

#include "kit/Activity.h"

namespace tovaline {

class TreatmentView : public Activity, public Factories<TreatmentView> {
public:
    bool init() { return true; }
};

}  // namespace tovaline
