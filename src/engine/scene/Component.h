#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Log.h"
#include "engine/base/Routine.h"

namespace Quillmere {

class Drawable;
class Engine;
class Fields;
class Node;
class Scene;
class Template;
class Tween;
class TweenHandle;

// Looks or behaviour attached to a node.
//
// A component made from a file reads its fields, has its collaborators handed to a public Init(...) if it
// declares one, and is created; all before whoever asked for it sees it. It starts before its first update,
// once it is enabled and its node is shown.
class Component : public Owner {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is shown and not dying.
    bool IsLive() const;

    // The routine runs until it ends or this component is destroyed; hiding the node does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    // Likewise for a tween, which also ends with its target. Include engine/tween/Tweens.h to make one.
    TweenHandle Play(Tween tween);
    // Whoever played them. A node and each of its components are separate targets.
    void KillTweens(const Owner& target) const;
    void CompleteTweens(const Owner& target) const;

    virtual Drawable* AsDrawable() { return nullptr; }

protected:
    Engine& GetEngine() const;
    Log& GetLog() const;

    // Makes a template's nodes under `parent`, injected from this component's scene, and returns their root.
    Node& Instantiate(const Template& source, Node& parent) const;

private:
    friend class Node;
    friend class SceneBuilder;
    friend class Stage;

    virtual void ReadFields(Fields&) {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that overrides neither is dropped from the frame's lists at the first call.
    virtual void Update(float /*seconds*/) { _wantsUpdate = false; }
    virtual void LateUpdate(float /*seconds*/) { _wantsLateUpdate = false; }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    // Everything destroyed along with this component can still be used here.
    virtual void OnDestroy() {}

    enum class Phase { Made, Created, AwaitingStart, Started, Destroyed };

    Node* _node = nullptr;
    Phase _phase = Phase::Made;
    bool _isEnabled = true;
    bool _heardEnable = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

}  // namespace Quillmere
