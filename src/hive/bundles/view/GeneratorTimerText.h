#pragma once

#include "engine/scene/TemplateFactory.h"
#include "engine/ui/Text.h"

namespace Quillmere {

class DataStore;
class GameCore;
class HiveManager;

// The countdown that floats beside a collector, or what it will put on the table next.
class GeneratorTimerText final : public Component {
public:
    static constexpr const char* HONEY_TYPE = "Honey";
    static constexpr const char* SEED_TYPE = "Seed";

    class Factory : public TemplateFactory<GeneratorTimerText> {
    public:
        using TemplateFactory::TemplateFactory;

        GeneratorTimerText& Create() const { return Make(); }
    };

    void Init(GameCore& gameCore, const HiveManager& hiveManager, const DataStore& dataStore);

    // The offset is in world units from the collector.
    void Setup(Node& viewTransform, glm::vec2 positionOffSet, std::string generatorType);
    void UpdateTimerText();
    void UpdatePosition();
    const Text& TimerText() const { return *_timerText; }

private:
    void ReadFields(Fields& fields) override;
    void Start() override;
    void Update(float seconds) override;

    GameCore* _gameCore = nullptr;
    const HiveManager* _hiveManager = nullptr;
    const DataStore* _dataStore = nullptr;
    Handle<Text> _timerText;
    glm::vec2 _targetPosition{};
    std::string _generatorType;
    bool _isLoaded = false;
};

}  // namespace Quillmere
