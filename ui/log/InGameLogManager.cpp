/*
 * Moves each line from messageStack, where it waits hidden, to showedMessage, with its removal
 * time kept in pendingRemovals. RegisterNewMessage fills the queue and touches nothing on screen;
 * OnFrame then forgets dead references, shows at most one line, pushes one out when the screen is
 * full and removes those that are due. The lists hold references that can go empty when other code
 * destroys a line. A line must be in showedMessage before a removal can be scheduled for it.
 */
#include "ui/log/InGameLogManager.h"

#include <algorithm>

#include "core/NotInitializedError.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "ui/localization/LocalizationManager.h"

namespace Game::GlobalComponent {
namespace {

// Searches the pattern alone and goes on after the slot, so a "{0}" inside the inserted text is
// copied as it stands. With "+{0} EXP" and "50" it appends "+", then "50", then the tail " EXP",
// giving "+50 EXP".
std::string Fill(std::string_view pattern, const std::string& text) {
    static constexpr std::string_view kSlot = "{0}";
    std::string out;
    out.reserve(pattern.size() + text.size());
    size_t from = 0;
    for (size_t at = pattern.find(kSlot); at != std::string_view::npos; at = pattern.find(kSlot, from)) {
        out.append(pattern.substr(from, at - from));
        out.append(text);
        from = at + kSlot.size();
    }
    out.append(pattern.substr(from));
    return out;
}

} // namespace

InGameLogManager* InGameLogManager::instance_ = nullptr;

// Repeats the check of OnDestroy so that instance_ cannot dangle if the object is deleted without
// that hook having run.
InGameLogManager::~InGameLogManager() {
    if (instance_ == this) instance_ = nullptr;
}

InGameLogManager& InGameLogManager::Instance() {
    if (!instance_) throw NotInitializedError("InGameLogManager");
    return *instance_;
}

// The first manager created stays the shared one; a second leaves it in place, and the comparison
// in OnDestroy keeps that second one from clearing it.
void InGameLogManager::OnCreate() {
    if (!instance_) instance_ = this;
}

void InGameLogManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Checks the kind and the sample before asking the pool, so a rejected message takes no line
// object. The pattern is chosen and filled here, so a line already queued keeps the language it
// was sent in.
void InGameLogManager::RegisterNewMessage(MessageType messageType, const std::string& specificString) {
    const MessagePreset* preset = FindMessagePreset(messageType);
    if (!preset) {
        Engine::Log::Error("InGameLogManager: no message kind " + std::to_string(static_cast<int>(messageType)) +
                               " for \"" + specificString + "\"",
                           gameObject().name());
        return;
    }
    Engine::Text* sample = TextSample.get();
    if (!sample) {
        // The flag is not cleared again, so a missing sample is logged once per manager and not
        // for each message.
        if (!reportedNoSample_)
            Engine::Log::Error("InGameLogManager: no TextSample; messages are dropped", gameObject().name());
        reportedNoSample_ = true;
        return;
    }
    Engine::Text* line = PoolManager::Instance().GetFromPool<Engine::Text>(*sample);
    if (!line) return;
    Engine::SceneObject* panel = InGameLogPanel.get();
    line->transform().SetParent(panel ? &panel->transform() : nullptr, false);
    // A pooled line can carry values from its last use, so scale, text and colour are all set
    // again.
    line->transform().SetLocalScale(Engine::Vector3(1.f));
    line->text = Fill(LocalizationManager::Pick(preset->patternZh, preset->patternEn), specificString);
    line->color = preset->color;
    // Stays inactive while queued; ShowNext activates it.
    line->gameObject().SetActive(false);
    messageStack.emplace_back(line);
}

// The comparison is strict: with StartedShowTime 2 and a line shown at 10, the log is free only
// after 12.
bool InGameLogManager::LogFree() const {
    return Engine::Time::time() > lastMessageShowedTime + StartedShowTime;
}

// Reads the time once so that every step of the frame agrees on it. With MaxMessageCount 4,
// showing a fourth line pushes out the oldest in the same frame and three stay.
void InGameLogManager::OnFrame() {
    const double now = Engine::Time::time();
    // Has to run first: RemoveMessageImmediate returns early on null, so a due entry with an empty
    // reference would not be erased and the removal loop below would not advance.
    DropGone();
    if (!messageStack.empty() && now > lastMessageShowedTime + StartedShowTime) ShowNext(now);
    // One line pushed out per frame: with room for N, at most N - 1 stay after a frame.
    if (!showedMessage.empty() && static_cast<int>(showedMessage.size()) >= MaxMessageCount)
        RemoveMessageImmediate(showedMessage.front().get());
    // Removals fall due after the frame hooks, as delayed routines would.
    for (size_t i = 0; i < pendingRemovals.size();) {
        // After a removal the next entry has moved into slot i, so the index stays.
        // RemoveMessageFromLog keeps one entry per line, so the entry erased is this one.
        if (pendingRemovals[i].due <= now) {
            RemoveMessageImmediate(pendingRemovals[i].line.get()); // erases entry i
            continue;
        }
        ++i;
    }
}

void InGameLogManager::ShowNext(double now) {
    Engine::Text* line = messageStack.front().get();
    messageStack.pop_front();
    if (!line) return;
    // Without a start position the line keeps the one it already has.
    if (Engine::RectTransform* start = StartTextPosition.get())
        if (auto* rect = line->GetComponent<Engine::RectTransform>()) rect->anchoredPosition = start->anchoredPosition;
    line->gameObject().SetActive(true);
    // A line object is on screen once only, however it came back into the queue.
    showedMessage.erase(std::remove(showedMessage.begin(), showedMessage.end(), Engine::Ref<Engine::Text>(line)),
                        showedMessage.end());
    // Appending keeps the list in order of showing, so its front is the oldest line, the one
    // OnFrame pushes out.
    showedMessage.emplace_back(line);
    // A line that still has a removal scheduled keeps that due time, and the spacing between
    // messages is not restarted.
    if (FindPending(line) != pendingRemovals.end()) {
        Engine::Log::Warning(kUnexpectedLogic + line->text, gameObject().name());
        return;
    }
    // Works only after the line has joined showedMessage, since RemoveMessageFromLog ignores lines
    // that are not there.
    RemoveMessageFromLog(line, MessageLifeTime);
    lastMessageShowedTime = now;
}

// A repeated call can bring the removal forward but not put it off. For a line due at 10, a call
// at 6 with delay 2 moves it to 8, while delay 9 would give 15 and leaves it at 10.
void InGameLogManager::RemoveMessageFromLog(Engine::Text* message, float delay) {
    if (!message) return;
    if (std::find(showedMessage.begin(), showedMessage.end(), Engine::Ref<Engine::Text>(message)) ==
        showedMessage.end())
        return;
    const double due = Engine::Time::time() + delay;
    auto it = FindPending(message);
    if (it != pendingRemovals.end())
        it->due = std::min(it->due, due);
    else
        pendingRemovals.push_back({message, due});
}

void InGameLogManager::RemoveMessageImmediate(Engine::Text* message) {
    if (!message) return;
    showedMessage.erase(
        std::remove(showedMessage.begin(), showedMessage.end(), Engine::Ref<Engine::Text>(message)),
        showedMessage.end());
    // The object may soon be reused for another message; a leftover entry would take that one off
    // the screen at the old line's time.
    if (auto it = FindPending(message); it != pendingRemovals.end()) pendingRemovals.erase(it);
    Engine::SceneObject& object = message->gameObject();
    if (PoolManager::InstanceExists() && PoolManager::Instance().ReturnToPool(&object)) return;
    // Not one of the pool's (or no pool left): it goes for good.
    scene().Destroy(&object);
}

// Gives end() when nothing is scheduled. A null line would match an entry whose reference has gone
// empty, so callers rule out null first.
std::vector<InGameLogManager::PendingRemoval>::iterator InGameLogManager::FindPending(const Engine::Text* line) {
    return std::find_if(pendingRemovals.begin(), pendingRemovals.end(),
                        [line](const PendingRemoval& p) { return p.line.get() == line; });
}

// Lines destroyed by other code are forgotten.
void InGameLogManager::DropGone() {
    auto gone = [](const Engine::Ref<Engine::Text>& r) { return !r; };
    messageStack.erase(std::remove_if(messageStack.begin(), messageStack.end(), gone), messageStack.end());
    showedMessage.erase(std::remove_if(showedMessage.begin(), showedMessage.end(), gone), showedMessage.end());
    pendingRemovals.erase(std::remove_if(pendingRemovals.begin(), pendingRemovals.end(),
                                         [](const PendingRemoval& p) { return !p.line; }),
                          pendingRemovals.end());
}

} // namespace Game::GlobalComponent
