#pragma once
// The grip marker on the shop preview's weapons; without a preview handler it does nothing.
#include "character/ik/GripPoint.h"
#include "shop/PreviewIKHandler.h"

namespace Game {

class PreviewHandTarget : public GripPoint<PreviewIKHandler> {
    VANTAGE_COMPONENT("PreviewHandTarget")
public:
    template <class B> static void Describe(B& t) { DescribeGrip(t); }
};

} // namespace Game
