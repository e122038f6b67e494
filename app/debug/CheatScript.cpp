/*
 * Turns --cheat texts into requests and runs them when their game time comes. ParseCheat checks
 * the name against the operations CheatManager offers, so that AfterFrame can look it up again and
 * call it without a test. AfterFrame marks handled requests in done_, at the same index as in
 * requests_, and finished tells when none is left.
 */
#include "app/debug/CheatScript.h"

#include <cstdlib>

#include "character/player/CheatManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentType.h"
#include "ui/minimap/MiniMap.h"

namespace Vantage {

namespace {

bool ReadNumber(const std::string& text, double& out) {
    // On empty text strtod stops where it began, which the end test below would take for success.
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

} // namespace

bool ParseCheat(const std::string& text, CheatRequest& out, std::string& error) {
    out = {};
    std::string head = text, args;
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
        head = text.substr(0, colon);
        args = text.substr(colon + 1);
    }
    out.name = head;
    if (const size_t at = head.find('@'); at != std::string::npos) {
        out.name = head.substr(0, at);
        if (!ReadNumber(head.substr(at + 1), out.at) || out.at < 0) {
            error = "--cheat '" + text + "': the time after @ must be seconds, 0 or more";
            return false;
        }
    }
    const Engine::ComponentType& type = Engine::ComponentType::Of<Game::CheatManager>();
    if (!type.FindOperation(out.name)) {
        std::string known;
        for (const Engine::OperationInfo& op : type.operations()) known += (known.empty() ? "" : ", ") + op.name;
        error = "--cheat '" + text + "': no cheat named '" + out.name + "' (known: " + known + ")";
        return false;
    }
    if (!args.empty()) {
        const size_t comma = args.find(',');
        double x = 0, z = 0;
        if (out.name != "Teleport" || comma == std::string::npos || !ReadNumber(args.substr(0, comma), x) ||
            !ReadNumber(args.substr(comma + 1), z)) {
            error = "--cheat '" + text + "': only Teleport takes a place, written :X,Z";
            return false;
        }
        out.mark = Engine::Vector3(static_cast<float>(x), 0.f, static_cast<float>(z));
    }
    return true;
}

void CheatScript::AfterFrame(double gameTime) {
    for (size_t i = 0; i < requests_.size(); ++i) {
        // Requests due in the same frame run in the order given, not by their times.
        if (done_[i] || gameTime < requests_[i].at) continue;
        Game::CheatManager* cheats = Game::CheatManager::Instance();
        // Nothing is marked done here, so due requests are tried again next frame, until there is
        // a manager.
        if (!cheats) return;
        const CheatRequest& r = requests_[i];
        if (r.mark) {
            Game::MiniMap* map = Game::MiniMap::Instance();
            Engine::SceneObject* mark = map ? map->UserMark.get() : nullptr;
            if (!mark) {
                Engine::Log::Error("--cheat " + r.name + ": the scene's map has no mark of its own to place");
                // Marked done though the cheat did not run, or the error would repeat each frame.
                done_[i] = true;
                continue;
            }
            // Placed before the call below, which passes no arguments: the position travels by the
            // map's mark.
            mark->transform().SetPosition(*r.mark);
            mark->SetActive(true);
        }
        Engine::Log::Info("cheat: " + r.name);
        cheats->type().FindOperation(r.name)->call(cheats->type().Self(cheats), {});
        done_[i] = true;
    }
}

bool CheatScript::finished() const {
    // An empty list of requests counts as finished.
    for (bool d : done_)
        if (!d) return false;
    return true;
}

} // namespace Vantage
