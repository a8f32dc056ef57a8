#pragma once

namespace tovaline {

class HairSalonViewConfig {
public:
    static void Initialize() {}
};

}  // namespace tovaline
