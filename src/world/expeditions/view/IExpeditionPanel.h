#pragma once

#include <memory>

namespace Quillmere {

class Expedition;

// A panel that a marker opens for its expedition: the start and in-progress panels.
class IExpeditionPanel {
public:
    virtual void Setup(std::shared_ptr<Expedition> expedition) = 0;

protected:
    ~IExpeditionPanel() = default;
};

}  // namespace Quillmere
