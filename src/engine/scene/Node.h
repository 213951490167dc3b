#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Quillmere {

// What a node asks of the row, column or grid that it stands in.
struct LayoutHints {
    std::optional<float> width;
    std::optional<float> height;
    glm::vec2 minSize{0};  // the limits hold where no width or height is given
    glm::vec2 maxSize{std::numeric_limits<float>::max()};
    Edges margin;
    glm::bvec2 stretches{false};  // declared so, and so still when a bar's two anchors meet
    float grow = 0;               // its share of the spare room
    bool floating = false;        // placed by its own anchors, as if the layout were not there
};

// What layout remembers of a node's content until that changes.
struct LayoutMeasures {
    std::optional<float> width;
    std::optional<glm::vec2> size;  // the height at one width
};

// One object in a scene: a place in the tree and the components that give it looks and behaviour.
class Node final : public Owner, public Transform {
public:
    Node(Scene& scene, std::string name);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }

    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    // Active, and so are all its ancestors.
    bool IsShown() const { return _isShown; }

    // When false, fingers pass through this node and everything under it.
    bool IsTouchable() const { return _isTouchable; }
    void SetTouchable(bool touchable) { _isTouchable = touchable; }

    // The node and all under it go at the end of the frame. Asking twice is harmless.
    void Destroy();
    void DestroyAllChildren();
    template <class T>
    void DestroyAllChildren() {
        for (T* component : FindAll<T>()) {
            if (component->GetNode().IsShown()) component->GetNode().Destroy();
        }
    }
    bool IsDying() const { return _isDying; }

    // Null only for a scene's root.
    Node* Parent() const { return _parent; }
    // Becomes the last child, and keeps its local placement. The parent may be in another scene.
    void SetParent(Node& parent);
    // Later siblings are drawn in front.
    void SetSiblingIndex(std::size_t index);
    Node& CreateChild(std::string name);
    // A copy, without the dying, so it is safe to change the tree while walking it.
    std::vector<Node*> Children() const;

    // Makes a component, injects it and creates it.
    template <class T>
    T& Add() {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        Wake(component);
        return component;
    }

    // This node's first component of the type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Searches start at this node and go in tree order. They see inactive nodes and skip dying ones.
    template <class T>
    T* Find() const {
        T* found = nullptr;
        Search([&](const Node& node) { return (found = node.Get<T>()) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        Search([&](const Node& node) {
            for (const auto& component : node._components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
            return false;
        });
        return found;
    }
    template <class T>
    T* FindAbove() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }
    Node* FindNode(std::string_view name);
    bool IsWithin(const Node& ancestor) const;

    const LayoutHints& Hints() const { return _hints; }
    void SetHints(const LayoutHints& hints);
    // Set on a node and its ancestors when it is resized or its content changes.
    bool NeedsLayout() const { return _needsLayout; }
    // Says that the content has changed, so the node and its ancestors must be measured again.
    void InvalidateLayout();
    LayoutMeasures& Measures() { return _measures; }
    void MarkLaidOut() { _needsLayout = false; }

    // The live lists, dying nodes included, for the engine's own walks.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class SceneBuilder;
    friend class SceneManager;
    friend class Stage;

    template <class Test>
    bool Search(const Test& isFound) const {
        if (_isDying) return false;
        if (isFound(*this)) return true;
        for (const auto& child : _children) {
            if (child->Search(isFound)) return true;
        }
        return false;
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void Doom();
    void InheritState();
    void RefreshState(std::vector<Component*>& toggled);
    void OnInvalidated(bool resized) override;
    void OnSizeChosen(glm::bvec2 axes) override;

    Scene* _scene;
    Node* _parent = nullptr;
    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    LayoutHints _hints;
    LayoutMeasures _measures;
    bool _isTouchable = true;
    bool _isActive = true;
    bool _isShown = true;
    bool _isDoomed = false;
    bool _isDying = false;
    bool _needsLayout = true;
};

}  // namespace Quillmere
