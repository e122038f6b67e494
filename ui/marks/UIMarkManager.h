#pragma once
// Screen markers over world objects: the static marker of the marked quest's target, with its distance,
// and dynamic markers that other code attaches. Every frame each target is projected to the screen;
// markers too close to the player, without a live target or while a dialog is open are hidden, and
// markers of targets behind the camera are thrown off the screen.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/marks/MarkContainer.h"
#include "ui/marks/MarkDetails.h"
#include "ui/marks/UIMarkViewBase.h"

namespace Game::GlobalComponent {

class UIMarkManager : public Engine::Component {
    VANTAGE_COMPONENT("UIMarkManager")
public:
    // How far a marker of a target behind the camera is thrown, in viewport widths.
    static constexpr float BehindCameraThrow = 20.f;

    Engine::Ref<Engine::Camera> m_Camera; // the main camera when unset
    MarkContainer m_StaticMark;
    Engine::Ref<Engine::SceneObject> m_DialogWindow;
    Engine::Vector3 CenterViewPort{0.5f, 0.5f, 0.f};
    MarkListBase m_MarksData;
    Engine::Ref<Engine::SceneObject> m_MarkParent;
    Engine::Ref<UIMarkViewBase> m_UIMarkSimplePrefab;

    ~UIMarkManager() override;

    static UIMarkManager* Instance() { return instance_; }
    static bool InstanceExist() { return instance_ != nullptr; }

    bool IsCanViewMark() const;

    Engine::Transform* TargetStaticMark() const { return m_StaticMark.Target(); }
    void SetTargetStaticMark(Engine::Transform* target) { m_StaticMark.SetTarget(target); }
    // Shows or hides the static marker's view object.
    void ActivateStaticMark(bool value);

    // A marker of the given type; the target may be none and set later. None, with an error line (once
    // per type), for a type the list does not hold, so a misspelt type in quest data costs a marker, not
    // the quest.
    std::shared_ptr<MarkContainer> AddDinamicMark(Engine::Transform* target, const std::string& typeMark);
    // Nothing for none or a marker not in the list; the slot empties and is dropped at the end of the frame.
    void RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark);

    void HideMark(MarkContainer& mark, bool value);
    void UpdateMarkPosition(MarkContainer& mark);
    float GetDistance(const MarkContainer& mark);
    // Only views with a label (UIMarkView) have one to update.
    void UpdateMarkDistanceLabel(MarkContainer& mark, float dist);
    void UpdateStaticMark();
    void UpdateDinamicMarks();
    void RemoveNullMarks();

    const std::vector<std::shared_ptr<MarkContainer>>& DinamicMarks() const { return m_DinamicMarks; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("m_Camera", &UIMarkManager::m_Camera);
        t.Field("m_StaticMark", &UIMarkManager::m_StaticMark);
        t.Field("m_DialogWindow", &UIMarkManager::m_DialogWindow);
        t.Field("CenterViewPort", &UIMarkManager::CenterViewPort);
        t.Field("m_MarksData", &UIMarkManager::m_MarksData);
        t.Field("m_MarkParent", &UIMarkManager::m_MarkParent);
        t.Field("m_UIMarkSimplePrefab", &UIMarkManager::m_UIMarkSimplePrefab);
    }

private:
    Engine::Camera* ViewCamera() const;

    static UIMarkManager* instance_;

    std::vector<std::shared_ptr<MarkContainer>> m_DinamicMarks;
    Engine::Ref<Engine::Component> playerLocator_;
    std::unordered_set<std::string> reportedTypes_;
    double nextLocatorSearch_ = 0.0;
};

} // namespace Game::GlobalComponent
