/*
 * Requests each container type's descriptor before configuration files are read or written.
 */
#include "camera/config/ConfigJson.h"

namespace Game {

void RegisterConfigJsonTypes() {
    using namespace GlobalComponent;
    TypeOf<ValueMap>();
    TypeOf<FloatMap>();
    TypeOf<std::vector<Value>>();
}

} // namespace Game
