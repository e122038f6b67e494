/*
 * Places marker views over their world targets once per frame and decides for each whether it may
 * be seen. OnFrame handles the authored static marker, then the dynamic list, then drops emptied
 * slots. A dynamic marker's container is shared between the list and the caller of AddDinamicMark,
 * so the caller can change its target later. The player lookup behind GetDistance is kept in
 * playerLocator_ and, while it finds nothing, limited by nextLocatorSearch_.
 */
#include "ui/marks/UIMarkManager.h"

#include <algorithm>

#include "core/marking/PlayerLocator.h"
#include "engine/platform/Log.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "ui/marks/UIMarkView.h"

namespace Game::GlobalComponent {

namespace {
// A scene without a player would otherwise be searched for one every frame.
constexpr double kLocatorSearchPeriod = 1.0;
} // namespace

UIMarkManager* UIMarkManager::instance_ = nullptr;

UIMarkManager::~UIMarkManager() {
    if (instance_ == this) instance_ = nullptr;
}

// The first manager created stays the shared one; the comparison on destruction keeps any other
// from clearing it.
void UIMarkManager::OnCreate() {
    if (!instance_) instance_ = this;
}

void UIMarkManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// Can still give null when there is no main camera either, so callers check the result.
Engine::Camera* UIMarkManager::ViewCamera() const {
    Engine::Camera* c = m_Camera.get();
    return c ? c : Engine::Camera::main();
}

// Having no dialog assigned counts as none open. The test covers the parents too, so a dialog
// under an inactive parent does not hide the markers.
bool UIMarkManager::IsCanViewMark() const {
    const Engine::SceneObject* dialog = m_DialogWindow.get();
    return !dialog || !dialog->activeInHierarchy();
}

std::shared_ptr<MarkContainer> UIMarkManager::AddDinamicMark(Engine::Transform* target,
                                                             const std::string& typeMark) {
    const MarkDetails* details = m_MarksData.GetMarkByType(typeMark);
    if (!details) {
        // The insert succeeds only for a name not seen before, which limits the error to one per
        // type.
        if (reportedTypes_.insert(typeMark).second)
            Engine::Log::Error("UIMarkManager: no mark type \"" + typeMark + "\"", gameObject().name());
        return nullptr;
    }
    UIMarkViewBase* prefab = m_UIMarkSimplePrefab.get();
    if (!prefab) {
        Engine::Log::Error("UIMarkManager: no mark view template", gameObject().name());
        return nullptr;
    }
    Engine::CopyOptions options;
    Engine::SceneObject* parent = m_MarkParent.get();
    options.parent = parent ? &parent->transform() : nullptr;
    Engine::SceneObject* copy = Engine::Instantiate(scene(), prefab->gameObject(), options);
    auto* view = copy ? copy->GetComponent<UIMarkViewBase>() : nullptr;
    // If the copy has no view the container is still made and listed; the steps that need a view
    // then skip it.
    auto mark = std::make_shared<MarkContainer>(view, target, *details);
    m_DinamicMarks.push_back(mark);
    return mark;
}

void UIMarkManager::RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark) {
    if (!mark || m_DinamicMarks.empty()) return;
    auto it = std::find(m_DinamicMarks.begin(), m_DinamicMarks.end(), mark);
    if (it == m_DinamicMarks.end()) return;
    // Dropping the container alone would leave its view in the scene, since MarkContainer does not
    // destroy it on its own.
    mark->FreeResources();
    // Empties the slot and leaves it in place, because erasing here would shift the indices of an
    // UpdateDinamicMarks pass under way.
    it->reset();
}

void UIMarkManager::HideMark(MarkContainer& mark, bool value) {
    if (UIMarkViewBase* view = mark.mark.get()) view->Hide(value);
}

// A marker without a target counts as distance 0, which hides the static marker whenever its
// MinDistanceView is positive.
float UIMarkManager::GetDistance(const MarkContainer& mark) {
    Engine::Transform* target = mark.Target();
    if (!target) return 0.f;
    double now = Engine::Time::unscaledTime();
    if (!playerLocator_ && now < nextLocatorSearch_) {
        // Between searches the camera fallback stands in without scanning the scene.
        if (Engine::Camera* camera = ViewCamera())
            return Engine::Math::Distance(camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f}),
                                          target->position());
        return Engine::Math::Distance(Engine::Vector3(0.f), target->position());
    }
    Engine::Vector3 player = FindPlayerPosition(playerLocator_);
    // A search that leaves the locator empty at 5.0 is not repeated before 6.0; until then the
    // branch above answers.
    if (!playerLocator_) nextLocatorSearch_ = now + kLocatorSearchPeriod;
    return Engine::Math::Distance(player, target->position());
}

