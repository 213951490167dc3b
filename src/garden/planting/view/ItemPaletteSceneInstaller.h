#pragma once

#include "engine/scene/Installer.h"

namespace Quillmere {

class Template;

// Gives the palette's views their templates and the garden's views that they work on.
class ItemPaletteSceneInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

private:
    void ReadFields(Fields& fields) override;

    std::string _seedTemplate;
    std::string _seedPanelTemplate;
    std::string _itemTooltipTemplate;
    Handle<Node> _itemPalettePanel;
    Handle<Node> _scrollViewContent;
};

}  // namespace Quillmere
