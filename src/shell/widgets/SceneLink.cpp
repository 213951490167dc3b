/*
 * Asks the scene loader for the scene that the fields named.
 */
#include "shell/widgets/SceneLink.h"

#include "shell/scenes/SceneLoader.h"

namespace Quillmere {

void SceneLink::GoToScene() {
    _sceneLoader->NavigateToSceneAsync(_sceneName);
}

}  // namespace Quillmere
