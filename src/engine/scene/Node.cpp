/*
 * Keeps a tree in which each parent owns its children and each child points back. Nodes enter and
 * leave a parent through Adopt and Detach. Shown, dying and scene are cached in each node and
 * refreshed downwards from the point of change, while layout invalidation climbs to the root.
 * Destroy only marks the subtree and queues it with the stage, so a doomed node is still in its
 * parent's list afterwards.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace Quillmere {

Node::Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

Node::~Node() {
    End();
}

void Node::SetActive(bool active) {
    if (_isActive == active) return;
    _isActive = active;
    InvalidateLayout();
    InheritState();
}

void Node::Destroy() {
    if (!_parent) throw InvalidOperationError("A scene's root goes only when the scene is unloaded.");
    if (_isDoomed) return;
    Doom();
    _scene->GetEngine().GetStage().DestroyLater(*this);
}

void Node::DestroyAllChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::SetParent(Node& parent) {
    // IsWithin counts the node itself, so this refuses the node and its descendants as parents;
    // either would cut the subtree off from the tree.
    if (!_parent || parent.IsWithin(*this)) {
        throw ArgumentError("{} cannot become a child of {}.", _name, parent._name);
    }
    parent.Adopt(Detach());
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Taken out before the erase, which would otherwise destroy this node. The index counts places
    // after the removal: in A B C D, moving A to 2 gives B C A D, and too large an index means
    // last.
    auto moved = std::move(*self);
    siblings.erase(self);
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(moved));
    InvalidateLayout();
}

Node& Node::CreateChild(std::string name) {
    Adopt(std::make_unique<Node>(*_scene, std::move(name)));
    return *_children.back();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : _children) {
        if (!child->_isDying) children.push_back(child.get());
    }
    return children;
}

Node* Node::FindNode(std::string_view name) {
    if (_isDying) return nullptr;
    if (_name == name) return this;
    for (const auto& child : _children) {
        if (Node* found = child->FindNode(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetHints(const LayoutHints& hints) {
    _hints = hints;
    InvalidateLayout();
}

void Node::InvalidateLayout() {
    for (Node* node = this; node; node = node->_parent) {
        // The climb does not stop at a node already flagged, since OnInvalidated sets the flag but
        // keeps the measures, which may be stale by now.
        node->_needsLayout = true;
        node->_measures = {};
    }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    InvalidateLayout();
    return *_components.emplace_back(std::move(component));
}

void Node::Wake(Component& component) {
    _scene->GetEngine().Components().Inject(component, _scene->GetScope());
    _scene->GetEngine().GetStage().Create(component);
}

void Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.SetParentTransform(this);
    adopted.InvalidateLayout();
    adopted.InheritState();
}

std::unique_ptr<Node> Node::Detach() {
    // Must come before the parent is cleared, or the old ancestors would not be laid out again.
    InvalidateLayout();
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto detached = std::move(*self);
    siblings.erase(self);
    return detached;
}

void Node::Doom() {
    _isDoomed = true;
    InvalidateLayout();
    InheritState();
}

void Node::InheritState() {
    // The hooks run after the walk, because they may change the tree.
    std::vector<Component*> toggled;
    RefreshState(toggled);
    for (Component* component : toggled) _scene->GetEngine().GetStage().RefreshEnabled(*component);
}

void Node::RefreshState(std::vector<Component*>& toggled) {
    if (_parent) _scene = _parent->_scene;
    // Worked out afresh each time, so a child moved out of a dying parent lives again unless it
    // was doomed itself.
    _isDying = _isDoomed || (_parent && _parent->_isDying);
    const bool isShown = _isActive && (!_parent || _parent->_isShown);
    // Only a change is reported: a node that is itself inactive stays hidden when its parent is
    // hidden, and its components are left alone.
    if (std::exchange(_isShown, isShown) != isShown) {
        for (const auto& component : _components) toggled.push_back(component.get());
    }
    for (const auto& child : _children) child->RefreshState(toggled);
}

void Node::OnInvalidated(bool resized) {
    for (Node* node = this; resized && node; node = node->_parent) node->_needsLayout = true;
    for (const auto& child : _children) child->Invalidate(resized && child->Stretches());
}

void Node::OnSizeChosen(glm::bvec2 axes) {
    if (axes.x) _hints.width = Size().x;
    if (axes.y) _hints.height = Size().y;
    InvalidateLayout();
}

}  // namespace Quillmere
