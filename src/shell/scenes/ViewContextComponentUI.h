#pragma once

#include "shell/scenes/ViewContextManager.h"

namespace Quillmere {

// Gives a piece of UI a context ID from its scene file.
class ViewContextComponentUI final : public Component {
public:
    void Init(ViewContextManager& viewContextManager) { _viewContextManager = &viewContextManager; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;

    std::string _contextID;
    Handle<Node> _contextTransfrom;
    ViewContextManager* _viewContextManager = nullptr;
};

}  // namespace Quillmere
