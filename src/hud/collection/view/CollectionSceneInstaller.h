#pragma once

#include "engine/scene/Installer.h"

namespace Quillmere {

// Gives the collection book the templates of its bee and flower entries.
class CollectionSceneInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    std::string _beeEntryTemplate;
    std::string _flowerEntryTemplate;
    Handle<Node> _beeEntryParent;
    Handle<Node> _flowerEntryParent;
};

// Gives a detail panel of the book its own assistant, its rows' template and the flights of its rewards.
class CollectionSubPanelSceneInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    std::string _choreElementTemplate;
    std::string _growthStateTemplate;
    Handle<Node> _rowParent;
};

}  // namespace Quillmere
