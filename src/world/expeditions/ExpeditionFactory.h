#pragma once

#include <memory>
#include <string>

#include "world/expeditions/ExpeditionServices.h"

namespace Quillmere {

// Makes stories, sites or campaigns, new or from a save, and hands them to the expedition manager. An ID that
// the game's data does not know throws, as does a record that does not fit the data. Of two with one ID the
// first stays, and the second is inert.
template <class Model, class SaveData, auto ID_FIELD>
class ExpeditionFactory {
public:
    explicit ExpeditionFactory(const ExpeditionServices& services) : _services(services) {}

    std::shared_ptr<Model> Create(std::string id) const {
        SaveData saveData;
        saveData.*ID_FIELD = std::move(id);
        return Create(saveData);
    }

    std::shared_ptr<Model> Create(const SaveData& saveData) const {
        const std::shared_ptr<Model> model(new Model(saveData, _services));
        model->JoinManager();
        return model;
    }

private:
    const ExpeditionServices& _services;
};

}  // namespace Quillmere
