#pragma once
// The publisher's activity as the bridge sees it: public methods called by name with typed results.
// On a phone build the platform layer attaches one; on the desktop none exists and the bridge answers
// by itself.
#include <string>
#include <string_view>

namespace Game {

class PublisherActivity {
public:
    virtual ~PublisherActivity() = default;
    virtual int CallInt(std::string_view method) = 0;
    virtual bool CallBool(std::string_view method) = 0;
    virtual std::string CallString(std::string_view method) = 0;
    virtual void Call(std::string_view method) = 0;
    virtual void Call(std::string_view method, int argument) = 0;
    virtual void Call(std::string_view method, const std::string& argument) = 0;
};

} // namespace Game
