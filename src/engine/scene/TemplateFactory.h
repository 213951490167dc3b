#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/scene/Scope.h"
#include "engine/scene/Template.h"

namespace Quillmere {

// The base of a view's nested Factory, whose typed Create(...) calls Make and sets the view up.
template <class View>
class TemplateFactory {
public:
    // Views are injected from `scope`, and stand under the node that `parent` gives until they are moved.
    TemplateFactory(const Scope& scope, std::string_view templateName, std::function<Node&()> parent)
        : _scope(scope), _address(Template::AddressOf(templateName)), _parent(std::move(parent)) {}

protected:
    // `prepare` runs after injection and before the view's OnCreate.
    View& Make(const std::function<void(View&)>& prepare = {}) const {
        View* view = nullptr;
        _scope.Get<AssetStore>().Get<Template>(_address).Instantiate(_parent(), _scope, [&](Node& root) {
            view = root.Get<View>();
            if (!view) throw Error("The root of {} has no {}.", _address, NameOf(typeid(View)));
            if (prepare) prepare(*view);
        });
        return *view;
    }

private:
    const Scope& _scope;
    std::string _address;
    std::function<Node&()> _parent;
};

}  // namespace Quillmere