// Viewport coordinates run from 0 to 1 across the screen, and a negative z means the target is
// behind the camera. Such a point is mirrored, so the marker is thrown from the centre away from
// it. With the default centre, a projection at (0.7, 0.5) gives the direction (-1, 0) and the
// position (-19.5, 0.5), far off the left edge.
void UIMarkManager::UpdateMarkPosition(MarkContainer& mark) {
    Engine::Transform* target = mark.Target();
    UIMarkViewBase* view = mark.mark.get();
    Engine::Camera* camera = ViewCamera();
    if (!target || !view || !camera) return;
    Engine::Vector3 p = camera->WorldToViewportPoint(target->position() + mark.offset);
    if (p.z < 0.f) {
        Engine::Vector3 q = camera->WorldToViewportPoint(target->position());
        Engine::Vector3 away = Engine::Math::Normalized(CenterViewPort - Engine::Vector3(q.x, q.y, 0.f));
        // A target straight behind gives no direction; it must still leave the screen, not sit in its middle.
        if (away == Engine::Vector3(0.f)) away = Engine::Vector3(0.f, -1.f, 0.f);
        p = CenterViewPort + away * BehindCameraThrow;
    }
    p.z = 0.f;
    Engine::Vector3 screen = camera->ViewportToScreenPoint(p);
    view->SetScreenPosition(Engine::Vector2(screen.x, screen.y));
}

// Switches the view's object itself, apart from the Hide calls that OnFrame makes every frame.
void UIMarkManager::ActivateStaticMark(bool value) {
    UIMarkViewBase* view = m_StaticMark.mark.get();
    if (view && view->gameObject().activeSelf() != value) view->gameObject().SetActive(value);
}

void UIMarkManager::UpdateMarkDistanceLabel(MarkContainer& mark, float dist) {
    // The cast gives null both for a view without a label and for a missing view.
    if (auto* view = dynamic_cast<UIMarkView*>(mark.mark.get())) view->UpdateDistanceLabel(dist);
}

void UIMarkManager::UpdateStaticMark() {
    if (!m_StaticMark.mark) return;
    if (IsCanViewMark()) {
        const float d = GetDistance(m_StaticMark);
        // With MinDistanceView 3, a distance of 2.5 hides the marker and exactly 3 shows it. The
        // second test turns the rule off for 0 or less.
        if (!(d < m_StaticMark.MinDistanceView && m_StaticMark.MinDistanceView > 0.f)) {
            HideMark(m_StaticMark, false);
            UpdateMarkPosition(m_StaticMark);
            UpdateMarkDistanceLabel(m_StaticMark, d);
            return;
        }
    }
    // Reached both when a dialog is open and when the player is too close.
    HideMark(m_StaticMark, true);
}

void UIMarkManager::UpdateDinamicMarks() {
    const bool canView = IsCanViewMark();
    // By index: a marker removed during the pass leaves an empty slot, one added is seen too.
    for (size_t i = 0; i < m_DinamicMarks.size(); ++i) {
        MarkContainer* mark = m_DinamicMarks[i].get();
        if (!mark) continue;
        Engine::Transform* target = mark->Target();
        // A dynamic marker needs a target that exists and is active, whatever the distance.
        bool show = canView && target && target->gameObject().activeInHierarchy();
        // The distance comes last, so markers already ruled out, or without a hiding distance,
        // skip the player lookup.
        if (show && mark->MinDistanceView > 0.f && GetDistance(*mark) < mark->MinDistanceView) show = false;
        HideMark(*mark, !show);
        if (show) UpdateMarkPosition(*mark);
    }
}

// Erasing shifts the later slots, so this belongs after the indexed pass and not inside it.
void UIMarkManager::RemoveNullMarks() {
    m_DinamicMarks.erase(std::remove(m_DinamicMarks.begin(), m_DinamicMarks.end(), nullptr),
                         m_DinamicMarks.end());
}

void UIMarkManager::OnFrame() {
    UpdateStaticMark();
    UpdateDinamicMarks();
    RemoveNullMarks();
}

} // namespace Game::GlobalComponent
